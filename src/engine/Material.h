#pragma once
// A named set of shader values (floats and colours by property name). Nothing draws with it headless;
// graphics and renderers hold one so tests and a renderer can tell which look applies.
#include <map>
#include <optional>
#include <string>

#include "engine/Types.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    void SetFloat(const std::string& property, float v) { m_floats[property] = v; }
    void SetColor(const std::string& property, Color c) { m_colors[property] = c; }
    // Empty when the property was never set.
    std::optional<float> GetFloat(const std::string& property) const;
    std::optional<Color> GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

private:
    std::string m_name;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
};

}  // namespace engine
