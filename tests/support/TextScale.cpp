/*
 * Replaces GTK's gtk-xft-dpi setting with the scaled value while the object lives and puts the
 * saved value back afterwards.
 */
#include "tests/support/TextScale.h"

#include <gtk/gtk.h>

namespace
{
constexpr const char* XFT_DPI = "gtk-xft-dpi";
constexpr int PER_DOT = 1024;
constexpr double DEFAULT_DPI = 96.0;
} // namespace

TextScale::TextScale(double factor)
{
    g_object_get(gtk_settings_get_default(), XFT_DPI, &m_nOldDpi, nullptr);
    // Example: factor 1.5 gives 1.5 * 96 * 1024 = 147456.
    g_object_set(gtk_settings_get_default(), XFT_DPI, static_cast<int>(factor * DEFAULT_DPI * PER_DOT), nullptr);
}

TextScale::~TextScale()
{
    g_object_set(gtk_settings_get_default(), XFT_DPI, m_nOldDpi, nullptr);
}
