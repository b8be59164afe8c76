#pragma once

// Received messages: player and login data, heroes and their looks, mail and chat, guilds and guild wars,
// mode states.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/Envelope.h"
#include "net/proto/Message.h"

namespace pbdson {

// The genes (body parts) that compose a hero's picture, with the hero's name.
class PbBodyPart final : public Message {
public:
    static constexpr int32_t kTypeKey = 26;

    // mouth gene
    int32_t mouth() const { return mouth_; }
    void set_mouth(int32_t value) { mouth_ = value; }
    // hair gene
    int32_t hair() const { return hair_; }
    void set_hair(int32_t value) { hair_ = value; }
    // weapon gene
    int32_t hand() const { return hand_; }
    void set_hand(int32_t value) { hand_ = value; }
    // eye gene
    int32_t eyes() const { return eyes_; }
    void set_eyes(int32_t value) { eyes_ = value; }
    // ear gene
    int32_t ears() const { return ears_; }
    void set_ears(int32_t value) { ears_ = value; }
    // tail gene
    int32_t tail() const { return tail_; }
    void set_tail(int32_t value) { tail_ = value; }
    // the server faction number
    int32_t faction() const { return faction_; }
    void set_faction(int32_t value) { faction_ = value; }
    // the body colour
    int32_t factionColor() const { return factionColor_; }
    void set_factionColor(int32_t value) { factionColor_ = value; }
    // the server class number
    int32_t clazz() const { return clazz_; }
    void set_clazz(int32_t value) { clazz_ = value; }
    // the hero name; "" for none
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    // the shirt id
    int32_t clothing() const { return clothing_; }
    void set_clothing(int32_t value) { clothing_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t mouth_ = 0;
    int32_t hair_ = 0;
    int32_t hand_ = 0;
    int32_t eyes_ = 0;
    int32_t ears_ = 0;
    int32_t tail_ = 0;
    int32_t faction_ = 0;
    int32_t factionColor_ = 0;
    int32_t clazz_ = 0;
    std::string name_;
    int32_t clothing_ = 0;
};

// A hero of another player's team, as carried in a player's team and in chat messages.
class PbTeamHeroInfo final : public Message {
public:
    static constexpr int32_t kTypeKey = 47;

    // the server hero id
    int64_t id() const { return id_; }
    void set_id(int64_t value) { id_ = value; }
    // the hero key (static hero table)
    int32_t heroId() const { return heroId_; }
    void set_heroId(int32_t value) { heroId_ = value; }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t star() const { return star_; }
    void set_star(int32_t value) { star_ = value; }
    // stats by index, as the hero stat list
    std::vector<int64_t>& point() { return point_; }
    const std::vector<int64_t>& point() const { return point_; }
    int32_t skin() const { return skin_; }
    void set_skin(int32_t value) { skin_ = value; }
    // the body parts and name of the hero
    const std::optional<PbBodyPart>& bodyPart() const { return bodyPart_; }
    void set_bodyPart(std::optional<PbBodyPart> value) { bodyPart_ = std::move(value); }
    std::vector<int64_t>& gems() { return gems_; }
    const std::vector<int64_t>& gems() const { return gems_; }

private:
    template <class>
    friend struct FieldTable;

    int64_t id_ = 0;
    int32_t heroId_ = 0;
    int32_t level_ = 0;
    int32_t star_ = 0;
    std::vector<int64_t> point_;
    int32_t skin_ = 0;
    std::optional<PbBodyPart> bodyPart_;
    std::vector<int64_t> gems_;
};

// A player: the own player at login, other players in rankings, rival, friend, application and guild lists,
// chat senders and player pages.
class PbUser final : public Message {
public:
    static constexpr int32_t kTypeKey = 48;

    // the user id
    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    // the account name
    const std::string& username() const { return username_; }
    void set_username(std::string value) { username_ = std::move(value); }
    // the display name
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    int64_t gold() const { return gold_; }
    void set_gold(int64_t value) { gold_ = value; }
    int64_t gem() const { return gem_; }
    void set_gem(int64_t value) { gem_ = value; }
    // the player's power
    int64_t power() const { return power_; }
    void set_power(int64_t value) { power_ = value; }
    // experience points
    int64_t exp() const { return exp_; }
    void set_exp(int64_t value) { exp_ = value; }
    // the player level
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    // [avatar type, avatar id]
    std::vector<int32_t>& avatar() { return avatar_; }
    const std::vector<int32_t>& avatar() const { return avatar_; }
    // [VIP level, VIP experience], used only when it has at least two elements
    std::vector<int32_t>& vipInfo() { return vipInfo_; }
    const std::vector<int32_t>& vipInfo() const { return vipInfo_; }
    // the heroes of the shown line-up
    std::vector<PbTeamHeroInfo>& team() { return team_; }
    const std::vector<PbTeamHeroInfo>& team() const { return team_; }
    // the guild: aLong [guild id, guild position, guild flag id], aString [guild name]
    const std::optional<CommonVector>& clanInfo() const { return clanInfo_; }
    void set_clanInfo(std::optional<CommonVector> value) { clanInfo_ = std::move(value); }
    // numbers whose meaning the carrying list fixes (position 0: arena points in arena lists, contribution
    // points in the guild contribution list, damage in boss damage tops)
    const std::optional<CommonVector>& info() const { return info_; }
    void set_info(std::optional<CommonVector> value) { info_ = std::move(value); }
    // the pets of the shown line-up
    std::vector<int32_t>& teamPet() { return teamPet_; }
    const std::vector<int32_t>& teamPet() const { return teamPet_; }
    const std::string& facebook() const { return facebook_; }
    void set_facebook(std::string value) { facebook_ = std::move(value); }
    // aLong position 0: the avatar frame id
    const std::optional<CommonVector>& userInfo() const { return userInfo_; }
    void set_userInfo(std::optional<CommonVector> value) { userInfo_ = std::move(value); }
    // the Pelk token count
    int64_t pelk() const { return pelk_; }
    void set_pelk(int64_t value) { pelk_ = value; }
    const std::string& email() const { return email_; }
    void set_email(std::string value) { email_ = std::move(value); }
    // the guild skills
    std::vector<int32_t>& clanSkill() { return clanSkill_; }
    const std::vector<int32_t>& clanSkill() const { return clanSkill_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    std::string username_;
    std::string name_;
    int64_t gold_ = 0;
    int64_t gem_ = 0;
    int64_t power_ = 0;
    int64_t exp_ = 0;
    int32_t level_ = 0;
    std::vector<int32_t> avatar_;
    std::vector<int32_t> vipInfo_;
    std::vector<PbTeamHeroInfo> team_;
    std::optional<CommonVector> clanInfo_;
    std::optional<CommonVector> info_;
    std::vector<int32_t> teamPet_;
    std::string facebook_;
    std::optional<CommonVector> userInfo_;
    int64_t pelk_ = 0;
    std::string email_;
    std::vector<int32_t> clanSkill_;
};

// One of the own heroes; the hero model imports it field by field.
class PbHero final : public Message {
public:
    static constexpr int32_t kTypeKey = 29;

    // the server hero id
    int64_t id() const { return id_; }
    void set_id(int64_t value) { id_ = value; }
    // the hero key
    int32_t heroId() const { return heroId_; }
    void set_heroId(int32_t value) { heroId_ = value; }
    int32_t position() const { return position_; }
    void set_position(int32_t value) { position_ = value; }
    // stats by index
    std::vector<float>& point() { return point_; }
    const std::vector<float>& point() const { return point_; }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t tier() const { return tier_; }
    void set_tier(int32_t value) { tier_ = value; }
    int32_t star() const { return star_; }
    void set_star(int32_t value) { star_ = value; }
    // gear: weapon, armor, shoes, accessory, artifact key, artifact star
    std::vector<int32_t>& aItem() { return aItem_; }
    const std::vector<int32_t>& aItem() const { return aItem_; }
    // the stone id
    int32_t treasure() const { return treasure_; }
    void set_treasure(int32_t value) { treasure_ = value; }
    // lock flags
    std::vector<int32_t>& locked() { return locked_; }
    const std::vector<int32_t>& locked() const { return locked_; }
    // a flag followed by a list of levels; in the brave-trial state element 0 is the remaining HP as a
    // percentage of the maximum
    std::vector<int32_t>& info() { return info_; }
    const std::vector<int32_t>& info() const { return info_; }
    // the active extra skills
    std::vector<int32_t>& skills() { return skills_; }
    const std::vector<int32_t>& skills() const { return skills_; }
    int32_t skin() const { return skin_; }
    void set_skin(int32_t value) { skin_ = value; }
    // the body parts and name
    const std::optional<PbBodyPart>& bodyPart() const { return bodyPart_; }
    void set_bodyPart(std::optional<PbBodyPart> value) { bodyPart_ = std::move(value); }
    // marks an NFT hero
    bool nft() const { return nft_; }
    void set_nft(bool value) { nft_ = value; }
    int32_t stamina() const { return stamina_; }
    void set_stamina(int32_t value) { stamina_ = value; }
    std::vector<int64_t>& gems() { return gems_; }
    const std::vector<int64_t>& gems() const { return gems_; }
    // [breed count, parent id 1, parent id 2, creation time in milliseconds]
    std::vector<int64_t>& family() { return family_; }
    const std::vector<int64_t>& family() const { return family_; }

private:
    template <class>
    friend struct FieldTable;

    int64_t id_ = 0;
    int32_t heroId_ = 0;
    int32_t position_ = 0;
    std::vector<float> point_;
    int32_t level_ = 0;
    int32_t tier_ = 0;
    int32_t star_ = 0;
    std::vector<int32_t> aItem_;
    int32_t treasure_ = 0;
    std::vector<int32_t> locked_;
    std::vector<int32_t> info_;
    std::vector<int32_t> skills_;
    int32_t skin_ = 0;
    std::optional<PbBodyPart> bodyPart_;
    bool nft_ = false;
    int32_t stamina_ = 0;
    std::vector<int64_t> gems_;
    std::vector<int64_t> family_;
};

// The reply to the game login (action 100): the own player.
class Login final : public Message {
public:
    static constexpr int32_t kTypeKey = 17;

    const std::string& session() const { return session_; }
    void set_session(std::string value) { session_ = std::move(value); }
    // the own player; the login screen copies its id, gold, gem, level, name, avatar, experience, Pelk
    // tokens, VIP level and experience and guild data into the session state
    const std::optional<PbUser>& user() const { return user_; }
    void set_user(std::optional<PbUser> value) { user_ = std::move(value); }
    std::vector<int32_t>& aHeroId() { return aHeroId_; }
    const std::vector<int32_t>& aHeroId() const { return aHeroId_; }
    std::vector<std::string>& aMsg() { return aMsg_; }
    const std::vector<std::string>& aMsg() const { return aMsg_; }
    std::vector<PbHero>& aHero() { return aHero_; }
    const std::vector<PbHero>& aHero() const { return aHero_; }

private:
    template <class>
    friend struct FieldTable;

    std::string session_;
    std::optional<PbUser> user_;
    std::vector<int32_t> aHeroId_;
    std::vector<std::string> aMsg_;
    std::vector<PbHero> aHero_;
};

// A list of players: rankings, arena rivals, friends and friend applications, guild applicants and
// contributors, boss damage tops.
class PbListUser final : public Message {
public:
    static constexpr int32_t kTypeKey = 41;

    // the players, in list order
    std::vector<PbUser>& aUser() { return aUser_; }
    const std::vector<PbUser>& aUser() const { return aUser_; }
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    // the own rank in a ranking (the arena screens use it as their countdown value)
    int32_t myRank() const { return myRank_; }
    void set_myRank(int32_t value) { myRank_ = value; }
    // the own entry in a ranking
    const std::optional<PbUser>& myInfo() const { return myInfo_; }
    void set_myInfo(std::optional<PbUser> value) { myInfo_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbUser> aUser_;
    std::string name_;
    int32_t myRank_ = 0;
    std::optional<PbUser> myInfo_;
};

// Received but not read by the client.
class TopBattle final : public Message {
public:
    static constexpr int32_t kTypeKey = 52;

    int32_t userId() const { return userId_; }
    void set_userId(int32_t value) { userId_ = value; }
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    int32_t rank() const { return rank_; }
    void set_rank(int32_t value) { rank_ = value; }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t trophy() const { return trophy_; }
    void set_trophy(int32_t value) { trophy_ = value; }
    int32_t stealTrophy() const { return stealTrophy_; }
    void set_stealTrophy(int32_t value) { stealTrophy_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t userId_ = 0;
    std::string name_;
    int32_t rank_ = 0;
    int32_t level_ = 0;
    int32_t trophy_ = 0;
    int32_t stealTrophy_ = 0;
};

// Received but not read by the client.
class ListTopBattle final : public Message {
public:
    static constexpr int32_t kTypeKey = 15;

    std::vector<TopBattle>& aTop10() { return aTop10_; }
    const std::vector<TopBattle>& aTop10() const { return aTop10_; }
    std::vector<TopBattle>& aTop() { return aTop_; }
    const std::vector<TopBattle>& aTop() const { return aTop_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<TopBattle> aTop10_;
    std::vector<TopBattle> aTop_;
};

// A list of own heroes: server hero updates, the hero page and the developer tools.
class PbListHero final : public Message {
public:
    static constexpr int32_t kTypeKey = 39;

    std::vector<PbHero>& aHero() { return aHero_; }
    const std::vector<PbHero>& aHero() const { return aHero_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbHero> aHero_;
};

// Received but not read by the client.
class PbItem final : public Message {
public:
    static constexpr int32_t kTypeKey = 34;

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    int32_t itemId() const { return itemId_; }
    void set_itemId(int32_t value) { itemId_ = value; }
    int64_t heroId() const { return heroId_; }
    void set_heroId(int64_t value) { heroId_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    int32_t itemId_ = 0;
    int64_t heroId_ = 0;
};

// Received but not read by the client.
class PbStoneSoul final : public Message {
public:
    static constexpr int32_t kTypeKey = 45;

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    int32_t stoneId() const { return stoneId_; }
    void set_stoneId(int32_t value) { stoneId_ = value; }
    int64_t heroId() const { return heroId_; }
    void set_heroId(int64_t value) { heroId_ = value; }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t number() const { return number_; }
    void set_number(int32_t value) { number_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    int32_t stoneId_ = 0;
    int64_t heroId_ = 0;
    int32_t level_ = 0;
    int32_t number_ = 0;
};

// Received but not read by the client.
class PbIdentifySlot final : public Message {
public:
    static constexpr int32_t kTypeKey = 32;

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t point() const { return point_; }
    void set_point(int32_t value) { point_ = value; }
    int32_t count() const { return count_; }
    void set_count(int32_t value) { count_ = value; }
    const std::string& desc() const { return desc_; }
    void set_desc(std::string value) { desc_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    int32_t level_ = 0;
    int32_t point_ = 0;
    int32_t count_ = 0;
    std::string desc_;
};

// One mail of the mail box.
class PbMail final : public Message {
public:
    static constexpr int32_t kTypeKey = 43;

    // the mail id
    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    // the title as a server message text
    const std::string& title() const { return title_; }
    void set_title(std::string value) { title_ = std::move(value); }
    // the body text
    const std::string& message() const { return message_; }
    void set_message(std::string value) { message_ = std::move(value); }
    // the attached rewards in preview form of the reward list, as 32-bit numbers
    std::vector<int32_t>& bonus() { return bonus_; }
    const std::vector<int32_t>& bonus() const { return bonus_; }
    // 1 when the mail is already processed
    int32_t receive() const { return receive_; }
    void set_receive(int32_t value) { receive_ = value; }
    // the sending time (the mail box shows its date)
    int64_t time() const { return time_; }
    void set_time(int64_t value) { time_ = value; }
    // the sender's user id
    int32_t senderId() const { return senderId_; }
    void set_senderId(int32_t value) { senderId_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    std::string title_;
    std::string message_;
    std::vector<int32_t> bonus_;
    int32_t receive_ = 0;
    int64_t time_ = 0;
    int32_t senderId_ = 0;
};

// The mail box.
class PbListMail final : public Message {
public:
    static constexpr int32_t kTypeKey = 40;

    std::vector<PbMail>& aMail() { return aMail_; }
    const std::vector<PbMail>& aMail() const { return aMail_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbMail> aMail_;
};

// One chat message.
class ChatMsg final : public Message {
public:
    static constexpr int32_t kTypeKey = 4;

    // the request time of the message
    int64_t reqTime() const { return reqTime_; }
    void set_reqTime(int64_t value) { reqTime_ = value; }
    const std::string& message() const { return message_; }
    void set_message(std::string value) { message_ = std::move(value); }
    // the message type
    int32_t type() const { return type_; }
    void set_type(int32_t value) { type_ = value; }
    // the message id
    int32_t msgId() const { return msgId_; }
    void set_msgId(int32_t value) { msgId_ = value; }
    std::vector<int32_t>& removeIds() { return removeIds_; }
    const std::vector<int32_t>& removeIds() const { return removeIds_; }
    // the sender
    const std::optional<PbUser>& user() const { return user_; }
    void set_user(std::optional<PbUser> value) { user_ = std::move(value); }
    // further numbers and texts of the message
    const std::optional<CommonVector>& info() const { return info_; }
    void set_info(std::optional<CommonVector> value) { info_ = std::move(value); }
    // a hero shown with the message
    const std::optional<PbTeamHeroInfo>& hero() const { return hero_; }
    void set_hero(std::optional<PbTeamHeroInfo> value) { hero_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    int64_t reqTime_ = 0;
    std::string message_;
    int32_t type_ = 0;
    int32_t msgId_ = 0;
    std::vector<int32_t> removeIds_;
    std::optional<PbUser> user_;
    std::optional<CommonVector> info_;
    std::optional<PbTeamHeroInfo> hero_;
};

// A page of chat history.
class ChatHistory final : public Message {
public:
    static constexpr int32_t kTypeKey = 3;

    // the messages in order
    std::vector<ChatMsg>& aChat() { return aChat_; }
    const std::vector<ChatMsg>& aChat() const { return aChat_; }
    int32_t number() const { return number_; }
    void set_number(int32_t value) { number_ = value; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<ChatMsg> aChat_;
    int32_t number_ = 0;
};

// Received but not read by the client.
class MsgLog final : public Message {
public:
    static constexpr int32_t kTypeKey = 18;

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    const std::string& message() const { return message_; }
    void set_message(std::string value) { message_ = std::move(value); }
    int64_t time() const { return time_; }
    void set_time(int64_t value) { time_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    std::string message_;
    int64_t time_ = 0;
};

// Received but not read by the client.
class ListMsg final : public Message {
public:
    static constexpr int32_t kTypeKey = 13;

    std::vector<MsgLog>& aMsg() { return aMsg_; }
    const std::vector<MsgLog>& aMsg() const { return aMsg_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<MsgLog> aMsg_;
};

// Received but not read by the client.
class BonusProto final : public Message {
public:
    static constexpr int32_t kTypeKey = 2;

    const std::string& title() const { return title_; }
    void set_title(std::string value) { title_ = std::move(value); }
    std::vector<int64_t>& aDetail() { return aDetail_; }
    const std::vector<int64_t>& aDetail() const { return aDetail_; }

private:
    template <class>
    friend struct FieldTable;

    std::string title_;
    std::vector<int64_t> aDetail_;
};

// Received but not read by the client.
class ListBonusProto final : public Message {
public:
    static constexpr int32_t kTypeKey = 11;

    const std::string& title() const { return title_; }
    void set_title(std::string value) { title_ = std::move(value); }
    std::vector<BonusProto>& aBonus() { return aBonus_; }
    const std::vector<BonusProto>& aBonus() const { return aBonus_; }

private:
    template <class>
    friend struct FieldTable;

    std::string title_;
    std::vector<BonusProto> aBonus_;
};

// One guild member.
class ClanMember final : public Message {
public:
    static constexpr int32_t kTypeKey = 7;

    // the user id
    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    // the display name
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    int32_t trophy() const { return trophy_; }
    void set_trophy(int32_t value) { trophy_ = value; }
    int32_t warPoint() const { return warPoint_; }
    void set_warPoint(int32_t value) { warPoint_ = value; }
    // the player level
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t receiveTroop() const { return receiveTroop_; }
    void set_receiveTroop(int32_t value) { receiveTroop_ = value; }
    int32_t sendTroop() const { return sendTroop_; }
    void set_sendTroop(int32_t value) { sendTroop_ = value; }
    bool isNew() const { return isNew_; }
    void set_isNew(bool value) { isNew_ = value; }
    // the guild position (mapped to a guild role)
    int32_t position() const { return position_; }
    void set_position(int32_t value) { position_ = value; }
    int32_t clanDonated() const { return clanDonated_; }
    void set_clanDonated(int32_t value) { clanDonated_ = value; }
    const std::string& kungfuClan() const { return kungfuClan_; }
    void set_kungfuClan(std::string value) { kungfuClan_ = std::move(value); }
    // the last-action time value of the member list
    int64_t lastAction() const { return lastAction_; }
    void set_lastAction(int64_t value) { lastAction_ = value; }
    int32_t vip() const { return vip_; }
    void set_vip(int32_t value) { vip_ = value; }
    int32_t rankTrophy() const { return rankTrophy_; }
    void set_rankTrophy(int32_t value) { rankTrophy_ = value; }
    // [avatar type, avatar id]
    std::vector<int32_t>& avatar() { return avatar_; }
    const std::vector<int32_t>& avatar() const { return avatar_; }
    int32_t curDonated() const { return curDonated_; }
    void set_curDonated(int32_t value) { curDonated_ = value; }
    // element 0, when present: the avatar frame id
    std::vector<int32_t>& avatarFrame() { return avatarFrame_; }
    const std::vector<int32_t>& avatarFrame() const { return avatarFrame_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    std::string name_;
    int32_t trophy_ = 0;
    int32_t warPoint_ = 0;
    int32_t level_ = 0;
    int32_t receiveTroop_ = 0;
    int32_t sendTroop_ = 0;
    bool isNew_ = false;
    int32_t position_ = 0;
    int32_t clanDonated_ = 0;
    std::string kungfuClan_;
    int64_t lastAction_ = 0;
    int32_t vip_ = 0;
    int32_t rankTrophy_ = 0;
    std::vector<int32_t> avatar_;
    int32_t curDonated_ = 0;
    std::vector<int32_t> avatarFrame_;
};

// A guild with its members.
class ClanInfor final : public Message {
public:
    static constexpr int32_t kTypeKey = 5;

    // the guild id
    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    // the guild name
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    const std::string& owner() const { return owner_; }
    void set_owner(std::string value) { owner_ = std::move(value); }
    const std::string& ownerName() const { return ownerName_; }
    void set_ownerName(std::string value) { ownerName_ = std::move(value); }
    // members now
    int32_t numberMember() const { return numberMember_; }
    void set_numberMember(int32_t value) { numberMember_ = value; }
    // member limit
    int32_t maxMember() const { return maxMember_; }
    void set_maxMember(int32_t value) { maxMember_ = value; }
    int32_t trophy() const { return trophy_; }
    void set_trophy(int32_t value) { trophy_ = value; }
    int32_t joinRule() const { return joinRule_; }
    void set_joinRule(int32_t value) { joinRule_ = value; }
    int32_t joinTrophy() const { return joinTrophy_; }
    void set_joinTrophy(int32_t value) { joinTrophy_ = value; }
    std::vector<ClanMember>& member() { return member_; }
    const std::vector<ClanMember>& member() const { return member_; }
    // the guild motto
    const std::string& status() const { return status_; }
    void set_status(std::string value) { status_ = std::move(value); }
    std::vector<std::string>& activityLog() { return activityLog_; }
    const std::vector<std::string>& activityLog() const { return activityLog_; }
    // the guild level
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    // guild experience
    int64_t exp() const { return exp_; }
    void set_exp(int64_t value) { exp_ = value; }
    // experience of the next level (progress = exp / maxExp)
    int64_t maxExp() const { return maxExp_; }
    void set_maxExp(int64_t value) { maxExp_ = value; }
    std::vector<std::string>& info() { return info_; }
    const std::vector<std::string>& info() const { return info_; }
    // the guild avatar id
    int32_t avatar() const { return avatar_; }
    void set_avatar(int32_t value) { avatar_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    std::string name_;
    std::string owner_;
    std::string ownerName_;
    int32_t numberMember_ = 0;
    int32_t maxMember_ = 0;
    int32_t trophy_ = 0;
    int32_t joinRule_ = 0;
    int32_t joinTrophy_ = 0;
    std::vector<ClanMember> member_;
    std::string status_;
    std::vector<std::string> activityLog_;
    int32_t level_ = 0;
    int64_t exp_ = 0;
    int64_t maxExp_ = 0;
    std::vector<std::string> info_;
    int32_t avatar_ = 0;
};

// A list of guilds.
class ClanList final : public Message {
public:
    static constexpr int32_t kTypeKey = 6;

    std::vector<ClanInfor>& clan() { return clan_; }
    const std::vector<ClanInfor>& clan() const { return clan_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<ClanInfor> clan_;
};

// One player of a guild war side.
class PbWarClanUser final : public Message {
public:
    static constexpr int32_t kTypeKey = 49;

    // the user id
    int32_t userId() const { return userId_; }
    void set_userId(int32_t value) { userId_ = value; }
    // the display name
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    // the player level
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    // the defending heroes
    std::vector<PbTeamHeroInfo>& aHero() { return aHero_; }
    const std::vector<PbTeamHeroInfo>& aHero() const { return aHero_; }
    int64_t power() const { return power_; }
    void set_power(int64_t value) { power_ = value; }
    int32_t numberAttack() const { return numberAttack_; }
    void set_numberAttack(int32_t value) { numberAttack_ = value; }
    // [avatar type, avatar id, avatar frame id]
    std::vector<int32_t>& avatar() { return avatar_; }
    const std::vector<int32_t>& avatar() const { return avatar_; }
    // the guild position (mapped to a guild role)
    int32_t clanPosition() const { return clanPosition_; }
    void set_clanPosition(int32_t value) { clanPosition_ = value; }
    // the first attack made
    const std::optional<CommonVector>& atk1() const { return atk1_; }
    void set_atk1(std::optional<CommonVector> value) { atk1_ = std::move(value); }
    // the second attack made
    const std::optional<CommonVector>& atk2() const { return atk2_; }
    void set_atk2(std::optional<CommonVector> value) { atk2_ = std::move(value); }
    // the best attack against this player
    const std::optional<CommonVector>& mostAtk() const { return mostAtk_; }
    void set_mostAtk(std::optional<CommonVector> value) { mostAtk_ = std::move(value); }
    // the rewards for attacking this player (preview form of the reward list)
    std::vector<int64_t>& bonusAtk() { return bonusAtk_; }
    const std::vector<int64_t>& bonusAtk() const { return bonusAtk_; }
    std::vector<int32_t>& teamPet() { return teamPet_; }
    const std::vector<int32_t>& teamPet() const { return teamPet_; }
    // 1 marks a player who takes part; the war screen lists only these
    int32_t status() const { return status_; }
    void set_status(int32_t value) { status_ = value; }
    int32_t teamStatus() const { return teamStatus_; }
    void set_teamStatus(int32_t value) { teamStatus_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t userId_ = 0;
    std::string name_;
    int32_t level_ = 0;
    std::vector<PbTeamHeroInfo> aHero_;
    int64_t power_ = 0;
    int32_t numberAttack_ = 0;
    std::vector<int32_t> avatar_;
    int32_t clanPosition_ = 0;
    std::optional<CommonVector> atk1_;
    std::optional<CommonVector> atk2_;
    std::optional<CommonVector> mostAtk_;
    std::vector<int64_t> bonusAtk_;
    std::vector<int32_t> teamPet_;
    int32_t status_ = 0;
    int32_t teamStatus_ = 0;
};

// One side of a guild war.
class PbListWarClanUser final : public Message {
public:
    static constexpr int32_t kTypeKey = 42;

    // the guild of the listed players (own side when equal to the own guild id)
    int32_t clanId() const { return clanId_; }
    void set_clanId(int32_t value) { clanId_ = value; }
    int32_t memberRequired() const { return memberRequired_; }
    void set_memberRequired(int32_t value) { memberRequired_ = value; }
    std::vector<PbWarClanUser>& aUser() { return aUser_; }
    const std::vector<PbWarClanUser>& aUser() const { return aUser_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t clanId_ = 0;
    int32_t memberRequired_ = 0;
    std::vector<PbWarClanUser> aUser_;
};

// Received but not read by the client.
class ActivityLog final : public Message {
public:
    static constexpr int32_t kTypeKey = 0;

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    int32_t oppId() const { return oppId_; }
    void set_oppId(int32_t value) { oppId_ = value; }
    const std::string& oppName() const { return oppName_; }
    void set_oppName(std::string value) { oppName_ = std::move(value); }
    const std::string& clanName() const { return clanName_; }
    void set_clanName(std::string value) { clanName_ = std::move(value); }
    std::vector<int32_t>& hero() { return hero_; }
    const std::vector<int32_t>& hero() const { return hero_; }
    int32_t trophy() const { return trophy_; }
    void set_trophy(int32_t value) { trophy_ = value; }
    int32_t silver() const { return silver_; }
    void set_silver(int32_t value) { silver_ = value; }
    int32_t hornor() const { return hornor_; }
    void set_hornor(int32_t value) { hornor_ = value; }
    int32_t revenge() const { return revenge_; }
    void set_revenge(int32_t value) { revenge_ = value; }
    int32_t type() const { return type_; }
    void set_type(int32_t value) { type_ = value; }
    int64_t time() const { return time_; }
    void set_time(int64_t value) { time_ = value; }
    bool replay() const { return replay_; }
    void set_replay(bool value) { replay_ = value; }
    int32_t aevent() const { return aevent_; }
    void set_aevent(int32_t value) { aevent_ = value; }
    bool isWin() const { return isWin_; }
    void set_isWin(bool value) { isWin_ = value; }
    int32_t wanted() const { return wanted_; }
    void set_wanted(int32_t value) { wanted_ = value; }
    int32_t wantedgold() const { return wantedgold_; }
    void set_wantedgold(int32_t value) { wantedgold_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    int32_t oppId_ = 0;
    std::string oppName_;
    std::string clanName_;
    std::vector<int32_t> hero_;
    int32_t trophy_ = 0;
    int32_t silver_ = 0;
    int32_t hornor_ = 0;
    int32_t revenge_ = 0;
    int32_t type_ = 0;
    int64_t time_ = 0;
    bool replay_ = false;
    int32_t aevent_ = 0;
    bool isWin_ = false;
    int32_t wanted_ = 0;
    int32_t wantedgold_ = 0;
};

// Received but not read by the client.
class ListActivity final : public Message {
public:
    static constexpr int32_t kTypeKey = 10;

    std::vector<ActivityLog>& aLog() { return aLog_; }
    const std::vector<ActivityLog>& aLog() const { return aLog_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<ActivityLog> aLog_;
};

// One brave-trial stage and its opponent.
class PbStage final : public Message {
public:
    static constexpr int32_t kTypeKey = 44;

    const std::string& username() const { return username_; }
    void set_username(std::string value) { username_ = std::move(value); }
    // the opponent's display name
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    int32_t vip() const { return vip_; }
    void set_vip(int32_t value) { vip_ = value; }
    // the opponent's level
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int32_t rankPvp() const { return rankPvp_; }
    void set_rankPvp(int32_t value) { rankPvp_ = value; }
    // the stage rewards
    std::vector<int32_t>& awards() { return awards_; }
    const std::vector<int32_t>& awards() const { return awards_; }
    // the opponent's power
    int64_t atkPower() const { return atkPower_; }
    void set_atkPower(int64_t value) { atkPower_ = value; }
    // the opponent's heroes
    std::vector<PbHero>& aHero() { return aHero_; }
    const std::vector<PbHero>& aHero() const { return aHero_; }
    int32_t serverId() const { return serverId_; }
    void set_serverId(int32_t value) { serverId_ = value; }
    // the opponent's avatar
    std::vector<int32_t>& avatar() { return avatar_; }
    const std::vector<int32_t>& avatar() const { return avatar_; }
    // the opponent's guild name
    const std::string& clanName() const { return clanName_; }
    void set_clanName(std::string value) { clanName_ = std::move(value); }
    // the opponent's pet
    int32_t petId() const { return petId_; }
    void set_petId(int32_t value) { petId_ = value; }
    // extra stage rewards
    std::vector<int32_t>& extraAwards() { return extraAwards_; }
    const std::vector<int32_t>& extraAwards() const { return extraAwards_; }

private:
    template <class>
    friend struct FieldTable;

    std::string username_;
    std::string name_;
    int32_t vip_ = 0;
    int32_t level_ = 0;
    int32_t rankPvp_ = 0;
    std::vector<int32_t> awards_;
    int64_t atkPower_ = 0;
    std::vector<PbHero> aHero_;
    int32_t serverId_ = 0;
    std::vector<int32_t> avatar_;
    std::string clanName_;
    int32_t petId_ = 0;
    std::vector<int32_t> extraAwards_;
};

// The state of the brave-trial mode.
class PbBraveTrial final : public Message {
public:
    static constexpr int32_t kTypeKey = 27;

    // the current stage
    int32_t stage() const { return stage_; }
    void set_stage(int32_t value) { stage_ = value; }
    // 1 when a chest reward is waiting
    int32_t chestAward() const { return chestAward_; }
    void set_chestAward(int32_t value) { chestAward_ = value; }
    // the stages with their opponents
    std::vector<PbStage>& aStage() { return aStage_; }
    const std::vector<PbStage>& aStage() const { return aStage_; }
    // the own heroes of the mode, with their remaining HP in info
    std::vector<PbHero>& aHero() { return aHero_; }
    const std::vector<PbHero>& aHero() const { return aHero_; }
    std::vector<int32_t>& chestBonus() { return chestBonus_; }
    const std::vector<int32_t>& chestBonus() const { return chestBonus_; }
    std::vector<int32_t>& badgeInfo() { return badgeInfo_; }
    const std::vector<int32_t>& badgeInfo() const { return badgeInfo_; }
    std::vector<CommonVector>& aMarket() { return aMarket_; }
    const std::vector<CommonVector>& aMarket() const { return aMarket_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t stage_ = 0;
    int32_t chestAward_ = 0;
    std::vector<PbStage> aStage_;
    std::vector<PbHero> aHero_;
    std::vector<int32_t> chestBonus_;
    std::vector<int32_t> badgeInfo_;
    std::vector<CommonVector> aMarket_;
};

// One slot of the labyrinth floor map.
class PbLabyrinthStage final : public Message {
public:
    static constexpr int32_t kTypeKey = 36;

    // the kind of object in the slot
    int32_t type() const { return type_; }
    void set_type(int32_t value) { type_ = value; }
    // the slot rewards (preview form of the reward list)
    std::vector<int64_t>& aBonus() { return aBonus_; }
    const std::vector<int64_t>& aBonus() const { return aBonus_; }
    // the enemy heroes
    std::vector<PbHero>& aHero() { return aHero_; }
    const std::vector<PbHero>& aHero() const { return aHero_; }
    // the enemy pet
    int32_t petId() const { return petId_; }
    void set_petId(int32_t value) { petId_ = value; }
    // the enemy pet's tier
    int32_t petTier() const { return petTier_; }
    void set_petTier(int32_t value) { petTier_ = value; }
    // true at the player's slot
    bool playerPosition() const { return playerPosition_; }
    void set_playerPosition(bool value) { playerPosition_ = value; }
    // the player can move here
    bool validPath() const { return validPath_; }
    void set_validPath(bool value) { validPath_ = value; }
    // the row of the slot
    int32_t row() const { return row_; }
    void set_row(int32_t value) { row_ = value; }
    // the slot in its row
    int32_t slotIndex() const { return slotIndex_; }
    void set_slotIndex(int32_t value) { slotIndex_ = value; }
    // the enemy power
    int64_t atkPower() const { return atkPower_; }
    void set_atkPower(int64_t value) { atkPower_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t type_ = 0;
    std::vector<int64_t> aBonus_;
    std::vector<PbHero> aHero_;
    int32_t petId_ = 0;
    int32_t petTier_ = 0;
    bool playerPosition_ = false;
    bool validPath_ = false;
    int32_t row_ = 0;
    int32_t slotIndex_ = 0;
    int64_t atkPower_ = 0;
};

// The state of the labyrinth mode.
class PbLabyrinth final : public Message {
public:
    static constexpr int32_t kTypeKey = 35;

    int32_t userId() const { return userId_; }
    void set_userId(int32_t value) { userId_ = value; }
    int64_t countdown() const { return countdown_; }
    void set_countdown(int64_t value) { countdown_ = value; }
    // the current floor
    int32_t floor() const { return floor_; }
    void set_floor(int32_t value) { floor_ = value; }
    // the highest floor
    int32_t maxFloor() const { return maxFloor_; }
    void set_maxFloor(int32_t value) { maxFloor_ = value; }
    // the relics held
    std::vector<int32_t>& relicId() { return relicId_; }
    const std::vector<int32_t>& relicId() const { return relicId_; }
    std::vector<PbHero>& aHero() { return aHero_; }
    const std::vector<PbHero>& aHero() const { return aHero_; }
    // the slots of the floor map
    std::vector<PbLabyrinthStage>& maps() { return maps_; }
    const std::vector<PbLabyrinthStage>& maps() const { return maps_; }
    // the fishing state
    int32_t fishingStatus() const { return fishingStatus_; }
    void set_fishingStatus(int32_t value) { fishingStatus_ = value; }
    int32_t mapMode() const { return mapMode_; }
    void set_mapMode(int32_t value) { mapMode_ = value; }

private:
    template <class>
    friend struct FieldTable;

    int32_t userId_ = 0;
    int64_t countdown_ = 0;
    int32_t floor_ = 0;
    int32_t maxFloor_ = 0;
    std::vector<int32_t> relicId_;
    std::vector<PbHero> aHero_;
    std::vector<PbLabyrinthStage> maps_;
    int32_t fishingStatus_ = 0;
    int32_t mapMode_ = 0;
};

// Received but not read by the client.
class DefenseLog final : public Message {
public:
    static constexpr int32_t kTypeKey = 9;

    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    int64_t silver() const { return silver_; }
    void set_silver(int64_t value) { silver_ = value; }
    const std::string& message() const { return message_; }
    void set_message(std::string value) { message_ = std::move(value); }
    int64_t time() const { return time_; }
    void set_time(int64_t value) { time_ = value; }

private:
    template <class>
    friend struct FieldTable;

    std::string name_;
    int64_t silver_ = 0;
    std::string message_;
    int64_t time_ = 0;
};

// Received but not read by the client.
class Tower final : public Message {
public:
    static constexpr int32_t kTypeKey = 53;

    int32_t id() const { return id_; }
    void set_id(int32_t value) { id_ = value; }
    int32_t type() const { return type_; }
    void set_type(int32_t value) { type_ = value; }
    const std::string& username() const { return username_; }
    void set_username(std::string value) { username_ = std::move(value); }
    int32_t level() const { return level_; }
    void set_level(int32_t value) { level_ = value; }
    int64_t silver() const { return silver_; }
    void set_silver(int64_t value) { silver_ = value; }
    int32_t countdown() const { return countdown_; }
    void set_countdown(int32_t value) { countdown_ = value; }
    std::vector<DefenseLog>& attacker() { return attacker_; }
    const std::vector<DefenseLog>& attacker() const { return attacker_; }

private:
    template <class>
    friend struct FieldTable;

    int32_t id_ = 0;
    int32_t type_ = 0;
    std::string username_;
    int32_t level_ = 0;
    int64_t silver_ = 0;
    int32_t countdown_ = 0;
    std::vector<DefenseLog> attacker_;
};

// Received but not read by the client.
class ListTower final : public Message {
public:
    static constexpr int32_t kTypeKey = 16;

    std::vector<Tower>& aTowr() { return aTowr_; }
    const std::vector<Tower>& aTowr() const { return aTowr_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<Tower> aTowr_;
};

}  // namespace pbdson
