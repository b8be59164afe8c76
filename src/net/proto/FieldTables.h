/*
 * Maps each message class to its wire fields at compile time, holding only types and constants and
 * no functions. A specialization of FieldTable exposes a Fields pack named type, and each Field in
 * it ties one number to a pointer to a private data member, which the message classes permit by
 * befriending FieldTable. A table names only members of its own message and never another table,
 * so nested messages are followed through the member's type and the tables may stand in any order.
 * KnownTypes and kTypeNames then list the same types as a type list and as text, both indexed by a
 * message's kTypeKey. Adding a message therefore touches its class, a table here and both lists,
 * and an insertion in the middle shifts the key of each type after it.
 */
#pragma once

// The wire layout of every message: one table per message, fields in ascending number order.
// These tables are the only place that names field numbers; the codec routines are generated from them.

#include <array>
#include <string_view>

#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace pbdson {

// Carries one entry purely in its template arguments, so no object has to be created to read it.
// Because Member is auto, the pointer's full type is deduced: Field<2, &PbTarget::position_> holds
// an int32_t PbTarget::*, which gives both the owning class and the value type. Changing a
// member's type in its class thus changes what the entry describes without any edit here.
template <int Number, auto Member>
struct Field {
    // The number the field has on the wire. It is scoped to its message, so 1 can mean the session
    // in RequestData and the action id in PbAction.
    static constexpr int number = Number;
    // Applied as message.*member, this reaches the private storage directly and goes past the
    // accessors. Access is checked where the pointer is named, inside a FieldTable specialization,
    // so code that receives the constant needs no friendship of its own.
    static constexpr auto member = Member;
};

// An empty tag whose only content is its parameter pack; code unpacks it by matching Fields<F...>.
// The pack order is the ascending number order, so a new entry goes where its number fits and not
// simply at the end.
template <class... F>
struct Fields {};

// clang-format off

template <> struct FieldTable<RequestData> {
    using type = Fields<
        Field<1, &RequestData::session_>,
        Field<2, &RequestData::actions_>>;
};

// The list has number 2, as the actions of RequestData do, and number 1 has no entry. Moving it to
// 1 to close the gap would change the wire layout.
template <> struct FieldTable<ResponseData> {
    using type = Fields<
        Field<2, &ResponseData::aAction_>>;
};

// The layout stops at data_, which is plain bytes at this level. The message inside is a separate
// one with its own table, chosen by actionId_, so decoding an action does not by itself decode its
// payload.
template <> struct FieldTable<PbAction> {
    using type = Fields<
        Field<1, &PbAction::actionId_>,
        Field<2, &PbAction::data_>>;
};

// Numbers and texts are two independent lists, so their order relative to each other is not kept.
// The arguments 7, "a", 9 become aLong_ {7, 9} and aString_ {"a"}, and a reader has to know which
// position in which list it wants.
template <> struct FieldTable<CommonVector> {
    using type = Fields<
        Field<1, &CommonVector::aLong_>,
        Field<2, &CommonVector::aString_>>;
};

// Keeps group boundaries that one flat CommonVector would lose: the rows {1, 2} and {3} stay two
// elements instead of merging into 1, 2, 3.
template <> struct FieldTable<ListCommonVector> {
    using type = Fields<
        Field<1, &ListCommonVector::aVector_>>;
};

// Adds a third level above ListCommonVector, so a single number is found by table, then row, then
// position. A change to the CommonVector table reaches this message too.
template <> struct FieldTable<BigListCommonVector> {
    using type = Fields<
        Field<1, &BigListCommonVector::bigVector_>>;
};

template <> struct FieldTable<Login> {
    using type = Fields<
        Field<1, &Login::session_>,
        Field<2, &Login::user_>,
        Field<3, &Login::aHeroId_>,
        Field<4, &Login::aMsg_>,
        Field<5, &Login::aHero_>>;
};

// Numbers run from 1 to 19 without a gap, so 20 is the next one free. An existing entry must keep
// its number even if a neighbour is dropped: giving clanSkill_ the number 18 would make it take
// what the other side sends as email_.
template <> struct FieldTable<PbUser> {
    using type = Fields<
        Field<1, &PbUser::id_>,
        Field<2, &PbUser::username_>,
        Field<3, &PbUser::name_>,
        Field<4, &PbUser::gold_>,
        Field<5, &PbUser::gem_>,
        Field<6, &PbUser::power_>,
        Field<7, &PbUser::exp_>,
        Field<8, &PbUser::level_>,
        Field<9, &PbUser::avatar_>,
        Field<10, &PbUser::vipInfo_>,
        Field<11, &PbUser::team_>,
        Field<12, &PbUser::clanInfo_>,
        Field<13, &PbUser::info_>,
        Field<14, &PbUser::teamPet_>,
        Field<15, &PbUser::facebook_>,
        Field<16, &PbUser::userInfo_>,
        Field<17, &PbUser::pelk_>,
        Field<18, &PbUser::email_>,
        Field<19, &PbUser::clanSkill_>>;
};

// Shares many member names with PbHero but not their numbers. Only id_ and heroId_ agree; level_
// is 3 here and 5 there, star_ 4 and 7, point_ 5 and 4, skin_ 6 and 13, bodyPart_ 7 and 14, gems_
// 8 and 17. Entries cannot be copied between the two tables.
template <> struct FieldTable<PbTeamHeroInfo> {
    using type = Fields<
        Field<1, &PbTeamHeroInfo::id_>,
        Field<2, &PbTeamHeroInfo::heroId_>,
        Field<3, &PbTeamHeroInfo::level_>,
        Field<4, &PbTeamHeroInfo::star_>,
        Field<5, &PbTeamHeroInfo::point_>,
        Field<6, &PbTeamHeroInfo::skin_>,
        Field<7, &PbTeamHeroInfo::bodyPart_>,
        Field<8, &PbTeamHeroInfo::gems_>>;
};

template <> struct FieldTable<PbListUser> {
    using type = Fields<
        Field<1, &PbListUser::aUser_>,
        Field<2, &PbListUser::name_>,
        Field<3, &PbListUser::myRank_>,
        Field<4, &PbListUser::myInfo_>>;
};

template <> struct FieldTable<TopBattle> {
    using type = Fields<
        Field<1, &TopBattle::userId_>,
        Field<2, &TopBattle::name_>,
        Field<3, &TopBattle::rank_>,
        Field<4, &TopBattle::level_>,
        Field<5, &TopBattle::trophy_>,
        Field<6, &TopBattle::stealTrophy_>>;
};

template <> struct FieldTable<ListTopBattle> {
    using type = Fields<
        Field<1, &ListTopBattle::aTop10_>,
        Field<2, &ListTopBattle::aTop_>>;
};

// One of three hero layouts, next to PbTeamHeroInfo and PbBattleHero, each numbered on its own.
// point_, for example, is 4 here, 5 in the team form and 3 in the battle form.
template <> struct FieldTable<PbHero> {
    using type = Fields<
        Field<1, &PbHero::id_>,
        Field<2, &PbHero::heroId_>,
        Field<3, &PbHero::position_>,
        Field<4, &PbHero::point_>,
        Field<5, &PbHero::level_>,
        Field<6, &PbHero::tier_>,
        Field<7, &PbHero::star_>,
        Field<8, &PbHero::aItem_>,
        Field<9, &PbHero::treasure_>,
        Field<10, &PbHero::locked_>,
        Field<11, &PbHero::info_>,
        Field<12, &PbHero::skills_>,
        Field<13, &PbHero::skin_>,
        Field<14, &PbHero::bodyPart_>,
        Field<15, &PbHero::nft_>,
        Field<16, &PbHero::stamina_>,
        Field<17, &PbHero::gems_>,
        Field<18, &PbHero::family_>>;
};

// PbBattleHero embeds this message, so a change here also alters the battle records that contain
// it. Member names play no part in the numbering: renaming clazz_ needs a matching edit in this
// line but leaves number 9 as it is.
template <> struct FieldTable<PbBodyPart> {
    using type = Fields<
        Field<1, &PbBodyPart::mouth_>,
        Field<2, &PbBodyPart::hair_>,
        Field<3, &PbBodyPart::hand_>,
        Field<4, &PbBodyPart::eyes_>,
        Field<5, &PbBodyPart::ears_>,
        Field<6, &PbBodyPart::tail_>,
        Field<7, &PbBodyPart::faction_>,
        Field<8, &PbBodyPart::factionColor_>,
        Field<9, &PbBodyPart::clazz_>,
        Field<10, &PbBodyPart::name_>,
        Field<11, &PbBodyPart::clothing_>>;
};

template <> struct FieldTable<PbListHero> {
    using type = Fields<
        Field<1, &PbListHero::aHero_>>;
};

template <> struct FieldTable<PbItem> {
    using type = Fields<
        Field<1, &PbItem::id_>,
        Field<2, &PbItem::itemId_>,
        Field<3, &PbItem::heroId_>>;
};

// The first three numbers follow the pattern of PbItem, with the own id, the kind and the hero id.
// The two part at 4, where PbItem has no entry.
template <> struct FieldTable<PbStoneSoul> {
    using type = Fields<
        Field<1, &PbStoneSoul::id_>,
        Field<2, &PbStoneSoul::stoneId_>,
        Field<3, &PbStoneSoul::heroId_>,
        Field<4, &PbStoneSoul::level_>,
        Field<5, &PbStoneSoul::number_>>;
};

template <> struct FieldTable<PbIdentifySlot> {
    using type = Fields<
        Field<1, &PbIdentifySlot::id_>,
        Field<2, &PbIdentifySlot::level_>,
        Field<3, &PbIdentifySlot::point_>,
        Field<4, &PbIdentifySlot::count_>,
        Field<5, &PbIdentifySlot::desc_>>;
};

template <> struct FieldTable<PbMail> {
    using type = Fields<
        Field<1, &PbMail::id_>,
        Field<2, &PbMail::title_>,
        Field<3, &PbMail::message_>,
        Field<4, &PbMail::bonus_>,
        Field<5, &PbMail::receive_>,
        Field<6, &PbMail::time_>,
        Field<7, &PbMail::senderId_>>;
};

// A wrapper with one field. An action's payload is a single message, so a list has to sit inside
// an outer message to be sent as one; PbListHero, ListMsg, ClanList, ListActivity and ListTower
// have the same shape.
template <> struct FieldTable<PbListMail> {
    using type = Fields<
        Field<1, &PbListMail::aMail_>>;
};

template <> struct FieldTable<ChatMsg> {
    using type = Fields<
        Field<1, &ChatMsg::reqTime_>,
        Field<2, &ChatMsg::message_>,
        Field<3, &ChatMsg::type_>,
        Field<4, &ChatMsg::msgId_>,
        Field<5, &ChatMsg::removeIds_>,
        Field<6, &ChatMsg::user_>,
        Field<7, &ChatMsg::info_>,
        Field<8, &ChatMsg::hero_>>;
};

template <> struct FieldTable<ChatHistory> {
    using type = Fields<
        Field<1, &ChatHistory::aChat_>,
        Field<2, &ChatHistory::number_>>;
};

template <> struct FieldTable<MsgLog> {
    using type = Fields<
        Field<1, &MsgLog::id_>,
        Field<2, &MsgLog::message_>,
        Field<3, &MsgLog::time_>>;
};

template <> struct FieldTable<ListMsg> {
    using type = Fields<
        Field<1, &ListMsg::aMsg_>>;
};

template <> struct FieldTable<BonusProto> {
    using type = Fields<
        Field<1, &BonusProto::title_>,
        Field<2, &BonusProto::aDetail_>>;
};

// title_ is number 1 both here and in BonusProto without a clash, because each nesting level
// counts its own numbers.
template <> struct FieldTable<ListBonusProto> {
    using type = Fields<
        Field<1, &ListBonusProto::title_>,
        Field<2, &ListBonusProto::aBonus_>>;
};

template <> struct FieldTable<ClanInfor> {
    using type = Fields<
        Field<1, &ClanInfor::id_>,
        Field<2, &ClanInfor::name_>,
        Field<3, &ClanInfor::owner_>,
        Field<4, &ClanInfor::ownerName_>,
        Field<5, &ClanInfor::numberMember_>,
        Field<6, &ClanInfor::maxMember_>,
        Field<7, &ClanInfor::trophy_>,
        Field<8, &ClanInfor::joinRule_>,
        Field<9, &ClanInfor::joinTrophy_>,
        Field<10, &ClanInfor::member_>,
        Field<11, &ClanInfor::status_>,
        Field<12, &ClanInfor::activityLog_>,
        Field<13, &ClanInfor::level_>,
        Field<14, &ClanInfor::exp_>,
        Field<15, &ClanInfor::maxExp_>,
        Field<16, &ClanInfor::info_>,
        Field<17, &ClanInfor::avatar_>>;
};

template <> struct FieldTable<ClanList> {
    using type = Fields<
        Field<1, &ClanList::clan_>>;
};

// Numbers jump from 14 to 23, and 15 to 22 have no entry. The position in the pack therefore
// cannot stand in for the number: clanDonated_ is the fifteenth entry but has number 23. Only
// Field::number gives the right value.
template <> struct FieldTable<ClanMember> {
    using type = Fields<
        Field<1, &ClanMember::id_>,
        Field<2, &ClanMember::name_>,
        Field<3, &ClanMember::trophy_>,
        Field<4, &ClanMember::warPoint_>,
        Field<5, &ClanMember::level_>,
        Field<6, &ClanMember::receiveTroop_>,
        Field<7, &ClanMember::sendTroop_>,
        Field<8, &ClanMember::isNew_>,
        Field<9, &ClanMember::position_>,
        Field<10, &ClanMember::vip_>,
        Field<11, &ClanMember::rankTrophy_>,
        Field<12, &ClanMember::avatar_>,
        Field<13, &ClanMember::curDonated_>,
        Field<14, &ClanMember::avatarFrame_>,
        Field<23, &ClanMember::clanDonated_>,
        Field<24, &ClanMember::kungfuClan_>,
        Field<25, &ClanMember::lastAction_>>;
};

// Members named as in PbUser have their own numbers here: avatar_ is 7 against 9 there, power_ 5
// against 6, and teamPet_ 13 against 14.
template <> struct FieldTable<PbWarClanUser> {
    using type = Fields<
        Field<1, &PbWarClanUser::userId_>,
        Field<2, &PbWarClanUser::name_>,
        Field<3, &PbWarClanUser::level_>,
        Field<4, &PbWarClanUser::aHero_>,
        Field<5, &PbWarClanUser::power_>,
        Field<6, &PbWarClanUser::numberAttack_>,
        Field<7, &PbWarClanUser::avatar_>,
        Field<8, &PbWarClanUser::clanPosition_>,
        Field<9, &PbWarClanUser::atk1_>,
        Field<10, &PbWarClanUser::atk2_>,
        Field<11, &PbWarClanUser::mostAtk_>,
        Field<12, &PbWarClanUser::bonusAtk_>,
        Field<13, &PbWarClanUser::teamPet_>,
        Field<14, &PbWarClanUser::status_>,
        Field<15, &PbWarClanUser::teamStatus_>>;
};

template <> struct FieldTable<PbListWarClanUser> {
    using type = Fields<
        Field<1, &PbListWarClanUser::clanId_>,
        Field<2, &PbListWarClanUser::memberRequired_>,
        Field<3, &PbListWarClanUser::aUser_>>;
};

// Entries must repeat the class's spelling exactly, including hornor_ and aevent_, or the pointer
// to member does not compile. This type stands first in KnownTypes, which makes its key 0.
template <> struct FieldTable<ActivityLog> {
    using type = Fields<
        Field<1, &ActivityLog::id_>,
        Field<2, &ActivityLog::oppId_>,
        Field<3, &ActivityLog::oppName_>,
        Field<4, &ActivityLog::clanName_>,
        Field<5, &ActivityLog::hero_>,
        Field<6, &ActivityLog::trophy_>,
        Field<7, &ActivityLog::silver_>,
        Field<8, &ActivityLog::hornor_>,
        Field<9, &ActivityLog::revenge_>,
        Field<10, &ActivityLog::type_>,
        Field<11, &ActivityLog::time_>,
        Field<12, &ActivityLog::replay_>,
        Field<13, &ActivityLog::aevent_>,
        Field<14, &ActivityLog::isWin_>,
        Field<15, &ActivityLog::wanted_>,
        Field<16, &ActivityLog::wantedgold_>>;
};

template <> struct FieldTable<ListActivity> {
    using type = Fields<
        Field<1, &ListActivity::aLog_>>;
};

template <> struct FieldTable<PbBraveTrial> {
    using type = Fields<
        Field<1, &PbBraveTrial::stage_>,
        Field<2, &PbBraveTrial::chestAward_>,
        Field<3, &PbBraveTrial::aStage_>,
        Field<4, &PbBraveTrial::aHero_>,
        Field<5, &PbBraveTrial::chestBonus_>,
        Field<6, &PbBraveTrial::badgeInfo_>,
        Field<7, &PbBraveTrial::aMarket_>>;
};

template <> struct FieldTable<PbStage> {
    using type = Fields<
        Field<1, &PbStage::username_>,
        Field<2, &PbStage::name_>,
        Field<3, &PbStage::vip_>,
        Field<4, &PbStage::level_>,
        Field<5, &PbStage::rankPvp_>,
        Field<6, &PbStage::awards_>,
        Field<7, &PbStage::atkPower_>,
        Field<8, &PbStage::aHero_>,
        Field<9, &PbStage::serverId_>,
        Field<10, &PbStage::avatar_>,
        Field<11, &PbStage::clanName_>,
        Field<12, &PbStage::petId_>,
        Field<13, &PbStage::extraAwards_>>;
};

template <> struct FieldTable<PbLabyrinth> {
    using type = Fields<
        Field<1, &PbLabyrinth::userId_>,
        Field<2, &PbLabyrinth::countdown_>,
        Field<3, &PbLabyrinth::floor_>,
        Field<4, &PbLabyrinth::maxFloor_>,
        Field<5, &PbLabyrinth::relicId_>,
        Field<6, &PbLabyrinth::aHero_>,
        Field<7, &PbLabyrinth::maps_>,
        Field<8, &PbLabyrinth::fishingStatus_>,
        Field<9, &PbLabyrinth::mapMode_>>;
};

// Resembles PbStage in part but is numbered separately: aHero_ is 3 here and 8 there, petId_ 4 and
// 12, atkPower_ 10 and 7.
template <> struct FieldTable<PbLabyrinthStage> {
    using type = Fields<
        Field<1, &PbLabyrinthStage::type_>,
        Field<2, &PbLabyrinthStage::aBonus_>,
        Field<3, &PbLabyrinthStage::aHero_>,
        Field<4, &PbLabyrinthStage::petId_>,
        Field<5, &PbLabyrinthStage::petTier_>,
        Field<6, &PbLabyrinthStage::playerPosition_>,
        Field<7, &PbLabyrinthStage::validPath_>,
        Field<8, &PbLabyrinthStage::row_>,
        Field<9, &PbLabyrinthStage::slotIndex_>,
        Field<10, &PbLabyrinthStage::atkPower_>>;
};

template <> struct FieldTable<Tower> {
    using type = Fields<
        Field<1, &Tower::id_>,
        Field<2, &Tower::type_>,
        Field<3, &Tower::username_>,
        Field<4, &Tower::level_>,
        Field<5, &Tower::silver_>,
        Field<6, &Tower::countdown_>,
        Field<7, &Tower::attacker_>>;
};

template <> struct FieldTable<ListTower> {
    using type = Fields<
        Field<1, &ListTower::aTowr_>>;
};

// Close to MsgLog, but silver_ at 2 moves the rest down: message_ is 3 here and 2 there, time_ 4
// and 3.
template <> struct FieldTable<DefenseLog> {
    using type = Fields<
        Field<1, &DefenseLog::name_>,
        Field<2, &DefenseLog::silver_>,
        Field<3, &DefenseLog::message_>,
        Field<4, &DefenseLog::time_>>;
};

// The root of the battle tree: battles hold turns, turns hold attacks, and attacks hold targets
// and effect groups. Several members share a type, so only the number tells them apart. attacker_,
// defender_ and info_ are all optional CommonVectors, and aBonus_ and aFakeBonus_ are both int64_t
// lists. Exchanging 4 and 5 would still compile and would swap the two sides. teamWin_ is the
// overall winner here at 2, while each battle has its own at 1.
template <> struct FieldTable<PbListBattleResult> {
    using type = Fields<
        Field<1, &PbListBattleResult::aBattle_>,
        Field<2, &PbListBattleResult::teamWin_>,
        Field<3, &PbListBattleResult::aBonus_>,
        Field<4, &PbListBattleResult::attacker_>,
        Field<5, &PbListBattleResult::defender_>,
        Field<6, &PbListBattleResult::battleId_>,
        Field<7, &PbListBattleResult::battleType_>,
        Field<8, &PbListBattleResult::info_>,
        Field<9, &PbListBattleResult::aFakeBonus_>,
        Field<10, &PbListBattleResult::battleMode_>,
        Field<11, &PbListBattleResult::attackerPower_>,
        Field<12, &PbListBattleResult::defenderPower_>>;
};

// The teams and both pets all use PbBattleHero, so a hero's side comes from the field number that
// holds it and not from the hero itself. The pets are optional, so a battle without one can be
// told from one whose pet has zero values; the teams are lists and show absence by being empty.
template <> struct FieldTable<PbBattleResult> {
    using type = Fields<
        Field<1, &PbBattleResult::teamWin_>,
        Field<2, &PbBattleResult::team1_>,
        Field<3, &PbBattleResult::team2_>,
        Field<4, &PbBattleResult::aTurn_>,
        Field<5, &PbBattleResult::team1Point_>,
        Field<6, &PbBattleResult::team2Point_>,
        Field<7, &PbBattleResult::star_>,
        Field<8, &PbBattleResult::heroSilver_>,
        Field<9, &PbBattleResult::maxRound_>,
        Field<10, &PbBattleResult::team1Statistic_>,
        Field<11, &PbBattleResult::team2Statistic_>,
        Field<12, &PbBattleResult::buffTeam_>,
        Field<13, &PbBattleResult::atkPet_>,
        Field<14, &PbBattleResult::defPet_>>;
};

// Reached from the teams and pets of PbBattleResult and from the teams of PbBattlePrepare, so a
// change here affects both messages. point_ is a list of floats, while the damage, heal and
// defence totals are 64-bit integers.
template <> struct FieldTable<PbBattleHero> {
    using type = Fields<
        Field<1, &PbBattleHero::heroId_>,
        Field<2, &PbBattleHero::pos_>,
        Field<3, &PbBattleHero::point_>,
        Field<4, &PbBattleHero::level_>,
        Field<5, &PbBattleHero::skin_>,
        Field<6, &PbBattleHero::totalDamage_>,
        Field<7, &PbBattleHero::totalHeal_>,
        Field<8, &PbBattleHero::totalDef_>,
        Field<9, &PbBattleHero::star_>,
        Field<10, &PbBattleHero::tier_>,
        Field<11, &PbBattleHero::bodyPart_>>;
};

// The acting hero is given by team_ and position_ at 2 and 3, after round_ at 1. PbHeroAttack has
// the same three members at 1, 2 and 6, and since all of them are int32_t, numbers copied from one
// table to the other would compile and mix up the values.
template <> struct FieldTable<PbHeroTurn> {
    using type = Fields<
        Field<1, &PbHeroTurn::round_>,
        Field<2, &PbHeroTurn::team_>,
        Field<3, &PbHeroTurn::position_>,
        Field<4, &PbHeroTurn::anger_>,
        Field<5, &PbHeroTurn::aAttack_>>;
};

// Effects are nested twice: aListEffect_ is a list of groups, and each group is a ListPbEffect
// with its own list. Three effects split as two and one arrive as two elements of sizes 2 and 1,
// so code that wants every effect needs two loops.
template <> struct FieldTable<PbHeroAttack> {
    using type = Fields<
        Field<1, &PbHeroAttack::team_>,
        Field<2, &PbHeroAttack::position_>,
        Field<3, &PbHeroAttack::skillIndex_>,
        Field<4, &PbHeroAttack::aTarget_>,
        Field<5, &PbHeroAttack::aListEffect_>,
        Field<6, &PbHeroAttack::round_>>;
};

// team_ and position_ have numbers 1 and 2, as in PbHeroAttack and PbEffect, so a place on the
// field is written alike in all three.
template <> struct FieldTable<PbTarget> {
    using type = Fields<
        Field<1, &PbTarget::team_>,
        Field<2, &PbTarget::position_>>;
};

// Exists so that effects can be grouped: PbHeroAttack holds a list of these where a single flat
// PbEffect list would lose the split.
template <> struct FieldTable<ListPbEffect> {
    using type = Fields<
        Field<1, &ListPbEffect::aEffect_>>;
};

// info_ is a list of 64-bit numbers, while the three members before it are 32-bit, so values read
// from it should not be narrowed to int32_t.
template <> struct FieldTable<PbEffect> {
    using type = Fields<
        Field<1, &PbEffect::team_>,
        Field<2, &PbEffect::position_>,
        Field<3, &PbEffect::effectId_>,
        Field<4, &PbEffect::info_>>;
};

// Overlaps with the result messages under other numbers and, in one case, another width. The teams
// are 3 and 4 here but 2 and 3 in PbBattleResult, and heroSilver_ is 11 against 8. battleId_ is an
// int32_t at 5, whereas PbListBattleResult holds an int64_t at 6.
template <> struct FieldTable<PbBattlePrepare> {
    using type = Fields<
        Field<1, &PbBattlePrepare::battleType_>,
        Field<2, &PbBattlePrepare::ranInt_>,
        Field<3, &PbBattlePrepare::team1_>,
        Field<4, &PbBattlePrepare::team2_>,
        Field<5, &PbBattlePrepare::battleId_>,
        Field<6, &PbBattlePrepare::serviceVerify_>,
        Field<7, &PbBattlePrepare::attackId_>,
        Field<8, &PbBattlePrepare::oppId_>,
        Field<9, &PbBattlePrepare::numberRound_>,
        Field<10, &PbBattlePrepare::inputs_>,
        Field<11, &PbBattlePrepare::heroSilver_>,
        Field<12, &PbBattlePrepare::autoMode_>>;
};

// Shared by PbBattlePrepare, PbBattleReplay and PbBattleVerify, so a new number here extends the
// input lists of all three.
template <> struct FieldTable<PbInput> {
    using type = Fields<
        Field<1, &PbInput::turn_>,
        Field<2, &PbInput::aPos_>>;
};

// Holds two separate input lists: aInput_ at 2, and inputs_ at 10 inside the prepared battle. The
// prepared battle is optional, so the nested list may be missing while aInput_ is present.
template <> struct FieldTable<PbBattleReplay> {
    using type = Fields<
        Field<1, &PbBattleReplay::preparedBattle_>,
        Field<2, &PbBattleReplay::aInput_>>;
};

// Names the battle by a 32-bit id where PbBattleReplay embeds the whole prepared battle; the
// inputs are number 2 in both.
template <> struct FieldTable<PbBattleVerify> {
    using type = Fields<
        Field<1, &PbBattleVerify::battleId_>,
        Field<2, &PbBattleVerify::aInput_>>;
};

// data_ is an optional Bytes, while PbAction has an optional SharedBytes, so code that picks its
// handling by member type must cover both. Being optional, a missing value differs from an empty
// one.
template <> struct FieldTable<PbBattleInfo> {
    using type = Fields<
        Field<1, &PbBattleInfo::mode_>,
        Field<2, &PbBattleInfo::data_>>;
};

// Has the same shape and member name as the first field of PbListBattleResult, but its elements
// are PbBattleInfo, so the two lists are not interchangeable.
template <> struct FieldTable<PbListBattleInfo> {
    using type = Fields<
        Field<1, &PbListBattleInfo::aBattle_>>;
};

// The type-key table: the 54 types in key order, which is the ordinal order of their names.
template <class... T>
struct TypeList {};

using KnownTypes = TypeList<
    ActivityLog,
    BigListCommonVector,
    BonusProto,
    ChatHistory,
    ChatMsg,
    ClanInfor,
    ClanList,
    ClanMember,
    CommonVector,
    DefenseLog,
    ListActivity,
    ListBonusProto,
    ListCommonVector,
    ListMsg,
    ListPbEffect,
    ListTopBattle,
    ListTower,
    Login,
    MsgLog,
    PbAction,
    PbBattleHero,
    PbBattleInfo,
    PbBattlePrepare,
    PbBattleReplay,
    PbBattleResult,
    PbBattleVerify,
    PbBodyPart,
    PbBraveTrial,
    PbEffect,
    PbHero,
    PbHeroAttack,
    PbHeroTurn,
    PbIdentifySlot,
    PbInput,
    PbItem,
    PbLabyrinth,
    PbLabyrinthStage,
    PbListBattleInfo,
    PbListBattleResult,
    PbListHero,
    PbListMail,
    PbListUser,
    PbListWarClanUser,
    PbMail,
    PbStage,
    PbStoneSoul,
    PbTarget,
    PbTeamHeroInfo,
    PbUser,
    PbWarClanUser,
    RequestData,
    ResponseData,
    TopBattle,
    Tower>;

// Parallel to KnownTypes and indexed by kTypeKey, counted from 0: CommonVector is the ninth name
// and has key 8, PbAction the twentieth with key 19. Both lists must change together and keep the
// same order, or a key would name a different type. The size is fixed at 54: a surplus name fails
// to compile, but a missing one compiles and leaves an empty view at the end, with the names after
// the gap moved one place forward.
inline constexpr std::array<std::string_view, 54> kTypeNames = {
    "ActivityLog",
    "BigListCommonVector",
    "BonusProto",
    "ChatHistory",
    "ChatMsg",
    "ClanInfor",
    "ClanList",
    "ClanMember",
    "CommonVector",
    "DefenseLog",
    "ListActivity",
    "ListBonusProto",
    "ListCommonVector",
    "ListMsg",
    "ListPbEffect",
    "ListTopBattle",
    "ListTower",
    "Login",
    "MsgLog",
    "PbAction",
    "PbBattleHero",
    "PbBattleInfo",
    "PbBattlePrepare",
    "PbBattleReplay",
    "PbBattleResult",
    "PbBattleVerify",
    "PbBodyPart",
    "PbBraveTrial",
    "PbEffect",
    "PbHero",
    "PbHeroAttack",
    "PbHeroTurn",
    "PbIdentifySlot",
    "PbInput",
    "PbItem",
    "PbLabyrinth",
    "PbLabyrinthStage",
    "PbListBattleInfo",
    "PbListBattleResult",
    "PbListHero",
    "PbListMail",
    "PbListUser",
    "PbListWarClanUser",
    "PbMail",
    "PbStage",
    "PbStoneSoul",
    "PbTarget",
    "PbTeamHeroInfo",
    "PbUser",
    "PbWarClanUser",
    "RequestData",
    "ResponseData",
    "TopBattle",
    "Tower"};

// clang-format on

}  // namespace pbdson
