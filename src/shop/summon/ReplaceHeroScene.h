#pragma once
// The awakened-hero conversion scene: the replace box shown (the regress box stays hidden), opened with
// the hero the hero screen stored to replace.
#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Text;
}
class BoxRegressHero;
class BoxReplaceHero;
class TabManager;

class ReplaceHeroScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "ReplaceHeroScene";
    static constexpr const char* kLayoutPath = "Prefabs/Summon/ReplaceHeroScene";
    static constexpr int BUTTON_TAB_REPLACE = 1;
    static constexpr int BUTTON_TAB_REGRESS = 2;

    static void RegisterScene();

    void Start() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonBackClick();
    void ButtonHelpClick();

    engine::Ref<BoxReplaceHero> m_BoxReplaceHero;
    engine::Ref<BoxRegressHero> m_BoxRegressHero;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::Text> m_TextTitle;
    int m_CurrentTabActive = -1;
};
