// Result of a file operation: success, or the exact German message the user sees
// (UTF-8). A success may carry a notice to tell the user once (a contest file read as
// UTF-8); its message is empty otherwise. Readers and writers never show windows; the
// caller decides.
#pragma once

#include <string>
#include <utility>

namespace qm7 {

struct FileStatus {
    bool ok = true;
    std::string message;

    static FileStatus Success() { return {}; }
    static FileStatus Failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// The messages of malformed input and of input/output errors.
inline constexpr const char* InvalidNumberMessage = "Ungültige numerische Eingabe";
std::string ReadErrorMessage(const std::string& fileName);
std::string WriteErrorMessage(const std::string& fileName);
std::string CreateErrorMessage(const std::string& fileName);
// A save refused because the file it would replace is read-only.
std::string ReadOnlyMessage(const std::string& fileName);

}  // namespace qm7
