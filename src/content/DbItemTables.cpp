// Item tables: equipment, consumables, shards, artifacts and their upgrade rows, equipment and gem sets,
// avatars (merged with the released heroes), special avatars and avatar frames, with their look-ups.
#include <algorithm>
#include <unordered_set>

#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/DbRowSearch.h"
#include "content/TableJson.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"

namespace {

using dbcells::CellInt;
using dbcells::CellOptText;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;
using tablejson::TableError;

// One stat line per effect object; an odd "point" array is outside the table.
std::vector<PointModel> EffectLines(const Value& effects, std::string_view where) {
    std::vector<PointModel> lines;
    // The result has as many lines as the array has entries: an object without "point" still adds
    // one, with just its class and faction read.
    for (const auto& effect : effects) {
        PointModel line;
        line.clazz = CellInt(effect, "clazz");
        line.faction = CellInt(effect, "faction");
        if (effect.is_object()) {
            if (const Value* it = effect.member("point")) {
                if (!it->is_array()) throw TableError(std::string(where) + ": \"point\" is not an array");
                // Only the parity is checked here: [1, 50, 2, 30] passes with four numbers, [1,
                // 50, 2] throws and ends the load that asked for it.
                if (it->size() % 2 != 0)
                    throw TableError(std::string(where) + ": \"point\" holds an odd count");
                line.points = tablejson::IntList(*it);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A cell that must hold an array of effect objects (as text or as an array).
std::vector<PointModel> RequiredEffects(const Value& row, std::string_view key) {
    // NestedArray gives nothing for an absent or blank cell, and here that is an error;
    // LoadDbEquipmentSet takes the same result as a set without effects.
    auto effects = tablejson::NestedArray(row, key);
    if (!effects) throw TableError("\"" + std::string(key) + "\" missing or blank");
    return EffectLines(*effects, key);
}

void AppendDropPositions(const Value& row, ItemModel& item) {
    // Adds through the item's m_DropPosition pointer and never clears it, so the item must come
    // with that list already made.
    for (const auto& v : dbcells::CellArray(row, "drop_position"))
        item.m_DropPosition->push_back(tablejson::ValueInt(v));
}

// The reward preview of a consumable or a shard; values are whole 64-bit numbers.
std::shared_ptr<BonusModel> PreviewOf(const Value& row) {
    // A cell holding a real array is tested apart from text; without the second check an array
    // preview could be taken for a blank one. An array with no values ends in null as well.
    if (Utils::IsStringEmpty(CellText(row, "preview")) &&
        !(dbcells::Cell(row, "preview") && dbcells::Cell(row, "preview")->is_array()))
        return nullptr;
    std::vector<int64_t> values;
    for (const auto& v : dbcells::CellArray(row, "preview")) values.push_back(tablejson::ValueLong(v));
    if (values.empty()) return nullptr;
    return BonusModel::ParseBonusPreview(values);
}

// Artifact colours 2-6 as they are, everything else blue.
ArtifactType ArtifactTypeOf(int quality) {
    // The bounds keep the cast within 2 to 6: quality 5 becomes the type numbered 5, while 0, 1, 7
    // or a negative number gives BLUE. Items and upgrade rows both go through here, so their types
    // can be matched in GetArtifactUpgradeInfo.
    return quality >= 2 && quality <= 6 ? static_cast<ArtifactType>(quality) : ArtifactType::BLUE;
}

EquipmentType EquipmentTypeOf(int type) {
    switch (type) {
        case 0:
            return EquipmentType::WEAPON;
        case 1:
            return EquipmentType::ARMOR;
        case 2:
            return EquipmentType::SHOES;
        // Every number but 0, 1 and 2 lands here, negative ones too, so a new type needs its own
        // case.
        default:
            return EquipmentType::ACCESSORY;
    }
}

// The table's own colour numbers, stored as they are.
int EquipmentColorOf(std::string color) {
    // The parameter is a copy and is lowered in place, so "Red" and "red" both give 5. The
    // unsigned char matters: tolower is undefined for most negative values, and a UTF-8 byte can
    // be one where char is signed.
    std::transform(color.begin(), color.end(), color.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::pair<std::string_view, int> kColors[] = {{"blue", 1},  {"yellow", 2}, {"purple", 3},
                                                            {"green", 4}, {"red", 5},    {"orange", 6}};
    for (const auto& [name, number] : kColors) {
        if (color == name) return number;
    }
    return 1;
}

using dbrows::FirstOfKey;

}  // namespace

// ---- Parse operations

bool DbManager::LoadDbItemEquipment(const std::string& json) {
    // Emptied before parsing: when a row throws, the error leaves this method and the list holds
    // just the rows pushed before it. The other loaders that clear first behave alike;
    // LoadDbAvatarFrame fills a new list and swaps it in.
    m_ListItemEquipment.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto item = std::make_shared<ItemEquipment>();
        item->m_ItemKey = CellInt(row, "id");
        item->m_ItemName = CellText(row, "name");
        item->lstPoint = std::make_shared<std::vector<PointModel>>(RequiredEffects(row, "point_desc"));
        item->m_SellPrice = CellInt(row, "sell_price");
        item->m_Type = EquipmentTypeOf(CellInt(row, "type"));
        item->m_CostForge = CellInt(row, "forge_cost");
        item->m_Star = CellInt(row, "star");
        item->m_Quality = static_cast<EquipmentQuality>(EquipmentColorOf(CellText(row, "color")));
        item->m_MaterialItemKey = CellInt(row, "forge_material");
        item->m_MaterialNumber = CellInt(row, "material_number");
        AppendDropPositions(row, *item);
        m_ListItemEquipment.push_back(std::move(item));
    }
    return true;
}

bool DbManager::LoadDbItemConsumable(const std::string& json) {
    m_ListItemConsumable.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = CellInt(row, "id");
        item->m_ItemName = CellText(row, "name");
        if (auto desc = CellOptText(row, "desc")) item->m_ItemDesc = *desc;
        if (auto shortDesc = CellOptText(row, "short_desc")) item->m_ShortDesc = *shortDesc;
        item->m_SellPrice = CellInt(row, "sell_price");
        item->m_TypeConsume = CellInt(row, "type");
        AppendDropPositions(row, *item);
        item->m_BonusPreview = PreviewOf(row);
        m_ListItemConsumable.push_back(std::move(item));
    }
    return true;
}

bool DbManager::LoadDbItemShard(const std::string& json) {
    m_ListItemShard.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto item = std::make_shared<ItemShard>();
        item->SetShardKeyAndType(CellInt(row, "id"), CellInt(row, "type"));
        item->m_ItemName = CellText(row, "name");
        if (auto desc = CellOptText(row, "desc")) item->m_ItemDesc = *desc;
        if (auto shortDesc = CellOptText(row, "short_desc")) item->m_ShortDesc = *shortDesc;
        item->m_SellPrice = CellInt(row, "sell_price");
        item->m_Star = CellInt(row, "star");
        item->m_RequireToMerge = CellInt(row, "number_merge");
        AppendDropPositions(row, *item);
        item->m_BonusPreview = PreviewOf(row);
        m_ListItemShard.push_back(std::move(item));
    }
    return true;
}

// Has three outcomes. An empty text returns false and leaves the star without an entry; blanks or
// JSON that is not an array throw; an array with at least one line is stored under its star. "[]"
// is valid but gives no lines, so it too returns false. artifact.lstPoint must already be set, as
// the lines are written through it.
bool DbManager::addEffectToArtifact(int star, const std::string& jsonPoint, ItemArtifact& artifact) {
    if (jsonPoint.empty()) return false;
    const std::string where = "effect" + std::to_string(star);
    if (Utils::IsStringEmpty(jsonPoint)) throw TableError(where + " holds only blanks");
    const Json effects = tablejson::Parse(jsonPoint);
    if (!effects.is_array()) throw TableError(where + " is not a JSON array");
    auto lines = EffectLines(effects, where);
    if (lines.empty()) return false;
    (*artifact.lstPoint)[star] = std::move(lines);
    return true;
}

bool DbManager::LoadDbItemArtifact(const std::string& json) {
    m_ListItemArtifact.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto item = std::make_shared<ItemArtifact>();
        item->m_ItemKey = CellInt(row, "id");
        item->m_ItemName = CellText(row, "name");
        // Prices stay unset when the cell is blank; a made list therefore means the row had a
        // price cell, as text or as an array.
        if (!Utils::IsStringEmpty(CellText(row, "sell_price")) ||
            (dbcells::Cell(row, "sell_price") && dbcells::Cell(row, "sell_price")->is_array())) {
            auto prices = std::make_shared<std::vector<int>>();
            for (const auto& v : dbcells::CellArray(row, "sell_price"))
                prices->push_back(tablejson::ValueInt(v));
            item->m_ListSellPrice = std::move(prices);
        }
        item->m_Type = dbcells::IsNullText(row, "quality") ? ArtifactType::BLUE
                                                           : ArtifactTypeOf(CellInt(row, "quality"));
        item->m_Release = CellInt(row, "release");
        item->lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
        // Reads the cells "effect1" to "effect6". A star without effects gets no key in the map,
        // so a look-up by star must allow for gaps.
        for (int star = 1; star <= 6; ++star) {
            const Value* cell = dbcells::Cell(row, "effect" + std::to_string(star));
            // An array cell is turned back into text so that both forms go through the one parser
            // and the same checks.
            if (cell && cell->is_array())
                addEffectToArtifact(star, cell->dump(), *item);
            else
                addEffectToArtifact(star, CellText(row, "effect" + std::to_string(star)), *item);
        }
        m_ListItemArtifact.push_back(std::move(item));
    }
    return true;
}

bool DbManager::LoadDbArtifactUpdateData(const std::string& json) {
    m_ListArtifactUpgradeInfo.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto info = std::make_shared<ArtifactUpgradeInfo>();
        info->m_Type = ArtifactTypeOf(CellInt(row, "quality"));
        info->m_BaseValue = CellInt(row, "base_value");
        info->m_UpgradeCost = CellInt(row, "upgrade_cost");
        info->m_MaxStar = CellInt(row, "max_star");
        m_ListArtifactUpgradeInfo.push_back(std::move(info));
    }
    return true;
}

bool DbManager::LoadDbEquipmentSet(const std::string& json) {
    m_ListEquipmentSet.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto set = std::make_shared<EquipmentSetData>();
        set->m_SetName = CellText(row, "name");
        set->m_LstEquipmentKey = tablejson::IntList(dbcells::CellArray(row, "set"));
        if (auto effects = tablejson::NestedArray(row, "effect"))
            set->m_LstPointEffect = EffectLines(*effects, "effect");
        m_ListEquipmentSet.push_back(std::move(set));
    }
    return true;
}

bool DbManager::LoadDbSetGem(const std::string& json) {
    m_ListGemSetInfor.clear();
    for (const auto& row : dbcells::ParseTable(json))
        m_ListGemSetInfor.push_back(
            std::make_shared<GemSetInfor>(CellInt(row, "idSet"), CellText(row, "name")));
    return true;
}

// Works in two passes over m_DstAllAvatarItem, keyed by spine id: file rows go in first with item
// key 0, then released heroes fill the gaps or claim a file row. The hero list must be filled
// before this runs, or no hero avatar is added.
bool DbManager::LoadDbItemAvatar(const std::string& json) {
    std::unordered_set<int> fromFile;
    for (const auto& row : dbcells::ParseTable(json)) {
        auto avatar = std::make_shared<ItemAvatar>();
        avatar->m_ItemKey = 0;
        avatar->m_TypeAvatar = 0;
        avatar->m_IsAvatarFrame = false;
        avatar->m_SpineId = CellInt(row, "avatar_id");
        avatar->m_ItemName = CellText(row, "name");
        avatar->m_ShortDesc = CellText(row, "short_desc");
        if (auto desc = CellOptText(row, "desc")) avatar->m_ItemDesc = *desc;
        if (!m_DstAllAvatarItem.emplace(avatar->m_SpineId, avatar).second)
            throw TableError("two avatar rows with avatar_id " + std::to_string(avatar->m_SpineId));
        // Marks entries from the file. Without it, an avatar made below for a hero with key 0
        // would look unclaimed and be renamed by a later hero of the same spine.
        fromFile.insert(avatar->m_SpineId);
    }
    const std::string conditions = I2LanguagesHelper::GetTranslation("LBL_AVATAR_CONDITIONS_DEFAULT");
    for (const auto& hero : m_ListHeroModel) {
        if (!hero || hero->m_Release != 1) continue;
        auto found = m_DstAllAvatarItem.find(hero->m_SpineKey);
        if (found == m_DstAllAvatarItem.end()) {
            auto avatar = std::make_shared<ItemAvatar>();
            avatar->m_ItemKey = hero->m_HeroKey;
            avatar->m_ItemName = hero->m_HeroName;
            avatar->m_SpineId = hero->m_SpineKey;
            avatar->m_TypeAvatar = 0;
            avatar->m_IsAvatarFrame = false;
            if (!conditions.empty()) {
                const std::string args[] = {hero->m_HeroName};
                // The hero's name goes into the pattern; if FormatPattern gives no value, the raw
                // pattern is stored. An empty translation leaves the description untouched.
                avatar->m_ItemDesc = Utils::FormatPattern(conditions, args).value_or(conditions);
            }
            m_DstAllAvatarItem.emplace(hero->m_SpineKey, std::move(avatar));
        } else if (fromFile.count(hero->m_SpineKey) && found->second->m_ItemKey == 0) {
            // Item key 0 marks a file row that no hero has claimed yet. With a file row for spine
            // 12, the first released hero of spine 12, say with key 7, sets key 7 and its own
            // name, while the row's descriptions stay. A second hero sharing spine 12 changes
            // nothing, because the key is no longer 0.
            found->second->m_ItemKey = hero->m_HeroKey;
            found->second->m_ItemName = hero->m_HeroName;
        }
    }
    return true;
}

bool DbManager::LoadDbItemAvatarSpecial(const std::string& json) {
    m_ListItemSpecialAvatar.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto avatar = std::make_shared<ItemAvatar>();
        avatar->m_TypeAvatar = 1;
        avatar->m_ItemKey = CellInt(row, "id");
        avatar->m_ItemName = CellText(row, "name");
        avatar->m_ShortDesc = CellText(row, "short_desc");
        avatar->m_ItemDesc = CellText(row, "desc");
        m_ListItemSpecialAvatar.push_back(std::move(avatar));
    }
    return true;
}

bool DbManager::LoadDbAvatarFrame(const std::string& json) {
    // Filled aside and swapped in at the end, so a throw keeps the previous frames and code still
    // holding the old list is not disturbed.
    auto frames = std::make_shared<List<ItemAvatarFrame>>();
    for (const auto& row : dbcells::ParseTable(json)) {
        // Unreleased frames are dropped here and never enter the list; artifacts are kept with
        // their release number and filtered later, in GetAllArtifactMaxStar.
        if (CellInt(row, "release") <= 0) continue;
        auto frame = std::make_shared<ItemAvatarFrame>();
        frame->m_ItemKey = CellInt(row, "id");
        frame->m_BgrId = CellInt(row, "background");
        frame->m_ItemName = CellText(row, "name");
        frame->m_ItemDesc = CellText(row, "desc");
        frame->m_IsAvatarFrame = true;
        frame->m_TagInfo = "Khung ảnh đại diện";
        frames->push_back(std::move(frame));
    }
    m_ListAvatarFrame = std::move(frames);
    return true;
}

// ---- Look-ups

std::shared_ptr<ItemEquipment> DbManager::GetItemEquipment(int itemKey) const {
    return FirstOfKey(m_ListItemEquipment, itemKey);
}

// The list is copied but its items are the shared table rows, so changing an item changes the
// table.
DbManager::List<ItemEquipment> DbManager::GetListItemEquipment() const { return m_ListItemEquipment; }

std::shared_ptr<ItemArtifact> DbManager::GetItemArtifact(int itemKey) const {
    return FirstOfKey(m_ListItemArtifact, itemKey);
}

DbManager::List<ItemArtifact> DbManager::GetAllArtifactMaxStar() const {
    List<ItemArtifact> artifacts;
    for (const auto& artifact : m_ListItemArtifact) {
        if (!artifact || artifact->m_Release == 0) continue;
        // Works on a copy because the star is raised to its maximum; writing it to the row itself
        // would change what GetItemArtifact returns.
        auto copy = CloneOf(*artifact);
        copy->m_Star = copy->GetMaxStar();
        artifacts.push_back(std::move(copy));
    }
    return artifacts;
}

std::shared_ptr<ItemShard> DbManager::GetItemShard(int itemKey) const {
    return FirstOfKey(m_ListItemShard, itemKey);
}

std::shared_ptr<ItemShard> DbManager::GetItemShardCopy(int itemKey) const {
    auto found = FirstOfKey(m_ListItemShard, itemKey);
    if (!found) return nullptr;
    auto copy = CloneOf(*found);
    // The -1 goes on the copy only, so the table row keeps its own number.
    copy->m_Number = -1;
    return copy;
}

// A hero shard with a key up to 9999 is built afresh from the hero table; other types and larger
// keys are read from the shard table. Changing a fresh object affects nobody else, while a table
// result is the shared row itself.
std::shared_ptr<ItemShard> DbManager::GetItemShard(int itemKey, int shardType) const {
    if (shardType != ItemShard::TYPE_SHARD_HERO || itemKey > 9999)
        return FirstOfKey(m_ListItemShard, itemKey);
    auto shard = std::make_shared<ItemShard>();
    shard->m_ShardType = ItemShard::TYPE_SHARD_HERO;
    shard->m_HeroKey = itemKey;
    // Key 0 reads as a blank hero, as the hero look-ups give it.
    auto hero = itemKey == 0 ? std::make_shared<HeroModel>()
                             : dbrows::FirstMatch(m_ListHeroModel, [itemKey](const HeroModel& h) {
                                   return h.m_HeroKey == itemKey;
                               });
    // An unknown hero still gives a shard, not null, with only its type and hero key set.
    if (!hero) return shard;
    shard->m_Star = hero->m_Star;
    // A hero of star 4 gives 30 here; a star outside 3 to 5 gives 9999.
    shard->m_RequireToMerge = GetNumShardToSummonHero(hero->m_Star);
    shard->m_ItemName = hero->m_HeroName + " " + I2LanguagesHelper::GetTranslation("LBL_SHARD");
    shard->m_ShortDesc = shard->m_ItemName;
    return shard;
}

int DbManager::GetNumShardToSummonHero(int heroStar) const {
    switch (heroStar) {
        case 3:
            return 20;
        case 4:
            return 30;
        case 5:
            return 50;
        default:
            return 9999;
    }
}

std::shared_ptr<ArtifactUpgradeInfo> DbManager::GetArtifactUpgradeInfo(ArtifactType artifactType) const {
    // The first row of the type wins. Qualities outside 2 to 6 share BLUE, so when several such
    // rows exist only the earliest is returned.
    for (const auto& row : m_ListArtifactUpgradeInfo) {
        if (row && row->m_Type == artifactType) return row;
    }
    return nullptr;
}

std::string DbManager::GetSetGemNameById(int id) const {
    std::string name;
    for (const auto& set : m_ListGemSetInfor) {
        // There is no early exit: with a repeated id the last row's name is returned, unlike the
        // first-match look-ups above. An unknown id gives "".
        if (set && set->m_SetId == id) name = set->m_SetName;
    }
    return name;
}
