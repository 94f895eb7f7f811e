/*
 * Keeps an in-memory registry as a map from key ids to keys; an id is "#" plus the root's eight
 * hex digits, then the folded path. AddKey and SetValue fill it, OpenKey turns an id into a
 * handle, QueryValue reads through that handle and CloseKey drops it. Every open, query and close
 * is logged, failed ones too, until Clear or ClearLog.
 */
#include "support/standinregistry.h"

#include <algorithm>

namespace about {

// Only ASCII A to Z are lowered; bytes of 0x80 and above, such as Windows-1251 Cyrillic, pass
// unchanged and compare case-sensitively.
std::string StandInRegistry::Fold(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return folded;
}

std::string StandInRegistry::JoinPath(RegKey root, const std::string& path)
{
    static const char* const hex = "0123456789abcdef";
    std::string id = "#";
    // Eight nibbles, high first: root 0x1234 gives "#00001234".
    for (int shift = 28; shift >= 0; shift -= 4)
        id.push_back(hex[(std::uint32_t(root) >> shift) & 0xF]);
    return path.empty() ? id : id + "\\" + Fold(path);
}

bool StandInRegistry::ResolveRoot(RegKey root, std::string& prefix) const
{
    // The four predefined roots need no open; any other root must be a handle from OpenKey, and
    // its key id becomes the prefix.
    if (root == HKEY_CLASSES_ROOT || root == HKEY_CURRENT_USER || root == HKEY_LOCAL_MACHINE
        || root == HKEY_USERS) {
        prefix = JoinPath(root, {});
        return true;
    }
    const auto it = handles_.find(root);
    if (it == handles_.end())
        return false;
    prefix = it->second;
    return true;
}

void StandInRegistry::AddKey(RegKey root, const std::string& path, std::uint32_t grantedAccess)
{
    std::string id = JoinPath(root, {});
    std::size_t start = 0;
    // Each level gets an entry: "A\B" creates "...\a", then "...\a\b". Only the deepest level
    // takes grantedAccess, and an empty path sets it on the root.
    while (start <= path.size() && !path.empty()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        id += '\\';
        id += Fold(path.substr(start, end - start));
        keys_[id];
        start = end + 1;
    }
    keys_[id].grantedAccess = grantedAccess;
}

void StandInRegistry::SetValue(RegKey root, const std::string& path, const std::string& valueName,
                               std::uint32_t type, const std::string& data)
{
    const std::string id = JoinPath(root, path);
    // A new key gets KEY_ALL_ACCESS, an existing key keeps its access, and a value of the same
    // name is replaced.
    if (keys_.find(id) == keys_.end())
        AddKey(root, path);
    keys_[id].values[Fold(valueName)] = Value{type, data};
}

void StandInRegistry::Clear()
{
    keys_.clear();
    handles_.clear();
    ClearLog();
}

void StandInRegistry::ClearLog()
{
    opens_.clear();
    queried_.clear();
    closes_.clear();
}

long StandInRegistry::OpenKey(RegKey root, const std::string& subKey, std::uint32_t access, RegKey& key)
{
    // key is written only on success.
    Open open{subKey, access, ERROR_SUCCESS, 0};
    std::string prefix;
    if (!ResolveRoot(root, prefix)) {
        open.result = ERROR_INVALID_HANDLE;
    } else {
        const std::string id = subKey.empty() ? prefix : prefix + "\\" + Fold(subKey);
        const auto it = keys_.find(id);
        if (it == keys_.end()) {
            open.result = ERROR_FILE_NOT_FOUND;
        } else if ((access & ~it->second.grantedAccess) != 0) {
            open.result = ERROR_ACCESS_DENIED;
        } else {
            open.key = nextHandle_;
            // Handles run 0x100, 0x104, 0x108, and Clear does not restart them.
            nextHandle_ += 4;
            handles_[open.key] = id;
            key = open.key;
        }
    }
    opens_.push_back(open);
    return open.result;
}

long StandInRegistry::QueryValue(RegKey key, const std::string& valueName, std::uint32_t& type,
                                 unsigned char* data, std::uint32_t& size)
{
    queried_.push_back(valueName);
    const auto handle = handles_.find(key);
    if (handle == handles_.end())
        return ERROR_INVALID_HANDLE;
    const Key& k = keys_[handle->second];
    const auto value = k.values.find(Fold(valueName));
    if (value == k.values.end())
        return ERROR_FILE_NOT_FOUND;
    const std::string& bytes = value->second.data;
    type = value->second.type;
    // Null data asks only for the size. A buffer that is too small copies nothing: 30 bytes
    // against a size of 16 sets size to 30 and returns ERROR_MORE_DATA.
    if (data && bytes.size() > size) {
        size = std::uint32_t(bytes.size());
        return ERROR_MORE_DATA;
    }
    if (data)
        std::copy(bytes.begin(), bytes.end(), data);
    size = std::uint32_t(bytes.size());
    return ERROR_SUCCESS;
}

long StandInRegistry::CloseKey(RegKey key)
{
    closes_.push_back(key);
    // Closing a handle a second time, or closing a predefined root, gives ERROR_INVALID_HANDLE.
    return handles_.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

std::u16string StandInRegistry::AnsiToText(const std::string& bytes) const { return Cp1251ToText(bytes); }
std::string StandInRegistry::TextToAnsi(const std::u16string& text) const { return TextToCp1251(text); }

} // namespace about
