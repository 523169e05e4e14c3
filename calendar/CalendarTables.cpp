/*
 * Builds the GBK name tables of the lunar calendar engine from UTF-8 literals at static
 * initialization. The engine indexes them by position, so their order is significant: stems and
 * branches are joined cyclically into the sixty sexagenary names.
 */
#include "calendar/CalendarTables.h"

#include "platform/Gbk.h"

#include <string_view>

namespace
{
// Converts a table of UTF-8 source literals to GBK, once, while the program starts.
template <std::size_t N>
std::array<std::string, N> GbkTable(const std::array<std::string_view, N>& utf8)
{
    // Each entry goes through Gbk::Literal while static initializers run, before main.
    std::array<std::string, N> gbk;
    for (std::size_t i = 0; i < N; ++i)
        gbk[i] = Gbk::Literal(utf8[i]);
    return gbk;
}
} // namespace

const std::array<std::string, 10> HEAVENLY_STEMS = GbkTable<10>({
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
});

const std::array<std::string, 12> EARTHLY_BRANCHES = GbkTable<12>({
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥",
});

const std::array<std::string, 12> ZODIAC_ANIMALS = GbkTable<12>({
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪",
});

const std::array<std::string, 24> SOLAR_TERM_NAMES = GbkTable<24>({
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
    "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
    "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
});

const std::array<std::string, 4> DAY_TENS = GbkTable<4>({"初", "十", "廿", "卅"});

// Day names join tens and units, so day 23 gives DAY_TENS[2] + DAY_UNITS[3], 廿三, and day 15 gives
// 十五.
const std::array<std::string, 10> DAY_UNITS = GbkTable<10>({
    "十", "一", "二", "三", "四", "五", "六", "七", "八", "九",
});

const std::string DAY_TEN_NAME = Gbk::Literal("初十");

const std::array<std::string, 13> MONTH_NUMERALS = GbkTable<13>({
    "零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二",
});
