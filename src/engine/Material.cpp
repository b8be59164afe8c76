/*
 * Looks values up in two separate maps, so one name can hold both a float and a colour.
 */
#include "engine/Material.h"

namespace engine {

std::optional<float> Material::GetFloat(const std::string& property) const {
    // find, not operator[], so asking for an unset property adds no entry.
    auto it = m_floats.find(property);
    if (it == m_floats.end()) return std::nullopt;
    return it->second;
}

std::optional<Color> Material::GetColor(const std::string& property) const {
    auto it = m_colors.find(property);
    if (it == m_colors.end()) return std::nullopt;
    return it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return m_floats.count(property) != 0 || m_colors.count(property) != 0;
}

}  // namespace engine
