#pragma once
// The System information command of the About window and the registry
// reader it uses; frmAbout's StartSysInfo and GetKeyValue forward here.
#include <QString>

#include <cstdint>

namespace about {

// Looks the system information tool up in the registry and starts it, or
// says "System Information Is Unavailable At This Time". Catches every
// run-time error of its steps; throws nothing of its own.
void StartSysInfo();

// Reads one value of the program's current registry (about/registry.h) as
// text. Result -1 when read, 0 when not (KeyVal then empty). KeyRoot is a
// 32-bit key handle such as HKEY_LOCAL_MACHINE (0x80000002); the other
// arguments are only read but KeyVal. A value without data bytes raises a
// forms::RuntimeError and leaves KeyVal as it was.
std::int16_t GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal);

} // namespace about
