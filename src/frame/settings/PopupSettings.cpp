/*
 * Switches the settings window between its panels. A tab change arrives in OnTabActive, which
 * hides or shows the three panels and then sets a translated title if the tab has one. Start only
 * adds a log of the notification list to the base popup's start.
 */
#include "frame/settings/PopupSettings.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/gates/NotificationManager.h"
#include "frame/settings/PanelFeedback.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"

namespace {

// Null is accepted, so a panel that isn't assigned is skipped and the other panels still switch.
void SetActiveOf(engine::SceneObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

PopupSettings* PopupSettings::ShowUp() { return ShowPopup<PopupSettings>(kTemplatePath); }

void PopupSettings::Start() {
    BasePopup::Start();
    engine::Debug::Log("-- List notify id:");
    NotificationManager::Instance().PrintListNotification();
}

// Only buttonTabId decides what is shown. Going from TAB_INFO to TAB_HELP, for instance, first
// hides both panels, then shows help alone.
void PopupSettings::OnTabActive(int /*tabId*/, int buttonTabId) {
    SetActiveOf(m_GoPanelInfo.get(), false);
    SetActiveOf(m_GoPanelHelp.get(), false);
    // The feedback box shows on its own tab only.
    SetActiveOf(m_PanelFeedback ? m_PanelFeedback->sceneObject() : nullptr, buttonTabId == TAB_FEEDBACK);
    const char* titleKey = nullptr;
    switch (buttonTabId) {
        case TAB_INFO:
            titleKey = "LBL_INFO";
            SetActiveOf(m_GoPanelInfo.get(), true);
            break;
        case TAB_FEEDBACK:
            titleKey = "LBL_FEED_BACK";
            break;
        case TAB_HELP:
            titleKey = "LBL_HELP";
            SetActiveOf(m_GoPanelHelp.get(), true);
            break;
        default:
            break;
    }
    if (titleKey && m_Title) m_Title->SetText(I2LanguagesHelper::GetTranslation(titleKey));
}
