#pragma once
// Readers of JSON arrays used when static data is loaded.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

class JSONHelper {
public:
    // The elements of a JSON array text as 64-bit integers, in order (fractions truncated, numeric
    // texts read, anything else 0). A blank text or one that is not a JSON array gives an empty list.
    static std::vector<int64_t> ParseArrayLong(std::string_view strJsonArr);
};

class JsonHelper {
public:
    // Lets the record serializer, which reads only objects, read a top-level array.
    template <class T>
    struct Wrapper {
        std::vector<T> array;
        static auto JsonFields() { return std::tuple(engine::json::Field("array", &Wrapper::array)); }
    };

    // Reads json as "{ \"array\": " + json + "}" into a Wrapper<T>; an unreadable text gives an empty
    // list (the serializer logs why).
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        Wrapper<T> wrapper;
        std::string text = "{ \"array\": " + std::string(json) + "}";
        if (!engine::json::Record<Wrapper<T>>::FromJson(text, wrapper)) return {};
        return wrapper.array;
    }
};
