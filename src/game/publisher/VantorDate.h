// VantorDate: the local calendar dates the publisher's records carry ("2026-12-25").
#pragma once

#include <cstdint>
#include <string>

namespace paw::game {

class VantorDate {
public:
    /// The local date of a Unix time, as "yyyy-MM-dd".
    static std::string LocalDateText(int64_t unixTime);
    /// Whole calendar days from the local date of `from` to the local date of `to` (negative when
    /// `to` is the earlier date).
    static int DaysBetween(int64_t from, int64_t to);
    /// The day number of a "yyyy-MM-dd" text (days since 1970-01-01); none for another text.
    static bool ParseDate(const std::string& text, int64_t& dayNumber);
    static int64_t LocalDayNumber(int64_t unixTime);
};

}  // namespace paw::game
