#pragma once
// Reading one registry value as text, over a small registry interface of our
// own: advapi32 on Windows, an empty registry elsewhere, a stand-in in tests.
//
// Plain C++ without Qt: the Windows side is also built with MinGW alone and
// run under Wine against a real registry. Include this header before
// <windows.h>, which defines some of the same names as macros.
#include "forms/runtimeerror.h"

#include <cstdint>
#include <memory>
#include <string>

namespace about {

// A registry key handle as the reader sees it: 32 bits, predefined roots
// included. On 64-bit Windows it is sign-extended to the real handle.
using RegKey = std::int32_t;

inline constexpr RegKey HKEY_CLASSES_ROOT = static_cast<RegKey>(0x80000000u);
inline constexpr RegKey HKEY_CURRENT_USER = static_cast<RegKey>(0x80000001u);
inline constexpr RegKey HKEY_LOCAL_MACHINE = static_cast<RegKey>(0x80000002u);
inline constexpr RegKey HKEY_USERS = static_cast<RegKey>(0x80000003u);

inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;

inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_MORE_DATA = 234;

// What the reader takes from the registry, with the results of advapi32:
// 0 is success, anything else a failure. A function that cannot be reached
// at all raises a run-time error instead (advapi32 without it: 453).
class Registry {
public:
    virtual ~Registry() = default;

    // Opens subKey (ANSI bytes, levels split by backslashes) below root.
    virtual long OpenKey(RegKey root, const std::string& subKey, std::uint32_t access, RegKey& key) = 0;
    // Reads the value into data. size holds the buffer's size on entry and
    // the length of the value's data on the way out; ERROR_MORE_DATA when
    // the data does not fit.
    virtual long QueryValue(RegKey key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) = 0;
    virtual long CloseKey(RegKey key) = 0;

    // The system's ANSI code page, both ways.
    virtual std::u16string AnsiToText(const std::string& bytes) const = 0;
    virtual std::string TextToAnsi(const std::u16string& text) const = 0;
};

// Windows-1251 conversion, the code page of the program's own texts.
// Characters outside it become '?'.
std::u16string Cp1251ToText(const std::string& bytes);
std::string TextToCp1251(const std::u16string& text);

// The registry that the program reads: advapi32 on Windows, one without any
// key elsewhere.
Registry& SystemRegistry();
#ifdef _WIN32
// advapi32 with its functions looked up under other names, for tests to ask
// for one that the library lacks; SystemRegistry() uses the real names.
std::unique_ptr<Registry> Advapi32RegistryNamed(const char* openKey, const char* queryValue, const char* closeKey);
#endif
// The registry that GetKeyValue uses; tests put a stand-in here. nullptr
// goes back to SystemRegistry().
Registry& CurrentRegistry();
void SetCurrentRegistry(Registry* registry);

// Reads the value SubKeyRef of the key KeyName under KeyRoot into KeyVal.
// Result -1 (true) when read: KeyVal holds the text of a REG_SZ, the decimal
// digits of a REG_DWORD (read as unsigned), or is left as it was for any
// other type. Result 0 (false) when the key or the value could not be read
// (no such key or value, data over 1024 bytes, no access): KeyVal is empty.
// A value without data bytes raises run-time error 5 with KeyVal unchanged;
// a run-time error of the registry's functions passes on as it is.
// The key is opened for reading only, and closed again on every way out.
std::int16_t GetKeyValue(Registry& registry, RegKey& KeyRoot, std::u16string& KeyName,
                         std::u16string& SubKeyRef, std::u16string& KeyVal);

// The decimal digits of the unsigned number whose bytes are given least
// significant first; "0" for no bytes.
std::u16string DecimalOfLittleEndian(const std::string& bytes);

} // namespace about
