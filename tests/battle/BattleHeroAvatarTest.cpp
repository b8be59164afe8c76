// Cat dressing over frames: step order one part a frame, the gene fall-backs, the canvas form's
// waiting state, and ready callbacks that restart a run instead of stacking a second one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHeroAvatar.h"
#include "engine/AnimationState.h"
#include "engine/Attachment.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Skin.h"
#include "engine/WorldSkeleton.h"
#include "heroes/EquipSystem.h"
#include "heroes/EquipsVisualsComponent.h"
#include "heroes/PictureFixture.h"

namespace {

using engine::Attachment;
using engine::AttachmentType;
using ::testing::ElementsAre;
using namespace picture;

// One slot per equip type (the body two); each part's groups have a width of their own, so a worn
// attachment tells which part dressed it.
struct SlotOf {
    // Must match the type a gene's part resolves to; a part whose class has no entry in the table
    // below goes elsewhere, as the last fall-back case shows.
    EquipType type;
    std::vector<const char*> slots;
};
// The order matters twice: CatData numbers the slots in it, and Dressed reports parts in it, so
// the expected lists in the tests follow this table.
const SlotOf kHooks[] = {
    {EquipType::Body, {"body0", "body1"}},
    {EquipType::Shirt, {"shirt"}},
    {EquipType::Ear, {"ear"}},
    {EquipType::Hat, {"hat"}},
    {EquipType::Mouth, {"mouth"}},
    {EquipType::Tail, {"tail"}},
    {EquipType::Eye, {"eye"}},
    {EquipType::Weapon_Ranger, {"weapon"}},
};
// Keys are the widths given to the groups in SetUp. They must be unique and above 0, since Dressed
// takes width 0 as an undressed slot. Width 20 is the priest weapon, which has no hook of its own.
const std::map<int, const char*> kWidthToPart = {{11, "body0"},  {12, "body1"}, {13, "shirt"}, {14, "ear"},
                                                 {15, "hat"},    {16, "mouth"}, {17, "tail"},  {18, "eye"},
                                                 {19, "weapon"}, {20, "mage"}};

// Builds the bare cat: one root bone, a slot for each name in kHooks, and a template skin with a
// region for each slot to be replaced by dressing.
std::shared_ptr<engine::SkeletonData> CatData() {
    auto data = std::make_shared<engine::SkeletonData>("Body_4_1");
    data->bones().push_back({"root"});
    auto templateSkin = std::make_shared<engine::Skin>("template");
    // Runs on across hooks and is not reset for each one, so it equals the slot's position in the
    // data: body0 is 0, body1 is 1, shirt is 2, up to weapon at 8. A skin finds its attachments by
    // that number.
    int index = 0;
    for (const SlotOf& hook : kHooks) {
        for (const char* slot : hook.slots) {
            const std::string tpl = std::string(slot) + "_tpl";
            data->slots().push_back({slot, 0, engine::Color::white(), tpl});
            templateSkin->SetAttachment(index++, tpl,
                                        std::make_shared<Attachment>(tpl, AttachmentType::Region));
        }
    }
    // The name "template" has to agree with templateSkin in Hooks and templateSkinName on the
    // visuals.
    data->skins() = {std::make_shared<engine::Skin>("default"), templateSkin};
    return data;
}

// Turns the same table into the hooks the equip system works from. Entry i of slot and entry i of
// templateAttachment belong together, so both are pushed in one step.
std::vector<EquipHook> Hooks() {
    std::vector<EquipHook> hooks;
    for (const SlotOf& hook : kHooks) {
        EquipHook h;
        h.type = hook.type;
        h.templateSkin = "template";
        for (const char* slot : hook.slots) {
            h.slot.push_back(slot);
            h.templateAttachment.push_back(std::string(slot) + "_tpl");
        }
        hooks.push_back(h);
    }
    return hooks;
}

// The width is what tells parts apart later; the other arguments are the same for each group.
LayerGroup G(const char* name, int width) { return Group(name, width, 2, {}); }

class BattleHeroAvatarTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        auto& db = DbManager::GetInstance();
        // The ids are the ones Genes asks for. The two weapons differ in class: ranger has a hook
        // in kHooks, priest does not.
        db.lstGenAll = {Part("ear", 10, {G("ear", 14)}),           Part("hat", 20, {G("hat", 15)}),
                        Part("mouth", 30, {G("mouth", 16)}),       Part("tail", 40, {G("tail", 17)}),
                        Part("eye", 60, {G("eye", 18)}),           Part("weapon", 50, {G("w", 19)}, "ranger"),
                        Part("weapon", 51, {G("w", 20)}, "priest")};
        // Ids 0 and 1 exist, so a shirtID of 2 is past the list. Both shirts have width 13, so
        // Dressed can't tell one from the other, and the fall-back test reads the avatar's shirtID
        // instead.
        db.lstGenShirt = {Part("shirt", 0, {G("shirt", 13)}), Part("shirt", 1, {G("shirt", 13)})};
        // Two groups, which is why the body takes two building frames. The instance is shared
        // between tests, so the body is set again for each.
        PartCatUtilNew::Instance().mPartCatBody = Part("body", 0, {G("b0", 11), G("b1", 12)});
        data = CatData();
    }

    // A world cat as a battle unit's skeleton view carries it.
    void MakeWorldCat() {
        cat = engine::SceneObject::Create("Spine");
        world = cat->Add<engine::WorldSkeleton>();
        world->SetSkeletonData(data);
        world->SetMaterial(std::make_shared<engine::Material>("Body_4_1_Material"));
        world->Initialize();
        auto* visuals = cat->Add<EquipsVisualsComponent>();
        visuals->skeletonAnimation = world;
        visuals->templateSkinName = "template";
        Finish(visuals, nullptr);
    }

    // The figure as a canvas shows it, with a second skeleton under it that plays while the cat is
    // being dressed.
    void MakeCanvasCat() {
        cat = engine::SceneObject::CreateUi("Figure");
        canvas = cat->Add<engine::CanvasSkeleton>();
        canvas->SetSkeletonData(data);
        canvas->Initialize();
        auto* visuals = cat->Add<EquipsVisualsComponentGraphic>();
        visuals->skeletonAnimation = canvas;
        visuals->templateSkinName = "template";
        auto* loadingGo = engine::SceneObject::CreateUi("Loading", cat);
        loading = loadingGo->Add<engine::CanvasSkeleton>();
        loading->SetSkeletonData(engine::SkeletonJson::Read(
            R"({"bones":[{"name":"root"}],"animations":[{"name":"animation","duration":1}]})", "loading"));
        loading->Initialize();
        // Off at the start, so a test that finds it on knows that SetGen turned it on.
        loadingGo->SetActive(false);
        Finish(nullptr, visuals);
    }

    // Joins the parts common to both kinds of cat; exactly one argument is non-null. Inside this
    // method the parameter world hides the member of that name, so it means the visuals component
    // and not the skeleton.
    void Finish(EquipsVisualsComponent* world, EquipsVisualsComponentGraphic* graphic) {
        system = cat->Add<EquipSystem>();
        system->equippables = Hooks();
        if (world) system->target = engine::Ref<EquipsVisualsComponent>(world);
        if (graphic) system->targetGraphic = engine::Ref<EquipsVisualsComponentGraphic>(graphic);
        avatar = cat->Add<BattleHeroAvatar>();
        avatar->equipSystem = engine::Ref<EquipSystem>(system);
        // A world cat has no loading skeleton, so the avatar's reference stays unset there.
        if (loading) avatar->m_SkeletonLoading = engine::Ref<engine::CanvasSkeleton>(loading);
    }

    // A full set of genes, each of which has a part in SetUp, so a run with them passes through
    // every dressing step.
    static HeroBattleInfo Genes() {
        HeroBattleInfo info;
        info.m_AnimationType = HeroAnimationType::SPINE_MIX_GEN;
        info.bodyColor = 2;
        info.shirtID = 1;
        info.genEar = 10;
        info.genHat = 20;
        info.genMouth = 30;
        info.genTail = 40;
        info.genEye = 60;
        info.genWeapon = 50;
        info.m_Faction = HeroFaction::DARK;
        return info;
    }

    // Needs one of the two Make methods to have run; with neither, canvas is null.
    engine::Skeleton* Worn() const { return world ? world->skeleton() : canvas->skeleton(); }

    // The parts worn now, by slot, in slot order.
    std::vector<std::string> Dressed() const {
        std::vector<std::string> parts;
        for (const auto& slot : Worn()->slots()) {
            // Template regions are made without a width, so a slot that still shows its template
            // is not counted as dressed.
            if (!slot.attachment || slot.attachment->width == 0) continue;
            auto found = kWidthToPart.find(static_cast<int>(slot.attachment->width));
            // An unknown width shows up as "?" and fails the comparison, where skipping it would
            // hide a wrong attachment.
            parts.push_back(found == kWidthToPart.end() ? "?" : found->second);
        }
        return parts;
    }

    // What became worn in each frame until the dressing ends (at most limit frames).
    std::vector<std::string> DressFrameByFrame(int limit = 30) {
        // Runs one frame at a time and compares the worn parts before and after. Going from
        // {body0, body1} to {body0, body1, shirt} records "shirt"; two new parts in one frame are
        // joined as "body0+body1"; a frame that adds nothing records "-". A part that disappears
        // is not reported.
        std::vector<std::string> steps;
        std::vector<std::string> before = Dressed();
        // The limit ends the loop if a dressing never finishes, so the test fails on its list
        // instead of hanging.
        for (int i = 0; i < limit && avatar->IsDressing(); ++i) {
            RunFrames(1);
            const std::vector<std::string> now = Dressed();
            std::string added;
            for (const auto& part : now) {
                if (std::find(before.begin(), before.end(), part) == before.end())
                    added += added.empty() ? part : "+" + part;
            }
            steps.push_back(added.empty() ? "-" : added);
            before = now;
        }
        return steps;
    }

    std::shared_ptr<engine::SkeletonData> data;
    engine::SceneObject* cat = nullptr;
    engine::WorldSkeleton* world = nullptr;
    engine::CanvasSkeleton* canvas = nullptr;
    engine::CanvasSkeleton* loading = nullptr;
    EquipSystem* system = nullptr;
    BattleHeroAvatar* avatar = nullptr;
};

TEST_F(BattleHeroAvatarTest, DressesBodyOneGroupAFrameThenEachPartInAFrameOfItsOwn) {
    MakeWorldCat();
    // Lets the skin's ready callback pass before the genes are given, so the run counted below is
    // started by SetGen alone.
    RunFrames(1);
    avatar->SetGen(*world, Genes());
    // The name lists colour, shirt, ear, hat, mouth, tail, eye, weapon and faction. Eye's 60
    // stands before weapon's 50, the order in which they are dressed.
    EXPECT_EQ(cat->name(), "Kestrow_2_1_10_20_30_40_60_50_" + std::to_string(int(HeroFaction::DARK)));
    // Two frames build the body's groups, the third wears them; then shirt, ear, hat, mouth, tail, eye,
    // weapon, and the last frame repacks.
    EXPECT_THAT(DressFrameByFrame(), ElementsAre("-", "-", "body0+body1", "shirt", "ear", "hat", "mouth",
                                                 "tail", "eye", "weapon", "-"));
    EXPECT_FALSE(avatar->IsDressing());
    EXPECT_THAT(Dressed(),
                ElementsAre("body0", "body1", "shirt", "ear", "hat", "mouth", "tail", "eye", "weapon"));
    EXPECT_NE(world->skeleton()->skin(), nullptr);
    // The attachments kept while dressing must be dropped by the end of the run.
    EXPECT_TRUE(system->cachedAttachments.empty());
}

// Each case gets a new cat, so nothing worn in one can pass for a result of the next.
TEST_F(BattleHeroAvatarTest, GeneFallBacks) {
    struct Case {
        const char* name;
        int bodyColor, shirtID, genEar, genWeapon;
        int expectColor, expectShirt;
        std::vector<std::string> dressed;
    };
    // A shirtID of -1 means no shirt and stays -1, while 2 is past the two shirts and becomes 0.
    // Ear gene 99 has no part in SetUp, so the ear is missing from the list and the run still goes
    // on to the weapon.
    const Case cases[] = {
        {"colour -1 is colour 0", -1, 0, 10, 50, 0, 0, {"body0", "body1", "shirt", "ear", "weapon"}},
        {"no shirt", 1, -1, 10, 50, 1, -1, {"body0", "body1", "ear", "weapon"}},
        {"shirt past the list is shirt 0", 1, 2, 10, 50, 1, 0, {"body0", "body1", "shirt", "ear", "weapon"}},
        {"an unknown gene is skipped", 1, -1, 99, 50, 1, -1, {"body0", "body1", "weapon"}},
        // A weapon of an unlisted class dresses the hat hook.
        {"unlisted weapon class", 1, -1, 10, 51, 1, -1, {"body0", "body1", "ear", "mage"}},
    };
    for (const Case& c : cases) {
        MakeWorldCat();
        RunFrames(1);
        // Hat, mouth, tail and eye keep their defaults, which dress nothing, so the expected lists
        // leave them out.
        HeroBattleInfo info;
        info.bodyColor = c.bodyColor;
        info.shirtID = c.shirtID;
        info.genEar = c.genEar;
        info.genWeapon = c.genWeapon;
        avatar->SetGen(*world, info);
        // The colour is expected to be settled as soon as SetGen returns; the shirt is checked
        // after the run.
        EXPECT_EQ(avatar->bodyColor, c.expectColor) << c.name;
        DressFrameByFrame();
        EXPECT_EQ(avatar->shirtID, c.expectShirt) << c.name;
        EXPECT_EQ(Dressed(), c.dressed) << c.name;
        engine::Destroy(cat);
        RunFrames(1);
    }
}

TEST_F(BattleHeroAvatarTest, ACanvasFigureStaysInvisibleWithTheWaitingAnimationUntilTheLastStep) {
    MakeCanvasCat();
    RunFrames(1);
    avatar->SetGen(*canvas, Genes());
    // Checked before any frame runs: the figure must be hidden and the waiting animation started
    // within SetGen, or the undressed cat would show for a frame.
    EXPECT_FLOAT_EQ(canvas->color().a, 0);
    EXPECT_TRUE(loading->sceneObject()->activeSelf());
    ASSERT_NE(loading->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(loading->state()->GetCurrent(0)->animationName(), "animation");
    EXPECT_TRUE(loading->state()->GetCurrent(0)->loop());
    int frames = 0;
    while (avatar->IsDressing() && frames < 30) {
        // Tested before each frame, so the alpha has to stay 0 right up to the frame that ends the
        // run.
        EXPECT_FLOAT_EQ(canvas->color().a, 0) << frames;
        RunFrames(1);
        ++frames;
    }
    // The same 11 steps as a world cat: 3 for the body, 7 for the other parts, 1 to repack.
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(canvas->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(loading->sceneObject()->activeSelf());
}

TEST_F(BattleHeroAvatarTest, AWorldSkeletonIsNotHiddenWhileDressed) {
    MakeWorldCat();
    RunFrames(1);
    avatar->SetGen(*world, Genes());
    // The third frame is the one that puts the body on, so the cat is seen here half dressed and
    // still visible.
    RunFrames(3);
    EXPECT_TRUE(world->enabled());
    EXPECT_TRUE(cat->activeSelf());
    EXPECT_THAT(Dressed(), ElementsAre("body0", "body1"));
}

TEST_F(BattleHeroAvatarTest, WithoutGenesTheRoutineDoesNothing) {
    MakeWorldCat();
    RunFrames(1);
    // Starts the routine directly, without SetGen, so there are no genes to read and no new name
    // for the object.
    avatar->ChangeBody();
    // One frame more than a full dressing takes, so a run that had started would have shown its
    // parts by now.
    RunFrames(12);
    EXPECT_TRUE(Dressed().empty());
    EXPECT_EQ(cat->name(), "Spine");
}

TEST_F(BattleHeroAvatarTest, AReadyCallbackRestartsARunningDressingInsteadOfStackingOne) {
    // Genes given before the skin is ready, as a battle unit does in the frame it is made: the skin's
    // ready callback comes in the first frame and starts the dressing over.
    MakeWorldCat();
    avatar->SetGen(*world, Genes());
    EXPECT_THAT(DressFrameByFrame(), ElementsAre("-", "-", "body0+body1", "shirt", "ear", "hat", "mouth",
                                                 "tail", "eye", "weapon", "-"));
    // A callback in the middle of a run starts it over once.
    avatar->SetGen(*world, Genes());
    // Five frames reach the ear, leaving 6 of 11. The count of 11 after the callback therefore
    // proves a fresh start: a run that went on would end after 6.
    RunFrames(5);
    auto* visuals = cat->Get<EquipsVisualsComponent>();
    ASSERT_TRUE(visuals->m_Callback);
    visuals->m_Callback();
    int frames = 0;
    while (avatar->IsDressing() && frames < 30) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    // After the end, a callback runs one more full dressing and nothing follows it.
    visuals->m_Callback();
    frames = 0;
    while (avatar->IsDressing() && frames < 30) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    // Extra frames give a second, queued run the chance to show itself.
    RunFrames(5);
    EXPECT_FALSE(avatar->IsDressing());
}

}  // namespace
