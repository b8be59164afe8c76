/*
 * Fills and maintains one hero's record from static tables and server messages. A template is
 * cloned, then ImportFromPbHero overwrites the clone with the server's data, passing tier, star
 * and stats through the same setters that other callers use. The level cap depends on both tier
 * and star, so it is settled only after both are stored. Lists are held by shared pointers that a
 * clone shares with its template, so they are replaced as a whole; the active extra-skill list is
 * the exception, changed in place because each clone owns one.
 */
#include "state/models/HeroModel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/BodyGenes.h"
#include "state/models/HeroStatList.h"

namespace {

// Truncation toward zero to 32 bits; what does not fit (infinity, NaN) becomes the lowest value.
int32_t TruncateToInt32(float value) {
    // The upper test uses >= because 2147483648 is exact as a float while the largest int32 is
    // not; casting a value outside the range would be undefined behaviour.
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Fixed genes of the first five hero keys (the hat stays random).
struct FixedGenes {
    // Aggregate order for the rows below; it has no hat, so it differs from the order
    // ParseBodyPartFromDb reads.
    int heroKey, color, shirt, ear, mouth, tail, eye, weapon;
};
constexpr std::array kFixedGenes = {
    FixedGenes{1, 5, 3, 7, 64, 65, 56, 42},  FixedGenes{2, 1, 1, 1, 10, 59, 26, 18},
    FixedGenes{3, 1, 2, 37, 52, 53, 62, 54}, FixedGenes{4, 1, 3, 43, 58, 41, 2, 60},
    FixedGenes{5, 1, 4, 31, 16, 29, 38, 66},
};

int DrawGene(const std::vector<PartCat>& genes, int current) {
    if (genes.empty()) return current;
    // Relies on Range leaving out its upper bound, since an index equal to the size would be past
    // the end.
    return genes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(genes.size())))].genID;
}

// Lock flags by index of the server's list.
constexpr std::array kLockFlags = {&HeroModel::m_LockedInList, &HeroModel::m_LockedCrystalCrown,
                                   &HeroModel::m_LockedTrialChampion, &HeroModel::m_LockedAllStarsLeague};
// Parallel to kLockFlags: GetLockDescription pairs text i with flag i, so a new lock needs an
// entry at the same place in both arrays.
constexpr std::array kLockTexts = {"MSG_SAILOR_LOCKED", "MSG_SAILOR_LOCKED_CRYSTALCROWN",
                                   "MSG_SAILOR_LOCKED_TRIAL_CHAMPION", "MSG_SAILOR_LOCKED_ALL_STAR_LEAGUE"};

}  // namespace

std::shared_ptr<HeroModel> HeroModel::Clone() const {
    // The member-wise copy first shares every list; CloneData must follow, or the import's clear()
    // on the active extra skills would also empty the template's list.
    auto copy = std::make_shared<HeroModel>(*this);
    copy->CloneData();
    return copy;
}

void HeroModel::CloneData() { m_ListIndexESkillActive = std::make_shared<std::vector<int>>(); }

std::shared_ptr<HeroModel> HeroModel::GenNullHeroModel() {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = -1;
    hero->m_HeroKey = -1;
    hero->m_Star = 1;
    hero->m_Level = 1;
    return hero;
}

bool HeroModel::IsPuppetHero(int heroKey) {
    // Both tests rest on the key numbering, with SHADOW lowest and LIGHT highest in each block:
    // 310-315 and 322-327 match, 316-321 do not.
    return (heroKey >= HERO_KEY_PUPPET_SHADOW_9_STAR && heroKey <= HERO_KEY_PUPPET_LIGHT_9_STAR) ||
           (heroKey >= HERO_KEY_PUPPET_SHADOW_10_STAR && heroKey <= HERO_KEY_PUPPET_LIGHT_10_STAR);
}

bool HeroModel::IsHeroLock() const {
    return std::any_of(kLockFlags.begin(), kLockFlags.end(), [this](auto flag) { return this->*flag; });
}

void HeroModel::UnlockAll() {
    engine::Debug::Log("------- Set unlock for hero " + std::to_string(m_HeroId));
    for (auto flag : kLockFlags) this->*flag = false;
}

std::string HeroModel::GetLockDescription() const {
    std::string text;
    for (size_t i = 0; i < kLockFlags.size(); ++i) {
        // Tested through the member pointer; unset flags are skipped before the separator is
        // added, so the text has no blank lines between reasons.
        if (!(this->*kLockFlags[i])) continue;
        if (!text.empty()) text += "\n";
        text += I2LanguagesHelper::GetTranslation(kLockTexts[i]);
    }
    return text;
}

void HeroModel::SetHpPercent(int percent) {
    // Overwrites the real maximum as well, so a power computed locally afterwards uses 100 as the
    // maximum HP.
    mp_HpMax = 100;
    mp_Hp = percent;
}

int HeroModel::GetHpPercent() const {
    if (mp_HpMax == 0) return 0;
    // Multiplying before the integer division keeps the fraction from being lost early; the result
    // is then truncated, so 1 HP of 200 gives 0 although the hero is alive.
    return static_cast<int>(mp_Hp * 100 / mp_HpMax);
}

float HeroModel::GetHpRate() const {
    if (mp_HpMax < 1) return 0.0f;
    return static_cast<float>(mp_Hp) / static_cast<float>(mp_HpMax);
}

int64_t HeroModel::GetPower() const {
    // A server value of 1 or more wins over the stats, so later stat changes do not show in the
    // result while it is set.
    if (mp_PowerFromServer >= 1) {
        engine::Debug::Log("Power from server");
        return mp_PowerFromServer;
    }
    return Utils::CalculateHeroPower(mp_Attack, mp_Armor, mp_HpMax);
}

void HeroModel::EquipArtifact(int artKey, int artStar) {
    m_ArtifactKey = artKey;
    m_ArtifactStar = artStar;
}

void HeroModel::CopyHeroEquipmentAndStone(const HeroModel& other) {
    // Only keys and ids are copied: the inventory is not touched, the other hero keeps its gear,
    // and the gem slots and m_StoneIndex of this hero stay as they were.
    m_WeaponKey = other.m_WeaponKey;
    m_ArmorKey = other.m_ArmorKey;
    m_ShoesKey = other.m_ShoesKey;
    m_AccessoryKey = other.m_AccessoryKey;
    m_ArtifactKey = other.m_ArtifactKey;
    m_ArtifactStar = other.m_ArtifactStar;
    m_StoneId = other.m_StoneId;
}

std::vector<int> HeroModel::GetListEquipmentKey() const {
    std::vector<int> keys;
    for (int key : {m_WeaponKey, m_ArmorKey, m_ShoesKey, m_AccessoryKey}) {
        if (key > 0) keys.push_back(key);
    }
    return keys;
}

std::shared_ptr<ItemArtifact> HeroModel::GetArtifact() const {
    if (m_ArtifactKey < 1) return nullptr;
    // A new object on each call, carrying only key and star; changing it does not change the hero.
    auto artifact = std::make_shared<ItemArtifact>();
    artifact->m_ItemKey = m_ArtifactKey;
    artifact->m_Star = m_ArtifactStar;
    return artifact;
}

std::vector<std::shared_ptr<ItemModel>> HeroModel::ReturnEquipmentAndArtifact() {
    std::vector<int> keys;
    // Slots are emptied while their keys are collected, so a second call finds nothing and cannot
    // return the same piece twice.
    for (int* slot : {&m_WeaponKey, &m_ArmorKey, &m_ShoesKey, &m_AccessoryKey}) {
        if (*slot > 0) keys.push_back(*slot);
        *slot = -1;
    }
    auto& inventory = PlayerInventory::GetInstance();
    const auto& db = DbManager::GetInstance();
    std::vector<std::shared_ptr<ItemModel>> returned;
    for (int key : keys) {
        inventory.ReturnItemEquipment(key, 1);
        // The inventory gets the item back even when no static copy exists; the returned list is
        // then shorter than the number of pieces taken off.
        if (auto copy = db.GetItemEquipmentCopy(key)) returned.push_back(copy);
    }
    if (m_ArtifactKey > 0) {
        inventory.ReturnArtifact(m_ArtifactKey, m_ArtifactStar, 1);
        if (auto copy = db.GetItemArtifactCopy(m_ArtifactKey)) {
            copy->m_Star = m_ArtifactStar;
            returned.push_back(copy);
        }
        // Cleared last, because the inventory call and the copy above still need the key and star.
        m_ArtifactKey = -1;
        m_ArtifactStar = -1;
    }
    return returned;
}

void HeroModel::SetStar(int star) {
    if (star < 2) star = 1;
    // The last row is taken as the highest star, so the table must be in ascending order: if it
    // ends at 13, a star of 15 becomes 13. With no usable last row the star is stored unclamped
    // and both caps stay.
    const auto& rows = DbManager::GetInstance().m_ListHeroMaxLevelData;
    if (rows.empty() || !rows.back()) {
        m_Star = star;
        return;
    }
    star = std::min(star, rows.back()->m_Star);
    m_Star = star;
    if (auto row = DbManager::GetInstance().GetMaxLevelByStar(star)) {
        m_MaxLevel = row->m_MaxLevel;
        // Above 6 stars the tier cap is fixed at 6, whatever the row says.
        m_MaxTier = star > 6 ? 6 : row->m_Tier;
    }
}

void HeroModel::SetTier(int tier) {
    // Only the lower end is clamped; a tier without a row is stored all the same and leaves the
    // level cap as it was.
    if (tier < 0) tier = 0;
    m_Tier = tier;
    if (auto row = DbManager::GetInstance().GetMaxLevelByTier(tier)) m_MaxLevel = row->m_MaxLevel;
}

void HeroModel::CalculateMaxLevelByStarAndTier() {
    std::shared_ptr<HeroMaxLevel> row;
    // Below tier 6 the tier decides the cap, and from tier 6 on the star does. Tier 3 with 5 stars
    // takes the row of tier 3; tier 6 with 8 stars takes the row of star 8. Tier 6 with fewer than
    // 6 stars finds no row and keeps the current cap.
    if (m_Tier < 6) {
        row = DbManager::GetInstance().GetMaxLevelByTier(m_Tier);
    } else if (m_Star >= 6) {
        row = DbManager::GetInstance().GetMaxLevelByStar(m_Star);
    }
    if (row && row->m_MaxLevel > 0) m_MaxLevel = row->m_MaxLevel;
}

void HeroModel::CalculateMaxHero(std::shared_ptr<std::vector<float>> maxPoints) {
    // The list is shared with the caller, not copied. A null one leaves the stats alone, but the
    // level still rises to the cap, which is worked out from the tier and star already set.
    lstMaxPoint = std::move(maxPoints);
    if (lstMaxPoint) ApplyStatList(*lstMaxPoint);
    CalculateMaxLevelByStarAndTier();
    m_Level = m_MaxLevel;
}

int HeroModel::GetMaxLevelByTier(int tier, int fallback) {
    if (auto row = DbManager::GetInstance().GetMaxLevelByTier(tier)) return row->m_MaxLevel;
    engine::Debug::LogWarning("------ No max level row for tier " + std::to_string(tier));
    return fallback;
}

int HeroModel::GetMaxLevelByStar(int star, int fallback) {
    const DbManager& db = DbManager::GetInstance();
    if (auto row = db.GetMaxLevelByStar(star)) return row->m_MaxLevel;
    // The table starts at the lowest star it caps: a hero of fewer stars shares that row's cap.
    std::shared_ptr<HeroMaxLevel> lowest;
    for (const auto& row : db.m_ListHeroMaxLevelData)
        if (row && (!lowest || row->m_Star < lowest->m_Star)) lowest = row;
    // Recurses at most once: the second call asks for the lowest star itself, which cannot be
    // below the lowest, so it ends in a row or the fallback.
    if (lowest && star < lowest->m_Star) return GetMaxLevelByStar(lowest->m_Star, fallback);
    engine::Debug::LogWarning("------ No max level row for star " + std::to_string(star));
    return fallback;
}

SkillType HeroModel::SetSkillType(const std::string& typeName) {
    // Every name other than "legend", the empty one included, counts as NORMAL.
    return Lower(typeName) == "legend" ? SkillType::LEGEND : SkillType::NORMAL;
}

HeroClass HeroModel::SetClassSkill(const std::string& className) {
    const std::string name = Lower(className);
    if (name == "assassin") return HeroClass::ASSASSIN;
    if (name == "warrior") return HeroClass::WARRIOR;
    // Two table names lead to the same class.
    if (name == "priest" || name == "support") return HeroClass::SUPPORT;
    if (name == "ranger") return HeroClass::RANGER;
    if (name == "mage") return HeroClass::MAGE;
    return HeroClass::UNKNOWN;
}

void HeroModel::SetClass(const std::string& className) { m_Class = SetClassSkill(className); }

void HeroModel::SetFaction(const std::string& factionName) {
    // A name that matches nothing overwrites the earlier faction with UNKNOWN; two spellings of
    // the abyss name are accepted.
    const std::string name = Lower(factionName);
    if (name == "dark")
        m_Faction = HeroFaction::DARK;
    else if (name == "light")
        m_Faction = HeroFaction::LIGHT;
    else if (name == "shadow")
        m_Faction = HeroFaction::SHADOW;
    else if (name == "fortress")
        m_Faction = HeroFaction::FORTRESS;
    else if (name == "forest")
        m_Faction = HeroFaction::FOREST;
    else if (name == "abyss" || name == "absyss")
        m_Faction = HeroFaction::ABYSS;
    else
        m_Faction = HeroFaction::UNKNOWN;
}

HeroClass HeroModel::ConvertServerHeroClassToClient(int classId) {
    HeroClass heroClass = Utils::ParseClass(classId);
    // Unlike SetClassSkill, this does not let UNKNOWN through to the caller.
    return heroClass == HeroClass::UNKNOWN ? HeroClass::ASSASSIN : heroClass;
}

HeroFaction HeroModel::ConvertServerHeroFactionToClient(int factionId) {
    HeroFaction faction = Utils::ParseFaction(factionId);
    return faction == HeroFaction::UNKNOWN ? HeroFaction::LIGHT : faction;
}

void HeroModel::SetBodyPart(const pbdson::PbBodyPart* bodyPart) {
    if (!bodyPart) return;
    if (bodyPart->hand() == 0) {
        engine::Debug::Log("gen none");
        return;
    }
    // An empty name keeps the current one, whereas ImportFromPbHero builds one from the hero id.
    if (!Utils::IsStringEmpty(bodyPart->name())) m_HeroName = bodyPart->name();
    TakeBodyGenes(*this, *bodyPart);
}

void HeroModel::ParseBodyPartFromDb(const std::vector<int>& lstBodyPart) {
    // The pointer order is the order of the table's numbers, so the two must change together. A
    // short list sets only the leading genes: three numbers change colour, shirt and ear.
    int* const genes[] = {&bodyColor, &shirtID, &genEar, &genHat, &genMouth, &genTail, &genEye, &genWeapon};
    for (size_t i = 0; i < std::size(genes) && i < lstBodyPart.size(); ++i) *genes[i] = lstBodyPart[i];
}

void HeroModel::RandomGen() {
    const DbManager& db = DbManager::GetInstance();
    genEar = DrawGene(db.lstGenEar, genEar);
    genHat = DrawGene(db.lstGenHat, genHat);
    genMouth = DrawGene(db.lstGenMouth, genMouth);
    genTail = DrawGene(db.lstGenTail, genTail);
    genEye = DrawGene(db.lstGenEye, genEye);
    genWeapon = DrawGene(db.lstGenWeapon, genWeapon);
    shirtID = engine::Random::Range(0, 4);
    bodyColor = engine::Random::Range(1, 6);
    // Runs after the draws so that the fixed values replace them; genHat is not assigned here and
    // keeps its draw.
    for (const auto& fixed : kFixedGenes) {
        if (fixed.heroKey != m_HeroKey) continue;
        bodyColor = fixed.color;
        shirtID = fixed.shirt;
        genEar = fixed.ear;
        genMouth = fixed.mouth;
        genTail = fixed.tail;
        genEye = fixed.eye;
        genWeapon = fixed.weapon;
    }
}

void HeroModel::ApplyStatList(const std::vector<float>& points) {
    HeroStatList::Apply(*this, points, TruncateToInt32);
}

void HeroModel::ImportFromPbHero(const pbdson::PbHero& pbHero) {
    m_HeroId = pbHero.id();
    m_Level = pbHero.level();
    m_IsHeroNFT = pbHero.nft();
    m_Stamina = pbHero.stamina();

    // Static data is reloaded only when the key changes, so a clone of the right template keeps
    // what it already has.
    if (m_HeroKey != pbHero.heroId()) {
        engine::Debug::Log("------ Update hero key " + std::to_string(m_HeroKey) + " to " +
                           std::to_string(pbHero.heroId()));
        m_HeroKey = pbHero.heroId();
        // The lists are replaced, never changed: a clone shares them with its template.
        if (auto source = DbManager::GetInstance().GetHeroModel(m_HeroKey)) {
            // Copied into a new list, so this hero does not share its skills with the template it
            // was looked up from.
            m_ListSkillId = std::make_shared<std::vector<int>>(*source->m_ListSkillId);
            m_Faction = source->m_Faction;
            m_Quality = source->m_Quality;
        } else {
            engine::Debug::LogWarning("------ Static hero not found for key " + std::to_string(m_HeroKey) +
                                      ", skills, faction and quality kept");
        }
    }

    const auto& info = pbHero.info();
    if (!info.empty()) {
        // The first number is the flag and the rest are levels: 1, 4, 2 gives true and the levels
        // 4 and 2. An empty list leaves both members as they were.
        m_CanGerma = info[0] == 1;
        m_ListLevelGerma = std::make_shared<std::vector<int>>(info.begin() + 1, info.end());
    }

    m_StoneId = pbHero.treasure();
    // The order matters: SetTier and SetStar each write m_MaxLevel from their own row, and the
    // last call then picks the one that applies to the pair.
    SetTier(pbHero.tier());
    SetStar(pbHero.star());
    CalculateMaxLevelByStarAndTier();

    m_ListIndexESkillActive->clear();
    // Uses the star as clamped by SetStar, so it must come after it; at 10 stars or fewer the list
    // stays empty.
    if (m_Star > 10) m_ListIndexESkillActive->assign(pbHero.skills().begin(), pbHero.skills().end());

    const auto& locked = pbHero.locked();
    // Every flag is rewritten, and those past the end of the list are cleared: 0, 1 leaves only
    // the crystal crown lock set.
    for (size_t i = 0; i < kLockFlags.size(); ++i) this->*kLockFlags[i] = i < locked.size() && locked[i] == 1;

    ApplyStatList(pbHero.point());

    const auto& gear = pbHero.aItem();
    // Gear is taken only as a complete set of six; with any other length the hero keeps the keys
    // it had.
    if (gear.size() == 6) {
        m_WeaponKey = gear[0];
        m_ArmorKey = gear[1];
        m_ShoesKey = gear[2];
        m_AccessoryKey = gear[3];
        m_ArtifactKey = gear[4];
        m_ArtifactStar = gear[5];
    }

    const auto& gems = pbHero.gems();
    if (gems.size() == 4) {
        // Gem ids travel as 64-bit numbers but are 32-bit item keys.
        int64_t* const slots[] = {&m_GemSlot1Key, &m_GemSlot2Key, &m_GemSlot3Key, &m_GemSlot4Key};
        for (size_t i = 0; i < 4; ++i) *slots[i] = static_cast<int32_t>(gems[i]);
    }

    if (const auto& bodyPart = pbHero.bodyPart()) {
        // The fallback name needs m_HeroId, which was set at the top.
        m_HeroName =
            Utils::IsStringEmpty(bodyPart->name()) ? "Zubo " + std::to_string(m_HeroId) : bodyPart->name();
        TakeBodyGenes(*this, *bodyPart);
    } else {
        engine::Debug::LogDebug("--------- BODEY PART NULL ROI");
    }

    // Family: breed count, two parents, creation time; a short list gives only what it holds.
    const auto& family = pbHero.family();
    // Leaves the whole method, so a step that does not depend on the family list belongs above
    // this line.
    if (family.empty()) return;
    m_BreedNum = static_cast<int>(family[0]);
    if (family.size() > 1) m_ParentID_1 = family[1];
    if (family.size() > 2) m_ParentID_2 = family[2];
    if (family.size() > 3) {
        m_TimeCreatedMiliseconds = family[3];
        // An age fixed at import time, not a running one: created at 1000 and imported at 61000
        // gives 60000 ms until the next import.
        m_TimeAdult = std::chrono::milliseconds(engine::Clock::UtcNowMs() - m_TimeCreatedMiliseconds);
    }
}
