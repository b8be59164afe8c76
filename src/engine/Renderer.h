#pragma once
// Base of what draws in the world (world skeletons, sprite renderers): a sorting layer and order,
// a material and a per-renderer property block that overrides the material's values.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class Material;

class Renderer : public Behaviour {
public:
    // An undefined layer becomes "Default" with a warning.
    const std::string& sortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(const std::string& name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    const std::shared_ptr<const Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<const Material> m) { m_material = std::move(m); }

    // Property block.
    void SetFloat(const std::string& name, float v) { m_floats[name] = v; }
    void SetColor(const std::string& name, Color c) { m_colors[name] = c; }
    std::optional<float> GetFloat(const std::string& name) const;
    std::optional<Color> GetColor(const std::string& name) const;
    void ClearProperties();

    // Enabled renderers on active objects, bottom first: by (layer, order) at each level of the
    // sorting groups above them (outermost first), ties in tree order.
    static std::vector<Renderer*> DrawOrder();

    std::unique_ptr<Component> Clone(CloneMap&) const override { return std::make_unique<Renderer>(*this); }

private:
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
    std::shared_ptr<const Material> m_material;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
};

}  // namespace engine
