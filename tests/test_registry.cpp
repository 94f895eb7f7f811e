// The registry value reader against the stand-in registry.
#include "about/registry.h"
#include "about/sysinfo.h"
#include "forms/runtime.h"
#include "registry_cases.h"
#include "support/standinregistry.h"

#include <QtTest>

using registry_cases::Outcome;

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reader_data();
    void reader();
    void keyRootMayBeAnOpenKey();
    void shippedRegistryIsEmpty();

private:
    // Records opens, closes and value queries; init installs it as the registry the reader uses.
    about::StandInRegistry registry_;
    // Built once per test object; reader_data and init both index into this same list.
    std::vector<registry_cases::Case> cases_ = registry_cases::Cases();
};

void TestRegistry::init()
{
    // Each test starts from an empty registry holding one read-only key plus the values of the
    // cases marked stored.
    registry_.Clear();
    // As for an ordinary user under HKEY_LOCAL_MACHINE: reading only.
    registry_.AddKey(about::HKEY_LOCAL_MACHINE, registry_cases::kKey, about::KEY_READ);
    for (const auto& c : cases_) {
        // Cases that are not stored leave their value absent, so the reader meets a missing value.
        if (c.stored)
            registry_.SetValue(about::HKEY_LOCAL_MACHINE, registry_cases::kKey, c.valueName, c.type, c.data);
    }
    // Cleared after setup so Opens, Closes and QueriedValues hold only the reader's own calls.
    registry_.ClearLog();
    about::SetCurrentRegistry(&registry_);
}

// Removes the registry so no later call reaches it once the test is over.
void TestRegistry::cleanup() { about::SetCurrentRegistry(nullptr); }

void TestRegistry::reader_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases_.size(); ++i)
        QTest::newRow(cases_[i].name.c_str()) << int(i);
}

void TestRegistry::reader()
{
    QFETCH(int, index);
    const registry_cases::Case& c = cases_[std::size_t(index)];

    // Held in variables because the reader gets them by reference; they are checked afterwards for
    // what it changed.
    std::int32_t root = c.root;
    QString keyName = QString::fromStdU16String(c.keyName);
    QString valueName = QString::fromStdU16String(c.valueNameText);
    QString keyVal = QString::fromStdU16String(c.before);

    std::int16_t result = 1;   // neither true nor false
    bool raised = false;
    try {
        result = about::GetKeyValue(root, keyName, valueName, keyVal);
    } catch (const forms::RuntimeError& e) {
        raised = true;
        QCOMPARE(e.number(), 5);
    }

    switch (c.outcome) {
    // -1 stands for true and 0 for false, so a result still at 1 means the reader returned
    // nothing.
    case Outcome::True: QVERIFY(!raised); QCOMPARE(result, std::int16_t(-1)); break;
    case Outcome::False: QVERIFY(!raised); QCOMPARE(result, std::int16_t(0)); break;
    case Outcome::Error: QVERIFY(raised); break;
    }
    // keyVal must hold the case's expected text whatever the outcome, including after an error.
    QCOMPARE(keyVal, QString::fromStdU16String(c.after));

    // The arguments that are only read come back as they went in.
    QCOMPARE(root, c.root);
    QCOMPARE(keyName, QString::fromStdU16String(c.keyName));
    QCOMPARE(valueName, QString::fromStdU16String(c.valueNameText));

    // One open, for reading only, and every key opened is closed once.
    const auto& opens = registry_.Opens();
    QCOMPARE(opens.size(), std::size_t(1));
    // 0x20019 is the value of KEY_READ in the Windows API.
    QCOMPARE(opens[0].access, std::uint32_t(0x20019));
    QCOMPARE(QString::fromLatin1(opens[0].path), QString::fromStdU16String(c.keyName));
    std::vector<about::RegKey> opened;
    // Only a successful open yields a handle, and that handle must be closed exactly once; a
    // failed open must close nothing.
    if (opens[0].result == about::ERROR_SUCCESS)
        opened.push_back(opens[0].key);
    QCOMPARE(registry_.Closes(), opened);
    QCOMPARE(registry_.OpenHandleCount(), std::size_t(0));
    if (!opened.empty()) {
        // The value is queried once, by its stored name, and only when the key opened.
        QCOMPARE(registry_.QueriedValues().size(), std::size_t(1));
        QCOMPARE(registry_.QueriedValues()[0], c.valueName);
    }
}

void TestRegistry::keyRootMayBeAnOpenKey()
{
    // Opened by the test and passed as root, so the reader opens "Reader" beneath it.
    about::RegKey parent = 0;
    QCOMPARE(registry_.OpenKey(about::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavorix Tests", about::KEY_READ, parent),
             about::ERROR_SUCCESS);
    std::int32_t root = parent;
    QString keyName = QStringLiteral("Reader");
    QString valueName = QStringLiteral("dword 258 after earlier text");
    QString keyVal;
    QCOMPARE(about::GetKeyValue(root, keyName, valueName, keyVal), std::int16_t(-1));
    QCOMPARE(keyVal, QStringLiteral("258"));
    // The reader closed its own key, not the caller's.
    QCOMPARE(registry_.OpenHandleCount(), std::size_t(1));
    QCOMPARE(registry_.Closes().size(), std::size_t(1));
    QVERIFY(registry_.Closes()[0] != parent);
    registry_.CloseKey(parent);
}

void TestRegistry::shippedRegistryIsEmpty()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has a registry of its own");
#endif
    // With no registry installed, the reader returns 0 and empties keyVal's earlier text.
    about::SetCurrentRegistry(nullptr);
    std::int32_t root = about::HKEY_LOCAL_MACHINE;
    QString keyName = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    QString valueName = QStringLiteral("PATH");
    QString keyVal = QStringLiteral("earlier");
    QCOMPARE(about::GetKeyValue(root, keyName, valueName, keyVal), std::int16_t(0));
    QCOMPARE(keyVal, QString());
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "test_registry.moc"
