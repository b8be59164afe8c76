#pragma once
// Overrides the layout sizes of its object: each value set (>= 0; -1 = unset) replaces what the
// object's texts, images and groups would give. ignoreLayout takes the object out of its parent's
// group. Disabled, it counts for nothing.
#include <memory>

#include "engine/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool on);
    float minWidth() const { return m_minWidth; }
    void SetMinWidth(float v);
    float minHeight() const { return m_minHeight; }
    void SetMinHeight(float v);
    float preferredWidth() const { return m_preferredWidth; }
    void SetPreferredWidth(float v);
    float preferredHeight() const { return m_preferredHeight; }
    void SetPreferredHeight(float v);
    float flexibleWidth() const { return m_flexibleWidth; }
    void SetFlexibleWidth(float v);
    float flexibleHeight() const { return m_flexibleHeight; }
    void SetFlexibleHeight(float v);

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    void Set(float& field, float v);
    void MarkDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
};

}  // namespace engine
