// The shard fusion scene, reached by its name: the faction cards listed, each output's recipe and
// held/needed counts by batch, the batch field's and buttons' rules, Fuse's checks and request, the
// reply's reward and reload, and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "items/fusion/BoxFusingShard.h"
#include "items/fusion/FusingHeroSceneNew.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShardUI.h"
#include "state/context/StaticData.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr int kType = ItemShard::TYPE_SHARD_HERO;

// Table records keep the default number of -1; the inventory's cards pass a real count.
std::shared_ptr<ItemShard> Card(int key, int64_t number = -1) {
    auto card = std::make_shared<ItemShard>();
    card->m_ItemKey = key;
    card->m_ShardType = kType;
    card->m_Number = number;
    card->m_ItemName = "Card " + std::to_string(key);
    return card;
}

// Packs the numbers into the serialized body that Deliver hands over as a reply.
engine::Bytes Numbers(std::vector<int64_t> longs) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    return NetworkController::Selialize(v);
}

class FusingHeroSceneNewTest : public ServerFeedbackFixture {
protected:
    // Unlike a plain setup, this one also loads the scene, so the table and inventory must be
    // filled first. A fatal failure here skips the test body, which is why the tests use scene and
    // box unchecked.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ItemCellTemplates::RegisterAll();
        PopupShowBonusEffect::RegisterTemplate();
        FusingHeroSceneNew::RegisterScene();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // Table order, with a hero shard and a special shard that are not faction cards; 20005 is missing.
        for (int key : {5, 20003, 30004, 20000, 10000, 30000, 20004, 40014, 30005})
            DbManager::GetInstance().m_ListItemShard.push_back(Card(key));
        // 120 and 1800 cover exactly two batches of 20003, at 60 and 900 each. 60 and 90 cover one
        // batch of 30004, at 50 and 90, but not two.
        PlayerInventory::GetInstance().m_LstItemShard = {Card(20000, 120), Card(10000, 1800), Card(30000, 60),
                                                         Card(20004, 90)};
        engine::SceneManager::LoadScene(FusingHeroSceneNew::kSceneName);
        RunFrames(3);
        auto scenes = engine::SceneObject::FindAll<FusingHeroSceneNew>();
        scene = scenes.empty() ? nullptr : scenes[0];
        ASSERT_NE(scene, nullptr);
        box = scene->m_BoxFusingShard.get();
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
    // Passes the table's record, not the held one, and calls the scene's handler without a tap.
    void Choose(int key) { scene->OnClickItemShardToFusing(DbManager::GetInstance().GetItemShard(key)); }
    // SetText notifies, so the field's rule runs on the new text. Tests that need the raw text to
    // stay use SetTextWithoutNotify.
    void Type(const std::string& text) { box->m_FieldNumItemOutput->SetText(text); }
    std::string Field() const { return box->m_FieldNumItemOutput->text(); }
    static bool Green(const engine::Text* t) { return t->color() == BoxFusingShard::kEnough; }

    const std::string kBox = "Canvas/BoxFusingShard";
    FusingHeroSceneNew* scene = nullptr;
    BoxFusingShard* box = nullptr;
};

TEST_F(FusingHeroSceneNewTest, TheGridListsTheFactionCardsInTableOrderBehindPlaceholders) {
    std::vector<int> shown;
    for (engine::SceneObject* go : scene->m_GridPool->getListGoCellActive())
        shown.push_back(go->Get<ItemShardUI>()->m_ItemShard->m_ItemKey);
    // 5, 20000, 10000, 30000 and 40014 are left out. 30004 ahead of 20004 shows the table's order
    // being kept, not a sort by key.
    EXPECT_EQ(shown, (std::vector<int>{20003, 30004, 20004, 30005}));
    EXPECT_TRUE(IsActive(kBox + "/ItemOutFake"));
    EXPECT_FALSE(IsActive(kBox + "/ItemOutPut"));
    // A tap on a card chooses it.
    scene->m_GridPool->getListGoCellActive()[0]->Get<ItemShardUI>()->OnItemClick();
    EXPECT_FALSE(IsActive(kBox + "/ItemOutFake"));
    EXPECT_TRUE(IsActive(kBox + "/ItemOutPut"));
    EXPECT_EQ(scene->m_CurrentOutputItem->m_ItemKey, 20003);
}

TEST_F(FusingHeroSceneNewTest, EachOutputNeedsItsRecipeTimesTheBatches) {
    struct Case {
        int output;
        std::string batches;
        int input1, input2;
        std::string text1, text2, out;
        bool green;
    };
    // Needs and output are the recipe times the batches: two batches of 20003 take 2 x 60 and 2 x
    // 900 and give 2 x 30 = 60. A third would need 180 of the 120 held, so it turns the texts and
    // is refused.
    const Case cases[] = {
        {20003, "1", 20000, 10000, "120/60", "1800/900", "30", true},
        {20003, "2", 20000, 10000, "120/120", "1800/1800", "60", true},
        {20003, "3", 20000, 10000, "120/180", "1800/2700", "90", false},
        {30004, "1", 30000, 20004, "60/50", "90/90", "50", true},
        {30004, "2", 30000, 20004, "60/100", "90/180", "100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.output) + " x" + c.batches);
        Choose(c.output);
        // Choosing a card puts the batch back to 1, whatever the previous row typed.
        EXPECT_EQ(Field(), "1");
        Type(c.batches);
        EXPECT_EQ(scene->m_ItemInput_1->m_ItemKey, c.input1);
        EXPECT_EQ(scene->m_ItemInput_2->m_ItemKey, c.input2);
        EXPECT_EQ(TextOf(kBox + "/TextInput_1"), c.text1);
        EXPECT_EQ(TextOf(kBox + "/TextInput_2"), c.text2);
        EXPECT_EQ(TextOf(kBox + "/TextOutput"), c.out);
        // In each row the two inputs are both enough or both short, so one flag serves both texts.
        EXPECT_EQ(Green(box->m_TextInput_1.get()), c.green);
        EXPECT_EQ(Green(box->m_TextInput_2.get()), c.green);
        // Sent requests pile up over the rows, so each row compares with the number before its own
        // click.
        const size_t before = SentPayloads(DataSender::FUSING_CARD).size();
        box->ButtonFusingClick();
        RunFrames(2);
        const auto sent = SentPayloads(DataSender::FUSING_CARD);
        if (c.green) {
            ASSERT_EQ(sent.size(), before + 1);
            // The second number is the count of batches, not of cards: 2 stands for 60 cards of
            // 20003.
            EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{c.output, std::stoi(c.batches)}));
        } else {
            EXPECT_EQ(sent.size(), before);
            EXPECT_EQ(Toast::LastText(), "Not enough resource!");
        }
    }
}

TEST_F(FusingHeroSceneNewTest, TheBatchFieldAndButtonsKeepTheCountBetweenOneAndAHundred) {
    Choose(20003);
    struct Step {
        const char* name;
        const char* typed;  // null: a button instead
        int button;         // +1 plus, -1 minus
        std::string field;
    };
    // The steps run in sequence, each starting from the field the last one left: 250 is cut to
    // 100, plus stays there, minus gives 99. Moving a step changes what the next expects. Plus
    // does nothing at 0, though it works at 1.
    const Step steps[] = {
        {"above the limit", "250", 0, "100"}, {"plus at 100", nullptr, +1, "100"},
        {"minus at 100", nullptr, -1, "99"},  {"negative", "-5", 0, "1"},
        {"minus at 1", nullptr, -1, "1"},     {"plus at 1", nullptr, +1, "2"},
        {"not a number", "many", 0, "1"},     {"empty is ignored", "", 0, ""},
        {"zero stays", "0", 0, "0"},          {"plus at 0", nullptr, +1, "0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.typed)
            Type(s.typed);
        else if (s.button > 0)
            box->ButtonPlusClick();
        else
            box->ButtonMinusClick();
        EXPECT_EQ(Field(), s.field);
    }
    // Zero batches with enough cards: Fuse sends nothing and says nothing.
    const int toasts = Toast::ShownCount();
    box->ButtonFusingClick();
    RunFrames(2);
    EXPECT_TRUE(SentPayloads(DataSender::FUSING_CARD).empty());
    EXPECT_EQ(Toast::ShownCount(), toasts);
    // A text that is not a number reaching Fuse.
    box->m_FieldNumItemOutput->SetTextWithoutNotify("x");
    // The silent set keeps "x" in the field, so Fuse meets it itself. Plus then replaces it with
    // 1.
    box->ButtonFusingClick();
    EXPECT_EQ(Toast::LastText(), "Invalid number");
    box->ButtonPlusClick();
    EXPECT_EQ(Field(), "1");
}

TEST_F(FusingHeroSceneNewTest, TheReplyPaysTheRewardShowsItAfterTheEffectAndReloadsTheBox) {
    Choose(20003);
    Type("2");
    box->ButtonFusingClick();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::FUSING_CARD).size(), 1u);
    const int m = BonusModel::BONUS_MATERIAL;
    // Shards come in groups of five: kind, shard type, key, new total, change. Two batches cost 2
    // x 60 and 2 x 900 and pay 2 x 30 = 60, which leaves both inputs at 0.
    Deliver(DataSender::FUSING_CARD,
            Numbers({m, kType, 20000, 0, -120, m, kType, 10000, 0, -1800, m, kType, 20003, 60, 60}));
    RunFrames(1);
    auto& inventory = PlayerInventory::GetInstance();
    // The player held no 20003 before, so the reward has to add the record and not just update
    // one.
    EXPECT_EQ(inventory.GetItemShard(20003)->m_Number, 60);
    // The reload resets the batch from 2 to 1 and reads the inventory again, so the reward must be
    // applied before it for the text to show 0 of 60.
    EXPECT_EQ(Field(), "1");
    EXPECT_EQ(TextOf(kBox + "/TextInput_1"), "0/60");
    EXPECT_FALSE(Green(box->m_TextInput_1.get()));
    // The reward is already in the inventory while its popup still waits; it is there 0.7 s later.
    EXPECT_EQ(Find("Canvas/PopupShowBonusEffect(Clone)"), nullptr);
    RunFor(0.7f);
    EXPECT_NE(Find("Canvas/PopupShowBonusEffect(Clone)"), nullptr);

    // A reply that does not decode changes nothing.
    Deliver(DataSender::FUSING_CARD, engine::Bytes{0xff, 0xff});
    RunFrames(1);
    EXPECT_EQ(inventory.GetItemShard(20003)->m_Number, 60);
}

TEST_F(FusingHeroSceneNewTest, ACardWithoutItsInputsEmptiesTheBox) {
    Choose(30005);  // its 4-star card 20005 is not in the table
    EXPECT_EQ(Toast::LastText(), "----- Error fusing item");
    EXPECT_FALSE(IsActive(kBox + "/ItemOutPut"));
    // The failed choice leaves no output, so Fuse must send nothing even though a card was tapped.
    box->ButtonFusingClick();
    RunFrames(2);
    EXPECT_TRUE(SentPayloads(DataSender::FUSING_CARD).empty());
}

TEST_F(FusingHeroSceneNewTest, HelpExplainsTheRecipesAndBackGoesHome) {
    ASSERT_TRUE(Click("Canvas/ButtonHelp"));
    RunFrames(2);
    auto helps = engine::SceneObject::FindAll<PopupHelp>();
    ASSERT_EQ(helps.size(), 1u);
    // The match is exact, including the two spaces before "faction". The amounts repeat the
    // recipes tested above: 60 make 30, and 50 make 50.
    EXPECT_NE(helps[0]->content_lb->text().find("30 four star card  faction A = 60 four star random card"),
              std::string::npos);
    EXPECT_NE(helps[0]->content_lb->text().find("50 five star card faction A = 50 five star random card"),
              std::string::npos);
    // Removed at once, so Back is tapped on the scene without the popup.
    engine::DestroyImmediate(helps[0]->sceneObject());
    // Any value but 0 would do; it makes the reset by Back visible.
    StaticData::m_CurrFusingHero = 5123;
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    EXPECT_EQ(StaticData::m_CurrFusingHero, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

}  // namespace
