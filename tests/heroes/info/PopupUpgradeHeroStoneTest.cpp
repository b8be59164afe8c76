// The stone cell's pictures by type, the worn stone's press offering convert and (with a next stone)
// upgrade, and the upgrade popup against scripted 236, 232, 235 and 238 replies up to "Maxed".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WornItemFixture.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/BoxStoneInfo.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/HeroStoneUI.h"
#include "heroes/info/PopupHeroStoneInfo.h"
#include "heroes/info/PopupUpgradeHeroStone.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/items/ItemConsumable.h"

namespace {

using Longs = std::vector<int64_t>;

// Puts three stones in the store, hero 77 in the inventory and 100 pelk in the context, which the
// tests then adjust. Upgrading stones 1, 2 and 3 costs 10, 20 and 30 pelk, converting them 1, 2
// and 3, so a displayed cost tells both the stone and the mode it was read for.
class PopupUpgradeHeroStoneTest : public WornItemFixture {
protected:
    void SetUp() override {
        // The base setup empties the inventory and the static store, so the stones and the hero
        // have to be added after it.
        WornItemFixture::SetUp();
        for (int id = 1; id <= 3; ++id) {
            // The third argument links the stones into a chain: stone 3 gets 4, an id that no
            // stone here has, which makes it the end of the upgrades.
            auto stone = std::make_shared<HeroStoneModel>(id, "Stone" + std::to_string(id), id + 1, id);
            stone->m_UpgradePelkCost = 10 * id;
            stone->m_ConvertPelkCost = id;
            DbManager::GetInstance().m_ListHeroStoneModel.push_back(stone);
        }
        MiscData::m_MaxLevelStone = 3;
        Hero(77, HeroClass::MAGE);
        GameContext::GetIntance().m_PelkToken = 100;
    }
    // Packs a scripted reply as the serialized vector that Deliver hands on. Either list may be
    // empty: the stone info reply carries texts only, and the malformed upgrade reply leaves out
    // its number.
    static engine::Bytes Reply(Longs numbers, std::vector<std::string> texts) {
        pbdson::CommonVector v;
        v.aLong() = std::move(numbers);
        v.aString() = std::move(texts);
        return NetworkController::Selialize(v);
    }
    static std::string DescOf(const engine::Ref<BoxStoneInfo>& box) { return box->m_TextDesc->text(); }
};

// Background and frame are chosen separately. Types 2 and 6 use their own number for both, type 7
// takes background 11 with frame 5, and types 1 and 8 get 11 for both.
TEST_F(PopupUpgradeHeroStoneTest, TheStoneCellsPicturesFollowItsType) {
    struct Case {
        int type;
        const char* bgr;
        const char* frame;
    };
    const Case cases[] = {{2, "bgr_equipment_2", "border_equipment_2"},
                          {6, "bgr_equipment_6", "border_equipment_6"},
                          {7, "bgr_equipment_11", "border_equipment_5"},
                          {1, "bgr_equipment_11", "border_equipment_11"},
                          {8, "bgr_equipment_11", "border_equipment_11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const HeroStoneUI::Look look = HeroStoneUI::LookOfType(c.type);
        EXPECT_STREQ(look.background, c.bgr);
        EXPECT_STREQ(look.frame, c.frame);
    }
}

// Stone 2 can become stone 3, so both actions show. Stone 3 has no successor in the store, so only
// convert remains.
TEST_F(PopupUpgradeHeroStoneTest, AWornStoneOffersUpgradeOnlyWhenTheNextStoneExists) {
    for (int id : {2, 3}) {
        SCOPED_TRACE(id);
        HeroSlotStone::ShowStoneInfo(77, DbManager::GetInstance().GetHeroStoneModelCopy(id));
        // The popup is found by its type, so the one from the previous pass must already be gone.
        // That is why the loop ends with DestroyImmediate, which does not wait for a frame.
        auto* info = engine::SceneObject::FindFirst<PopupHeroStoneInfo>();
        ASSERT_NE(info, nullptr);
        RunFrames(2);
        EXPECT_TRUE(info->m_GoButtonAction1->activeSelf());
        EXPECT_EQ(info->m_TextAction1->text(), "Convert");
        EXPECT_EQ(info->m_GoButtonAction2->activeSelf(), id == 2);
        EXPECT_EQ(SentPayloads(DataSender::HERO_GET_STONE_INFO).back().aLong(), Longs({77}));
        Deliver(DataSender::HERO_GET_STONE_INFO, Reply({}, {"Fire +5"}));
        EXPECT_EQ(info->m_TextDesc->text(), "Fire +5");
        engine::DestroyImmediate(info->sceneObject());
    }
}

// One popup is kept open from stone 1 to stone 3, so each reply has to refresh both boxes, the
// button and the max box in place. The 100 pelk from the setup covers the two upgrades, 10 + 20.
TEST_F(PopupUpgradeHeroStoneTest, UpgradesWalkUpToMaxed) {
    PopupUpgradeHeroStone* popup = PopupUpgradeHeroStone::ShowUp(77, 1, PopupUpgradeHeroStone::MODE_UPGRADE);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    Deliver(DataSender::HERO_GET_STONE_INFO, Reply({}, {"Now", "Next"}));
    EXPECT_EQ(DescOf(popup->m_BoxStone1), "Now");
    EXPECT_EQ(popup->m_BoxStone2->m_TextName->text(), "Stone2");
    // The reply's second text, "Next", is not shown in upgrade mode: the second box names the next
    // stone but keeps its description hidden.
    EXPECT_EQ(DescOf(popup->m_BoxStone2), "????");
    EXPECT_EQ(popup->m_TextPelkCost->text(), "10");
    EXPECT_FALSE(popup->m_GoBoxMaxLevel->activeSelf());

    struct Step {
        int64_t newId;
        std::string box2Name, box2Desc;
        bool upgradeButton, maxBox;
    };
    // After the reply with 2 the second box moves on to Stone3, still undescribed. After the reply
    // with 3 there is no further stone, so that box repeats Stone3 as "Maxed" and the button gives
    // way to the max box.
    const Step steps[] = {{2, "Stone3", "????", true, false}, {3, "Stone3", "Maxed", false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.newId);
        // The handler is called directly and not through the button, so this makes sure that the
        // button is there to be pressed at each step.
        ASSERT_TRUE(popup->m_GoButtonUpgrade->activeSelf());
        popup->ButtonUpgradeClick();
        RunFrames(2);
        EXPECT_EQ(SentPayloads(DataSender::HERO_UPGRADE_STONE).back().aLong(), Longs({77, 0}));
        Deliver(DataSender::HERO_UPGRADE_STONE, Reply({s.newId}, {"Stronger"}));
        EXPECT_EQ(popup->m_BoxStone1->m_TextName->text(), "Stone" + std::to_string(s.newId));
        EXPECT_EQ(DescOf(popup->m_BoxStone1), "Stronger");
        EXPECT_EQ(popup->m_BoxStone2->m_TextName->text(), s.box2Name);
        EXPECT_EQ(DescOf(popup->m_BoxStone2), s.box2Desc);
        EXPECT_EQ(popup->m_GoButtonUpgrade->activeSelf(), s.upgradeButton);
        EXPECT_EQ(popup->m_GoBoxMaxLevel->activeSelf(), s.maxBox);
    }
    // A reply without its stone id changes nothing.
    Deliver(DataSender::HERO_UPGRADE_STONE, Reply({}, {"Bad"}));
    EXPECT_EQ(DescOf(popup->m_BoxStone1), "Stronger");
}

// Converting stone 2 costs 2 pelk: 1 is refused with a toast and no request, exactly 2 passes. The
// popup is not reopened in between, so the balance must be read at the click.
TEST_F(PopupUpgradeHeroStoneTest, ShortPelkSendsNothingAndConvertWaitsForSave) {
    GameContext::GetIntance().m_PelkToken = 1;
    PopupUpgradeHeroStone* popup = PopupUpgradeHeroStone::ShowUp(77, 2, PopupUpgradeHeroStone::MODE_CONVERT);
    RunFrames(2);
    EXPECT_FALSE(popup->m_GroupActionUpgrade->activeSelf());
    // Nothing has been converted yet, so there is no candidate to save and the disabled picture
    // stands in for the save button.
    EXPECT_TRUE(popup->m_GoButtonSaveDisable->activeSelf());
    EXPECT_FALSE(popup->m_GoButtonSave->activeSelf());
    EXPECT_EQ(popup->m_TextPelkCost->text(), "2");
    popup->ButtonConvertClick();
    RunFrames(2);
    EXPECT_TRUE(SentPayloads(DataSender::HERO_CONVERT_STONE).empty());
    EXPECT_EQ(Toast::LastText(), "Not enough pelk");

    GameContext::GetIntance().m_PelkToken = 2;
    popup->ButtonConvertClick();
    RunFrames(2);
    EXPECT_EQ(SentPayloads(DataSender::HERO_CONVERT_STONE).back().aLong(), Longs({77}));
    // The reply puts the candidate in the second box, and only then does the real save button
    // replace the disabled one.
    Deliver(DataSender::HERO_CONVERT_STONE, Reply({2}, {"Candidate"}));
    EXPECT_EQ(DescOf(popup->m_BoxStone2), "Candidate");
    EXPECT_TRUE(popup->m_GoButtonSave->activeSelf());
    EXPECT_FALSE(popup->m_GoButtonSaveDisable->activeSelf());
    popup->ButtonSaveClick();
    RunFrames(2);
    EXPECT_EQ(SentActions().back().id, DataSender::HERO_SAVE_CONVERTED_STONE);
    Deliver(DataSender::HERO_SAVE_CONVERTED_STONE);
    // The save reply starts the closing; a second of running time lets the popup disappear before
    // it is searched for.
    RunFor(1.0f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupUpgradeHeroStone>(), nullptr);
}

// Materials are picked by the hero's faction, so the faction is set before the popup opens. None
// of item 501 is held against 5 needed, which shows red; 3 of item 502 are held against 2 needed,
// which stays white.
TEST_F(PopupUpgradeHeroStoneTest, EpicMaterialsOfTheHerosFactionShowRedWhenShort) {
    PlayerInventory::GetInstance().GetHeroModelById(77)->m_Faction = HeroFaction::FOREST;
    dbfixture::AddConsumable(501);
    dbfixture::AddConsumable(502);
    auto held = std::make_shared<ItemConsumable>();
    held->m_ItemKey = 502;
    held->m_Number = 3;
    PlayerInventory::GetInstance().m_LstItemConsumable = {held};
    auto& stones = DbManager::GetInstance().m_ListHeroStoneModel;
    // Each material takes four numbers, the last two being the item key and the amount, so this
    // list makes two cells, "5" and "2". The DARK entry asks for 9 of the same item and would
    // betray a wrong faction.
    stones[0]->m_LstDataEpic->emplace_back(HeroFaction::FOREST, Longs{3, 1, 501, 5, 3, 1, 502, 2}, Longs{});
    stones[0]->m_LstDataEpic->emplace_back(HeroFaction::DARK, Longs{3, 1, 501, 9}, Longs{});
    stones[1]->m_LstDataEpic->emplace_back(HeroFaction::FOREST, Longs{3, 1, 501, 1}, Longs{});

    PopupUpgradeHeroStone* popup = PopupUpgradeHeroStone::ShowUp(77, 1, PopupUpgradeHeroStone::MODE_UPGRADE);
    ASSERT_NE(popup, nullptr);
    struct Cell {
        std::string number;
        KvColor color;
    };
    // Reads the cells afresh at each call and skips inactive ones, since cells that are no longer
    // needed stay in the list. WHITE here only means "not red": any other colour is reported as
    // WHITE.
    auto shown = [&] {
        std::vector<Cell> cells;
        for (const auto& go : popup->lstGoItemEpicUpgrade) {
            if (!go->activeSelf()) continue;
            auto* text = go->FindChild("ItemConsumableUI/TextNumber")->Get<engine::Text>();
            cells.push_back({text->text(), text->color() == GameItem::GetColor(KvColor::RED)
                                               ? KvColor::RED
                                               : KvColor::WHITE});
        }
        return cells;
    };
    auto cells = shown();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].number, "5");
    EXPECT_EQ(cells[0].color, KvColor::RED);
    EXPECT_EQ(cells[1].number, "2");
    EXPECT_EQ(cells[1].color, KvColor::WHITE);
    // A shorter list keeps the cells made before and hides the extra one.
    popup->SetStone1(DbManager::GetInstance().GetHeroStoneModelCopy(2));
    EXPECT_EQ(popup->lstGoItemEpicUpgrade.size(), 2u);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].number, "1");
    // A stone without materials for the faction shows none.
    popup->SetStone1(DbManager::GetInstance().GetHeroStoneModelCopy(3));
    EXPECT_TRUE(shown().empty());
}

}  // namespace
