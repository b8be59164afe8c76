// The tool equipment tab inside the tool hero panel: the amulet slot's look, the choice reset on each
// load, the amulet picker's grid and lines, and the saved artifact-amulet slots against the workspace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "content/DbManager.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroSlotEquipment.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/HeroStoneUI.h"
#include "items/PopupItemInfo.h"
#include "state/context/StaticData.h"
#include "tools/DataCacheToServe.h"
#include "tools/EffectElemet.h"
#include "tools/HeroBattleToolData.h"
#include "tools/PanelHeroEquipmentToolBattleV2.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/PopupAmuletAll.h"
#include "tools/SlotAA.h"

namespace {

using tooltest::Longs;

// The value lies past the 32-bit range (4294967295), so an id narrowed anywhere between the slot
// and the 823 payload would fail the comparison in the saved-slot test.
constexpr int64_t kBigId = 6000000007LL;

std::shared_ptr<HeroStoneModel> Amulet(int id, size_t groups, size_t lines) {
    auto amulet = std::make_shared<HeroStoneModel>(id, "Amulet" + std::to_string(id), 1, 1);
    for (size_t g = 0; g < groups; ++g) {
        EffectStone group;
        for (size_t i = 0; i < lines; ++i) {
            PointModel line;
            line.points = {PointModel::ATTACK, static_cast<int>(10 * g + i + 1)};
            group.m_PointModels.push_back(line);
        }
        amulet->m_Effects->push_back(group);
    }
    return amulet;
}

class PanelHeroEquipmentToolBattleV2Test : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        RegisterToolTemplates();
        PopupItemInfo::RegisterTemplate();
        dbfixture::AddHero(11, 5, HeroFaction::FOREST);
        // The order matters to the tests. Amulet 2 comes first, so the picker starts on it; 11
        // stands before 10, which shows that the picker filters by id and not by position; 10 is
        // last, so that `back()` reaches the amulet without lines.
        auto& amulets = DbManager::GetInstance().m_ListHeroStoneModel;
        amulets = {Amulet(2, 2, 3), Amulet(3, 1, 1), Amulet(11, 1, 1), Amulet(10, 0, 0)};
        StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
        StaticData::m_DataCachedToServe.reset();
    }
    // Key 11 and star 5 match the row that SetUp adds to the static data. An `amulet` of 0 means
    // that none is worn, and the tab then reports an amuletID of -1.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int level = 10, bool nft = false, int amulet = 0) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 11;
        hero->m_HeroId = id;
        hero->m_Star = 5;
        hero->m_Level = level;
        hero->m_IsHeroNFT = nft;
        hero->m_StoneId = amulet;
        return hero;
    }
    // Puts the hero in the tool store as well as in the panel's list, then switches to the
    // equipment tab after the opening time has run. The returned tab belongs to `panel`, so the
    // reference must not be used once that panel is destroyed.
    PanelHeroEquipmentToolBattleV2& Open(std::shared_ptr<HeroModel> hero) {
        StaticData::m_ToolBattle->m_Heroes->push_back(hero);
        panel = PanelHeroInfoToolBattleV2::ShowUp(hero, {hero});
        RunFor(0.5f);
        panel->OnTabActive(0, PanelHeroInfoToolBattleV2::TAB_HERO_EQUIPMENT);
        RunFrames(1);
        return *panel->m_PanelHeroEquipment;
    }
    static PopupAmuletAll* Picker() { return engine::SceneObject::FindFirst<PopupAmuletAll>(); }
    // Take `SentActions().size()` as `start` just before the step under test; opening the panel
    // already sends requests, and these would otherwise mix with the expected ids.
    std::vector<int> SentIdsFrom(size_t start) const {
        std::vector<int> ids;
        const auto sent = SentActions();
        for (size_t i = start; i < sent.size(); ++i) ids.push_back(sent[i].id);
        return ids;
    }
    PanelHeroInfoToolBattleV2* panel = nullptr;
};

TEST_F(PanelHeroEquipmentToolBattleV2Test, TheAmuletSlotCanBeUnlockedOnlyAtLevelFortyForAnNftHero) {
    struct Case {
        int level;
        bool nft;
        bool canUnlock;
    };
    // Level 40 with an NFT hero is the one passing case; each of the other two breaks a single
    // condition, so neither level nor NFT state can unlock the slot alone.
    for (const Case& c : {Case{40, true, true}, Case{40, false, false}, Case{39, true, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.nft ? " nft" : ""));
        auto& tab = Open(Hero(1, c.level, c.nft));
        EXPECT_EQ(tab.m_SlotStone->m_GoUnlock->activeSelf(), c.canUnlock);
        EXPECT_EQ(tab.m_SlotStone->m_GoLock->activeSelf(), !c.canUnlock);
        EXPECT_EQ(tab.amuletID, -1);
        // The panel has to go before the next pass, because Open shows a new one and overwrites
        // `panel`.
        engine::DestroyImmediate(panel->sceneObject());
    }
}

TEST_F(PanelHeroEquipmentToolBattleV2Test, EachLoadResetsTheChoiceAndAWornAmuletGivesOnlyItsId) {
    auto hero = Hero(1, 50, true, 3);
    auto& tab = Open(hero);
    // The worn amulet 3 fills its id alone. Effect and index stay -1, so a worn amulet does not
    // count as a chosen line.
    EXPECT_EQ((Longs{tab.artifactID, tab.amuletID, tab.amuletEffect, tab.amuletIndex}),
              (Longs{-1, 3, -1, -1}));
    // Saving right away is refused: no line is chosen.
    tab.ButtonSave();
    // The artifact is checked before the amulet's line: both are -1 here, yet the toast names the
    // artifact.
    EXPECT_EQ(Toast::LastText(), "You need select Artifact");
    tab.ShowAllAmulet();
    RunFrames(2);
    ASSERT_TRUE(Picker());
    // Nothing was clicked in the picker, so Use takes what it preselects: the first amulet (2) and
    // its first line (effect 0, index 0).
    Picker()->Use();
    RunFrames(1);
    EXPECT_EQ((Longs{tab.amuletID, tab.amuletEffect, tab.amuletIndex}), (Longs{2, 0, 0}));
    // Loading the same hero again drops the picked 2/0/0 and goes back to the worn amulet, which
    // keeps a choice from leaking from one hero to the next.
    tab.LoadHeroItemsAndStone(hero);
    EXPECT_EQ((Longs{tab.artifactID, tab.amuletID, tab.amuletEffect, tab.amuletIndex}),
              (Longs{-1, 3, -1, -1}));
}

TEST_F(PanelHeroEquipmentToolBattleV2Test,
       ThePickerOffersAmuletsUpToTenAndTheFifthOfSixLinesIsEffectOneIndexOne) {
    auto& tab = Open(Hero(1));
    tab.ShowAllAmulet();
    RunFrames(2);
    PopupAmuletAll* picker = Picker();
    ASSERT_TRUE(picker);
    std::vector<int> offered;
    for (const auto& amulet : picker->m_Amulets) offered.push_back(amulet->m_StoneId);
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 10}));
    EXPECT_EQ(picker->pool->childCount(), 3);
    // Amulet 2 has 2 groups of 3 lines, and the picker shows them as one flat list of 6.
    ASSERT_EQ(picker->lstEffectElement.size(), 6u);
    EXPECT_EQ(picker->pointModel, picker->lstEffectElement[0]->GetPointModel());
    // Position 4 comes after the three lines of group 0 (positions 0 to 2), so it is the second
    // line of group 1: effect 1, index 1.
    picker->lstEffectElement[4]->OnClick();
    EXPECT_TRUE(picker->lstEffectElement[4]->m_check->activeSelf());
    EXPECT_FALSE(picker->lstEffectElement[0]->m_check->activeSelf());
    picker->Use();
    RunFor(1);
    EXPECT_EQ((Longs{tab.amuletID, tab.amuletEffect, tab.amuletIndex}), (Longs{2, 1, 1}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Amulet Use : Id 2 --- Effect :1 --- index 1"));
    // The closed popup may still be found after a second, so the check also accepts one that is
    // being destroyed or is inactive.
    EXPECT_FALSE(Picker() && !Picker()->sceneObject()->IsDestroying() &&
                 Picker()->sceneObject()->activeInHierarchy());
}

TEST_F(PanelHeroEquipmentToolBattleV2Test, AnAmuletWithoutLinesKeepsTheLineChoiceAndAnEmptySlotOpensNothing) {
    auto& tab = Open(Hero(1));
    tab.ShowAllAmulet();
    RunFrames(2);
    PopupAmuletAll* picker = Picker();
    ASSERT_TRUE(picker);
    const PointModel* chosen = picker->pointModel;
    // The last amulet is 10, built with zero groups, so its line list is empty.
    picker->ClickAmulet(picker->m_Amulets.back());
    EXPECT_TRUE(picker->lstEffectElement.empty());
    // Clicking an amulet without lines does not clear `pointModel`; the line chosen for amulet 2
    // stays.
    EXPECT_EQ(picker->pointModel, chosen);

    HeroSlotEquipment* weapon = tab.GetSlotEquipment(EquipmentType::WEAPON);
    ASSERT_TRUE(weapon);
    EXPECT_FALSE(weapon->m_ItemEquipment);
    // SetUp registered the item popup's template, so the popup could open here; it stays closed
    // because the weapon slot holds no item.
    tab.OnSlotEquipmentClick(weapon);
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupItemInfo>(), nullptr);
}

TEST_F(PanelHeroEquipmentToolBattleV2Test, ASavedSlotSavedTwiceKeepsOneRecordAndSends826Then827Then823) {
    auto& tab = Open(Hero(kBigId));
    ASSERT_EQ(tab.m_ListSlotAA.size(), 4u);
    SlotAA& slot = *tab.m_ListSlotAA[1];
    EXPECT_EQ(slot.m_HeroId, kBigId);
    // Slot numbers count from 1 while the list counts from 0, so list entry 1 is slot 2. The saved
    // record carries the slot number.
    EXPECT_EQ(slot.m_SlotIndex, 2);
    size_t start = SentActions().size();
    slot.OnClickSave();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), SlotAA::kToastIncomplete);
    EXPECT_TRUE(SentIdsFrom(start).empty());

    slot.m_ArtifactId = 7;
    slot.m_AmuletId = 2;
    slot.m_AmuletEffect = 1;
    slot.m_AmuletIndex = 0;
    // Before the workspace has been read nothing is saved; the workspace is asked again.
    slot.OnClickSave();
    RunFrames(1);
    // With `m_DataCachedRead` still false, the click sends a lone 827 and creates no workspace.
    // Saving at this point could overwrite stored records that the client has not seen yet.
    EXPECT_EQ(SentIdsFrom(start), (std::vector<int>{827}));
    EXPECT_FALSE(StaticData::m_DataCachedToServe);
    start = SentActions().size();
    StaticData::m_DataCachedRead = true;  // the tool scene read an empty workspace
    slot.OnClickSave();
    // The second save differs in the index alone, so the record left at the end shows which of the
    // two saves won.
    slot.m_AmuletIndex = 2;
    slot.OnClickSave();
    RunFrames(1);
    // Each click sends its own three requests in order: the workspace text (826), the request to
    // read it again (827) and the equipment (823).
    EXPECT_EQ(SentIdsFrom(start), (std::vector<int>{826, 827, 823, 826, 827, 823}));
    ASSERT_TRUE(StaticData::m_DataCachedToServe);
    const auto& records = *StaticData::m_DataCachedToServe->m_ListSlotAACached;
    // The second save replaces the record of slot 2 instead of adding another, and that record
    // ends with index 2.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ((Longs{records[0]->m_SlotId, records[0]->m_ArtifactId, records[0]->m_AmuletId,
                     records[0]->m_AmuletEff, records[0]->m_AmuletIndex}),
              (Longs{2, 7, 2, 1, 2}));
    // The payload order is hero id, artifact, amulet, effect, index.
    EXPECT_EQ(SentPayloads(823).back().aLong(), (Longs{kBigId, 7, 2, 1, 2}));
    EXPECT_EQ(SentPayloads(826).back().aString().at(0), StaticData::m_DataCachedToServe->ToStoredText());
}

TEST_F(PanelHeroEquipmentToolBattleV2Test,
       TheWorkspaceFillsTheSavedSlotsByPositionOrToastsWhenTheyAreTooMany) {
    auto& tab = Open(Hero(1));
    auto workspace = std::make_shared<DataCacheToServe>();
    auto& records = *workspace->m_ListSlotAACached;
    // The last two arguments are index, then effect: 0, 1 comes out below as effect 1, index 0.
    // The slot number 4 does not decide the place; as the first record it fills the first slot.
    records.push_back(std::make_shared<SlotAACachedData>(4, 7, 3, 0, 1));
    records.push_back(std::make_shared<SlotAACachedData>(1, 8, 99, 2, 0));
    tab.InitDataCached(workspace);
    const SlotAA& first = *tab.m_ListSlotAA[0];
    EXPECT_EQ((Longs{first.m_ArtifactId, first.m_AmuletId, first.m_AmuletEffect, first.m_AmuletIndex}),
              (Longs{7, 3, 1, 0}));
    EXPECT_TRUE(first.m_HeroSlotStone->m_StoneUI->sceneObject()->activeSelf());
    // An amulet the static data lacks: an empty slot and a log line.
    const SlotAA& second = *tab.m_ListSlotAA[1];
    EXPECT_EQ(second.m_AmuletId, 99);
    EXPECT_FALSE(second.m_HeroSlotStone->m_StoneUI->sceneObject()->activeSelf());
    // An unknown amulet leaves both the stone and the lock hidden, and the id 99 is still kept in
    // the slot.
    EXPECT_FALSE(second.m_HeroSlotStone->m_GoLock->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "names amulet 99"));

    // Two records plus three make five, one more than the tab's four slots.
    for (int i = 0; i < 3; ++i) records.push_back(std::make_shared<SlotAACachedData>(9, 1, 1, 1, 1));
    const int toasts = Toast::ShownCount();
    tab.InitDataCached(workspace);
    // The toast count rises by five, which is the number of records and not the one that is in
    // excess.
    EXPECT_EQ(Toast::ShownCount(), toasts + 5);
    EXPECT_EQ(Toast::LastText(), "Error!!!");
    EXPECT_EQ(tab.m_ListSlotAA[0]->m_ArtifactId, 7);
}

TEST_F(PanelHeroEquipmentToolBattleV2Test, TheSlotBoxToggles) {
    auto& tab = Open(Hero(1));
    EXPECT_FALSE(tab.m_BoxQuickPickAmuletAndArtifact->activeSelf());
    tab.ButtonOnOffBoxQuickAA();
    EXPECT_TRUE(tab.m_BoxQuickPickAmuletAndArtifact->activeSelf());
    tab.ButtonOnOffBoxQuickAA();
    EXPECT_FALSE(tab.m_BoxQuickPickAmuletAndArtifact->activeSelf());
}

}  // namespace
