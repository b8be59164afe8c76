#pragma once
// The settings window: a tab bar over the account panel, the feedback box and the help panel; the
// title follows the tab.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ActionRepeatTimer;
class PanelFeedback;
class TabManager;

class PopupSettings : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupSettings";
    static constexpr int TAB_INFO = 0;
    static constexpr int TAB_SETTING = 1;
    static constexpr int TAB_FEEDBACK = 2;
    static constexpr int TAB_HELP = 3;

    // Under the top canvas; null when the template is missing (logged).
    static PopupSettings* ShowUp();
    static void RegisterTemplate();

    // The base's start, then the red-dot registry prints its list.
    void Start() override;
    // Hides the info and help panels, then shows the chosen tab's panel under its title; other ids
    // (the settings tab, or none) leave the title as it is.
    void OnTabActive(int tabId, int buttonTabId) override;

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::SceneObject> m_GoPanelInfo;
    engine::Ref<PanelFeedback> m_PanelFeedback;
    engine::Ref<engine::SceneObject> m_GoPanelHelp;
    engine::Ref<engine::SceneObject> m_body;
    // Kept for the red-dot check; nothing in the window starts it.
    std::shared_ptr<ActionRepeatTimer> m_TimerCheckNotify;
};
