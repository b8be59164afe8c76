#pragma once
// For .cpp files that already hold nlohmann rows (the static-table loaders): wraps a row as a JSONClass
// and gives the node behind one. Not for headers.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "battle/JSONClass.h"

struct JSONClass::Impl {
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
};

// The same value as an insertion-ordered node (objects in the source's key order), copied node by node.
inline nlohmann::ordered_json ToOrderedJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            for (const auto& [key, member] : value.items()) out.emplace(key, ToOrderedJson(member));
            return out;
        }
        case nlohmann::json::value_t::array: {
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const auto& element : value) out.push_back(ToOrderedJson(element));
            return out;
        }
        case nlohmann::json::value_t::string:
            return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return value.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            return value.get<uint64_t>();
        case nlohmann::json::value_t::number_float:
            return value.get<double>();
        default:
            return nullptr;
    }
}

// A row of a parsed table; a row that is not an object gives an empty object.
inline JSONClass MakeJSONClass(const nlohmann::json& row) {
    JSONClass out;
    if (row.is_object()) out.impl().node = ToOrderedJson(row);
    return out;
}
inline JSONClass MakeJSONClass(const nlohmann::ordered_json& row) {
    JSONClass out;
    if (row.is_object()) out.impl().node = row;
    return out;
}
// Takes the row over without a copy.
inline JSONClass MakeJSONClass(nlohmann::ordered_json&& row) {
    JSONClass out;
    if (row.is_object()) out.impl().node = std::move(row);
    return out;
}
