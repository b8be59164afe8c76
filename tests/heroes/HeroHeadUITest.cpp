// Hero heads, cards, star rows and quality frames: what each fill shows, the HP and death marks, the
// empty forms, recycled cells that keep nothing of their earlier hero, and the wrappers' callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Material.h"
#include "engine/Outline.h"
#include "engine/Slider.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroThumbUI.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/PartCatUtilNew.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {

using herowidgets::LitStars;
using herowidgets::NewImage;
using herowidgets::NewText;
using herowidgets::SpriteOf;

// Fills hero heads, star rows, quality frames and their wrappers, and reads the result back from
// the widgets. Star rows and quality frames are tested alone first; the head tests then share a
// fixture with every optional part wired and one hero at star 7. Widgets are recycled, so many
// tests fill one twice, with the first fill leaving something behind that the second has to hide
// or replace. The wrappers keep the model they were given, pass the drawing to the head and report
// clicks and drops with themselves as the argument.
struct StarCase {
    int star;
    bool group1, group6, groupE;
    int lit1, lit6;
    std::string number;
};

class HeroStarsTest : public DbFixture {};

TEST_F(HeroStarsTest, CountsShowInTheirGroup) {
    auto* root = engine::SceneObject::CreateUi("Root");
    HeroStars* stars = herowidgets::NewStars(root);
    // Up to 5 the stars are counted as they are, with 0 drawn as one star. From 6 to 10 the second
    // group lights star - 5, so 7 gives 2. Above 10 a number stands for star - 10, so 12 gives
    // "2", but 20 gives "5" and not "10", as the number is capped.
    const StarCase cases[] = {
        {0, true, false, false, 1, 0, ""},   {1, true, false, false, 1, 0, ""},
        {5, true, false, false, 5, 0, ""},   {6, false, true, false, 0, 1, ""},
        {7, false, true, false, 0, 2, ""},   {10, false, true, false, 0, 5, ""},
        {11, false, false, true, 0, 0, "1"}, {12, false, false, true, 0, 0, "2"},
        {20, false, false, true, 0, 0, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.star));
        // From a row that showed the most of everything, so stale stars show up.
        stars->SetStarNew(5);
        stars->SetStarNew(10);
        stars->SetStarNew(c.star);
        EXPECT_EQ(stars->m_GroupStar1->activeSelf(), c.group1);
        EXPECT_EQ(stars->m_GroupStar6->activeSelf(), c.group6);
        EXPECT_EQ(stars->m_GroupStarE->activeSelf(), c.groupE);
        // Counts and number are compared only for the group that shows; for the hidden ones the
        // table holds mere fillers.
        if (c.group1) {
            EXPECT_EQ(LitStars(stars->m_LstStar1), c.lit1);
        }
        if (c.group6) {
            EXPECT_EQ(LitStars(stars->m_LstStar6), c.lit6);
        }
        if (c.groupE) {
            EXPECT_EQ(stars->m_TextStarE->text(), c.number);
        }
    }
}

TEST_F(HeroStarsTest, RowWithoutTheNumberGroupShowsNothingAboveTen) {
    auto* root = engine::SceneObject::CreateUi("Root");
    HeroStars* stars = herowidgets::NewStars(root);
    // The number group is optional. A count of 13 belongs to it, and without it the row must stay
    // blank rather than fall back to one of the star groups.
    stars->m_GroupStarE = nullptr;
    stars->m_TextStarE = nullptr;
    stars->SetStarNew(13);
    EXPECT_FALSE(stars->m_GroupStar1->activeSelf());
    EXPECT_FALSE(stars->m_GroupStar6->activeSelf());
}

TEST_F(HeroStarsTest, QualityShowsOneFrameOrNone) {
    auto* root = engine::SceneObject::CreateUi("Root");
    auto* quality = root->Add<HeroQuality>();
    for (int i = 0; i < 3; ++i)
        quality->m_GoImgQuality.emplace_back(engine::SceneObject::CreateUi("Q" + std::to_string(i), root));
    // Writes one digit per frame in order, so a single comparison shows both which frame is on and
    // that the others are off.
    auto shown = [&] {
        std::string s;
        for (auto& q : quality->m_GoImgQuality) s += q->activeSelf() ? '1' : '0';
        return s;
    };
    // Qualities count from 1 and frames from 0, so 2 lights the middle one. Both 0 and 4, just
    // outside the three frames, light none.
    quality->SetQuality(2);
    EXPECT_EQ(shown(), "010");
    quality->SetQuality(3);
    EXPECT_EQ(shown(), "001");
    quality->SetQuality(0);
    EXPECT_EQ(shown(), "000");
    quality->SetQuality(4);
    EXPECT_EQ(shown(), "000");
}

// ---- heads

class HeroHeadUITest : public DbFixture {
protected:
    // Everything hangs under root, which lets the grey material test find all the images by
    // walking the children.
    void SetUp() override {
        DbFixture::SetUp();
        herowidgets::PutFrameAtlases();
        // The pre-drawn head is registered under the spine key 705 and not under the hero key 105,
        // so it is found only if the hero's data is looked up on the way.
        dbfixture::AddHero(105, 3, HeroFaction::DARK)->m_SpineKey = 705;
        engine::Resources::Register<engine::Sprite>("_Pack/HeroHead/705",
                                                    herowidgets::NamedSprite("head105"));

        root = engine::SceneObject::CreateUi("HeroHead");
        head = root->Add<HeroHeadUI>();
        head->m_ImgBgr = NewImage("ImgBgr", root);
        head->m_ImageHead = NewImage("ImageHead", root);
        head->m_ImgBorder = NewImage("ImgBorder", root);
        head->m_GoCheck = engine::SceneObject::CreateUi("Check", root);
        head->m_GoLock = engine::SceneObject::CreateUi("Lock", root);
        head->m_GoDeath = engine::SceneObject::CreateUi("Death", root);
        head->m_GoNotify = engine::SceneObject::CreateUi("Notify", root);
        head->m_GoHeadHidden = engine::SceneObject::CreateUi("HeadHidden", root);
        head->m_ImageFaction = NewImage("Faction", root);
        head->m_ImageClass = NewImage("Class", root);
        head->m_TextLevel = NewText("Level", root);
        head->m_TextHeroKey = NewText("HeroKey", root);
        head->m_ImgNFT = NewImage("NFT", root);
        head->m_HeroStar = herowidgets::NewStars(root);
        head->m_SliderHp = engine::SceneObject::CreateUi("SliderHp", root)->Add<engine::Slider>();
        // The marks start hidden, so one that is found active was switched on by the call under
        // test.
        for (auto* o : {head->m_GoCheck.get(), head->m_GoLock.get(), head->m_GoDeath.get(),
                        head->m_GoNotify.get(), head->m_GoHeadHidden.get()})
            o->SetActive(false);

        // Hero 12 has no pre-drawn picture registered here; its head is composed from parts
        // instead.
        hero.m_HeroKey = 12;
        hero.m_HeroId = 0x1234567890LL;
        hero.m_HeroName = "Mina";
        hero.m_Faction = HeroFaction::LIGHT;
        hero.m_Class = HeroClass::MAGE;
        hero.m_Level = 40;
        hero.m_Star = 7;
        hero.m_IsHeroNFT = true;
    }
    // Reads the object's own flag and ignores hidden parents, so a part can count as active inside
    // a hidden group.
    static bool Active(const engine::Component* c) { return c->sceneObject()->activeSelf(); }

    engine::SceneObject* root = nullptr;
    HeroHeadUI* head = nullptr;
    HeroModel hero;
};

TEST_F(HeroHeadUITest, HeroFillShowsTheComposedHeadAndItsInfo) {
    head->SetHeroModel(&hero, false);
    EXPECT_TRUE(Active(head->m_ImageHead.get()));
    ASSERT_NE(head->m_ImageHead->overrideSprite(), nullptr);
    // The composed head goes into the override sprite. The comparison relies on GetCatHead handing
    // back the same texture when asked again for the same hero.
    EXPECT_EQ(head->m_ImageHead->overrideSprite()->texture(), PartCatUtilNew::Instance().GetCatHead(hero));
    // Star 7 gives frames of quality 5, the same number for background and border.
    EXPECT_EQ(SpriteOf(head->m_ImgBgr.get()), "bgr_equipment_5");
    EXPECT_EQ(SpriteOf(head->m_ImgBorder.get()), "border_equipment_5");
    EXPECT_EQ(SpriteOf(head->m_ImageFaction.get()), "faction_light");
    EXPECT_EQ(SpriteOf(head->m_ImageClass.get()), "class_mage");
    EXPECT_TRUE(Active(head->m_ImgNFT.get()));
    EXPECT_EQ(head->m_TextLevel->text(), "40");
    EXPECT_EQ(head->m_TextHeroKey->text(), "12 Mina");
    EXPECT_TRUE(head->m_HeroStar->m_GroupStar6->activeSelf());
    EXPECT_EQ(LitStars(head->m_HeroStar->m_LstStar6), 2);
    EXPECT_FALSE(Active(head->m_SliderHp.get()));

    hero.m_IsHeroNFT = false;
    // Level 0 is shown as no text at all, not as "0".
    hero.m_Level = 0;
    head->SetHeroModel(&hero, false);
    EXPECT_FALSE(Active(head->m_ImgNFT.get()));
    EXPECT_EQ(head->m_TextLevel->text(), "");
}

TEST_F(HeroHeadUITest, HpBarAndDeathMark) {
    struct Case {
        int64_t hp, hpMax;
        float value;
        bool death;
    };
    // The bar shows hp / max, so 50 of 200 gives 0.25. A maximum of 0 must not be divided by: it
    // shows an empty bar and counts as dead even with 100 HP left.
    const Case cases[] = {
        {50, 200, 0.25f, false}, {0, 200, 0.f, true}, {100, 0, 0.f, true}, {200, 200, 1.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.hpMax));
        hero.mp_Hp = c.hp;
        hero.mp_HpMax = c.hpMax;
        head->SetHeroModel(&hero, true);
        EXPECT_TRUE(Active(head->m_SliderHp.get()));
        EXPECT_FLOAT_EQ(head->m_SliderHp->value(), c.value);
        EXPECT_EQ(head->IsDeath(), c.death);
    }
    // Without the bar the death mark stays as the last fill left it.
    hero.mp_Hp = 200;
    // Brings the head into the dead state by way of the zero maximum, since the HP itself is well
    // above 0.
    hero.mp_HpMax = 0;
    head->SetHeroModel(&hero, true);
    ASSERT_TRUE(head->IsDeath());
    // These values would count as alive, yet the mark stays because a fill without the bar does
    // not look at the HP.
    hero.mp_HpMax = 200;
    head->SetHeroModel(&hero, false);
    EXPECT_FALSE(Active(head->m_SliderHp.get()));
    EXPECT_TRUE(head->IsDeath());
}

TEST_F(HeroHeadUITest, EmptyHeadWearsTheFirstQualityAndNothingOfTheLastHero) {
    // The full fill, bar included, gives the empty one something to clear; the bar must go even
    // though the second call asks for it again.
    head->SetHeroModel(&hero, true);
    head->SetHeroModel(nullptr, true);
    EXPECT_FALSE(Active(head->m_ImageHead.get()));
    EXPECT_FALSE(Active(head->m_SliderHp.get()));
    EXPECT_FALSE(Active(head->m_ImageFaction.get()));
    EXPECT_FALSE(Active(head->m_ImageClass.get()));
    EXPECT_FALSE(Active(head->m_ImgNFT.get()));
    // The row's own object is switched off, not just its groups, so a later fill has to switch it
    // on again.
    EXPECT_FALSE(head->m_HeroStar->sceneObject()->activeSelf());
    EXPECT_EQ(head->m_TextLevel->text(), "");
    EXPECT_EQ(head->m_TextHeroKey->text(), "");
    EXPECT_EQ(SpriteOf(head->m_ImgBgr.get()), "bgr_equipment_1");
    EXPECT_EQ(SpriteOf(head->m_ImgBorder.get()), "border_equipment_1");
}

TEST_F(HeroHeadUITest, RecycledHeadShowsEverythingOfTheNewHero) {
    // The secret form hides the faction and the level text as well as raising the overlay, so the
    // next normal fill has to undo each of these.
    head->SetHeroSecret();
    EXPECT_TRUE(head->m_GoHeadHidden->activeSelf());
    EXPECT_FALSE(Active(head->m_ImageFaction.get()));
    EXPECT_FALSE(Active(head->m_TextLevel.get()));
    head->SetHeroModel(&hero, false);
    EXPECT_FALSE(head->m_GoHeadHidden->activeSelf());
    EXPECT_TRUE(Active(head->m_ImageFaction.get()));
    EXPECT_TRUE(Active(head->m_ImageClass.get()));
    EXPECT_TRUE(Active(head->m_TextLevel.get()));

    // The empty form hides other parts than the secret one, namely the head image and the star
    // row, so the way back from it is tested separately.
    head->SetHeroModel(nullptr, false);
    head->SetHeroModel(&hero, false);
    EXPECT_TRUE(Active(head->m_ImageHead.get()));
    EXPECT_TRUE(head->m_HeroStar->sceneObject()->activeSelf());
}

TEST_F(HeroHeadUITest, MonsterFillDropsTheComposedHeadOfAnEarlierHero) {
    head->SetHeroModel(&hero, false);
    ASSERT_NE(head->m_ImageHead->overrideSprite(), nullptr);
    MonsterModel monster;
    // The monster borrows the look of hero 105, whose pre-drawn head the fixture registered.
    monster.m_HeroLink = 105;
    monster.m_Level = 9;
    monster.m_Star = 12;
    monster.m_Faction = HeroFaction::DARK;
    monster.m_Hp = 0;
    monster.m_MaxHp = 500;
    head->SetMonsterModel(&monster, true);
    // The pre-drawn head goes into the plain sprite, so an override left over from the hero would
    // keep covering it.
    EXPECT_EQ(head->m_ImageHead->overrideSprite(), nullptr);
    EXPECT_EQ(SpriteOf(head->m_ImageHead.get()), "head105");
    EXPECT_EQ(SpriteOf(head->m_ImageFaction.get()), "faction_dark");
    // The class icon and the NFT mark were on for the earlier hero and have nothing to show for a
    // monster.
    EXPECT_FALSE(Active(head->m_ImageClass.get()));
    EXPECT_FALSE(Active(head->m_ImgNFT.get()));
    EXPECT_EQ(head->m_TextLevel->text(), "9");
    // Star 12 is above 10, so it appears as the number 12 - 10 = 2.
    EXPECT_EQ(head->m_HeroStar->m_TextStarE->text(), "2");
    EXPECT_FLOAT_EQ(head->m_SliderHp->value(), 0.f);
    EXPECT_TRUE(head->IsDeath());

    // 250 of 500 gives 0.5, and the death mark set by the previous fill must come off again.
    monster.m_Hp = 250;
    head->SetMonsterModel(&monster, true);
    EXPECT_FLOAT_EQ(head->m_SliderHp->value(), 0.5f);
    EXPECT_FALSE(head->IsDeath());
    head->SetMonsterModel(&monster, false);
    EXPECT_FALSE(Active(head->m_SliderHp.get()));

    head->SetMonsterModel(nullptr, true);
    EXPECT_EQ(head->m_ImageHead->overrideSprite(), nullptr);
    EXPECT_FALSE(Active(head->m_SliderHp.get()));
    EXPECT_FALSE(Active(head->m_ImageFaction.get()));
    EXPECT_EQ(head->m_TextLevel->text(), "");
}

TEST_F(HeroHeadUITest, MarksAndTemplatesWithoutOptionalParts) {
    head->SetCheck(true);
    head->SetLock(true);
    head->SetNotify(true);
    EXPECT_TRUE(head->IsChecked());
    EXPECT_TRUE(head->IsLocked());
    EXPECT_TRUE(head->IsNotify());
    head->SetCheck(false);
    EXPECT_FALSE(head->IsChecked());

    // A smaller template: no frames, NFT mark, key text, HP bar, death, notice or hidden overlay.
    head->m_ImgBgr = head->m_ImgBorder = nullptr;
    head->m_ImgNFT = nullptr;
    head->m_TextHeroKey = nullptr;
    head->m_SliderHp = nullptr;
    head->m_GoDeath = head->m_GoNotify = head->m_GoHeadHidden = nullptr;
    // Each fill has to check for the missing parts, so the calls mainly need to get through
    // without touching a null one.
    head->SetHeroModel(&hero, true);
    head->SetHeroModel(nullptr, true);
    head->SetMonsterModel(nullptr, true);
    head->SetHeroSecret();
    // The mark's own object holds the state; with no object the call does nothing and the query
    // answers false.
    head->SetNotify(true);
    EXPECT_FALSE(head->IsNotify());
    EXPECT_FALSE(head->IsDeath());
}

TEST_F(HeroHeadUITest, GreyMaterials) {
    head->SetHeadGrayScale(true);
    EXPECT_EQ(head->m_ImageHead->material(), ResourceHelper::LoadMaterialGray());
    head->SetHeadGrayScale(false);
    // Turning grey off puts back the null material, not another one.
    EXPECT_EQ(head->m_ImageHead->material(), nullptr);
    head->SetHeadGrayScaleInScrollview(true);
    EXPECT_EQ(head->m_ImageHead->material(), ResourceHelper::LoadMaterialGrayInScrollview());

    // Unlike the calls above, which are checked on the head image alone, this one reaches every
    // image below root. The true in the search includes inactive ones.
    head->SetMaterialGrayHeroHead(ResourceHelper::PATH_MATERIAL_GRAY);
    for (auto* image : root->FindAllInChildren<engine::Image>(true))
        EXPECT_EQ(image->material(), ResourceHelper::LoadMaterialGray()) << image->sceneObject()->name();
}

TEST_F(HeroHeadUITest, ClickableKeepsTheHeroAndReportsItself) {
    auto* clickable = root->Add<HeroHeadClickable>();
    clickable->m_HeroHeadUI = head;
    // The wrapper shares ownership of the model, so it gets a shared copy here instead of a
    // pointer to the fixture's own hero.
    auto model = std::make_shared<HeroModel>(hero);
    clickable->SetHeroModel(model, false);
    EXPECT_EQ(clickable->m_HeroModel, model);
    EXPECT_EQ(head->m_TextLevel->text(), "40");

    HeroHeadClickable* clicked = nullptr;
    // A tap before any callback is set must be ignored rather than call an empty function.
    clickable->OnHeroClick();  // no callback yet
    clickable->SetClickCallback([&](HeroHeadClickable* w) { clicked = w; });
    clickable->OnHeroClick();
    EXPECT_EQ(clicked, clickable);

    // The wrapper passes the lock mark to the head and keeps the reason itself, for whoever
    // handles the tap.
    clickable->SetLock(true, "Locked in the altar");
    EXPECT_TRUE(clickable->IsLocked());
    EXPECT_EQ(clickable->m_LockDesc, "Locked in the altar");
    clickable->SetCheck(true);
    EXPECT_TRUE(clickable->IsChecked());
    clickable->SetNotify(true);
    EXPECT_TRUE(clickable->IsNotify());
    // Hiding the hero through the wrapper raises the same overlay as the head's secret form.
    clickable->HideHero();
    EXPECT_TRUE(head->m_GoHeadHidden->activeSelf());
}

TEST_F(HeroHeadUITest, DragDropReportsClicksAndDrops) {
    auto* drag = root->Add<HeroHeadDragDrop>();
    drag->m_HeroHeadUI = head;
    // The frame lets the component start before its initial state is read: dragging enabled, and
    // -1 for no slot.
    RunFrames(1);
    EXPECT_TRUE(drag->mEnableDragDrop);
    EXPECT_EQ(drag->m_SlotIndex, -1);
    auto model = std::make_shared<HeroModel>(hero);
    drag->SetHeroModel(model, false);
    EXPECT_EQ(drag->m_HeroModel, model);

    HeroHeadDragDrop* clicked = nullptr;
    HeroHeadDragDrop* dropped = nullptr;
    engine::Vec2 where;
    drag->SetClickCallback([&](HeroHeadDragDrop* w) { clicked = w; });
    drag->SetDropCallback([&](HeroHeadDragDrop* w, engine::Vec2 p) {
        dropped = w;
        where = p;
    });
    drag->OnItemClick();
    // The position must reach the callback unchanged, negative values included.
    drag->OnItemDrop({30, -40});
    EXPECT_EQ(clicked, drag);
    EXPECT_EQ(dropped, drag);
    EXPECT_EQ(where, (engine::Vec2{30, -40}));
}

TEST_F(HeroHeadUITest, SimpleHeadShowsThePreDrawnHead) {
    auto* simple = root->Add<HeroHeadSimpleUI>();
    // The simple head borrows the images of the full one, so both draw into the same widgets in
    // this test.
    simple->m_ImageBackground = head->m_ImgBgr;
    simple->m_ImageHead = head->m_ImageHead;
    simple->m_ImageFaction = head->m_ImageFaction;
    HeroModel known;
    known.m_HeroKey = 105;
    known.m_Faction = HeroFaction::DARK;
    simple->SetHeroModel(&known);
    EXPECT_TRUE(Active(simple->m_ImageHead.get()));
    EXPECT_EQ(SpriteOf(simple->m_ImageHead.get()), "head105");
    EXPECT_EQ(SpriteOf(simple->m_ImageFaction.get()), "faction_dark");

    // A model that was never filled in keeps the key -1 and has to be treated like no model at
    // all.
    HeroModel emptyModel;  // key -1
    for (const HeroModel* m :
         {static_cast<const HeroModel*>(nullptr), static_cast<const HeroModel*>(&emptyModel)}) {
        // Filled with a known hero before each empty fill, so that head and faction are visible
        // and really have to be hidden.
        simple->SetHeroModel(&known);
        simple->SetHeroModel(m);
        EXPECT_FALSE(Active(simple->m_ImageHead.get()));
        EXPECT_FALSE(Active(simple->m_ImageFaction.get()));
    }
    // Here the background turns grey along with the head image.
    simple->SetHeadGrayScale(true);
    EXPECT_EQ(simple->m_ImageBackground->material(), ResourceHelper::LoadMaterialGray());
    EXPECT_EQ(simple->m_ImageHead->material(), ResourceHelper::LoadMaterialGray());
    simple->SetHeadGrayScaleInScrollview(false);
    EXPECT_EQ(simple->m_ImageHead->material(), nullptr);
}

}  // namespace
