#pragma once
// The one reader of JSON that comes from outside (bundle manifests, asset lists, tables, web and
// account replies, scripts' data). A document nested deeper than kMaxJsonDepth is refused while it is
// read, so no tree deep enough to exhaust the stack of whoever copies, prints or walks it recursively
// is ever built.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/Types.h"

namespace engine {

// Arrays and objects inside one another; the deepest document the client reads nests five levels.
inline constexpr int kMaxJsonDepth = 64;

// The document; a discarded value (is_discarded()) when the text is no JSON or nests too deep, with
// the reason in error. ignoreComments lets "//" and "/* */" comments stand between values.
nlohmann::json ReadJson(std::string_view text, std::string* error = nullptr, bool ignoreComments = false);
nlohmann::json ReadJson(const Bytes& bytes, std::string* error = nullptr);
// The same keeping the members' order.
nlohmann::ordered_json ReadOrderedJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
