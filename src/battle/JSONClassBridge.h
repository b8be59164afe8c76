#pragma once
// For .cpp files that already hold nlohmann rows (the static-table loaders): wraps a row as a JSONClass
// and gives the node behind one. Not for headers.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle/JSONClass.h"
#include "content/TableJson.h"

struct JSONClass::Impl {
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    // When set, the object is this row of a parsed table, read in place (node is unused until a writer
    // or impl() copies the row into it).
    tablejson::Json row;
    bool inPlace = false;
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

// The same value as an insertion-ordered node: a repeated key keeps where it first stood and its last
// value, as a parse in key order gives.
inline nlohmann::ordered_json ToOrderedJson(const tablejson::Value& value) {
    using Kind = tablejson::Value::Kind;
    switch (value.kind()) {
        case Kind::Object: {
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            for (const auto* member : tablejson::MembersAsWritten(value))
                out[std::string(member->key())] = ToOrderedJson(*member);
            return out;
        }
        case Kind::Array: {
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const auto& element : value) out.push_back(ToOrderedJson(element));
            return out;
        }
        case Kind::String:
            return std::string(value.str());
        case Kind::Boolean:
            return value.boolean();
        case Kind::Integer:
            return value.integer();
        case Kind::Unsigned:
            return value.unsignedInteger();
        case Kind::Float:
            return value.number();
        default:
            return nullptr;
    }
}

// The rows of a parsed table in the order a parse in key order walks them: an array's elements, an
// object's members where each key first stood, a lone value itself; each row that is an object becomes
// a JSONClass reading it in place (the parse kept alive with it), any other an empty one.
inline std::vector<JSONClass> OrderedRows(const tablejson::Value& table) {
    std::vector<JSONClass> rows;
    rows.reserve(table.size());
    auto add = [&](const tablejson::Value& row) {
        if (row.is_object())
            rows.push_back(JSONClass::InPlace(row));
        else
            rows.emplace_back();
    };
    if (table.is_object()) {
        std::vector<const tablejson::Value*> firstPlace;
        for (const auto* member : tablejson::MembersAsWritten(table)) {
            auto same = std::find_if(firstPlace.begin(), firstPlace.end(),
                                     [&](const tablejson::Value* m) { return m->key() == member->key(); });
            if (same == firstPlace.end())
                firstPlace.push_back(member);
            else
                *same = member;
        }
        for (const auto* member : firstPlace) add(*member);
    } else {
        for (const auto& row : table) add(row);
    }
    return rows;
}
