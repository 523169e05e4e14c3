#include "controls/BmpFile.h"
#include "tests/support/TempInstallation.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The toolkit's own BMP reader, the measure of what a BMP file shows.
wxImage ReadByToolkit(const std::string& path)
{
    wxImage image;
    image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP);
    return image;
}

// Whether two images hold the same colours.
testing::AssertionResult SameColours(const wxImage& read, const wxImage& expected)
{
    if (read.IsOk() != expected.IsOk())
        return testing::AssertionFailure() << "read " << (read.IsOk() ? "a picture" : "nothing");
    if (!read.IsOk())
        return testing::AssertionSuccess();
    if (read.GetSize() != expected.GetSize())
        return testing::AssertionFailure() << "size " << read.GetWidth() << "x" << read.GetHeight();
    const size_t pixels = static_cast<size_t>(read.GetWidth()) * static_cast<size_t>(read.GetHeight());
    if (std::memcmp(read.GetData(), expected.GetData(), pixels * 3) != 0)
        return testing::AssertionFailure() << "other colours";
    return testing::AssertionSuccess();
}

// A 7 x 5 picture of distinct colours: an odd width pads every row of a BMP.
wxImage Pattern()
{
    wxImage image(7, 5);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(36 * x), static_cast<unsigned char>(50 * y),
                         static_cast<unsigned char>(255 - 30 * x - 10 * y));
    return image;
}

void PutLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 2 x 1 BMP of 32 bits a pixel, uncompressed, with fourth bytes 0x80 and 0xFF.
std::string ThirtyTwoBits()
{
    std::string bytes = "BM";
    PutLittleEndian(bytes, 14 + 40 + 8, 4); // file size
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 14 + 40, 4); // pixels' offset
    PutLittleEndian(bytes, 40, 4);      // info header size
    PutLittleEndian(bytes, 2, 4);       // width
    PutLittleEndian(bytes, 1, 4);       // height
    PutLittleEndian(bytes, 1, 2);       // planes
    PutLittleEndian(bytes, 32, 2);      // bits a pixel
    for (int i = 0; i < 6; ++i)         // no compression, sizes, resolutions, palette
        PutLittleEndian(bytes, 0, 4);
    bytes += std::string("\x10\x20\x30\x80\x40\x50\x60\xFF", 8); // blue, green, red, fourth
    return bytes;
}
} // namespace

// The program reads BMP files with GTK's image library, which is faster than the
// toolkit's reader: the colours it reads must be those the toolkit reads, and a fourth
// byte is no alpha (the Windows block copies the skins were made for ignore it).
TEST(LoadBmpFile, ReadsTheColoursTheToolkitsReaderReadsAndNoAlpha)
{
    TempInstallation install;
    TempFolder folder;
    std::vector<std::string> files;
    for (const char* skin : {"飘雪之冬", "碧海晴空"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(install.SkinFolder(skin))))
            files.push_back(entry.path().string());
    ASSERT_EQ(files.size(), 26u) << "the thirteen files of both skins";

    // Bit depths the skins do not use, written by the toolkit.
    const struct
    {
        const char* name;
        int format;
    } saved[] = {
        {"24.bmp", wxBMP_24BPP}, {"8.bmp", wxBMP_8BPP},   {"8-grey.bmp", wxBMP_8BPP_GREY},
        {"4.bmp", wxBMP_4BPP},   {"1.bmp", wxBMP_1BPP_BW},
    };
    for (const auto& format : saved)
    {
        wxImage pattern = Pattern();
        pattern.SetOption(wxIMAGE_OPTION_BMP_FORMAT, format.format);
        ASSERT_TRUE(pattern.SaveFile(wxString::FromUTF8(folder.PathOf(format.name)), wxBITMAP_TYPE_BMP));
        files.push_back(folder.PathOf(format.name));
    }
    files.push_back(folder.Write("32.bmp", ThirtyTwoBits()));

    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        const wxImage read = LoadBmpFile(file);
        EXPECT_TRUE(read.IsOk());
        EXPECT_TRUE(SameColours(read, ReadByToolkit(file)));
        EXPECT_FALSE(read.HasAlpha());
    }
}

TEST(LoadBmpFile, ReadsNothingFromAFileThatIsNoBmp)
{
    TempFolder folder;
    wxImage::AddHandler(new wxPNGHandler);
    const std::string png = folder.PathOf("picture.bmp");
    ASSERT_TRUE(Pattern().SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG));

    const struct
    {
        const char* what;
        std::string path;
    } rows[] = {
        {"missing", folder.PathOf("missing.bmp")},
        {"empty", folder.Write("empty.bmp", "")},
        {"text", folder.Write("text.bmp", "BM but no picture")},
        {"a PNG picture", png},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(LoadBmpFile(row.path).IsOk());
    }
}
