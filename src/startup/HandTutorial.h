#pragma once
// The pointer hand. Scenes put it on a control for a tutorial step, most often as a key hole whose tap
// performs the control's own action and then advances the tutorial.
#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

class HandTutorial : public engine::Behaviour {
public:
    static constexpr const char* kHandPath = "Prefabs/Misc/HandTutorial";
    static constexpr const char* kHandDragPath = "Prefabs/Misc/HandTutorialDrag";
    static constexpr const char* kKeyHolePath = "Prefabs/Common/PanelTutorialKeyHole";
    static constexpr const char* kKeyHoleNewPath = "Prefabs/Common/PanelTutorialKeyHoleNew";

    // A key hole on the button at that darkness. The target is switched off so the tap meets the mask,
    // whose tap switches it on, performs its click, calls the callback and, with clickClose, removes the
    // mask. A non-zero rotation (degrees) turns the hand; a non-zero scale sets its x scale (negative
    // mirrors) beside 0.5 on y and z. Returns the mask; null without the button or the template.
    static engine::SceneObject* LoadHand(engine::Button* parent, float rotateParent, float scale,
                                         int darkLevel, std::function<void()> m_RunClickCompleteCb,
                                         bool clickClose);
    // LoadHand at the lesser darkness: the form of tutorial steps.
    static engine::SceneObject* LoadHandWithAction(engine::Button* parent, float rotateParent, float scale,
                                                   std::function<void()> m_RunClickCompleteCb,
                                                   bool clickClose);
    // A see-through hint on the object: the first press anywhere calls the callback and removes it. The
    // scale is not used; isTopUp lets the hint sort above its surroundings.
    static engine::SceneObject* LoadHandSuggest(engine::SceneObject* parent, float rotateParent, float scale,
                                                std::function<void()> m_RunClickCompleteCb, bool isTopUp);
    // A plain hand under the parent, optionally over a mask kept level against the parent's rotation.
    // The caller removes it.
    static engine::SceneObject* LoadHand(engine::Transform* parent, bool withKeyHole, int darkLevel);
    static engine::SceneObject* LoadHandDrag(engine::Transform* parent);

    static void RegisterTemplates();
};
