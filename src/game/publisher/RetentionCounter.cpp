// Days of play.
#include "game/publisher/RetentionCounter.h"

#include "game/publisher/VantorData.h"
#include "game/publisher/VantorDate.h"

namespace paw::game {

// Compares local calendar dates to decide whether this start opens a new day of play, and
// remembers the latest date seen in the store.
int RetentionCounter::Count(VantorData& store, int64_t firstUse, int64_t now, std::optional<Due>& due) {
    due.reset();
    const std::string today = VantorDate::LocalDateText(now);
    const std::string firstDate = VantorDate::LocalDateText(firstUse);
    const int days = VantorDate::DaysBetween(firstUse, now);
    int64_t latest = 0;
    int64_t todayNumber = 0;
    VantorDate::ParseDate(today, todayNumber);
    if (!store.Has(kLatestDateKey)) {
        store.SetText(kLatestDateKey, today);
        due = Due{0, firstDate};
        return 0;
    }
    // Only a later date counts, so a second start on the same day or a clock set back sends
    // nothing. With a first use on 1 March, 3 March stored and today 5 March, one record for day 4
    // is due; the skipped day gets none.
    if (VantorDate::ParseDate(store.GetText(kLatestDateKey), latest) && todayNumber > latest) {
        store.SetText(kLatestDateKey, today);
        due = Due{days, firstDate};
    }
    return days < 0 ? 0 : days;
}

}  // namespace paw::game
