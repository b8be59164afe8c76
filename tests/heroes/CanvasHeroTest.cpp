// Hero figures on a canvas: what each kind of description draws, the animation rules of track 0,
// facing and scale, the one hide handler, the label with its skill list and wild mark, the arena
// figure's dead pose and the home figure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroWidgetFixture.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHeroAvatar.h"
#include "battle/units/HeroAnimControl.h"
#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Material.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Slider.h"
#include "engine/SortingGroup.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "heroes/CanvasHero.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"
#include "heroes/HeroHome2.h"
#include "heroes/PartCat.h"
#include "startup/ClientSortingLayers.h"
#include "state/models/BodyPartSkillModel.h"

namespace {

using namespace herowidgets;
using ::testing::ElementsAre;

// The hero drawn from a skeleton of its own; its data and material are registered in SetUp under a
// folder named by this key.
constexpr int kSkeletonKey = 301;
// The hero drawn from an animator template. The template's path in SetUp spells this number out,
// so the two must be changed together.
constexpr int kFigureKey = 302;
// The weapon gene that leads to the ranger's cat body; the part, the hand-skill description and
// the heroes must agree on it.
constexpr int kWeaponGene = 50;

// The durations matter to the tests, which run just past them: Beat ends after 0.4 s and Victory
// after 0.6 s, while Idling is the animation to return to.
constexpr const char* kAnimations = R"({"bones":[{"name":"root"}],
  "animations":[{"name":"Idling","duration":1},{"name":"Run","duration":0.5},{"name":"Beat","duration":0.4},
                {"name":"Victory","duration":0.6}]})";

// Prepares three ways to draw a hero, namely a skeleton by key, an animator template and a cat
// dressed by genes, and one figure on a canvas to draw them on. Each source has its own skeleton
// or template name, so a test can tell from the result which way was taken.
class CanvasHeroTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        ClientSortingLayers::Define();
        PutFrameAtlases();
        auto& db = DbManager::GetInstance();
        // The spine key equals the hero key for both heroes, so a resource path can be built from
        // either.
        dbfixture::AddHero(kSkeletonKey, 1, HeroFaction::DARK)->m_SpineKey = kSkeletonKey;
        dbfixture::AddHero(kFigureKey, 1, HeroFaction::DARK)->m_SpineKey = kFigureKey;
        const std::string key = std::to_string(kSkeletonKey);
        const std::string folder = "_PackHeroes/Heroes/" + key + "/";
        engine::Resources::Register<engine::SkeletonData>(folder + "Hero_" + key + "_SkeletonData",
                                                          engine::SkeletonJson::Read(kAnimations, "Hero"));
        engine::Resources::Register<engine::Material>(folder + "Hero_" + key + "_Material",
                                                      std::make_shared<engine::Material>("Hero"));
        // The cat body of a ranger of pose 1, and the hand-skill description of its weapon gene.
        PartCat weapon(kWeaponGene, "weapon");
        // The ranger class maps to body 4, so the skeleton below has to be named Body_4_1.
        weapon.mClass = "ranger";
        db.lstGenAll.push_back(weapon);
        engine::Resources::Register<engine::SkeletonData>(
            "_PackCat/Cat/4/Body_4_1_SkeletonData", engine::SkeletonJson::Read(kAnimations, "Body_4_1"));
        engine::Resources::Register<engine::Material>("_PackCat/MatGraphic",
                                                      std::make_shared<engine::Material>("MatGraphic"));
        // The hand-skill entry is matched by weapon gene and not by its own key 900.
        auto hand = std::make_shared<HeroBattleInfo>(900, "Ranger");
        hand->genWeapon = kWeaponGene;
        db.dbBattleHandSkill = std::make_shared<DbBattleHeroes>();
        db.dbBattleHandSkill->addHero(hand);
        // An animator figure uses clip names of its own, C_idle and C_dead, where a skeleton uses
        // Idling.
        auto controller = std::make_shared<engine::AnimatorController>(
            "Figure", std::vector<std::shared_ptr<engine::AnimationClip>>{
                          std::make_shared<engine::AnimationClip>("C_idle", 1),
                          std::make_shared<engine::AnimationClip>("C_dead", 0.5f)});
        // The controller is captured by value, so the shared pointer keeps it alive in the
        // template after SetUp returns.
        engine::Templates::Register("_PackHeroes/Heroes/302/302", [controller](engine::TreeBuilder& b) {
            b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
        });

        canvasGo = engine::SceneObject::CreateUi("Canvas");
        auto* canvas = canvasGo->Add<engine::Canvas>();
        // A template figure has to copy this layer to its sorting group, which one of the tests
        // checks.
        canvas->SetSortingLayer("Canvas");
        // The canvas is deliberately not at scale 1, so that a figure which must make up for the
        // canvas's scale shows a different number from one that does not.
        canvasGo->transform()->SetLocalScale({0.5f, 0.5f, 1});
        figure = MakeFigure(canvasGo);
    }

    // Builds the figure's tree without a template. The skeleton and the holder for template
    // figures both sit under Mesh, so hiding, mirroring or scaling Mesh acts on either kind, while
    // the shadow, click area, name and health bar are its siblings and need handling of their own.
    static CanvasHero* MakeFigure(engine::SceneObject* parent) {
        engine::SceneObject* root = engine::SceneObject::CreateUi("Figure", parent);
        auto* hero = root->Add<CanvasHero>();
        hero->m_GoMesh = engine::SceneObject::CreateUi("Mesh", root);
        engine::SceneObject* spine = engine::SceneObject::CreateUi("Spine", hero->m_GoMesh.get());
        auto* skeleton = spine->Add<engine::CanvasSkeleton>();
        // The starting skeleton is called "Start", so a test that finds "Hero" or "Body_4_1" knows
        // it was replaced. The data must be set before Initialize, which builds the animation
        // state from it.
        skeleton->SetSkeletonData(engine::SkeletonJson::Read(kAnimations, "Start"));
        skeleton->Initialize();
        spine->Add<BattleHeroAvatar>();
        hero->m_SkeletonGraphic = skeleton;
        hero->m_prefabHero = engine::SceneObject::CreateUi("Holder", hero->m_GoMesh.get());
        hero->m_GoShadow = engine::SceneObject::CreateUi("Shadow", root);
        hero->m_GoClickArea = engine::SceneObject::CreateUi("ClickArea", root);
        hero->m_HeroName = NewText("Name", root);
        hero->m_SliderHp = engine::SceneObject::CreateUi("SliderHp", root)->Add<engine::Slider>();
        return hero;
    }

    // Describes a skeleton hero with scale 1.5. The key can be replaced: kFigureKey leads to the
    // template figure, and 777 stands for a hero with no skeleton registered.
    static std::shared_ptr<HeroBattleInfo> Skeleton(int key = kSkeletonKey) {
        auto info = std::make_shared<HeroBattleInfo>(key, "Arden");
        info->m_AnimationType = HeroAnimationType::SPINE;
        info->m_Scale = 1.5f;
        return info;
    }

    // The name of the animation on track 0, or an empty string when there is no state or nothing
    // is playing, so a comparison fails cleanly and does not crash.
    std::string Track0() const {
        engine::AnimationState* state = figure->SpineState();
        engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "";
    }

    engine::SceneObject* canvasGo = nullptr;
    CanvasHero* figure = nullptr;
};

TEST_F(CanvasHeroTest, AKeySkeletonIsShownIdleAndScaledByTheDescriptionWhenAsked) {
    // The scaled pass comes first, so the second one also proves that the scale goes back to 1 and
    // does not keep 1.5 from the earlier description.
    for (bool isScale : {true, false}) {
        figure->SetHeroInfo(Skeleton(), isScale);
        EXPECT_EQ(figure->m_SkeletonGraphic->skeletonData()->name(), "Hero");
        EXPECT_EQ(figure->m_CurrentHeroKey, kSkeletonKey);
        EXPECT_EQ(figure->m_HeroName->text(), "Arden");
        EXPECT_EQ(Track0(), "Idling");
        const float s = isScale ? 1.5f : 1;
        // The skeleton, the holder and the shadow must change together, or the shadow would no
        // longer fit the figure.
        for (engine::SceneObject* scaled :
             {figure->m_SkeletonGraphic->sceneObject(), figure->m_prefabHero.get(), figure->m_GoShadow.get()})
            EXPECT_EQ(scaled->transform()->localScale(), (engine::Vec3{s, s, s})) << scaled->name();
    }
}

TEST_F(CanvasHeroTest, AHeroModelIsAlwaysAGeneDressedCat) {
    HeroModel hero;
    hero.m_HeroKey = kFigureKey;  // a hero that also has a template figure
    hero.genWeapon = kWeaponGene;
    // This overload takes a hero model and goes by its genes. The key would lead to a template
    // figure, so an empty holder below shows that the key was not used for drawing.
    figure->SetHeroInforUnity(hero);
    EXPECT_EQ(figure->m_SkeletonGraphic->skeletonData()->name(), "Body_4_1");
    EXPECT_TRUE(figure->m_SkeletonGraphic->sceneObject()->Get<BattleHeroAvatar>()->isMixGen);
    EXPECT_EQ(figure->m_prefabHero->childCount(), 0);
    EXPECT_FLOAT_EQ(figure->m_HeroScale, 1);  // not scaled by the description
}

TEST_F(CanvasHeroTest, ATemplateFigureIsMadeOnceForAKeyAndSortsOnItsCanvasLayer) {
    auto info = Skeleton(kFigureKey);
    info->m_Scale = 2;
    figure->SetHeroInforUnity(info);
    ASSERT_EQ(figure->m_prefabHero->childCount(), 1);
    engine::SceneObject* made = figure->m_prefabHero->GetChild(0);
    // Only one kind of figure may show at a time, so the skeleton is switched off while the
    // template figure stands in the holder.
    EXPECT_FALSE(figure->m_SkeletonGraphic->sceneObject()->activeSelf());
    // Scaled against the canvas's own 0.5.
    EXPECT_EQ(made->transform()->localScale(), (engine::Vec3{4, 4, 0}));
    auto* control = made->Get<HeroAnimControl>();
    ASSERT_NE(control, nullptr);
    // The template brings only an animator; the control that plays its clips must be there after
    // the figure is made, and it starts on idle.
    EXPECT_EQ(control->GetCurrentAnimation(), "C_idle");
    EXPECT_EQ(made->Get<engine::SortingGroup>()->sortingLayer(), "Canvas");
    EXPECT_EQ(made->Get<engine::SortingGroup>()->sortingOrder(), 1);
    // The same key again must keep the object already made, even though this description is a new
    // one with a different scale.
    figure->SetHeroInforUnity(Skeleton(kFigureKey));
    EXPECT_EQ(figure->m_prefabHero->childCount(), 1);
    EXPECT_EQ(figure->m_prefabHero->GetChild(0), made);
}

TEST_F(CanvasHeroTest, ThePlayingAnimationIsNeverRestarted) {
    figure->SetHeroInfo(Skeleton(), false);
    RunFor(0.5f);
    // The entry and its time are kept so that a restart can be noticed: a restarted animation
    // would have a new entry or a time of zero.
    engine::TrackEntry* idle = figure->SpineState()->GetCurrent(0);
    const float before = idle->trackTime();
    figure->PlayAnimation("Idling", true);
    // Both ways to ask for idle must leave the running entry alone; otherwise the figure would
    // jump to its first frame with each refresh.
    figure->PlayAniIdle();
    EXPECT_EQ(figure->SpineState()->GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(figure->SpineState()->GetCurrent(0)->trackTime(), before);
    figure->PlayAniAttack();
    EXPECT_EQ(Track0(), "Beat");
    // Beat lasts 0.4 s, so after 0.5 s the figure must have gone back to idle by itself.
    RunFor(0.5f);
    EXPECT_EQ(Track0(), "Idling");
    figure->PlayAniVictory();
    RunFor(0.7f);
    EXPECT_EQ(Track0(), "Idling");
    // Idle has to loop after a one-time animation, or the figure would freeze when it ends.
    EXPECT_TRUE(figure->SpineState()->GetCurrent(0)->loop());
}

TEST_F(CanvasHeroTest, FacingAndScaleTweak) {
    figure->SetFacingDirection(GameDirection::RIGHT);
    figure->SetScaleTweak(0.8f);
    // Facing right is a negative x scale, so the tweak must change the size and keep the sign: 0.8
    // becomes -0.8 on x only.
    EXPECT_EQ(figure->m_GoMesh->transform()->localScale(), (engine::Vec3{-0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(figure->GetFacingDirection(), GameDirection::RIGHT);
    figure->SetFacingDirection(GameDirection::LEFT);
    // Turning back to the left must keep the tweak of 0.8 and not return to 1.
    EXPECT_EQ(figure->m_GoMesh->transform()->localScale(), (engine::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(figure->IsFacingRight());
}

TEST_F(CanvasHeroTest, RefillingTheFigureKeepsOneHideHandler) {
    // A key without a skeleton leaves the state as it was: refills must not stack handlers on it.
    engine::AnimationState* state = figure->SpineState();
    // Key 777 has no skeleton, so the old state lives on and each refill meets the handler added
    // before. Adding one more each time would end with four listeners.
    for (int i = 0; i < 3; ++i) figure->SetHeroInfo(Skeleton(777), false);
    EXPECT_EQ(figure->SpineState(), state);
    EXPECT_EQ(state->onComplete.listenerCount(), 1u);
    figure->PlayAniVictory();
    // The victory animation must not leave a listener of its own behind either.
    EXPECT_EQ(state->onComplete.listenerCount(), 1u);
    // The handler hides the figure when the named animation ends.
    figure->PlayAnimationOnceThenHide("Beat");
    // Beat ends at 0.4 s, so the completion has been reported by now and the figure, its click
    // area and its health bar are all hidden.
    RunFor(0.5f);
    EXPECT_FALSE(figure->m_GoMesh->activeSelf());
    EXPECT_FALSE(figure->m_GoClickArea->activeSelf());
    EXPECT_FALSE(figure->m_SliderHp->sceneObject()->activeSelf());
    // A new skeleton gets its own single handler.
    figure->SetHeroInfo(Skeleton(), false);
    // The key with a skeleton builds a new state, which starts without listeners, so the handler
    // has to be added again exactly once.
    EXPECT_NE(figure->SpineState(), state);
    EXPECT_EQ(figure->SpineState()->onComplete.listenerCount(), 1u);
    // Filling the figure again must also show it, since the animation above had hidden it.
    EXPECT_TRUE(figure->m_GoMesh->activeSelf());
}

TEST_F(CanvasHeroTest, AFigureWithoutAnimationStateIsReportedAndStaysShown) {
    // Initializing with no data leaves the skeleton without a state, and key 777 brings none, so
    // the handler has nothing to be added to.
    figure->m_SkeletonGraphic->SetSkeletonData(nullptr);
    figure->m_SkeletonGraphic->Initialize();
    figure->SetHeroInfo(Skeleton(777), false);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "------ Animation state null - cannot add handler for animation completed!"));
    // With no animation that could end, the figure must stay visible.
    EXPECT_TRUE(figure->m_GoMesh->activeSelf());
    // No check follows: the call passes if it copes with the missing state.
    figure->PlayAniAttack();
}

// ---- Label

class HeroDetailTest : public DbFixture {
protected:
    // The label is put together by hand and its fields are set directly. The genes are then given
    // in two tables, parts and skill rows, because the label joins them: a gene counts as a skill
    // only if it has a row, and as legendary by the type of its part.
    void SetUp() override {
        DbFixture::SetUp();
        PutFrameAtlases();
        engine::SceneObject* root = engine::SceneObject::CreateUi("Detail");
        detail = root->Add<HeroDetail>();
        detail->m_heroStar = NewStars(root);
        detail->m_faction = NewImage("Faction", root);
        detail->m_Wild = NewImage("Wild", root);
        detail->m_level = NewText("Level", root);
        detail->m_name = NewText("Name", root);
        detail->m_slider = engine::SceneObject::CreateUi("Hp", root)->Add<engine::Slider>();
        auto& db = DbManager::GetInstance();
        // Genes 10 (weapon, legend), 20 (hat), 30 (tail), 40 (eye, no skill row).
        for (auto [gene, type] : {std::pair{10, "Legend"}, {20, "normal"}, {30, "normal"}, {40, "normal"}}) {
            PartCat part(gene, "weapon");
            // Only gene 10 is of the legend type, so it alone can bring the wild mark.
            part.mType = type;
            db.lstGenAll.push_back(part);
        }
        // Each skill id is its gene plus 100, so the order of the list can be read back to the
        // genes. Gene 40 is left out on purpose.
        for (auto [gene, skill] : {std::pair{10, 110}, {20, 120}, {30, 130}}) {
            auto row = std::make_shared<BodyPartSkillModel>();
            row->body_id = gene;
            row->skill_id = skill;
            db.m_ListBodyPartSkill.push_back(row);
        }
    }

    // The skill list begins with five ids that match no row, so a test can see whether the list
    // was replaced or only extended. Health of 30 out of 120 gives a bar at 0.25.
    static HeroModel Hero() {
        HeroModel hero;
        hero.m_HeroName = "Arden";
        hero.m_Level = 12;
        hero.m_Star = 3;
        hero.genWeapon = 10;
        hero.genHat = 20;
        hero.genTail = 30;
        hero.genEye = 40;
        hero.mp_Hp = 30;
        hero.mp_HpMax = 120;
        *hero.m_ListSkillId = {1, 2, 3, 4, 5};
        return hero;
    }

    HeroDetail* detail = nullptr;
};

TEST_F(HeroDetailTest, FillsTheLabelAndRebuildsTheSkillListSkippingGenesWithoutARow) {
    HeroModel hero = Hero();
    detail->SetHeroDetail(hero, true);
    EXPECT_EQ(detail->m_level->text(), "Lv. 12");
    EXPECT_EQ(detail->m_name->text(), "Arden");
    EXPECT_EQ(LitStars(detail->m_heroStar->m_LstStar1), 3);
    EXPECT_FLOAT_EQ(detail->m_slider->value(), 0.25f);
    EXPECT_TRUE(detail->m_slider->sceneObject()->activeSelf());
    // The hero's own list is rewritten in the order weapon, hat, tail. The eye's gene 40 has no
    // row and is skipped without leaving a gap, and the old ids 1 to 5 are gone.
    EXPECT_THAT(*hero.m_ListSkillId, ElementsAre(110, 120, 130));
    // The name is hidden by this switch and the health bar by the second argument, so the one call
    // below tests both.
    detail->showName = false;
    detail->SetHeroDetail(hero, false);
    EXPECT_FALSE(detail->m_name->sceneObject()->activeSelf());
    EXPECT_FALSE(detail->m_slider->sceneObject()->activeSelf());
}

TEST_F(HeroDetailTest, TheWildMarkNeedsAnNftHeroWithALegendarySkill) {
    struct Case {
        const char* name;
        bool nft;
        int weapon;
        bool wild;
    };
    // The rows change one condition at a time. Weapon 20 has a skill but is not legendary, and
    // weapon 40 has no skill row at all.
    const Case cases[] = {
        {"nft with the legend weapon", true, 10, true},
        {"not nft", false, 10, false},
        {"nft without a legend gene", true, 20, false},
        {"nft whose weapon has no row", true, 40, false},
    };
    for (const Case& c : cases) {
        // Filling the label rewrites the hero's skill list, so each case starts from a new hero.
        HeroModel hero = Hero();
        hero.m_IsHeroNFT = c.nft;
        hero.genWeapon = c.weapon;
        detail->SetHeroDetail(hero, false);
        EXPECT_EQ(detail->m_Wild->sceneObject()->activeSelf(), c.wild) << c.name;
    }
}

// ---- Arena and home figures

TEST_F(CanvasHeroTest, AnArenaFigureStandsDeadWithoutHealth) {
    struct Case {
        int64_t hp, hpMax;
        const char* pose;
    };
    // Either value at zero means dead: 50 out of 0 is dead too, so the maximum has to be looked at
    // as well as the current health. A single point out of 100 is enough to stand.
    for (const Case& c : {Case{0, 100, "C_dead"}, Case{50, 0, "C_dead"}, Case{0, 0, "C_dead"},
                          Case{1, 100, "C_idle"}, Case{80, 100, "C_idle"}}) {
        engine::SceneObject* root = engine::SceneObject::CreateUi("Prefab", canvasGo);
        auto* prefab = root->Add<CanvasHeroPrefab>();
        // Only the holder is set, without a figure or a label, because SetHero puts the template
        // figure straight into it.
        prefab->go_hero = engine::SceneObject::CreateUi("Hero", root);
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = kFigureKey;
        hero->mp_Hp = c.hp;
        hero->mp_HpMax = c.hpMax;
        prefab->SetHero(hero, 40, "Canvas");
        ASSERT_EQ(prefab->go_hero->childCount(), 1);
        EXPECT_EQ(prefab->go_hero->GetChild(0)->Get<HeroAnimControl>()->GetCurrentAnimation(), c.pose)
            << c.hp << "/" << c.hpMax;
        // The root was made without a canvas or a sorting group being added here, and both must be
        // there afterwards with the same order.
        EXPECT_EQ(root->Get<engine::Canvas>()->sortingOrder(), 40);
        EXPECT_EQ(root->Get<engine::SortingGroup>()->sortingOrder(), 40);
        // The same hero again changes nothing.
        engine::SceneObject* made = prefab->go_hero->GetChild(0);
        // Called again with the same hero, it must keep the object already made and not leave two
        // figures in the holder.
        prefab->SetHero(hero, 40, "Canvas");
        EXPECT_EQ(prefab->go_hero->GetChild(0), made);
    }
}

TEST_F(CanvasHeroTest, HeroIdsOfLabelledFiguresStayWide) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Prefab", canvasGo);
    auto* prefab = root->Add<CanvasHeroPrefab>();
    // The figure made by hand takes the place of the one a template would supply; the label is
    // left unset, so SetHeroModel must manage without it.
    prefab->m_HeroPrefab = figure;
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = kSkeletonKey;
    hero->genWeapon = kWeaponGene;
    prefab->SetHeroModel(hero, 5, "Canvas");
    EXPECT_EQ(prefab->m_heroKey, kSkeletonKey);
    // The key has a skeleton of its own named "Hero", yet a hero model is drawn from its genes, so
    // the ranger's body must appear.
    EXPECT_EQ(figure->m_SkeletonGraphic->skeletonData()->name(), "Body_4_1");
    int clicks = 0;
    // Adds 1 only when the callback is given this very widget, so a call with another pointer
    // would leave the count at 0.
    prefab->SetClickCallback([&](CanvasHeroPrefab* clicked) { clicks += clicked == prefab; });
    prefab->OnItemClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasHeroTest, TheHomeFigureShowsTheHeroAndReportsAClick) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("HeroHome", canvasGo);
    auto* home = root->Add<HeroHome2>();
    // The group is the root itself here, so hiding the hero at the end is seen on the root.
    home->m_GroupHero = root;
    home->m_CanvasHero = figure;
    home->m_HeroStar = NewStars(root);
    home->m_ImageFaction = NewImage("Faction", root);
    home->m_TextLevel = NewText("Level", root);
    home->m_TextHeroName = NewText("Name", root);
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = kSkeletonKey;
    hero->m_Level = 7;
    hero->m_Star = 2;
    hero->m_HeroName = "Arden";
    hero->genWeapon = kWeaponGene;
    std::shared_ptr<HeroModel> clicked;
    // The callback gets the hero and not the widget, and it is set before LoadHero.
    home->m_HeroHomeClickCb = [&](std::shared_ptr<HeroModel> h) { clicked = std::move(h); };
    home->LoadHero(hero);
    // The home figure writes the level without a space, unlike the "Lv. 12" of the label.
    EXPECT_EQ(home->m_TextLevel->text(), "Lv.7");
    EXPECT_EQ(home->m_TextHeroName->text(), "Arden");
    EXPECT_EQ(LitStars(home->m_HeroStar->m_LstStar1), 2);
    EXPECT_EQ(figure->m_SkeletonGraphic->skeletonData()->name(), "Body_4_1");
    // The click starts at the inner figure and has to come out through the home widget's callback,
    // so LoadHero must have connected the two.
    figure->OnClick();
    // Compares pointers: the hero handed back must be the loaded object and not a copy.
    EXPECT_EQ(clicked, hero);
    home->SetHeroScaleHome(0.7f);
    // The home scale goes to the figure's Mesh, the same object that carries the mirroring.
    EXPECT_EQ(figure->m_GoMesh->transform()->localScale(), (engine::Vec3{0.7f, 0.7f, 0.7f}));
    home->HideHero();
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
