#pragma once
// A colour over 0..1: colour keys and alpha keys, each blended linearly between neighbouring keys and
// held beyond the first and last. No keys: white, opaque.
#include <vector>

#include "engine/Types.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    Gradient() = default;
    // From one colour to another (colour and alpha).
    static Gradient Between(Color from, Color to);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace engine
