/*
 * Declares a scene whose tab clicks arrive in OnTabClick as a tab id, with one panel reference and
 * one help method for each of the two tabs. RegisterScene is static, so it needs no instance.
 */
#pragma once
// The orb scene: the orb summon tab and the blessing tab.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
// Forward declarations are enough, because the members hold these types only through engine::Ref.
class Button;
class SceneObject;
}  // namespace engine
class TabManager;

class SummonOrbScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "SummonOrbScene";
    static constexpr const char* kLayoutPath = "Prefabs/Summon/SummonOrbScene";
    static constexpr const char* kHeroCardPath = "Prefabs/Summon/HeroReplaceCard";
    static constexpr int TAB_ORB = 1;
    static constexpr int TAB_BLESSING = 2;

    static void RegisterScene();

    void Start() override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void OnTabClick(int buttonTabId);
    void HelpSummonOrb();
    void HelpBlessing();
    void ButtonBackClick();

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_GoPanelOrb;
    engine::Ref<engine::SceneObject> m_GoPanelBlessing;
    engine::Ref<engine::Button> btnHelp;
};
