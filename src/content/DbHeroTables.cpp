// Hero tables: the binary hero list, the legacy JSON hero form, max levels, level-up costs, star links,
// hero stones, breeding costs and player names, with their look-ups.
#include <algorithm>
#include <charconv>

#include "content/BinaryTable.h"
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/HeroStoneModel.h"
#include "items/BreedCost.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroFaction.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStarLink.h"
#include "state/models/UpgradeHeroData.h"

namespace {

using dbcells::CellFloat;
using dbcells::CellInt;
using dbcells::CellOptText;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

// Each effect object becomes one stat line: class, faction and the "point" pairs as they are.
std::vector<PointModel> PointModelsOf(const Value& effects) {
    // Keeps one line per effect in table order. An effect without "point" still gets its line,
    // with the default points.
    std::vector<PointModel> lines;
    for (const auto& effect : effects) {
        PointModel line;
        line.clazz = CellInt(effect, "clazz");
        line.faction = CellInt(effect, "faction");
        if (const Value* point = effect.member("point")) line.points = tablejson::IntList(*point);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Turns an absent array into an empty list, so callers can pass the result on without a check of
// their own.
std::vector<int64_t> LongListOfText(const Value& row, std::string_view key) {
    auto array = tablejson::NestedArray(row, key);
    return array ? tablejson::LongList(*array) : std::vector<int64_t>{};
}

// "a,b" split at the first ","; fewer than two parts is outside the table.
std::pair<std::string, std::string> TwoParts(const std::string& text, std::string_view key) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos)
        throw tablejson::TableError(std::string(key) + " holds fewer than two parts");
    // A second comma ends the second part, and what follows is dropped: "100,5,9" gives "100" and
    // "5". Without one, npos as the length takes the rest of the text. "100," passes too, with an
    // empty second part.
    const size_t next = text.find(',', comma + 1);
    return {text.substr(0, comma),
            text.substr(comma + 1, next == std::string::npos ? next : next - comma - 1)};
}

// For cells where a silent 0 would be wrong: CellInt falls back to 0 on bad text, while this
// throws and so stops the load.
int StrictInt(const std::string& text, std::string_view key) {
    int value = 0;
    const auto trimmed = Utils::TrimWhiteSpace(text);
    auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // All three tests are needed: ec catches text with no digits in front and numbers out of int's
    // range, the end check catches leftovers as in "12x", and the last one catches empty text. A
    // leading "+" is refused too, because from_chars does not accept it.
    if (ec != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty())
        throw tablejson::TableError(std::string(key) + " part is not a whole number: " + text);
    return value;
}

void LogHeroCount(size_t count) {
    engine::Debug::Log("------- Number heroes in db: " + std::to_string(count));
}

// The skills of the picture genes that carry one, in weapon, hat, tail, eye order.
void AddBodyPartSkills(const DbManager& db, HeroModel& hero) {
    // The body part skills must be loaded before heroes are parsed. With that list still empty,
    // heroes get no skills from here and nothing is logged.
    if (hero.m_HeroVillage == "-1" || db.m_ListBodyPartSkill.empty()) return;
    // Only logs; the loop below still looks the gene up.
    if (hero.genHat == 0)
        engine::Debug::LogError(std::to_string(hero.genHat) + " " + std::to_string(hero.m_HeroKey));
    for (int gene : {hero.genWeapon, hero.genHat, hero.genTail, hero.genEye}) {
        auto row = db.GetBodyPartskill(gene);
        // The first gene without a row ends the work, but skills already added stay: if weapon and
        // hat are found and tail is not, the hero keeps two skills and the eye is never looked up.
        // All four genes are logged, since the messages do not say which one failed.
        if (!row) {
            const std::string tail = " ------ " + std::to_string(hero.m_HeroKey);
            engine::Debug::LogError("============== Gen Weapon Bug: " + std::to_string(hero.genWeapon) +
                                    tail);
            engine::Debug::LogError("============== Gen Hat Bug: " + std::to_string(hero.genHat) + tail);
            engine::Debug::LogError("============== Gen Tail Bug: " + std::to_string(hero.genTail) + tail);
            engine::Debug::LogError("============== Gen Eye Bug: " + std::to_string(hero.genEye) + tail);
            return;
        }
        hero.m_ListSkillId->push_back(row->skill_id);
    }
}

// The first link row whose `from` column holds the key; that row's `to` column, else -1.
int LinkedKey(const DbManager::List<HeroStarLink>& links, int HeroStarLink::*from, int HeroStarLink::*to,
              int key) {
    // The member pointers let one loop serve all the star look-ups below. With a row holding 50 in
    // its five-star column and 100 in its ten-star column, key 50 from m_HeroKey5 to m_HeroKey10
    // gives 100. If several rows share the key, the first decides.
    for (const auto& link : links) {
        if (link && (*link).*from == key) return (*link).*to;
    }
    return -1;
}

}  // namespace

// ---- Parse operations

bool DbManager::LoadDbHeroesBin(const engine::Bytes& bytes) {
    // The old list goes first, so both empty and unreadable bytes leave no heroes at all.
    m_ListHeroModel.clear();
    if (!bytes.empty()) {
        std::string error;
        // The reader reports failure through an empty result and the error text. That is logged,
        // and the method still returns true, so callers cannot tell a failed read from its return
        // value; the logged count is then 0.
        if (auto heroes = BinaryTable::ReadHeroes(bytes, &error))
            m_ListHeroModel = std::move(*heroes);
        else
            engine::Debug::LogError("Failed to deserialize. Reason: " + error);
    }
    LogHeroCount(m_ListHeroModel.size());
    return true;
}

DbManager::List<HeroModel> DbManager::ParseDbHeroes(const std::string& json) {
    // Being static, the method reaches the body part skills through the shared instance. It only
    // reads from it: the heroes go into a list of their own, and the caller decides whether to
    // store them.
    const DbManager& db = GetInstance();
    List<HeroModel> heroes;
    for (const auto& row : dbcells::ParseTable(json)) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = CellInt(row, "id");
        hero->m_HeroName = std::string(Utils::TrimWhiteSpace(CellText(row, "name")));
        hero->m_Release = CellInt(row, "release");
        // The setters run only when the key is present, so a row without "type" or "class" keeps
        // the model's defaults. A JSON null counts as present and arrives as the text "null".
        if (auto type = CellOptText(row, "type")) hero->SetFaction(*type);
        if (auto cls = CellOptText(row, "class")) hero->SetClass(*cls);
        hero->SetStar(CellInt(row, "star"));
        hero->m_SpineKey = CellInt(row, "avatar");
        hero->mp_HpScale = CellFloat(row, "hp_scale_origin");
        hero->mp_ArmorScale = CellFloat(row, "armor_scale_origin");
        hero->mp_AttackScale = CellFloat(row, "attack_scale_origin");
        hero->mp_SpeedScale = CellFloat(row, "speed_origin");
        hero->m_HeroVillage = CellText(row, "village");
        hero->m_Quality = CellInt(row, "rank");
        auto points = std::make_shared<std::vector<float>>();
        if (auto array = tablejson::NestedArray(row, "point")) {
            for (const auto& v : *array) points->push_back(static_cast<float>(tablejson::ValueDouble(v)));
        }
        // The tier is raised to the model's own maximum before CalculateMaxHero is called. The
        // point list passed to it is empty, never null, when the row has no "point" array.
        hero->SetTier(hero->m_MaxTier);
        hero->CalculateMaxHero(points);
        if (auto array = tablejson::NestedArray(row, "body_part"))
            hero->ParseBodyPartFromDb(tablejson::IntList(*array));
        // Reads the hero's village, key and picture genes, so it has to follow the steps that fill
        // the hero from its row.
        AddBodyPartSkills(db, *hero);
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

void DbManager::LoadDbHeroes() {
    engine::Debug::LogError("Con load db= ham nay nua ko ???");
    const std::string text = ResourceHelper::LoadDbTextContent("db_heroes");
    // A missing table is logged and the present heroes are kept, whereas LoadDbHeroesBin empties
    // the list first.
    if (Utils::IsStringEmpty(text)) {
        engine::Debug::LogError(std::string(kDbMissingLine) + "db_heroes");
        return;
    }
    try {
        // The new list is complete before it is assigned, so an exception from any row cannot
        // leave a half-filled one.
        m_ListHeroModel = ParseDbHeroes(text);
    } catch (const std::exception& e) {
        // A scene's start: the failure is logged, the previous list stays.
        engine::Debug::LogError(std::string("------ Error parsing db db_heroes: ") + e.what());
        return;
    }
    LogHeroCount(m_ListHeroModel.size());
}

bool DbManager::LoadDbHeroMaxLevelData(const std::string& json) {
    m_ListHeroMaxLevelData.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        // The awakening stone amount wins when it is not 0, otherwise "cost" is used: 30 and 500
        // give 30, while an absent stone column and 500 give 500. The cost type is read from
        // "type_cost" in both cases.
        int cost = CellInt(row, "promotion_stone_awaken_require");
        if (cost == 0) cost = CellInt(row, "cost");
        m_ListHeroMaxLevelData.push_back(std::make_shared<HeroMaxLevel>(
            CellInt(row, "id"), CellInt(row, "max_level"), CellInt(row, "star"), CellInt(row, "tier"),
            CellText(row, "type_cost"), cost));
    }
    return true;
}

bool DbManager::LoadDbUpgradeHeroData(const std::string& json) {
    m_ListUpgradeHeroData.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto data = std::make_shared<UpgradeHeroData>();
        // One row holds two sets of costs for its level: gold and spirit, and the tier's gold and
        // stones. An absent column reads as a cost of 0.
        data->m_Level = CellInt(row, "level");
        data->m_GoldCost = CellInt(row, "gold");
        data->m_SpiritCost = CellInt(row, "spirit");
        data->m_TierGoldCost = CellInt(row, "upgrade_gold");
        data->m_TierUpgradeStoneCost = CellInt(row, "upgrade_stones");
        m_ListUpgradeHeroData.push_back(std::move(data));
    }
    return true;
}

bool DbManager::LoadDbHeroStarLink(const std::string& json) {
    m_ListHeroStarLink.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        // The four keys are ints passed by position, in rising star order. A swapped pair would
        // compile and send the star look-ups to the wrong heroes.
        m_ListHeroStarLink.push_back(
            std::make_shared<HeroStarLink>(CellInt(row, "id_4star"), CellInt(row, "id_5star"),
                                           CellInt(row, "id_6star"), CellInt(row, "id_10star")));
    }
    return true;
}

bool DbManager::LoadDbHeroStone(const std::string& json) {
    m_ListHeroStoneModel.clear();
    const Json rows = dbcells::ParseTable(json);
    // One search of the raw text spares the look-up in every row when no row has the column. It is
    // only a shortcut: a hit does not promise that a given row has the array, so each row is still
    // checked.
    const bool hasEpic = json.find("convert_upgrade_epic") != std::string::npos;
    for (const auto& row : rows) {
        auto stone = std::make_shared<HeroStoneModel>();
        stone->m_StoneId = CellInt(row, "id");
        stone->m_StoneName = CellText(row, "name");
        stone->m_Star = CellInt(row, "star");
        stone->m_StoneType = CellInt(row, "type_stone");
        if (hasEpic) {
            if (auto epic = tablejson::NestedArray(row, "convert_upgrade_epic")) {
                for (const auto& entry : *epic) {
                    // The faction number goes through HeroFactionOfServerNumber instead of being
                    // cast. An entry without one of its two lists is kept, with an empty list in
                    // its place.
                    stone->m_LstDataEpic->emplace_back(HeroFactionOfServerNumber(CellInt(entry, "faction")),
                                                       LongListOfText(entry, "data_upgrade"),
                                                       LongListOfText(entry, "data_convert"));
                }
            }
        }
        stone->m_UpgradePelkCost = CellInt(row, "upgrade_cost");
        stone->m_ConvertPelkCost = CellInt(row, "convert_cost");
        stone->m_RetainAttributeGemCost = CellInt(row, "gem_retain_effect");
        // The pointer is copied, not moved, because the loop below still fills the stone's effects
        // through it. Moving it here would leave stone null.
        m_ListHeroStoneModel.push_back(stone);
        // Absent effects are skipped without a placeholder, so an index in m_Effects is not the
        // column's number: a row with only "effect1" and "effect3" has the latter at index 1.
        for (const char* key : {"effect1", "effect2", "effect3"}) {
            auto effects = tablejson::NestedArray(row, key);
            if (!effects) continue;
            EffectStone effect;
            effect.m_PointModels = PointModelsOf(*effects);
            stone->m_Effects->push_back(std::move(effect));
        }
    }
    return true;
}

bool DbManager::LoadDbBreedCost(const std::string& json) {
    m_ListBreedCost.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        // Each cell holds two values that belong together by position: costs "100,5" with types
        // "a,b" mean 100 of a and 5 of b. A cell with no comma or a cost that is no whole number
        // throws, which ends the load with only the rows before it in the list.
        const auto [cost1, cost2] = TwoParts(CellText(row, "fee_cost"), "fee_cost");
        auto [type1, type2] = TwoParts(CellText(row, "fee_type"), "fee_type");
        m_ListBreedCost.push_back(std::make_shared<BreedCost>(CellInt(row, "id"), CellInt(row, "breed_num"),
                                                              StrictInt(cost1, "fee_cost"),
                                                              StrictInt(cost2, "fee_cost"), type1, type2));
    }
    return true;
}

bool DbManager::LoadDbCharacterName(const std::string& json) {
    m_ListCharacterName.clear();
    // Empty text is accepted and leaves no names, in which case GetRandomCharacterName returns
    // empty text.
    if (Utils::IsStringEmpty(json)) return true;
    for (const auto& row : dbcells::ParseTable(json)) m_ListCharacterName.push_back(CellText(row, "name"));
    return true;
}

// ---- Look-ups

const DbManager::List<HeroModel>& DbManager::GetAllHeroModel() const { return m_ListHeroModel; }

int DbManager::CountTotalHeroModel() const { return static_cast<int>(m_ListHeroModel.size()); }

std::shared_ptr<HeroModel> DbManager::GetHeroMaxModelCopy(int64_t heroKey) const {
    // Only another name for the plain copy; no maximum is worked out here.
    return GetHeroModelCopy(heroKey);
}

std::shared_ptr<HeroModel> DbManager::GetMonster(int64_t heroLinkKey) const {
    for (const auto& hero : m_ListHeroModel) {
        if (!hero || hero->m_HeroKey != heroLinkKey) continue;
        // The class is changed on a clone, so the stored hero keeps its own.
        auto monster = hero->Clone();
        // The weapon gene decides the monster's class. When the gene has no known part, the class
        // copied from the hero stays.
        if (const PartCat* gene = GetPartCatByGen(monster->genWeapon)) monster->SetClass(gene->mClass);
        return monster;
    }
    return nullptr;
}

std::shared_ptr<UpgradeHeroData> DbManager::GetLevelUpgradeRequirement(int level) const {
    // Returns the stored row, not a copy, so callers should treat it as read-only. A level without
    // a row gives null.
    for (const auto& row : m_ListUpgradeHeroData) {
        if (row && row->m_Level == level) return row;
    }
    return nullptr;
}

std::shared_ptr<HeroStoneModel> DbManager::GetHeroStoneModelCopy(int stoneId) const {
    for (const auto& stone : m_ListHeroStoneModel) {
        // Hands out a clone, so callers can alter the stone without touching the table.
        if (stone && stone->m_StoneId == stoneId) return stone->Clone();
    }
    return nullptr;
}

std::shared_ptr<BreedCost> DbManager::GetBreedCostByBreedNum(int breedNum) const {
    std::shared_ptr<BreedCost> found;
    // Runs through the whole list, so the last row with this breed number wins.
    for (const auto& row : m_ListBreedCost) {
        if (row && row->m_BreedNum == breedNum) found = row;
    }
    return found;
}

std::string DbManager::GetRandomCharacterName() const {
    if (m_ListCharacterName.empty()) return std::string();
    // Every name can come up, the last one too.
    const int index = Utils::RandomInt(0, static_cast<int>(m_ListCharacterName.size()));
    const int number = Utils::RandomInt(0, 100000);
    // The number is added without padding, as in "Name_42". Nothing checks whether the result is
    // already in use, so it is a suggestion and not a unique name.
    return m_ListCharacterName[static_cast<size_t>(index)] + "_" + std::to_string(number);
}

int DbManager::GetHeroKeyFusingUsingMatterialHero(int) const { return -1; }

bool DbManager::CanAwakenTo10Star(int heroKey6Star) const {
    const int key10 = GetKeyHero10StarFromHero6Star(heroKey6Star);
    // LinkedKey gives -1 when no row links the hero. A link alone is not enough: the ten-star hero
    // must also be in the hero list and have its release mark at exactly 1.
    if (key10 < 0) return false;
    auto hero = GetHeroModel(key10);
    return hero && hero->m_Release == 1;
}

int DbManager::GetKeyHero10StarFromHero5Star(int key) const {
    return LinkedKey(m_ListHeroStarLink, &HeroStarLink::m_HeroKey5, &HeroStarLink::m_HeroKey10, key);
}
int DbManager::GetKeyHero10StarFromHero6Star(int key) const {
    return LinkedKey(m_ListHeroStarLink, &HeroStarLink::m_HeroKey6, &HeroStarLink::m_HeroKey10, key);
}
int DbManager::GetKeyHero5StarFromHero10Star(int key) const {
    // Reads the links backwards. If several five-star heroes lead to the same ten-star one, the
    // first row in the table is the answer.
    return LinkedKey(m_ListHeroStarLink, &HeroStarLink::m_HeroKey10, &HeroStarLink::m_HeroKey5, key);
}
int DbManager::GetKeyHero5StarFromHero6789Star(int key) const {
    // Compares only with the six-star column, so a hero of seven to nine stars is found only if it
    // is passed by its six-star key.
    return LinkedKey(m_ListHeroStarLink, &HeroStarLink::m_HeroKey6, &HeroStarLink::m_HeroKey5, key);
}
int DbManager::GetKeyHero6StarFromHero5Star(int key) const {
    return LinkedKey(m_ListHeroStarLink, &HeroStarLink::m_HeroKey5, &HeroStarLink::m_HeroKey6, key);
}
int DbManager::GetKeyHero4StarFromHero5Star(int key) const {
    return LinkedKey(m_ListHeroStarLink, &HeroStarLink::m_HeroKey5, &HeroStarLink::m_HeroKey4, key);
}
