// Writes a value's bytes unchanged. Wine's `reg import` closes every text
// value with a zero. RegSetValueExW takes a zero in from just past the data
// it is given, so the bytes that follow the data here are not zero.
#include <windows.h>

#include <string>

bool WriteRawValue(const std::u16string& keyPath, const std::u16string& name, unsigned type,
                   const std::string& bytes)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, reinterpret_cast<const wchar_t*>(keyPath.c_str()), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const std::string padded = bytes + "\xFF\xFF";
    const LONG result = RegSetValueExW(key, reinterpret_cast<const wchar_t*>(name.c_str()), 0, type,
                                       reinterpret_cast<const BYTE*>(padded.data()), DWORD(bytes.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}
