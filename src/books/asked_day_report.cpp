#include "books/asked_day_report.h"

namespace andel {

AskedDayReport askedDayReport(Journal& journal, const std::optional<LedgerDate>& day, const LedgerDate& today) {
    if (!day) return {openDaysReport(journal, today), {}};
    if (isoDate(*day) > isoDate(today)) {
        return {std::nullopt, "Datoen " + ledgerDateText(*day) + " er etter dagens dato, " + ledgerDateText(today) +
                                  ": kasserapporten viser bare dager som har vært."};
    }
    return {dayReport(journal, *day, *day), {}};
}

}  // namespace andel
