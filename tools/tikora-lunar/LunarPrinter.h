#pragma once

#include <cstdio>
#include <string>
#include <unordered_map>

class CLunarDay;

// Prints what the engine says about dates, as UTF-8 on a terminal or into a pipe.
// Output is gathered and written in large blocks, and the GBK texts, which repeat from
// line to line, are converted once each.
class LunarPrinter
{
public:
    explicit LunarPrinter(std::FILE* out);
    ~LunarPrinter();

    // One tab-separated line: date, weekday (1 = Sunday), lunar year, month, day, leap
    // flag, year, month and day ganzhi, zodiac, lunar day name, solar term, festivals,
    // festival mark (0 without festivals).
    void PrintLine(const CLunarDay& day);
    // The clock page's four-line lunar text.
    void PrintText(const CLunarDay& day);
    // False when the output could not be written.
    bool Flush();

private:
    void AppendNumber(int number);
    void AppendColumn(const std::string& gbk);
    const std::string& Utf8(const std::string& gbk);

    std::FILE* m_out;
    std::string m_buffer;
    std::unordered_map<std::string, std::string> m_utf8;
};
