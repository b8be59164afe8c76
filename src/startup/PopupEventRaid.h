#pragma once
// The event raid: three village tabs (rain, sand, mistiness), each with its challenge list, covered
// while the campaign has not opened the village.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine
class PopupListRaidChallenge;
class TabManager;

class PopupEventRaid : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupEventRaid";
    static constexpr int TAB_RAIN_VILLAGE = 1;
    static constexpr int TAB_SAND_VILLAGE = 2;
    static constexpr int TAB_MISTINESS_VILLAGE = 3;

    // The tab to open: 1 at load and after closing.
    static int LastTab;

    static PopupEventRaid* ShowUp();
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void ClosePopup() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonHelp();
    void ButtonBeliClick();
    // A cover's tap: the campaign requirement of its village.
    void CoverClick(int tab);

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::Button> m_ButtonBeli;
    engine::Ref<engine::Button> m_BtnInfor;
    engine::Ref<engine::Image> m_MainAvatar;
    engine::Ref<PopupListRaidChallenge> m_PopupListRaidChallenge;
    engine::Ref<engine::SceneObject> m_TabRainOn, m_TabSandOn, m_TabMistinessOn;
    engine::Ref<engine::SceneObject> m_TabRainOff, m_TabSandOff, m_TabMistinessOff;
    engine::Ref<engine::SceneObject> m_BtnBlockRain, m_BtnBlockSand, m_BtnBlockMistiness;
};
