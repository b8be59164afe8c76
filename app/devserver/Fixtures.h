#pragma once
// Readers of the stand-in server's fixture files, shared by its routes (and fuzzed on their own).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace devserver {

// A fixture holding a value of the wrong type, which refuses the start; what() names the file and the
// field.
struct FixtureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only plain relative paths: no empty, "." or ".." segment, no backslash or NUL.
bool IsSafeRelativePath(std::string_view path);

// A payload fixture's text as bytes: hex digits, with blanks and "#" comments (to the line's end)
// ignored; nullopt for any other character or an odd number of digits.
std::optional<std::vector<uint8_t>> ParseHexPayload(std::string_view text);

}  // namespace devserver
