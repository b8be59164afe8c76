// The hero and pet figure templates registered from the shipped art of data/: one for every sample hero
// and pet, found by the loaders, drawing the figure's skeleton and playing its clips.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "battle/record/DbBattlePets.h"
#include "battle/record/PetBattleInfo.h"
#include "battle/units/HeroAnimControl.h"
#include "content/FigureTemplates.h"
#include "content/HeroPackMapper.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/ImageFiles.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonJson.h"
#include "engine/Template.h"
#include "engine/WorldSkeleton.h"
#include "startup/ClientSortingLayers.h"
#include "state/DbFixture.h"

namespace {

using engine::LogType;

// The skeletons, the images and the registered templates are all read from this one folder, so
// SetUp passes the same path three times.
const std::string kFigureResources = std::string(KESTROW_DATA_DIR) + "/resources";

// Reads the table straight from its JSON file, so the expectations do not depend on the database
// loaders. If the file is missing, the parser gets an empty stream and throws, which fails the
// test.
nlohmann::json FigureTable(const std::string& name) {
    std::ifstream in(std::string(KESTROW_DATA_DIR) + "/src/tables/" + name + ".json");
    return nlohmann::json::parse(in);
}

// Gives the name of the animation on track 0 of the skeleton. Any missing link, from the skeleton
// to its track entry, gives an empty name, so a comparison fails instead of the test crashing.
std::string SkeletonAnimationOf(const engine::SkeletonPlayer* skeleton) {
    const engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
    const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "";
}

// The animator's side of the same question: which clip it is playing. Tests compare this with
// SkeletonAnimationOf, because the drawn skeleton has to follow the animator's clip.
std::string ClipOf(const engine::SceneObject* figure) {
    const engine::Animator* animator = figure ? figure->Get<engine::Animator>() : nullptr;
    const engine::AnimationClip* clip = animator ? animator->currentClip() : nullptr;
    return clip ? clip->name() : "";
}

class FigureTemplatesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        ClientSortingLayers::Define();
        engine::SkeletonJson::AddFolder(kFigureResources);
        engine::ImageFiles::AddFolder(kFigureResources);
        // The skeleton and image folders are added before the templates built from that art are
        // registered.
        FigureTemplates::RegisterShipped(kFigureResources);
        // The loader finds a hero's folder by its pack id, so the map from art key to pack has to
        // be filled before Figure is used. ParseMapData takes text, hence the dump of the parsed
        // table.
        HeroPackMapper::Instance().ParseMapData(FigureTable("db_herospine_map_pack").dump());
    }

    // The figure of the hero of this art key, as the loaders find it.
    engine::SceneObject* Figure(int spineKey, engine::SceneObject* parent) {
        return ResourceHelper::LoadHeroPrefabBySpineKey(spineKey, parent);
    }
};

TEST_F(FigureTemplatesTest, EverySampleHeroAndPetHasItsFigureTemplate) {
    for (const auto& row : FigureTable("db_herospine_map_pack")) {
        // The path repeats the art key as folder and as template name: key 5 in pack 2 gives
        // "_PackHeroes/Heroes2/5/5". Because the loop walks the table itself, a row added without
        // its art fails here.
        const std::string key = std::to_string(row["key"].get<int>());
        const std::string path =
            "_PackHeroes/Heroes" + std::to_string(row["pack_id"].get<int>()) + "/" + key + "/" + key;
        EXPECT_TRUE(engine::Templates::Find(path)) << path;
    }
    EXPECT_TRUE(engine::Templates::Find(ResourceHelper::PATH_HERO_PREFAB_DEFAULT));
    for (const auto& row : FigureTable("db_pet")) {
        const int petId = row["id"].get<int>();
        EXPECT_TRUE(ResourceHelper::LoadPetPrefab(petId, 1)) << "pet " << petId;
    }
    // Catches a look-up that returned something but had to warn on the way.
    EXPECT_FALSE(log.Contains(LogType::Warning, "no Template"));
}

TEST_F(FigureTemplatesTest, TheLoaderMakesEachHerosOwnFigureAndTheDefaultForOneNotShipped) {
    struct Case {
        int spineKey;
        const char* controller;
    } cases[] = {{3, "Hero_3"}, {6, "Hero_6"}, {12, "Hero_12"}, {77, "Hero_190"}};
    for (const Case& c : cases) {
        // The controller's name shows which figure was made. Key 77 has no figure of its own, so
        // it gets the default one, whose controller is "Hero_190", and the check after the loop
        // expects no load error for that.
        engine::SceneObject* figure = Figure(c.spineKey, nullptr);
        ASSERT_TRUE(figure) << c.spineKey;
        const engine::Animator* animator = figure->Get<engine::Animator>();
        ASSERT_TRUE(animator && animator->controller()) << c.spineKey;
        EXPECT_EQ(animator->controller()->name(), c.controller);
    }
    EXPECT_FALSE(log.Contains(LogType::Error, "Could not load prefab hero"));
}

TEST_F(FigureTemplatesTest, AFigurePlaysTheSkeletonsAnimationsAsClipsOfTheirLengthsIdleFirst) {
    engine::SceneObject* figure = Figure(5, nullptr);
    ASSERT_TRUE(figure);
    // Loads the skeleton data that the clips should mirror. Equal counts together with a look-up
    // by name for each animation show that none was lost and none was added.
    const auto data =
        engine::Resources::Load<engine::SkeletonData>("_PackHeroes/Heroes2/5/Hero_5_SkeletonData");
    ASSERT_TRUE(data);
    const auto& clips = figure->Get<engine::Animator>()->clips();
    ASSERT_EQ(clips.size(), data->animations().size());
    EXPECT_EQ(clips.front()->name(), HeroAnimControl::ANIM_IDLE);
    for (const auto& animation : data->animations()) {
        const auto clip = figure->Get<engine::Animator>()->controller()->FindClip(animation.name);
        ASSERT_TRUE(clip) << animation.name;
        EXPECT_FLOAT_EQ(clip->length(), animation.duration) << animation.name;
        // Just these three animations repeat; the others must be one-shot clips, or they would not
        // end and give way to idle.
        const bool loops =
            animation.name == "C_idle" || animation.name == "C_run1_2" || animation.name == "C_run2_2";
        EXPECT_EQ(clip->loop(), loops) << animation.name;
    }
}

TEST_F(FigureTemplatesTest, AnAnimatorFigureIdlesAndEndsAOneShotClipBackInIdle) {
    engine::SceneObject* figure = Figure(3, nullptr);
    ASSERT_TRUE(figure);
    auto* control = figure->Add<HeroAnimControl>();
    std::vector<std::string> ended;
    // The test steps between the clip's event and the control: it notes the name, then passes it
    // on to AnimationDone, so that listening does not keep the event from the control.
    figure->Get<GAnimationEvent>()->mCallback = [&ended, control](const std::string& name) {
        ended.push_back(name);
        control->AnimationDone(name);
    };
    control->PlayAnimationIdle();
    RunFrames(4);
    const auto* world = figure->FindChild("World")->Get<engine::WorldSkeleton>();
    // A hero figure carries two drawings, "World" and "Canvas", of which one is active. Without a
    // canvas above it, that is the world one.
    EXPECT_TRUE(figure->FindChild("World")->activeSelf());
    EXPECT_FALSE(figure->FindChild("Canvas")->activeSelf());
    EXPECT_EQ(ClipOf(figure), "C_idle");
    EXPECT_EQ(SkeletonAnimationOf(world), "C_idle");

    control->PlayAnimation(HeroAnimControl::ANIM_HIT_STAND_1, false);
    // Half of the clip's one second: the hit must be showing on both the animator and the
    // skeleton, and its end must not have been reported yet.
    RunFor(0.5f);
    EXPECT_EQ(ClipOf(figure), "D_stand_behit1");
    EXPECT_EQ(SkeletonAnimationOf(world), "D_stand_behit1");
    EXPECT_TRUE(std::find(ended.begin(), ended.end(), "D_stand_behit1") == ended.end());
    RunFor(0.6f);  // past its one second
    EXPECT_TRUE(std::find(ended.begin(), ended.end(), "D_stand_behit1") != ended.end());
    // Now 0.5 + 0.6 = 1.1 seconds have passed. The test did not ask for idle again, so the return
    // to it came from the end of the clip.
    EXPECT_EQ(ClipOf(figure), "C_idle");
    EXPECT_EQ(SkeletonAnimationOf(world), "C_idle");
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
}

TEST_F(FigureTemplatesTest, UnderACanvasTheHeroFigureAndThePetFigureDrawOnTheCanvas) {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    engine::SceneObject* hero = Figure(4, canvas);
    ASSERT_TRUE(hero);
    hero->Add<HeroAnimControl>()->PlayAnimationIdle();
    auto pet = ResourceHelper::LoadPetPrefab(2, 1);
    ASSERT_TRUE(pet);
    // The pet loader returns a template, which has to be instantiated, while the hero loader
    // returns a figure already placed under its parent.
    engine::SceneObject* petFigure = engine::Instantiate(pet, canvas);
    RunFrames(4);
    EXPECT_TRUE(hero->FindChild("Canvas")->activeSelf());
    EXPECT_FALSE(hero->FindChild("World")->activeSelf());
    EXPECT_EQ(SkeletonAnimationOf(hero->FindChild("Canvas")->Get<engine::CanvasSkeleton>()), "C_idle");
    // The pet's skeleton sits on the root of its figure, not on a "World" or "Canvas" child as
    // with a hero.
    const auto* petSkeleton = petFigure->Get<engine::CanvasSkeleton>();
    ASSERT_TRUE(petSkeleton && petSkeleton->state());
    EXPECT_EQ(petSkeleton->skeletonData()->name(), "Pet_2_SkeletonData");
    // No control was added to the pet, so its looping "Idle" is started by the figure itself.
    EXPECT_EQ(SkeletonAnimationOf(petSkeleton), "Idle");
    EXPECT_TRUE(petSkeleton->state()->GetCurrent(0)->loop());
}

}  // namespace
