/*
 * Turns one team of a player's profile into hero figures. ShowData keeps the profile and fills in
 * the name and avatar, then calls ChangeTeam, which can later be called alone to show another team
 * of the same player. For each entry of the chosen team, ModelOf builds a model from the hero
 * table and lays the entry's own looks and statistics over it.
 */
#include "tools/LiveSteamTeam.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"
#include "heroes/HeroHome2.h"
#include "heroes/PlayerAvatar.h"
#include "net/proto/Messages.h"
#include "state/models/HeroModel.h"

namespace {

// The first four stats and the two maxima are whole numbers cut to 32 bits, as the server sends them.
int64_t Cut32(int64_t v) { return static_cast<int32_t>(v); }

// Needs an entry that has a body part, since the pointer is dereferenced at once; ModelOf checks
// this.
void FillFromBodyPart(HeroModel& model, const pbdson::PbTeamHeroInfo& entry) {
    const pbdson::PbBodyPart& part = *entry.bodyPart();
    model.m_Faction = Utils::ParseFaction(part.faction());
    model.m_Class = Utils::ParseClass(part.clazz());
    model.bodyColor = part.factionColor();
    model.genEar = part.ears();
    model.genHat = part.hair();
    model.genMouth = part.mouth();
    model.genTail = part.tail();
    model.genEye = part.eyes();
    model.genWeapon = part.hand();
    model.shirtID = part.clothing();
    model.m_IsHeroNFT = true;
    model.m_HeroName = part.name();
    model.m_Level = entry.level();
    model.m_Star = entry.star();
    const std::vector<int64_t>& p = entry.point();
    // The highest index read below is 18, so at least 19 values are needed, and this test asks for
    // 20 or more. With fewer, the statistics stay as the hero table gave them.
    if (p.size() <= LiveSteamTeam::kMinPointsForStats) return;
    model.mp_Attack = Cut32(p[0]);
    model.mp_Armor = Cut32(p[1]);
    model.mp_Hp = Cut32(p[2]);
    model.mp_Speed = Cut32(p[3]);
    model.mp_SkillDamage = static_cast<float>(p[5]);
    model.mp_Precision = static_cast<float>(p[6]);
    model.mp_Block = static_cast<float>(p[7]);
    model.mp_Crit = static_cast<float>(p[8]);
    model.mp_CritDamage = static_cast<float>(p[9]);
    model.mp_ArmorBreak = static_cast<float>(p[10]);
    model.mp_ControlImmune = static_cast<float>(p[11]);
    model.mp_ReduceDamage = static_cast<float>(p[12]);
    model.mp_HolyDamage = static_cast<float>(p[13]);
    model.mp_HpMax = Cut32(p[16]);
    model.mp_RageMax = Cut32(p[18]);
}

}  // namespace

// An entry without a body part still gives a model, with the table's values untouched; ChangeTeam
// uses that to tell it apart from an unknown hero.
std::shared_ptr<HeroModel> LiveSteamTeam::ModelOf(const pbdson::PbTeamHeroInfo& entry) {
    auto model = DbManager::GetInstance().GetHeroModelCopy(entry.heroId());
    if (!model) {
        engine::Debug::Log("HeroList - Invalid hero key: " + std::to_string(entry.heroId()));
        return nullptr;
    }
    if (entry.bodyPart()) FillFromBodyPart(*model, entry);
    return model;
}

void LiveSteamTeam::ShowData(int index, std::shared_ptr<pbdson::PbUser> user) {
    // Stored before the null check, so a null user also turns later ChangeTeam calls into no-ops.
    pUser = std::move(user);
    if (!pUser) return;
    if (mName) mName->SetText(pUser->name());
    const std::vector<int32_t>& avatar = pUser->avatar();
    if (m_AvatarUser)
        m_AvatarUser->SetAvatarInfo(avatar.size() > 0 ? avatar[0] : 0, avatar.size() > 1 ? avatar[1] : 0,
                                    pUser->level());
    ChangeTeam(index);
}

void LiveSteamTeam::ChangeTeam(int index) {
    // The negative test must come before the conversion to size_t, which would turn -1 into a huge
    // index.
    if (!pUser || index < 0) return;
    const auto& team = pUser->team();
    size_t slot = 0;
    // The player's teams lie one after another in a single list: index 1 starts at entry 6 and
    // ends at entry 11. An index past the end runs the loop zero times.
    const size_t first = static_cast<size_t>(index) * kHeroesPerTeam;
    for (size_t i = first; i < first + kHeroesPerTeam && i < team.size() && slot < lstHero.size(); ++i) {
        auto model = ModelOf(team[i]);
        if (!model) continue;  // an unknown hero uses no slot
        HeroHome2* figure = lstHero[slot].get();
        // Advanced before the checks below, so a known hero uses up its place even when the figure
        // is missing or gets hidden. If entry 0 is unknown, entry 1 goes to figure 0.
        ++slot;
        if (!figure) continue;
        if (!team[i].bodyPart()) {
            figure->sceneObject()->SetActive(false);
            continue;
        }
        figure->sceneObject()->SetActive(true);
        figure->LoadHero(model);
    }
}
