#pragma once
// UTF-8 helpers for text widgets. Decoding is strict: each ill-formed sequence (a stray or cut
// sequence, an overlong form, a surrogate, a code point past U+10FFFF) becomes one U+FFFD, so no byte
// sequence decodes to a character its shortest form would not give. Encoding writes U+FFFD for a
// surrogate or a value past U+10FFFF.
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);
// Length in UTF-16 code units (code points above U+FFFF count two).
size_t Utf16Length(std::u32string_view codePoints);

}  // namespace engine::utf8
