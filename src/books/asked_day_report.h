#pragma once
// The drawer's report the agent asks for, the same from the tool (`day report [--dato]`)
// and from the report window's date: without a day, the days not yet settled; with a day,
// that day alone (with the settlement that closed it, when one did). A day after today has
// nothing to report yet and is refused with why.
#include "books/cash_day.h"

#include <optional>
#include <string>

namespace andel {

struct AskedDayReport {
    std::optional<DayReport> report;
    std::string refused;  // "" when there is a report
};

// Reads, inside a read() or write() of the journal.
AskedDayReport askedDayReport(Journal& journal, const std::optional<LedgerDate>& day, const LedgerDate& today);

}  // namespace andel
