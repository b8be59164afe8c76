/*
 * Turns two constant tables into the effect items that the rest of the battle looks up by id.
 * kItems picks runs of rows from kVisuals, MakeVisual turns each picked row into an EffectInfo,
 * and GenListBattleBodyEffect collects the results in m_LstBodyEffect; a separate id list answers
 * IsBuffEffect. The constructor fills both lists, so an instance from GetInstance is ready at
 * once. The JSON half at the end writes and reads single items of the same kind.
 */
#include "battle/skills/BattleEffectMapper.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/JSONClass.h"
#include "battle/skills/EffectInfo.h"
#include "engine/Shutdown.h"

namespace {

// Holds the pointer in a function-local static, so it exists from the first call on, whichever of
// GetInstance or ResetInstance comes first.
std::unique_ptr<BattleEffectMapper>& Instance() {
    static std::unique_ptr<BattleEffectMapper> instance;
    return instance;
}

constexpr const char* kArtRoot = "_Pack/Effects/";

// One built-in effect description. Template descriptions have no animation.
struct VisualRow {
    const char* name;
    const char* art;
    bool isTemplate;
    const char* animationStart;
    const char* animation;
    int offsetLayer;
    float offsetX, offsetY;
    float scale;
    bool scaleEmitters;  // with the object (HIERARCHY)
    const char* sortingLayer;
};

// kItems refers to these rows by position, so a row inserted or removed in the middle shifts the
// picture of every later item. Append new rows at the end, or renumber the first column of kItems
// as well.
constexpr std::array kVisuals = {
    VisualRow{"Eff_Hp_Buff", "HpBuff/Buff_mau", false, "", "animation", 1000, 0, 1, 0.6f, false, ""},
    VisualRow{"Eff_Rivine_up", "Revive/Revive_up", true, "", "", 120, 0.5f, 1, 2, true, "Character"},
    VisualRow{"Eff_Rivine_down", "Revive/Revive_down", true, "", "", -1000, 0.5f, 1, 2, true, "Character"},
    VisualRow{"Eff_Freeze", "Freeze/Freeze", false, "Freeze_Start", "Freeze_loop", 10, 0, 0, 2, false, ""},
    VisualRow{"Eff_Stone", "Petrify/Stone", false, "Stone_start", "Stone_loop", 11, 0, 0, 2, false, ""},
    VisualRow{"Eff_Stun", "Stun/Stun", false, "", "Loop", 30, 0, 1.55f, 2, false, ""},
    VisualRow{"Eff_Silence", "Silent/Status_4", false, "Cast", "Loop", 31, 0, 1.55f, 2, false, ""},
    VisualRow{"Eff_Poison", "Poison/Poison", true, "", "", 120, 0.1f, 0.7f, 0.6f, false, ""},
    VisualRow{"Eff_Bleed", "Bleed/Bleed", true, "", "", 120, 0, 1, 0.8f, true, ""},
    VisualRow{"Eff_Burn", "Burn/Burn", true, "", "", 120, 0.2f, 0.5f, 0.8f, true, ""},
    VisualRow{"Eff_Weaken", "Weaken/Weaken", false, "", "Cast", 44, 0, 0, 1.6f, false, ""},
    VisualRow{"Eff_Con_Healing", "ContinuousHeal/Status_5", false, "Cast", "Loop", 22, 0, 0, 2, false, ""},
    VisualRow{"Eff_Mark5", "Mark5/Mark_5", false, "", "animation", 45, 0, -1.6f, 1.8f, false, ""},
    VisualRow{"Eff_Fear", "Mark7/Status_7", false, "", "Loop", 45, -0.3f, -1.6f, 2, false, ""},
    VisualRow{"Eff_Disable1", "Xich2/top1/Xich_top3", false, "", "Loop", 50, 0, 0, 2.4f, false, ""},
    VisualRow{"Eff_Disable2", "Xich2/top2/Xich_top4", false, "", "Loop", 50, 0, 0, 2.4f, false, ""},
    VisualRow{"Eff_Disable3", "Xich2/btm1/Xich_top2", false, "", "Loop", -50, 0, 0, 2.4f, false, ""},
    VisualRow{"Eff_Disable4", "Xich2/btm2/Xich_top", false, "", "Loop", -50, 0, 0, 2.4f, false, ""},
    VisualRow{"Eff_Immune_Dmg", "Mark6/Mark_6", false, "", "Loop", 100, 0.5f, 0.8f, 0.8f, false, ""},
    VisualRow{"Eff_Soul", "Soul/Soul", false, "", "stand", 100, -0.5f, 0, 1.6f, false, ""},
    VisualRow{"Eff_CritMark", "Mark4/Mark_4", false, "", "Cast", 43, 0, -0.5f, 2, false, ""},
    VisualRow{"Eff_RoundMark", "Mark1/Mark_1", false, "", "Cast", -1, 0, 0, 1.8f, false, ""},
    VisualRow{"Eff_DiveroMark", "Mark3/Mark_3", false, "", "Cast", 42, 0, -0.5f, 1.8f, false, ""},
    VisualRow{"Eff_DamgageMark", "Mark2/Mark_2", false, "", "Cast", 41, 0, -1.5f, 1.8f, false, ""},
    VisualRow{"Eff_TruySat", "TruySat/Truysat", false, "", "Cast_skill", -1, 0, 0, 1.6f, false, ""},
    VisualRow{"Eff_SuyNhuoc", "Mark2/Mark_2", false, "", "Cast", 41, 0, -1.5f, 1.8f, false, ""},
    VisualRow{"Eff_ThoiMien", "ThoiMien/ThoiMien", false, "", "animation", 41, 0, 1.2f, 1.5f, false, ""},
    VisualRow{"Eff_Shield", "Shield/Shield", false, "", "animation", 41, 0, 0.4f, 2.4f, false, ""},
    VisualRow{"Eff_HoangLoan", "DeadlyFlower/deadly_flower", false, "", "Loop", -10, 0, 0, 2.4f, false, ""},
    VisualRow{"Eff_CounterShield", "ForceShield/ForceShield", false, "", "animation", 41, 0, 0.7f, 2, false,
              ""},
    VisualRow{"Eff_RoundMark2", "Mark8/Buff_281", false, "", "Bgr", -1, 0, 0, 1.8f, false, ""},
};

// Marks an item that has an id but nothing to draw. Its count is 0, so the build loop never uses
// -1 as an index.
constexpr int NoVisual = -1;

// One table item: its descriptions are kVisuals[first .. first + count), made fresh, or the very
// description objects of the item of sharedWith.
struct ItemRow {
    int effectId;
    bool body;
    int first;
    int count;
    // 0 means that the item makes its own descriptions, so an item with id 0 could not be shared.
    // When it is set, first and count are not read.
    int sharedWith;
};

// The item named by sharedWith must stand earlier in the table, because it is looked up in the
// list while that list is still being built: 54 comes before 69, 53 before 68, 52 before 67. Items
// 70 and 79 both use row 18 without sharing, so each gets its own object.
constexpr std::array kItems = {
    ItemRow{3, false, 0, 1, 0},  ItemRow{5, false, NoVisual, 0, 0}, ItemRow{100, false, NoVisual, 0, 0},
    ItemRow{61, false, 1, 2, 0}, ItemRow{62, true, 3, 1, 0},        ItemRow{60, true, 4, 1, 0},
    ItemRow{50, true, 5, 1, 0},  ItemRow{51, true, 6, 1, 0},        ItemRow{54, true, 7, 1, 0},
    ItemRow{69, true, 0, 0, 54}, ItemRow{53, true, 8, 1, 0},        ItemRow{68, true, 0, 0, 53},
    ItemRow{52, true, 9, 1, 0},  ItemRow{67, true, 0, 0, 52},       ItemRow{66, true, 10, 1, 0},
    ItemRow{65, true, 11, 1, 0}, ItemRow{71, true, 12, 1, 0},       ItemRow{72, true, 13, 1, 0},
    ItemRow{73, true, 14, 4, 0}, ItemRow{70, true, 18, 1, 0},       ItemRow{79, true, 18, 1, 0},
    ItemRow{75, true, 19, 1, 0}, ItemRow{63, true, 20, 1, 0},       ItemRow{58, true, 21, 1, 0},
    ItemRow{59, true, 22, 1, 0}, ItemRow{64, true, 23, 1, 0},       ItemRow{76, true, 24, 1, 0},
    ItemRow{77, true, 25, 1, 0}, ItemRow{85, true, 26, 1, 0},       ItemRow{83, true, 27, 1, 0},
    ItemRow{87, true, 28, 1, 0}, ItemRow{78, true, 29, 1, 0},       ItemRow{104, true, 30, 1, 0},
};

// Independent of kItems: id 1 is listed here but has no built-in item, while 3 and 5 have items
// but are not listed here.
constexpr std::array kBuffIds = {1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The art path goes into just one of the two path arguments and the other stays empty, so
// IsEmptySpine and IsEmptyPrefab tell the two forms apart. "Poison/Poison" is a template row and
// becomes the prefab path "_Pack/Effects/Poison/Poison". The path type is only set for templates,
// since SPINE is the member's default.
std::shared_ptr<EffectInfo> MakeVisual(const VisualRow& row) {
    std::string path = std::string(kArtRoot) + row.art;
    auto effect = std::make_shared<EffectInfo>(
        row.isTemplate ? "" : path, row.isTemplate ? path : "", row.animationStart, row.animation,
        row.offsetLayer, engine::Vec2{row.offsetX, row.offsetY}, 0.0f, row.scale, row.scaleEmitters, "");
    effect->m_EffectName = row.name;
    if (row.isTemplate) effect->m_PathType = PathType::PREFABS;
    if (row.scaleEmitters) effect->m_ParticleScalingMode = ParticleScalingMode::HIERARCHY;
    effect->m_SortingLayer = row.sortingLayer;
    return effect;
}

}  // namespace

BattleEffectMapper& BattleEffectMapper::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        // A static initializer runs once per process, so the hook is registered a single time even
        // when ResetInstance and GetInstance alternate and the mapper is built again.
        static const bool registered = [] {
            engine::RegisterShutdownHook([] { ResetInstance(); });
            return true;
        }();
        (void)registered;
        instance = std::make_unique<BattleEffectMapper>();
    }
    return *instance;
}

// References obtained from GetInstance dangle after this, so fetch the mapper again instead of
// storing it. Calling it with no instance does nothing.
void BattleEffectMapper::ResetInstance() { Instance().reset(); }

BattleEffectMapper::BattleEffectMapper() {
    GenListBattleBodyEffect();
    GenListBattleBuff();
}

// Starts from an empty list, so a repeated call replaces the items, including any set by
// SetListEffectMapper. Items that callers still hold stay alive through their shared pointers.
void BattleEffectMapper::GenListBattleBodyEffect() {
    m_LstBodyEffect.clear();
    for (const ItemRow& row : kItems) {
        auto item = std::make_shared<BattleEffectMapItem>(row.effectId);
        item->m_IsBodyEffect = row.body;
        if (row.sharedWith != 0) {
            // Copies the pointers, not the descriptions: items 54 and 69 point to the same
            // EffectInfo, and a change made through one shows in the other. The lookup result is
            // used unchecked, which relies on the table order.
            item->m_ListEffectInfo = GetBattleEffectMapItem(row.sharedWith)->m_ListEffectInfo;
        } else {
            // Keeps the table order. Item 73 has first 14 and count 4, so it gets rows 14 to 17,
            // two with layer offset 50 and then two with -50.
            for (int i = 0; i < row.count; ++i)
                item->m_ListEffectInfo.push_back(MakeVisual(kVisuals[row.first + i]));
        }
        m_LstBodyEffect.push_back(std::move(item));
    }
}

void BattleEffectMapper::GenListBattleBuff() { m_LstBattleBuffId.assign(kBuffIds.begin(), kBuffIds.end()); }

std::shared_ptr<BattleEffectMapItem> BattleEffectMapper::GetBattleEffectMapItem(int effectId) const {
    for (const auto& item : m_LstBodyEffect) {
        // Null entries are skipped because the list is public and can be replaced from outside.
        if (item && item->m_EffectId == effectId) return item;
    }
    return nullptr;
}

bool BattleEffectMapper::IsBuffEffect(int effectId) const {
    return std::find(m_LstBattleBuffId.begin(), m_LstBattleBuffId.end(), effectId) != m_LstBattleBuffId.end();
}

// ---- BattleEffectMapItem

BattleEffectMapItem::BattleEffectMapItem(const JSONClass& json) { ImportFromJSONObject(json); }

JSONClass BattleEffectMapItem::ToJSONObject() const {
    JSONClass json;
    json.Set("effect_id", static_cast<int32_t>(m_EffectId));
    json.Set("position_type", static_cast<int32_t>(m_PositionEffect));
    json.Set("is_body_effect", m_IsBodyEffect);
    std::vector<JSONClass> list;
    // Null descriptions are left out, so the written array can be shorter than the list.
    for (const auto& effect : m_ListEffectInfo) {
        if (effect) list.push_back(effect->ToJSONObject());
    }
    json.SetArray("lst_eff_info", list);
    return json;
}

// Each array element becomes a new EffectInfo, so sharing does not survive a round trip: items 54
// and 69 come back with equal but separate descriptions.
void BattleEffectMapItem::ImportFromJSONObject(const JSONClass& json) {
    m_EffectId = json.GetInt("effect_id");
    m_PositionEffect = static_cast<EffectPositionType>(json.GetInt("position_type"));
    m_IsBodyEffect = json.GetBool("is_body_effect");
    for (const JSONClass& element : json.GetArray("lst_eff_info"))
        m_ListEffectInfo.push_back(std::make_shared<EffectInfo>(element));
}
