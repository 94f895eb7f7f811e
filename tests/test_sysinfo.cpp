// The System information command over the stand-in registry, with the
// program start recorded instead of made.
#include "about/registry.h"
#include "about/sysinfo.h"
#include "forms/files.h"
#include "support/msgboxcatcher.h"
#include "support/standinregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The text StartSysInfo shows when nothing could be started.
const QString kMessage = QStringLiteral("System Information Is Unavailable At This Time");
// PATH is read under kFirstKey, and MSINFO under kSecondKey only when PATH is missing.
const std::string kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// One start request as the starter received it; every case expects style 1.
struct Start {
    QString path;
    int style;
    bool operator==(const Start& o) const { return path == o.path && style == o.style; }
};

} // namespace

Q_DECLARE_METATYPE(Start)

namespace QTest {
// Lets QCOMPARE print a mismatching Start as its path and style.
template <> inline char* toString(const Start& s)
{
    return QTest::toString(QStringLiteral("%1 (style %2)").arg(s.path).arg(s.style));
}
} // namespace QTest

class TestSysInfo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void command_data();
    void command();
    void secondRunStartsFromScratch();
    void shippedProgramSaysUnavailable();

private:
    // "<dir>" in a value stands for the fixture folder, written with
    // backslashes as Windows would hold it.
    QString Expand(QString text) const;
    void SetText(const std::string& key, const std::string& value, const QString& text);
    QStringList Queried() const;

    about::StandInRegistry registry_;
    // Replaced in each init, so every test gets its own empty folder, deleted when the old one is
    // destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
    QList<Start> starts_;       // every start asked for, started or not
    QStringList startable_;     // paths that start
};

QString TestSysInfo::Expand(QString text) const
{
    QString folder = dir_->path();
    // A folder /tmp/abc, for example, becomes \tmp\abc before "<dir>" is replaced.
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return text.replace(QStringLiteral("<dir>"), folder);
}

void TestSysInfo::SetText(const std::string& key, const std::string& value, const QString& text)
{
    // REG_SZ data is stored as Latin-1 bytes with a terminating NUL appended.
    const QByteArray bytes = Expand(text).toLatin1() + '\0';
    registry_.SetValue(about::HKEY_LOCAL_MACHINE, key, value, about::REG_SZ, bytes.toStdString());
}

QStringList TestSysInfo::Queried() const
{
    QStringList names;
    // Names in the order queried with repeats kept, which secondRunStartsFromScratch relies on.
    for (const std::string& n : registry_.QueriedValues())
        names << QString::fromStdString(n);
    return names;
}

void TestSysInfo::init()
{
    registry_.Clear();
    about::SetCurrentRegistry(&registry_);
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    starts_.clear();
    startable_.clear();
    // Every request is recorded; only paths in startable_ succeed, returning a process id, and any
    // other path returns nullopt as a failed start.
    forms::setProgramStarter([this](const QString& path, int style) -> std::optional<qint64> {
        starts_.append({path, style});
        if (startable_.contains(path))
            return 4242;
        return std::nullopt;
    });
}

void TestSysInfo::cleanup()
{
    // Removes the starter set in init and the registry, so no later test reaches this object.
    forms::setProgramStarter({});
    about::SetCurrentRegistry(nullptr);
}

void TestSysInfo::command_data()
{
    // first, second: the text values; "-" for a missing value, "!" for one
    // without data bytes, "~" for a value of type 2.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("toolAt");      // where MSINFO32.EXE lies; "" none
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("queried");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("message");

    // PATH alone is queried when the first value is present, fails or errs; both names are queried
    // when PATH is missing.
    const QStringList first{"PATH"};
    const QStringList both{"PATH", "MSINFO"};
    const QString tool = QStringLiteral("<dir>\\Shared Tools\\MSInfo\\MSINFO32.EXE");

    // PATH names a program that starts: it is started, MSINFO is never read and no message shows.
    QTest::newRow("first value names a program that starts")
        << "<dir>\\Program Files\\msinfo32.exe" << "<dir>\\Shared Tools\\MSInfo" << tool
        << QStringList{"<dir>\\Program Files\\msinfo32.exe"} << first
        << QStringList{"<dir>\\Program Files\\msinfo32.exe"} << false;
    // PATH names a path that does not start: the command stops there without reading MSINFO,
    // though the tool there would start, and shows the message.
    QTest::newRow("first value names nothing startable")
        << "<dir>\\Missing\\msinfo32.exe" << "<dir>\\Shared Tools\\MSInfo" << tool << QStringList{tool} << first
        << QStringList{"<dir>\\Missing\\msinfo32.exe"} << true;
    // A value of type 2 is not taken as text, so the start is tried with an empty path and fails.
    QTest::newRow("first value of another type leaves an empty path")
        << "~" << "<dir>\\Shared Tools\\MSInfo" << tool << QStringList{tool} << first << QStringList{""} << true;
    // With PATH missing, MSINFO's folder plus "\MSINFO32.EXE" is started.
    QTest::newRow("folder holds the tool")
        << "-" << "<dir>\\Shared Tools\\MSInfo" << tool << QStringList{tool} << both << QStringList{tool} << false;
    // A trailing backslash is not trimmed, so the started path has two backslashes before the file
    // name.
    QTest::newRow("folder with a trailing backslash")
        << "-" << "<dir>\\Shared Tools\\MSInfo\\" << tool
        << QStringList{"<dir>\\Shared Tools\\MSInfo\\\\MSINFO32.EXE"} << both
        << QStringList{"<dir>\\Shared Tools\\MSInfo\\\\MSINFO32.EXE"} << false;
    QTest::newRow("folder without the tool")
        << "-" << "<dir>\\Shared Tools\\MSInfo" << "" << QStringList{tool} << both << QStringList{} << true;
    // A folder named MSINFO32.EXE is not taken for the tool, so nothing starts.
    QTest::newRow("folder holds a folder of the tool's name")
        << "-" << "<dir>\\Shared Tools\\MSInfo" << "<dir>\\Shared Tools\\MSInfo\\MSINFO32.EXE\\x" << QStringList{tool}
        << both << QStringList{} << true;
    // The tool exists but its start fails, so the message follows.
    QTest::newRow("tool found but does not start")
        << "-" << "<dir>\\Shared Tools\\MSInfo" << tool << QStringList{} << both << QStringList{tool} << true;
    QTest::newRow("both values missing") << "-" << "-" << "" << QStringList{} << both << QStringList{} << true;
    // A value with no data bytes raises an error inside the look-up: no start, no query of MSINFO,
    // only the message.
    QTest::newRow("error inside the first look-up")
        << "!" << "<dir>\\Shared Tools\\MSInfo" << tool << QStringList{tool} << first << QStringList{} << true;
    // The same in the second look-up: both names were queried and nothing started.
    QTest::newRow("error inside the second look-up")
        << "-" << "!" << tool << QStringList{tool} << both << QStringList{} << true;
}

void TestSysInfo::command()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, toolAt);
    QFETCH(QStringList, startable);
    QFETCH(QStringList, queried);
    QFETCH(QStringList, started);
    QFETCH(bool, message);

    const auto setValue = [this](const std::string& key, const std::string& name, const QString& v) {
        // "-" creates the key without the value, "!" stores a REG_SZ value with no bytes, "~"
        // stores a REG_EXPAND_SZ value, and anything else is stored as text.
        if (v == QLatin1String("-"))
            registry_.AddKey(about::HKEY_LOCAL_MACHINE, key);
        else if (v == QLatin1String("!"))
            registry_.SetValue(about::HKEY_LOCAL_MACHINE, key, name, about::REG_SZ, "");
        else if (v == QLatin1String("~"))
            registry_.SetValue(about::HKEY_LOCAL_MACHINE, key, name, about::REG_EXPAND_SZ, "C:\\x.exe");
        else
            SetText(key, name, v);
    };
    setValue(kFirstKey, "PATH", first);
    setValue(kSecondKey, "MSINFO", second);
    // Setup writes are cleared from the log so Queried() shows only StartSysInfo's reads.
    registry_.ClearLog();

    if (!toolAt.isEmpty()) {
        QString native = Expand(toolAt);
        // Forward slashes for QDir and QFile.
        native.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (native.endsWith(QLatin1String("/x"))) {
            // The trailing "x" makes mkpath create MSINFO32.EXE itself as a folder.
            QVERIFY(QDir().mkpath(native));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(native).path()));
            QFile f(native);
            // Opening for writing creates the empty file; QFile closes it when it goes out of
            // scope.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    for (const QString& s : startable)
        startable_ << Expand(s);

    MessageBoxCatcher catcher;
    about::StartSysInfo();

    QCOMPARE(Queried(), queried);
    QList<Start> expected;
    for (const QString& s : started)
        expected.append({Expand(s), 1});
    QCOMPARE(starts_, expected);
    // Every key the command opened is closed, whichever way it ended.
    QCOMPARE(registry_.OpenHandleCount(), std::size_t(0));

    if (message) {
        // On failure, exactly one OK-only message titled Tavorix and without an icon.
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].text, kMessage);
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Tavorix"));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(catcher.boxes[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    } else {
        QCOMPARE(catcher.boxes.size(), 0);
    }
}

void TestSysInfo::secondRunStartsFromScratch()
{
    const QString tool = Expand(QStringLiteral("<dir>\\MSInfo\\MSINFO32.EXE"));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("MSInfo"))));
    QFile f(dir_->filePath(QStringLiteral("MSInfo/MSINFO32.EXE")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    registry_.AddKey(about::HKEY_LOCAL_MACHINE, kFirstKey);
    SetText(kSecondKey, "MSINFO", QStringLiteral("<dir>\\MSInfo"));
    startable_ << tool;

    MessageBoxCatcher catcher;
    // Twice the same start: the path is not carried over and suffixed again.
    about::StartSysInfo();
    about::StartSysInfo();
    // Both runs start the same path, so the file name added to the folder is not kept from one run
    // to the next.
    QCOMPARE(starts_, (QList<Start>{{tool, 1}, {tool, 1}}));
    QCOMPARE(Queried(), (QStringList{"PATH", "MSINFO", "PATH", "MSINFO"}));

    // After a failure, a working first value is used at once.
    starts_.clear();
    registry_.ClearLog();
    // A PATH with no data bytes makes this run fail with the message; once PATH holds a startable
    // path, it is started without MSINFO being read.
    registry_.SetValue(about::HKEY_LOCAL_MACHINE, kFirstKey, "PATH", about::REG_SZ, "");
    about::StartSysInfo();
    QCOMPARE(catcher.boxes.size(), 1);
    SetText(kFirstKey, "PATH", tool);
    about::StartSysInfo();
    QCOMPARE(starts_, (QList<Start>{{tool, 1}}));
    QCOMPARE(Queried(), (QStringList{"PATH", "PATH"}));
    QCOMPARE(catcher.boxes.size(), 1);
    QCOMPARE(catcher.texts(), QStringList{kMessage});
}

void TestSysInfo::shippedProgramSaysUnavailable()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has a registry of its own");
#endif
    // With no registry installed off Windows, nothing is started and only the message shows.
    about::SetCurrentRegistry(nullptr);
    MessageBoxCatcher catcher;
    about::StartSysInfo();
    QVERIFY(starts_.isEmpty());
    QCOMPARE(catcher.texts(), QStringList{kMessage});
}

QTEST_MAIN(TestSysInfo)
#include "test_sysinfo.moc"
