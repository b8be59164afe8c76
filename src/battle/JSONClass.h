#pragma once
// A JSON object node for the battle descriptions and skill configurations, kept opaque so that headers
// need no JSON library. Keys keep their insertion order (the writers' key order is part of the form).
//
// Reading follows the client's JSON rules: a value may be a JSON string or a bare number or boolean; an
// absent key or a number that does not parse reads 0; a boolean reads false when absent, empty or "false"
// (any case) and true for any other text; an absent text reads empty. Writing stores every value as a
// JSON string holding its text ("12", "0.45", "true").
//
// A table loader builds one per row either from the row's text (JSONClass::Parse) or, when it already
// holds a parsed row (an nlohmann row, or a row of the table index read in place without a copy),
// through battle/JSONClassBridge.h (for .cpp files only), and splits a file's top-level array with
// JSONClass::ParseArray.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::jsonindex {
class Value;
}

class JSONClass {
public:
    JSONClass();  // an empty object
    ~JSONClass();
    JSONClass(const JSONClass& other);
    JSONClass(JSONClass&& other) noexcept;
    JSONClass& operator=(const JSONClass& other);
    JSONClass& operator=(JSONClass&& other) noexcept;

    // The object in the text; none when the text is not a JSON object.
    static std::optional<JSONClass> Parse(std::string_view text);
    // The object elements of a top-level JSON array, in order (other elements skipped); an empty list
    // for a text that is not a JSON array.
    static std::vector<JSONClass> ParseArray(std::string_view text);
    // The object of a parsed table read in place (its document kept alive); an empty object when it
    // is no object.
    static JSONClass InPlace(const engine::jsonindex::Value& object);
    // The objects as one JSON array text.
    static std::string ArrayToString(const std::vector<JSONClass>& objects);

    // Compact text of the object.
    std::string ToString() const;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    int32_t GetInt(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    // The object under the key; none when the key is absent or holds no object.
    std::optional<JSONClass> GetObject(std::string_view key) const;
    // The object elements of the array under the key, in order; empty when absent or not an array.
    std::vector<JSONClass> GetArray(std::string_view key) const;
    // True when the key holds an array.
    bool HasArray(std::string_view key) const;

    // Writers; each keeps the key's first position when it is set again.
    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
    void Set(std::string_view key, int32_t value);
    void Set(std::string_view key, int64_t value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, bool value);
    void SetObject(std::string_view key, const JSONClass& object);
    void SetArray(std::string_view key, const std::vector<JSONClass>& objects);

    struct Impl;
    // The node behind the object; an object read in place from a parsed table is copied into its node
    // first (so not from two threads at once).
    Impl& impl();
    const Impl& impl() const;

private:
    std::unique_ptr<Impl> impl_;
};
