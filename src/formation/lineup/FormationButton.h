#pragma once
// One team tab of the line-up popup: the team's number, its on and off looks and the has-room mark.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class FormationButton : public engine::Behaviour {
public:
    // The tab of team id, captioned id + 1.
    void New(int id);
    void On();
    void Off();
    void Onclick();
    void SetNotify(bool isShow);
    // Tabs are copies of the template tab; a copy gets its own callback.
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::SceneObject> imgeOn;
    engine::Ref<engine::SceneObject> imgOff;
    engine::Ref<engine::SceneObject> notify;
    int ID = 0;
    std::function<void(int)> callback;
};
