#pragma once
// Settings for a whole subtree: alpha multiplies the drawn alpha of every graphic below, interactable
// off makes the widgets below non-interactable, blocksRaycasts off lets touches pass through the
// graphics below. Groups above are combined unless ignoreParentGroups; a disabled group counts for
// nothing.
#include "engine/Behaviour.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float a);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_ignoreParentGroups = on; }

    // The combined effect of the groups at and above object.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
