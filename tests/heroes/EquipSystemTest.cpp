// Skeleton part skins: the work skin from the template, remapped attachments and their cache, hooks
// with too few sprites or missing pieces, and the repack of the default and work skins into one atlas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Attachment.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/EquipSystem.h"
#include "heroes/EquipsVisualsComponent.h"
#include "heroes/PictureFixture.h"

using engine::Attachment;
using engine::AttachmentType;
using engine::Color32;

namespace {

// Dresses a small cat skeleton through EquipSystem and checks the skins, slots and atlas that
// result. The fixture puts a skeleton, a visuals component and the system on one object; the first
// frame gives the visuals their work skin. Equip then writes remapped attachments into that skin
// and into a cache keyed by asset, and Done merges the work skin with the default skin, packs the
// pictures into one atlas and empties the cache. Tests that look into the work skin must therefore
// run a frame first, and Equip has to come before Done for its pictures to reach the atlas.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// The rect covers the whole texture, so before a repack any pixel, (0, 0) included, gives the
// sprite's colour. The pivot is a fraction of the size.
std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, Color32 c, engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto sprite = engine::Sprite::Create(picture::Solid(w, h, c), {0, 0, float(w), float(h)}, pivot);
    return sprite;
}

// Slots head 0, ear 1, base 2. Template skin: a region at head and a mesh at ear, without pictures.
// Default skin: a red region at head and a green one at base.
std::shared_ptr<engine::SkeletonData> CatData() {
    // The data's name comes back in the log line expected for an unknown slot, so renaming it here
    // breaks that check.
    auto data = std::make_shared<engine::SkeletonData>("Body_1_1");
    data->bones().push_back({"root"});
    // Slot indices follow from the order of these pushes: the skins below and Worn() address head,
    // ear and base as 0, 1 and 2.
    data->slots().push_back({"head", 0, engine::Color::white(), "head_tpl"});
    data->slots().push_back({"ear", 0, engine::Color::white(), "ear_tpl"});
    data->slots().push_back({"base", 0, engine::Color::white(), "base"});
    auto templateSkin = std::make_shared<engine::Skin>("template");
    templateSkin->SetAttachment(0, "head_tpl",
                                std::make_shared<Attachment>("head_tpl", AttachmentType::Region));
    // The mesh makes the two template pieces differ in type: remapping keeps a region a region,
    // while a mesh comes out as a linked mesh.
    auto mesh = std::make_shared<Attachment>("ear_tpl", AttachmentType::Mesh);
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}};
    templateSkin->SetAttachment(1, "ear_tpl", mesh);
    auto defaults = std::make_shared<engine::Skin>("default");
    // Same slot and same name as the template's head, so the two skins compete for one entry when
    // they are merged. Red marks the default skin's side of that contest.
    auto head = std::make_shared<Attachment>("head_tpl", AttachmentType::Region);
    head->sprite = SolidSprite(3, 3, kRed);
    defaults->SetAttachment(0, "head_tpl", head);
    // Only the default skin has an entry at slot 2, so a base found in a repacked skin shows that
    // the default skin was merged in.
    auto base = std::make_shared<Attachment>("base", AttachmentType::Region);
    base->sprite = SolidSprite(2, 5, kGreen);
    defaults->SetAttachment(2, "base", base);
    data->skins() = {defaults, templateSkin};
    return data;
}

class EquipSystemTest : public engine::testing::EngineFixture {
protected:
    // No frame runs here, so the components have not started yet and a test can still set a
    // callback or change the target before its first RunFrames.
    void SetUp() override {
        EngineFixture::SetUp();
        data = CatData();
        cat = engine::SceneObject::Create("Cat");
        skeleton = cat->Add<engine::WorldSkeleton>();
        skeleton->SetSkeletonData(data);
        auto material = std::make_shared<engine::Material>("Body_1_1_Material");
        // A marker value: finding 0.25 on the runtime material after Done shows that it took its
        // settings from the skeleton's material, since sourceMaterial is given no such value.
        material->SetFloat("_Cutoff", 0.25f);
        skeleton->SetMaterial(material);
        skeleton->Initialize();
        visuals = cat->Add<EquipsVisualsComponent>();
        visuals->skeletonAnimation = skeleton;
        visuals->templateSkinName = "template";
        system = cat->Add<EquipSystem>();
        system->skeletonDataAsset = data;
        system->sourceMaterial = std::make_shared<engine::Material>("MatCat");
        // A hook pairs its slots with its template attachments by index, and the asset's sprites
        // follow the same order. The Ear hook is sound; the Hat hook has an unknown slot at index
        // 1 and an unknown attachment at index 2. Tail has no hook at all.
        system->equippables = {
            {EquipType::Ear, "template", {"head", "ear"}, {"head_tpl", "ear_tpl"}},
            {EquipType::Hat, "template", {"head", "nowhere", "ear"}, {"head_tpl", "x", "none"}}};
        system->target = visuals;
    }
    // The asset owns the sprite list, and Equip sets the entries it has remapped to null, so a
    // test that needs a sprite afterwards must hold its own pointer.
    std::shared_ptr<EquipAsset> Asset(EquipType type, std::vector<std::shared_ptr<engine::Sprite>> sprites) {
        auto asset = std::make_shared<EquipAsset>();
        asset->equipType = type;
        asset->sprite = std::move(sprites);
        return asset;
    }
    // Reads what the live skeleton shows in a slot, which is separate from what the skin holds: a
    // skin entry alone does not prove that the slot was updated.
    const Attachment* Worn(int slot) const {
        return skeleton->skeleton()->slots()[size_t(slot)].attachment.get();
    }

    std::shared_ptr<engine::SkeletonData> data;
    engine::SceneObject* cat = nullptr;
    engine::WorldSkeleton* skeleton = nullptr;
    EquipsVisualsComponent* visuals = nullptr;
    EquipSystem* system = nullptr;
};

TEST_F(EquipSystemTest, StartWearsACopyOfTheTemplateSkinThenCallsBack) {
    int called = 0;
    // Set before the first frame, because the callback fires when the visuals component starts.
    system->SetCallBack([&] { ++called; });
    RunFrames(1);
    EXPECT_EQ(called, 1);
    ASSERT_TRUE(visuals->equipsSkin);
    EXPECT_EQ(visuals->equipsSkin->name(), "default");
    // The two entries are the template's head and ear; nothing of the default skin is in the work
    // skin at this stage, though it bears the name "default".
    EXPECT_EQ(visuals->equipsSkin->size(), 2u);
    EXPECT_EQ(skeleton->skeleton()->skin(), visuals->equipsSkin);
    // The copy is of the skin's entries, not of the attachments: the slot shows the very object
    // that the template holds.
    EXPECT_EQ(Worn(0), data->FindSkin("template")->GetAttachment(0, "head_tpl").get());

    auto canvas = engine::SceneObject::CreateUi("CanvasCat");
    auto* graphicSkeleton = canvas->Add<engine::CanvasSkeleton>();
    graphicSkeleton->SetSkeletonData(data);
    auto* graphic = canvas->Add<EquipsVisualsComponentGraphic>();
    // templateSkinName stays unset here, which must still yield a skin, only an empty one, under
    // the canvas form's own name.
    graphic->skeletonAnimation = graphicSkeleton;
    RunFrames(1);
    ASSERT_TRUE(graphic->equipsSkin);
    EXPECT_EQ(graphic->equipsSkin->name(), "Equips");
    EXPECT_EQ(graphic->equipsSkin->size(), 0u);  // no template skin named
}

TEST_F(EquipSystemTest, EquipRemapsSpritesOntoTheHookSlotsOnceAndKeepsTheRest) {
    RunFrames(1);
    auto head = SolidSprite(4, 2, kBlue, {0.25f, 0.5f});
    auto ear = SolidSprite(2, 2, kBlue);
    auto extra = SolidSprite(1, 1, kBlue);
    // Three sprites for a hook of two slots, so the last one has no place to go.
    auto asset = Asset(EquipType::Ear, {head, ear, extra});
    system->Equip(asset);

    auto onHead = visuals->equipsSkin->GetAttachment(0, "head_tpl");
    auto onEar = visuals->equipsSkin->GetAttachment(1, "ear_tpl");
    ASSERT_TRUE(onHead && onEar);
    // The attachment refers to the caller's sprite itself, not to a copy; its width of 4 below
    // comes from that 4 by 2 sprite.
    EXPECT_EQ(onHead->sprite, head);
    EXPECT_EQ(onHead->type, AttachmentType::Region);
    EXPECT_EQ(onHead->width, 4);
    // Until the repack, remapped pieces draw with the system's source material, not with the
    // material set on the skeleton.
    EXPECT_EQ(onHead->material, system->sourceMaterial);
    EXPECT_TRUE(onHead->premultipliedAlpha);
    EXPECT_EQ(onEar->type, AttachmentType::LinkedMesh);
    // Equip also has to refresh the live slots, otherwise the cat would keep showing the
    // template's pieces although the skin has changed.
    EXPECT_EQ(Worn(0), onHead.get());
    EXPECT_EQ(Worn(1), onEar.get());
    // Remapped sprites are let go; the one beyond the hook's slots is neither remapped nor dropped.
    EXPECT_EQ(asset->sprite[0], nullptr);
    EXPECT_EQ(asset->sprite[1], nullptr);
    EXPECT_EQ(asset->sprite[2], extra);
    // The cache keeps one entry per sprite, null where nothing was remapped: 3 sprites give 3
    // entries with the third null. Indexing a missing asset would create an empty list, so the
    // size check also catches an asset that was not cached.
    ASSERT_EQ(system->cachedAttachments[asset].size(), 3u);
    EXPECT_EQ(system->cachedAttachments[asset][2], nullptr);

    // A second dressing with the same asset reuses the attachments.
    visuals->equipsSkin->Clear();
    system->Equip(asset);
    EXPECT_EQ(visuals->equipsSkin->GetAttachment(0, "head_tpl"), onHead);
    EXPECT_EQ(visuals->equipsSkin->GetAttachment(1, "ear_tpl"), onEar);
}

TEST_F(EquipSystemTest, MissingSpritesHooksSlotsAndTemplatesAreLoggedAndSkipped) {
    RunFrames(1);
    // Kept to tell by identity whether the ear was touched, as the failing dressings below must
    // leave it alone.
    const auto templateEar = visuals->equipsSkin->GetAttachment(1, "ear_tpl");
    // One sprite for two slots: the head is dressed and the ear keeps the template's piece, with a
    // warning rather than an error.
    auto one = Asset(EquipType::Ear, {SolidSprite(2, 2, kBlue)});
    system->Equip(one);
    EXPECT_EQ(visuals->equipsSkin->GetAttachment(0, "head_tpl")->sprite->texture()->GetPixel32(0, 0), kBlue);
    EXPECT_EQ(visuals->equipsSkin->GetAttachment(1, "ear_tpl"), templateEar);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "---- EquipSystem: equip type 2 has 1 sprites for 2 slots"));

    // Tail is missing from the equippables, so the lookup of the hook itself fails and only an
    // error is logged.
    system->Equip(Asset(EquipType::Tail, {SolidSprite(2, 2, kRed)}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- EquipSystem: no hook for equip type 3"));

    // Each index of the Hat hook takes another path: 0 is valid and turns the head green, 1 fails
    // on the slot "nowhere", and 2 finds the slot ear but no attachment "none". The third message
    // shows that one bad piece does not stop the ones after it.
    auto hat = Asset(EquipType::Hat,
                     {SolidSprite(2, 2, kGreen), SolidSprite(2, 2, kGreen), SolidSprite(2, 2, kGreen)});
    system->Equip(hat);
    EXPECT_EQ(visuals->equipsSkin->GetAttachment(0, "head_tpl")->sprite->texture()->GetPixel32(0, 0), kGreen);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- EquipSystem: no slot nowhere in Body_1_1"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "---- EquipSystem: no template attachment none in skin template"));
    EXPECT_EQ(visuals->equipsSkin->GetAttachment(1, "ear_tpl"), templateEar);
    EXPECT_TRUE(hat->sprite[2]);  // not remapped, so kept

    // This asset was dressed before and its attachments are cached, yet the missing skeleton data
    // must still be reported.
    system->skeletonDataAsset = nullptr;
    system->Equip(one);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- EquipSystem: no skeleton data on Cat"));
}

// The colour at a sprite's lower-left pixel in its atlas.
Color32 AtlasPixel(const Attachment& a) {
    // After a repack many sprites share one texture, so pixel (0, 0) may belong to another one.
    // The rect's origin gives the place of this sprite within the atlas.
    const engine::Rect r = a.sprite->rect();
    return a.sprite->texture()->GetPixel32(int(r.x), int(r.y));
}

TEST_F(EquipSystemTest, DoneRepacksTheDefaultSkinUnderTheWorkSkin) {
    RunFrames(1);
    // The blue head lands on the same slot and name as the default skin's red one, which sets up
    // the contest that the pixel check below decides.
    auto asset = Asset(EquipType::Ear, {SolidSprite(4, 2, kBlue), SolidSprite(2, 2, kBlue)});
    system->Equip(asset);
    system->Done();

    const auto& worn = skeleton->skeleton()->skin();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->name(), "Repacked skin");
    ASSERT_TRUE(visuals->runtimeAtlas);
    // Only an upper bound: the atlas may be smaller, and its exact size depends on the packing.
    EXPECT_LE(visuals->runtimeAtlas->width(), 1024);
    EXPECT_EQ(visuals->runtimeAtlas->format(), engine::TextureFormat::RGBA32);
    EXPECT_FALSE(visuals->runtimeAtlas->mipmaps());
    ASSERT_TRUE(visuals->runtimeMaterial);
    EXPECT_EQ(visuals->runtimeMaterial->GetFloat("_Cutoff"), 0.25f);

    auto head = worn->GetAttachment(0, "head_tpl");
    auto base = worn->GetAttachment(2, "base");
    ASSERT_TRUE(head && base);
    // Being on the shared atlas shows that the head was redrawn there and no longer points to its
    // own 4 by 2 texture.
    EXPECT_EQ(head->sprite->texture(), visuals->runtimeAtlas);
    EXPECT_EQ(AtlasPixel(*head), kBlue);  // the work skin's entry wins over the default skin's
    EXPECT_EQ(AtlasPixel(*base), kGreen);
    EXPECT_EQ(head->material, visuals->runtimeMaterial);
    // Done must leave the live slots on the repacked attachments; slots still holding the earlier
    // ones would draw from the separate textures.
    EXPECT_EQ(Worn(0), head.get());
    // The cached attachments refer to the unpacked sprites, so keeping them past the repack would
    // keep those textures alive.
    EXPECT_TRUE(system->cachedAttachments.empty());
    // The skin used for merging is emptied but not released, so it stays a valid object that can
    // be read here.
    EXPECT_EQ(visuals->collectedSkin->size(), 0u);

    // Clear gives up the visuals' hold on both the atlas and the material made for it.
    system->Clear();
    EXPECT_FALSE(visuals->runtimeAtlas);
    EXPECT_FALSE(visuals->runtimeMaterial);
}

TEST_F(EquipSystemTest, DoneWithNothingEquippedRepacksWhatTheSkinsHold) {
    RunFrames(1);
    system->Done();
    const auto& worn = skeleton->skeleton()->skin();
    ASSERT_TRUE(worn);
    // Two work skin entries and two default ones make 3, not 4, because both have slot 0 with
    // "head_tpl".
    EXPECT_EQ(worn->size(), 3u);
    // The template's attachments draw nothing and are carried over as they are.
    EXPECT_EQ(worn->GetAttachment(1, "ear_tpl"), data->FindSkin("template")->GetAttachment(1, "ear_tpl"));
    EXPECT_EQ(AtlasPixel(*worn->GetAttachment(2, "base")), kGreen);
}

TEST_F(EquipSystemTest, WithoutTargetsEquipOnlyFillsTheCache) {
    // No frame is run either, so the visuals have no work skin. Equip gets by with the skeleton
    // data and the hooks alone, as remapping does not need a target.
    system->target = nullptr;
    auto asset = Asset(EquipType::Ear, {SolidSprite(2, 2, kBlue), SolidSprite(2, 2, kBlue)});
    system->Equip(asset);
    ASSERT_EQ(system->cachedAttachments[asset].size(), 2u);
    EXPECT_TRUE(system->cachedAttachments[asset][0]);
    // The cache has to be emptied even with nobody to dress, while no atlas may appear on the
    // visuals that were taken off the system.
    system->Done();
    EXPECT_TRUE(system->cachedAttachments.empty());
    EXPECT_FALSE(visuals->runtimeAtlas);
}

TEST_F(EquipSystemTest, PartKindsMapToEquipTypes) {
    struct Case {
        const char* kind;
        const char* cls;
        bool known;
        EquipType type;
    };
    // Only weapons depend on the class; the other known kinds are found with an empty one. An
    // unknown class of weapon fails just like an unknown kind.
    const Case cases[] = {
        {"ear", "", true, EquipType::Ear},
        {"hat", "", true, EquipType::Hat},
        {"mouth", "", true, EquipType::Mouth},
        {"tail", "", true, EquipType::Tail},
        {"eye", "", true, EquipType::Eye},
        {"shirt", "", true, EquipType::Shirt},
        {"body", "", true, EquipType::Body},
        {"weapon", "warrior", true, EquipType::Weapon_Warrior},
        {"weapon", "ranger", true, EquipType::Weapon_Ranger},
        {"weapon", "assassin", true, EquipType::Weapon_Assassin},
        {"weapon", "mage", true, EquipType::Weapon_Mage},
        {"weapon", "support", true, EquipType::Weapon_Support},
        {"weapon", "priest", false, EquipType::Body},
        {"wing", "", false, EquipType::Body},
    };
    for (const Case& c : cases) {
        // Preset so that the failing cases can show that the output is left as it was: "priest"
        // and "wing" expect Body only because it was put in here.
        EquipType type = EquipType::Body;
        EXPECT_EQ(EquipTypeOfPart(c.kind, c.cls, type), c.known) << c.kind << " " << c.cls;
        EXPECT_EQ(type, c.type) << c.kind << " " << c.cls;
    }
}

}  // namespace

namespace {

TEST_F(EquipSystemTest, ToolsLoadTheCatBodyOfAClassAndPoseAfterClearing) {
    // The cat is dressed and repacked first so that there is an atlas for the loader to get rid
    // of.
    RunFrames(1);
    system->Equip(Asset(EquipType::Ear, {SolidSprite(2, 2, kBlue), SolidSprite(2, 2, kBlue)}));
    system->Done();
    auto body = std::make_shared<engine::SkeletonData>("Body_4_2");
    auto material = std::make_shared<engine::Material>("Body_4_2_Material");
    // The loader builds both paths from its two arguments: 4 gives the folder and the first number
    // of the name, 2 the second number. Any other path would not find these registered objects.
    engine::Resources::Register<engine::SkeletonData>("_PackCat/Cat/4/Body_4_2_SkeletonData", body);
    engine::Resources::Register<engine::Material>("_PackCat/Cat/4/Body_4_2_Material", material);
    Utils::LoadSpineCatForEquipSystem(system, 4, 2);
    EXPECT_EQ(system->skeletonDataAsset, body);
    EXPECT_EQ(system->sourceMaterial, material);
    // The old atlas was packed for the previous body, so changing the body has to drop it.
    EXPECT_FALSE(visuals->runtimeAtlas);
}

}  // namespace

namespace {

TEST_F(EquipSystemTest, TheCanvasFormIsDressedAlikeAndFreesItsAtlasWhenDestroyed) {
    auto* canvas = engine::SceneObject::CreateUi("CanvasCat");
    auto* graphicSkeleton = canvas->Add<engine::CanvasSkeleton>();
    graphicSkeleton->SetSkeletonData(data);
    graphicSkeleton->Initialize();
    auto* graphic = canvas->Add<EquipsVisualsComponentGraphic>();
    graphic->skeletonAnimation = graphicSkeleton;
    graphic->templateSkinName = "template";
    // The world form stays set as the target, so from here on the system serves two forms at once.
    system->targetGraphic = graphic;
    int called = 0;
    // One callback is handed to both forms, so it must be set after targetGraphic and before the
    // frame in which they start.
    system->SetCallBack([&] { ++called; });
    RunFrames(1);
    EXPECT_EQ(called, 2);  // each form once

    system->Equip(Asset(EquipType::Ear, {SolidSprite(4, 2, kBlue), SolidSprite(2, 2, kBlue)}));
    // Both forms wear the same attachment.
    EXPECT_EQ(graphic->equipsSkin->GetAttachment(0, "head_tpl"),
              visuals->equipsSkin->GetAttachment(0, "head_tpl"));
    system->Done();
    ASSERT_TRUE(graphic->runtimeAtlas);
    // Attachments are shared while dressing, but each form packs an atlas of its own, so either
    // can be freed without harming the other.
    EXPECT_NE(graphic->runtimeAtlas, visuals->runtimeAtlas);
    EXPECT_EQ(AtlasPixel(*graphicSkeleton->skeleton()->skin()->GetAttachment(0, "head_tpl")), kBlue);

    // A skin without any attachments is put on as it is, even though there is nothing to pack.
    auto other = std::make_shared<engine::Skin>("other");
    graphic->OptimizeSkin(other);
    EXPECT_EQ(graphicSkeleton->skeleton()->skin(), other);

    // Both handles only watch: Ref turns false once the component is gone, and the weak pointer
    // does not keep the texture alive, so its expiry shows that no other owner is left.
    engine::Ref<EquipsVisualsComponentGraphic> ref(graphic);
    std::weak_ptr<engine::Texture2D> atlas = graphic->runtimeAtlas;
    engine::Destroy(canvas);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(atlas.expired());
}

}  // namespace
