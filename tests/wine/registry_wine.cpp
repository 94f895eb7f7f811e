// The registry reader's table against the real registry of Windows (Wine in
// CI). Built with MinGW alone: no Qt.
//   registry_wine --reg    prints the table's values as a .reg file
//   registry_wine --raw    rewrites the texts that lack a closing zero
//   registry_wine          reads the values back and checks each case
#include "about/registry.h"
#include "registry_cases.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using registry_cases::Case;
using registry_cases::Outcome;

// raw_value.cpp: it needs <windows.h>, whose macros clash with about::REG_SZ and the like.
bool WriteRawValue(const std::u16string& keyPath, const std::u16string& name, unsigned type,
                   const std::string& bytes);

namespace {

// Records what the reader asks of the real registry.
class Recorder : public about::Registry {
public:
    explicit Recorder(about::Registry& inner) : inner_(inner) {}

    long OpenKey(about::RegKey root, const std::string& subKey, std::uint32_t access, about::RegKey& key) override
    {
        const long result = inner_.OpenKey(root, subKey, access, key);
        accesses.push_back(access);
        if (result == about::ERROR_SUCCESS)
            opened.push_back(key);
        return result;
    }
    long QueryValue(about::RegKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override
    {
        queried.push_back(valueName);
        return inner_.QueryValue(key, valueName, type, data, size);
    }
    long CloseKey(about::RegKey key) override
    {
        closed.push_back(key);
        return inner_.CloseKey(key);
    }
    std::u16string AnsiToText(const std::string& bytes) const override { return inner_.AnsiToText(bytes); }
    std::string TextToAnsi(const std::u16string& text) const override { return inner_.TextToAnsi(text); }

    std::vector<std::uint32_t> accesses;
    std::vector<about::RegKey> opened;
    std::vector<about::RegKey> closed;
    std::vector<std::string> queried;

private:
    about::Registry& inner_;
};

std::string Show(const std::u16string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(char(c));
        } else {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c));
            out += buf;
        }
    }
    if (text.size() > 40)
        out += "...";
    return out + "\" (" + std::to_string(text.size()) + " chars)";
}

bool IsText(std::uint32_t type)
{
    return type == about::REG_SZ || type == about::REG_EXPAND_SZ || type == about::REG_MULTI_SZ;
}

// The bytes as the registry keeps them: texts in UTF-16.
std::string Stored(const Case& c)
{
    if (!IsText(c.type))
        return c.data;
    std::string bytes;
    for (char16_t ch : about::SystemRegistry().AnsiToText(c.data)) {
        bytes.push_back(char(ch & 0xFF));
        bytes.push_back(char(ch >> 8));
    }
    return bytes;
}

// Texts that `reg import` would close with a zero.
bool NeedsRaw(const Case& c) { return c.stored && IsText(c.type) && !c.data.empty() && c.data.back() != '\0'; }

// A version 5 .reg file, in UTF-16 as regedit writes it: text values are
// stored as UTF-16 bytes, so a text without its closing zero stays so.
// (A REGEDIT4 file holds ANSI text, and importing it adds the zero.)
void PrintReg()
{
    auto ascii = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
    std::u16string reg = u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\"
                         + ascii(registry_cases::kKey) + u"]\r\n";
    for (const Case& c : registry_cases::Cases()) {
        if (!c.stored)
            continue;
        reg += u"\"";
        for (char16_t ch : c.valueNameText) {
            if (ch == u'"' || ch == u'\\')
                reg.push_back(u'\\');
            reg.push_back(ch);
        }
        const std::string bytes = Stored(c);
        char head[16];
        std::snprintf(head, sizeof head, "\"=hex(%x):", unsigned(c.type));
        std::string line = head;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, i ? ",%02x" : "%02x", unsigned(static_cast<unsigned char>(bytes[i])));
            line += byte;
        }
        reg += ascii(line) + u"\r\n";
    }
    std::string out;
    for (char16_t ch : reg) {
        out.push_back(char(ch & 0xFF));
        out.push_back(char(ch >> 8));
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Empty when the case passes, else what went wrong.
std::string Check(const Case& c)
{
    Recorder registry(about::SystemRegistry());
    about::RegKey root = c.root;
    std::u16string keyName = c.keyName;
    std::u16string valueName = c.valueNameText;
    std::u16string keyVal = c.before;
    int result = 1;
    bool raised = false;
    try {
        result = about::GetKeyValue(registry, root, keyName, valueName, keyVal);
    } catch (const forms::RuntimeError&) {
        raised = true;
    }

    std::string why;
    switch (c.outcome) {
    case Outcome::True:
        if (raised || result != -1)
            why += raised ? " raised an error, expected true;" : " result " + std::to_string(result) + ", expected -1;";
        break;
    case Outcome::False:
        if (raised || result != 0)
            why += raised ? " raised an error, expected false;" : " result " + std::to_string(result) + ", expected 0;";
        break;
    case Outcome::Error:
        if (!raised)
            why += " no run-time error;";
        break;
    }
    if (keyVal != c.after)
        why += " KeyVal " + Show(keyVal) + ", expected " + Show(c.after) + ";";
    if (root != c.root || keyName != c.keyName || valueName != c.valueNameText)
        why += " an argument that is only read was changed;";
    if (registry.accesses.size() != 1 || registry.accesses[0] != 0x20019)
        why += " not one open for reading only;";
    if (registry.closed != registry.opened)
        why += " opened keys not closed exactly once;";
    if (!registry.opened.empty() && (registry.queried.size() != 1 || registry.queried[0] != c.valueName))
        why += " the value name did not reach the registry in the ANSI code page;";
    return why;
}

// advapi32 without one of the reader's functions: each is looked up under a
// name that the library lacks in turn.
struct MissingCase {
    const char* name;
    const char* open = "RegOpenKeyExA";
    const char* query = "RegQueryValueExA";
    const char* close = "RegCloseKey";
    const char* valueName = "text with its closing zero";
    const char* missing = "";     // the function that the error names
    bool opened = false;          // the key was opened before the error
    std::u16string after;         // KeyVal coming out
};

std::vector<MissingCase> MissingCases()
{
    const std::u16string earlier = u"earlier text";
    return {
        {.name = "no RegOpenKeyExA", .open = "RegOpenKeyExNone", .missing = "RegOpenKeyExNone", .opened = false,
         .after = earlier},
        {.name = "no RegQueryValueExA: the key is still closed", .query = "RegQueryValueExNone",
         .missing = "RegQueryValueExNone", .opened = true, .after = earlier},
        {.name = "no RegCloseKey after a value was read", .close = "RegCloseKeyNone", .missing = "RegCloseKeyNone",
         .opened = true, .after = u"C:\\Program Files\\msinfo32.exe"},
        {.name = "no RegCloseKey after a value was not found", .close = "RegCloseKeyNone",
         .valueName = "missing value", .missing = "RegCloseKeyNone", .opened = true, .after = u""},
        // The first error is the one that reaches the caller.
        {.name = "neither RegQueryValueExA nor RegCloseKey", .query = "RegQueryValueExNone",
         .close = "RegCloseKeyNone", .missing = "RegQueryValueExNone", .opened = true, .after = earlier},
    };
}

// Empty when the case passes, else what went wrong.
std::string CheckMissing(const MissingCase& c)
{
    const std::unique_ptr<about::Registry> advapi32 = about::Advapi32RegistryNamed(c.open, c.query, c.close);
    Recorder registry(*advapi32);
    about::RegKey root = about::HKEY_LOCAL_MACHINE;
    std::u16string keyName = registry_cases::kKeyText;
    std::u16string valueName(c.valueName, c.valueName + std::strlen(c.valueName));
    std::u16string keyVal = u"earlier text";
    std::string why;
    try {
        const int result = about::GetKeyValue(registry, root, keyName, valueName, keyVal);
        why += " no run-time error, result " + std::to_string(result) + ";";
    } catch (const forms::RuntimeError& e) {
        const std::string expected = std::string("Can't find DLL entry point ") + c.missing + " in advapi32";
        if (e.number() != 453 || e.what() != expected)
            why += " run-time error " + std::to_string(e.number()) + " \"" + e.what() + "\", expected 453 \""
                   + expected + "\";";
    }
    if (keyVal != c.after)
        why += " KeyVal " + Show(keyVal) + ", expected " + Show(c.after) + ";";
    if (registry.opened.size() != (c.opened ? 1u : 0u))
        why += c.opened ? " the key was not opened;" : " a key was opened;";
    // Closed once, or, with no RegCloseKey to be found, tried once.
    if (registry.closed != registry.opened)
        why += " the key opened was not closed exactly once;";
    if (std::strcmp(c.close, "RegCloseKey") != 0) {
        for (about::RegKey key : registry.opened)
            about::SystemRegistry().CloseKey(key);
    }
    return why;
}

} // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc > 1 && std::strcmp(argv[1], "--reg") == 0) {
        PrintReg();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--raw") == 0) {
        const std::u16string key(registry_cases::kKey.begin(), registry_cases::kKey.end());
        int failed = 0;
        for (const Case& c : registry_cases::Cases()) {
            if (NeedsRaw(c) && !WriteRawValue(key, c.valueNameText, c.type, Stored(c))) {
                std::printf("could not write %s\n", c.name.c_str());
                ++failed;
            }
        }
        return failed ? 1 : 0;
    }
    int passed = 0;
    int failed = 0;
    const auto report = [&](const std::string& name, const std::string& why) {
        ++(why.empty() ? passed : failed);
        std::printf("%s   %s%s\n", why.empty() ? "PASS" : "FAIL", name.c_str(), why.empty() ? "" : (":" + why).c_str());
    };
    for (const Case& c : registry_cases::Cases())
        report(c.name, Check(c));
    for (const MissingCase& c : MissingCases())
        report(c.name, CheckMissing(c));
    std::printf("registry reader under Windows: %d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
