/*
 * Drives a strip of five buttons and builds its template from a single table. Showing and hiding
 * only scale the strip, while the tutorial methods switch the whole group on or off and choose
 * which button stays usable. Each pointer hand sits under its own button and is cleared by that
 * button's click before the popup opens. The group link is a coroutine that works together with
 * OnApplicationPause through m_LeftAppForFb.
 */
#include "home/PanelHomeMenu.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/PopupSettings.h"
#include "startup/HandTutorial.h"
#include "startup/PopupEventRaid.h"
#include "startup/PopupMasteringHero.h"
#include "state/context/GameContext.h"

void PanelHomeMenu::Start() {
    // The comparison is strict: with the limit at 19, level 19 does not see the button and level
    // 20 does.
    if (m_ButtonGroupFb)
        m_ButtonGroupFb->sceneObject()->SetActive(GameContext::GetIntance().m_PlayerLevel >
                                                  kGroupMinLevelExclusive);
}

// Only the height changes, from 0 to 1 or back. The group stays active when folded, so this cannot
// bring back a menu that TurnOffForTutorial switched off.
void PanelHomeMenu::Fold(float from, float to) {
    if (!m_GroupMenu) return;
    engine::Transform* t = m_GroupMenu->transform();
    // Ends a fold still running, otherwise a quick show and hide would leave two tweens writing
    // the same scale.
    engine::Tweens::KillAll(m_GroupMenu.get());
    t->SetLocalScale({1, from, 1});
    engine::tween::Scale(t, engine::Vec3{1, to, 1}, kFoldSeconds).SetEase(engine::Ease::Linear);
}

void PanelHomeMenu::ShowMenu() { Fold(0, 1); }

void PanelHomeMenu::HideMenu() { Fold(1, 0); }

void PanelHomeMenu::TurnOffForTutorial() {
    if (m_GroupMenu) m_GroupMenu->SetActive(false);
}

void PanelHomeMenu::SetUpForTutorial(int tutorialId) {
    if (m_GroupMenu) m_GroupMenu->SetActive(true);
    // Everything is disabled first and one button re-enabled afterwards; the reverse order would
    // disable it again. A tutorial id outside the three known ones leaves the whole strip
    // disabled.
    for (const auto& button : m_LstGoButton)
        if (button) CanvasHelper::DisableButton(button.get());
    engine::Button* keep = nullptr;
    if (tutorialId == TUTORIAL_ACHIEVEMENT) keep = m_ButtonAchievement.get();
    if (tutorialId == TUTORIAL_QUEST_1 || tutorialId == TUTORIAL_QUEST_2) keep = m_ButtonQuest.get();
    if (keep) CanvasHelper::EnableButton(keep);
}

void PanelHomeMenu::LoadHandTutorialOnButtonAchievement() {
    if (m_GoPointHandAchivement)
        HandTutorial::LoadHand(m_GoPointHandAchivement->transform(), true, kHandDarkLevel);
}

void PanelHomeMenu::LoadHandTutorialOnButtonDailyQuest() {
    if (m_GoPointHandDailyQuest)
        HandTutorial::LoadHand(m_GoPointHandDailyQuest->transform(), true, kHandDarkLevel);
}

void PanelHomeMenu::LoadHandTutorialOnButtonEventRaid() {
    if (m_GoPointHandRaid) HandTutorial::LoadHand(m_GoPointHandRaid->transform(), true, kHandDarkLevel);
}

void PanelHomeMenu::ButtonEventRaidClick() {
    if (m_GoPointHandRaid) CanvasHelper::ClearChild(m_GoPointHandRaid.get());
    PopupEventRaid::ShowUp();
}

void PanelHomeMenu::ButtonAchievementClick() {
    if (m_GoPointHandAchivement) CanvasHelper::ClearChild(m_GoPointHandAchivement.get());
    PopupMasteringHero::ShowUp();
}

void PanelHomeMenu::ButtonQuestClick() {
    if (m_GoPointHandDailyQuest) CanvasHelper::ClearChild(m_GoPointHandDailyQuest.get());
    // The quests popup opens on its daily-quest tab.
    PopupMasteringHero::ShowUp();
}

void PanelHomeMenu::ButtonSettingClick() { PopupSettings::ShowUp(); }

void PanelHomeMenu::ButtonFbClick() { StartCoroutine(OpenGroupPage()); }

engine::Routine PanelHomeMenu::OpenGroupPage() {
    // Cleared before the link opens, so a pause from earlier in the session is not taken for this
    // one.
    m_LeftAppForFb = false;
    engine::Debug::LogError(std::string("--- Link fb:") + kGroupUrl);
    engine::Application::OpenURL(kGroupUrl);
    // The wait gives the system time to pause the game. OnApplicationPause sets the flag
    // meanwhile, and its value afterwards decides whether the second address is tried.
    co_await engine::WaitForSeconds{1.f};
    // Still here: the plain page did not open, so try the secure one.
    if (m_LeftAppForFb)
        m_LeftAppForFb = false;
    else
        engine::Application::OpenURL(kGroupUrlSecure);
}

void PanelHomeMenu::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("------ Game is pause :") + (paused ? "True" : "False"));
    // Resuming must not clear the flag, because the coroutine may read it only after the player
    // has returned.
    if (paused) m_LeftAppForFb = true;
}

void PanelHomeMenu::RegisterTemplate() {
    struct Entry {
        const char* name;
        engine::Ref<engine::Button> PanelHomeMenu::*field;
        void (PanelHomeMenu::*click)();
        const char* hand;
        engine::Ref<engine::SceneObject> PanelHomeMenu::*handField;
    };
    // Static storage lets the builder lambda use the table without capturing it, and keeps it
    // alive after RegisterTemplate returns. Null members mark what a button lacks: the settings
    // button has no field of its own, and only the first three have a hand.
    static const Entry kButtons[] = {
        {"ButtonAchievement", &PanelHomeMenu::m_ButtonAchievement, &PanelHomeMenu::ButtonAchievementClick,
         "PointHand", &PanelHomeMenu::m_GoPointHandAchivement},
        {"ButtonQuest", &PanelHomeMenu::m_ButtonQuest, &PanelHomeMenu::ButtonQuestClick, "PointHand",
         &PanelHomeMenu::m_GoPointHandDailyQuest},
        {"ButtonEventRaid", &PanelHomeMenu::m_ButtonEventRaid, &PanelHomeMenu::ButtonEventRaidClick,
         "PointHand", &PanelHomeMenu::m_GoPointHandRaid},
        {"ButtonSetting", nullptr, &PanelHomeMenu::ButtonSettingClick, nullptr, nullptr},
        {"ButtonGroupFb", &PanelHomeMenu::m_ButtonGroupFb, &PanelHomeMenu::ButtonFbClick, nullptr, nullptr},
    };
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // A strip of the buttons that folds down from its top edge; by default under the top-right
        // group of the town home (a hub may place it elsewhere, Home2Scene does).
        b.Rect(kDefaultAnchor, kDefaultAnchor, {1, 1}, kDefaultPosition, kStripSize);
        b.Add<PanelHomeMenu>();
        b.Child("GroupMenu", [](engine::TreeBuilder& group) {
            group.Rect({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
            // Five buttons centred on the strip: x starts at -2 * 76 = -152 and runs through -76,
            // 0 and 76 to 152. Adding a row to the table needs a new start value and a wider
            // kStripSize.
            float x = -2 * kButtonStep;
            for (const Entry& e : kButtons) {
                group.Child(e.name, [&e, x](engine::TreeBuilder& bt) {
                    bt.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {kButtonSize, kButtonSize});
                    bt.Add<engine::Image>().Add<engine::Button>();
                    if (e.hand)
                        bt.Child(e.hand, [](engine::TreeBuilder& hand) {
                            hand.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                      {kButtonSize, kButtonSize});
                        });
                });
                x += kButtonStep;
            }
        });
        b.Ref(&PanelHomeMenu::m_GroupMenu, "GroupMenu");
        for (const Entry& e : kButtons) {
            const std::string path = std::string("GroupMenu/") + e.name;
            if (e.field) b.Ref(e.field, path);
            if (e.click) FrameTemplates::BindClick(b, path, e.click);
            // Collects every button of the table, the settings one included, so that
            // SetUpForTutorial can disable them all.
            b.Link(path, [](engine::SceneObject* target) {
                auto* menu = target->FindInParents<PanelHomeMenu>();
                auto* button = target->Get<engine::Button>();
                if (!menu || !button) return false;
                menu->m_LstGoButton.emplace_back(button);
                return true;
            });
        }
        for (const Entry& e : kButtons)
            if (e.hand) b.Ref(e.handField, std::string("GroupMenu/") + e.name + "/" + e.hand);
    });
}
