#pragma once
// One friend, built from the server's user record: the friend's team and pets, the heart states and,
// when the record carries them, the friend's boss set.
#include <cstdint>
#include <memory>
#include <vector>

#include "formation/PetModel.h"
#include "net/proto/Messages.h"
#include "state/models/BossObject.h"
#include "state/models/HeroModel.h"

class FriendModel {
public:
    // Receive states.
    static constexpr int STT_NO_RECEIVE = 0;
    static constexpr int STT_HAVE_RECEIVE = 1;
    static constexpr int STT_RECEIVED = 2;
    // Give states.
    static constexpr int STT_DISABLE_GIVE = 0;
    static constexpr int STT_ENABLE_GIVE = 1;
    static constexpr int STT_GAVE = 2;

    FriendModel() = default;
    explicit FriendModel(const pbdson::PbUser& pbUser);

    pbdson::PbUser userInfo;
    int receiveHeartStt = 0;
    int giveHeartStatus = 0;
    int limitLevelAtkBoss = 0;  // level limit for attacking the friend's boss
    std::vector<std::shared_ptr<HeroModel>> listHero;
    std::vector<std::shared_ptr<PetModel>> lstPetModel;
    BossObject boss;
    int64_t timeLastLogin = 0;
    int power = 0;

    bool CheckHaveTeam() const { return !listHero.empty(); }
    std::shared_ptr<FriendModel> ShallowCopy() const { return std::make_shared<FriendModel>(*this); }
};
