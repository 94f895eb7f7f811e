#include "quiz/judge.h"

#include "forms/numeric.h"

namespace quiz {

Verdict Judge(const QString& text, int16_t key, const QLocale& locale)
{
    if (!forms::IsNumeric(text, locale))
        return Verdict::NotNumeric;
    // Only the value counts, not how it is written: "02" is 2.
    return forms::CDbl(text, locale) == double(key) ? Verdict::Right : Verdict::WrongValue;
}

} // namespace quiz
