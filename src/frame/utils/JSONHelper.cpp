/*
 * Parses the text once and converts each element on its own, so an unusable element becomes 0 and
 * the others keep their positions.
 */
#include "frame/utils/JSONHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/JsonIndex.h"
#include "frame/utils/Utils.h"

namespace {

int64_t ToInt64(const engine::jsonindex::Value& v) {
    if (v.is_number_integer()) return v.integer();
    if (v.is_number_float()) {
        double d = v.number();
        // NaN would pass through the clamp, and casting it is undefined.
        if (std::isnan(d)) return 0;
        // The upper bound is the largest double below 2^63, since 2^63 itself does not fit in
        // int64.
        return static_cast<int64_t>(std::clamp(std::trunc(d), -9.2233720368547758e18, 9.2233720368547748e18));
    }
    if (v.is_boolean()) return v.boolean() ? 1 : 0;
    if (v.is_string()) {
        std::string_view s = Utils::TrimWhiteSpace(v.str());
        int64_t n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole text must be a number in range: "12" gives 12, "12a" gives 0.
        return ec == std::errc() && end == s.data() + s.size() ? n : 0;
    }
    return 0;
}

}  // namespace

std::vector<int64_t> JSONHelper::ParseArrayLong(std::string_view strJsonArr) {
    if (Utils::IsStringEmpty(strJsonArr)) return {};
    const auto doc = engine::jsonindex::Read(strJsonArr).value_or(engine::jsonindex::Json());
    if (!doc.is_array()) return {};
    std::vector<int64_t> out;
    out.reserve(doc.size());
    for (const auto& element : doc) out.push_back(ToInt64(element));
    return out;
}
