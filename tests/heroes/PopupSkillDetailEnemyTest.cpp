// The enemy hero popup: skills tab first, the gem tab asking 906 with the four slot keys (empty ones
// as 0) and filling as many cells as the reply holds, and the close callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "frame/ServerFeedbackFixture.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "heroes/SkillFixture.h"
#include "items/ItemTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemGemUI.h"
#include "state/items/ItemGem.h"

namespace {

const std::string kPopup = "Canvas/PopupSkillDetailEnemy(Clone)";
const std::string kContent = kPopup + "/Content";
// Cut to 32 bits this would become 0x54321000, so a narrowed id shows up as a different number.
constexpr int64_t kBigGem = 0x7654321000LL;  // beyond 32 bits

// Builds one gem as the server sends it: six numbers, then two strings. The id comes first, the
// wearing hero (55) third and the set type fourth. The points text can be replaced, which lets a
// test spoil a single record and leave the rest of it valid.
pbdson::CommonVector GemRecord(int64_t id, int setType, const std::string& points = "1,10") {
    pbdson::CommonVector v;
    for (int64_t n : {id, int64_t{0}, int64_t{55}, int64_t{setType}, int64_t{1}, int64_t{3}})
        v.aLong().push_back(n);
    v.aString().push_back(points);
    v.aString().push_back("2,5");
    return v;
}

class PopupSkillDetailEnemyTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        PopupSkillDetailEnemy::RegisterTemplate();
        skillfixture::PutSkillRows();
        // The list is assigned, not added to, so 4 (Ruby) and 6 (Jade) are the only sets whose
        // names can be found.
        DbManager::GetInstance().m_ListGemSetInfor = {std::make_shared<GemSetInfor>(4, "Ruby"),
                                                      std::make_shared<GemSetInfor>(6, "Jade")};
    }
    // Returns a Ref instead of a bare pointer, because a Ref turns false once the popup is
    // destroyed. Tests can then ask whether it is gone without touching a dead object.
    engine::Ref<PopupSkillDetailEnemy> Open(std::shared_ptr<HeroModel> hero) {
        engine::Ref<PopupSkillDetailEnemy> popup(PopupSkillDetailEnemy::ShowUp(std::move(hero)));
        RunFrames(2);
        return popup;
    }
    bool GemShown(int i) { return Shows(kContent + "/BoxGem/Gem" + std::to_string(i)); }
};

TEST_F(PopupSkillDetailEnemyTest, OpensOnTheSkillsTabWithOneRowPerSkill) {
    auto hero = skillfixture::Hero();
    // Gene 77 has no row, so the eye adds no skill: rows 0 to 2 show and row 3 stays hidden.
    hero->genEye = 77;  // three skills
    ASSERT_TRUE(Open(hero));
    EXPECT_TRUE(Shows(kContent + "/BoxSkill"));
    EXPECT_FALSE(Shows(kContent + "/BoxGem"));
    EXPECT_FALSE(Shows(kContent + "/BoxTotal"));
    EXPECT_EQ(TextOf(kContent + "/BoxSkill/Skill0/TextName"), "Skill 110");
    EXPECT_EQ(TextOf(kContent + "/BoxSkill/Skill0/TextDetail"),
              "<color=\"#FF4000\">Active: </color>does 110");
    EXPECT_TRUE(Shows(kContent + "/BoxSkill/Skill0/Wild"));
    EXPECT_FALSE(Shows(kContent + "/BoxSkill/Skill1/Wild"));
    EXPECT_TRUE(Shows(kContent + "/BoxSkill/Skill2"));
    EXPECT_FALSE(Shows(kContent + "/BoxSkill/Skill3"));
    ASSERT_TRUE(Click(kContent + "/TabBar/TabTotal"));
    EXPECT_TRUE(Shows(kContent + "/BoxTotal"));
    EXPECT_FALSE(Shows(kContent + "/BoxSkill"));
    // Gems are asked for only when their tab is opened; neither the popup's opening nor the total
    // tab sends anything.
    EXPECT_TRUE(SentPayloads(DataSender::GEM_ENEMEY_INFOR).empty());
}

struct GemAskCase {
    std::vector<int64_t> slots;  // slot 1..4 keys
    std::vector<int64_t> sent;
};

class PopupSkillDetailEnemyGemTest : public PopupSkillDetailEnemyTest,
                                     public ::testing::WithParamInterface<GemAskCase> {};

TEST_P(PopupSkillDetailEnemyGemTest, GemTabSendsTheFourSlotKeysEmptyOnesAsZero) {
    auto hero = skillfixture::Hero();
    const auto& slots = GetParam().slots;
    hero->m_GemSlot1Key = slots[0];
    hero->m_GemSlot2Key = slots[1];
    hero->m_GemSlot3Key = slots[2];
    hero->m_GemSlot4Key = slots[3];
    ASSERT_TRUE(Open(hero));
    ASSERT_TRUE(Click(kContent + "/TabBar/TabGem"));
    RunFrames(2);
    const auto payloads = SentPayloads(DataSender::GEM_ENEMEY_INFOR);
    // One tap gives exactly one request. The count is asserted first because the payload is
    // indexed right after.
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0].aLong(), GetParam().sent);
    EXPECT_TRUE(Shows(kContent + "/BoxGem"));
    // The tab is already open, but its cells stay hidden until a reply has come.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(GemShown(i));
}

// Both -1 and 0 mean an empty slot and go out as 0. The last case shows that gaps are not closed
// up: {big, -1, 12, 0} is sent as {big, 0, 12, 0}, so each key keeps its slot's position, and the
// big key arrives whole.
INSTANTIATE_TEST_SUITE_P(Table, PopupSkillDetailEnemyGemTest,
                         ::testing::Values(GemAskCase{{-1, -1, -1, -1}, {0, 0, 0, 0}},
                                           GemAskCase{{0, 0, 0, 0}, {0, 0, 0, 0}},
                                           GemAskCase{{kBigGem, -1, 12, 0}, {kBigGem, 0, 12, 0}}));

TEST_F(PopupSkillDetailEnemyTest, AReplyOfFewerGemsFillsThatManyCellsInReplyOrder) {
    ASSERT_TRUE(Open(skillfixture::Hero()));
    ASSERT_TRUE(Click(kContent + "/TabBar/TabGem"));
    pbdson::ListCommonVector reply;
    // Set 6 is put before set 4, so cells sorted by set type would show Ruby first. Jade in cell 0
    // proves that the reply's order is kept.
    reply.aVector().push_back(GemRecord(kBigGem, 6));
    reply.aVector().push_back(GemRecord(31, 4));
    Deliver(DataSender::GEM_ENEMEY_INFOR, NetworkController::Selialize(reply));
    EXPECT_TRUE(GemShown(0));
    EXPECT_TRUE(GemShown(1));
    EXPECT_FALSE(GemShown(2));
    EXPECT_FALSE(GemShown(3));
    EXPECT_EQ(TextOf(kContent + "/BoxGem/TextGem0"), "Gem Set: Jade");
    EXPECT_EQ(TextOf(kContent + "/BoxGem/TextGem1"), "Gem Set: Ruby");
    // The label of an unfilled cell is hidden along with the cell.
    EXPECT_FALSE(Shows(kContent + "/BoxGem/TextGem2"));
}

TEST_F(PopupSkillDetailEnemyTest, AGemCellOpensTheGemsDetailWithItsWholeId) {
    // Tapping a gem opens another popup, PopupItemInfo, so the item templates are needed here on
    // top of those from SetUp.
    ItemTemplates::RegisterAll();
    ASSERT_TRUE(Open(skillfixture::Hero()));
    ASSERT_TRUE(Click(kContent + "/TabBar/TabGem"));
    pbdson::ListCommonVector reply;
    reply.aVector().push_back(GemRecord(kBigGem, 6));
    Deliver(DataSender::GEM_ENEMEY_INFOR, NetworkController::Selialize(reply));
    // The cell's handler is called directly, so this checks what a tap leads to and not whether
    // the pointer reaches the cell.
    Find(kContent + "/BoxGem/Gem0")->Get<ItemGemUI>()->OnItemClick();
    RunFrames(2);
    EXPECT_EQ(TextOf("Canvas/PopupItemInfo(Clone)/Content/TextTitle"),
              "ID Ingame: " + std::to_string(kBigGem));
}

TEST_F(PopupSkillDetailEnemyTest, AMalformedGemIsSkippedAndTheRestStillShow) {
    ASSERT_TRUE(Open(skillfixture::Hero()));
    ASSERT_TRUE(Click(kContent + "/TabBar/TabGem"));
    pbdson::ListCommonVector reply;
    // "1,x" is not a pair of numbers, so this record cannot be read. Its place is still used up:
    // cell 0 stays hidden and the second gem goes to cell 1, not to the first free cell.
    reply.aVector().push_back(GemRecord(1, 4, "1,x"));
    reply.aVector().push_back(GemRecord(2, 6));
    Deliver(DataSender::GEM_ENEMEY_INFOR, NetworkController::Selialize(reply));
    EXPECT_FALSE(GemShown(0));
    EXPECT_TRUE(GemShown(1));
    EXPECT_EQ(TextOf(kContent + "/BoxGem/TextGem1"), "Gem Set: Jade");
}

TEST_F(PopupSkillDetailEnemyTest, CloseTellsTheOpenerAndTheEnemyGemReaderKeepsWornState) {
    auto popup = Open(skillfixture::Hero());
    PopupSkillDetailEnemy* told = nullptr;
    popup->SetClickCloseCallback([&](PopupSkillDetailEnemy* p) { told = p; });
    ASSERT_TRUE(Click(kContent + "/ButtonClose"));
    // The callback is handed the popup itself. The two are compared before time runs on, since
    // after closing the Ref is empty and can no longer give the pointer.
    EXPECT_EQ(told, popup.get());
    RunFor(1);
    EXPECT_FALSE(popup);

    auto gem = ItemGem::FromRecord(GemRecord(kBigGem, 6));
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->m_NumberUsed, 1);  // hero 55 wears it
    EXPECT_EQ(gem->m_Number, 1);
}

}  // namespace
