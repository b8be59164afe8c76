// The dungeon screen on its widgets against scripted replies: the start (500, red dot 2, the device-wide
// skip), the chosen hero of a status (dead chosen -> first living, all dead -> none), the merchant over
// the stage and its 505, the merchants' shop button by the status flag, fights with the skip off and on
// (the type-3 extra reward), the five-hero picker of 501, the potion state through its four cases, the
// HP potion and 510, the sweep 503, and the merchants' offer and shop popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DungeonTestTables.h"
#include "battle/record/ListBattleData.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/PopupBattleEnd.h"
#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/SpineTestData.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "modes/dungeon/DungeonFlagPole.h"
#include "modes/dungeon/DungeonLotion.h"
#include "modes/dungeon/DungeonLotionState.h"
#include "modes/dungeon/DungeonMerchantMen.h"
#include "modes/dungeon/DungeonScene.h"
#include "modes/dungeon/PopupDungeonBuyItem.h"
#include "modes/dungeon/PopupDungeonSmashItem.h"
#include "modes/dungeon/PopupSmashedMerchants.h"
#include "modes/dungeon/PopupSmashedShop.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;
using Counts = std::vector<int>;

// A full hero of fourteen numbers, since a shorter one would be skipped. Only the number and the
// health vary.
Longs Hero(int64_t number, int64_t hp) { return {number, 5, 40, hp, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; }

// A status of stage 4 with the head vector, the chosen slot, two monsters, the potion counts
// [HP 1-3, buff 1-3] (buff maxima 5) and the heroes' health.
engine::Bytes Status(Longs head, int64_t selected, Counts potions, std::vector<int64_t> health) {
    // The order of the pushes is the format: head, stage, potions, then one vector per hero. The
    // potion counts are indexed from 0 to 5 without a check, so a caller must pass six.
    pbdson::ListCommonVector list;
    list.aVector().push_back(nettest::Longs(std::move(head)));
    list.aVector().push_back(nettest::Longs({selected, 9001, 3, 20, 100, 9002, 3, 21, 90}));
    pbdson::CommonVector p =
        nettest::Longs({potions[0], potions[1], potions[2], potions[3], 5, potions[4], 5, potions[5], 5});
    p.aString() = {"Heal half", "Heal all", "Revive", "Attack", "Armour", "Speed"};
    list.aVector().push_back(std::move(p));
    // Heroes are numbered from 100, which keeps their numbers apart from their slots 0 to 4.
    for (size_t i = 0; i < health.size(); ++i)
        list.aVector().push_back(nettest::Longs(Hero(100 + static_cast<int64_t>(i), health[i])));
    return NetworkController::Selialize(list);
}

// Seconds to close 3600, stage 4, shop flag 0 and merchant id 0, so the status leads straight to a
// fight unless a potion was won.
engine::Bytes Plain(int64_t selected, std::vector<int64_t> health, Counts potions = {1, 1, 0, 0, 0, 0}) {
    return Status({3600, 4, 0, 0}, selected, std::move(potions), std::move(health));
}

// A won record with one empty battle. With an empty argument the info field is left unset, so the
// record carries no extra reward.
engine::Bytes Battle(std::vector<int64_t> info) {
    pbdson::PbListBattleResult record;
    record.set_battleMode(5);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    if (!info.empty()) record.set_info(nettest::Longs(std::move(info)));
    return NetworkController::Selialize(record);
}

engine::Bytes Vector(Longs v) { return NetworkController::Selialize(nettest::Longs(std::move(v))); }

// Tests enter the scene, deliver a scripted reply and then look at the widgets and at what was
// sent. The seen potion counts, the inventory and the tables outlive a scene, so they are reset on
// both sides of a test.
class DungeonSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        // Templates and scenes have to be registered before a test loads the dungeon or opens a
        // popup, because both are created by path or name.
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        HeroPickerTemplates::RegisterAll();
        BattleScreenTemplates::RegisterAll();
        DungeonScene::RegisterScene();
        // These two are the destinations the dungeon leaves for; tests check just the active
        // scene's name.
        for (const char* name : {"WorldScene", "BattleScene"}) frametest::RegisterScene(name);
        dungeontest::InstallTables();
        spinetest::RegisterFx();
        UseWords({{"LBL_STAGE", "Stage"},
                  {"MSG_DUNGEON_SCENE_DESC_WOULD_YOU_LIKE_TO_USE_THIS_ITEM", "Use it?"},
                  {"MISC_2_LBL_BIG_EYE", "Big Eye"},
                  {"MISC_2_LBL_TOOTH_DECAY", "Tooth Decay"}});
        // Null means no status has been looked at yet, so the first one cannot make a potion drop.
        StaticData::m_DungeonLotionState = nullptr;
        StaticData::m_LastCampaignLevelId = 200;
    }
    void TearDown() override {
        StaticData::m_DungeonLotionState = nullptr;
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Loads the scene anew and runs three frames so that its start has happened and the status
    // request is out. A test that enters again must take the new pointer, as the old one belongs
    // to the previous scene.
    DungeonScene* Enter() {
        engine::SceneManager::LoadScene(DungeonScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<DungeonScene>();
    }
    // Requests add up over a test, so one that enters more than once compares with an earlier
    // count instead of a fixed number.
    int Count(int id) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    // Asks for visibility with the parents taken into account, so an active widget under a hidden
    // box counts as hidden. A null reference also counts as hidden.
    static bool Shown(const engine::Ref<engine::SceneObject>& go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->sceneObject()->activeInHierarchy();
    }
    // Which action button shows: "battle", "inactive", "merchant" or "".
    static std::string Action(const DungeonScene& scene) {
        // The first visible button in this order wins; if two were visible, the later one would go
        // unreported.
        const DungeonFlagPole& pole = *scene.m_FlagPole;
        if (Shown(pole.m_GoButtonBattle)) return "battle";
        if (Shown(pole.m_GoButtonBattleInactive)) return "inactive";
        if (Shown(pole.m_GoButtonSkipMerchant)) return "merchant";
        return "";
    }
    // HP potions first, then buffs, the same order as the six numbers of the potion state, so the
    // result compares directly with a Counts list.
    static Counts ShownCounts(const DungeonScene& scene) {
        Counts counts;
        for (const auto& b : scene.m_LstGoLotionHp) counts.push_back(b->m_NumberLotion);
        for (const auto& b : scene.m_LstGoLotionBuff) counts.push_back(b->m_NumberLotion);
        return counts;
    }
};

TEST_F(DungeonSceneTest, StartAsksTheStatusClearsTheRedDotAndReadsTheSkipSwitch) {
    // The red dot and the saved switch are set before entering because the scene reads and clears
    // them as it starts.
    NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_DUNGEON);
    SettingManager::SaveDungeonSkipBattle(true);
    DungeonScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Count(DataSender::DUNGEON_STATUS), 1);
    EXPECT_FALSE(NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_DUNGEON));
    EXPECT_TRUE(scene->m_ToggleSkipBattle->m_IsOn);
    // Until a status arrives the scene does not know whether there is a fight, so the skip box,
    // the shop button and the action buttons all stay hidden.
    EXPECT_FALSE(Shown(scene->m_GoCheckSkipBattle));
    EXPECT_FALSE(Shown(scene->m_GoButtonShowSmashedMerchant));
    EXPECT_EQ(Action(*scene), "");
    // The side boxes wait at their hidden points, then slide in with the status.
    // Parked boxes are hidden, and the open countdown stays hidden while the dungeon is open.
    EXPECT_EQ(scene->m_GoBoxHeroes->transform()->anchoredPosition().y,
              scene->m_GoPointHideBoxHeroes->transform()->anchoredPosition().y);
    for (const auto* box :
         {&scene->m_GoBoxHeroes, &scene->m_GoBoxHp, &scene->m_GoBoxBuff, &scene->m_GoBoxCountdownOpen})
        EXPECT_FALSE(Shown(*box));
    Deliver(DataSender::DUNGEON_STATUS, Plain(0, {100, 100, 100, 100, 100}));
    // Half a second lets the slide finish; the resting position is then compared exactly.
    RunFor(0.5f);
    EXPECT_EQ(scene->m_GoBoxHeroes->transform()->anchoredPosition().y, scene->m_PointBoxHeroes.y);
    for (const auto* box : {&scene->m_GoBoxHeroes, &scene->m_GoBoxHp, &scene->m_GoBoxBuff})
        EXPECT_TRUE(Shown(*box));
    EXPECT_FALSE(Shown(scene->m_GoBoxCountdownOpen));
    EXPECT_EQ(scene->m_TextStage->text(), "Stage 4");
    EXPECT_TRUE(Shown(scene->m_GoBoxCountDownClose));
}

TEST_F(DungeonSceneTest, TheChosenHeroIsTheStatusSlotOrTheFirstLivingOne) {
    struct Case {
        int64_t selected;
        std::vector<int64_t> health;
        int chosen;
        const char* action;
        bool stage;
    };
    // The second case asks for slot 1, whose health is 0, so the search starts from the front and
    // finds slot 0. In the third, slots 0 and 1 are dead and slot 2 with health 30 is taken. With
    // all five dead the index is -1.
    const Case cases[] = {
        {2, {100, 100, 60, 100, 100}, 2, "battle", true},
        {1, {100, 0, 60, 100, 100}, 0, "battle", true},  // the chosen slot fell
        {0, {0, 0, 30, 0, 100}, 2, "battle", true},
        {3, {0, 0, 0, 0, 0}, -1, "inactive", false},  // nobody can fight
    };
    for (const Case& c : cases) {
        DungeonScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        Deliver(DataSender::DUNGEON_STATUS, Plain(c.selected, c.health));
        EXPECT_EQ(scene->m_CurrentHeroIndex, c.chosen) << c.selected;
        EXPECT_EQ(Action(*scene), c.action) << c.selected;
        EXPECT_EQ(Shown(scene->m_GoCheckSkipBattle), c.stage) << c.selected;
        EXPECT_EQ(scene->m_HeroStage->m_GoMesh->activeSelf(), c.stage) << c.selected;
        // With -1 no position matches, so the same loop also proves that no head is ticked when
        // everybody is dead.
        for (size_t i = 0; i < scene->m_ListHeroHead.size(); ++i)
            EXPECT_EQ(scene->m_ListHeroHead[i]->IsChecked(), static_cast<int>(i) == c.chosen)
                << c.selected << " " << i;
        EXPECT_EQ(scene->m_ListHeroHead[1]->IsDeath(), c.health[1] == 0);
    }
}

TEST_F(DungeonSceneTest, ADeadHeroCannotBeChosenALivingOneCan) {
    DungeonScene* scene = Enter();
    // Three heroes for five heads: slot 1 is dead, slots 0 and 2 live, and the last two heads have
    // no hero.
    Deliver(DataSender::DUNGEON_STATUS, Plain(0, {100, 0, 50}));
    // The click on the dead hero is ignored and leaves slot 0 chosen.
    scene->m_ListHeroHead[1]->OnHeroClick();
    EXPECT_EQ(scene->m_CurrentHeroIndex, 0);
    scene->m_ListHeroHead[2]->OnHeroClick();
    EXPECT_EQ(scene->m_CurrentHeroIndex, 2);
    // Heads past the list show nothing.
    EXPECT_FALSE(scene->m_ListHeroHead[4]->sceneObject()->activeSelf());
    scene->ButtonBattleClick();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::DUNGEON_BATTLE).size(), 1u);
    // The fight request carries the slot 2, not the hero's number 102.
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_BATTLE)[0].aLong(), Longs{2});
}

TEST_F(DungeonSceneTest, AWaitingMerchantStandsOverTheStageUntil505) {
    DungeonScene* scene = Enter();
    // The third number of the head, 1, is the shop flag and the fourth, 2, is the merchant
    // waiting. The monsters are in the same status, so the stage can be shown later without asking
    // again.
    Deliver(DataSender::DUNGEON_STATUS,
            Status({3600, 4, 1, 2, 1, 500, -1, 2, 30}, 0, {0, 0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}));
    EXPECT_EQ(Action(*scene), "merchant");
    EXPECT_TRUE(Shown(scene->m_MerchantMen));
    EXPECT_FALSE(Shown(scene->m_HeroStage));
    EXPECT_EQ(scene->m_MerchantMen->m_CurrentMerchantId, 2);
    EXPECT_EQ(scene->m_MerchantMen->m_TextName->text(), "Big Eye");
    // The status flag opens the merchants' shop.
    EXPECT_TRUE(Shown(scene->m_GoButtonShowSmashedMerchant));

    scene->ButtonSkipMerchantClick();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::DUNGEON_BUY_MERCHANT_IN_BATTLE).size(), 1u);
    // Refusing and buying share one request: 0 sends the merchant away, 1 takes his offer.
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_BUY_MERCHANT_IN_BATTLE)[0].aLong(), Longs{0});
    // The reply has no payload. Its arrival alone removes the merchant and brings up the two
    // monsters already read from the status.
    Deliver(DataSender::DUNGEON_BUY_MERCHANT_IN_BATTLE);
    EXPECT_EQ(Action(*scene), "battle");
    EXPECT_TRUE(Shown(scene->m_HeroStage));
    EXPECT_FALSE(Shown(scene->m_MerchantMen));
    EXPECT_EQ(scene->m_LstCurrentStageHeroModel.size(), 2u);
    // Without the flag the shop button hides again.
    Deliver(DataSender::DUNGEON_STATUS, Plain(0, {100}));
    EXPECT_FALSE(Shown(scene->m_GoButtonShowSmashedMerchant));
}

TEST_F(DungeonSceneTest, TheMerchantsOfferCanBeBoughtOnlyForOneConsumable) {
    struct Case {
        Longs head;
        bool buyable;
        std::string cost;
    };
    // In the first case the price before -1 is one entry, (1, 500), so the cost reads 500. In the
    // second it holds (1, 500) and (2, 10), which one cost label cannot show, so buying is off. In
    // the third nothing can be split into price and goods.
    const Case cases[] = {
        {{3600, 4, 0, 2, 1, 500, -1, 2, 30}, true, "500"},
        {{3600, 4, 0, 2, 1, 500, 2, 10, -1, 2, 30}, false, ""},  // two prices
        {{3600, 4, 0, 2, 1, 500}, false, ""},                    // no -1: nothing to buy
    };
    for (const Case& c : cases) {
        DungeonScene* scene = Enter();
        Deliver(DataSender::DUNGEON_STATUS, Status(c.head, 0, {0, 0, 0, 0, 0, 0}, {100}));
        EXPECT_EQ(Action(*scene), "merchant");
        // The popup opens for an offer that cannot be bought too; just its buy button and cost are
        // missing.
        scene->m_MerchantMen->OnClick();
        RunFrames(1);
        auto* popup = engine::SceneObject::FindFirst<PopupDungeonBuyItem>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_GoButtonBuy->activeSelf(), c.buyable) << c.cost;
        EXPECT_EQ(popup->m_TextCost->text(), c.cost);
        if (c.buyable) {
            popup->ButtonBuyClick();
            RunFrames(2);
            EXPECT_EQ(SentPayloads(DataSender::DUNGEON_BUY_MERCHANT_IN_BATTLE).back().aLong(), Longs{1});
        }
        // The popup is removed by hand, so the search in the next case finds the new one and not
        // this one.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(DungeonSceneTest, AFightLoadsTheBattleOrWithTheSkipOnShowsTheResultAndAsksAgain) {
    DungeonScene* scene = Enter();
    Deliver(DataSender::DUNGEON_STATUS, Plain(0, {100}));
    // The skip is off and the record has no extra reward, so the reply is stored for the battle
    // scene, together with the scene to come back to.
    Deliver(DataSender::DUNGEON_BATTLE, Battle({}));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_ASPEN_DUNGEON);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, DungeonScene::kSceneName);

    scene = Enter();
    Deliver(DataSender::DUNGEON_STATUS, Plain(0, {100}));
    // The click saves the new value at once, not when the fight starts.
    scene->ButtonToggleSkipBattleClick();
    EXPECT_TRUE(SettingManager::GetDungeonSkipBattle());
    // Taken after the second entry, so the requests sent by the two starts are already in it and
    // just the one after the result is measured.
    const int statuses = Count(DataSender::DUNGEON_STATUS);
    // The type-3 extra reward replaces the record's reward.
    Deliver(DataSender::DUNGEON_BATTLE, Battle({3, 1, 5000, 700}));
    RunFrames(2);
    // With the skip on, the same reply leaves the dungeon loaded and the result popup opens over
    // it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), DungeonScene::kSceneName);
    auto* result = engine::SceneObject::FindFirst<PopupBattleEnd>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->m_ResultInfo && result->m_ResultInfo->m_BonusModel);
    EXPECT_FALSE(result->m_ResultInfo->m_BonusModel->IsEmpty());
    // After the leading type 3 the rest reads as a reward. Gold becomes 5000, the number right
    // after the id, and not the 700 beside it.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 5000);
    ASSERT_TRUE(result->m_PopupClosedCallback);
    // The callback is called directly in place of closing the popup. It asks for the status again,
    // because the stage still shows the state before the fight.
    result->m_PopupClosedCallback();
    RunFrames(2);
    EXPECT_EQ(Count(DataSender::DUNGEON_STATUS), statuses + 1);
}

TEST_F(DungeonSceneTest, TheSkipSwitchIsSharedByEveryAccountOfTheDevice) {
    DungeonScene* scene = Enter();
    scene->ButtonToggleSkipBattleClick();
    // Changing the user between saving and reading shows that the switch is not stored per user.
    // The second half does the reverse: user 77 turns it off and user 42 reads it as off.
    GameContext::GetIntance().m_UserId = 77;
    EXPECT_TRUE(SettingManager::GetDungeonSkipBattle());
    scene = Enter();
    EXPECT_TRUE(scene->m_ToggleSkipBattle->m_IsOn);
    scene->ButtonToggleSkipBattleClick();
    GameContext::GetIntance().m_UserId = 42;
    EXPECT_FALSE(SettingManager::GetDungeonSkipBattle());
}

TEST_F(DungeonSceneTest, TheServersAskOpensAPickerOfExactlyFiveAndItsConfirmSends502) {
    // Six heroes at levels 10 to 60, one more than the picker accepts, so the choice leaves one
    // out.
    for (int64_t id = 1; id <= 6; ++id) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_HeroKey = dungeontest::kHeroKey;
        hero->m_Level = static_cast<int>(10 * id);
        PlayerInventory::GetInstance().AddHeroModel(hero);
    }
    Enter();
    Deliver(DataSender::DUNGEON_RESQUEST_SELECT_HERO);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectHero>();
    ASSERT_NE(picker, nullptr);
    // Maximum and minimum are both 5, so neither four nor six heroes can be confirmed.
    EXPECT_EQ(picker->m_MaxSelectedAllow, 5);
    EXPECT_EQ(picker->m_MinSelectedRequire, 5);
    EXPECT_EQ(picker->m_TextTitle->text(), "Select 5 Kestrow");
    ASSERT_TRUE(picker->m_HeroesSelectedCb);
    // The first five of the picker's own list are taken, so the request also shows how that list
    // is sorted: levels 60 down to 20, leaving out hero 1 at level 10.
    PopupSelectHero::HeroList picked(picker->m_LstAllHeroModel.begin(),
                                     picker->m_LstAllHeroModel.begin() + 5);
    picker->m_HeroesSelectedCb(picked);
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::DUNGEON_SELECT_HERO).size(), 1u);
    // Sorted, highest level first.
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_SELECT_HERO)[0].aLong(), (Longs{6, 5, 4, 3, 2}));
    // Closing it leaves for the world map.
    picker->ButtonCloseClick();
    // The change to the world map takes effect over the next frames, so the scene name is read
    // after them.
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "WorldScene");
}

TEST_F(DungeonSceneTest, APotionGrownByOneSinceTheLastLookDropsOnTheStage) {
    struct Case {
        const char* name;
        bool seen;
        Counts now;
        int drop;  // potion id shown on the stage, 0 none
        Counts shown, savedAfter;
    };
    // Saved counts are {2, 0, 0, 1, 0, 0}. With 3 HP potions the first difference is +1 at index
    // 0, so potion id 1 drops and both the shown and the saved counts stay at 2 until it is picked
    // up. With 1 the change is a loss, so nothing drops and the new counts are taken over at once.
    const Case cases[] = {
        {"first status", false, {2, 0, 0, 1, 0, 0}, 0, {2, 0, 0, 1, 0, 0}, {2, 0, 0, 1, 0, 0}},
        {"one more", true, {3, 0, 0, 1, 0, 0}, 1, {2, 0, 0, 1, 0, 0}, {2, 0, 0, 1, 0, 0}},
        {"fewer", true, {1, 0, 0, 1, 0, 0}, 0, {1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}},
        {"first difference only", true, {3, 0, 0, 5, 0, 0}, 1, {2, 0, 0, 1, 0, 0}, {2, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        // The seen counts must be in place before the status is delivered, because the comparison
        // happens while it is read. Setting them in every pass also wipes what the previous case
        // saved.
        StaticData::m_DungeonLotionState =
            c.seen ? std::make_shared<DungeonLotionState>(Counts{2, 0, 0, 1, 0, 0}) : nullptr;
        DungeonScene* scene = Enter();
        Deliver(DataSender::DUNGEON_STATUS, Plain(0, {100}, c.now));
        EXPECT_EQ(Shown(scene->m_LotionReward), c.drop != 0) << c.name;
        EXPECT_EQ(ShownCounts(*scene), c.shown) << c.name;
        ASSERT_TRUE(StaticData::m_DungeonLotionState) << c.name;
        EXPECT_EQ(StaticData::m_DungeonLotionState->m_ArrLotionNumber, c.savedAfter) << c.name;
        // Without a drop the fight is offered straight away; the rest of the loop is about a
        // potion lying on the stage.
        if (!c.drop) {
            EXPECT_EQ(Action(*scene), "battle") << c.name;
            continue;
        }
        EXPECT_EQ(scene->m_LotionReward->m_LotionId, c.drop) << c.name;
        // While the potion lies there neither the monsters nor an action button show, so it has to
        // be picked up before the fight.
        EXPECT_EQ(Action(*scene), "") << c.name;
        EXPECT_FALSE(Shown(scene->m_HeroStage)) << c.name;
        // Picking it up counts it and brings the stage back.
        scene->m_LotionReward->OnLotionClick();
        EXPECT_FALSE(Shown(scene->m_LotionReward)) << c.name;
        EXPECT_EQ(Action(*scene), "battle") << c.name;
        // Picking up adds one to the old counts instead of taking over the status. In the last
        // case the result is therefore {3, 0, 0, 1, 0, 0}, although the server reported 5 for the
        // first buff.
        EXPECT_EQ(scene->m_LstGoLotionHp[0]->m_NumberLotion, 3) << c.name;
        EXPECT_EQ(StaticData::m_DungeonLotionState->m_ArrLotionNumber, (Counts{3, 0, 0, 1, 0, 0})) << c.name;
    }
}

TEST_F(DungeonSceneTest, AnHpPotionAsksFirstAndItsReplyHealsTheChosenHero) {
    DungeonScene* scene = Enter();
    // Slot 1 is chosen with health 40, and two potions of the first kind are left.
    Deliver(DataSender::DUNGEON_STATUS, Plain(1, {100, 40, 100}, {2, 0, 0, 0, 0, 0}));
    scene->m_LstGoLotionHp[0]->ButtonLotionClick();
    RunFor(0.5f);
    ASSERT_NE(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    // The question joins the potion's description from the status with the translated sentence.
    EXPECT_EQ(TextOf("PopupMessage(Clone)/Content/TextMessage"), "Heal half. Use it?");
    // Nothing is sent before this click; the potion button itself just opens the question.
    ASSERT_TRUE(Click("PopupMessage(Clone)/Content/ButtonAction1"));
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::DUNGEON_USE_POTION).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_USE_POTION)[0].aLong(), (Longs{1, 0}));
    Deliver(DataSender::DUNGEON_USE_POTION, Vector({90, 1}));
    // The 90 in the reply replaces the old 40, it is not added to it. Against the maximum of 100
    // the bar then stands at 0.9.
    EXPECT_EQ(scene->m_ListHeroHead[1]->m_HeroModel->mp_Hp, 90);
    EXPECT_FLOAT_EQ(scene->m_ListHeroHead[1]->m_HeroHeadUI->m_SliderHp->value(), 0.9f);
    EXPECT_EQ(scene->m_LstGoLotionHp[0]->m_TextNumber->text(), "1");
    // The saved count falls along with the label. A potion won later, from 1 to 2, then reads as
    // +1 and drops; compared with a stale 2 it would show no change.
    EXPECT_EQ(StaticData::m_DungeonLotionState->m_ArrLotionNumber, (Counts{1, 0, 0, 0, 0, 0}));
    // A short reply changes nothing.
    Deliver(DataSender::DUNGEON_USE_POTION, Vector({5}));
    EXPECT_EQ(scene->m_ListHeroHead[1]->m_HeroModel->mp_Hp, 90);
}

TEST_F(DungeonSceneTest, APotionWithoutALivingHeroOrLeftToastsItsDescriptionAndSendsNothing) {
    struct Case {
        std::vector<int64_t> health;
        Counts potions;
    };
    // One case has potions but no living hero, the other a living hero but no potions. Either is
    // enough to stop the use, and the player gets the description instead of the question.
    for (const Case& c : {Case{{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}}, Case{{100}, {0, 0, 0, 0, 0, 0}}}) {
        DungeonScene* scene = Enter();
        Deliver(DataSender::DUNGEON_STATUS, Plain(0, c.health, c.potions));
        // All dead: the stage monster is hidden, so the stage is shown by hand to reach the check.
        scene->m_HeroStage->sceneObject()->SetActive(true);
        scene->m_LstGoLotionHp[0]->ButtonLotionClick();
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
        auto* toast = engine::SceneObject::FindFirst<Toast>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->m_Text->text(), "Heal half");
        // The toast is removed so that the next case has to produce its own.
        engine::Destroy(toast->sceneObject());
    }
    // Checked after the loop, so it covers both cases.
    EXPECT_EQ(Count(DataSender::DUNGEON_USE_POTION), 0);
}

TEST_F(DungeonSceneTest, ABuffGaugeOfMaximumZeroIsEmpty) {
    DungeonScene* scene = Enter();
    // Built by hand because the Status helper gives every buff a maximum of 5.
    pbdson::ListCommonVector list;
    list.aVector().push_back(nettest::Longs({3600, 1, 0, 0}));
    list.aVector().push_back(nettest::Longs({0}));
    list.aVector().push_back(nettest::Longs({0, 0, 0, 3, 0, 4, 8, 0, 5}));
    list.aVector().push_back(nettest::Longs(Hero(1, 100)));
    Deliver(DataSender::DUNGEON_STATUS, NetworkController::Selialize(list));
    EXPECT_EQ(scene->m_LstGoLotionBuff[0]->m_TextNumber->text(), "3/0");
    // For 3 of 0 the label still shows both numbers, but the bar is set to 0 instead of dividing
    // by zero. The second buff, 4 of 8, gives 0.5.
    EXPECT_EQ(scene->m_LstGoLotionBuff[0]->m_Slider->value(), 0.f);
    EXPECT_FLOAT_EQ(scene->m_LstGoLotionBuff[1]->m_Slider->value(), 0.5f);
}

TEST_F(DungeonSceneTest, TheSweepResultPlaysThenListsRewardsAndPotions) {
    Enter();
    // The buff counts are missing, so the whole reply is dropped; two seconds is long enough for
    // the popup to have opened if it were going to.
    pbdson::ListCommonVector two;
    two.aVector() = {nettest::Longs({1, 100, 50}), nettest::Longs({1, 0, 0})};
    Deliver(DataSender::DUNGEON_SMASHED_DATA, NetworkController::Selialize(two));
    RunFor(2.f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupDungeonSmashItem>(), nullptr);

    pbdson::ListCommonVector three;
    three.aVector() = {nettest::Longs({1, 1500, 1500}), nettest::Longs({1, 0, 2}), nettest::Longs({0, 3, 0})};
    Deliver(DataSender::DUNGEON_SMASHED_DATA, NetworkController::Selialize(three));
    // The gold is credited when the reply arrives, before the animation ends and the popup lists
    // it.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 1500);
    // The popup must still be absent after one second and present after two, since the animation
    // plays first.
    RunFor(1.f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupDungeonSmashItem>(), nullptr);
    RunFor(1.f);
    auto* popup = engine::SceneObject::FindFirst<PopupDungeonSmashItem>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> potions;
    int items = 0;
    // Reward cells and potion cells share one container, so they are told apart by the component
    // they carry.
    for (int i = 0; i < popup->m_TransformContent->childCount(); ++i) {
        engine::SceneObject* cell = popup->m_TransformContent->GetChild(i);
        items += cell->Get<GameItem>() != nullptr;
        if (auto* potion = cell->Get<ItemPotionDungeon>()) potions.push_back(potion->m_TextNumber->text());
    }
    EXPECT_EQ(items, 1);
    // HP counts {1, 0, 2} and buff counts {0, 3, 0} make three cells; potions with a count of zero
    // get none.
    EXPECT_EQ(potions, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(DungeonSceneTest, TheShopRenumbersItsOffersAfterAPurchase) {
    // Opening the shop is enough to send the request for this merchant's offers.
    auto* shop = PopupSmashedShop::ShowUp(2);
    ASSERT_NE(shop, nullptr);
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::DUNGEON_REQUEST_SMASHED_MERCHANT).back().aLong(), Longs{2});
    pbdson::ListCommonVector offers;
    offers.aVector() = {nettest::Longs({0, 1, 800, -1, 2, 40}), nettest::Longs({0, 1, 1200, -1, 2, 60}),
                        nettest::Longs({0, 2, 10, 1, 9, -1, 1, 100})};
    Deliver(DataSender::DUNGEON_REQUEST_SMASHED_MERCHANT, NetworkController::Selialize(offers));
    ASSERT_EQ(shop->m_LstShopItem.size(), 3u);
    // The offer in the middle is bought, so that one neighbour keeps its number and the other has
    // to move up.
    shop->BuyItem(shop->m_LstShopItem[1]);
    RunFrames(2);
    // The request names the merchant, 2, and the position of the offer, 1.
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_BUY_SMASHED_MERCHANT).back().aLong(), (Longs{2, 1}));
    // The reply lists what changed in the player's goods but not which offer was bought, so the
    // shop has to know by itself which row to remove.
    Deliver(DataSender::DUNGEON_BUY_SMASHED_MERCHANT, Vector({1, 300, -1200, 2, 60, 60}));
    ASSERT_EQ(shop->m_LstShopItem.size(), 2u);
    EXPECT_EQ(shop->m_LstShopItem[0].m_ItemId, 0);
    EXPECT_EQ(shop->m_LstShopItem[1].m_ItemId, 1);
    // Back at -1 no purchase is pending, and the next one starts afresh.
    EXPECT_EQ(shop->m_PurchasedItemId, -1);
    // The offer that was third is now second and is bought by its new position.
    EXPECT_EQ(shop->m_LstShopItem[1].m_BonusPrice->GetFirstItemConsumable()->m_Number, 10);
    shop->BuyItem(shop->m_LstShopItem[1]);
    RunFrames(2);
    // The payload equals the first one, yet it now means the offer that was third: the positions
    // are counted again after each sale.
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_BUY_SMASHED_MERCHANT).back().aLong(), (Longs{2, 1}));
}

TEST_F(DungeonSceneTest, AShopRowWithoutAConsumablePriceShowsQuestionMarks) {
    // The popup is opened here to serve as the parent of a single row created by hand.
    auto* shop = PopupSmashedShop::ShowUp(1);
    RunFrames(1);
    auto* cellObject = engine::Instantiate(engine::Resources::LoadTemplate(CellMerchantShop::kTemplatePath),
                                           shop->sceneObject());
    auto* cell = cellObject->Get<CellMerchantShop>();
    ASSERT_NE(cell, nullptr);
    struct Case {
        Longs price;
        std::string text;
        bool icon;
    };
    // A price of 1500000 is shortened to 1.50M and shows its icon. An empty price has no
    // consumable to draw, so the text becomes question marks and the icon is hidden.
    for (const Case& c : {Case{{1, 1500000}, "1.50M", true}, Case{{}, "????", false}}) {
        // The goods come before the price in this constructor, the reverse of the order in the
        // server's offers.
        cell->SetData(MerchantShopItem(0, BonusModel::ParseBonusPreview({2, 10}),
                                       BonusModel::ParseBonusPreview(c.price)));
        EXPECT_EQ(cell->m_TextPrice->text(), c.text);
        EXPECT_EQ(cell->m_IconPrice->sceneObject()->activeSelf(), c.icon);
    }
}

TEST_F(DungeonSceneTest, TheMerchantFigureLoadsOncePerIdAndUnknownIdsAreToothDecay) {
    // Ids 1 and 2 map to figures 2 and 3, and the unknown id 7 falls back to figure 1, with the
    // name key to match.
    EXPECT_EQ(DungeonMerchantMen::FigureOf(1), 2);
    EXPECT_EQ(DungeonMerchantMen::FigureOf(2), 3);
    EXPECT_EQ(DungeonMerchantMen::FigureOf(7), 1);
    EXPECT_STREQ(DungeonMerchantMen::NameKeyOf(7), "MISC_2_LBL_TOOTH_DECAY");
    auto data =
        engine::Resources::Load<engine::SkeletonData>(std::string(spinetest::kFxPath) + "_SkeletonData");
    // The test skeleton is registered under the path of figure 1, the one id 7 falls back to, and
    // this has to happen before the id is set. The cast is needed because the loaded data is
    // const.
    engine::Resources::Register<engine::SkeletonData>(
        std::string(DungeonMerchantMen::kSkeletonPrefix) + "1_SkeletonData",
        std::const_pointer_cast<engine::SkeletonData>(data));
    DungeonScene* scene = Enter();
    DungeonMerchantMen& men = *scene->m_MerchantMen;
    men.SetMerchantId(7);
    const engine::AnimationState* first = men.m_SkeletonGraphic->state();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(men.m_TextName->text(), "Tooth Decay");
    men.SetMerchantId(7);
    // The same state object after the second call shows that a repeated id does not rebuild the
    // skeleton, which would also restart its animation.
    EXPECT_EQ(men.m_SkeletonGraphic->state(), first);
}

}  // namespace

namespace {

TEST_F(DungeonSceneTest, TheMerchantsShopButtonLeadsToEachMerchantsShop) {
    DungeonScene* scene = Enter();
    scene->ButtonSmashedMerchantClick();
    RunFrames(1);
    auto* door = engine::SceneObject::FindFirst<PopupSmashedMerchants>();
    ASSERT_NE(door, nullptr);
    // The third button opens the shop, which sends its request without another click; the id in
    // the payload shows which merchant the button stands for.
    door->ButtonMerchant3Click();
    RunFrames(2);
    ASSERT_NE(engine::SceneObject::FindFirst<PopupSmashedShop>(), nullptr);
    EXPECT_EQ(SentPayloads(DataSender::DUNGEON_REQUEST_SMASHED_MERCHANT).back().aLong(),
              Longs{PopupSmashedMerchants::MERCHANT_TOOTH_DECAY});
}

}  // namespace
