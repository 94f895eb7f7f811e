#pragma once
// An in-memory registry for the tests of the registry reader and of the
// System information command, with a log of what the callers did.
#include "about/registry.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace about {

// The registry of a machine without one: keys holding typed values as raw
// bytes. Names are ANSI bytes and compared without regard to ASCII case.
// It starts empty. Its ANSI code page is Windows-1251.
class StandInRegistry : public Registry {
public:
    // Creates the key and the levels above it. grantedAccess is what the
    // current user may open it with (an ordinary user gets KEY_READ under
    // HKEY_LOCAL_MACHINE on Windows).
    void AddKey(RegKey root, const std::string& path, std::uint32_t grantedAccess = KEY_ALL_ACCESS);
    // Sets a value, creating its key when missing.
    void SetValue(RegKey root, const std::string& path, const std::string& valueName,
                  std::uint32_t type, const std::string& data);
    void Clear();

    long OpenKey(RegKey root, const std::string& subKey, std::uint32_t access, RegKey& key) override;
    long QueryValue(RegKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override;
    long CloseKey(RegKey key) override;
    std::u16string AnsiToText(const std::string& bytes) const override;
    std::string TextToAnsi(const std::u16string& text) const override;

    // What the callers did, for tests.
    struct Open {
        std::string path;      // full path below the root, as asked
        std::uint32_t access;
        long result;
        RegKey key;            // the handle given, when result is 0
    };
    const std::vector<Open>& Opens() const { return opens_; }
    const std::vector<std::string>& QueriedValues() const { return queried_; }
    const std::vector<RegKey>& Closes() const { return closes_; }
    std::size_t OpenHandleCount() const { return handles_.size(); }
    void ClearLog();

private:
    struct Value {
        std::uint32_t type;
        std::string data;
    };
    struct Key {
        std::uint32_t grantedAccess = KEY_ALL_ACCESS;
        std::map<std::string, Value> values;   // by lower-cased name
    };
    static std::string Fold(const std::string& name);
    static std::string JoinPath(RegKey root, const std::string& path);
    bool ResolveRoot(RegKey root, std::string& prefix) const;

    std::map<std::string, Key> keys_;          // by folded "root\path"
    std::map<RegKey, std::string> handles_;    // open handles to folded key ids
    RegKey nextHandle_ = 0x100;
    std::vector<Open> opens_;
    std::vector<std::string> queried_;
    std::vector<RegKey> closes_;
};

} // namespace about
