#include "about/registry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace about {
namespace {

// Windows-1251, bytes 0x80 to 0xFF. 0x98 is unassigned; Windows passes it
// through as U+0098, and so do we.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr std::uint32_t kBufferSize = 1024;

// Closes the key however the reader leaves, a run-time error included. On
// the reader's own roads out Close() is called, and an error of the close
// itself goes to the caller; when an error is already on its way out, that
// one is the caller's and a second one from the close is dropped.
class KeyCloser {
public:
    KeyCloser(Registry& registry, RegKey key) : registry_(registry), key_(key) {}
    ~KeyCloser()
    {
        if (!open_)
            return;
        try {
            registry_.CloseKey(key_);
        } catch (...) {
        }
    }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

    // Its result is ignored.
    void Close()
    {
        open_ = false;
        registry_.CloseKey(key_);
    }

private:
    Registry& registry_;
    RegKey key_;
    bool open_ = true;
};

Registry* g_current = nullptr;

} // namespace

std::u16string Cp1251ToText(const std::string& bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (unsigned char b : bytes)
        text.push_back(b < 0x80 ? char16_t(b) : kCp1251High[b - 0x80]);
    return text;
}

std::string TextToCp1251(const std::u16string& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            bytes.push_back(char(c));
            continue;
        }
        const auto it = std::find(kCp1251High.begin(), kCp1251High.end(), c);
        if (it != kCp1251High.end()) {
            bytes.push_back(char(0x80 + (it - kCp1251High.begin())));
            continue;
        }
        // A surrogate pair is one character: one '?'.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            ++i;
        bytes.push_back('?');
    }
    return bytes;
}

// ---- the registry in use ----

#ifndef _WIN32
namespace {

// A machine without a registry: no key under any root.
class EmptyRegistry : public Registry {
public:
    long OpenKey(RegKey, const std::string&, std::uint32_t, RegKey&) override { return ERROR_FILE_NOT_FOUND; }
    long QueryValue(RegKey, const std::string&, std::uint32_t&, unsigned char*, std::uint32_t&) override
    {
        return ERROR_INVALID_HANDLE;
    }
    long CloseKey(RegKey) override { return ERROR_INVALID_HANDLE; }
    std::u16string AnsiToText(const std::string& bytes) const override { return Cp1251ToText(bytes); }
    std::string TextToAnsi(const std::u16string& text) const override { return TextToCp1251(text); }
};

} // namespace

Registry& SystemRegistry()
{
    static EmptyRegistry empty;
    return empty;
}
#endif

Registry& CurrentRegistry() { return g_current ? *g_current : SystemRegistry(); }
void SetCurrentRegistry(Registry* registry) { g_current = registry; }

// ---- the reader ----

std::u16string DecimalOfLittleEndian(const std::string& bytes)
{
    // Decimal digits, least significant first; the number may be longer
    // than any integer type when the data is not four bytes.
    std::vector<unsigned char> digits;
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        unsigned carry = static_cast<unsigned char>(*it);
        for (unsigned char& d : digits) {
            const unsigned v = d * 256u + carry;
            d = static_cast<unsigned char>(v % 10);
            carry = v / 10;
        }
        for (; carry; carry /= 10)
            digits.push_back(static_cast<unsigned char>(carry % 10));
    }
    std::u16string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text.push_back(char16_t(u'0' + *it));
    return text.empty() ? u"0" : text;
}

std::int16_t GetKeyValue(Registry& registry, RegKey& KeyRoot, std::u16string& KeyName,
                         std::u16string& SubKeyRef, std::u16string& KeyVal)
{
    RegKey key = 0;
    // Read access is all we need, and all an ordinary user gets under
    // HKEY_LOCAL_MACHINE.
    if (registry.OpenKey(KeyRoot, registry.TextToAnsi(KeyName), KEY_READ, key) != ERROR_SUCCESS) {
        KeyVal.clear();
        return 0;
    }
    KeyCloser closer(registry, key);

    std::array<unsigned char, kBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kBufferSize;
    if (registry.QueryValue(key, registry.TextToAnsi(SubKeyRef), type, buffer.data(), size) != ERROR_SUCCESS
        || size > kBufferSize) {
        KeyVal.clear();
        closer.Close();
        return 0;
    }

    // The last byte goes when it is a zero, whatever the type.
    if (size == 0)
        throw forms::RuntimeError(forms::kInvalidCall);
    const std::size_t taken = buffer[size - 1] == 0 ? size - 1 : size;
    const std::string bytes(reinterpret_cast<const char*>(buffer.data()), taken);

    switch (type) {
    case REG_SZ:
        KeyVal = registry.AnsiToText(bytes);
        break;
    case REG_DWORD:
        KeyVal = DecimalOfLittleEndian(bytes);
        break;
    default:
        break;
    }
    closer.Close();
    return -1;
}

} // namespace about
