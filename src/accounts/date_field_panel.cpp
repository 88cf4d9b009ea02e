#include "accounts/date_field_panel.h"

#include "books/book_event.h"
#include "widgets/fitting_panel.h"

#include <QLineEdit>

namespace andel {

QLineEdit* makeDateField(const char* objectName, const std::string& text) {
    auto* field = new QLineEdit(QString::fromStdString(text));
    field->setObjectName(QString::fromLatin1(objectName));
    field->setPlaceholderText(QStringLiteral("DD.MM.ÅÅÅÅ"));
    field->setMaxLength(10);
    fitFieldToTexts(*field, {field->placeholderText(), QStringLiteral("00.00.0000")});
    return field;
}

bool readDateField(QLineEdit& field, std::optional<LedgerDate>& date, Messages& messages) {
    const std::string typed = field.text().trimmed().toStdString();
    date.reset();
    if (typed.empty()) return true;
    date = parseLedgerDate(typed);
    if (date) return true;
    messages.inform(badDateMessage(typed));
    field.setFocus();
    return false;
}

std::string periodOrderProblem(const std::optional<LedgerDate>& from, const std::optional<LedgerDate>& to) {
    if (!from || !to || isoDate(*from) <= isoDate(*to)) return {};
    return "Fra-datoen " + ledgerDateText(*from) + " er etter til-datoen " + ledgerDateText(*to) + ".";
}

}  // namespace andel
