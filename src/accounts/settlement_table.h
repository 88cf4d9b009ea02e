#pragma once
// The day's settlements as a table, for the agent's spreadsheet and the accountant: one line
// per settlement with the days it covers, what the drawer should have held, what was
// counted, the difference, who closed the days and why the count differed. `day list
// --csv/--xlsx`, the list window's export and the period's workbook all write this table.
#include "accounts/accounts_xlsx.h"
#include "books/cash_day.h"

#include <filesystem>
#include <string>
#include <vector>

namespace andel {

// "1.234", "-10", "12,50": an amount of øre as the tool and the CSV write it.
std::string oreFigure(std::int64_t ore);

Fields settlementHeading();
Fields settlementFields(const DaySettlement& settlement);
// The table as a sheet of a workbook: numbers, dates and kroner typed, the difference summed.
WorkbookSheet settlementSheet(const std::vector<DaySettlement>& settlements);

std::string settlementsCsv(const std::vector<DaySettlement>& settlements);
void writeSettlementsWorkbook(const std::filesystem::path& file, const std::vector<DaySettlement>& settlements);

}  // namespace andel
