// The built-in cell templates as a screen uses them: every view wired, one view per class, pictures by
// key, grey-scale of both forms, the class icon made from its template, taps and the item toast.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ResourceHelper.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Material.h"
#include "engine/testing/UiTesting.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "state/DbFixture.h"
#include "state/ItemCellFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemAvatarFrameUI.h"
#include "state/cells/ItemAvatarUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"
#include "state/cells/ItemShardUI.h"
#include "state/cells/ItemShowToast.h"
#include "state/cells/ItemVipExpUI.h"
#include "state/items/IconItemClazz.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/ItemVipExp.h"

namespace {

// Instantiated objects carry the "(Clone)" suffix. The trailing slash lets a child path be
// appended directly, as in kCell + "ActionButton".
const std::string kCell = "Canvas/GameItem(Clone)/";
// These are the child names inside the cell template, used both to build paths and as the expected
// result of Shown. Renaming a child there means renaming it here.
const char* const kViews[] = {"ItemConsumableUI", "ItemEquipmentUI", "ItemGemUI",         "ItemShardUI",
                              "ItemArtifactUI",   "ItemAvatarUI",    "ItemAvatarFrameUI", "ItemVipExpUI"};

// A sprite with nothing but a name, which is enough because the tests compare pictures by name.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName(name);
    return sprite;
}

// Loads the cell from its registered template and reads it back by path, so a test fails if the
// template's names, its wiring or the views' code disagree.
class ItemCellTemplatesTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Templates, materials and atlases are all registered before the cell is instantiated at
        // the end of SetUp.
        ItemCellTemplates::RegisterAll();
        // The grey-scale tests compare material names, so the built-in materials have to be
        // loadable by then.
        ResourceHelper::RegisterBuiltInMaterials();
        auto info = std::make_shared<engine::SpriteAtlas>("ItemInfo");
        for (int i : {1, 2, 3, 4, 5, 6, 11}) {
            info->Add(Named("bgr_equipment_" + std::to_string(i)));
            info->Add(Named("border_equipment_" + std::to_string(i)));
        }
        engine::Resources::Register("SpriteAtlas/ItemInfo", info);
        auto faction = std::make_shared<engine::SpriteAtlas>("HeroFaction");
        for (const char* name : {"faction_shadow", "faction_forest", "class_mage", "class_warrior"})
            faction->Add(Named(name));
        engine::Resources::Register("SpriteAtlas/HeroFaction", faction);
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        // Needed by the tests that click by path, since a UI click finds its target through the
        // canvas's raycaster.
        canvas->Add<engine::GraphicRaycaster>();
        cell = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, canvas)->Get<GameItem>();
    }
    // The sprite is named after its own path, so the name read from an image tells which path the
    // view loaded.
    static void Put(const std::string& path) {
        engine::Resources::Register<engine::Sprite>(path, Named(path));
    }
    // The path is relative to the cell and must name an existing object, since the result of Find
    // is used directly.
    engine::Image* ImageAt(const std::string& path) const { return Find(kCell + path)->Get<engine::Image>(); }
    // An image without a sprite gives "", which lets a test tell a cleared picture from one left
    // over from the item before.
    std::string SpriteAt(const std::string& path) const {
        auto* image = ImageAt(path);
        return image->sprite() ? image->sprite()->name() : "";
    }
    // "" means that no material is set on the image, which the grey-scale tests read as not grey.
    std::string MaterialAt(const std::string& path) const {
        auto* image = ImageAt(path);
        return image->material() ? image->material()->name() : "";
    }
    // Joins the active view names with commas in kViews order. A result equal to one name means
    // that exactly this view is on.
    std::string Shown() const {
        std::string shown;
        for (const char* view : kViews) {
            if (IsActive(kCell + view)) shown += std::string(shown.empty() ? "" : ",") + view;
        }
        return shown;
    }

    engine::SceneObject* canvas = nullptr;
    GameItem* cell = nullptr;
};

// With pointClass 0 the stat list exists but is empty, so the equipment names no class. A positive
// value adds one stat line for that class, which is what makes the view show a class icon.
std::shared_ptr<ItemEquipment> Equipment(int key, int pointClass = 0) {
    auto item = std::make_shared<ItemEquipment>();
    item->m_ItemKey = key;
    item->m_Quality = EquipmentQuality::GRAY;
    item->lstPoint = std::make_shared<std::vector<PointModel>>();
    if (pointClass > 0) item->lstPoint->push_back(dbfixture::Point({1, 10}, pointClass));
    return item;
}

// A gem's picture goes by its set type and not by m_ItemKey: Gem(3) shows "_Pack/ItemGem/3".
std::shared_ptr<ItemGem> Gem(int setType, HeroClass clazz = HeroClass::UNKNOWN) {
    auto gem = std::make_shared<ItemGem>();
    gem->m_SetType = setType;
    gem->m_Class = clazz;
    return gem;
}

// For the classes whose picture follows m_ItemKey directly. Gems and shards have their own helpers
// because their key is set in another way.
template <class T>
std::shared_ptr<T> Keyed(int key) {
    auto item = std::make_shared<T>();
    item->m_ItemKey = key;
    return item;
}

// Key and type are set together through the model's own setter. The type decides whether the
// picture comes from the shard's key or from a hero.
std::shared_ptr<ItemShard> Shard(int key, int type) {
    auto shard = std::make_shared<ItemShard>();
    shard->SetShardKeyAndType(key, type);
    return shard;
}

// Reads every wired field the other tests depend on, before an item is set. A null field found
// here explains later failures in the tests that show items.
TEST_F(ItemCellTemplatesTest, CellWiresEveryViewAndStartsWithNothingShown) {
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->m_ItemConsumableUI && cell->m_ItemEquipmentUI && cell->m_ItemGemUI &&
                cell->m_ItemShardUI && cell->m_ItemArtifactUI && cell->m_AvatarUI && cell->m_AvatarFrameUI &&
                cell->m_VipExpUI);
    EXPECT_TRUE(cell->m_ActionButton && cell->m_GroupDoneEvent && cell->m_TextDesc && cell->m_SpineHighlight);
    EXPECT_TRUE(cell->m_SpineHighlight->m_SkeletonGraphic && cell->m_SpineHighlight->m_GoMesh);
    // No item has been set yet, so the template itself must leave all eight views inactive.
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(cell->m_ActionButton->activeSelf());
    EXPECT_FALSE(cell->m_GroupDoneEvent->activeSelf());

    const ItemConsumableUI& consumable = *cell->m_ItemConsumableUI;
    EXPECT_TRUE(consumable.m_ImgItem && consumable.m_GoCheck && consumable.m_ImageCheck &&
                consumable.m_TextNumber);
    const ItemEquipmentUI& equipment = *cell->m_ItemEquipmentUI;
    EXPECT_TRUE(equipment.m_ImgBgr && equipment.m_ImgItem && equipment.m_ImgBorder && equipment.m_GoCheck &&
                equipment.m_SpineBoder && equipment.m_TextNumber);
    // The star list has to match the constant the templates are built with, so changing kStarCount
    // needs no change here.
    EXPECT_EQ(equipment.m_ListGoStar.size(), static_cast<size_t>(ItemCellTemplates::kStarCount));
    const ItemGemUI& gem = *cell->m_ItemGemUI;
    EXPECT_TRUE(gem.m_ImageBgr && gem.m_ImageItem && gem.m_ImageBorder && gem.m_ImageNFT && gem.m_GoCheck &&
                gem.m_SpineObject);
    const ItemShardUI& shard = *cell->m_ItemShardUI;
    EXPECT_TRUE(shard.m_ImgItem && shard.m_GoCheck && shard.m_TextNumber && shard.m_TextNumber2 &&
                shard.m_ImgHeroFaction && shard.m_GroupStar1 && shard.m_GroupStar2 && shard.m_SliderNumber);
    EXPECT_EQ(shard.m_LstGoStar.size(), static_cast<size_t>(ItemCellTemplates::kStarCount));
    EXPECT_EQ(shard.m_LstGoStar2.size(), static_cast<size_t>(ItemCellTemplates::kStarCount));
    // The two star groups must hold different objects. Equal sizes alone would not notice one
    // group wired into both lists.
    EXPECT_NE(shard.m_LstGoStar[0], shard.m_LstGoStar2[0]);
    const ItemArtifactUI& artifact = *cell->m_ItemArtifactUI;
    EXPECT_TRUE(artifact.m_ImgBgr && artifact.m_ImgItem && artifact.m_ImgBorder && artifact.m_GoCheck &&
                artifact.m_TextNumber && artifact.m_SpineBorder && artifact.m_ImgHeroFaction);
    EXPECT_EQ(artifact.m_ListGoStar.size(), static_cast<size_t>(ItemCellTemplates::kStarCount));
    EXPECT_TRUE(cell->m_AvatarUI->m_ImageAvatar);
    EXPECT_TRUE(cell->m_AvatarFrameUI->m_ImageAvatarFrame && cell->m_AvatarFrameUI->m_ImageAvatarFrameBgr);
    EXPECT_TRUE(cell->m_VipExpUI->m_TextNumber);
    // Covers the wiring as a whole, including fields that are not named in the checks above.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "cannot wire"));
}

struct ClassCase {
    const char* name;
    std::function<ModelObject()> make;
    const char* view;
};

// Each row builds a fresh item of one class. The shard row uses the gem type so that its picture
// follows key 7; a hero shard would take it from a hero in the tables.
const ClassCase kClasses[] = {
    {"consumable", [] { return ModelObject(Keyed<ItemConsumable>(5)); }, "ItemConsumableUI"},
    {"equipment", [] { return ModelObject(Equipment(6)); }, "ItemEquipmentUI"},
    {"gem", [] { return ModelObject(Gem(3)); }, "ItemGemUI"},
    {"shard", [] { return ModelObject(Shard(7, ItemShard::TYPE_SHARD_GEM)); }, "ItemShardUI"},
    {"artifact", [] { return ModelObject(Keyed<ItemArtifact>(8)); }, "ItemArtifactUI"},
    {"avatar", [] { return ModelObject(Keyed<ItemAvatar>(9)); }, "ItemAvatarUI"},
    {"frame", [] { return ModelObject(Keyed<ItemAvatarFrame>(10)); }, "ItemAvatarFrameUI"},
    {"vip", [] { return ModelObject(std::make_shared<ItemVipExp>()); }, "ItemVipExpUI"},
};

// Both forms run in turn on one cell that is never reset, so each row also proves that the view of
// the row before was hidden.
TEST_F(ItemCellTemplatesTest, EachClassShowsExactlyItsViewInBothForms) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.name);
        cell->SetItem(c.make(), false);
        EXPECT_EQ(Shown(), c.view);
        cell->SetItemInScrollview(c.make(), false);
        EXPECT_EQ(Shown(), c.view);
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));
}

// The sprites are registered first and the cell is then given each item in turn. The number in a
// path is the item's key, or the set type for the gem.
TEST_F(ItemCellTemplatesTest, EachViewShowsItsPictureByKey) {
    for (const char* path :
         {"_Pack/ItemConsumable/5", "_Pack2/ItemEquipment/6", "_Pack/ItemGem/3", "_Pack/ItemShard/7",
          "_Pack/ItemArtifact/8", "_Pack/HeroHead/9", "_Pack/FrameAvatar/10", "_Pack/FrameAvatar/bgr_2"}) {
        Put(path);
    }
    // Links frame 10 to background 2, which is why the last row expects "bgr_2" and not a picture
    // numbered 10.
    dbfixture::AddAvatarFrame(10, 2);
    struct Case {
        const char* name;
        ModelObject item;
        std::string image, sprite;
    };
    const Case cases[] = {
        {"consumable", Keyed<ItemConsumable>(5), "ItemConsumableUI/ImgItem", "_Pack/ItemConsumable/5"},
        {"equipment", Equipment(6), "ItemEquipmentUI/ImgItem", "_Pack2/ItemEquipment/6"},
        {"gem", Gem(3), "ItemGemUI/ImageItem", "_Pack/ItemGem/3"},
        {"shard", Shard(7, ItemShard::TYPE_SHARD_GEM), "ItemShardUI/ImgItem", "_Pack/ItemShard/7"},
        {"artifact", Keyed<ItemArtifact>(8), "ItemArtifactUI/ImgItem", "_Pack/ItemArtifact/8"},
        {"hero avatar", Keyed<ItemAvatar>(9), "ItemAvatarUI/ImageAvatar", "_Pack/HeroHead/9"},
        {"frame", Keyed<ItemAvatarFrame>(10), "ItemAvatarFrameUI/ImageAvatarFrame", "_Pack/FrameAvatar/10"},
        {"frame background", Keyed<ItemAvatarFrame>(10), "ItemAvatarFrameUI/ImageAvatarFrameBgr",
         "_Pack/FrameAvatar/bgr_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell->SetItem(c.item, false);
        EXPECT_EQ(SpriteAt(c.image), c.sprite);
    }
}

// A hero shard goes from its key to the hero, and from the hero to the head picture and the
// faction. Here shard 40 leads to hero 40, whose m_SpineKey 140 names the head.
TEST_F(ItemCellTemplatesTest, HeroShardShowsTheHeadAndTheFactionOfItsHero) {
    auto hero = dbfixture::AddHero(40, 5, HeroFaction::SHADOW);
    hero->m_SpineKey = 140;
    Put("_Pack/HeroHead/140");
    // Registered as a decoy: a view that used the shard's own key would find this picture and fail
    // the next check.
    Put("_Pack/ItemShard/40");
    cell->SetItem(Shard(40, ItemShard::TYPE_SHARD_HERO), false);
    EXPECT_EQ(SpriteAt("ItemShardUI/ImgItem"), "_Pack/HeroHead/140");
    EXPECT_TRUE(IsActive(kCell + "ItemShardUI/ImgHeroFaction"));
    EXPECT_EQ(SpriteAt("ItemShardUI/ImgHeroFaction"), "faction_shadow");
    // A hero the tables do not know: no faction picture.
    cell->SetItem(Shard(41, ItemShard::TYPE_SHARD_HERO), false);
    // "faction_shadow" was showing from the shard before, so the empty name proves that the old
    // picture is cleared.
    EXPECT_EQ(SpriteAt("ItemShardUI/ImgHeroFaction"), "");
}

// Changes the faction on the same artifact and sets it again, so the second half tests a view that
// already has a faction picture.
TEST_F(ItemCellTemplatesTest, ArtifactFactionPictureOnlyForAKnownFaction) {
    auto artifact = Keyed<ItemArtifact>(8);
    artifact->m_FactionActiveHero = HeroFaction::FOREST;
    cell->SetItem(artifact, false);
    EXPECT_TRUE(IsActive(kCell + "ItemArtifactUI/ImgHeroFaction"));
    EXPECT_EQ(SpriteAt("ItemArtifactUI/ImgHeroFaction"), "faction_forest");
    artifact->m_FactionActiveHero = HeroFaction::UNKNOWN;
    cell->SetItem(artifact, false);
    EXPECT_FALSE(IsActive(kCell + "ItemArtifactUI/ImgHeroFaction"));
    // For an unknown faction the image is only hidden and keeps its old sprite. The shard view
    // differs: there the sprite itself is cleared.
    EXPECT_EQ(SpriteAt("ItemArtifactUI/ImgHeroFaction"), "faction_forest");
}

// Covers three ways to an empty slot: none given to the equipment view, SetEmpty, and none given
// to the gem view. The views are called directly, since the cell would hide them when given none.
TEST_F(ItemCellTemplatesTest, EmptyEquipmentAndGemShowThePlaceholder) {
    Put(ResourceHelper::PATH_ITEM_NULL);
    cell->m_ItemEquipmentUI->SetItemEquipment(nullptr, true);
    EXPECT_EQ(SpriteAt("ItemEquipmentUI/ImgItem"), ResourceHelper::PATH_ITEM_NULL);
    // A real item goes in between, so SetEmpty is tested on a filled view and not on one that is
    // already empty.
    cell->m_ItemEquipmentUI->SetItemEquipment(Equipment(6), true);
    cell->m_ItemEquipmentUI->SetEmpty();
    EXPECT_EQ(SpriteAt("ItemEquipmentUI/ImgItem"), ResourceHelper::PATH_ITEM_NULL);
    cell->m_ItemGemUI->SetItemGem(nullptr);
    EXPECT_EQ(SpriteAt("ItemGemUI/ImageItem"), ResourceHelper::PATH_ITEM_NULL);
}

// Takes each class through grey in both forms and back. SetItem uses "Mat_GreyScale" for all five,
// while the scroll view form uses "Mat_GreyScale_1" for all but the consumable.
TEST_F(ItemCellTemplatesTest, GreyScaleOfEachViewInBothFormsAndOff) {
    struct Case {
        const char* name;
        std::function<ModelObject()> make;
        std::vector<std::string> grey;   // images that turn grey
        std::vector<std::string> plain;  // images that never do
        std::string scrollMaterial;
    };
    const Case cases[] = {
        {"consumable",
         [] { return ModelObject(Keyed<ItemConsumable>(5)); },
         {"ItemConsumableUI/ImgItem"},
         {},
         "Mat_GreyScale"},
        {"equipment",
         [] { return ModelObject(Equipment(6)); },
         {"ItemEquipmentUI/ImgBgr", "ItemEquipmentUI/ImgItem"},
         {"ItemEquipmentUI/ImgBorder"},
         "Mat_GreyScale_1"},
        {"gem",
         [] { return ModelObject(Gem(3)); },
         {"ItemGemUI/ImageBgr", "ItemGemUI/ImageItem"},
         {"ItemGemUI/ImageBorder"},
         "Mat_GreyScale_1"},
        {"shard",
         [] { return ModelObject(Shard(7, ItemShard::TYPE_SHARD_GEM)); },
         {"ItemShardUI/ImgItem"},
         {"ItemShardUI/ImgHeroFaction"},
         "Mat_GreyScale_1"},
        {"artifact",
         [] { return ModelObject(Keyed<ItemArtifact>(8)); },
         {"ItemArtifactUI/ImgItem"},
         {"ItemArtifactUI/ImgBgr", "ItemArtifactUI/ImgBorder"},
         "Mat_GreyScale_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell->SetItem(c.make(), true);
        for (const auto& image : c.grey) EXPECT_EQ(MaterialAt(image), "Mat_GreyScale") << image;
        cell->SetItemInScrollview(c.make(), true);
        for (const auto& image : c.grey) EXPECT_EQ(MaterialAt(image), c.scrollMaterial) << image;
        // Checked after grey was asked for in both forms, so an image coloured by either one and
        // left that way would show here.
        for (const auto& image : c.plain) EXPECT_EQ(MaterialAt(image), "") << image;
        // Switches from a grey scroll view item to a plain SetItem, which must remove the material
        // the other form had set.
        cell->SetItem(c.make(), false);
        for (const auto& image : c.grey) EXPECT_EQ(MaterialAt(image), "") << image;
        // The step before left the images plain, so they are made grey again here. Only then does
        // the next call prove that the scroll view form can undo its own grey.
        cell->SetItemInScrollview(c.make(), true);
        cell->SetItemInScrollview(c.make(), false);
        for (const auto& image : c.grey) EXPECT_EQ(MaterialAt(image), "") << image;
    }
}

// Grey is requested for both kinds, yet neither picture gets a material.
TEST_F(ItemCellTemplatesTest, AvatarsNeverTurnGrey) {
    cell->SetItem(Keyed<ItemAvatar>(9), true);
    EXPECT_EQ(MaterialAt("ItemAvatarUI/ImageAvatar"), "");
    cell->SetItem(Keyed<ItemAvatarFrame>(10), true);
    EXPECT_EQ(MaterialAt("ItemAvatarFrameUI/ImageAvatarFrame"), "");
}

// Counts direct children that carry an IconItemClazz, active or hidden. A result of 1 after
// several items means that one icon was made and then reused.
int ClassIcons(engine::SceneObject* view) {
    int n = 0;
    for (int i = 0; i < view->childCount(); ++i) n += view->GetChild(i)->Get<IconItemClazz>() ? 1 : 0;
    return n;
}

// The icon is made on the first equipment that names a class, and afterwards only shown, hidden or
// given another picture. The sequence is none, warrior, none, mage, empty slot.
TEST_F(ItemCellTemplatesTest, EquipmentClassIconMadeOnceAndHiddenForUnknown) {
    engine::SceneObject* view = Find(kCell + "ItemEquipmentUI");
    cell->SetItem(Equipment(6), false);  // no class line: no icon made
    EXPECT_EQ(ClassIcons(view), 0);
    cell->SetItem(Equipment(6, PointModel::CLASS_WARRIOR), false);
    ASSERT_EQ(ClassIcons(view), 1);
    // The same pointer is used down to the end of the test, so the later checks apply to this icon
    // and not to a replacement.
    engine::SceneObject* icon = cell->m_ItemEquipmentUI->m_GoIconClass.get();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->transform()->anchoredPosition(), (engine::Vec2{29, 29}));
    EXPECT_EQ(icon->Get<IconItemClazz>()->m_ImageClazz->sprite()->name(), "class_warrior");
    // Without a class the icon is hidden but not destroyed, which is what lets the mage below use
    // it again.
    cell->SetItem(Equipment(6), false);
    EXPECT_FALSE(icon->activeSelf());
    cell->SetItem(Equipment(6, PointModel::CLASS_MAGE), false);
    EXPECT_EQ(ClassIcons(view), 1);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->Get<IconItemClazz>()->m_ImageClazz->sprite()->name(), "class_mage");
    // An empty slot must hide the icon too, or the mage picture would stay on an empty cell.
    cell->m_ItemEquipmentUI->SetItemEquipment(nullptr, true);
    EXPECT_FALSE(icon->activeSelf());
}

// The gem cell places its icon at {-36, 36}, whereas the equipment cell uses {29, 29}, and it sets
// a size of its own as well. Both icons come from the same class.
TEST_F(ItemCellTemplatesTest, GemClassIconIsPlacedAndSizedForTheGemCell) {
    cell->SetItem(Gem(3, HeroClass::MAGE), false);
    engine::SceneObject* icon = cell->m_ItemGemUI->m_GoIconClass.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parent(), Find(kCell + "ItemGemUI"));
    EXPECT_EQ(icon->transform()->anchoredPosition(), (engine::Vec2{-36, 36}));
    EXPECT_EQ(icon->transform()->sizeDelta(), (engine::Vec2{30, 33}));
    // The same icon is hidden for a gem without a class, and the count of 1 below shows that it
    // was neither removed nor doubled.
    cell->SetItem(Gem(3), false);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(ClassIcons(Find(kCell + "ItemGemUI")), 1);
}

// Clicks go through the scene by path instead of calling OnItemClick, so they also prove that the
// template connects its buttons to the handlers.
TEST_F(ItemCellTemplatesTest, TapsReachTheViewsCallbackAndTheActionButton) {
    auto item = Keyed<ItemConsumable>(5);
    cell->SetItem(item, false);
    std::shared_ptr<ItemConsumable> tapped;
    cell->m_ItemConsumableUI->SetClickCallback(
        [&](std::shared_ptr<ItemConsumable> i) { tapped = std::move(i); });
    RunFrames(1);
    EXPECT_TRUE(Click(kCell + "ItemConsumableUI"));
    EXPECT_EQ(tapped, item);
    int actions = 0;
    // Has to come before the click, because the button is inactive until an action is set.
    cell->SetActionClick([&] { ++actions; });
    EXPECT_TRUE(Click(kCell + "ActionButton"));
    EXPECT_EQ(actions, 1);
}

// The consumable, equipment and shard views and the class icon can be loaded without a GameItem
// around them. The component is expected on the root object of each template, and one wired field
// or list stands for the rest.
TEST_F(ItemCellTemplatesTest, StandaloneViewTemplatesCarryTheirWiredView) {
    auto* consumable = Utils::LoadPrefabAndInstantiate(ItemCellTemplates::kConsumableUIPath, canvas);
    ASSERT_NE(consumable, nullptr);
    EXPECT_TRUE(consumable->Get<ItemConsumableUI>()->m_ImgItem);
    auto* equipment = Utils::LoadPrefabAndInstantiate(ItemCellTemplates::kEquipmentUIPath, canvas);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->Get<ItemEquipmentUI>()->m_ListGoStar.size(),
              static_cast<size_t>(ItemCellTemplates::kStarCount));
    auto* shard = Utils::LoadPrefabAndInstantiate(ItemCellTemplates::kShardUIPath, canvas);
    ASSERT_NE(shard, nullptr);
    EXPECT_TRUE(shard->Get<ItemShardUI>()->m_SliderNumber);
    auto* icon = Utils::LoadPrefabAndInstantiate(IconItemClazz::kTemplatePath, canvas);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Get<IconItemClazz>()->m_ImageClazz);
    // Covers all four instantiations above, and the cell built in SetUp as well.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "cannot wire"));
}

// Uses the registered toast template, which brings its own cell, so ShowUp alone must take the
// item through to the picture.
TEST_F(ItemCellTemplatesTest, ItemToastShowsTheItemInItsCell) {
    // Registered before ShowUp, because the picture is looked up while the toast is being filled.
    Put("_Pack/ItemConsumable/5");
    ItemShowToast* toast = ItemShowToast::ShowUp(Keyed<ItemConsumable>(5));
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->m_GameItem);
    EXPECT_TRUE(toast->m_GameItem->m_ItemConsumableUI->sceneObject()->activeSelf());
    EXPECT_EQ(toast->m_GameItem->m_ItemConsumableUI->m_ImgItem->sprite()->name(), "_Pack/ItemConsumable/5");
}

}  // namespace
