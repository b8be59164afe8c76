// Hero cards: the composed card, faction frames and name outline, the NFT icon under store review, the
// empty-slot forms (no model at all included) and the clickable wrapper.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Outline.h"
#include "engine/Slider.h"
#include "heroes/HeroThumbUI.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/PartCatUtilNew.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {

using herowidgets::LitStars;
using herowidgets::NewImage;
using herowidgets::NewText;
using herowidgets::SpriteOf;

// Builds one card by hand: root carries HeroThumbUI and the parts it draws into, all wired as a
// template would do it. Each test then fills the card through SetHeroModel and reads the parts
// back.
class HeroThumbUITest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        herowidgets::PutFrameAtlases();
        // The flag is static and outlives a test, so it is reset here and again in TearDown.
        // Otherwise the store review test would hide the NFT icon in later ones.
        StaticData::IsSummitingStore = false;
        root = engine::SceneObject::CreateUi("HeroThumb");
        card = root->Add<HeroThumbUI>();
        card->m_ImgBgrThumbHero = NewImage("Bgr", root);
        card->m_ImgThumbHero = NewImage("Thumb", root);
        card->m_ImgBorderThumbHero = NewImage("Border", root);
        card->m_ImgClass = NewImage("Class", root);
        card->m_HeroStar = herowidgets::NewStars(root);
        card->m_GoCheck = engine::SceneObject::CreateUi("Check", root);
        card->m_GoLock = engine::SceneObject::CreateUi("Lock", root);
        card->m_GoDeath = engine::SceneObject::CreateUi("Death", root);
        card->m_GoNFTIcon = engine::SceneObject::CreateUi("NFT", root);
        // The icon object needs its own Image, because the card sets the "icon_nft" sprite on it.
        card->m_GoNFTIcon->Add<engine::Image>();
        card->m_GoStaminaIcon = engine::SceneObject::CreateUi("Stamina", root);
        card->m_TxtLevel = NewText("Level", root);
        card->m_TxtHeroName = NewText("Name", root);
        // The outline sits on the name text's own object, where the card looks for it when it
        // colours the name by faction.
        outline = card->m_TxtHeroName->sceneObject()->Add<engine::Outline>();
        card->m_TxtStamina = NewText("StaminaText", root);
        card->m_SliderHp = engine::SceneObject::CreateUi("SliderHp", root)->Add<engine::Slider>();
        // The three marks start off, so an active one later means that the card or the test
        // switched it on.
        for (auto* o : {card->m_GoCheck.get(), card->m_GoLock.get(), card->m_GoDeath.get()})
            o->SetActive(false);

        // A light warrior with a value in every field the card shows. Tests change this shared
        // model and call SetHeroModel again to see the effect.
        hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 12;
        hero->m_HeroName = "Mina";
        hero->m_Faction = HeroFaction::LIGHT;
        hero->m_Class = HeroClass::WARRIOR;
        hero->m_Level = 33;
        hero->m_Star = 4;
        hero->m_Stamina = 8;
        hero->m_IsHeroNFT = true;
    }
    void TearDown() override {
        StaticData::IsSummitingStore = false;
        DbFixture::TearDown();
    }
    // Takes a component that must not be null and reads the active flag of the object it sits on.
    static bool Active(const engine::Component* c) { return c->sceneObject()->activeSelf(); }

    engine::SceneObject* root = nullptr;
    HeroThumbUI* card = nullptr;
    engine::Outline* outline = nullptr;
    std::shared_ptr<HeroModel> hero;
};

// The expected sprites come from the names registered by PutFrameAtlases. For LIGHT they are the
// ones ending in _2.
TEST_F(HeroThumbUITest, HeroFillShowsTheCardOfItsFaction) {
    card->SetHeroModel(hero, false);
    EXPECT_EQ(card->m_HeroModel, hero);
    ASSERT_NE(card->m_ImgThumbHero->sprite(), nullptr);
    // The composed 500 x 500 card.
    EXPECT_EQ(card->m_ImgThumbHero->sprite()->texture()->width(), 500);
    EXPECT_EQ(card->m_TxtHeroName->text(), "Mina");
    EXPECT_EQ(card->m_TxtLevel->text(), "33");
    EXPECT_EQ(card->m_TxtStamina->text(), "8");
    EXPECT_TRUE(card->m_GoStaminaIcon->activeSelf());
    EXPECT_TRUE(card->m_GoNFTIcon->activeSelf());
    EXPECT_EQ(SpriteOf(card->m_GoNFTIcon->Get<engine::Image>()), "icon_nft");
    EXPECT_EQ(LitStars(card->m_HeroStar->m_LstStar1), 4);
    EXPECT_EQ(SpriteOf(card->m_ImgBgrThumbHero.get()), "fame_2");
    EXPECT_EQ(SpriteOf(card->m_ImgBorderThumbHero.get()), "border_2");
    EXPECT_EQ(SpriteOf(card->m_ImgClass.get()), "class_warrior");
    // The colour is given in 0 to 1 channels, so the byte values are divided by 255.
    EXPECT_EQ(outline->effectColor(), (engine::Color{65 / 255.f, 29 / 255.f, 118 / 255.f, 1}));
    EXPECT_FALSE(Active(card->m_SliderHp.get()));

    // Level 0 is shown as an empty text, not as "0". Filling the same card again must also switch
    // off the NFT icon that the first fill switched on.
    hero->m_Level = 0;
    hero->m_IsHeroNFT = false;
    card->SetHeroModel(hero, false);
    EXPECT_EQ(card->m_TxtLevel->text(), "");
    EXPECT_FALSE(card->m_GoNFTIcon->activeSelf());
}

TEST_F(HeroThumbUITest, NftIconStaysHiddenUnderStoreReview) {
    // The hero is still an NFT hero here, so the flag alone accounts for the hidden icon.
    StaticData::IsSummitingStore = true;
    card->SetHeroModel(hero, false);
    EXPECT_FALSE(card->m_GoNFTIcon->activeSelf());
}

TEST_F(HeroThumbUITest, HpBarAndDeathMark) {
    // A maximum of 0 must not be divided by: the bar reads 0 and the hero counts as dead even with
    // 30 HP. With a maximum of 120 the bar reads 30 / 120 = 0.25 and the death mark goes off
    // again.
    hero->mp_Hp = 30;
    hero->mp_HpMax = 0;
    card->SetHeroModel(hero, true);
    EXPECT_TRUE(Active(card->m_SliderHp.get()));
    EXPECT_FLOAT_EQ(card->m_SliderHp->value(), 0.f);
    EXPECT_TRUE(card->IsDeath());
    hero->mp_HpMax = 120;
    card->SetHeroModel(hero, true);
    EXPECT_FLOAT_EQ(card->m_SliderHp->value(), 0.25f);
    EXPECT_FALSE(card->IsDeath());
    // Without the HP bar the fill leaves the death mark alone, so a mark set by hand stays.
    card->SetDeath(true);
    card->SetHeroModel(hero, false);
    EXPECT_FALSE(Active(card->m_SliderHp.get()));
    EXPECT_TRUE(card->IsDeath());
}

TEST_F(HeroThumbUITest, EmptySlotModelThenHeroShowsTheStarsAgain) {
    // The card is filled first so that the empty model has something to clear. The third fill
    // checks that the star row, switched off for the empty slot, comes back on.
    card->SetHeroModel(hero, false);
    auto empty = std::make_shared<HeroModel>();  // key -1
    card->SetHeroModel(empty, false);
    EXPECT_EQ(card->m_TxtHeroName->text(), "");
    EXPECT_EQ(card->m_TxtLevel->text(), "");
    EXPECT_FALSE(card->m_HeroStar->sceneObject()->activeSelf());
    card->SetHeroModel(hero, false);
    EXPECT_TRUE(card->m_HeroStar->sceneObject()->activeSelf());
    EXPECT_EQ(card->m_TxtHeroName->text(), "Mina");
}

TEST_F(HeroThumbUITest, NoModelIsAnEmptySlot) {
    // The HP bar and the check mark are on before the model is taken away. The null model hides
    // the bar although the HP flag is true, but leaves the check.
    card->SetHeroModel(hero, true);
    card->SetCheck(true);
    card->SetHeroModel(nullptr, true);
    EXPECT_EQ(card->m_HeroModel, nullptr);
    EXPECT_FALSE(Active(card->m_ImgThumbHero.get()));
    EXPECT_EQ(card->m_TxtHeroName->text(), "");
    EXPECT_EQ(card->m_TxtLevel->text(), "");
    EXPECT_EQ(card->m_TxtStamina->text(), "");
    EXPECT_FALSE(card->m_HeroStar->sceneObject()->activeSelf());
    EXPECT_FALSE(card->m_GoStaminaIcon->activeSelf());
    EXPECT_FALSE(card->m_GoNFTIcon->activeSelf());
    EXPECT_FALSE(Active(card->m_ImgClass.get()));
    EXPECT_FALSE(Active(card->m_SliderHp.get()));
    EXPECT_TRUE(card->IsChecked());  // marks are the screen's to set

    // The picture and class icon were switched off for the empty slot, so a later fill has to
    // switch them on, not just set their sprites.
    card->SetHeroModel(hero, false);
    EXPECT_TRUE(Active(card->m_ImgThumbHero.get()));
    EXPECT_TRUE(Active(card->m_ImgClass.get()));
}

TEST_F(HeroThumbUITest, ClickableKeepsTheHeroAndReportsItself) {
    // The wrapper sits beside the card on the same object and passes its calls on through
    // m_HeroThumbUI, which must be set first.
    auto* clickable = root->Add<HeroThumbClickAble>();
    clickable->m_HeroThumbUI = card;
    // An id this large fits neither 32 bits nor a double exactly, so the check fails if the id is
    // narrowed on the way.
    hero->m_HeroId = 0x7000000000000001LL;
    clickable->SetHeroModel(hero, false);
    EXPECT_EQ(clickable->m_HeroModel->m_HeroId, 0x7000000000000001LL);
    EXPECT_EQ(card->m_HeroModel, hero);
    clickable->SetLock(true, "In the guild war team");
    EXPECT_TRUE(clickable->IsLocked());
    EXPECT_EQ(clickable->m_LockDesc, "In the guild war team");
    clickable->SetCheck(true);
    EXPECT_TRUE(clickable->IsChecked());
    EXPECT_FALSE(clickable->IsDeath());

    // The callback receives the wrapper, not the model, so a listener can read its m_HeroModel and
    // lock state. The wrapper is locked at this point and still reports the click: reacting to a
    // lock is left to the listener.
    HeroThumbClickAble* clicked = nullptr;
    clickable->SetClickCallback([&](HeroThumbClickAble* w) { clicked = w; });
    clickable->OnHeroClick();
    EXPECT_EQ(clicked, clickable);
}

}  // namespace
