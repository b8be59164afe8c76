/*
 * Exercises skeletal animation from JSON text up to the components that play it. The first tests
 * parse the sample and broken texts, directly or through Resources and a temporary folder. The
 * next build a Skeleton by hand and drive it in a fixed order: Update advances an AnimationState,
 * Apply writes its pose into the skeleton, UpdateWorldTransform derives the bone positions. The
 * typed tests run both components through engine frames of 1/64 s, so expected track times are
 * frame counts over 64 and can be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SkeletonSample.h"
#include "TempFolder.h"
#include "engine/AnimationState.h"
#include "engine/Attachment.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using enginetest::SampleData;

namespace {

class SkeletonTest : public engine::testing::EngineFixture {};

}  // namespace

// --- data and its loader ---------------------------------------------------------------------------

TEST_F(SkeletonTest, JsonGivesBonesSlotsSkinsEventsAndAnimationsInFileOrder) {
    auto data = SampleData();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones().size(), 3u);
    EXPECT_EQ(data->bones()[2].name, "weapon_left");
    EXPECT_EQ(data->bones()[2].parent, 1);
    EXPECT_EQ(data->FindSlotIndex("weapon"), 1);
    EXPECT_EQ(data->FindSlotIndex("cape"), -1);
    // Colours are hex RGBA, so ff000080 gives red 255 / 255 and alpha 0x80 / 255 = 128 / 255.
    EXPECT_EQ(data->slots()[1].color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(data->slots()[1].attachmentName, "sword");

    ASSERT_EQ(data->animations().size(), 4u);
    std::vector<std::string> names;
    for (auto& a : data->animations()) names.push_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Attack", "Idle", "Walk", "Blink"}))
        << "file order, not sorted";
    EXPECT_EQ(data->FindAnimation("Attack")->duration, 0.5f) << "from its last key";
    EXPECT_EQ(data->FindAnimation("Idle")->duration, 1.f) << "given";
    EXPECT_EQ(data->FindAnimation("Run"), nullptr);

    // Idle lists its step at 0.5 before the one at 0, so finding 0 first shows that the loader
    // reorders the events.
    const auto& idleEvents = data->FindAnimation("Idle")->events;
    ASSERT_EQ(idleEvents.size(), 2u);
    EXPECT_EQ(idleEvents[0].time, 0.f) << "keys sorted by time";
    // The key overrides only the fields it gives: int 7 replaces the declared 1, while the string,
    // absent from the key, stays at slash.
    const SkeletonEvent& hit = data->FindAnimation("Attack")->events.at(0);
    EXPECT_EQ(hit.intValue, 7) << "the key's value";
    EXPECT_EQ(hit.stringValue, "slash") << "the declared default";

    ASSERT_TRUE(data->defaultSkin());
    EXPECT_EQ(data->defaultSkin()->name(), "default");
    auto gold = data->FindSkin("gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->GetAttachment(0, "body")->path, "body_gold");
    EXPECT_EQ(data->defaultSkin()->GetAttachment(1, "sword")->type, AttachmentType::Mesh);
    EXPECT_EQ(data->FindSkin("silver"), nullptr);
}

// The logged error must hold both a fragment that tells this fault from the others and the name
// passed to Read.
TEST_F(SkeletonTest, MalformedJsonGivesNullAndNamesTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {"{", "parse"},
        {"[]", "top level"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "unknown bone \"b\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone \"a\" twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "bad colour"},
        {R"({"skins": [{"name": "x", "attachments": {"nope": {"a": {}}}}]})", "unknown slot \"nope\""},
        {R"({"animations": [{"name": "A", "events": [{"time": 0, "name": "boom"}]}]})",
         "unknown event \"boom\""},
        {R"({"animations": [{"name": "A"}, {"name": "A"}]})", "animation \"A\" twice"},
        {R"({"animations": [{"duration": 1}]})", "without a name"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "\"x\" is no number"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that an error logged for an earlier text cannot satisfy the
        // checks of this one.
        log.Clear();
        EXPECT_EQ(SkeletonJson::Read(c.json, "broken"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(LogType::Error, c.fault)) << c.json;
        EXPECT_TRUE(log.Contains(LogType::Error, "\"broken\"")) << c.json;
    }
}

TEST_F(SkeletonTest, ResourcesLoadSkeletonDataFromAFolderAdded) {
    enginetest::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Spine/Sample");
    std::ofstream(dir / "Spine/Sample/sample_SkeletonData.json") << enginetest::kSampleSkeletonJson;
    // The resource path is the file's path below this folder without the .json ending, and the
    // data takes its name from the last part.
    SkeletonJson::AddFolder(dir.path().string());

    auto data = Resources::Load<SkeletonDataAsset>("Spine/Sample/sample_SkeletonData");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name(), "sample_SkeletonData");
    EXPECT_EQ(data->animations()[0].name, "Attack");
    EXPECT_EQ(Resources::Load<SkeletonData>("Spine/Sample/sample_SkeletonData"), data) << "cached";
    EXPECT_EQ(Resources::Load<SkeletonData>("Spine/Sample/other_SkeletonData"), nullptr);
}

// Links attachments with sprites: the path figure_body, put behind the folder of the JSON file,
// must match a sprite registered as Spine/Figure/figure_body. The hat's picture is registered
// nowhere, which leaves its sprite null but keeps the attachment and the load intact.
TEST_F(SkeletonTest, AFolderSkeletonShowsThePicturesBesideItsFile) {
    enginetest::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Spine/Figure");
    std::ofstream(dir / "Spine/Figure/figure_SkeletonData.json") << R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                {"name": "hat", "bone": "root", "attachment": "hat"}],
      "skins": [{"name": "default", "attachments": {
        "body": {"body": {"type": "region", "path": "figure_body", "width": 64, "height": 80}},
        "hat": {"hat": {"type": "region", "path": "no_such_picture", "width": 10, "height": 10}}}}]})";
    // The sprite takes 4 of the 8 rows starting at row 4, so the uv rectangle must have y = 4 / 8
    // and height = 4 / 8. Its width of 8 differs from the skeleton's 64, so the test can tell
    // which of the two sizes is used.
    auto texture = std::make_shared<Texture2D>(8, 8);
    Resources::Register<Sprite>("Spine/Figure/figure_body",
                                Sprite::Create(texture, Rect(0, 4, 8, 4), {0.5f, 0.5f}));
    SkeletonJson::AddFolder(dir.path().string());

    auto data = Resources::Load<SkeletonData>("Spine/Figure/figure_SkeletonData");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->skins().size(), 1u);
    const Skin& skin = *data->skins()[0];
    auto body = skin.GetAttachment(data->FindSlotIndex("body"), "body");
    ASSERT_TRUE(body && body->sprite);
    EXPECT_EQ(body->width, 64) << "the skeleton's size is kept";
    EXPECT_FLOAT_EQ(body->uvRect.y, 0.5f);
    EXPECT_FLOAT_EQ(body->uvRect.height, 0.5f);
    auto hat = skin.GetAttachment(data->FindSlotIndex("hat"), "hat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->sprite, nullptr);
}

// --- skeleton --------------------------------------------------------------------------------------

TEST_F(SkeletonTest, BonesHaveSkeletonSpacePositionsAndScaleXMirrors) {
    Skeleton skeleton(SampleData());
    Bone* weapon = skeleton.FindBone("weapon_left");
    ASSERT_TRUE(weapon);
    EXPECT_NEAR(weapon->worldX, 10, 1e-5) << "arm at x 10 turned 90 degrees, weapon 5 along it";
    EXPECT_NEAR(weapon->worldY, 5, 1e-5);
    EXPECT_EQ(skeleton.FindBone("leg"), nullptr);

    // The transform is worked out again before the positions are read. The mirror negates x, 10 to
    // -10, and leaves y at 5.
    skeleton.SetScaleX(-1);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(weapon->worldX, -10, 1e-5) << "facing left";
    EXPECT_NEAR(weapon->worldY, 5, 1e-5);
}

TEST_F(SkeletonTest, SetupPoseUndoesWhatAnAnimationPosed) {
    Skeleton skeleton(SampleData());
    AnimationState state(skeleton.dataPtr());
    state.SetAnimation(0, "Attack", false);
    // 0.5 is Attack's last key and whole length, so the keyed values are at their end: the root at
    // (8, 4) and the weapon colour 00000000, fully transparent. The axe comes from an attachment
    // key at 0 and holds from there on.
    state.Update(0.5f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    Slot* weapon = skeleton.FindSlot("weapon");
    EXPECT_EQ(weapon->attachmentName, "axe");
    EXPECT_EQ(weapon->color, Color::clear());
    EXPECT_EQ(skeleton.FindBone("root")->x, 8);
    EXPECT_NEAR(skeleton.FindBone("weapon_left")->worldX, 18, 1e-5);

    // The Slot pointer fetched before is read again after the reset, so a reset has to change the
    // slots in place rather than rebuild them.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(weapon->attachmentName, "sword");
    EXPECT_EQ(weapon->color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(skeleton.FindBone("root")->x, 8) << "slots only";

    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    EXPECT_EQ(skeleton.FindBone("root")->x, 0);
    EXPECT_NEAR(skeleton.FindBone("weapon_left")->worldX, 10, 1e-5);
}

TEST_F(SkeletonTest, SkinLooksUpFirstThenTheDefaultSkin) {
    auto data = SampleData();
    Skeleton skeleton(data);
    Slot* body = skeleton.FindSlot("body");
    EXPECT_EQ(body->attachment, data->defaultSkin()->GetAttachment(0, "body"));

    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(body->attachment->path, "body_gold") << "the worn skin wins";
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment->name, "sword") << "gold has none: the default's";

    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no skin \"silver\""));
    EXPECT_EQ(skeleton.skin()->name(), "gold") << "unchanged";

    // A skin assembled at run time is searched by the key given to SetAttachment, slot 0 and
    // "body", so the hat replaces the default body picture.
    auto own = std::make_shared<Skin>("Equips");
    auto hat = std::make_shared<Attachment>("body", AttachmentType::Region);
    own->SetAttachment(0, "body", hat);
    skeleton.SetSkin(own);
    EXPECT_EQ(body->attachment, hat);
    EXPECT_TRUE(skeleton.SetAttachment("weapon", "axe"));
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment->width, 20);
    EXPECT_TRUE(skeleton.SetAttachment("weapon", ""));
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment, nullptr);
    EXPECT_FALSE(skeleton.SetAttachment("cape", "axe"));
}

// Entries are keyed by slot index and name together, so x in slot 0 and x in slot 1 are two
// entries. CopyAll overwrites the first with c and leaves the second, which keeps the size at 2.
TEST_F(SkeletonTest, SkinCopyAllReplacesSameSlotAndNameAndClearEmpties) {
    auto a = std::make_shared<Attachment>("a", AttachmentType::Region);
    auto b = std::make_shared<Attachment>("b", AttachmentType::Region);
    auto c = std::make_shared<Attachment>("c", AttachmentType::Region);
    Skin base("base"), extra("extra");
    base.SetAttachment(0, "x", a);
    base.SetAttachment(1, "x", b);
    extra.SetAttachment(0, "x", c);
    base.CopyAll(extra);
    EXPECT_EQ(base.GetAttachment(0, "x"), c);
    EXPECT_EQ(base.GetAttachment(1, "x"), b);
    EXPECT_EQ(base.GetAttachment(1, "y"), nullptr);
    EXPECT_EQ(base.size(), 2u);
    EXPECT_EQ(extra.size(), 1u) << "the source keeps its own";
    base.SetAttachment(1, "x", nullptr);
    EXPECT_EQ(base.GetAttachment(1, "x"), nullptr);
    base.Clear();
    EXPECT_EQ(base.size(), 0u);
}

TEST_F(SkeletonTest, CloneWithImageTakesTheSpritesSizeAndShiftsMeshUvsByThePivot) {
    auto data = SampleData();
    auto texture = std::make_shared<Texture2D>(128, 64);
    auto sprite = Sprite::Create(texture, {32, 0, 32, 16}, {0.75f, 0.5f});
    sprite->SetName("hat_red");

    auto region = data->defaultSkin()->GetAttachment(1, "axe")->CloneWithImage(sprite, nullptr, true);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->type, AttachmentType::Region);
    EXPECT_EQ(region->width, 32) << "the picture's size, not the template's 20";
    EXPECT_EQ(region->height, 16);
    EXPECT_EQ(region->path, "hat_red");
    // The uvs are fractions of the whole texture: 32 / 128 = 0.25 for x and width, 16 / 64 = 0.25
    // for height.
    EXPECT_EQ(region->uvRect, (Rect{0.25f, 0, 0.25f, 0.25f}));
    EXPECT_TRUE(region->premultipliedAlpha);
    EXPECT_EQ(region->sprite, sprite);

    // For a mesh the pivot is made up for in the uvs: 0.75 - 0.5 = 0.25 is taken from u, turning
    // (1, 0) into (0.75, 0), while the pivot's y of 0.5 shifts nothing. The clone of a Mesh
    // becomes a LinkedMesh.
    auto mesh = data->defaultSkin()->GetAttachment(1, "sword")->CloneWithImage(sprite, nullptr, false);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->type, AttachmentType::LinkedMesh);
    ASSERT_EQ(mesh->uvs.size(), 3u);
    EXPECT_EQ(mesh->uvs[1], (Vec2{0.75f, 0})) << "pivot 0.25 right of centre: uvs 0.25 left";
    EXPECT_EQ(data->defaultSkin()->GetAttachment(1, "sword")->uvs[1], (Vec2{1, 0})) << "template untouched";

    EXPECT_EQ(region->CloneWithImage(nullptr, nullptr, false), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no sprite"));
}

// --- the two components ----------------------------------------------------------------------------

template <typename T>
class SkeletonComponentTest : public engine::testing::EngineFixture {};

using SkeletonComponents = ::testing::Types<CanvasSkeleton, WorldSkeleton>;
// Each TYPED_TEST runs once with CanvasSkeleton and once with WorldSkeleton as TypeParam, so both
// must keep the same contract. The fixture is a dependent base class there, which is why its
// members are reached through this->.
TYPED_TEST_SUITE(SkeletonComponentTest, SkeletonComponents);

TYPED_TEST(SkeletonComponentTest, WithoutDataThereIsNoSkeletonNorState) {
    auto* c = SceneObject::CreateUi("Fx")->Add<TypeParam>();
    EXPECT_EQ(c->state(), nullptr);
    c->Initialize();
    EXPECT_EQ(c->skeleton(), nullptr);
    EXPECT_EQ(c->state(), nullptr);
    this->RunFrames(2);  // nothing to advance, nothing breaks
}

TYPED_TEST(SkeletonComponentTest, InitializePlaysTheStartingAnimationOnTrackZero) {
    auto* c = SceneObject::CreateUi("Fx")->Add<TypeParam>();
    c->SetSkeletonData(SampleData());
    c->SetStartingAnimation("Idle");
    c->SetStartingLoop(true);
    c->Initialize();
    ASSERT_TRUE(c->state());
    TrackEntry* entry = c->state()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "Idle");
    EXPECT_TRUE(entry->loop());
    // 32 frames of 1/64 s make 0.5 s, half of Idle's turn from 0 to 90. Rotation keys are offsets
    // from the setup pose, so the arm stands at its own 90 plus 45.
    this->RunFrames(32);
    EXPECT_EQ(c->state()->GetCurrent(0)->trackTime(), 0.5f);
    EXPECT_NEAR(c->skeleton()->FindBone("arm")->rotation, 90 + 45, 1e-4) << "posed in phase 9";
}

TYPED_TEST(SkeletonComponentTest, InitializeDropsTracksAndHandlers) {
    auto* c = SceneObject::CreateUi("Fx")->Add<TypeParam>();
    c->SetSkeletonData(SampleData());
    c->Initialize();
    int completes = 0;
    // The handler hangs on the state object, not on the component. Initialize builds a new state,
    // so listeners have to be added again and state() has to be fetched anew.
    c->state()->onComplete.AddListener([&](TrackEntry*) { ++completes; });
    c->state()->SetAnimation(0, "Walk", true);
    c->state()->SetAnimation(1, "Idle", true);
    c->skeleton()->SetSkin("gold");
    c->Initialize();
    EXPECT_EQ(c->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(c->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(c->skeleton()->skin(), nullptr) << "a new skeleton";
    c->state()->SetAnimation(0, "Walk", false);
    // Walk lasts 0.25 s, which is 16 frames, so 20 frames run past its completion and a handler
    // that had survived would have counted it.
    this->RunFrames(20);
    EXPECT_EQ(completes, 0) << "the old handler went with the old state";
}

TYPED_TEST(SkeletonComponentTest, MadeWithDataItInitialisesOnAwake) {
    auto* object = SceneObject::CreateUi("Fx");
    // Inactive while it is set up, so Awake waits until the data and the starting animation are
    // there. Activating the object then initialises the component with no call to Initialize.
    object->SetActive(false);
    auto* c = object->Add<TypeParam>();
    c->SetSkeletonData(SampleData());
    c->SetStartingAnimation("Walk");
    EXPECT_EQ(c->state(), nullptr);
    object->SetActive(true);
    ASSERT_TRUE(c->state());
    EXPECT_EQ(c->state()->GetCurrent(0)->animationName(), "Walk");
}

TYPED_TEST(SkeletonComponentTest, ScaledFrameTimeTimesTheComponentsScaleAndFrozenWhenDisabled) {
    auto* c = SceneObject::CreateUi("Fx")->Add<TypeParam>();
    c->SetSkeletonData(SampleData());
    c->Initialize();
    // The same entry is read through all the steps, so turning the component or its object off and
    // on must keep the state rather than start it afresh.
    TrackEntry* entry = c->state()->SetAnimation(0, "Idle", true);
    c->SetTimeScale(0.5f);
    Time::SetTimeScale(2);
    this->RunFrames(8);
    // 8 frames x 1/64 s x 2 x 0.5 = 8/64 s: the two scales multiply and here cancel out.
    EXPECT_EQ(entry->trackTime(), 8 / 64.f) << "dt x game scale 2 x component 0.5";

    c->SetEnabled(false);
    this->RunFrames(8);
    EXPECT_EQ(entry->trackTime(), 8 / 64.f) << "disabled: frozen";
    c->SetEnabled(true);
    c->sceneObject()->SetActive(false);
    this->RunFrames(8);
    EXPECT_EQ(entry->trackTime(), 8 / 64.f) << "inactive: frozen";
    c->sceneObject()->SetActive(true);
    this->RunFrames(8);
    // Only the 8 new frames are added; the 16 spent frozen are not caught up.
    EXPECT_EQ(entry->trackTime(), 16 / 64.f);
}

TEST_F(SkeletonTest, AHandlerThatDestroysItsSkeletonEndsTheFrameSafely) {
    auto* c = SceneObject::CreateUi("Fx")->Add<CanvasSkeleton>();
    c->SetSkeletonData(SampleData());
    c->Initialize();
    c->state()->SetAnimation(0, "Walk", false);
    // The listener destroys the object whose state is just then sending the event, so the
    // component must not touch itself after the handler returns. The pointer c dangles from then
    // on, which is why the test looks for the object by name.
    c->state()->onComplete.AddListener([c](TrackEntry*) { DestroyImmediate(c->sceneObject()); });
    auto* other = SceneObject::CreateUi("Other")->Add<CanvasSkeleton>();
    other->SetSkeletonData(SampleData());
    other->Initialize();
    TrackEntry* later = other->state()->SetAnimation(0, "Idle", true);
    // Walk completes at frame 16, since 16/64 = 0.25 s, and one more frame runs with the object
    // gone. The other skeleton must count all 17, including the one in which its neighbour was
    // destroyed.
    RunFrames(17);
    EXPECT_EQ(Find("Fx"), nullptr);
    EXPECT_EQ(later->trackTime(), 17 / 64.f) << "the skeleton after it still advanced";
}

TEST_F(SkeletonTest, ACopiedObjectPlaysItsOwnSkeleton) {
    auto* source = SceneObject::CreateUi("Fx");
    auto* c = source->Add<CanvasSkeleton>();
    c->SetSkeletonData(SampleData());
    c->SetStartingAnimation("Idle");
    c->SetStartingLoop(true);
    c->SetTimeScale(2);
    c->Initialize();
    RunFrames(4);
    // The copy takes over the settings, such as the starting animation and the time scale, but
    // gets a state of its own. The source has played 4 frames x 2 / 64 = 8/64 s by now, so a
    // shared or copied state would not read 0.
    SceneObject* copy = Instantiate(*source);
    auto* cc = copy->Get<CanvasSkeleton>();
    ASSERT_TRUE(cc);
    ASSERT_TRUE(cc->state());
    EXPECT_NE(cc->state(), c->state());
    EXPECT_EQ(cc->timeScale(), 2);
    EXPECT_EQ(cc->state()->GetCurrent(0)->trackTime(), 0) << "starts afresh";
    RunFrames(1);
    EXPECT_EQ(cc->state()->GetCurrent(0)->trackTime(), 2 / 64.f);
}
