#pragma once
// The numeric test and the text-to-number conversion, by the user's locale.
//
// A numeric text is: optional blanks, an optional sign ("+", "-", or the
// locale's own signs), digits with at most one decimal separator of the
// locale and at least one digit, optional blanks. Nothing else passes, so
// every text that passes converts.
#include <QLocale>
#include <QString>

namespace forms {

bool IsNumeric(const QString& text, const QLocale& locale = QLocale::system());

// Throws RuntimeError 13 (type mismatch) for a text that IsNumeric refuses.
double CDbl(const QString& text, const QLocale& locale = QLocale::system());

} // namespace forms
