#pragma once
// The trial scene's blessing counters at the bottom left: the turns left of rage, rock and storm, each
// icon opening a short explanation (one at a time).
#include <vector>

#include "engine/Ref.h"
#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class PopupInfomation;

class GroupBottomLeft : public MonoEventHandler, public IR7UIEventHandler {
public:
    void Awake() override;
    void OnDestroy() override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void RageClick() { ShowInfo(0); }
    void RockClick() { ShowInfo(1); }
    void StormClick() { ShowInfo(2); }

    engine::Ref<engine::Text> numberTurnRage;
    engine::Ref<engine::Text> numberTurnRock;
    engine::Ref<engine::Text> numberTurnStorm;
    engine::Ref<engine::SceneObject> iconStrength;
    engine::Ref<engine::SceneObject> iconStrengthOff;
    engine::Ref<engine::SceneObject> iconHealth;
    engine::Ref<engine::SceneObject> iconHealthOff;
    engine::Ref<engine::SceneObject> iconSpeed;
    engine::Ref<engine::SceneObject> iconSpeedOff;
    engine::Ref<engine::SceneObject> goRage;
    engine::Ref<engine::SceneObject> goRock;
    engine::Ref<engine::SceneObject> goStorm;
    int turnRage = 0;
    int turnRock = 0;
    int turnStorm = 0;
    std::vector<engine::Ref<PopupInfomation>> lstInf;

private:
    void ShowInfo(size_t blessing);
};
