#pragma once
// What the kept player states share: reading a JSON file (tables and the player's file), a number cell
// of a table row, and a message as reply bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "Fixtures.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver::StateTables {

// The file's JSON; null when the file is missing (a discarded value when it is not JSON).
inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nlohmann::json();
    return nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                                 nullptr, false);
}

// The value at key of a fixture's row (a number or a text, as T), def when the row has none. A
// row that is no object, or a value of another type, is a FixtureError naming file and field (where:
// the row's place, "list/2").
template <class T>
T Field(const nlohmann::json& row, const char* key, T def, const std::filesystem::path& file,
        const std::string& where) {
    if (!row.is_object())
        throw FixtureError(file.string() + ": " + where + " is " + row.type_name() + ", not an object");
    const auto it = row.find(key);
    if (it == row.end()) return def;
    // What the JSON reader converts (a number of any kind or a truth value for a number) is taken.
    constexpr bool kText = std::is_same_v<T, std::string>;
    if (kText ? !it->is_string() : !it->is_number() && !it->is_boolean())
        throw FixtureError(file.string() + ": " + where + "/" + key + " is " + it->type_name() + ", not " +
                           (kText ? "a text" : "a number"));
    return it->template get<T>();
}

// The row's number at key, 0 when it has none.
inline int64_t Cell(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<int64_t>() : 0;
}

inline std::vector<uint8_t> Bytes(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>();
}

// A reply of that action carrying these numbers, and the push 1 refusing with text: for any state's
// reply record of an action id and a payload.
template <class Reply>
Reply NumbersReply(int actionId, std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Reply{actionId, Bytes(v)};
}
template <class Reply>
Reply RefusalReply(const std::string& text) {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{1, Bytes(v)};
}

}  // namespace devserver::StateTables
