// The numeric test and the text-to-number conversion.
#include "forms/numeric.h"
#include "forms/runtime.h"

#include <QtTest>
#include <cmath>

class NumericTest : public QObject {
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void everyShortTextThatPassesConverts_data();
    void everyShortTextThatPassesConverts();
    void refusedTextRaisesTypeMismatch();
};

void NumericTest::forms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    // Each row is named from its locale and text, such as bg_BG ",5"; the value defaults to 0 and
    // is read only when the text is expected to pass.
    const auto row = [](const char* locale, const QString& text, bool numeric, double value = 0) {
        QTest::addRow("%s \"%s\"", locale, qPrintable(text)) << QString::fromLatin1(locale) << text << numeric << value;
    };
    // The sign, space and letter rules are expected to give the same outcome in each of these
    // three locales.
    for (const char* loc : {"C", "en_US", "bg_BG"}) {
        row(loc, "", false);
        row(loc, " ", false);
        row(loc, "2", true, 2);
        row(loc, "02", true, 2);
        row(loc, "10", true, 10);
        row(loc, " 7", true, 7);
        row(loc, "7 ", true, 7);
        row(loc, "-1", true, -1);
        row(loc, "+5", true, 5);
        row(loc, "-", false);
        row(loc, "+", false);
        row(loc, "--", false);
        row(loc, "1-", false);
        row(loc, "a", false);
        row(loc, "1a", false);
        row(loc, "е", false); // Cyrillic
        row(loc, "1e", false);
        row(loc, "٣", false); // a digit of another script
    }
    // The decimal separator follows the locale.
    row("en_US", ".5", true, 0.5);
    // A separator with no digits after it still passes, so "5." converts to 5, while the separator
    // alone is refused.
    row("en_US", "5.", true, 5);
    row("en_US", ",5", false);
    row("en_US", ".", false);
    row("bg_BG", ",5", true, 0.5);
    row("bg_BG", "5,", true, 5);
    row("bg_BG", ".5", false);
    row("bg_BG", ",", false);
    row("de_DE", "1,", true, 1);
}

// IsNumeric and CDbl both take the locale, and CDbl is only called on texts expected to pass,
// since refused text makes it throw.
void NumericTest::forms()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    const QLocale l(locale);
    QCOMPARE(forms::IsNumeric(text, l), numeric);
    if (numeric)
        QCOMPARE(forms::CDbl(text, l), value);
}

void NumericTest::everyShortTextThatPassesConverts_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* loc : {"C", "en_US", "bg_BG", "de_DE", "fr_FR", "ar_EG"})
        QTest::newRow(loc) << QString::fromLatin1(loc);
}

// Every text of one and two characters over a representative alphabet: what
// passes the test must convert, to a finite value; the empty text never passes.
void NumericTest::everyShortTextThatPassesConverts()
{
    QFETCH(QString, locale);
    const QLocale l(locale);
    // Besides fixed characters, the alphabet takes the locale's own decimal point, group separator
    // and signs, so repeated characters may occur; they only repeat checks.
    QString alphabet = QStringLiteral("0123456789+- \t.,eE&hHxаБя%$") + QChar(0x00A0) + QChar(0x2212)
                       + l.decimalPoint() + l.groupSeparator() + l.negativeSign() + l.positiveSign();

    // A null QString stands for the empty text here.
    QVERIFY(!forms::IsNumeric(QString(), l));
    int passed = 0;
    auto check = [&](const QString& t) {
        if (!forms::IsNumeric(t, l))
            return;
        ++passed;
        double v = 0;
        // Only a RuntimeError from a passing text fails with a message; any other exception leaves
        // the lambda unhandled.
        try {
            v = forms::CDbl(t, l);
        } catch (const forms::RuntimeError& e) {
            QFAIL(qPrintable(QStringLiteral("\"%1\" passes but does not convert").arg(t)));
        }
        QVERIFY2(std::isfinite(v), qPrintable(t));
    };
    // With n characters this checks n single texts and n squared pairs; the 10 digits and their
    // 100 pairs give the 110 passes at least.
    for (QChar a : alphabet) {
        check(QString(a));
        for (QChar b : alphabet)
            check(QString(a) + b);
    }
    // Sanity: the walk did meet numbers (all digits and digit pairs at least).
    QVERIFY(passed >= 110);
}

void NumericTest::refusedTextRaisesTypeMismatch()
{
    try {
        // "x" is refused, so CDbl must throw before QFAIL is reached.
        forms::CDbl(QStringLiteral("x"), QLocale::c());
        QFAIL("no error");
    } catch (const forms::RuntimeError& e) {
        QCOMPARE(e.number(), 13);
    }
}

QTEST_GUILESS_MAIN(NumericTest)
#include "test_numeric.moc"
