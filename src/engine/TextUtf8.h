#pragma once
// UTF-8 helpers for text widgets. Invalid bytes decode as U+FFFD.
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);
// Length in UTF-16 code units (code points above U+FFFF count two).
size_t Utf16Length(std::u32string_view codePoints);

}  // namespace engine::utf8
