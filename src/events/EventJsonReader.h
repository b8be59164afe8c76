#pragma once
// The reading rules every event-detail parser shares. A missing key, a value of the wrong kind and a
// reply or row that is no object all read as the key's empty value, never as an error:
// - texts: the string, else "";
// - ints, longs, floats: a JSON number or a text holding one; a fraction where an integer is read, a
//   number outside the type's range and anything else give 0;
// - bools: true and false, as JSON values or texts in any letter case; otherwise true when the value's
//   text is not empty (so 0 is true and a missing key false);
// - array texts: a string holding a JSON array of numbers, each read by the integer rule.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class BonusModel;

namespace EventJsonReader {

using Json = nlohmann::json;

// The value at key, or null when json is no object or has no such key.
const Json* Find(const Json& json, const char* key);

std::string Text(const Json& json, const char* key);
int Int(const Json& json, const char* key);
int64_t Long(const Json& json, const char* key);
float Float(const Json& json, const char* key);
bool Bool(const Json& json, const char* key);

// One value by the rules above.
int IntOf(const Json& value);
int64_t LongOf(const Json& value);

// The one reading of a reply's "status": a whole number in 64 bits, or a text holding exactly one;
// nothing when the reply is no object or its status is absent, null, a fraction or anything else.
std::optional<int64_t> Status(const Json& reply);
// A reply succeeded only when its status is exactly 0; every other status, an absent one included,
// is a failure.
bool Succeeded(const Json& reply);

// The elements of a real JSON array at key; none for anything else.
const Json* Array(const Json& json, const char* key);

// The numbers of an array text (key holding a string with a JSON array).
std::vector<int> IntArrayText(const Json& json, const char* key);
std::vector<int64_t> LongArrayText(const Json& json, const char* key);
// The same from a text already taken out.
std::vector<int64_t> LongArrayOfText(const std::string& text);
std::vector<int> IntArrayOfText(const std::string& text);

// The preview reward model of a number list (an empty model for none).
BonusModel Reward(const std::vector<int64_t>& numbers);

}  // namespace EventJsonReader
