#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What the fuzz targets share.

// Ends the run as a finding, naming the property, when it does not hold.
inline void Check(bool property, const char* what)
{
    if (property)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// The text with every LF replaced by lineEnd: the same lines with other line ends.
inline std::string WithLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? lineEnd : std::string_view(&c, 1);
    return result;
}
