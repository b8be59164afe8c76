// The side menu: the group button by player level, the fold in and out, the tutorial set-ups and
// pointers, the event-raid and settings buttons, and the group link's second try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Transform.h"
#include "frame/settings/PopupSettings.h"
#include "home/HubEntries.h"
#include "home/PanelHomeMenu.h"
#include "startup/HandTutorial.h"
#include "state/context/GameContext.h"

namespace {

// Interactable() walks this list in order, so the expected lists of the tutorial cases must name
// their buttons in the same order.
const std::vector<std::string> kButtons = {"ButtonAchievement", "ButtonQuest", "ButtonEventRaid",
                                           "ButtonSetting", "ButtonGroupFb"};

// Fixture for the side menu. It registers the hand and settings templates next to the menu's own,
// because the tests below open both from the menu.
class PanelHomeMenuTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        HandTutorial::RegisterTemplates();
        PopupSettings::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
    }
    // The level goes into GameContext before the panel is shown, so the group button is decided
    // with it. The default of 30 lies above the gate at 20, which lets the link tests click that
    // button.
    void Open(int level = 30) {
        GameContext::GetIntance().m_PlayerLevel = level;
        menu = Show(PanelHomeMenu::kTemplatePath);
        RunFrames(1);
    }
    PanelHomeMenu* Menu() const { return menu->Get<PanelHomeMenu>(); }
    float FoldY() const { return menu->FindChild("GroupMenu")->transform()->localScale().y; }
    // Reads the buttons' own interactable flag, not whether they can be seen. A path that is
    // missing would be dereferenced as null, so each name must exist under GroupMenu.
    std::vector<std::string> Interactable() const {
        std::vector<std::string> on;
        for (const auto& name : kButtons)
            if (menu->FindChild("GroupMenu/" + name)->Get<engine::Button>()->interactable())
                on.push_back(name);
        return on;
    }

    // The panel shown by the latest Open(). A second Open() in one test points it at the new
    // panel, and Menu() and FoldY() follow.
    engine::SceneObject* menu = nullptr;
};

TEST_F(PanelHomeMenuTest, TheGroupButtonShowsFromLevel20) {
    Open(19);
    EXPECT_FALSE(ActiveAt(menu, "GroupMenu/ButtonGroupFb"));
    // The gate includes its own value: 19 hides the button, 20 shows it. The second panel is a new
    // one, so this checks the set-up on showing and not a change of level under an open menu.
    Open(20);
    EXPECT_TRUE(ActiveAt(menu, "GroupMenu/ButtonGroupFb"));
}

TEST_F(PanelHomeMenuTest, ShowAndHideFoldTheMenuInATenthOfASecond) {
    Open();
    Menu()->ShowMenu();
    // ShowMenu() folds the menu flat at once, before a frame has run, so it grows from 0 even if
    // it stood open.
    EXPECT_FLOAT_EQ(FoldY(), 0.f);
    RunFor(0.05f);
    // Half of the 0.1 s has passed. The wide band from 0.2 to 0.8 leaves room for frame steps.
    EXPECT_GT(FoldY(), 0.2f);
    EXPECT_LT(FoldY(), 0.8f);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(FoldY(), 1.f);

    Menu()->HideMenu();
    // Hiding starts from the full height without a jump; the fold itself needs the frames that
    // follow.
    EXPECT_FLOAT_EQ(FoldY(), 1.f);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(FoldY(), 0.f);
    EXPECT_FLOAT_EQ(menu->FindChild("GroupMenu")->transform()->localScale().x, 1.f);
}

struct TutorialCase {
    int tutorial;
    std::vector<std::string> interactable;
};

class MenuTutorialTest : public PanelHomeMenuTest, public ::testing::WithParamInterface<TutorialCase> {};

// The group is turned off first, so finding it active afterwards proves that SetUpForTutorial()
// switches it on again, even for tutorial 29, which leaves no listed button usable.
TEST_P(MenuTutorialTest, OnlyTheStepsButtonStaysUsable) {
    Open();
    Menu()->TurnOffForTutorial();
    EXPECT_FALSE(ActiveAt(menu, "GroupMenu"));
    Menu()->SetUpForTutorial(GetParam().tutorial);
    EXPECT_TRUE(ActiveAt(menu, "GroupMenu"));
    EXPECT_EQ(Interactable(), GetParam().interactable);
}

// The generator names each case by its tutorial number, for example Tutorial18. Test names must be
// unique, so a number can stand here once.
INSTANTIATE_TEST_SUITE_P(Tutorials, MenuTutorialTest,
                         ::testing::Values(TutorialCase{18, {"ButtonAchievement"}},
                                           TutorialCase{28, {"ButtonQuest"}},
                                           TutorialCase{31, {"ButtonQuest"}}, TutorialCase{29, {}}),
                         [](const auto& info) { return "Tutorial" + std::to_string(info.param.tutorial); });

TEST_F(PanelHomeMenuTest, HandsGoOnTheirAnchorsAndTheRaidButtonClearsItsHand) {
    Open();
    Menu()->LoadHandTutorialOnButtonAchievement();
    Menu()->LoadHandTutorialOnButtonDailyQuest();
    Menu()->LoadHandTutorialOnButtonEventRaid();
    for (const char* button : {"ButtonAchievement", "ButtonQuest", "ButtonEventRaid"})
        EXPECT_EQ(menu->FindChild(std::string("GroupMenu/") + button + "/PointHand")->childCount(), 1)
            << button;

    // Called directly and not through Click(), so the hand over the button plays no part in the
    // result. The frame after it comes before both checks.
    Menu()->ButtonEventRaidClick();
    RunFrames(1);
    EXPECT_EQ(menu->FindChild("GroupMenu/ButtonEventRaid/PointHand")->childCount(), 0);
    EXPECT_NE(Find("PopupEventRaid(Clone)"), nullptr);
}

TEST_F(PanelHomeMenuTest, SettingsOpenTheSettingsWindow) {
    Open();
    ASSERT_TRUE(Click(menu->path() + "/GroupMenu/ButtonSetting"));
    RunFrames(1);
    EXPECT_NE(Find("PopupSettings(Clone)"), nullptr);
}

TEST_F(PanelHomeMenuTest, TheGroupLinkTriesTheSecurePageWhenThePlayerStayed) {
    Open();
    ASSERT_TRUE(Click(menu->path() + "/GroupMenu/ButtonGroupFb"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("--- Link fb:") + PanelHomeMenu::kGroupUrl));
    EXPECT_EQ(engine::Application::OpenedUrls(), (std::vector<std::string>{PanelHomeMenu::kGroupUrl}));
    // The second try is due about one second after the click: at 0.9 s there is still one address,
    // at 1.1 s there are two, the plain one first.
    RunFor(0.9f);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
    RunFor(0.2f);
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{PanelHomeMenu::kGroupUrl, PanelHomeMenu::kGroupUrlSecure}));
}

TEST_F(PanelHomeMenuTest, TheGroupLinkStopsWhenThePageTookThePlayerOut) {
    Open();
    ASSERT_TRUE(Click(menu->path() + "/GroupMenu/ButtonGroupFb"));
    // The pause falls inside the one-second wait. After the resume the clock runs well past that
    // second, so a single opened address means the second try was dropped and is not merely late.
    RunFor(0.3f);
    Pause();
    RunFrames(2);
    Resume();
    RunFor(1.f);
    EXPECT_EQ(engine::Application::OpenedUrls(), (std::vector<std::string>{PanelHomeMenu::kGroupUrl}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Game is pause :True"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Game is pause :False"));
    EXPECT_FALSE(Menu()->m_LeftAppForFb) << "cleared at the end of the use";
}

}  // namespace
