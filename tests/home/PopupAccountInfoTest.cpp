// The account popup through its widgets: profile texts, the experience row and its fallbacks, the link
// button rule, the switches and event 29, the special-avatar list (111), deleting the account (11),
// logging out, changing the server and the rename price.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "content/DbManager.h"
#include "content/DbTableRecords.h"
#include "engine/Button.h"
#include "engine/Clipboard.h"
#include "engine/SettingsStore.h"
#include "engine/Slider.h"
#include "engine/Transform.h"
#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/R7EventData.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/widgets/ToggleScript.h"
#include "home/PopupAccountInfo.h"
#include "home/PopupChangeAvatar.h"
#include "home/PopupRename.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/PopupSelectServer.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

namespace {

using hometest::ListBytes;
using hometest::Row;
using hometest::VectorBytes;

// Path of the open popup's content; the tests append a widget's name to it.
const std::string kPanel = "Canvas/PopupAccountInfo(Clone)/Content/";

// Records the ids of the events it receives in order of arrival, so a test can check both which
// were sent and how often.
struct Events : IR7UIEventHandler {
    void ProcessR7Event(const R7EventData& e) override { ids.push_back(e.m_EventId); }
    std::vector<int> ids;
};

// Fixture with a fixed player profile, a small experience table and a recorder on the shared event
// controller. Each test opens the popup itself, so it can change the profile first.
class PopupAccountInfoTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupMessage::RegisterTemplate();
        PopupSelectServer::RegisterTemplate();
        PopupAccountInfo::RegisterTemplate();
        GameContext& c = GameContext::GetIntance();
        c.m_Username = "rin";
        c.m_ScreenName = "Rinka";
        c.m_GuildName = "";
        c.m_ServerGame = std::make_shared<ServerInfo>(3, "Server 3", "http://s3.test");
        // The text "null" is how a missing address is stored; an empty string is something else,
        // as the link button test shows.
        c.m_UserEmail = "null";
        c.m_UserEmailInGame = "null";
        c.m_Exp = 30;
        auto& exp = DbManager::GetInstance().m_ListPlayerExp;
        // Only levels 1 and 5 have rows. The gap lets the experience test ask for a level without
        // one.
        exp = {std::make_shared<PlayerExp>(1, 120), std::make_shared<PlayerExp>(5, 200)};
        R7UIEventController::Instance().RegisterHandler(&events);
    }
    void TearDown() override {
        // The controller is a singleton that keeps the handler's address, and the recorder is a
        // member of this fixture. It must be removed before the fixture goes, or the next event
        // would reach a destroyed object.
        R7UIEventController::Instance().RemoveHandler(&events);
        HomeFixture::TearDown();
    }
    // A failed assertion here returns from Open() alone and not from the calling test. The half
    // second gives the popup time to finish opening before its widgets are clicked.
    void Open() {
        panel = engine::Ref<PopupAccountInfo>(PopupAccountInfo::ShowUp());
        ASSERT_TRUE(panel);
        RunFor(0.5f);
    }
    float Bar() const { return panel->m_SliderExp->value(); }
    engine::Ref<PopupAccountInfo> panel;
    Events events;
};

TEST_F(PopupAccountInfoTest, ShowsTheProfileAndAsksForTheSpecialAvatarsOnce) {
    Open();
    EXPECT_EQ(TextOf(kPanel + "TextPlayername"), "Rinka");
    EXPECT_EQ(TextOf(kPanel + "TextId"), "42");
    EXPECT_EQ(TextOf(kPanel + "TextUsername"), "rin");
    EXPECT_EQ(TextOf(kPanel + "TextServer"), "Server 3");
    // An empty guild name is shown as this placeholder and not as blank text.
    EXPECT_EQ(TextOf(kPanel + "TextGuildName"), " _ _ _");
    EXPECT_FALSE(IsActive(kPanel + "ButtonDeleteAccount"));
    EXPECT_EQ(CountSent(DataSender::ACCOUNT_GET_LIST_AVATAR), 1);
    // The rows come in pairs here: the first holds the avatar ids, the second their key, so {7, 9}
    // ends up under key 1 of m_LstAvatar.
    Deliver(DataSender::ACCOUNT_GET_LIST_AVATAR, ListBytes({Row{{7, 9}}, Row{{1}}}));
    const GameContext& c = GameContext::GetIntance();
    EXPECT_TRUE(c.isGetAllAvatar);
    EXPECT_EQ(c.m_LstAvatar.at(1), (std::vector<int>{7, 9}));
    panel->ButtonCloseClick();
    RunFrames(1);
    Open();
    // The count is still 1 after the second opening. The reply set isGetAllAvatar, which keeps the
    // popup from asking again.
    EXPECT_EQ(CountSent(DataSender::ACCOUNT_GET_LIST_AVATAR), 1);
}

TEST_F(PopupAccountInfoTest, ExperienceRowWithItsFallbacks) {
    // The bar is the player's experience over the level's requirement: 30 / 200 = 0.15 and 30 /
    // 120 = 0.25. Without a row the text shows 0 as the requirement and the bar is full.
    struct Case {
        int level;
        std::string text;
        float bar;
    } cases[] = {
        {5, "30/200", 0.15f},
        {1, "30/120", 0.25f},
        {0, "30/120", 0.25f},  // below 2: the level-1 row
        {7, "30/0", 1.f},      // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set before opening, since the experience row is filled when the popup appears. Closing
        // at the end of each round keeps two popups from sharing the same path.
        GameContext::GetIntance().m_PlayerLevel = c.level;
        Open();
        EXPECT_EQ(TextOf(kPanel + "SliderExp/TextExp"), c.text);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        panel->ButtonCloseClick();
        RunFrames(1);
    }
}

TEST_F(PopupAccountInfoTest, LinkButtonOnlyWhenBothAddressesAreNull) {
    // Both fields must hold the text "null" for the button to show. One real address hides it, and
    // so does an empty string in either field.
    struct Case {
        const char* inGame;
        const char* email;
        bool shown;
    } cases[] = {{"null", "null", true}, {"a@b.c", "null", false}, {"null", "", false}, {"", "", false}};
    for (const Case& c : cases) {
        GameContext::GetIntance().m_UserEmailInGame = c.inGame;
        GameContext::GetIntance().m_UserEmail = c.email;
        Open();
        EXPECT_EQ(IsActive(kPanel + "ButtonLinkAccount"), c.shown) << c.inGame << "|" << c.email;
        panel->ButtonCloseClick();
        RunFrames(1);
    }
}

TEST_F(PopupAccountInfoTest, MusicSendsEvent29BothWaysSoundSendsNone) {
    Open();
    // The current settings are read and not assumed, so the test holds whichever way the switches
    // stand at the start.
    const bool music = SettingManager::GetMusicSetting();
    const bool sound = SettingManager::GetSoundSetting();
    EXPECT_TRUE(Click(kPanel + "ButtonSound"));
    RunFrames(1);
    EXPECT_EQ(SettingManager::GetSoundSetting(), !sound);
    // Checked before music is touched, so an event caused by the sound switch could not be
    // mistaken for one of the music events.
    EXPECT_TRUE(events.ids.empty());
    EXPECT_TRUE(Click(kPanel + "ButtonMusic"));
    RunFrames(1);
    EXPECT_EQ(SettingManager::GetMusicSetting(), !music);
    EXPECT_EQ(panel->m_ToggleMusic->m_IsOn, !music);
    EXPECT_TRUE(Click(kPanel + "ButtonMusic"));
    RunFrames(1);
    EXPECT_EQ(SettingManager::GetMusicSetting(), music);
    // Two music clicks, off and on or on and off, give exactly two events with the same id.
    EXPECT_EQ(events.ids, (std::vector<int>{29, 29}));
}

TEST_F(PopupAccountInfoTest, DeleteReplyWithoutPayloadOffersSignOutWithAPayloadNothing) {
    Open();
    panel->ButtonDeleteAccount();
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/PopupMessage(Clone)/Content/TextMessage"), PopupAccountInfo::kDeleteQuestion);
    EXPECT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFor(0.5f);
    // The request leaves after the question is confirmed. It carries one number, the player's id,
    // the same 42 the profile shows.
    auto sent = SentPayloads(DataSender::DELETE_ACCOUNT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{42}));

    // A reply with content must change nothing on screen. Finding no message also shows that the
    // question closed after its button was clicked.
    Deliver(DataSender::DELETE_ACCOUNT, VectorBytes(Row{{1}}));
    RunFor(0.5f);
    EXPECT_EQ(engine::SceneObject::Find("PopupMessage(Clone)"), nullptr);
    // The same command without content means the deletion was accepted, and a new message offers
    // to sign out.
    Deliver(DataSender::DELETE_ACCOUNT);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/PopupMessage(Clone)/Content/TextMessage"), PopupAccountInfo::kDeleteAccepted);
    EXPECT_EQ(TextOf("Canvas/PopupMessage(Clone)/Content/ButtonAction1/TextAction1"), "Sign Out");
    // Raised by hand so that the check after signing out proves the flag is cleared and was not
    // simply false all along.
    PopupAccountInfo::NeedProcessChangeServer = true;
    EXPECT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFrames(2);
    EXPECT_FALSE(PopupAccountInfo::NeedProcessChangeServer);
    EXPECT_EQ(GameContext::GetIntance().m_UserId, 0);
}

TEST_F(PopupAccountInfoTest, LogOutClearsThePlayerAndKeepsTheSettingsStore) {
    // An unrelated key: logging out resets the player's context but must not wipe the local
    // settings.
    engine::SettingsStore::Current().SetString("key_keep", "kept");
    Open();
    EXPECT_TRUE(Click(kPanel + "ButtonLogOut"));
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_UserId, 0);
    EXPECT_EQ(engine::SettingsStore::Current().GetString("key_keep", ""), "kept");
}

TEST_F(PopupAccountInfoTest, ChangingTheServerOutsideTheLoginSceneLogsStraightIntoIt) {
    auto s7 = std::make_shared<ServerInfo>(7, "Server 7", "http://s7.test");
    // The picker offers the servers in this static list, so it is filled before the popup opens
    // it.
    BoxServers::m_LstServerInfo = {s7};
    Open();
    EXPECT_TRUE(Click(kPanel + "ButtonChangeServer"));
    RunFor(0.5f);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectServer>();
    ASSERT_NE(picker, nullptr);
    // The pick as the list reports it: the chosen server, then the switch.
    picker->m_ServerSelectedCb(s7);
    // The order matters: the selection callback tells the popup which server was picked, and the
    // switch then acts on that choice.
    picker->cbClickChangeServer();
    RunFrames(2);
    const GameContext& c = GameContext::GetIntance();
    EXPECT_EQ(c.m_ServerGame, s7);
    // The id is kept as text here, although the server was created with the number 7.
    EXPECT_EQ(c.m_IdServer, "7");
    EXPECT_EQ(net->m_UrlGameServer, "http://s7.test");
    // The flag stays raised together with the stored switch data, which holds the chosen server
    // and the user name needed to log in there.
    EXPECT_TRUE(PopupAccountInfo::NeedProcessChangeServer);
    ASSERT_TRUE(StaticData::m_SwitchingServerData);
    EXPECT_EQ(StaticData::m_SwitchingServerData->m_ServerInfo, s7);
    EXPECT_EQ(StaticData::m_SwitchingServerData->m_Username, "rin");
}

TEST_F(PopupAccountInfoTest, EditNameOpensTheClosableRenameAtThePriceAndAPriceOf0DoesNothing) {
    // At a price of 0 the click opens nothing. The price is changed below while the popup stays
    // open, so it must be read at each click.
    MiscData::m_CostGemRename = 0;
    Open();
    EXPECT_TRUE(Click(kPanel + "ButtonEditName"));
    RunFor(0.5f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupRename>(), nullptr);
    MiscData::m_CostGemRename = 80;
    EXPECT_TRUE(Click(kPanel + "ButtonEditName"));
    RunFor(0.5f);
    auto* rename = engine::SceneObject::FindFirst<PopupRename>();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(TextOf("Canvas/PopupRename(Clone)/Content/ButtonSave/TextCost"), "80");
    // The reply holds a number and the accepted name. The name must reach both GameContext and the
    // text of the popup still open underneath.
    Deliver(DataSender::ACCOUNT_RENAME, VectorBytes(Row{{10}, {"Rinko"}}));
    RunFor(0.5f);
    EXPECT_EQ(GameContext::GetIntance().m_ScreenName, "Rinko");
    EXPECT_EQ(TextOf(kPanel + "TextPlayername"), "Rinko");
}

TEST_F(PopupAccountInfoTest, CopyIdAndTheAvatarButtonWithoutAvatars) {
    Open();
    EXPECT_TRUE(Click(kPanel + "ButtonCoppyID"));
    RunFrames(1);
    EXPECT_EQ(engine::Clipboard::Get(), "42");
    // With no avatars known, the click answers with a toast and opens no picker.
    GameContext::GetIntance().m_LstAvatar.clear();
    panel->AvatarClick();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "No avatar available");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupChangeAvatar>(), nullptr);
    GameContext::GetIntance().m_LstAvatar[1] = {3};
    panel->AvatarClick();
    RunFor(0.5f);
    auto* picker = engine::SceneObject::FindFirst<PopupChangeAvatar>();
    ASSERT_NE(picker, nullptr);
    // The profile's content is hidden while the picker is open and comes back when the picker
    // closes. If that link broke, the player would be left with an empty popup.
    EXPECT_FALSE(panel->m_SettingPopup->activeSelf());
    picker->ButtonCloseClick();
    RunFrames(1);
    EXPECT_TRUE(panel->m_SettingPopup->activeSelf());
}

}  // namespace

namespace {

// Guards the layout: each button that is a direct child of the content must lie inside the panel,
// and no two may overlap, since an upper one would take the clicks of the one below.
TEST_F(PopupAccountInfoTest, ItsControlsLieApartInsideThePanel) {
    Open();
    engine::SceneObject* content = panel->m_SettingPopup.get();
    ASSERT_NE(content, nullptr);
    struct Box {
        float left, bottom, right, top;
    };
    auto boxOf = [](engine::SceneObject* o) {
        // Corner 0 is the lower left and corner 2 the upper right, which is enough to describe an
        // upright rectangle.
        const auto c = o->transform()->WorldCorners();
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const Box outer = boxOf(content);
    std::vector<std::pair<std::string, Box>> controls;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::SceneObject* child = content->GetChild(i);
        if (child->Get<engine::Button>()) controls.emplace_back(child->name(), boxOf(child));
    }
    // Without a minimum count the loops below would pass on an empty list, for example if the
    // buttons moved under another parent.
    ASSERT_GE(controls.size(), 12u);
    for (size_t a = 0; a < controls.size(); ++a) {
        const Box& p = controls[a].second;
        EXPECT_TRUE(p.left >= outer.left && p.right <= outer.right && p.bottom >= outer.bottom &&
                    p.top <= outer.top)
            << controls[a].first << " leaves the panel";
        // Starting at a + 1 compares each pair once and keeps a button from being compared with
        // itself.
        for (size_t b = a + 1; b < controls.size(); ++b) {
            const Box& q = controls[b].second;
            // Two boxes are apart when one lies entirely to one side of the other. Touching edges
            // count as apart: a box ending at x = 100 and one starting at x = 100 pass.
            EXPECT_TRUE(p.right <= q.left || q.right <= p.left || p.top <= q.bottom || q.top <= p.bottom)
                << controls[a].first << " covers " << controls[b].first;
        }
    }
}

}  // namespace
