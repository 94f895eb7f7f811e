#pragma once
// The registry reader's cases, shared by the stand-in test and the Windows
// run under Wine. Plain C++: the Wine driver is built without Qt.
#include "about/registry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace registry_cases {

// Under HKEY_LOCAL_MACHINE; the Wine run writes it with `reg import`.
inline const std::string kKey = "SOFTWARE\\Tavorix Tests\\Reader";
inline const std::u16string kKeyText = u"SOFTWARE\\Tavorix Tests\\Reader";

enum class Outcome { True, False, Error };

struct Case {
    std::string name;
    std::string valueName;         // as stored, ANSI (Windows-1251)
    std::u16string valueNameText;  // as the caller passes it
    bool stored = true;            // false: the value does not exist
    std::uint32_t type = about::REG_SZ;
    std::string data;              // the value's raw bytes
    std::u16string before;         // KeyVal going in
    Outcome outcome = Outcome::True;
    std::u16string after;          // KeyVal coming out
    std::u16string keyName = kKeyText;
    about::RegKey root = about::HKEY_LOCAL_MACHINE;
};

inline std::string Bytes(const char* s, std::size_t n) { return std::string(s, n); }

inline std::vector<Case> Cases()
{
    using about::REG_BINARY;
    using about::REG_DWORD;
    using about::REG_EXPAND_SZ;
    using about::REG_NONE;
    using about::REG_SZ;
    std::vector<Case> cases;
    auto add = [&](Case c) { cases.push_back(std::move(c)); };
    auto text = [](const char* name, const std::string& data, const std::u16string& after) {
        Case c;
        c.name = name;
        c.valueName = name;
        c.valueNameText = std::u16string(name, name + std::char_traits<char>::length(name));
        c.type = REG_SZ;
        c.data = data;
        c.before = u"earlier text";
        c.after = after;
        return c;
    };
    // A case like text() for a value of another type.
    auto typed = [&](std::uint32_t type, const char* name, const std::string& data, const std::u16string& after) {
        Case c = text(name, data, after);
        c.type = type;
        return c;
    };

    add(text("text with its closing zero", Bytes("C:\\Program Files\\msinfo32.exe\0", 30),
             u"C:\\Program Files\\msinfo32.exe"));
    add(text("text without a closing zero", "C:\\Tools", u"C:\\Tools"));
    add(text("a single zero byte", Bytes("\0", 1), u""));
    add(text("zero bytes inside the text stay", Bytes("a\0b\0", 4), std::u16string(u"a\0b", 3)));
    {
        // "Система" under the value name "Път", both in Windows-1251.
        Case c = text("cyrillic", "\xD1\xE8\xF1\xF2\xE5\xEC\xE0", u"\u0421\u0438\u0441\u0442\u0435\u043C\u0430");
        c.name = "cyrillic text and value name";
        c.valueName = "\xCF\xFA\xF2";
        c.valueNameText = u"\u041F\u044A\u0442";
        add(c);
    }
    {
        Case c = text("text without data bytes", "", u"earlier text");
        c.outcome = Outcome::Error;
        add(c);
    }
    {
        Case c = text("no-type value without data bytes", "", u"earlier text");
        c.type = REG_NONE;
        c.outcome = Outcome::Error;
        add(c);
    }
    add(text("1024 bytes with the closing zero", std::string(1023, 'x') + '\0', std::u16string(1023, u'x')));
    add(text("1024 bytes without a closing zero", std::string(1024, 'y'), std::u16string(1024, u'y')));
    {
        Case c = text("1025 bytes", std::string(1024, 'z') + '\0', u"");
        c.outcome = Outcome::False;
        add(c);
    }
    add(typed(REG_DWORD, "dword 258 after earlier text", Bytes("\x02\x01\x00\x00", 4), u"258"));
    add(typed(REG_DWORD, "dword 0", Bytes("\0\0\0\0", 4), u"0"));
    // Read as unsigned.
    add(typed(REG_DWORD, "dword with the top bit set", Bytes("\x01\x00\x00\x80", 4), u"2147483649"));
    add(typed(REG_DWORD, "dword of all ones", Bytes("\xFF\xFF\xFF\xFF", 4), u"4294967295"));
    add(typed(REG_DWORD, "dword of two bytes", Bytes("\x34\x12", 2), u"4660"));
    // 2 to the 64th: longer than any integer type.
    add(typed(REG_DWORD, "dword of nine bytes", Bytes("\0\0\0\0\0\0\0\0\x01", 9), u"18446744073709551616"));
    add(typed(REG_EXPAND_SZ, "expandable text keeps KeyVal", Bytes("%SystemRoot%\\system32\0", 22), u"earlier text"));
    add(typed(REG_BINARY, "binary keeps KeyVal", Bytes("\x01\x02\x03", 3), u"earlier text"));
    {
        Case c = text("missing value", "", u"");
        c.stored = false;
        c.outcome = Outcome::False;
        add(c);
    }
    {
        Case c = text("missing key", "C:\\Tools", u"");
        c.stored = false;
        c.keyName = u"SOFTWARE\\Tavorix Tests\\No Such Key";
        c.outcome = Outcome::False;
        add(c);
    }
    {
        Case c = text("invalid root", "C:\\Tools", u"");
        c.stored = false;
        c.root = 0x1234;
        c.outcome = Outcome::False;
        add(c);
    }
    return cases;
}

} // namespace registry_cases
