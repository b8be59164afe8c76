// The awakened-hero conversion: the price and return tables, the pick checks in their order, the
// scene opened with the stored hero, picks refused with their toasts and cleared, the replace request,
// 244's display list and the move to the hero list, a 244 too short to read, and the regress box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "requests/DataSender.h"
#include "shop/summon/BoxReplaceHero.h"
#include "shop/summon/ReplaceHeroScene.h"
#include "shop/summon/SummonTestSupport.h"
#include "state/cells/GameItem.h"
#include "state/context/StaticData.h"
#include "state/items/ItemMaterial.h"

namespace {

using summontest::SummonFixture;

// Covers both conversions: replacing a high-star hero by spending five-star copies and stones, and
// regressing one into the heroes it returns. The rule functions are checked directly; the scene
// tests put heroes into the shared PlayerInventory, store a hero id in StaticData, enter the scene
// and go from slot to button to confirmation box to request. Server replies are then delivered,
// and the inventory and the reward popup show the result. The constants are hero keys, joined by
// star links in SetUp.
constexpr int kTen = 60, kFive = 50, kOtherFive = 51, kOwnFive = 52, kOwnTen = 62;

class ReplaceHeroSceneTest : public SummonFixture {
protected:
    void SetUp() override {
        SummonFixture::SetUp();
        // kFive's 10-star form is kTen; the hero to replace (kOwnTen) has its own five-star form kOwnFive.
        dbfixture::AddHero(kTen, 10, HeroFaction::ABYSS, "Ten");
        dbfixture::AddHero(kOwnTen, 10, HeroFaction::ABYSS, "OwnTen");
        for (int key : {kFive, kOtherFive, kOwnFive}) dbfixture::AddHero(key, 5, HeroFaction::ABYSS);
        // The links decide which picks are valid. kFive leads to kTen and is accepted, kOwnFive
        // leads back to the hero being replaced, and kOtherFive gets no link, so it has no
        // ten-star form to become.
        dbfixture::AddStarLink(0, kFive, 0, kTen);
        dbfixture::AddStarLink(0, kOwnFive, 0, kOwnTen);
        // These two are the ABYSS puppets of nine and ten stars that a regress gives back, so the
        // hero table must know them.
        dbfixture::AddHero(312, 9, HeroFaction::ABYSS);
        dbfixture::AddHero(324, 10, HeroFaction::ABYSS);
        dbfixture::AddEquipment(2001);
    }
    // The id is stored before entering because the scene picks it up on its way in; 0 enters
    // without a hero. FindFirst passes over hidden objects, so box is set only when the replace
    // box is showing.
    ReplaceHeroScene* Open(int64_t heroId) {
        StaticData::m_HeroIdToReplace = heroId;
        scene = Enter<ReplaceHeroScene>(ReplaceHeroScene::kSceneName);
        box = engine::SceneObject::FindFirst<BoxReplaceHero>();
        return scene;
    }
    // Ids run upwards from firstId: 20 copies from 100 take 100 to 119, clear of the hero with id
    // 1. The returned order is the order expected in the request.
    std::vector<int64_t> OwnCopies(int key, int n, int64_t firstId) {
        std::vector<int64_t> ids;
        for (int i = 0; i < n; ++i) ids.push_back(Own(firstId + i, key, 5, HeroFaction::ABYSS)->m_HeroId);
        return ids;
    }
    // Sets the amount of item 33, the stone both boxes charge.
    void Stones(int64_t n) { PlayerInventory::GetInstance().SetItemConsumable(33, n); }
    ReplaceHeroScene* scene = nullptr;
    BoxReplaceHero* box = nullptr;
};

// Star counts on either side of the table, 9 and 16, both get 10 stones and 50 copies, so an
// unexpected star count never makes the conversion cheap.
TEST_F(ReplaceHeroSceneTest, PricesFollowTheStarsOfTheHeroToReplace) {
    struct Case {
        int star, stones, copies;
    };
    const Case cases[] = {{10, 5, 20}, {12, 7, 30}, {15, 10, 45}, {16, 10, 50}, {9, 10, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(BoxReplaceHero::GetNumberStoneCostRequire(c.star), c.stones) << c.star;
        EXPECT_EQ(BoxReplaceHero::GetNumberHeroReplacementRequire(c.star), c.copies) << c.star;
    }
}

TEST_F(ReplaceHeroSceneTest, PickChecksRunInTheirOrder) {
    auto toReplace = Own(1, kOwnTen, 10, HeroFaction::ABYSS);
    // Builds bare models outside the inventory, with just the key and star count that the checks
    // are given here.
    auto five = [](int key, int n) {
        std::vector<std::shared_ptr<HeroModel>> picks;
        for (int i = 0; i < n; ++i) {
            auto h = std::make_shared<HeroModel>();
            h->m_HeroKey = key;
            h->m_Star = 5;
            picks.push_back(h);
        }
        return picks;
    };
    // Nineteen of one key and one of another make 20, so the count check passes and the mixture is
    // what gets refused.
    auto mixed = five(kFive, 19);
    mixed.push_back(five(kOtherFive, 1)[0]);
    struct Case {
        std::vector<std::shared_ptr<HeroModel>> picks;
        int need;
        std::string refusal;
    };
    // The cases are ordered so that the picks pass the earlier checks and fail at the next: too
    // few, too few to compare even though the need of 1 is met, mixed keys, no ten-star form, the
    // hero's own form. The last case passes them all.
    const Case cases[] = {{five(kFive, 19), 20, "MISC_2_BOX_REPLACE_HERO_CONFIRM_3"},
                          {five(kFive, 1), 1, "MISC_2_BOX_REPLACE_HERO_DATA_ERROR"},
                          {mixed, 20, "MISC_2_BOX_REPLACE_HERO_CONFIRM_4"},
                          {five(kOtherFive, 20), 20, "MISC_2_BOX_REPLACE_HERO_CONFIRM_5"},
                          {five(kOwnFive, 20), 20, "MISC_2_BOX_REPLACE_HERO_CONFIRM_6"},
                          {five(kFive, 20), 20, ""}};
    for (const Case& c : cases) {
        int key = -1;
        EXPECT_EQ(BoxReplaceHero::CheckPicks(c.picks, c.need, *toReplace, &key), c.refusal);
        if (c.refusal.empty()) {
            // On success the key of the ten-star form is handed out, so picks of kFive yield kTen.
            EXPECT_EQ(key, kTen);
        }
    }
}

// Thirteen stars come apart into seven of the hero's own five-star form, four nine-star puppets
// and one ten-star puppet, in that order.
TEST_F(ReplaceHeroSceneTest, TheRegressReturnOfAThirteenStarAbyssHero) {
    auto hero = Own(1, kOwnTen, 13, HeroFaction::ABYSS);
    const auto returned = HeroConversion::HeroesReturned(*hero);
    ASSERT_EQ(returned.size(), 3u);
    EXPECT_EQ(returned[0].first->m_HeroKey, kOwnFive);
    EXPECT_EQ(returned[0].second, 7);
    EXPECT_EQ(returned[1].first->m_HeroKey, 312);
    EXPECT_EQ(returned[1].second, 4);
    EXPECT_EQ(returned[2].first->m_HeroKey, 324);
    EXPECT_EQ(returned[2].second, 1);
    EXPECT_EQ(returned[0].first->m_Level, 1);
    struct Puppet {
        HeroFaction faction;
        int nine, ten;
    };
    // ABYSS is covered by the return above. UNKNOWN falls back to the same pair as LIGHT, 315 and
    // 327.
    const Puppet puppets[] = {{HeroFaction::DARK, 314, 326},   {HeroFaction::LIGHT, 315, 327},
                              {HeroFaction::SHADOW, 310, 322}, {HeroFaction::FORTRESS, 311, 323},
                              {HeroFaction::FOREST, 313, 325}, {HeroFaction::UNKNOWN, 315, 327}};
    for (const Puppet& p : puppets) {
        EXPECT_EQ(HeroConversion::GetHeroKeyPuppet9StarByFaction(p.faction), p.nine);
        EXPECT_EQ(HeroConversion::GetHeroKeyPuppet10StarByFaction(p.faction), p.ten);
    }
    // Sixteen stars have no return, and the result is an empty list.
    EXPECT_TRUE(HeroConversion::HeroesReturned(*Own(2, kOwnTen, 16, HeroFaction::ABYSS)).empty());
}

TEST_F(ReplaceHeroSceneTest, TheSceneTakesTheStoredHeroAndRefusesMixedPicks) {
    Own(1, kOwnTen, 10, HeroFaction::ABYSS, 120);
    ASSERT_TRUE(Open(1));
    ASSERT_TRUE(box && box->m_HmMaterialInput);
    // Both numbers come from the price table's entry for ten stars: 20 copies and 5 stones.
    EXPECT_EQ(box->m_NumHeroReplacementRequire, 20);
    EXPECT_EQ(box->m_StoneCost, 5);
    EXPECT_FALSE(box->m_HeroMaterialInput->m_AllowEdit);
    EXPECT_EQ(box->m_HeroMaterialInput->m_LstMaterialHeroId, std::vector<int64_t>{1});
    EXPECT_TRUE(IsActive("Canvas/BoxReplaceHero"));
    EXPECT_FALSE(IsActive("Canvas/BoxRegressHero"));
    EXPECT_FALSE(IsActive("Canvas/TabBar"));
    std::vector<int64_t> picks = OwnCopies(kFive, 19, 100);
    picks.push_back(Own(200, kOtherFive, 5, HeroFaction::ABYSS)->m_HeroId);
    // Setting the list runs the pick checks. Twenty picks of two keys are refused, and the slot is
    // emptied so that an invalid choice cannot stay in it.
    box->m_Hero5StarInput->SetListHeroIdMaterial(picks);
    EXPECT_EQ(Toast::LastText(), "One hero only");
    EXPECT_TRUE(box->m_Hero5StarInput->m_LstMaterialHeroId.empty());
    // Discards what entering the scene sent, so that the empty result below speaks for the button
    // alone.
    TakeSent();
    box->ButtonReplaceClick();
    EXPECT_EQ(Toast::LastText(), "Not enough heroes");
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ReplaceHeroSceneTest, AValidReplaceSendsTheHeroAndItsCopies) {
    Own(1, kOwnTen, 10, HeroFaction::ABYSS, 120);
    // One stone short of the 5 needed, so the first click gets past the hero checks and stops at
    // the stones.
    Stones(4);
    ASSERT_TRUE(Open(1));
    const std::vector<int64_t> picks = OwnCopies(kFive, 20, 100);
    box->m_Hero5StarInput->SetListHeroIdMaterial(picks);
    RunFrames(2);
    EXPECT_TRUE(box->m_Hero5StarInput->IsHeroFillInMetTheRequirement());
    box->ButtonReplaceClick();
    EXPECT_EQ(Toast::LastText(), "No stones");
    Stones(5);
    // The slot is given its requirement anew after the stock went from 4 to 5, so that the next
    // click is judged by the new amount.
    box->m_ItemStoneInput->SetItemRequirement(33, box->m_StoneCost);
    TakeSent();
    box->ButtonReplaceClick();
    RunFrames(1);
    // The button only opens a confirmation box; the request leaves when its first action runs.
    EXPECT_TRUE(TakeSent().empty());
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_TRUE(confirm);
    confirm->m_Action1Cb();
    RunFrames(1);
    auto sent = SentPayloads(DataSender::HERO_AWAKEN_REPLACE);
    ASSERT_EQ(sent.size(), 1u);
    // The hero to replace comes first and the copies follow in the order they were picked: 1, then
    // 100 to 119.
    std::vector<int64_t> expected{1};
    expected.insert(expected.end(), picks.begin(), picks.end());
    EXPECT_EQ(sent[0].aLong(), expected);
    // The box keeps the sent ids, because the return needs them to know which copies to remove and
    // whose gear to show.
    EXPECT_EQ(box->m_LstHeroId5StarMaterial, picks);
}

TEST_F(ReplaceHeroSceneTest, TheReturnShowsTheNewHeroTheGearAndTheRewardsThenTheHeroList) {
    Own(1, kOwnTen, 10, HeroFaction::ABYSS, 120);
    ASSERT_TRUE(Open(1));
    const std::vector<int64_t> picks = OwnCopies(kFive, 20, 100);
    PlayerInventory::GetInstance().GetHeroModelById(100)->m_WeaponKey = 2001;
    // Set by hand in place of a sent request, so this test can start at the reply.
    box->m_LstHeroId5StarMaterial = picks;
    // One vector, or a vector 0 under four numbers: logged, nothing changes.
    for (const summontest::Vectors& shortReply :
         {summontest::Vectors{{1, kTen, 120, 10}}, summontest::Vectors{{1, kTen, 120}, {1, 6000, 100}}}) {
        Deliver(DataSender::HERO_AWAKEN_REPLACE_RETURN, shoptest::ListBytes(shortReply));
        // One hero and 20 copies are still there. A reply that cannot be read must not use up the
        // materials or forget their ids.
        EXPECT_EQ(PlayerInventory::GetInstance().CountTotalHero(), 21);
        EXPECT_EQ(box->m_LstHeroId5StarMaterial, picks);
        EXPECT_FALSE(engine::SceneObject::FindFirst<PopupShowBonusEffect>());
    }
    Deliver(DataSender::HERO_AWAKEN_REPLACE_RETURN,
            shoptest::ListBytes({{1, kTen, 120, 10, 0}, {1, 6000, 100, 3, 1, 33, 0, -5}}));
    // The copies are gone and the new hero has taken the place of the old one under id 1.
    EXPECT_EQ(PlayerInventory::GetInstance().CountTotalHero(), 1);
    EXPECT_TRUE(box->m_LstHeroId5StarMaterial.empty());
    auto* popup = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
    ASSERT_TRUE(popup);
    RunFor(3);
    // The new hero, the material's weapon and the gold.
    EXPECT_EQ(popup->sceneObject()->FindAllInChildren<GameItem>().size(), 3u);
    EXPECT_EQ(Count(DataSender::HERO_UPDATE_INFO), 1);
    // An empty scene under this name gives the move a destination.
    engine::SceneManager::Register("HeroListNewScene", [](engine::SceneBuilder&) {});
    // The animation is ended first so that the close button takes effect; closing is what leads on
    // to the hero list.
    popup->SkipAnim();
    popup->ButtonCloseClick();
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "HeroListNewScene");
}

TEST_F(ReplaceHeroSceneTest, TheRegressBoxLaysOutTheReturnAndSendsWithStones) {
    auto hero = Own(1, kOwnTen, 13, HeroFaction::ABYSS);
    ASSERT_TRUE(Open(0));
    auto* regress = engine::SceneObject::FindFirst<BoxRegressHero>();
    ASSERT_FALSE(regress);  // hidden: the scene never shows it
    // Shown by hand, since FindFirst could not see it while hidden.
    scene->m_BoxRegressHero->sceneObject()->SetActive(true);
    regress = scene->m_BoxRegressHero.get();
    Stones(2);
    regress->SetHeroToRegress(hero);
    RunFrames(1);
    // One child for each of the three entries that HeroesReturned gives for thirteen stars.
    EXPECT_EQ(regress->m_TfOutput->sceneObject()->childCount(), 3);
    // Two stones are too few, so the click ends in a toast and no confirmation box opens.
    regress->ButtonRegressClick();
    EXPECT_EQ(Toast::LastText(), "Not enough");
    Stones(5);
    regress->m_ItemStoneInput->SetItemRequirement(33, 5);
    regress->ButtonRegressClick();
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_TRUE(confirm);
    confirm->m_Action1Cb();
    RunFrames(1);
    auto sent = SentPayloads(DataSender::HERO_AWAKEN_REGRESS);
    ASSERT_EQ(sent.size(), 1u);
    // Unlike the replace request, this one carries the hero id alone, as no copies are spent.
    EXPECT_EQ(sent[0].aLong(), std::vector<int64_t>{1});
    // The reply names hero 300, so it is put into the inventory before the reply is delivered.
    Own(300, kOwnFive, 5, HeroFaction::ABYSS);
    Numbers(DataSender::HERO_AWAKEN_REGRESS, {3, 1, 33, 0, -5, 5, 300, kOwnFive});
    // The regressed hero leaves the inventory on the reply and not when the request is sent.
    EXPECT_FALSE(PlayerInventory::GetInstance().GetHeroModelById(1));
    EXPECT_TRUE(engine::SceneObject::FindFirst<PopupShowBonusEffect>());
}

}  // namespace
