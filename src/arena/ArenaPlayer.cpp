/*
 * Turns a user message from the server into the player record the arena screens work with, and
 * that record into the data of the player info view. The import builds the hero and pet lists in
 * full on the side and puts them into the object at the end. Rank, server id and the line-up
 * switch are not part of the message and are left to the caller.
 */
#include "arena/ArenaPlayer.h"

#include <array>
#include <string>
#include <utility>

#include "arena/PlayerInfoData.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "net/proto/Messages.h"
#include "state/models/BodyGenes.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStatList.h"

namespace {

// The pet fields the arenas do not send.
constexpr int64_t kPetLevel = 123;
constexpr int64_t kPetPower = -1;

// The guild battle skills sit at these indexes of clanSkill; 1 means active.
constexpr std::array<size_t, 4> kBattleSkillIndexes{3, 7, 11, 15};

// The order of the slots is the order in which TakeGems deals out the list.
constexpr std::array kGemSlots{&HeroModel::m_GemSlot1Key, &HeroModel::m_GemSlot2Key,
                               &HeroModel::m_GemSlot3Key, &HeroModel::m_GemSlot4Key};

// A list of one to four gems fills the slots in order and the rest become 0; an empty list keeps the
// static keys.
void TakeGems(HeroModel& hero, const std::vector<int64_t>& gems) {
    if (gems.empty()) return;
    // Gems {5, 9} give the slots 5, 9, 0, 0; anything after the fourth gem is ignored.
    for (size_t i = 0; i < kGemSlots.size(); ++i) hero.*kGemSlots[i] = i < gems.size() ? gems[i] : 0;
}

// Starts from a copy of the static hero, so the player's level, star, genes, gems and stats do not
// leak into the shared record.
std::shared_ptr<HeroModel> TeamHero(const pbdson::PbTeamHeroInfo& entry) {
    auto hero = DbManager::GetInstance().GetHeroModelCopy(entry.heroId());
    // An unknown key keeps its place as an empty slot.
    if (!hero) return HeroModel::GenNullHeroModel();
    hero->m_Level = entry.level();
    hero->m_Star = entry.star();
    // The body part is optional: without it the hero keeps its static name and is not marked as an
    // NFT here.
    if (const auto& body = entry.bodyPart()) {
        TakeBodyGenes(*hero, *body);
        hero->m_IsHeroNFT = true;
        hero->m_HeroName = body->name();
    }
    TakeGems(*hero, entry.gems());
    // The conversion passed in returns each value unchanged, so the stats are taken as sent.
    HeroStatList::Apply(*hero, entry.point(), [](int64_t v) { return v; });
    return hero;
}

// Gives "3,1" for {3, 1} and an empty text for an empty list; used for the log line of the import.
std::string Joined(const std::vector<int32_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

}  // namespace

// Both lists start empty rather than null, and the other constructors delegate here to get the
// same start.
ArenaPlayer::ArenaPlayer()
    : m_ListHeroModel(std::make_shared<std::vector<std::shared_ptr<HeroModel>>>()),
      m_ListPetModel(std::make_shared<std::vector<std::shared_ptr<PetModel>>>()) {}

ArenaPlayer::ArenaPlayer(const pbdson::PbUser& pbUser) : ArenaPlayer() { ImportFromPbUser(pbUser); }

ArenaPlayer::ArenaPlayer(int avatar, int level, int64_t userId, std::string playername, int64_t power,
                         std::string guildName)
    : ArenaPlayer() {
    m_Avatar = avatar;
    m_Level = level;
    m_UserId = userId;
    m_Playername = std::move(playername);
    m_Power = power;
    m_GuildName = std::move(guildName);
}

// Importing into a used object mixes two behaviours: guild name and arena points are reset when
// the message lacks them, while the avatar fields and the frame keep their former values.
void ArenaPlayer::ImportFromPbUser(const pbdson::PbUser& cvPlayer) {
    m_GuildName = cvPlayer.clanInfo() && !cvPlayer.clanInfo()->aString().empty()
                      ? cvPlayer.clanInfo()->aString()[0]
                      : std::string();
    if (cvPlayer.avatar().size() > 0) m_TypeAvatar = cvPlayer.avatar()[0];
    if (cvPlayer.avatar().size() > 1) m_Avatar = cvPlayer.avatar()[1];
    if (cvPlayer.userInfo() && !cvPlayer.userInfo()->aLong().empty())
        m_AvatarFrameId = static_cast<int>(cvPlayer.userInfo()->aLong()[0]);
    m_Level = cvPlayer.level();
    m_UserId = cvPlayer.id();
    m_Playername = cvPlayer.name();
    m_Power = cvPlayer.power();
    m_ArenaPoint = cvPlayer.info() && !cvPlayer.info()->aLong().empty()
                       ? static_cast<int>(cvPlayer.info()->aLong()[0])
                       : 0;

    const auto& pets = cvPlayer.teamPet();
    engine::Debug::Log("----------- DATA PET:" + std::to_string(pets.size()));
    engine::Debug::Log("----------- Count hero: " + std::to_string(cvPlayer.team().size()));
    engine::Debug::Log(Joined(pets));
    // The list [7, 2, 9] yields one pet, id 7 with tier 2.
    auto petList = std::make_shared<std::vector<std::shared_ptr<PetModel>>>();
    // Pairs of [pet id, tier]; a trailing odd value is ignored.
    for (size_t i = 0; i + 1 < pets.size(); i += 2)
        petList->push_back(
            std::make_shared<PetModel>(int64_t{pets[i]}, int64_t{pets[i + 1]}, kPetLevel, kPetPower));

    // Each team entry adds exactly one element, an empty slot for an unknown hero, so positions in
    // the list match those in the message.
    auto heroList = std::make_shared<std::vector<std::shared_ptr<HeroModel>>>();
    for (const auto& entry : cvPlayer.team()) heroList->push_back(TeamHero(entry));

    const auto& skills = cvPlayer.clanSkill();
    // The state is a count from 0 to 4. A list of 8 values with 1 at indexes 3 and 7 gives 2;
    // indexes 11 and 15 fall outside it and are skipped.
    m_GuildSkillState = 0;
    for (size_t index : kBattleSkillIndexes)
        if (index < skills.size() && skills[index] == 1) ++m_GuildSkillState;

    // The old lists are replaced, not edited, so player info data made before a new import still
    // shows the earlier line-up.
    m_ListHeroModel = std::move(heroList);
    m_ListPetModel = std::move(petList);
}

PlayerInfoData ArenaPlayer::ToPlayerInfoData() const {
    PlayerInfoData data(m_UserId, m_Playername, m_TypeAvatar, m_Avatar, m_Level, m_GuildName, m_ListHeroModel,
                        m_Power, m_AvatarFrameId, m_GuildSkillState);
    // The pets are not among the constructor's arguments and have to be set separately.
    data.m_LstPetModel = m_ListPetModel;
    return data;
}

// Only records the choice and its message. ToPlayerInfoData does not pass them on, so a screen has
// to read them from this object.
void ArenaPlayer::DisableShowingPlayerLineup(std::string msgForDisable) {
    m_AllowShowPlayerLineUp = false;
    m_MessageForNotShowingPlayerLineup = std::move(msgForDisable);
}
