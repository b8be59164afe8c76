#include "engine/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Keys sorted by time; the value at t blended between the keys around it.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &a = keys[i - 1], &b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        const float f = span > 0 ? (t - a.time) / span : 1;
        return get(a) + (get(b) - get(a)) * f;
    }
    return get(keys.back());
}

}  // namespace

Gradient Gradient::Between(Color from, Color to) {
    Gradient g;
    g.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    auto channel = [&](auto pick) {
        return Sample(m_colorKeys, t, 1.f, [&](const GradientColorKey& k) { return pick(k.color); });
    };
    const float r = channel([](Color c) { return c.r; });
    const float g = channel([](Color c) { return c.g; });
    const float b = channel([](Color c) { return c.b; });
    const float a = Sample(m_alphaKeys, t, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {r, g, b, a};
}

bool Gradient::operator==(const Gradient& o) const {
    auto sameColor = [](const GradientColorKey& a, const GradientColorKey& b) {
        return a.color == b.color && a.time == b.time;
    };
    auto sameAlpha = [](const GradientAlphaKey& a, const GradientAlphaKey& b) {
        return a.alpha == b.alpha && a.time == b.time;
    };
    return std::equal(m_colorKeys.begin(), m_colorKeys.end(), o.m_colorKeys.begin(), o.m_colorKeys.end(),
                      sameColor) &&
           std::equal(m_alphaKeys.begin(), m_alphaKeys.end(), o.m_alphaKeys.begin(), o.m_alphaKeys.end(),
                      sameAlpha);
}

}  // namespace engine
