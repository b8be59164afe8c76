#pragma once
// One side of the live-stream viewer: the player's name, avatar and six hero figures of one team.
#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine
namespace pbdson {
class PbTeamHeroInfo;
class PbUser;
}  // namespace pbdson
class HeroHome2;
class HeroModel;
class PlayerAvatar;

class LiveSteamTeam : public engine::Behaviour {
public:
    static constexpr int kHeroesPerTeam = 6;
    // More point values than this carry the hero's statistics.
    static constexpr size_t kMinPointsForStats = 19;

    engine::Ref<engine::Text> mName;
    engine::Ref<PlayerAvatar> m_AvatarUser;
    std::array<engine::Ref<HeroHome2>, kHeroesPerTeam> lstHero;
    std::shared_ptr<pbdson::PbUser> pUser;

    void ShowData(int index, std::shared_ptr<pbdson::PbUser> user);
    void ChangeTeam(int index);

    // The static model of the entry's hero filled from its body part, level, star and (with more than
    // 19 values) its points; null (logged) for a key the hero table does not hold.
    static std::shared_ptr<HeroModel> ModelOf(const pbdson::PbTeamHeroInfo& entry);
};
