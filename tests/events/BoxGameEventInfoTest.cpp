// The event header: what its fills show, the countdown on a driven clock, the feat purchase and the
// refresh it asks of the event centre; and the event tab's look and shared countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/ButtonTabEvent.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "frame/ScreenBoxes.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr const char* kBoxPath = "Test/PanelWithBox";

// Puts one header, built as a child of a registered panel template, under the test canvas for each
// test. The lookup is asserted in SetUp, and a fatal failure there keeps the test body from
// running, so the tests use box without checking it.
class BoxGameEventInfoTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        // Has to come first: the base makes the canvas that Make puts the panel under, and sets
        // the words and base addresses that the purchase tests read back.
        PanelFixture::SetUp();
        engine::Templates::Register(kBoxPath, [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            BoxGameEventInfo::BuildChild(b, "BoxGameEventInfo");
        });
        ButtonTabEvent::RegisterTemplate();
        auto* panel = Make<engine::Transform>(kBoxPath);
        ASSERT_NE(panel, nullptr);
        box = panel->sceneObject()->FindInChildren<BoxGameEventInfo>();
        ASSERT_NE(box, nullptr);
    }
    // Reads the object's own flag and ignores its parents, so a child can count as on inside a
    // hidden box. An empty reference counts as off, which means an EXPECT_FALSE also passes for a
    // widget the template lacks.
    static bool On(const engine::Ref<engine::SceneObject>& go) { return go && go->activeSelf(); }
    template <class T>
    static bool On(const engine::Ref<T>& c) {
        return c && c->sceneObject()->activeSelf();
    }

    BoxGameEventInfo* box = nullptr;
};

// The number decides the background: "12" turns on the feat box's own image, while "12a" shows its
// text without it. Help text picks the horizontal or the vertical help button by the last
// argument, and the vertical group follows that argument even when there is nothing else to show.
TEST_F(BoxGameEventInfoTest, TheMainFillShowsWhatItsArgumentsName) {
    struct Case {
        const char* name;
        bool showFeat;
        std::string feat, icon, desc;
        bool vertical;
        bool featBox, featText, featIcon, featBgr, help, helpVer, group;
    };
    const Case cases[] = {
        {"icon only", true, "", "Images/Event/icon", "", false, true, false, true, false, false, false,
         false},
        {"whole feat", true, "12", "", "help", false, true, true, false, true, true, false, false},
        {"feat not a number", true, "12a", "", "help", true, true, true, false, false, false, true, true},
        {"feat off", false, "12", "Images/Event/icon", "", false, false, true, true, true, false, false,
         false},
        {"nothing", true, "", "", "", true, false, false, false, false, false, false, true},
    };
    // One header goes through all the rows, so a fill must also undo the one before it. The third
    // row, for example, has to switch off the background that "12" turned on in the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the fill, which reads it. With the feat off, only the outer box is hidden:
        // text, icon and background keep the state their arguments give them, as the "feat off"
        // row expects.
        box->SetShowGoFeat(c.showFeat);
        box->SetInfo("title", 0, "Ends in", c.feat, c.icon, c.desc, c.vertical);
        EXPECT_EQ(On(box->m_GoFeat), c.featBox);
        EXPECT_EQ(On(box->m_TextFeat), c.featText);
        EXPECT_EQ(On(box->m_ImageFeat), c.featIcon);
        EXPECT_EQ(box->m_GoFeat->Get<engine::Image>()->enabled(), c.featBgr);
        EXPECT_EQ(On(box->m_GoButtonHelp), c.help);
        EXPECT_EQ(On(box->m_GoButtonHelpVer), c.helpVer);
        EXPECT_EQ(On(box->m_GroupVertical), c.group);
        // The title stays hidden although each fill passes one.
        EXPECT_FALSE(On(box->m_TextTitle));
        // No callback has been set, so the reward and action buttons stay hidden in both
        // arrangements.
        for (auto* b : {&box->m_GoButtonReward, &box->m_GoButtonRewardVer, &box->m_GoButtonAction,
                        &box->m_GoButtonActionVer})
            EXPECT_FALSE(On(*b));
        if (!c.feat.empty()) {
            EXPECT_EQ(box->m_TextFeat->text(), c.feat);
        }
    }
}

// 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as 01:02:05. Hours are not carried into
// days: 360000 seconds is 100 hours and widens the field to three digits. A time of zero shows no
// countdown at all.
TEST_F(BoxGameEventInfoTest, TheCountdownShowsHoursMinutesAndSecondsAndCountsDown) {
    const struct {
        int64_t seconds;
        bool shown;
        std::string text;
    } cases[] = {{0, false, ""}, {3725, true, "01:02:05"}, {360000, true, "100:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        box->SetInfo("t", c.seconds, "Ends in", "", "", "", false);
        RunFrames(1);
        EXPECT_EQ(On(box->m_TextTime), c.shown);
        if (c.shown) {
            EXPECT_EQ(box->m_TextTime->text(), c.text);
            EXPECT_EQ(box->m_TextTimeDesc->text(), "Ends in");
        }
    }
    box->SetInfo("t", 3, "", "", "", "", false);
    // Runs a little past the whole second so that the tick has surely happened. From 3, one tick
    // leaves 2; after 3.15 seconds in total the text reads zero, and one frame later the countdown
    // is hidden.
    RunFor(1.05f);
    EXPECT_EQ(box->m_TextTime->text(), "00:00:02");
    RunFor(2.1f);
    EXPECT_EQ(box->m_TextTime->text(), "00:00:00");
    RunFrames(1);
    EXPECT_FALSE(On(box->m_TextTime));
}

TEST_F(BoxGameEventInfoTest, TheShortFormShowsOnlyTheLoopTextAndTheGroup) {
    // Fills everything first, so that the short form has an icon, a countdown and a help button to
    // clear away.
    box->SetInfo("t", 100, "", "5", "Images/Event/icon", "help", false);
    box->SetInfo("Top up 100 gems", true);
    EXPECT_TRUE(On(box->m_GoFeat));
    EXPECT_EQ(box->m_TextFeat->text(), "Top up 100 gems");
    EXPECT_FALSE(On(box->m_ImageFeat));
    EXPECT_FALSE(On(box->m_TextTime));
    EXPECT_FALSE(On(box->m_GoButtonHelp));
    EXPECT_FALSE(On(box->m_GoButtonHelpVer));
    EXPECT_TRUE(On(box->m_GroupVertical));
    // An empty text hides the feat box, and the false flag hides the group that the call before
    // had shown.
    box->SetInfo("", false);
    EXPECT_FALSE(On(box->m_GoFeat));
    EXPECT_FALSE(On(box->m_GroupVertical));
}

TEST_F(BoxGameEventInfoTest, TheVerticalGroupStaysHiddenUntilAFillArrangesItSo) {
    // Its buttons lie over the horizontal ones: a header no fill arranged must not show them.
    EXPECT_FALSE(On(box->m_GroupVertical));
    box->SetInfo("t", 0, "", "", "", "", true);
    EXPECT_TRUE(On(box->m_GroupVertical));
    box->SetInfo("t", 0, "", "", "", "", false);
    EXPECT_FALSE(On(box->m_GroupVertical));
}

// Which button a callback reveals depends on the arrangement of the last fill, so SetInfo comes
// before the setters here.
TEST_F(BoxGameEventInfoTest, CallbacksShowTheButtonOfTheArrangementAndAreKeptWithoutOne) {
    int rewards = 0, actions = 0;
    box->SetInfo("t", 0, "", "", "", "", false);
    box->SetRewardClickCallback([&] { ++rewards; });
    box->SetActionClickCallback([&] { ++actions; }, "Buy 9.99");
    EXPECT_TRUE(On(box->m_GoButtonReward));
    EXPECT_TRUE(On(box->m_GoButtonAction));
    EXPECT_FALSE(On(box->m_GoButtonActionVer));
    // The label is written to the buttons of both arrangements, though only the horizontal one is
    // shown.
    EXPECT_EQ(box->m_GoButtonAction->FindInChildren<engine::Text>()->text(), "Buy 9.99");
    EXPECT_EQ(box->m_GoButtonActionVer->FindInChildren<engine::Text>(true)->text(), "Buy 9.99");

    // A template without vertical buttons, arranged vertically: nothing shows, the callback is kept.
    box->m_GoButtonRewardVer->SetActive(false);
    box->m_GoButtonRewardVer = {};
    box->SetInfo("t", 0, "", "", "", "", true);
    box->SetRewardClickCallback([&] { rewards += 10; });
    EXPECT_FALSE(On(box->m_GoButtonReward));
    // Calls the handlers directly, since no button is visible to press. The reward count of 10,
    // not 1 or 11, shows that the second callback replaced the first; the action count of 1 shows
    // that its callback outlived the new fill.
    box->ButtonRewardClick();
    box->ButtonActionClick();
    EXPECT_EQ(rewards, 10);
    EXPECT_EQ(actions, 1);
}

// A header no fill or callback asked for shows none of its buttons; the help, reward, action and
// buy-more buttons a panel asks for lie on the screen apart from one another.
TEST_F(BoxGameEventInfoTest, ItsButtonsWaitToBeAskedForAndLieApartOnceShown) {
    EXPECT_FALSE(On(box->m_GoFeat));
    EXPECT_FALSE(On(box->m_BtnAddFeat));
    EXPECT_FALSE(On(box->m_GoButtonHelp));
    EXPECT_FALSE(On(box->m_GoButtonReward));
    EXPECT_FALSE(On(box->m_GoButtonAction));
    // Gives the header a countdown, feat, icon and help text at once, so the buttons are measured
    // in a crowded layout.
    box->SetInfo("t", 90, "Ends in", "12", "Images/feat", "How it works", false);
    box->SetDataBuyItem(nullptr, "buy/{eventId}", 7, "", -1, "[[1, 2, 10]]");
    box->SetRewardClickCallback([] {});
    box->SetActionClickCallback([] {}, "Go");
    RunFrames(1);
    // An empty list means that no fault was found among the four buttons.
    EXPECT_EQ(screenboxes::Faults({{"help", box->m_GoButtonHelp.get()},
                                   {"reward", box->m_GoButtonReward.get()},
                                   {"action", box->m_GoButtonAction.get()},
                                   {"buy more", box->m_BtnAddFeat.get()}}),
              std::vector<std::string>{});
    for (const auto& button : {box->m_GoButtonHelp, box->m_GoButtonReward, box->m_GoButtonAction})
        EXPECT_TRUE(On(button));
    // Unlike On, this also requires every parent to be active.
    EXPECT_TRUE(box->m_BtnAddFeat->activeInHierarchy());
}

TEST_F(BoxGameEventInfoTest, TheFeatPurchaseOpensTheQuantityPopupAndSendsTheHornRequest) {
    eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GEM, 77});
    // With an empty reward and an empty request path the buy button stays hidden, and a click only
    // shows the sold-out toast.
    box->SetDataBuyItem(std::make_shared<BonusModel>(), "", 5, "", -1, "[2, 20]");
    EXPECT_FALSE(On(box->m_BtnAddFeat));
    box->ButtonBuyClick();
    EXPECT_EQ(Toast::LastText(), "Sold out");

    PlayerInventory::GetInstance().SetNumberItemConsumable(77, 100000);
    // The price is 20 of item 77 for each unit. The limit of -1 sets no bound of its own and
    // becomes 999 in m_MaxItem.
    box->SetDataBuyItem(BonusModel::ParseBonusPreview({2, 1}), "ex/{userId}/{eventId}/{times}", 5, "", -1,
                        "[3, 1, 77, 20]");
    EXPECT_TRUE(On(box->m_BtnAddFeat));
    box->ButtonBuyClick();
    EXPECT_EQ(box->m_MaxItem, 999);
    auto* popup = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(popup, nullptr);
    // 999 is the popup's "no limit": only the 100000 held at 20 a unit bound the number.
    EXPECT_EQ(popup->m_Limit, 5000);
    ASSERT_TRUE(popup->m_BuyClickCb);
    // Throws away what was sent so far, so the list read below holds the purchase alone.
    Flush();
    popup->m_BuyClickCb(3);
    std::vector<std::string> urls;
    SentIds(&urls);
    ASSERT_EQ(urls.size(), 1u);
    // The placeholders are filled with user 42, event 5 and the 3 units passed to the popup's
    // callback, and the result is put behind the base address.
    EXPECT_EQ(urls[0], "http://ev.test/ex/42/5/3");
}

TEST_F(BoxGameEventInfoTest, APriceWithoutExactlyOneConsumableOpensNothing) {
    eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GEM, ItemConsumable::ITEM_KEY_GOLD});
    // This price names two consumables, which leaves no single item for the popup to count in, so
    // the click opens nothing.
    box->SetDataBuyItem(std::make_shared<BonusModel>(), "ex", 5, "", 10, "[2, 20, 1, 5]");
    box->ButtonBuyClick();
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyItem>(), nullptr);
}

TEST_F(BoxGameEventInfoTest, TheHornReplyRefreshesTheEventCentreInTheScene) {
    Reply(DataSender::EXCHANGE_BUY_HORN, R"({"status": 0})");  // no centre: nothing to refresh
    PopupGameEvents* host = Host();
    // A successful reply under another id leaves the flag alone; only the horn purchase reply,
    // sent next with the same body, sets it.
    Reply(DataSender::TAB_CLICK_EVENT, R"({"status": 0})");
    EXPECT_FALSE(host->isRefresh);
    Reply(DataSender::EXCHANGE_BUY_HORN, R"({"status": 0})");
    EXPECT_TRUE(host->isRefresh);
}

TEST_F(BoxGameEventInfoTest, TwoTabsOfOneEntryCountDownTogether) {
    // Both tabs hold the same entry, so the time left lives in one place. After one second it must
    // read 9: if each tab took off a second of its own, it would be 8.
    auto entry = std::make_shared<GameEventInfo>(7, 2, "Top up", 10, "", "u", "", "x");
    auto* first = Make<ButtonTabEvent>(ButtonTabEvent::kTemplatePath);
    auto* second = Make<ButtonTabEvent>(ButtonTabEvent::kTemplatePath);
    ASSERT_TRUE(first && second);
    first->SetEventInfo(entry);
    second->SetEventInfo(entry);
    EXPECT_EQ(first->m_TextName->text(), "Top up");
    EXPECT_EQ(first->m_TextTimeCountdown->text(), "00:00:10");
    EXPECT_TRUE(log.Contains("[Event name]: Top up"));
    EXPECT_TRUE(log.Contains("Sprite load false!"));
    RunFor(1.05f);
    EXPECT_EQ(entry->m_TimeLeftInSec.time, 9);
    EXPECT_EQ(first->m_TextTimeCountdown->text(), "00:00:09");
    EXPECT_EQ(second->m_TextTimeCountdown->text(), "00:00:09");

    int clicked = -1;
    // The callback receives the id of the entry, 7, not the position of the tab.
    first->m_TabClickCallback = [&](int id) { clicked = id; };
    first->OnClick();
    EXPECT_EQ(clicked, 7);
    first->SetOn(true);
    EXPECT_TRUE(first->m_TabOn->activeSelf());
    EXPECT_FALSE(first->m_TabOff->activeSelf());
    EXPECT_EQ(first->m_TextName->color(), (engine::Color{96 / 255.f, 53 / 255.f, 34 / 255.f, 1}));
    first->SetOn(false);
    EXPECT_FALSE(first->m_TabOn->activeSelf());
    EXPECT_EQ(first->m_TextName->color(), (engine::Color{1, 222 / 255.f, 143 / 255.f, 1}));

    // Reuses a tab that was counting down, so an entry with no time left must hide the countdown
    // already on show.
    auto ended = std::make_shared<GameEventInfo>(8, 2, "Old", 0, "", "u", "", "");
    second->SetEventInfo(ended);
    EXPECT_FALSE(second->m_TextTimeCountdown->sceneObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(BoxGameEventInfoTest, TheRewardFormShowsHowManyOfTheFirstItemThePlayerHolds) {
    eventtest::AddConsumables({77});
    PlayerInventory::GetInstance().SetNumberItemConsumable(77, 42);
    // Switched off beforehand, because a numeric feat given as text would switch it on; the reward
    // form also shows a number, 42, but must not touch the image.
    box->m_GoFeat->Get<engine::Image>()->SetEnabled(false);
    box->SetInfo("t", 0, "", BonusModel::ParseBonusPreview({3, 1, 77, 1}), "", "", false);
    EXPECT_TRUE(On(box->m_GoFeat));
    EXPECT_EQ(box->m_TextFeat->text(), "42");
    EXPECT_FALSE(box->m_GoFeat->Get<engine::Image>()->enabled());  // its own image is left as it was
    // An empty reward has no first item to count, so both the text and the box around it are
    // hidden.
    box->SetInfo("t", 0, "", std::make_shared<BonusModel>(), "", "", false);
    EXPECT_FALSE(On(box->m_TextFeat));
    EXPECT_FALSE(On(box->m_GoFeat));
}

}  // namespace
