// Labyrinth heroes on their widgets: the head's bar and effects, the hero list's healing and revive
// pairs and its 617 reply, the revive effect popup that closes by itself, and the support popup that
// numbers the offered heroes on copies and sends 612 by position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LabyrinthPopupFixture.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/info/PanelHeroInfo.h"
#include "items/PopupItemInfo.h"
#include "modes/labyrinth/CellMFHeroSupport.h"
#include "modes/labyrinth/MFSlotData.h"
#include "modes/labyrinth/PopupMFChooseSupport.h"
#include "modes/labyrinth/PopupMFHeroHeadEffect.h"
#include "modes/labyrinth/PopupMFPlayerHeroes.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/PlayerInventory.h"

namespace {

using labyrinthtest::LabyrinthPopupFixture;

// Looks at the whole hierarchy, so an object under a switched-off parent counts as hidden. A
// reference that is not set also reads as hidden instead of crashing the test.
bool Shown(const engine::Ref<engine::SceneObject>& go) { return go && go->activeInHierarchy(); }

// Every test starts with one living hero, 101 with 40 health, and two dead ones, 102 and 103.
// Popup and tests share these objects, so a change the popup makes to a hero's health can be read
// straight from the list.
class PopupMFPlayerHeroesTest : public LabyrinthPopupFixture {
protected:
    void SetUp() override {
        LabyrinthPopupFixture::SetUp();
        dbfixture::AddConsumable(PopupMFPlayerHeroes::ITEM_KEY_POTION_REVINE, "Revive");
        heroes = {Hero(1, 101, 40), Hero(2, 102, 0), Hero(3, 103, 0)};
    }
    PopupMFPlayerHeroes* Open(bool revine = true) {
        // The second argument decides whether the revive group is shown. The two frames let the
        // popup come up before a test looks at it.
        PopupMFPlayerHeroes* popup = PopupMFPlayerHeroes::ShowUp(heroes, revine);
        RunFrames(2);
        return popup;
    }
    static float Bar(PopupMFPlayerHeroes* popup, size_t i) { return popup->_listMFHeroHead[i]->HpValue(); }
    size_t SoundsPlayed(const std::string& name) const {
        size_t n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find(name) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::shared_ptr<MFHeroInfo>> heroes;
};

// Walks one head through its states in order: no hero, a living hero, a dead hero and emptied
// again. The head is reused on purpose, so each state must also undo the one before.
TEST_F(PopupMFPlayerHeroesTest, AHeadShowsTheHealthRateTheDeathLookAndNothingForNoHero) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(MFHeroHead::kTemplatePath, nullptr);
    auto* head = go->Get<MFHeroHead>();
    ASSERT_TRUE(head);
    int64_t clicked = 0;
    head->m_ClickCb = [&clicked](int64_t id) { clicked = id; };
    // The callback would pass on a hero id, so a click before any hero is set has to leave the
    // counter at 0.
    head->OnClick();
    EXPECT_EQ(clicked, 0) << "no hero";
    head->SetHero(heroes[0]);
    // 40 health shows as 0.4, a share of a full health of 100.
    EXPECT_FLOAT_EQ(head->HpValue(), 0.4f);
    EXPECT_FALSE(head->m_HeroHeadUI->IsDeath());
    EXPECT_TRUE(head->IsContainHeroId(101));
    EXPECT_FALSE(head->IsContainHeroId(102));
    head->OnClick();
    EXPECT_EQ(clicked, 101);
    head->SetHero(heroes[1]);
    EXPECT_TRUE(head->m_HeroHeadUI->IsDeath());
    head->SetNullHero();
    // Checks the objects' own switches, because SetNullHero turns off the picture and the bar
    // separately and leaves the head object itself alone.
    EXPECT_FALSE(head->m_HeroHeadUI->sceneObject()->activeSelf());
    EXPECT_FALSE(head->m_SliderHp->sceneObject()->activeSelf());
}

// The numbers are read in pairs of hero id and new health. 101 is set to 90, not raised by 90; 555
// belongs to nobody and is logged without stopping the rest; the last 103 has no partner and is
// dropped.
TEST_F(PopupMFPlayerHeroesTest, HealingUsesWholePairsAndRunsTheBarsOverASecond) {
    PopupMFPlayerHeroes* popup = Open(false);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(popup->m_GroupRevine));
    ASSERT_EQ(popup->_listMFHeroHead.size(), 3u);
    popup->ShowEffectHealing({101, 90, 555, 20, 103});
    EXPECT_TRUE(log.Contains("HEALING HERO NOT FOUND: 555"));
    // The model changes at once while the bar follows over a second, so the health is checked
    // before any time has run.
    EXPECT_EQ(heroes[0]->m_HeroModel->mp_Hp, 90);
    EXPECT_EQ(heroes[2]->m_HeroModel->mp_Hp, 0) << "the odd last number is no pair";
    RunFor(0.5f);
    // Halfway from 0.4 to 0.9 would be 0.65. The wide bounds only require the bar to be on its
    // way, whatever the curve of its movement.
    EXPECT_GT(Bar(popup, 0), 0.45f);
    EXPECT_LT(Bar(popup, 0), 0.85f);
    EXPECT_EQ(Playing(popup->_listMFHeroHead[0]->m_SpineEff), "Heal");
    RunFor(0.6f);
    EXPECT_NEAR(Bar(popup, 0), 0.9f, 0.01f);
}

// The reply must hold exactly two lists: first the reward that pays the potions, then pairs of
// hero id and health. Any other number of lists leaves the heroes untouched.
TEST_F(PopupMFPlayerHeroesTest, ReviveAllIsUsedOnlyWithExactlyTwoVectors) {
    // The potions go into the inventory before the popup opens, so its counter already reads 5.
    PlayerInventory::GetInstance().AddItemConsumable(PopupMFPlayerHeroes::ITEM_KEY_POTION_REVINE, 5);
    PopupMFPlayerHeroes* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown(popup->m_GroupRevine));
    EXPECT_EQ(popup->m_TextNumItemRevine->text(), "5");
    popup->ButtonRevineClick();
    RunFrames(2);
    // The request carries no numbers, since it asks for all dead heroes at once. Taking it also
    // empties the record of sent messages.
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::MF_REVINE_ALL, {}}}));

    // One list too few and one too many. Both contain a valid pair for hero 102, so health still
    // at 0 shows that the count alone made the popup refuse them.
    for (const shoptest::Vectors& bad :
         {shoptest::Vectors{{102, 50}}, shoptest::Vectors{{}, {102, 50}, {}}}) {
        Deliver(DataSender::MF_REVINE_ALL, shoptest::ListBytes(bad));
        EXPECT_EQ(heroes[1]->m_HeroModel->mp_Hp, 0) << bad.size() << " vectors";
    }
    // Two revived: a reward paid with potions and two pairs.
    Deliver(DataSender::MF_REVINE_ALL,
            shoptest::ListBytes(
                {{BonusModel::BONUS_MATERIAL, 1, PopupMFPlayerHeroes::ITEM_KEY_POTION_REVINE, 3, -2},
                 {102, 50, 103, 100}}));
    EXPECT_EQ(heroes[1]->m_HeroModel->mp_Hp, 50);
    EXPECT_EQ(heroes[2]->m_HeroModel->mp_Hp, 100);
    // The reward's last two numbers are the new total and the change: 5 potions less 2 leaves 3,
    // and the counter shows it without reopening the popup.
    EXPECT_EQ(popup->m_TextNumItemRevine->text(), "3");
    EXPECT_FALSE(popup->_listMFHeroHead[1]->m_HeroHeadUI->IsDeath());
    // Reviving plays its own effect, "Help", where healing plays "Heal".
    EXPECT_EQ(Playing(popup->_listMFHeroHead[1]->m_SpineEff), "Help");
    EXPECT_EQ(Playing(popup->_listMFHeroHead[2]->m_SpineEff), "Help");
    RunFor(1.1f);
    EXPECT_NEAR(Bar(popup, 1), 0.5f, 0.01f);
    EXPECT_NEAR(Bar(popup, 2), 1.f, 0.01f);
}

TEST_F(PopupMFPlayerHeroesTest, ThePotionOpensTheItemDetailOfTheRevivePotion) {
    // The detail popup is created from its template, so that has to be registered before the
    // click.
    PopupItemInfo::RegisterTemplate();
    PopupMFPlayerHeroes* popup = Open();
    ASSERT_TRUE(popup);
    popup->OnMaterialClick();
    RunFrames(2);
    auto* info = engine::SceneObject::FindFirst<PopupItemInfo>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->m_ItemData);
    // The detail has to show the potion's own key, which is the one SetUp added to the item table.
    EXPECT_EQ(info->m_ItemData->m_ItemKey, PopupMFPlayerHeroes::ITEM_KEY_POTION_REVINE);
}

// The head is found by hero id. Only that head plays the effect, and a hero with no head in the
// list ends in a log line rather than on a wrong head.
TEST_F(PopupMFPlayerHeroesTest, AJoiningSupportPlaysTheWingOnItsHeadOrLogsItsAbsence) {
    PopupMFPlayerHeroes* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowEffectAddSupport(heroes[2]);
    EXPECT_EQ(Playing(popup->_listMFHeroHead[2]->m_SpineEff), "Wing");
    EXPECT_EQ(Playing(popup->_listMFHeroHead[0]->m_SpineEff), "");
    popup->ShowEffectAddSupport(Hero(4, 104, 100));
    EXPECT_TRUE(log.Contains("SUPPORT HERO NOT FOUND: 104"));
}

// Shows only the heroes named in the pairs, in the order of the pairs: 102 and 103. Hero 101 is
// not named and 999 is not in the list, so neither gets a head.
TEST_F(PopupMFPlayerHeroesTest, TheReviveEffectPopupShowsTheRevivedHeadsAndClosesAfterTwoSeconds) {
    int closed = 0;
    PopupMFHeroHeadEffect* popup = PopupMFHeroHeadEffect::ShowUp(heroes, {102, 60, 999, 10, 103, 30},
                                                                 PopupMFHeroHeadEffect::EFFECT_REVINE);
    ASSERT_TRUE(popup);
    popup->m_CloseCb = [&closed] { ++closed; };
    RunFrames(2);
    auto heads = popup->m_TfHeadContainer->FindAllInChildren<MFHeroHead>();
    ASSERT_EQ(heads.size(), 2u) << "the unknown hero shows nothing";
    EXPECT_TRUE(heads[0]->IsContainHeroId(102));
    EXPECT_TRUE(heads[1]->IsContainHeroId(103));
    // The popup writes the new health into the shared heroes as well, so the caller's list is up
    // to date while the effect still plays.
    EXPECT_EQ(heroes[1]->m_HeroModel->mp_Hp, 60);
    EXPECT_EQ(heroes[2]->m_HeroModel->mp_Hp, 30);
    // 1.8 s and the two frames stay under the two seconds, and another 0.3 s passes them. Nobody
    // clicks, so the popup must have closed itself.
    RunFor(1.8f);
    EXPECT_EQ(closed, 0);
    RunFor(0.3f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupMFHeroHeadEffect>());
}

// Offers three heroes on row 4, slot 2. Position, key and id differ for each of them (0, 7 and
// 7007 for the first), so a test can tell which one was used.
class PopupMFChooseSupportTest : public LabyrinthPopupFixture {
protected:
    void SetUp() override {
        LabyrinthPopupFixture::SetUp();
        slot = std::make_shared<MFSlotData>();
        slot->m_RowIndex = 4;
        slot->m_SlotIndex = 2;
        for (int key : {7, 8, 9}) {
            // A clone keeps the hero table unchanged when the offered hero gets its own id, power
            // or level.
            auto model = dbfixture::AddHero(key, 5, HeroFaction::LIGHT)->Clone();
            model->m_HeroId = 7000 + key;
            model->mp_PowerFromServer = 1000 * key;
            slot->m_ListHeroModel.push_back(model);
        }
    }
    PopupMFChooseSupport* Open(bool reachable) {
        PopupMFChooseSupport* popup = PopupMFChooseSupport::ShowUp(slot, reachable);
        // The guard lets a popup that failed to open reach the test's own assertion instead of
        // crashing here.
        if (popup) popup->m_CloseCb = [this] { ++closed; };
        RunFrames(2);
        return popup;
    }
    std::vector<bool> Checks(PopupMFChooseSupport* popup) const {
        std::vector<bool> checks;
        for (auto& cell : popup->_listCellSupport)
            checks.push_back(cell->m_HeroHead->m_HeroHeadUI->IsChecked());
        return checks;
    }
    std::shared_ptr<MFSlotData> slot;
    int closed = 0;
};

// The cells need the position as the hero id, because that is what a click reports. They get
// copies for this, so the slot still holds 7007 to 7009 after the popup has numbered its own 0 to
// 2.
TEST_F(PopupMFChooseSupportTest, CellsAreNumberedOnCopiesAndTheSlotKeepsItsHeroIds) {
    PopupMFChooseSupport* popup = Open(true);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->_listCellSupport.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(popup->_listCellSupport[k]->m_HeroModel->m_HeroId, static_cast<int64_t>(k));
        EXPECT_EQ(slot->m_ListHeroModel[k]->m_HeroId, 7007 + static_cast<int64_t>(k));
    }
    EXPECT_EQ(popup->_listCellSupport[1]->m_TextPower->text(), "8000");
    // Two button objects stand for the two states, and the inactive one shows until a hero is
    // picked.
    EXPECT_TRUE(Shown(popup->m_GoButtonChooseInActive));
    EXPECT_FALSE(Shown(popup->m_GoButtonChooseActive));
}

TEST_F(PopupMFChooseSupportTest, APickMovesTheCheckMarkAndChooseSendsThePosition) {
    PopupMFChooseSupport* popup = Open(true);
    ASSERT_TRUE(popup);
    // Clicks the head inside the cell, which covers the whole way from the head's callback to the
    // popup's pick. The next pick calls the popup directly and must take the mark off cell 2.
    popup->_listCellSupport[2]->m_HeroHead->OnHeroClick();
    EXPECT_EQ(popup->m_HeroIndexPicked, 2);
    popup->OnCellClick(1);
    EXPECT_EQ(Checks(popup), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Shown(popup->m_GoButtonChooseActive));
    EXPECT_FALSE(Shown(popup->m_GoButtonChooseInActive));
    popup->ButtonChooseClick();
    RunFrames(2);
    // Row 4, slot 2 and position 1 in the list; the hero id 7008 is not sent.
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::MF_CHOOSE_SUPPORT, {4, 2, 1}}}));
    EXPECT_EQ(closed, 0) << "open until the reply";
    // The popup stays open until the reply arrives, and even an empty reply is enough to close it.
    Deliver(DataSender::MF_CHOOSE_SUPPORT, shoptest::NumbersBytes({}));
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupMFChooseSupport>());
}

// The panel is filled from the hero table by key. The offered hero's level of 77 must not show,
// and the id -1 marks a hero that is nobody's own.
TEST_F(PopupMFChooseSupportTest, TheInfoButtonShowsTheTableHeroNotTheOfferedOne) {
    FrameTemplates::RegisterAll();
    PanelHeroInfo::RegisterTemplate();
    slot->m_ListHeroModel[0]->m_Level = 77;
    PopupMFChooseSupport* popup = Open(true);
    ASSERT_TRUE(popup);
    popup->_listCellSupport[0]->ButtonViewInfoClick();
    RunFrames(2);
    auto* panel = engine::SceneObject::FindFirst<PanelHeroInfo>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->currentHeroModel);
    EXPECT_EQ(panel->currentHeroModel->m_HeroKey, 7);
    EXPECT_EQ(panel->currentHeroModel->m_HeroId, -1);
    EXPECT_NE(panel->currentHeroModel->m_Level, 77);
}

// Here the list is only for looking at. A click on a cell is ignored, so no position is picked, no
// mark appears, and closing the popup sends nothing.
TEST_F(PopupMFChooseSupportTest, AnUnreachableSlotListsTheHeroesWithoutAChoice) {
    PopupMFChooseSupport* popup = Open(false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->_listCellSupport.size(), 3u);
    EXPECT_FALSE(Shown(popup->m_GroupAction));
    popup->OnCellClick(0);
    EXPECT_EQ(popup->m_HeroIndexPicked, -1);
    EXPECT_EQ(Checks(popup), (std::vector<bool>{false, false, false}));
    popup->ButtonCloseClick();
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
