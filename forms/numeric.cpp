/*
 * Recognises and converts numbers typed in the user's locale by first rewriting the text into the
 * C locale's form. canonical is the single gate: IsNumeric only asks whether it produced a text,
 * and CDbl converts that text with the C locale, so both accept the same inputs.
 */
#include "forms/numeric.h"

#include "forms/runtime.h"

#include <optional>

namespace forms {
namespace {

bool isBlank(QChar c) { return c.isSpace(); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The text in the C locale's form ("-12.5"), or nothing when it is not numeric.
std::optional<QString> canonical(const QString& text, const QLocale& locale)
{
    qsizetype i = 0, end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    QString out;
    const QString minus = locale.negativeSign(), plus = locale.positiveSign();
    // An ASCII minus is accepted whatever the locale's own sign is. The locale sign is tried only
    // when it is not empty, so it can never match zero characters.
    if (i < end && (text[i] == u'-' || (!minus.isEmpty() && QStringView(text).sliced(i, end - i).startsWith(minus)))) {
        out += u'-';
        i += text[i] == u'-' ? 1 : minus.size();
    } else if (i < end && (text[i] == u'+' || (!plus.isEmpty() && QStringView(text).sliced(i, end - i).startsWith(plus)))) {
        i += text[i] == u'+' ? 1 : plus.size();
    }

    const QString point = locale.decimalPoint();
    bool seenPoint = false, seenDigit = false;
    while (i < end) {
        if (isDigit(text[i])) {
            out += text[i];
            seenDigit = true;
            ++i;
        } else if (!seenPoint && !point.isEmpty() && QStringView(text).sliced(i, end - i).startsWith(point)) {
            out += u'.';
            seenPoint = true;
            i += point.size();
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    return out;
}

} // namespace

bool IsNumeric(const QString& text, const QLocale& locale)
{
    return canonical(text, locale).has_value();
}

double CDbl(const QString& text, const QLocale& locale)
{
    const auto c = canonical(text, locale);
    bool ok = false;
    const double value = c ? QLocale::c().toDouble(*c, &ok) : 0.0;
    if (!ok)
        throw RuntimeError(kTypeMismatch);
    return value;
}

} // namespace forms
