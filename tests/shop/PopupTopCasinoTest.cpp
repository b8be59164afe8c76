// The casino ranking: the tab asked on opening and on each change, the rows of a 322 reply with their
// rank tags, the no-data box, and dates written day first in UTC.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/widgets/SpriteTable.h"
#include "frame/widgets/TabManager.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "shop/CellTopCasino.h"
#include "shop/PopupTopCasino.h"
#include "shop/ShopTestSupport.h"
#include "shop/TopCasino.h"

namespace {

// User i is named P(i+1), with level 10+i, avatar {1, i+2} and info {1000-100*i, date}. The third
// user is thus P3, level 12, avatar {1, 4}, with 800. Numbers fall along the list, so list order
// agrees with rank. A count of 0 gives the empty reply, and the default date is exactly one day
// after the epoch.
pbdson::PbListUser Users(int count, int64_t date = 86400) {
    pbdson::PbListUser list;
    for (int i = 0; i < count; ++i) {
        pbdson::PbUser user;
        user.set_name("P" + std::to_string(i + 1));
        user.set_level(10 + i);
        user.avatar() = {1, i + 2};
        pbdson::CommonVector info;
        info.aLong() = {1000 - i * 100, date};
        user.set_info(info);
        list.aUser().push_back(std::move(user));
    }
    return list;
}

class PopupTopCasinoTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        PopupTopCasino::RegisterTemplate();
        table = std::make_shared<SpriteTable>();
        // The sprites have no names; the row test tells them apart by pointer, which is why the
        // fixture keeps the table after registering it.
        for (int i = 0; i < 4; ++i) table->dictSprite.push_back(std::make_shared<engine::Sprite>());
        engine::Resources::Register(CellTopPlayer::kTagRankTablePath, table);
    }
    PopupTopCasino* Open() {
        PopupTopCasino* popup = PopupTopCasino::ShowUp();
        RunFrames(2);
        return popup;
    }
    std::shared_ptr<SpriteTable> table;
};

TEST_F(PopupTopCasinoTest, TheAllTimeTabIsAskedFirstAndEachTabAsksAgain) {
    UseWords({{"LBL_CASINO_TOP_TODAY", "Today"}, {"LBL_CASINO_TOP_ALL", "All time"}});
    PopupTopCasino* popup = Open();
    ASSERT_TRUE(popup);
    // Each tab names the ranking it asks for.
    for (auto [tab, caption] : {std::pair{"TabToday", "Today"}, std::pair{"TabTop", "All time"}}) {
        engine::SceneObject* text =
            Find(std::string("Canvas/PopupTopCasino(Clone)/Content/TabBar/") + tab + "/Text");
        ASSERT_NE(text, nullptr) << tab;
        EXPECT_EQ(text->Get<engine::Text>()->text(), caption);
    }
    // Taking the sent actions also marks them as read, so each later check sees just what its own
    // tab click caused.
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::CASINO_RECORD, {2}}));
    // The popup opens on the all-time tab, so today is clicked first and each click is a real
    // change of tab.
    for (int tab : {PopupTopCasino::TAB_TODAY, PopupTopCasino::TAB_TOP}) {
        popup->m_TabManager->OnTabClick(tab);
        RunFrames(2);
        sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        // Braces matter here: they make a vector holding the tab number, where parentheses would
        // make that many zeros.
        EXPECT_EQ(sent[0].second, std::vector<int64_t>{tab});
    }
    // 7 is neither of the two tabs. It goes straight to the handler, past the tab bar, and must
    // send nothing.
    popup->OnTabActive(7);
    RunFrames(2);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PopupTopCasinoTest, RowsCarryTheirRankTagsAndAnEmptyReplyShowsTheBox) {
    PopupTopCasino* popup = Open();
    ASSERT_TRUE(popup);
    Deliver(DataSender::CASINO_RECORD, NetworkController::Selialize(Users(5)));
    RunFrames(2);
    ASSERT_EQ(popup->lstTopCasino.size(), 5u);
    EXPECT_FALSE(popup->m_BoxTextNullData->activeInHierarchy());
    // Ranks 1 to 3 have a tag each, and every later rank shares the last entry, so the fourth and
    // fifth rows both use index 3.
    const int tags[] = {0, 1, 2, 3, 3};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Compares the whole row in one go. For i = 2 that is rank 3, "P3", avatar 1 and 4, level
        // 12, 800 and the date in seconds. The rank comes from the place in the list, since the
        // reply holds none.
        EXPECT_EQ(popup->lstTopCasino[i],
                  TopCasino(i + 1, "P" + std::to_string(i + 1), 1, i + 2, 10 + i, 1000 - i * 100, 86400));
        engine::SceneObject* go = popup->m_PoolGroup->getGameObject(i);
        ASSERT_TRUE(go && go->activeInHierarchy());
        auto* cell = go->Get<CellTopCasino>();
        // Exactly one of the two tag images is active in a row: the top one for the first three
        // ranks, the plain one below them. The sprite is then checked on the active image.
        const bool medal = i < 3;
        EXPECT_EQ(cell->m_ImageTagRankTop->sceneObject()->activeSelf(), medal);
        EXPECT_EQ(cell->m_ImageTagRank->sceneObject()->activeSelf(), !medal);
        engine::Image* shown = medal ? cell->m_ImageTagRankTop.get() : cell->m_ImageTagRank.get();
        EXPECT_EQ(shown->sprite(), table->dictSprite[static_cast<size_t>(tags[i])]);
        EXPECT_EQ(cell->m_TextRank->text(), std::to_string(i + 1));
        EXPECT_EQ(cell->m_TextNumPelk->text(), std::to_string(1000 - i * 100));
        EXPECT_EQ(cell->m_TextPlayerDate->text(), "02-01-1970");
    }
    // The empty reply arrives while five rows are shown, so it proves that a reply replaces the
    // earlier rows instead of adding to them.
    Deliver(DataSender::CASINO_RECORD, NetworkController::Selialize(Users(0)));
    RunFrames(2);
    EXPECT_TRUE(popup->lstTopCasino.empty());
    EXPECT_TRUE(popup->m_BoxTextNullData->activeInHierarchy());
}

TEST_F(PopupTopCasinoTest, DatesAreUtcDayFirst) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 86399 is the last second of the first day and 86400 the first of the next, so the pair
    // catches rounding and a local time zone. 1790000000 lies 263 whole days after 1 January 2026,
    // which is 21 September.
    const Case cases[] = {
        {0, "01-01-1970"}, {86400, "02-01-1970"}, {86399, "01-01-1970"}, {1790000000, "21-09-2026"}};
    for (const Case& c : cases) EXPECT_EQ(TopCasino::FormatDateUtc(c.seconds), c.text) << c.seconds;
}

TEST_F(PopupTopCasinoTest, AUserWithoutInfoReadsZero) {
    pbdson::PbListUser list;
    // Level, avatar and info are all left unset. The row still gets its name, and rank 1 from its
    // place in the list; the other five values must be zero.
    pbdson::PbUser user;
    user.set_name("Nobody");
    list.aUser().push_back(user);
    const std::vector<TopCasino> rows = TopCasino::FromList(list);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], TopCasino(1, "Nobody", 0, 0, 0, 0, 0));
}

}  // namespace
