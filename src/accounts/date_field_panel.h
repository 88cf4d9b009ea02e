#pragma once
// The date fields of the windows that ask for a day or a period: one look (the placeholder
// "DD.MM.ÅÅÅÅ", room for a whole date) and one way of reading what was typed.
#include "books/ledger.h"
#include "platform/messages.h"

#include <optional>
#include <string>

class QLineEdit;

namespace andel {

QLineEdit* makeDateField(const char* objectName, const std::string& text = {});

// The day typed: nothing for an empty field. False, with the message shown and the keyboard
// in the field, for a text that is not a real DD.MM.YYYY.
bool readDateField(QLineEdit& field, std::optional<LedgerDate>& date, Messages& messages);

// "Fra-datoen ... er etter til-datoen ...", or "" when the period runs forwards or is open.
std::string periodOrderProblem(const std::optional<LedgerDate>& from, const std::optional<LedgerDate>& to);

}  // namespace andel
