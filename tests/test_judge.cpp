// Judging one answer against its key.
#include "quiz/judge.h"

#include <QtTest>

using quiz::Verdict;
// Lets the data table store and fetch a Verdict; without it, addColumn<Verdict> and QFETCH do not
// compile.
Q_DECLARE_METATYPE(quiz::Verdict)

class JudgeTest : public QObject {
    Q_OBJECT
private slots:
    void judge_data();
    void judge();
};

// Each row pairs the typed text with its key and the locale whose decimal separator applies, then
// names the verdict expected.
void JudgeTest::judge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("the key") << "2" << 2 << "bg_BG" << Verdict::Right;
    QTest::newRow("leading zero") << "02" << 2 << "bg_BG" << Verdict::Right;
    QTest::newRow("ten") << "10" << 10 << "bg_BG" << Verdict::Right;
    QTest::newRow("one where ten is wanted") << "1" << 10 << "bg_BG" << Verdict::WrongValue;
    QTest::newRow("ten where one is wanted") << "10" << 1 << "bg_BG" << Verdict::WrongValue;
    QTest::newRow("blank before") << " 6" << 6 << "bg_BG" << Verdict::Right;
    QTest::newRow("plus sign") << "+3" << 3 << "bg_BG" << Verdict::Right;
    // A trailing decimal separator is accepted only in the locale that uses it: "5." is numeric in
    // en_US but NotNumeric in bg_BG.
    QTest::newRow("decimal, comma locale") << "5," << 5 << "bg_BG" << Verdict::Right;
    QTest::newRow("decimal, point locale") << "5." << 5 << "en_US" << Verdict::Right;
    QTest::newRow("point in comma locale") << "5." << 5 << "bg_BG" << Verdict::NotNumeric;
    // A fraction counts as a number, so it is WrongValue rather than NotNumeric, and it does not
    // equal even key 1.
    QTest::newRow("a fraction is not the key") << ",5" << 1 << "bg_BG" << Verdict::WrongValue;
    QTest::newRow("zero") << "0" << 2 << "bg_BG" << Verdict::WrongValue;
    QTest::newRow("eleven") << "11" << 1 << "bg_BG" << Verdict::WrongValue;
    QTest::newRow("minus one") << "-1" << 1 << "bg_BG" << Verdict::WrongValue;
    // Empty text, letters and a lone sign are NotNumeric, kept apart from WrongValue.
    QTest::newRow("empty") << "" << 2 << "bg_BG" << Verdict::NotNumeric;
    QTest::newRow("letter") << "a" << 2 << "bg_BG" << Verdict::NotNumeric;
    QTest::newRow("Cyrillic letter") << "д" << 2 << "bg_BG" << Verdict::NotNumeric;
    QTest::newRow("lone sign") << "-" << 2 << "bg_BG" << Verdict::NotNumeric;
}

void JudgeTest::judge()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, locale);
    QFETCH(Verdict, verdict);
    QCOMPARE(quiz::Judge(text, int16_t(key), QLocale(locale)), verdict);
}

// Judge needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(JudgeTest)
#include "test_judge.moc"
