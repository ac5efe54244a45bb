// Local calendar dates.
#include "game/publisher/VantorDate.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace paw::game {

namespace {
// Turns Unix times into local calendar dates, and dates into day numbers counted from 1970-01-01.
// Differences are taken between dates, not in blocks of 86400 seconds, so days of 23 or 25 hours
// still count as one. ParseDate reads back the text that LocalDateText writes.
int64_t DayNumber(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)))
        .time_since_epoch()
        .count();
}
}  // namespace

std::string VantorDate::LocalDateText(int64_t unixTime) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int64_t VantorDate::LocalDayNumber(int64_t unixTime) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&t, &local);
    return DayNumber(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                     static_cast<unsigned>(local.tm_mday));
}

// Two minutes across local midnight, 23:59 to 00:01, give 1; the result is negative when `to`
// falls on an earlier date.
int VantorDate::DaysBetween(int64_t from, int64_t to) {
    return static_cast<int>(LocalDayNumber(to) - LocalDayNumber(from));
}

bool VantorDate::ParseDate(const std::string& text, int64_t& dayNumber) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u", &year, &month, &day) != 3) return false;
    using namespace std::chrono;
    year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Refuses dates that do not exist, such as 2023-02-29; dayNumber is left unchanged whenever
    // false is returned.
    if (!date.ok()) return false;
    dayNumber = DayNumber(year, month, day);
    return true;
}

}  // namespace paw::game
