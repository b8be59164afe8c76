#pragma once
// A skill button of the battle test record popups: the skill's icon (grey when off), its level mark,
// and the scene's skill description while it is held. The battle test scenes register themselves as
// the description's host when they start.
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "heroes/SkillInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ToggleScript;

class ButtonSkillInforTest : public engine::Behaviour,
                             public engine::PointerDownReceiver,
                             public engine::PointerUpReceiver {
public:
    static constexpr const char* kGreyMaterial = "Shaders/Mat_GreyScale";
    static constexpr const char* kSceneV1 = "BattleTest";
    static constexpr const char* kSceneV2 = "BattleTestV2";

    struct DescHost {
        std::function<void(const SkillInfo&)> show;
        std::function<void()> hide;
    };
    // The scene named sceneName ("BattleTest" or "BattleTestV2") shows the description; a host left
    // by a closed scene is replaced by the next scene's start. Emptied by every engine shutdown.
    static void SetDescHost(const std::string& sceneName, DescHost host);

    engine::Ref<ToggleScript> m_Toggle;
    engine::Ref<engine::Image> m_ImageIconOn;
    engine::Ref<engine::Image> m_ImageIconOff;
    engine::Ref<engine::SceneObject> m_GoLevel;
    engine::Ref<engine::Text> m_TextLevel;
    std::optional<SkillInfo> m_SkillInfo;

    // The button on b (icon on and off, level mark); at is b's path from the template root, ending in "/".
    static void Build(engine::TreeBuilder& b, const std::string& at);

    void SetSkillInfo(const SkillInfo& skillInfo);
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
};
