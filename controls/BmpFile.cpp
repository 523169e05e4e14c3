#include "controls/BmpFile.h"

#include "platform/Files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <memory>
#include <optional>

namespace
{
// GTK's image library, told to read nothing but BMP: the toolkit's own BMP reader takes
// each pixel from its stream one by one, three times as long, and the skins' pictures
// are the largest part of the program's start-up.
constexpr const char* BMP_FORMAT = "bmp";

struct ObjectUnref
{
    void operator()(void* object) const { g_object_unref(object); }
};
using Loader = std::unique_ptr<GdkPixbufLoader, ObjectUnref>;

// The decoded picture's colours in a wxImage. The pictures are drawn by block copies,
// which take the colours alone: the fourth byte of a 32-bit file makes nothing
// transparent.
wxImage ImageOf(GdkPixbuf* pixbuf)
{
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);

    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height; ++y)
    {
        const guchar* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x, rgb += 3)
            std::memcpy(rgb, row + x * channels, 3);
    }
    return image;
}
} // namespace

wxImage LoadBmpFile(const std::string& path)
{
    const std::optional<std::string> bytes = Files::ReadBytes(path);
    if (!bytes || bytes->empty())
        return wxImage();

    const Loader loader(gdk_pixbuf_loader_new_with_type(BMP_FORMAT, nullptr));
    if (!loader)
        return wxImage();
    const bool decoded =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes->data()), bytes->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* pixbuf = decoded ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return pixbuf != nullptr ? ImageOf(pixbuf) : wxImage();
}
