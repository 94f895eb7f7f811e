#pragma once
// A run-time error and the ones the program raises. Plain C++ without Qt: the
// registry reader, which is also built without Qt, raises them too.
#include <stdexcept>
#include <string>

namespace forms {

struct ErrorCode {
    int number;
    const char* description;
};

inline constexpr ErrorCode kInvalidCall{5, "Invalid procedure call or argument"};
inline constexpr ErrorCode kTypeMismatch{13, "Type mismatch"};
inline constexpr ErrorCode kFileNotFound{53, "File not found"};
inline constexpr ErrorCode kInvalidPropertyValue{380, "Invalid property value"};
inline constexpr ErrorCode kEntryPointNotFound{453, "Can't find DLL entry point"};
inline constexpr ErrorCode kInvalidPicture{481, "Invalid picture"};

// A run-time error: the number and description the error box shows.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    explicit RuntimeError(ErrorCode code) : RuntimeError(code.number, code.description) {}
    // The description followed by what it is about: "Can't find DLL entry
    // point RegCloseKey in advapi32".
    RuntimeError(ErrorCode code, const std::string& about)
        : RuntimeError(code.number, std::string(code.description) + " " + about) {}
    int number() const { return number_; }

private:
    int number_;
};

} // namespace forms
