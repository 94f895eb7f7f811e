#include "about/sysinfo.h"

#include "about/registry.h"
#include "forms/files.h"
#include "forms/msgbox.h"

#include <exception>

namespace about {
namespace {

const QString kToolFile = QStringLiteral("\\MSINFO32.EXE");

// One look-up with its own copies of the root, key path and value name.
bool LookUp(const char* keyName, const char* valueName, QString& path)
{
    std::int32_t root = HKEY_LOCAL_MACHINE;
    QString key = QString::fromLatin1(keyName);
    QString value = QString::fromLatin1(valueName);
    return GetKeyValue(root, key, value, path) != 0;
}

// True when the tool was started.
bool TryStart()
{
    QString path;
    if (LookUp("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
        forms::Shell(path, forms::vbNormalFocus);
        return true;
    }
    if (!LookUp("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path))
        return false;
    if (forms::Dir(path + kToolFile, forms::vbNormal).isEmpty())
        return false;
    path += kToolFile;
    forms::Shell(path, forms::vbNormalFocus);
    return true;
}

} // namespace

std::int16_t GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal)
{
    std::u16string name = KeyName.toStdU16String();
    std::u16string valueName = SubKeyRef.toStdU16String();
    std::u16string value = KeyVal.toStdU16String();
    const std::int16_t result = about::GetKeyValue(CurrentRegistry(), KeyRoot, name, valueName, value);
    KeyVal = QString::fromStdU16String(value);
    return result;
}

void StartSysInfo()
{
    try {
        if (TryStart())
            return;
    } catch (const std::exception&) {
        // Whatever failed, the user hears only that the tool is unavailable.
    }
    forms::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), forms::vbOKOnly);
}

} // namespace about
