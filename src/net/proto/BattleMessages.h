#pragma once

// Received battle records and their parts, and the forms of a prepared, replayed or verified battle.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/Envelope.h"
#include "net/proto/Message.h"
#include "net/proto/Messages.h"

namespace pbdson {

// A hero or pet in a battle.
class PbBattleHero final : public Message {
public:
    static constexpr int32_t kTypeKey = 20;

    int64_t heroId() const { return heroId_; }
    void set_heroId(int64_t value) { heroId_ = value; }
    int32_t pos() const { return pos_; }
    void set_pos(int32_t value) { pos_ = value; }
    // stats by index, as the hero stat list
    std::vector<float>& point() { return point_; }
    const std::vector<float>& point() const { return point_; }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t skin() const { return skin_; }
    void set_skin(int32_t value) { skin_ = value; }
    int64_t totalDamage() const { return totalDamage_; }
    void set_totalDamage(int64_t value) { totalDamage_ = value; }
    int64_t totalHeal() const { return totalHeal_; }
    void set_totalHeal(int64_t value) { totalHeal_ = value; }
    int64_t totalDef() const { return totalDef_; }
    void set_totalDef(int64_t value) { totalDef_ = value; }
    int32_t star() const { return star_; }
    void set_star(int32_t value) { star_ = value; }
    int32_t tier() const { return tier_; }
    void set_tier(int32_t value) { tier_ = value; }
    // the body parts and name
    const std::optional<PbBodyPart>& bodyPart() const { return bodyPart_; }
    void set_bodyPart(std::optional<PbBodyPart> value) { bodyPart_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    int64_t heroId_ = 0;
    int32_t pos_ = 0;
    std::vector<float> point_;
    int32_t level_ = 0;
    int32_t skin_ = 0;
    int64_t totalDamage_ = 0;
    int64_t totalHeal_ = 0;
    int64_t totalDef_ = 0;
    int32_t star_ = 0;
    int32_t tier_ = 0;
    std::optional<PbBodyPart> bodyPart_;
};

// A target of an attack.
class PbTarget final : public Message {
public:
    static constexpr int32_t kTypeKey = 46;

    int32_t team() const { return team_; }
    void set_team(int32_t value) { team_ = value; }
    int32_t position() const { return position_; }
    void set_position(int32_t value) { position_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t team_ = 0;
    int32_t position_ = 0;
};

// One effect on a hero.
class PbEffect final : public Message {
public:
    static constexpr int32_t kTypeKey = 28;

    int32_t team() const { return team_; }
    void set_team(int32_t value) { team_ = value; }
    int32_t position() const { return position_; }
    void set_position(int32_t value) { position_ = value; }
    int32_t effectId() const { return effectId_; }
    void set_effectId(int32_t value) { effectId_ = value; }
    std::vector<int64_t>& info() { return info_; }
    const std::vector<int64_t>& info() const { return info_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t team_ = 0;
    int32_t position_ = 0;
    int32_t effectId_ = 0;
    std::vector<int64_t> info_;
};

// The effects on one target.
class ListPbEffect final : public Message {
public:
    static constexpr int32_t kTypeKey = 14;

    std::vector<PbEffect>& aEffect() { return aEffect_; }
    const std::vector<PbEffect>& aEffect() const { return aEffect_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbEffect> aEffect_;
};

// One attack within a turn.
class PbHeroAttack final : public Message {
public:
    static constexpr int32_t kTypeKey = 30;

    int32_t team() const { return team_; }
    void set_team(int32_t value) { team_ = value; }
    int32_t position() const { return position_; }
    void set_position(int32_t value) { position_ = value; }
    int32_t skillIndex() const { return skillIndex_; }
    void set_skillIndex(int32_t value) { skillIndex_ = value; }
    std::vector<PbTarget>& aTarget() { return aTarget_; }
    const std::vector<PbTarget>& aTarget() const { return aTarget_; }
    // the effects of the attack, in groups
    std::vector<ListPbEffect>& aListEffect() { return aListEffect_; }
    const std::vector<ListPbEffect>& aListEffect() const { return aListEffect_; }
    int32_t round() const { return round_; }
    void set_round(int32_t value) { round_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t team_ = 0;
    int32_t position_ = 0;
    int32_t skillIndex_ = 0;
    std::vector<PbTarget> aTarget_;
    std::vector<ListPbEffect> aListEffect_;
    int32_t round_ = 0;
};

// One turn of one hero.
class PbHeroTurn final : public Message {
public:
    static constexpr int32_t kTypeKey = 31;

    // the round number
    int32_t round() const { return round_; }
    void set_round(int32_t value) { round_ = value; }
    int32_t team() const { return team_; }
    void set_team(int32_t value) { team_ = value; }
    int32_t position() const { return position_; }
    void set_position(int32_t value) { position_ = value; }
    int32_t anger() const { return anger_; }
    void set_anger(int32_t value) { anger_ = value; }
    // the attacks of the turn
    std::vector<PbHeroAttack>& aAttack() { return aAttack_; }
    const std::vector<PbHeroAttack>& aAttack() const { return aAttack_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t round_ = 0;
    int32_t team_ = 0;
    int32_t position_ = 0;
    int32_t anger_ = 0;
    std::vector<PbHeroAttack> aAttack_;
};

// One battle: both teams, every turn, the winner and the statistics.
class PbBattleResult final : public Message {
public:
    static constexpr int32_t kTypeKey = 24;

    // the winner of this battle
    int32_t teamWin() const { return teamWin_; }
    void set_teamWin(int32_t value) { teamWin_ = value; }
    // the heroes of team 1
    std::vector<PbBattleHero>& team1() { return team1_; }
    const std::vector<PbBattleHero>& team1() const { return team1_; }
    // the heroes of team 2
    std::vector<PbBattleHero>& team2() { return team2_; }
    const std::vector<PbBattleHero>& team2() const { return team2_; }
    std::vector<PbHeroTurn>& aTurn() { return aTurn_; }
    const std::vector<PbHeroTurn>& aTurn() const { return aTurn_; }
    int64_t team1Point() const { return team1Point_; }
    void set_team1Point(int64_t value) { team1Point_ = value; }
    int64_t team2Point() const { return team2Point_; }
    void set_team2Point(int64_t value) { team2Point_ = value; }
    int32_t star() const { return star_; }
    void set_star(int32_t value) { star_ = value; }
    int32_t heroSilver() const { return heroSilver_; }
    void set_heroSilver(int32_t value) { heroSilver_ = value; }
    int32_t maxRound() const { return maxRound_; }
    void set_maxRound(int32_t value) { maxRound_ = value; }
    std::vector<int64_t>& team1Statistic() { return team1Statistic_; }
    const std::vector<int64_t>& team1Statistic() const { return team1Statistic_; }
    std::vector<int64_t>& team2Statistic() { return team2Statistic_; }
    const std::vector<int64_t>& team2Statistic() const { return team2Statistic_; }
    std::vector<int32_t>& buffTeam() { return buffTeam_; }
    const std::vector<int32_t>& buffTeam() const { return buffTeam_; }
    // the attacking side's pet
    const std::optional<PbBattleHero>& atkPet() const { return atkPet_; }
    void set_atkPet(std::optional<PbBattleHero> value) { atkPet_ = std::move(value); }
    // the defending side's pet
    const std::optional<PbBattleHero>& defPet() const { return defPet_; }
    void set_defPet(std::optional<PbBattleHero> value) { defPet_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    int32_t teamWin_ = 0;
    std::vector<PbBattleHero> team1_;
    std::vector<PbBattleHero> team2_;
    std::vector<PbHeroTurn> aTurn_;
    int64_t team1Point_ = 0;
    int64_t team2Point_ = 0;
    int32_t star_ = 0;
    int32_t heroSilver_ = 0;
    int32_t maxRound_ = 0;
    std::vector<int64_t> team1Statistic_;
    std::vector<int64_t> team2Statistic_;
    std::vector<int32_t> buffTeam_;
    std::optional<PbBattleHero> atkPet_;
    std::optional<PbBattleHero> defPet_;
};

// A battle record: one or more battles between two sides, with the outcome and the rewards; the reply of
// every fight.
class PbListBattleResult final : public Message {
public:
    static constexpr int32_t kTypeKey = 38;

    // the battles of the record, in order; the score counts a battle whose teamWin is 1 for team 1 and one
    // whose teamWin is 2 for team 2
    std::vector<PbBattleResult>& aBattle() { return aBattle_; }
    const std::vector<PbBattleResult>& aBattle() const { return aBattle_; }
    // the overall winner: 1 (team 1) is shown as a win, any other value as a loss
    int32_t teamWin() const { return teamWin_; }
    void set_teamWin(int32_t value) { teamWin_ = value; }
    // the rewards received (received form of the reward list)
    std::vector<int64_t>& aBonus() { return aBonus_; }
    const std::vector<int64_t>& aBonus() const { return aBonus_; }
    // the attacking player as texts and numbers; the last number, when not negative, is the avatar frame id
    const std::optional<CommonVector>& attacker() const { return attacker_; }
    void set_attacker(std::optional<CommonVector> value) { attacker_ = std::move(value); }
    // the defending player, as attacker
    const std::optional<CommonVector>& defender() const { return defender_; }
    void set_defender(std::optional<CommonVector> value) { defender_ = std::move(value); }
    // the battle id
    int64_t battleId() const { return battleId_; }
    void set_battleId(int64_t value) { battleId_ = value; }
    // the battle type
    int32_t battleType() const { return battleType_; }
    void set_battleType(int32_t value) { battleType_ = value; }
    // mode-specific numbers
    const std::optional<CommonVector>& info() const { return info_; }
    void set_info(std::optional<CommonVector> value) { info_ = std::move(value); }
    // rewards in preview form of the reward list that form a reward choice when there are exactly two
    std::vector<int64_t>& aFakeBonus() { return aFakeBonus_; }
    const std::vector<int64_t>& aFakeBonus() const { return aFakeBonus_; }
    // the battle mode
    int32_t battleMode() const { return battleMode_; }
    void set_battleMode(int32_t value) { battleMode_ = value; }
    // the attacking player's power
    int64_t attackerPower() const { return attackerPower_; }
    void set_attackerPower(int64_t value) { attackerPower_ = value; }
    // the defending player's power
    int64_t defenderPower() const { return defenderPower_; }
    void set_defenderPower(int64_t value) { defenderPower_ = value; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbBattleResult> aBattle_;
    int32_t teamWin_ = 0;
    std::vector<int64_t> aBonus_;
    std::optional<CommonVector> attacker_;
    std::optional<CommonVector> defender_;
    int64_t battleId_ = 0;
    int32_t battleType_ = 0;
    std::optional<CommonVector> info_;
    std::vector<int64_t> aFakeBonus_;
    int32_t battleMode_ = 0;
    int64_t attackerPower_ = 0;
    int64_t defenderPower_ = 0;
};

// Received but not read by the client.
class PbInput final : public Message {
public:
    static constexpr int32_t kTypeKey = 33;

    int32_t turn() const { return turn_; }
    void set_turn(int32_t value) { turn_ = value; }
    std::vector<int32_t>& aPos() { return aPos_; }
    const std::vector<int32_t>& aPos() const { return aPos_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t turn_ = 0;
    std::vector<int32_t> aPos_;
};

// Received but not read by the client.
class PbBattlePrepare final : public Message {
public:
    static constexpr int32_t kTypeKey = 22;

    int32_t battleType() const { return battleType_; }
    void set_battleType(int32_t value) { battleType_ = value; }
    std::vector<int32_t>& ranInt() { return ranInt_; }
    const std::vector<int32_t>& ranInt() const { return ranInt_; }
    std::vector<PbBattleHero>& team1() { return team1_; }
    const std::vector<PbBattleHero>& team1() const { return team1_; }
    std::vector<PbBattleHero>& team2() { return team2_; }
    const std::vector<PbBattleHero>& team2() const { return team2_; }
    int32_t battleId() const { return battleId_; }
    void set_battleId(int32_t value) { battleId_ = value; }
    int32_t serviceVerify() const { return serviceVerify_; }
    void set_serviceVerify(int32_t value) { serviceVerify_ = value; }
    int32_t attackId() const { return attackId_; }
    void set_attackId(int32_t value) { attackId_ = value; }
    int32_t oppId() const { return oppId_; }
    void set_oppId(int32_t value) { oppId_ = value; }
    int32_t numberRound() const { return numberRound_; }
    void set_numberRound(int32_t value) { numberRound_ = value; }
    std::vector<PbInput>& inputs() { return inputs_; }
    const std::vector<PbInput>& inputs() const { return inputs_; }
    int32_t heroSilver() const { return heroSilver_; }
    void set_heroSilver(int32_t value) { heroSilver_ = value; }
    int32_t autoMode() const { return autoMode_; }
    void set_autoMode(int32_t value) { autoMode_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t battleType_ = 0;
    std::vector<int32_t> ranInt_;
    std::vector<PbBattleHero> team1_;
    std::vector<PbBattleHero> team2_;
    int32_t battleId_ = 0;
    int32_t serviceVerify_ = 0;
    int32_t attackId_ = 0;
    int32_t oppId_ = 0;
    int32_t numberRound_ = 0;
    std::vector<PbInput> inputs_;
    int32_t heroSilver_ = 0;
    int32_t autoMode_ = 0;
};

// Received but not read by the client.
class PbBattleReplay final : public Message {
public:
    static constexpr int32_t kTypeKey = 23;

    const std::optional<PbBattlePrepare>& preparedBattle() const { return preparedBattle_; }
    void set_preparedBattle(std::optional<PbBattlePrepare> value) { preparedBattle_ = std::move(value); }
    std::vector<PbInput>& aInput() { return aInput_; }
    const std::vector<PbInput>& aInput() const { return aInput_; }

private:
    template <class>
    friend struct FieldTable;

    std::optional<PbBattlePrepare> preparedBattle_;
    std::vector<PbInput> aInput_;
};

// Received but not read by the client.
class PbBattleVerify final : public Message {
public:
    static constexpr int32_t kTypeKey = 25;

    int32_t battleId() const { return battleId_; }
    void set_battleId(int32_t value) { battleId_ = value; }
    std::vector<PbInput>& aInput() { return aInput_; }
    const std::vector<PbInput>& aInput() const { return aInput_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t battleId_ = 0;
    std::vector<PbInput> aInput_;
};

// Received but not read by the client.
class PbBattleInfo final : public Message {
public:
    static constexpr int32_t kTypeKey = 21;

    int32_t mode() const { return mode_; }
    void set_mode(int32_t value) { mode_ = value; }
    const std::optional<Bytes>& data() const { return data_; }
    void set_data(std::optional<Bytes> value) { data_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    int32_t mode_ = 0;
    std::optional<Bytes> data_;
};

// Received but not read by the client.
class PbListBattleInfo final : public Message {
public:
    static constexpr int32_t kTypeKey = 37;

    std::vector<PbBattleInfo>& aBattle() { return aBattle_; }
    const std::vector<PbBattleInfo>& aBattle() const { return aBattle_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbBattleInfo> aBattle_;
};

}  // namespace pbdson
