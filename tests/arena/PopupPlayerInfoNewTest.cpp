// The profile popup: header lines, line-up rows from the hero count with the third face down, reply 119
// taken only for the asked user, and the caller's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/PlayerInfoData.h"
#include "arena/PopupPlayerInfoNew.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/widgets/ButtonTmp.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroesLineup.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

constexpr const char* kPopup = "Canvas/PopupPlayerInfoNew(Clone)";

// Keys count up from 100 in list order, so the keys seen in a row tell which heroes landed there:
// the second row of six must read 106 to 111.
std::shared_ptr<PlayerInfoData::HeroList> Heroes(int count) {
    auto heroes = std::make_shared<PlayerInfoData::HeroList>();
    for (int i = 0; i < count; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 100 + i;
        hero->genWeapon = 1;
        heroes->push_back(hero);
    }
    return heroes;
}

// Default record of the tests: user 5, "Bob" of the guild "Owls", power 4567. Tests change single
// fields on the returned copy or pass another user id.
PlayerInfoData Record(int heroes, int64_t userId = 5) {
    return PlayerInfoData(userId, "Bob", 1, 190, 30, "Owls", Heroes(heroes), 4567);
}

// The server's side of a profile. The first number of userInfo comes back as m_AvatarFrameId, here
// 8. Power is left unset, so a test that checks it must set it.
pbdson::PbUser User(int id, std::string name) {
    pbdson::PbUser user;
    user.set_id(id);
    user.set_name(std::move(name));
    user.set_level(12);
    user.avatar() = {1, 190};
    pbdson::CommonVector frame;
    frame.aLong() = {8};
    user.set_userInfo(frame);
    return user;
}

class PopupPlayerInfoNewTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        dbfixture::UseKeyTexts();
        ItemCellTemplates::RegisterAll();
        LineUp::RegisterTemplate();
        PopupPlayerInfoNew::RegisterTemplate();
    }
    // The keys each row shows, a face-down head as -1.
    static std::vector<std::vector<int64_t>> Rows(PopupPlayerInfoNew& popup) {
        std::vector<std::vector<int64_t>> rows;
        engine::SceneObject* list = popup.m_containLineUp.get();
        for (int i = 0; i < list->childCount(); ++i) {
            engine::SceneObject* row = list->GetChild(i);
            // Hidden children are passed over, so a row that exists but is not shown does not
            // count as a line-up.
            if (!row->activeSelf()) continue;
            auto* lineUp = row->Get<LineUp>();
            std::vector<int64_t> keys;
            // Front heads are read before back heads; in that order the six keys of a row come out
            // in the order of the hero list.
            for (engine::SceneObject* part : {lineUp->tf_front.get(), lineUp->tf_back.get()}) {
                for (int h = 0; h < part->childCount(); ++h) {
                    auto* head = part->GetChild(h)->Get<HeroHeadClickable>();
                    keys.push_back(head->m_HeroModel ? head->m_HeroModel->m_HeroKey : -1);
                }
            }
            rows.push_back(keys);
        }
        return rows;
    }
    // Goes through the serialised form and the message handler, so the popup gets the user as it
    // would from the network, and each popup listening for this message gets its chance to take or
    // refuse it.
    void Reply(const pbdson::PbUser& user) {
        Deliver(DataSender::COMMON_GET_PLAYER_LINEUP, NetworkController::Selialize(user));
    }
};

// The counterpart of Heroes: Keys(6, 6) is 106 to 111, the second team.
std::vector<int64_t> Keys(int from, int count) {
    std::vector<int64_t> keys;
    for (int i = 0; i < count; ++i) keys.push_back(100 + from + i);
    return keys;
}

TEST_F(PopupPlayerInfoNewTest, RowsFromTheHeroCountWithTheThirdFaceDown) {
    const std::vector<int64_t> down(6, -1);
    struct Case {
        int heroes;
        std::vector<std::vector<int64_t>> rows;
    };
    // A row needs six heroes, and an incomplete team is dropped: 5 heroes make no row, 13 make two
    // and the thirteenth is left out. The third row is face down, and no fourth appears: 24 and 31
    // heroes would fill four and five rows but still show three.
    const std::vector<Case> cases = {
        {0, {}},
        {5, {}},
        {6, {Keys(0, 6)}},
        {13, {Keys(0, 6), Keys(6, 6)}},
        {18, {Keys(0, 6), Keys(6, 6), down}},
        {24, {Keys(0, 6), Keys(6, 6), down}},
        {31, {Keys(0, 6), Keys(6, 6), down}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroes);
        PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(Record(c.heroes));
        ASSERT_NE(popup, nullptr);
        // Read without running a frame: with a record in hand, ShowUp must have built the rows by
        // the time it returns.
        EXPECT_EQ(Rows(*popup), c.rows);
        EXPECT_FALSE(popup->m_LineUp->activeSelf()) << "the template row is never shown";
        EXPECT_FALSE(popup->m_GroupAction->activeSelf());
        // Immediate, so that the popup of this round is gone before the next one is opened.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupPlayerInfoNewTest, EachRowTakesThePetOfItsTeam) {
    // Twelve heroes make two teams, but the list gets one pet. Pets go with teams by position, so
    // the first row has pet 9, and the second must neither repeat it nor fail on the short list.
    PlayerInfoData record = Record(12);
    record.m_LstPetModel->push_back(std::make_shared<PetModel>(int64_t{9}, 2, 123, -1));
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(record);
    ASSERT_EQ(popup->m_Rows.size(), 2u);
    EXPECT_EQ(popup->m_Rows[0]->Get<LineUp>()->m_PetHeadUI->m_PetId, 9);
    EXPECT_NE(popup->m_Rows[1]->Get<LineUp>()->m_PetHeadUI->m_PetId, 9) << "a missing pet shows none";
}

TEST_F(PopupPlayerInfoNewTest, HeaderLines) {
    struct Case {
        int64_t userId;
        std::string guild;
        int64_t power;
        bool idShown;
        std::string idText;
        std::string guildText;
        std::string powerText;
    };
    // An id of 0 or below hides the id line, and a guild name of blanks shows as empty. Power
    // stays plain at 4567, is rounded at 12345 (12.345K becomes 12.35K), and stays in millions at
    // 5,000,000,123, giving 5000M. That last number does not fit in 32 bits, so a narrowed field
    // would show here.
    const std::vector<Case> cases = {
        {5, "Owls", 4567, true, "ID: 5", "Owls", "4567"},
        {0, "  ", 12345, false, "", "", "12.35K"},
        {-3, "", 5'000'000'123, false, "", "", "5000M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        PlayerInfoData record = Record(0, c.userId);
        record.m_GuildName = c.guild;
        record.m_Power = c.power;
        PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(record);
        EXPECT_EQ(popup->m_TextPlayername->text(), "Bob");
        EXPECT_EQ(popup->m_TextId->sceneObject()->activeSelf(), c.idShown);
        if (c.idShown) {
            EXPECT_EQ(popup->m_TextId->text(), c.idText);
        }
        EXPECT_EQ(popup->m_TextGuildname->text(), c.guildText);
        EXPECT_EQ(popup->m_TextPower->text(), c.powerText);
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupPlayerInfoNewTest, NamesShowAsWritten) {
    // One name has a closed pair of tags, the other a tag left open. Players choose these names,
    // so the tags must appear as letters and not style the text.
    PlayerInfoData record = Record(0);
    record.m_PlayerName = "<b>Bob</b>";
    record.m_GuildName = "<color=red>Owls";
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(record);
    EXPECT_EQ(popup->m_TextPlayername->displayedText(), "<b>Bob</b>");
    EXPECT_EQ(popup->m_TextGuildname->displayedText(), "<color=red>Owls");
}

TEST_F(PopupPlayerInfoNewTest, ByIdAsksAndTakesOnlyTheReplyAboutThatUser) {
    // Three popups are open at once and share one reply message: two asked by id, the third was
    // given its record. The replies below must each reach the right one.
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(31, LineupType::ARENA_CRYSTAL);
    PopupPlayerInfoNew* other = PopupPlayerInfoNew::ShowUp(32, LineupType::ARENA_TRIAL_CHAMPION);
    PopupPlayerInfoNew* shown = PopupPlayerInfoNew::ShowUp(Record(0, 33));
    // Lets the requests go out before the log is read. Two are expected from three popups, each
    // holding the user id and then the number of the line-up type.
    RunFrames(1);
    const auto sent = SentPayloads(DataSender::COMMON_GET_PLAYER_LINEUP);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].aLong(), (Longs{31, 4}));
    EXPECT_EQ(sent[1].aLong(), (Longs{32, 5}));
    EXPECT_EQ(popup->m_TextPlayername->text(), "");
    EXPECT_EQ(popup->m_TextPower->text(), "");

    // Bytes that do not make a user: the popup must stay blank and keep waiting, since the proper
    // reply comes afterwards.
    Deliver(DataSender::COMMON_GET_PLAYER_LINEUP, engine::Bytes{0xff, 0x01});
    EXPECT_EQ(popup->m_TextPlayername->text(), "");

    pbdson::PbUser user = User(31, "Asked");
    // Larger than 2,147,483,647, the top of a signed 32-bit number, so the power has to stay 64
    // bits wide from the message to the record.
    user.set_power(3'000'000'000);
    Reply(user);
    EXPECT_EQ(popup->m_TextPlayername->text(), "Asked");
    EXPECT_EQ(popup->m_Data.m_UserId, 31);
    EXPECT_EQ(popup->m_Data.m_AvatarFrameId, 8);
    EXPECT_EQ(popup->m_Data.m_Power, 3'000'000'000);
    EXPECT_EQ(popup->m_TextId->text(), "ID: 31");
    EXPECT_EQ(other->m_TextPlayername->text(), "") << "a reply about another user is ignored";
    EXPECT_EQ(shown->m_TextPlayername->text(), "Bob") << "a popup with a record asked nothing";

    Reply(User(32, "Second"));
    EXPECT_EQ(other->m_TextPlayername->text(), "Second");
    EXPECT_EQ(popup->m_TextPlayername->text(), "Asked");
    // The id matches the record's user, so comparing ids would let this reply through. The popup
    // must refuse it because it never asked.
    Reply(User(33, "Late"));
    EXPECT_EQ(shown->m_TextPlayername->text(), "Bob") << "a popup with a record takes no reply";
}

TEST_F(PopupPlayerInfoNewTest, ButtonsRunTheActionThenClose) {
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(Record(6));
    int runs = 0;
    // A button without an action but with its own text colour; the first button has an action and
    // no colour, and must come out white.
    ButtonTmp red(ButtonTmp::RED, "Delete", nullptr);
    red.m_colorText = engine::Color{1, 0, 0, 1};
    popup->SetAction({ButtonTmp(ButtonTmp::YELLOW, "Message", [&runs] { ++runs; }), red});
    RunFrames(1);
    engine::SceneObject* group = popup->m_GroupAction.get();
    EXPECT_TRUE(group->activeSelf());
    std::vector<std::string> captions;
    std::vector<engine::SceneObject*> buttons;
    for (int i = 0; i < group->childCount(); ++i) {
        engine::SceneObject* b = group->GetChild(i);
        // Skips the hidden button that the visible ones are modelled on, so the indexes in buttons
        // match the list given to SetAction.
        if (!b->activeSelf()) continue;
        buttons.push_back(b);
        captions.push_back(b->GetChild(0)->Get<engine::Text>()->text());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Message", "Delete"}));
    EXPECT_EQ(buttons[1]->GetChild(0)->Get<engine::Text>()->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(buttons[0]->GetChild(0)->Get<engine::Text>()->color(), engine::Color::white());
    EXPECT_FALSE(popup->m_GoButton->activeSelf());

    // The action must have run exactly once, and the popup be gone a frame later.
    buttons[0]->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shows(kPopup));

    PopupPlayerInfoNew* second = PopupPlayerInfoNew::ShowUp(Record(6));
    // An empty list differs from no call at all: here the action row is switched on with nothing
    // in it, while a popup without SetAction keeps it hidden.
    second->SetAction({});
    EXPECT_TRUE(second->m_GroupAction->activeSelf()) << "an empty list shows an empty row";
    PopupPlayerInfoNew* noAction = PopupPlayerInfoNew::ShowUp(Record(6));
    RunFrames(1);
    ASSERT_NE(noAction, nullptr);
    noAction->SetAction({ButtonTmp(ButtonTmp::GRAY, "Ok", nullptr)});
    // The Ref turns false once the popup is destroyed, so the closing can be tested without
    // touching the raw pointer, which is no longer valid by then.
    engine::Ref<PopupPlayerInfoNew> closing(noAction);
    // Index 1, because the hidden model button comes before the one made from the list.
    noAction->m_GroupAction->GetChild(1)->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_FALSE(closing) << "a button without an action still closes";
    EXPECT_TRUE(second->sceneObject()->activeSelf());
}

}  // namespace
