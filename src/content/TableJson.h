#pragma once
// JSON of the static tables and of the other outside documents read by the same lenient rules, over
// the engine's flat JSON index (engine/JsonIndex.h): the parse with its depth limit, strict readers of
// cells that hold JSON as text, and the lenient rules of content/DbCells.h for values inside arrays.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/JsonIndex.h"
#include "engine/JsonReader.h"

namespace tablejson {

// Deeper documents are refused (the one limit of every reader of outside JSON).
inline constexpr int kMaxDepth = engine::kMaxJsonDepth;

// A table text that cannot be used; its message becomes the step failure.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Value = engine::jsonindex::Value;
using Json = engine::jsonindex::Json;

// Null and the reason on bad JSON or one nested deeper than kMaxDepth.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
// As TryParse; throws TableError.
Json Parse(std::string_view text);
// The table's rows: the text must be a JSON array (of anything); throws TableError otherwise.
Json ParseRows(std::string_view text, std::string_view table);

// A cell holding a JSON array written as text (an array value is taken as it is), parsed with the
// depth limit. A missing, null, empty or blank cell gives no array; anything else that is not a JSON
// array throws TableError (for tables where a malformed cell fails the load).
std::optional<Json> NestedArray(const Value& row, std::string_view key);
// The same for a cell holding a JSON object.
std::optional<Json> NestedObject(const Value& row, std::string_view key);

// ---- Values inside parsed arrays and objects, by the same rules as cells.
int ValueInt(const Value& value, int fallback = 0);
int64_t ValueLong(const Value& value, int64_t fallback = 0);
double ValueDouble(const Value& value, double fallback = 0);
std::string ValueText(const Value& value);

// A member of an object; null when the object lacks it.
const Value* MemberOf(const Value& object, std::string_view key);
// A member read by ValueInt / ValueText; 0 or "" when absent.
int MemberInt(const Value& object, std::string_view key);
std::string MemberText(const Value& object, std::string_view key);

// The elements as whole numbers (by ValueInt / ValueLong); not an array gives an empty list.
std::vector<int> IntList(const Value& array);
std::vector<int64_t> LongList(const Value& array);

using engine::jsonindex::MembersAsWritten;
using engine::jsonindex::NumberText;

}  // namespace tablejson
