#include "frame/utils/JSONHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "frame/utils/Utils.h"

namespace {

int64_t ToInt64(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_unsigned()) return static_cast<int64_t>(v.get<uint64_t>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isnan(d)) return 0;
        return static_cast<int64_t>(std::clamp(std::trunc(d), -9.2233720368547758e18, 9.2233720368547748e18));
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        std::string_view s = Utils::TrimWhiteSpace(v.get_ref<const std::string&>());
        int64_t n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        return ec == std::errc() && end == s.data() + s.size() ? n : 0;
    }
    return 0;
}

}  // namespace

std::vector<int64_t> JSONHelper::ParseArrayLong(std::string_view strJsonArr) {
    if (Utils::IsStringEmpty(strJsonArr)) return {};
    nlohmann::json doc = engine::ReadJson(strJsonArr);
    if (!doc.is_array()) return {};
    std::vector<int64_t> out;
    out.reserve(doc.size());
    for (const auto& element : doc) out.push_back(ToInt64(element));
    return out;
}
