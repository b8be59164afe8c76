#pragma once
// Fades every image and text below its object (not those on the object itself) together: images turn
// white with the alpha (their tint is not kept), texts keep their colour and take the alpha.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class AlphaMaker : public engine::Behaviour {
public:
    // Filled when it starts.
    std::vector<engine::Ref<engine::Image>> m_LstImage;
    std::vector<engine::Ref<engine::Text>> m_LstText;

    void Start() override { LookForUIComponent(); }
    // Refills both lists from the objects below this one, depth first, each child before its children.
    void LookForUIComponent();
    // A linear value tween on game time from alphaFrom to alphaTo, applied on every step.
    void MakeAlpha(float alphaFrom, float alphaTo, float duration);
    void AlphaValueChanged(float alpha);

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

private:
    void FindImageObject(const engine::SceneObject& parent);
};
