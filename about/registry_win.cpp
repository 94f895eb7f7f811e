// The registry of Windows, through advapi32. Each function is looked up by
// name at its first call and the address kept for later calls.
#include "about/registry.h"

#include <windows.h>

namespace about {
namespace {

using OpenKeyFn = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
using QueryValueFn = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using CloseKeyFn = LONG(WINAPI*)(HKEY);

FARPROC Advapi32Function(const char* name)
{
    static HMODULE library = LoadLibraryA("advapi32.dll");
    return library ? GetProcAddress(library, name) : nullptr;
}

template <typename Fn>
Fn Find(Fn& kept, const char* name)
{
    if (!kept)
        kept = reinterpret_cast<Fn>(reinterpret_cast<void*>(Advapi32Function(name)));
    return kept;
}

// Handles travel as 32 bits; Windows keeps them sign-extendable, and the
// predefined roots are defined that way.
HKEY ToHandle(RegKey key) { return reinterpret_cast<HKEY>(static_cast<INT_PTR>(key)); }
RegKey FromHandle(HKEY key) { return static_cast<RegKey>(reinterpret_cast<INT_PTR>(key)); }

class Advapi32Registry : public Registry {
public:
    long OpenKey(RegKey root, const std::string& subKey, std::uint32_t access, RegKey& key) override
    {
        const OpenKeyFn open = Find(open_, "RegOpenKeyExA");
        if (!open)
            return ERROR_PROC_NOT_FOUND;
        HKEY opened = nullptr;
        const LONG result = open(ToHandle(root), subKey.c_str(), 0, access, &opened);
        if (result == ERROR_SUCCESS)
            key = FromHandle(opened);
        return result;
    }

    long QueryValue(RegKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override
    {
        const QueryValueFn query = Find(query_, "RegQueryValueExA");
        if (!query)
            return ERROR_PROC_NOT_FOUND;
        DWORD t = 0;
        DWORD n = size;
        const LONG result = query(ToHandle(key), valueName.c_str(), nullptr, &t, data, &n);
        type = t;
        size = n;
        return result;
    }

    long CloseKey(RegKey key) override
    {
        const CloseKeyFn close = Find(close_, "RegCloseKey");
        return close ? close(ToHandle(key)) : ERROR_PROC_NOT_FOUND;
    }

    std::u16string AnsiToText(const std::string& bytes) const override
    {
        if (bytes.empty())
            return {};
        const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
        std::u16string text(std::size_t(n > 0 ? n : 0), u'\0');
        if (n > 0)
            MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t*>(text.data()), n);
        return text;
    }

    std::string TextToAnsi(const std::u16string& text) const override
    {
        if (text.empty())
            return {};
        const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
        const int n = WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
        std::string bytes(std::size_t(n > 0 ? n : 0), '\0');
        if (n > 0)
            WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), bytes.data(), n, nullptr, nullptr);
        return bytes;
    }

private:
    OpenKeyFn open_ = nullptr;
    QueryValueFn query_ = nullptr;
    CloseKeyFn close_ = nullptr;
};

} // namespace

Registry& SystemRegistry()
{
    static Advapi32Registry registry;
    return registry;
}

} // namespace about
