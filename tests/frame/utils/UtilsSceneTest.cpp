/*
 * Runs the scene-side Utils helpers on real engine objects: templates, sprites, skeletons,
 * rectangle insets, tweens and safe padding, followed by the carrier name, MD5 and binary records.
 * Tests register resources under the path a helper will ask for, call it, and read the resulting
 * object or the log; a failed load is expected to give null rather than an exception. Tweens
 * advance just while frames run, so their tests call RunFor and check the state both before and
 * after the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/AnimationState.h"
#include "engine/Attachment.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "frame/FrameTestScene.h"
#include "frame/utils/MD5.h"
#include "frame/utils/UtilsScene.h"
#include "net/proto/Envelope.h"
#include "platform/MakerHelper.h"

namespace {

using engine::LogType;
using engine::SceneObject;

class UtilsSceneTest : public frametest::FrameFixture {};

// The sprite covers its whole texture with a centred pivot. The name is set because the atlas
// receives nothing but the sprite, and the tests identify results by name.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int w, int h) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h),
                                         {0, 0, float(w), float(h)}, {0.5f, 0.5f});
    sprite->SetName(name);
    return sprite;
}

// ---- resources

TEST_F(UtilsSceneTest, TemplatesByPathWithTheirOwnLocalPlacement) {
    EXPECT_EQ(Utils::LoadPrefab("Prefabs/Common/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "------- No prefab :Prefabs/Common/Nowhere"));
    // The missing template's null is passed on, so callers have to check the result before using
    // it.
    EXPECT_EQ(Utils::LoadPrefabAndInstantiate("Prefabs/Common/Nowhere", nullptr), nullptr);

    engine::Templates::Register("Prefabs/Common/Placed", [](engine::TreeBuilder& b) {
        b.Position({10, 20, 0}).Scale({2, 2, 1});
    });
    SceneObject* parent = SceneObject::Create("Parent");
    // The parent is moved away from the origin to tell the two kinds of placement apart: keeping
    // the world position would turn the copy's local x of 10 into -90.
    parent->transform()->SetLocalPosition({100, 0, 0});
    SceneObject* copy = Utils::LoadPrefabAndInstantiate("Prefabs/Common/Placed", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(copy->transform()->localScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(UtilsSceneTest, SpritesFromAtlasesAndTheirTables) {
    auto atlas = std::make_shared<engine::SpriteAtlas>("IconCurrency");
    // No icon_gold is added, so GOLD below takes the missing-sprite path with its error line,
    // while type 4 has no icon at all and gives null.
    atlas->Add(MakeSprite("icon_gem", 4, 4));
    atlas->Add(MakeSprite("icon_token_pelk", 4, 4));
    engine::Resources::Register("SpriteAtlas/IconCurrency", atlas);
    engine::Resources::Register("Images/CelestialIsland/building_main", MakeSprite("building_main", 8, 8));
    engine::Resources::Register("Images/CelestialIsland/mine_dust", MakeSprite("mine_dust", 8, 8));

    EXPECT_EQ(Utils::GetSpriteOfShopCurrency(ShopCurrencyType::GEM)->name(), "icon_gem");
    EXPECT_EQ(Utils::GetSpriteOfShopCurrency(ShopCurrencyType::PELK)->name(), "icon_token_pelk");
    EXPECT_EQ(Utils::GetSpriteOfShopCurrency(ShopCurrencyType::GOLD), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Can found :icon_gold in IconCurrency"));
    EXPECT_EQ(Utils::GetSpriteOfShopCurrency(static_cast<ShopCurrencyType>(4)), nullptr);

    // Index -1 is the main building and 4 the dust mine. Null has two causes here: 5 has no table
    // entry, while 0 has one whose image is not registered.
    EXPECT_EQ(Utils::GetBuildingCelestial(-1)->name(), "building_main");
    EXPECT_EQ(Utils::GetBuildingCelestial(4)->name(), "mine_dust");
    EXPECT_EQ(Utils::GetBuildingCelestial(5), nullptr);
    EXPECT_EQ(Utils::GetBuildingCelestial(0), nullptr) << "not registered";

    EXPECT_EQ(Utils::LoadSprite("Missing", "x"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Can found :x in Missing"));
}

TEST_F(UtilsSceneTest, RectangleInsetsSetOneCoordinateEach) {
    SceneObject* parent = SceneObject::CreateUi("Parent");
    SceneObject* child = SceneObject::CreateUi("Child", parent);
    engine::Transform* rt = child->transform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // Four different starting values make it visible if a setter touches the coordinate it should
    // leave alone.
    rt->SetOffsetMin({1, 2});
    rt->SetOffsetMax({-3, -4});
    Utils::RectTransformSetLeft(rt, 10);
    EXPECT_EQ(rt->offsetMin(), (engine::Vec2{10, 2}));
    Utils::RectTransformSetBottom(rt, 20);
    EXPECT_EQ(rt->offsetMin(), (engine::Vec2{10, 20}));
    // Offsets of the upper right corner point outward, so an inset is stored negated: right 30
    // becomes -30. Left and bottom keep their sign.
    Utils::RectTransformSetRight(rt, 30);
    EXPECT_EQ(rt->offsetMax(), (engine::Vec2{-30, -4}));
    Utils::RectTransformSetTop(rt, 40);
    EXPECT_EQ(rt->offsetMax(), (engine::Vec2{-30, -40}));
    // A null rectangle is ignored.
    Utils::RectTransformSetTop(nullptr, 1);
}

TEST_F(UtilsSceneTest, NativeSizeWithPercentAndActiveState) {
    SceneObject* go = SceneObject::CreateUi("Picture", SceneObject::CreateUi("Parent"));
    auto* image = go->Add<engine::Image>();
    image->SetSprite(MakeSprite("p", 40, 20));
    // Half of the sprite's 40 by 20 gives 20 by 10.
    Utils::SetImgSizeNativeWithPercent(image, 0.5f);
    EXPECT_EQ(go->transform()->rect().size(), (engine::Vec2{20, 10}));

    Utils::SetGoActiveState(go, false);
    EXPECT_FALSE(go->activeSelf());
    // A null object is accepted and nothing happens.
    Utils::SetGoActiveState(nullptr, true);
}

// ---- skeleton data

TEST_F(UtilsSceneTest, SkeletonDataIsLoadedIntoTheSkeletonAndItsAnimationPlayed) {
    // LoadSpineSkeletonCanvas is given Spine/Cat and adds the _SkeletonData ending itself, whereas
    // the graphic and world loaders further down take the full path.
    engine::Resources::Register("Spine/Cat_SkeletonData",
                                engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}], "animations": [
                                    {"name": "Idle", "duration": 1}, {"name": "Run", "duration": 0.5}]})",
                                                           "Cat"));
    SceneObject* canvas = frametest::MakeCanvas("Canvas");
    auto* ui = SceneObject::CreateUi("Ui", canvas)->Add<engine::CanvasSkeleton>();
    Utils::LoadSpineSkeletonCanvas(ui, "Spine/Cat", "Run", true);
    ASSERT_NE(ui->state(), nullptr);
    ASSERT_NE(ui->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(ui->state()->GetCurrent(0)->animationName(), "Run");
    EXPECT_TRUE(ui->state()->GetCurrent(0)->loop());
    EXPECT_EQ(ui->startingAnimation(), "Run");

    // No animation named: data only; a missing asset leaves the skeleton without data.
    auto* quiet = SceneObject::CreateUi("Quiet", canvas)->Add<engine::CanvasSkeleton>();
    // A name of blanks counts as no name, so the skeleton is set up but track 0 stays empty.
    Utils::LoadSpineSkeletonCanvas(quiet, "Spine/Cat", " ", false);
    ASSERT_NE(quiet->state(), nullptr);
    EXPECT_EQ(quiet->state()->GetCurrent(0), nullptr);
    // This skeleton already holds the Cat data. A failed load clears it, so the old figure does
    // not remain on screen.
    Utils::LoadSpineSkeletonCanvas(quiet, "Spine/Dog", "Run", true);
    EXPECT_EQ(quiet->skeletonData(), nullptr);
    EXPECT_EQ(quiet->state(), nullptr);

    auto* graphic = SceneObject::CreateUi("Graphic", canvas)->Add<engine::CanvasSkeleton>();
    Utils::LoadSpineSkeletonGraphic(graphic, "Spine/Cat_SkeletonData");
    EXPECT_NE(graphic->skeleton(), nullptr);
    auto* world = SceneObject::Create("World")->Add<engine::WorldSkeleton>();
    Utils::LoadSpineSkeleton(world, "Spine/Cat_SkeletonData");
    EXPECT_NE(world->skeleton(), nullptr);
}

// ---- tweens

class Receiver : public engine::Behaviour {
public:
    void Awake() override {
        AddReceiver("Done", [this](const engine::ReceiverArg&) { ++done; });
    }
    int done = 0;
};

TEST_F(UtilsSceneTest, TweenShortcutsMoveLocallyAndReportByName) {
    SceneObject* parent = SceneObject::Create("Parent");
    // The parent lies far from the origin, so a tween working in world coordinates would end at
    // the wrong local position.
    parent->transform()->SetLocalPosition({1000, 0, 0});
    SceneObject* target = SceneObject::Create("Target", parent);
    auto* receiver = SceneObject::Create("Listener")->Add<Receiver>();

    // The durations differ so that 0.3 seconds falls between them: the scale is finished, the move
    // is not, and nothing has been reported yet. After 0.6 seconds the move is done and has
    // reported once.
    Utils::tweenPosition(target, {0, 50, 0}, 0.5f, engine::Ease::Linear, "Done", receiver->sceneObject());
    // OutBack overshoots on its way, so the exact comparison below also shows that the tween
    // settles on its target.
    Utils::tweenScale(target, {2, 2, 2}, 0.25f, engine::Ease::OutBack);
    RunFor(0.3f);
    EXPECT_EQ(target->transform()->localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(receiver->done, 0);
    RunFor(0.3f);
    EXPECT_EQ(target->transform()->localPosition(), (engine::Vec3{0, 50, 0}));
    EXPECT_EQ(receiver->done, 1);

    // A dead callback target is simply not told.
    Utils::tweenPosition(target, {0, 0, 0}, 0.1f, engine::Ease::Linear, "Done", receiver->sceneObject());
    // The listener goes while the tween is still running; the move has to finish without it.
    engine::Destroy(receiver->sceneObject());
    RunFor(0.2f);
    EXPECT_EQ(target->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(UtilsSceneTest, TheTimeScaleAppliesToTheTweens) {
    SceneObject* target = SceneObject::Create("Target");
    // At half speed a tween of 1 second needs 2: after 1.5 seconds it has run 0.75 and is still
    // short of 100, and after 2.1 it has run 1.05 and stands at its end.
    engine::Time::SetTimeScale(0.5f);
    Utils::tweenPosition(target, {100, 0, 0}, 1, engine::Ease::Linear);
    RunFor(1.5f);
    EXPECT_LT(target->transform()->localPosition().x, 100);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 100);
}

// ---- safe area

struct SafeAreaCase {
    int w, h;
    engine::Rect safe;
    engine::Vec2 canvas;
    float left, right, top, bottom;
};

TEST_F(UtilsSceneTest, SafePaddingsAreTheInsetsScaledToTheCanvas) {
    // Each inset is scaled by canvas size over screen size on its own axis. The second case leaves
    // 1000 - 950 = 50 pixels on top, times 640 / 1000 is 32. In the third, 132 pixels on the left
    // times 1136 / 2436 is 61.5566, and 63 at the bottom times 640 / 1125 is 35.84.
    const SafeAreaCase cases[] = {
        {1136, 640, {0, 0, 1136, 640}, {1136, 640}, 0, 0, 0, 0},
        {2000, 1000, {0, 0, 2000, 950}, {1136, 640}, 0, 0, 32, 0},
        {2436, 1125, {132, 63, 2172, 1062}, {1136, 640}, 61.5566f, 61.5566f, 0, 35.84f},
    };
    for (const SafeAreaCase& c : cases) {
        SetScreen(c.w, c.h, c.safe);
        PaddingInfo p = Utils::CalculateSafePadding(c.canvas);
        EXPECT_NEAR(p.m_Left, c.left, 1e-3f) << c.w;
        EXPECT_NEAR(p.m_Right, c.right, 1e-3f) << c.w;
        EXPECT_NEAR(p.m_Top, c.top, 1e-3f) << c.w;
        EXPECT_NEAR(p.m_Bottom, c.bottom, 1e-3f) << c.w;
    }
}

TEST_F(UtilsSceneTest, TheSafeAreaDebugTextIsInPixels) {
    // The right padding is what remains of the width: 2000 - 10.5 - 1979.5 = 10. The debug text
    // shows these unscaled values even though the returned paddings are scaled.
    SetScreen(2000, 1000, {10.5f, 0, 1979.5f, 950});
    EXPECT_EQ(
        Utils::CalculateSafePadding({1136, 640}).m_StrDebug,
        "ScreenW: 2000\nScreenH: 1000\nRectSafeX: 10.5\nRectSafeY: 0\nRectSafeW: 1979.5\nRectSafeH: 950\n"
        "=============\nPaddingLeft: 10.5\nPaddingRight: 10\nPaddingTop: 50\nPaddingBottom: 0");
}

// ---- device

class FailingHelper final : public platform::MakerHelper {
public:
    std::optional<std::string> getCarrierName() override { throw std::runtime_error("no activity"); }
};

TEST_F(UtilsSceneTest, OperatorNameFromTheMakersHelperOrEmpty) {
    // Checked before any helper is set, so it covers the default one.
    EXPECT_EQ(Utils::GetNetworkOperatorName(), "") << "a desktop has none";
    auto helper = std::make_shared<platform::DesktopMakerHelper>();
    helper->carrierName = "Carrier One";
    platform::MakerHelper::Set(helper);
    EXPECT_EQ(Utils::GetNetworkOperatorName(), "Carrier One");
    platform::MakerHelper::Set(std::make_shared<FailingHelper>());
    EXPECT_EQ(Utils::GetNetworkOperatorName(), "");
}

// ---- data helpers

TEST_F(UtilsSceneTest, Md5TextsAreThirtyTwoLowerCaseDigits) {
    // The 80-character input is longer than one 64-byte MD5 block and so covers the step from
    // block to block. The last input is a single letter of two UTF-8 bytes, which shows that the
    // digest is taken over bytes.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},  // first byte below 16: "0c"
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
    };
    for (auto [input, digest] : vectors) EXPECT_EQ(Utils::Md5Sum(input), digest) << input;
    MD5::Digest bytes = MD5::GetMd5Bytes("a");
    // The raw digest has to agree with the text form: its first byte is 0c and its last 61, as in
    // the row for a.
    EXPECT_EQ(bytes[0], 0x0c);
    EXPECT_EQ(bytes[15], 0x61);
}

TEST_F(UtilsSceneTest, TheNetworkErrorRecordCarriesTheServiceIdLittleEndian) {
    // The id fills four bytes, lowest first: 8015 is 0x1F4F and becomes 4F 1F 00 00, and -1 sets
    // all four to FF.
    const std::pair<int, engine::Bytes> cases[] = {
        {8015, {0x4F, 0x1F, 0x00, 0x00}},
        {8001, {0x41, 0x1F, 0x00, 0x00}},
        {12, {0x0C, 0x00, 0x00, 0x00}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [id, bytes] : cases) {
        pbdson::PbAction action = Utils::GenNetworkErrorPbAction(id);
        EXPECT_EQ(action.actionId(), 7895);
        // Has to hold before the next line dereferences the optional data.
        ASSERT_TRUE(action.data().has_value());
        EXPECT_EQ(*action.data(), bytes) << id;
    }
}

// Sample type for the round trip. JsonFields pairs each field name with its member, which gives
// the serializer the list of fields that C++ cannot supply at run time.
struct Record {
    int32_t m_Id = 0;
    std::string m_Name;
    std::vector<int64_t> m_Values;
    static auto JsonFields() {
        return std::tuple(engine::json::Field("m_Id", &Record::m_Id),
                          engine::json::Field("m_Name", &Record::m_Name),
                          engine::json::Field("m_Values", &Record::m_Values));
    }
};

TEST_F(UtilsSceneTest, ObjectsRoundTripThroughTheBinaryForm) {
    // 1 << 40 does not fit in 32 bits and -2 is negative, so a narrowed or unsigned value would
    // not come back the same.
    Record record{7, "Zubo", {1, -2, 1LL << 40}};
    std::optional<engine::Bytes> bytes = Utils::SerializeObject(&record);
    ASSERT_TRUE(bytes.has_value());
    auto back = Utils::DeserializeObject<Record>(&*bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_Id, 7);
    EXPECT_EQ(back->m_Name, "Zubo");
    EXPECT_EQ(back->m_Values, record.m_Values);

    // Null goes through quietly in both directions: no bytes when writing, no object when reading.
    EXPECT_FALSE(Utils::SerializeObject<Record>(nullptr).has_value());
    EXPECT_EQ(Utils::DeserializeObject<Record>(nullptr), nullptr);
    // Bytes that do not form a record give null and an error line instead of an exception.
    engine::Bytes garbage = {0xff, 0x01};
    EXPECT_EQ(Utils::DeserializeObject<Record>(&garbage), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to deserialize. Reason: "));
}

TEST_F(UtilsSceneTest, LoadSceneDropsTheRepackedSkinCache) {
    engine::Skin skin("s");
    auto attachment = std::make_shared<engine::Attachment>("a", engine::AttachmentType::Region);
    attachment->sprite = MakeSprite("a", 2, 2);
    skin.SetAttachment(0, "a", attachment);
    // Repacking leaves one entry in the cache. The assertion confirms it, since a cache that was
    // empty from the start would make the final check meaningless.
    skin.Repack("r", nullptr);
    ASSERT_EQ(engine::Skeletons::repackCacheSize(), 1u);
    Utils::LoadScene("Home2Scene");
    EXPECT_EQ(engine::Skeletons::repackCacheSize(), 0u);
}

}  // namespace
