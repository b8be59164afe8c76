// The sealed land on its widgets against scripted replies: the reward tables (split at -1, a short
// table refused and the old one kept), the status (too short, label clamp, the highest faction chosen),
// the wheel's turns and wraps, the level lists, the elite table of the light faction, the dark
// faction's challenge chain and the stored key that reopens the list after a battle only.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/SettingManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "modes/sealedland/CellSealedLand.h"
#include "modes/sealedland/PanelCenterSealedLand.h"
#include "modes/sealedland/SealedLandRewardMng.h"
#include "modes/sealedland/SealedLandScene.h"
#include "modes/sealedland/SealedLandSelectBattle.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

namespace {

using Longs = std::vector<int64_t>;

// Each inner vector becomes one entry of the message in the same order. The readers pick tables by
// position, so the order is part of the data.
engine::Bytes List(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return NetworkController::Selialize(list);
}

engine::Bytes Vector(Longs v) { return NetworkController::Selialize(nettest::Longs(std::move(v))); }

// n levels of powers base+1.., each winning `win` gold and sweeping `smash` gold.
std::vector<Longs> Tables(int n, int64_t normalBase, int64_t eliteBase) {
    // Gives six vectors: powers, win rewards and sweep rewards for the normal base, then the same
    // three for the elite base. With n = 3 and bases 100 and 900 the powers are 101 to 103 and 901
    // to 903, and the first sweep table is 1, 10, -1, 1, 20, -1, 1, 30, -1.
    std::vector<Longs> out;
    for (int64_t base : {normalBase, eliteBase}) {
        Longs powers, wins, smashes;
        for (int i = 1; i <= n; ++i) {
            powers.push_back(base + i);
            for (int64_t v : {int64_t{1}, base + i, int64_t{-1}}) wins.push_back(v);
            for (int64_t v : {int64_t{1}, i * int64_t{10}, int64_t{-1}}) smashes.push_back(v);
        }
        out.push_back(powers);
        out.push_back(wins);
        out.push_back(smashes);
    }
    return out;
}

// Builds the twelve values of a status: five leading numbers, six faction levels at indexes 5 to
// 10, and the level limit last. Of the leading ones, the 4 at index 2 is shown as the sweeps left
// and the 2 at index 4 as the attacks left.
Longs Status(Longs levels, int64_t limit = 30) {
    Longs v = {50, 80, 4, 3, 2};
    v.insert(v.end(), levels.begin(), levels.end());
    v.push_back(limit);
    return v;
}

engine::Bytes Rule() { return List({{1, 0, 0, 6}, {1}, {1}, {}, {0}, {}}); }

// A won battle with a single empty entry, which is enough for the challenge reply to be accepted
// and the battle scene loaded.
engine::Bytes Battle() {
    pbdson::PbListBattleResult record;
    record.set_battleMode(19);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    return NetworkController::Selialize(record);
}

// Drives the scene through scripted replies: a test enters, delivers a status and the reward
// tables, then reads the widgets or the requests sent.
class SealedLandSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        SealedLandRewardMng::ResetInstance();
        // The chosen faction index is static and outlives a scene load, which the return from a
        // battle relies on. Without this reset one test's choice would leak into the next.
        SealedLandSelectBattle::ResetStatics();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupSmashBoss::RegisterTemplate();
        SealedLandScene::RegisterScene();
        // Bare scenes to leave for; the challenge test ends in BattleScene.
        for (const char* name : {"WorldScene", "BattleScene"}) frametest::RegisterScene(name);
    }
    // The singletons and statics are cleared again so that later fixtures in the same program do
    // not inherit them; the base fixture is torn down last.
    void TearDown() override {
        SealedLandRewardMng::ResetInstance();
        SealedLandSelectBattle::ResetStatics();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Delivers no reply, so a test can look at the scene before its first status. The result is
    // null if the scene did not come up.
    SealedLandScene* Enter() {
        engine::SceneManager::LoadScene(SealedLandScene::kSceneName);
        RunFrames(3);
        return SealedLandScene::Instance;
    }
    // Enters with the tables and a status delivered; the wheel shown.
    SealedLandScene* EnterWith(Longs levels) {
        SealedLandScene* scene = Enter();
        if (!scene) return nullptr;
        // The status comes first and shows the wheel; the tables follow. When the stored key is
        // set, it is the arrival of the tables that opens the list.
        Deliver(DataSender::SEALED_LAND_STATUS, Vector(Status(std::move(levels))));
        RunFrames(2);
        // Thirty levels match the default limit in Status. Normal powers run from 1001 to 1030 and
        // elite ones from 5001 to 5030, so a single power tells which table was used.
        Deliver(DataSender::SEALED_LAND_REWARD, List(Tables(30, 1000, 5000)));
        RunFrames(1);
        return scene;
    }
    int Count(int id) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    static float WheelAngle(const SealedLandSelectBattle& wheel) {
        // fmod keeps the sign of its input, so a negative angle is lifted into the range 0 to 360:
        // -60 reads as 300.
        float z = std::fmod(wheel.m_GoRotate->transform()->localEulerAngles().z, 360.f);
        return z < 0 ? z + 360.f : z;
    }
    // The level rows the list holds: (level, state).
    static std::vector<std::pair<int, int>> Rows(const PanelCenterSealedLand& panel) {
        std::vector<std::pair<int, int>> rows;
        // Items of another type give null from As and are skipped.
        for (const PoolItem& item : panel.m_PoolGroup->adapter)
            if (const auto* info = item.As<SealedLandLevelInfo>())
                rows.emplace_back(info->m_Level, info->m_LevelState);
        return rows;
    }
    PanelCenterSealedLand* Panel() const { return engine::SceneObject::FindFirst<PanelCenterSealedLand>(); }
};

TEST_F(SealedLandSceneTest, RewardsSplitAtMinusOneAndAShortTableIsRefusedKeepingTheOldOne) {
    struct Case {
        Longs rewards;
        size_t entries;
    };
    // A -1 closes an entry, even an empty one, so two of them give two entries. Values left after
    // the last -1 form one more, while a trailing -1 adds nothing.
    const Case cases[] = {
        {{1, 500, -1, 1, 700}, 2}, {{1, 500, -1}, 1}, {{-1, -1}, 2}, {{}, 0}, {{1, 500}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SealedLandMode::parseBonus(c.rewards).size(), c.entries);
    auto two = SealedLandMode::parseBonus({1, 500, -1, 1, 700});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FALSE(two.at(0)->IsEmpty());
    EXPECT_FALSE(two.at(1)->IsEmpty());

    SealedLandRewardMng& mng = SealedLandRewardMng::Instance();
    pbdson::ListCommonVector good;
    for (auto& v : Tables(3, 100, 900)) good.aVector().push_back(nettest::Longs(v));
    ASSERT_TRUE(mng.ReadRewardFromServer(good));
    EXPECT_TRUE(mng.HasLoadedData());
    // Three powers, two sweep rewards: refused, the three-level tables stay.
    pbdson::ListCommonVector shortOne = good;
    // Index 2 is the normal sweep table. These values split into two entries against three powers,
    // so the whole message is refused.
    shortOne.aVector()[2] = nettest::Longs({1, 10, -1, 1, 20});
    EXPECT_FALSE(mng.ReadRewardFromServer(shortOne));
    pbdson::ListCommonVector fewVectors;
    // One vector fewer than the six that make up both tables.
    fewVectors.aVector().resize(5);
    EXPECT_FALSE(mng.ReadRewardFromServer(fewVectors));
    // Read after both refusals, so it proves that the tables from the good message survived. Dark
    // reads the first three vectors and light the last three.
    EXPECT_EQ(mng.GetRewardForFaction(HeroFaction::DARK).m_ListPower, (Longs{101, 102, 103}));
    EXPECT_EQ(mng.GetRewardForFaction(HeroFaction::LIGHT).m_ListPower, (Longs{901, 902, 903}));
}

TEST_F(SealedLandSceneTest, AShortStatusChangesNothingAndLabelsClampToTheLevelCount) {
    SealedLandScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Longs eleven = Status({3, 5, 5, 1, 2, 4});
    // Drops the limit, leaving eleven values. The status must then be ignored as a whole: the
    // wheel stays hidden and the limit stays 0.
    eleven.pop_back();
    Deliver(DataSender::SEALED_LAND_STATUS, Vector(eleven));
    EXPECT_FALSE(scene->m_GoBoxSelectFaction->activeSelf());
    EXPECT_EQ(scene->m_limitLevel, 0);

    // Levels 0 and 31 lie just outside 1 to 30, and their labels are pulled to the nearest end;
    // the 5 passes through unchanged.
    Deliver(DataSender::SEALED_LAND_STATUS, Vector(Status({0, 31, 5, 1, 2, 4})));
    ASSERT_TRUE(scene->m_GoBoxSelectFaction->activeSelf());
    const auto& labels = scene->m_PanelSelectFaction->m_lstTextLevel;
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0]->text(), "1/30");
    EXPECT_EQ(labels[1]->text(), "30/30");
    EXPECT_EQ(labels[2]->text(), "5/30");
    EXPECT_EQ(scene->m_textNumberSmash->text(), "4");
    EXPECT_EQ(scene->m_textNumberAttack->text(), "2");
}

TEST_F(SealedLandSceneTest, TheHighestFactionIsSelectedTheFirstOnATieAndTheWheelStandsAtItsAngle) {
    SealedLandScene* scene = EnterWith({3, 5, 5, 1, 2, 4});
    ASSERT_NE(scene, nullptr);
    // Faction indexes count from 1. Places 2 and 3 both hold level 5, and the earlier one wins.
    EXPECT_EQ(SealedLandSelectBattle::m_CurrentFactionIndex, 2);
    EXPECT_EQ(scene->m_PanelSelectFaction->GetFactionSelected(), HeroFaction::SHADOW);
    // The wheel stands at 60 degrees for each step past index 1, so index 2 gives 60.
    EXPECT_FLOAT_EQ(WheelAngle(*scene->m_PanelSelectFaction), 60.f);
    // Entering, the status and the tables together lead to a single request for the rewards.
    EXPECT_EQ(Count(DataSender::SEALED_LAND_REWARD), 1);
}

TEST_F(SealedLandSceneTest, TheFirstStatusShowsTheWheelBeforeItsCentreFadesIn) {
    SealedLandScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->m_GoBoxSelectFaction->activeSelf());
    Deliver(DataSender::SEALED_LAND_STATUS, Vector(Status({3, 5, 5, 1, 2, 4})));
    // Checked without running a frame after the delivery: the box has to be active at once,
    // because the fade of its centre is a tween that needs an active object.
    ASSERT_TRUE(scene->m_GoBoxSelectFaction->activeSelf());
    engine::Image* centre = scene->m_PanelSelectFaction->m_ImageCenter.get();
    ASSERT_NE(centre, nullptr);
    EXPECT_NEAR(centre->color().a, SealedLandSelectBattle::kFadeFrom, 0.01f);
    RunFor(0.6f);
    EXPECT_NEAR(centre->color().a, 1.f, 0.01f);
    // This warning would mean that the fade was started while the wheel was still hidden.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "the tween does not run"));
}

TEST_F(SealedLandSceneTest, TurningWrapsAtBothEndsAndTheWheelEndsAtTheIndexAngle) {
    struct Case {
        int from;
        bool prev;
        int index;
        float angle;
    };
    // The previous button raises the index and the next button lowers it, wrapping 6 to 1 and 1 to
    // 6. Each angle is (index - 1) * 60, so index 6 ends at 300.
    const Case cases[] = {{6, true, 1, 0.f}, {1, false, 6, 300.f}, {2, true, 3, 120.f}, {4, false, 3, 120.f}};
    SealedLandScene* scene = EnterWith({1, 1, 1, 1, 1, 1});
    ASSERT_NE(scene, nullptr);
    SealedLandSelectBattle* wheel = scene->m_PanelSelectFaction.get();
    for (const Case& c : cases) {
        // Sets the index without turning the wheel, so the wheel may stand elsewhere when the
        // click comes. The end angle must depend on the new index alone, not on where the turn
        // began.
        SealedLandSelectBattle::m_CurrentFactionIndex = c.from;
        if (c.prev)
            wheel->ButtonPrevFactionClick();
        else
            wheel->ButtonNextFactionClick();
        EXPECT_EQ(SealedLandSelectBattle::m_CurrentFactionIndex, c.index) << c.from;
        RunFor(1.f);
        EXPECT_NEAR(WheelAngle(*wheel), c.angle, 0.01f) << c.from;
        // Whatever the wheel's final angle, the text holders must end with no rotation of their
        // own.
        for (const auto& holder : wheel->P_text)
            EXPECT_NEAR(std::fmod(holder->transform()->localEulerAngles().z + 360.f, 360.f), 0.f, 0.01f);
    }
}

TEST_F(SealedLandSceneTest, TheListStartsAtTheLastClearedLevel) {
    struct Case {
        int level;
        std::vector<std::pair<int, int>> head;  // first rows
        size_t rows;
    };
    constexpr int S = SealedLandLevelInfo::STATE_SMASH, C = SealedLandLevelInfo::STATE_CHALLENGE,
                  L = SealedLandLevelInfo::STATE_LOCKED;
    // The list begins one level below the current one, which is the last that can be swept. Level
    // 5 gives rows 4 to 30, so 27; level 1 has nothing cleared and gives all 30; level 31 is past
    // the end and leaves row 30 alone.
    const Case cases[] = {
        {5, {{4, S}, {5, C}, {6, L}}, 27},
        {1, {{1, C}, {2, L}}, 30},
        {31, {{30, S}}, 1},
    };
    for (const Case& c : cases) {
        // Clears the faction chosen in the previous case. The tested level is in the first place,
        // and with level 1 it wins the tie there, so the first faction is listed each time.
        SealedLandSelectBattle::ResetStatics();
        SealedLandScene* scene = EnterWith({c.level, 1, 1, 1, 1, 1});
        ASSERT_NE(scene, nullptr);
        scene->m_PanelSelectFaction->ButtonShowLevelFactionClick();
        RunFrames(1);
        EXPECT_FALSE(scene->m_GoBoxSelectFaction->activeSelf());
        ASSERT_TRUE(scene->m_GoBoxFactionLevel->activeSelf());
        const auto rows = Rows(*Panel());
        // The size is asserted before the head is cut out, so the iterator range below stays
        // inside the rows.
        ASSERT_EQ(rows.size(), c.rows) << c.level;
        const std::vector<std::pair<int, int>> head(rows.begin(),
                                                    rows.begin() + static_cast<long>(c.head.size()));
        EXPECT_EQ(head, c.head) << c.level;
        // The last row is locked while level 30 is still ahead, and can be swept once the level
        // has gone past 30.
        EXPECT_EQ(rows.back().second, c.level > 30 ? S : L) << c.level;
    }
}

TEST_F(SealedLandSceneTest, TheLightFactionListsTheEliteTable) {
    struct Case {
        int index;
        int64_t firstPower;
    };
    // Index 6 is the light faction and reads the elite powers; dark at 5 and the first faction
    // share the normal ones. With all levels at 1 the first row is level 1, so its power is the
    // base plus one.
    for (const Case& c : {Case{6, 5001}, Case{5, 1001}, Case{1, 1001}}) {
        SealedLandScene* scene = EnterWith({1, 1, 1, 1, 1, 1});
        ASSERT_NE(scene, nullptr);
        // Set after entering, because the status chooses a faction itself and, with all levels
        // equal, would leave index 1.
        SealedLandSelectBattle::m_CurrentFactionIndex = c.index;
        scene->m_PanelSelectFaction->ShowPanelListLevel();
        RunFrames(1);
        const auto& adapter = Panel()->m_PoolGroup->adapter;
        ASSERT_FALSE(adapter.empty());
        EXPECT_EQ(adapter[0].As<SealedLandLevelInfo>()->m_Power, c.firstPower) << c.index;
    }
}

TEST_F(SealedLandSceneTest, ADarkChallengeSends279Then652AndKeepsTheLineUpUnderTheDarkKey) {
    // The highest level, 4, stands in the fifth place, so the dark faction is chosen without a
    // turn of the wheel.
    SealedLandScene* scene = EnterWith({1, 1, 1, 1, 4, 1});
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_PanelSelectFaction->GetFactionSelected(), HeroFaction::DARK);
    scene->m_PanelSelectFaction->ShowPanelListLevel();
    RunFrames(2);
    CellSealedLand* challengeRow = nullptr;
    // Inactive cells are passed over, since FindAll may return them too. Here m_TypeFaction holds
    // the state of the row and not a faction.
    for (CellSealedLand* cell : engine::SceneObject::FindAll<CellSealedLand>())
        if (cell->sceneObject()->activeInHierarchy() &&
            cell->m_TypeFaction == SealedLandLevelInfo::STATE_CHALLENGE)
            challengeRow = cell;
    ASSERT_NE(challengeRow, nullptr);
    EXPECT_EQ(challengeRow->m_TextAttack->text(), "Challenge");
    EXPECT_EQ(challengeRow->m_TextIndexChallenge->text(), "1");
    challengeRow->OnClick();
    RunFrames(1);
    // The click does not challenge yet. It asks for the mode's rule first, and the reply to that
    // opens the line-up popup.
    ASSERT_EQ(SentPayloads(DataSender::MODE_PLAY).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::MODE_PLAY)[0].aLong(), (Longs{10, 1}));

    Deliver(DataSender::MODE_PLAY, Rule());
    auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_enemy, nullptr);
    auto lineUp = std::make_shared<HeroesFormation>();
    lineUp->m_Team.resize(1);
    lineUp->m_Team[0].m_LineUpHeroID[0] = 1011;
    ASSERT_TRUE(popup->m_ButtonActionClickCb);
    popup->m_ButtonActionClickCb(lineUp);
    RunFrames(1);
    EXPECT_EQ(SettingManager::GetFormation("KEY_LINEUP_SEAL_LAND_DARK").m_Team[0].m_LineUpHeroID[0], 1011);
    const auto sent = SentPayloads(DataSender::SEALED_LAND_CHALLENGE);
    ASSERT_EQ(sent.size(), 1u);
    // The request opens with 5, the place of the dark faction, followed by the hero ids; the level
    // reached, 4, is not part of it.
    Longs expected = {5};
    for (int64_t id : lineUp->ToListServerHeroId()) expected.push_back(id);
    EXPECT_EQ(sent[0].aLong(), expected);

    Deliver(DataSender::SEALED_LAND_CHALLENGE, Battle());
    RunFrames(2);
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_MAZE);
    // The battle has to know where to return, and the key checked below makes the sealed land open
    // its level list on that return.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "SealedLand");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    // Loading the battle scene destroys this one, so the scene pointer taken at the start must not
    // be used from here on.
    EXPECT_EQ(SealedLandScene::Instance, nullptr);
    EXPECT_EQ(engine::SettingsStore::Current().GetInt(SealedLandScene::LIST_LEVEL_ACTIVE_KEY), 1);
}

TEST_F(SealedLandSceneTest, TheStoredKeyOpensTheWheelAfterTheBackButtonAndTheListAfterABattle) {
    SealedLandScene* scene = EnterWith({1, 1, 3, 1, 1, 1});
    ASSERT_NE(scene, nullptr);
    scene->BtnBackHome();
    RunFrames(2);
    // Leaving from the wheel stores 0, so the next entry shows the wheel although the same status
    // and tables arrive.
    EXPECT_EQ(engine::SettingsStore::Current().GetInt(SealedLandScene::LIST_LEVEL_ACTIVE_KEY), 0);
    scene = EnterWith({1, 1, 3, 1, 1, 1});
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->m_GoBoxSelectFaction->activeSelf());
    EXPECT_FALSE(scene->m_GoBoxFactionLevel->activeSelf());

    // After a battle the same faction's list opens at once.
    SealedLandSelectBattle::m_CurrentFactionIndex = 4;
    Panel();
    scene->m_PanelSelectFaction->ShowPanelListLevel();
    RunFrames(1);
    // Takes the step that a battle reply would lead to, without the exchange of messages; it
    // stores the key and leaves for the battle.
    Panel()->LoadAttackScene(std::make_shared<ListBattleData>(), SealedLandScene::kSceneName);
    RunFrames(2);
    // Faction 4 had level 1 before the battle and has 7 now, so the level checked below can only
    // come from the new status.
    scene = EnterWith({1, 1, 3, 7, 1, 1});
    ASSERT_NE(scene, nullptr);
    RunFrames(2);
    EXPECT_EQ(SealedLandSelectBattle::m_CurrentFactionIndex, 4);
    EXPECT_FALSE(scene->m_GoBoxSelectFaction->activeSelf());
    ASSERT_TRUE(scene->m_GoBoxFactionLevel->activeSelf());
    EXPECT_EQ(SealedLandSelectBattle::factionLevel, 7);
    // Coming back once more without a battle opens the wheel again.
    scene->BtnBackHome();
    // With the list open, the back button returns to the wheel inside the same scene, which is why
    // the scene pointer is still valid here.
    RunFrames(2);
    EXPECT_TRUE(scene->m_GoBoxSelectFaction->activeSelf());
}

TEST_F(SealedLandSceneTest, WithTheKeySetBeforeTheTablesTheWheelShowsAndTheListOpensWhenTheyCome) {
    // Must be stored before Enter, as if a battle had just ended.
    engine::SettingsStore::Current().SetInt(SealedLandScene::LIST_LEVEL_ACTIVE_KEY, 1);
    SealedLandScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::SEALED_LAND_STATUS, Vector(Status({2, 1, 1, 1, 1, 1})));
    RunFrames(2);
    // The key alone does not open the list: with no tables there is nothing to list, so the wheel
    // is shown and the rewards are requested.
    EXPECT_TRUE(scene->m_GoBoxSelectFaction->activeSelf());
    EXPECT_EQ(Count(DataSender::SEALED_LAND_REWARD), 1);
    Deliver(DataSender::SEALED_LAND_REWARD, List(Tables(30, 1000, 5000)));
    RunFrames(1);
    // No click was made; the arrival of the tables completes the pending return to the list.
    EXPECT_FALSE(scene->m_GoBoxSelectFaction->activeSelf());
    EXPECT_TRUE(scene->m_GoBoxFactionLevel->activeSelf());
}

TEST_F(SealedLandSceneTest, ASweepSends651AndItsReplyShowsTheTurnsLeft) {
    // Level 3 in the sixth place chooses the light faction, and level 2 becomes the row that can
    // be swept.
    SealedLandScene* scene = EnterWith({1, 1, 1, 1, 1, 3});
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_PanelSelectFaction->GetFactionSelected(), HeroFaction::LIGHT);
    scene->m_PanelSelectFaction->ShowPanelListLevel();
    RunFrames(2);
    CellSealedLand* smashRow = nullptr;
    for (CellSealedLand* cell : engine::SceneObject::FindAll<CellSealedLand>())
        if (cell->sceneObject()->activeInHierarchy() &&
            cell->m_TypeFaction == SealedLandLevelInfo::STATE_SMASH)
            smashRow = cell;
    ASSERT_NE(smashRow, nullptr);
    EXPECT_EQ(smashRow->m_TextAttack->text(), "Smash");
    smashRow->OnClick();
    RunFrames(1);
    auto* picker = engine::SceneObject::FindFirst<PopupSmashBoss>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->m_SmashClickCb);
    // Calls the picker's callback directly with two sweeps, in place of setting the amount on its
    // widgets.
    picker->m_SmashClickCb(2);
    RunFrames(1);
    const auto sent = SentPayloads(DataSender::SEALED_LAND_SMASH);
    ASSERT_EQ(sent.size(), 1u);
    // Faction 6 comes first; the two 2s are the swept level, one below the current 3, and the
    // number of sweeps picked.
    EXPECT_EQ(sent[0].aLong(), (Longs{6, 2, 2}));
    // The first value of the sweep reply is the number of sweeps left, down from 4 to 2.
    Deliver(DataSender::SEALED_LAND_SMASH, Vector({2, 1, 100, 1100}));
    EXPECT_EQ(scene->m_textNumberSmash->text(), "2");
    // The purchase reply has another layout: its second value is the sweeps left and its fourth
    // the attacks left.
    Deliver(DataSender::SEALED_LAND_BUYATTACK, Vector({900, 5, 1, 6}));
    EXPECT_EQ(scene->m_textNumberSmash->text(), "5");
    EXPECT_EQ(scene->m_textNumberAttack->text(), "6");
}

}  // namespace
