#pragma once
// For .cpp files that already hold nlohmann rows (the static-table loaders): wraps a row as a JSONClass
// and gives the node behind one. Not for headers.
#include <nlohmann/json.hpp>

#include "battle/JSONClass.h"

struct JSONClass::Impl {
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
};

// A row of a parsed table; a row that is not an object gives an empty object.
inline JSONClass MakeJSONClass(const nlohmann::json& row) {
    JSONClass out;
    if (row.is_object()) out.impl().node = nlohmann::ordered_json::parse(row.dump());
    return out;
}
inline JSONClass MakeJSONClass(const nlohmann::ordered_json& row) {
    JSONClass out;
    if (row.is_object()) out.impl().node = row;
    return out;
}
