// Finding a file and starting a program.
#include "forms/files.h"
#include "forms/runtime.h"
#include "support/windows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// A path written the Windows way, as a registry value would hold it.
QString Backslashed(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return text;
}

void WriteFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
    f.close();
    if (executable)
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

// A program that leaves a marker file named after itself, "<path>.marker",
// starting with "started". On Windows it is a copy of a real program that
// also writes down the start-up info it received.
#ifdef Q_OS_WIN
const char* const ProgramSuffix = ".exe";
void MakeProgram(const QString& path)
{
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startinfo_probe.exe");
    QVERIFY2(QFile::copy(probe, path), qPrintable(probe));
}
#else
const char* const ProgramSuffix = ".sh";
void MakeProgram(const QString& path) { WriteFile(path, "#!/bin/sh\necho started > \"$0.marker\"\n", true); }
#endif

void MakeHidden([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
    // Windows hides by attribute, not by a leading dot. (Wine would also hide
    // a dot-file by itself; Windows would not.)
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    QVERIFY(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_HIDDEN));
#endif
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dir_data();
    void dir();
    void shellPassesPathAndStyleToStarter();
    void dirRefusesOtherMasks();
    void shellRefusesUnknownStyle();
    void shellStartsRealProgram();
    void shellDoesNotSplitAtBlanks();
    void shellFailsWhenNothingStarts_data();
    void shellFailsWhenNothingStarts();

private:
    // A fresh folder for each test.
    std::unique_ptr<QTemporaryDir> dir_;
    QTemporaryDir& tmp() { return *dir_; }
};

void TestFiles::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp().isValid());
    forms::setProgramStarter({});
}

void TestFiles::cleanup() { forms::setProgramStarter({}); }

void TestFiles::dir_data()
{
    QTest::addColumn<QString>("path");   // "<dir>" stands for a folder with the fixture
    QTest::addColumn<QString>("found");

    QTest::newRow("file") << "<dir>/Tools/MSINFO32.EXE" << "MSINFO32.EXE";
    QTest::newRow("file, backslashes") << "<dir>\\Tools\\MSINFO32.EXE" << "MSINFO32.EXE";
    QTest::newRow("file, doubled backslash") << "<dir>\\Tools\\\\MSINFO32.EXE" << "MSINFO32.EXE";
    QTest::newRow("missing file") << "<dir>\\Tools\\missing.exe" << "";
    QTest::newRow("missing folder") << "<dir>\\Nowhere\\MSINFO32.EXE" << "";
    QTest::newRow("folder, ordinary files only") << "<dir>\\Folder\\MSINFO32.EXE" << "";
    QTest::newRow("hidden file, ordinary files only") << "<dir>\\Tools\\.hidden" << "";
    QTest::newRow("empty path") << "" << "";
}

void TestFiles::dir()
{
    QFETCH(QString, path);
    QFETCH(QString, found);

    QVERIFY(QDir(tmp().path()).mkpath(QStringLiteral("Tools")));
    QVERIFY(QDir(tmp().path()).mkpath(QStringLiteral("Folder/MSINFO32.EXE")));
    WriteFile(tmp().filePath(QStringLiteral("Tools/MSINFO32.EXE")), "tool");
    WriteFile(tmp().filePath(QStringLiteral("Tools/.hidden")), "hidden");
    MakeHidden(tmp().filePath(QStringLiteral("Tools/.hidden")));

    path.replace(QStringLiteral("<dir>"), Backslashed(tmp().path()));
    QCOMPARE(forms::Dir(path, forms::vbNormal), found);
}

void TestFiles::shellPassesPathAndStyleToStarter()
{
    QList<QPair<QString, int>> started;
    forms::setProgramStarter([&](const QString& path, int style) -> std::optional<qint64> {
        started.append({path, style});
        return 4711;
    });
    // The path reaches the starter exactly as given: separators and all.
    const QString path = QStringLiteral("C:\\Program Files\\Common Files\\\\MSINFO32.EXE");
    QCOMPARE(forms::Shell(path, forms::vbNormalFocus), 4711.0);
    QCOMPARE(started, (QList<QPair<QString, int>>{{path, 1}}));
}

// Folders (16) or hidden files (2) are never asked for: refused, not guessed.
void TestFiles::dirRefusesOtherMasks()
{
    for (int mask : {2, 16}) {
        try {
            forms::Dir(tmp().path(), mask);
            QFAIL("no run-time error");
        } catch (const forms::RuntimeError& e) {
            QCOMPARE(e.number(), 5);
        }
    }
}

void TestFiles::shellRefusesUnknownStyle()
{
    bool started = false;
    forms::setProgramStarter([&](const QString&, int) -> std::optional<qint64> {
        started = true;
        return 1;
    });
    try {
        forms::Shell(QStringLiteral("C:\\x.exe"), 5);
        QFAIL("no run-time error");
    } catch (const forms::RuntimeError& e) {
        QCOMPARE(e.number(), 5);
    }
    QVERIFY(!started);
}

void TestFiles::shellStartsRealProgram()
{
    QVERIFY(QDir(tmp().path()).mkpath(QStringLiteral("Shared Tools")));
    const QString program = tmp().filePath(QStringLiteral("Shared Tools/msinfo tool") + ProgramSuffix);
    MakeProgram(program);

    const double pid = forms::Shell(Backslashed(program), forms::vbNormalFocus);
    QVERIFY(pid > 0);
    QFile marker(program + QStringLiteral(".marker"));
    QTRY_VERIFY_WITH_TIMEOUT(marker.exists(), WaitCeiling);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    const QByteArray said = marker.readAll();
    QVERIFY2(said.startsWith("started"), said.constData());
#ifdef Q_OS_WIN
    // Started with a normal window, as the tool's own start-up info says.
    const QList<QByteArray> fields = said.trimmed().split(' ');
    QCOMPARE(fields.size(), 3);
    const uint flags = fields[1].mid(int(qstrlen("flags="))).toUInt();
    const uint show = fields[2].mid(int(qstrlen("show="))).toUInt();
    QVERIFY2(flags & STARTF_USESHOWWINDOW, said.constData());
    QCOMPARE(show, uint(SW_SHOWNORMAL));
#endif
}

void TestFiles::shellDoesNotSplitAtBlanks()
{
    // Were the path split at its blank, "<dir>/with" would run instead
    // (Windows adds ".exe" to a name without one).
#ifdef Q_OS_WIN
    const QString decoy = tmp().filePath(QStringLiteral("with.exe"));
#else
    const QString decoy = tmp().filePath(QStringLiteral("with"));
#endif
    const QString program = tmp().filePath(QStringLiteral("with blank") + ProgramSuffix);
    MakeProgram(decoy);
    MakeProgram(program);

    forms::Shell(program, forms::vbNormalFocus);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".marker")), WaitCeiling);
    QVERIFY(!QFile::exists(decoy + QStringLiteral(".marker")));
}

void TestFiles::shellFailsWhenNothingStarts_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << "<dir>\\missing.exe";
    QTest::newRow("empty text") << "";
    QTest::newRow("not a program") << "<dir>\\notes.txt";
    QTest::newRow("a folder") << "<dir>";
}

void TestFiles::shellFailsWhenNothingStarts()
{
    QFETCH(QString, path);
    WriteFile(tmp().filePath(QStringLiteral("notes.txt")), "not a program");
    path.replace(QStringLiteral("<dir>"), Backslashed(tmp().path()));
    try {
        forms::Shell(path, forms::vbNormalFocus);
        QFAIL("no run-time error");
    } catch (const forms::RuntimeError& e) {
        QCOMPARE(e.number(), 53);
    }
}

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
