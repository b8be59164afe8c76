// Faction, class and quality presentation (colours and atlas pictures), the picture of any item, and the
// single consumable of a reward list.
#include <string>

#include "content/DbCells.h"
#include "content/ResourceHelper.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"
#include "state/models/ModelObject.h"

namespace {

using SpritePtr = ResourceHelper::SpritePtr;

// Both triples hold whole red, green and blue values from 0 to 255, and ColorOf scales them only
// when a colour is asked for.
struct FactionLook {
    int name[3];
    int border[3];
};

// DARK ... ABYSS, then any other value.
constexpr FactionLook kFactionLooks[] = {
    {{90, 229, 254}, {14, 67, 140}},  {{215, 94, 254}, {65, 29, 118}}, {{90, 144, 255}, {116, 89, 12}},
    {{243, 165, 89}, {101, 59, 18}},  {{157, 254, 72}, {59, 97, 8}},   {{254, 89, 72}, {113, 15, 11}},
    {{255, 255, 255}, {82, 43, 124}},
};

// Faction values count from 1, so the row is the value minus one: 1 reads row 0 and 6 reads row 5.
// Zero, negatives and anything from 7 up land on row 6, which keeps the read inside the table. A
// new faction needs its row before that last one, and both the 6 of the test and the 6 of the
// default must then grow.
const FactionLook& LookOf(HeroFaction faction) {
    const int index = static_cast<int>(faction) - 1;
    return kFactionLooks[index >= 0 && index < 6 ? index : 6];
}

// The divisor is a float because whole-number division would turn every value below 255 into 0; 90
// becomes about 0.353. Alpha is fixed at 1, and a triple of another length does not compile.
engine::Color ColorOf(const int (&rgb)[3]) { return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1}; }

// The fallback is asked of the same atlas, and only after the first name gives null. The result is
// still null when the atlas lacks both.
SpritePtr AtlasOr(const char* atlas, const std::string& name, const std::string& fallback) {
    if (auto sprite = Utils::LoadSprite(atlas, name)) return sprite;
    return Utils::LoadSprite(atlas, fallback);
}

}  // namespace

engine::Color ResourceHelper::GetHeroFactionNameColor(HeroFaction faction) {
    return ColorOf(LookOf(faction).name);
}

engine::Color ResourceHelper::LoadHeroNameBorderSprite(HeroFaction heroFaction) {
    return ColorOf(LookOf(heroFaction).border);
}

// Quality 5 asks for "border_equipment_5" and, if that is absent, shows the border of quality 1.
SpritePtr ResourceHelper::LoadHeroBoderSprite(int heroQuality) {
    return AtlasOr("ItemInfo", "border_equipment_" + std::to_string(heroQuality), "border_equipment_1");
}

SpritePtr ResourceHelper::LoadFrameQualitySpriteHead(int quality) {
    return AtlasOr("ItemInfo", "bgr_equipment_" + std::to_string(quality), "bgr_equipment_1");
}

// The default here is a resource path and not an atlas name, so AtlasOr cannot serve this look-up.
SpritePtr ResourceHelper::LoadHeroStoneSprite(int typeStone) {
    if (auto sprite = Utils::LoadSprite("HeroInfo", "hero_stone_" + std::to_string(typeStone))) return sprite;
    return engine::Resources::TryLoad<engine::Sprite>(PATH_ITEM_NULL);
}

// Null is the normal answer for every quality but 7, so callers must expect it.
SpritePtr ResourceHelper::LoadHeroQualiySprite(int heroQuality) {
    return heroQuality == 7 ? Utils::LoadSprite("HeroInfo", "icon_Hero_NFT") : nullptr;
}

// The enum's number goes into the name, so renumbering HeroFaction would change which picture is
// asked for. There is no second name to fall back on.
SpritePtr ResourceHelper::LoadHeroBorderCellSprite(HeroFaction heroFaction) {
    return Utils::LoadSprite("HeroInfo2", "border_" + std::to_string(static_cast<int>(heroFaction)));
}

SpritePtr ResourceHelper::LoadHeroBgrCellSprite(HeroFaction heroFaction) {
    return Utils::LoadSprite("HeroInfo2", "fame_" + std::to_string(static_cast<int>(heroFaction)));
}

SpritePtr ResourceHelper::LoadFameQualiySprite(int heroQuality) {
    return Utils::LoadSprite("HeroInfo2", "fame_" + std::to_string(heroQuality));
}

// The casts are tried in order and the first match picks the loader. An empty item and a type
// outside this list both give null, so a new item type needs its own branch.
SpritePtr ResourceHelper::LoadItemByKey(const ModelObject& item) {
    if (!item) return nullptr;
    if (auto consumable = item.As<ItemConsumable>()) return LoadItemConsumableSprite(consumable->m_ItemKey);
    if (auto equipment = item.As<ItemEquipment>()) return LoadItemEquipmentSprite(equipment->m_ItemKey);
    if (auto shard = item.As<ItemShard>()) {
        if (shard->m_ShardType == ItemShard::TYPE_SHARD_HERO && shard->m_HeroKey >= 1)
            return LoadHeroHeadSprite(shard->m_ItemKey);
        // Shards of other types come here, and so do hero shards whose m_HeroKey is below 1.
        return LoadItemShardSprite(shard->m_ItemKey);
    }
    if (auto artifact = item.As<ItemArtifact>()) return LoadItemArtifactSprite(artifact->m_ItemKey);
    if (auto hero = item.As<HeroModel>()) return LoadHeroHeadSprite(hero->m_HeroKey);
    if (auto avatar = item.As<ItemAvatar>())
        return avatar->m_TypeAvatar == 1 ? LoadAvatarSprcial(avatar->m_ItemKey)
                                         : LoadHeroHeadSpriteBySpineKey(avatar->m_ItemKey);
    // The loader returns frame and background together; only the frame stands for the item.
    if (auto frame = item.As<ItemAvatarFrame>()) return LoadAvatarFrameSprites(frame->m_ItemKey).first;
    return nullptr;
}

// Succeeds only when the list yields exactly one model and that model is an ItemConsumable. Every
// other outcome is logged and gives null.
std::shared_ptr<ItemConsumable> ResourceHelper::ConvertListLongDataToOneItemConsumable(
    const std::vector<int64_t>& lstBonusData) {
    auto models = BonusModel::ParseBonusPreview(lstBonusData)->ToListModelObject(false);
    if (models.size() == 1) {
        if (auto consumable = models[0].As<ItemConsumable>()) return consumable;
        engine::Debug::LogError("------- Item return is not ItemConsumable");
    } else {
        // The count tells an empty result, 0, from a list with several items.
        engine::Debug::LogError("------- There is more than one item in list bonus: " +
                                std::to_string(models.size()));
    }
    // Success has already returned, so the raw numbers are printed for both kinds of failure.
    Utils::PrintList(lstBonusData, true);
    return nullptr;
}

// Text that does not parse is passed on as an empty list, which leaves the verdict and the logging
// to the list version.
std::shared_ptr<ItemConsumable> ResourceHelper::ConvertJsonArrayToOneItemConsumable(const std::string& jarr) {
    auto array = tablejson::TryParse(jarr);
    return ConvertListLongDataToOneItemConsumable(array ? tablejson::LongList(*array)
                                                        : std::vector<int64_t>());
}
