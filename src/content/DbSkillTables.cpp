// Skill and gene tables: skills, extra skills, body-part skills, cat-part genes and shirts, with their
// look-ups.
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/JsonRecord.h"
#include "heroes/PartCat.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/SkillModel.h"

namespace {

using dbcells::CellInt;
using dbcells::CellText;

// The order is tied to the `byPart` array in `LoadDbGen`, which uses the same index. A name added
// or moved here needs the same change there.
const char* const kPartNames[] = {"ear", "hat", "mouth", "tail", "eye", "weapon"};

// Each element is read by member name with the record serializer, as the part files are written; the
// whole file is read in one parse.
template <class Fn>
void ForEachPart(const std::string& text, Fn&& fn) {
    // All records are read before the first callback runs, so a text that fails to read throws
    // without having handed over a single part.
    std::vector<PartCat> parts;
    if (!engine::json::Record<PartCat>::ListFromJson(text, parts))
        throw tablejson::TableError("a part record does not read: " + text.substr(0, 80));
    // Each part is moved into the callback, which takes it by value and owns it from then on.
    for (auto& part : parts) fn(std::move(part));
}

}  // namespace

// ---- Parse operations

DbManager::List<BodyPartSkillModel> DbManager::ParseBodyPartSkill(const std::string& json) {
    // Builds and returns a new list without touching the loaded tables; `LoadDbBodyPartSkill` is
    // what stores the result.
    List<BodyPartSkillModel> rows;
    for (const auto& row : dbcells::ParseTable(json)) {
        auto skill = std::make_shared<BodyPartSkillModel>();
        skill->body_id = CellInt(row, "body_id");
        skill->body_type = CellInt(row, "body_type");
        skill->skill_id = CellInt(row, "skill_id");
        rows.push_back(std::move(skill));
    }
    return rows;
}

bool DbManager::LoadDbBodyPartSkill(const std::string& json) {
    // Cleared before parsing, so if `ParseBodyPartSkill` throws, the look-ups find nothing rather
    // than the earlier rows.
    m_ListBodyPartSkill.clear();
    m_ListBodyPartSkill = ParseBodyPartSkill(json);
    return true;
}

bool DbManager::LoadDbHeroSkill(const std::string& json) {
    m_ListSkillModel.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto skill = std::make_shared<SkillModel>();
        skill->m_SkillId = CellInt(row, "id");
        skill->m_SkillName = CellText(row, "name");
        skill->m_SkillDesc = CellText(row, "description");
        skill->m_IconId = CellInt(row, "icon");
        // Only a trace line for this one id; the row is stored like the others.
        if (skill->m_SkillId == 1901) engine::Debug::Log("1901 " + skill->m_SkillName);
        m_ListSkillModel.push_back(std::move(skill));
    }
    engine::Debug::Log("------- Number skill in db: " + std::to_string(m_ListSkillModel.size()));
    return true;
}

bool DbManager::LoadDbHeroESkill(const std::string& json) {
    m_ListESkillModel.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto skill = std::make_shared<ESkillModel>();
        skill->m_SkillId = CellInt(row, "e_skill_id");
        skill->m_SkillName = CellText(row, "new_name");
        skill->m_SkillDesc = CellText(row, "desc");
        skill->m_HeroStarToUnlock = CellInt(row, "hero_level");
        skill->m_SkillOrder = CellInt(row, "order");
        m_ListESkillModel.push_back(std::move(skill));
    }
    return true;
}

bool DbManager::LoadDbGen(const std::string& dbGen) {
    // Paired with `kPartNames` by index: a part named "mouth" matches index 2 and goes to
    // `lstGenMouth`.
    std::vector<PartCat>* const byPart[] = {&lstGenEar,  &lstGenHat, &lstGenMouth,
                                            &lstGenTail, &lstGenEye, &lstGenWeapon};
    std::string report;
    ForEachPart(dbGen, [&](PartCat part) {
        for (const auto& group : part.lstGroupLayer) {
            // Collects the ids of parts that have at least one layer group without images. The
            // break keeps an id from being listed twice when several of its groups are empty. The
            // part is still stored.
            if (group.lstLayerImage.empty()) {
                report += std::to_string(part.genID) + " ";
                break;
            }
        }
        for (size_t i = 0; i < std::size(kPartNames); ++i) {
            // Pushes a copy, because the part is needed again for `lstGenAll`. A part whose name
            // matches none of the six ends up in `lstGenAll` only.
            if (part.mPart == kPartNames[i]) byPart[i]->push_back(part);
        }
        // This move must come last, since it leaves `part` without its contents for the checks
        // above.
        lstGenAll.push_back(std::move(part));
    });
    engine::Debug::Log(report);
    return true;
}

bool DbManager::LoadDbCatShirt(const std::string& dbShirt) {
    // Shirts go to their own list and not to `lstGenAll`, so this load does not make them visible
    // to `GetPartCatByGen`.
    ForEachPart(dbShirt, [&](PartCat part) { lstGenShirt.push_back(std::move(part)); });
    return true;
}

// ---- Look-ups

std::shared_ptr<SkillModel> DbManager::GetSkillModel(int skillId) const {
    // The first row with the id wins here, whereas `GetSkillByGuildSKillId` searches the same list
    // and takes the last. The two differ only when an id occurs twice.
    for (const auto& skill : m_ListSkillModel) {
        if (skill && skill->m_SkillId == skillId) return skill;
    }
    return nullptr;
}

// `genId` is compared with `body_id` alone. The body type plays no part, so the first row wins if
// an id occurs under two types.
std::shared_ptr<BodyPartSkillModel> DbManager::GetBodyPartskill(int genId) const {
    for (const auto& row : m_ListBodyPartSkill) {
        if (row && row->body_id == genId) return row;
    }
    return nullptr;
}

// The reverse of `GetBodyPartskill`: from a skill to the first body that carries it, or -1 when
// there is none.
int DbManager::GetBodyIdSkill(int skillId) const {
    for (const auto& row : m_ListBodyPartSkill) {
        if (row && row->skill_id == skillId) return row->body_id;
    }
    return -1;
}

// The pointer aims at an element inside `lstGenAll`. It holds only while that list keeps the
// element in place, so do not store it across a load that adds parts.
const PartCat* DbManager::GetPartCatByGen(int genId) const {
    for (const auto& part : lstGenAll) {
        if (part.genID == genId) return &part;
    }
    return nullptr;
}

// Points at the text inside the stored part, with the same lifetime as the result of
// `GetPartCatByGen`; nullptr means the gene is unknown.
const std::string* DbManager::GetHeroClass(int genId) const {
    const PartCat* part = GetPartCatByGen(genId);
    return part ? &part->mClass : nullptr;
}

const std::string* DbManager::GetHeroSkillType(int genId) const {
    const PartCat* part = GetPartCatByGen(genId);
    return part ? &part->mType : nullptr;
}
