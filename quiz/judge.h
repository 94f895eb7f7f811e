#pragma once
// Judging one answer against its key; no widgets involved.
#include <QLocale>
#include <QString>
#include <cstdint>

namespace quiz {

enum class Verdict {
    Right,
    WrongValue,  // a number, but not the key
    NotNumeric,  // empty, a letter, a lone sign...
};

Verdict Judge(const QString& text, int16_t key, const QLocale& locale = QLocale::system());

} // namespace quiz
