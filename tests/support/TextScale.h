#pragma once

// The desktop's text scaling for as long as the object lives, as GNOME's "large text" or
// an Xft.dpi of the X resources sets it: GTK's font resolution becomes 96 dots per inch
// times the factor. Fonts made after it take it up.
class TextScale
{
public:
    explicit TextScale(double factor);
    ~TextScale();
    TextScale(const TextScale&) = delete;
    TextScale& operator=(const TextScale&) = delete;

private:
    int m_nOldDpi = -1; // GTK's setting, in 1/1024 of a dot per inch; -1 for the default
};
