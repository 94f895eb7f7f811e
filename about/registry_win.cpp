// The registry of Windows, through advapi32. Each function is looked up by
// name at its first call and the address kept for later calls.
#include "about/registry.h"

#include <windows.h>

#include <utility>

namespace about {
namespace {

using OpenKeyFn = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
using QueryValueFn = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using CloseKeyFn = LONG(WINAPI*)(HKEY);

// Loads the library once, through a function-local static, and never frees it, so kept addresses
// stay valid. Returns nullptr when the library is missing or does not export the name.
FARPROC Advapi32Function(const char* name)
{
    static HMODULE library = LoadLibraryA("advapi32.dll");
    return library ? GetProcAddress(library, name) : nullptr;
}

// A function the library lacks is a run-time error, as for any call into a
// DLL: the reader's caller takes it like the reader's own errors.
template <typename Fn>
Fn Find(Fn& kept, const std::string& name)
{
    // Only an address that was found is kept. A missing name leaves kept null, so every later call
    // looks it up again and throws again.
    if (!kept)
        kept = reinterpret_cast<Fn>(reinterpret_cast<void*>(Advapi32Function(name.c_str())));
    if (!kept)
        throw forms::RuntimeError(forms::kEntryPointNotFound, name + " in advapi32");
    return kept;
}

// Handles travel as 32 bits; Windows keeps them sign-extendable, and the
// predefined roots are defined that way.
HKEY ToHandle(RegKey key) { return reinterpret_cast<HKEY>(static_cast<INT_PTR>(key)); }
// Keeps the low 32 bits. ToHandle sign-extends them back, so the predefined roots, for example
// 0x80000002, return to the same handle.
RegKey FromHandle(HKEY key) { return static_cast<RegKey>(reinterpret_cast<INT_PTR>(key)); }

class Advapi32Registry : public Registry {
public:
    Advapi32Registry(std::string openName, std::string queryName, std::string closeName)
        : openName_(std::move(openName)), queryName_(std::move(queryName)), closeName_(std::move(closeName))
    {
    }

    long OpenKey(RegKey root, const std::string& subKey, std::uint32_t access, RegKey& key) override
    {
        // The lookup happens before any argument is used, so a missing export throws before the
        // registry is touched.
        const OpenKeyFn open = Find(open_, openName_);
        HKEY opened = nullptr;
        const LONG result = open(ToHandle(root), subKey.c_str(), 0, access, &opened);
        // key is written only on success; on failure the caller's variable keeps whatever it held.
        if (result == ERROR_SUCCESS)
            key = FromHandle(opened);
        return result;
    }

    long QueryValue(RegKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override
    {
        const QueryValueFn query = Find(query_, queryName_);
        // Goes through DWORD locals because std::uint32_t& cannot bind to DWORD, a distinct type
        // on Windows. The reserved argument is nullptr.
        DWORD t = 0;
        DWORD n = size;
        const LONG result = query(ToHandle(key), valueName.c_str(), nullptr, &t, data, &n);
        type = t;
        // size is copied back even on failure. On ERROR_MORE_DATA it holds the length the value
        // needs, which is larger than the buffer.
        size = n;
        return result;
    }

    long CloseKey(RegKey key) override
    {
        return Find(close_, closeName_)(ToHandle(key));
    }

    std::u16string AnsiToText(const std::string& bytes) const override
    {
        if (bytes.empty())
            return {};
        // The first call only measures. The explicit length means no terminator is counted, and a
        // result of 0 from a failed conversion gives an empty string.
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
    const std::string openName_;
    const std::string queryName_;
    const std::string closeName_;
    // These stay null until Find first locates each function, and are then reused for the object's
    // lifetime.
    OpenKeyFn open_ = nullptr;
    QueryValueFn query_ = nullptr;
    CloseKeyFn close_ = nullptr;
};

} // namespace

Registry& SystemRegistry()
{
    // Built on the first call and shared after that, using the real export names.
    static Advapi32Registry registry("RegOpenKeyExA", "RegQueryValueExA", "RegCloseKey");
    return registry;
}

// Each call makes a separate object with its own empty cache, so looking up a missing name cannot
// affect SystemRegistry().
std::unique_ptr<Registry> Advapi32RegistryNamed(const char* openKey, const char* queryValue, const char* closeKey)
{
    return std::make_unique<Advapi32Registry>(openKey, queryValue, closeKey);
}

} // namespace about
