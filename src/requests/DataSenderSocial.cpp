// Friends, chat and mail requests: the friend list and applications, friendship points and hearts,
// fights against friends, the scout boss, the chat channels and the mail box.
#include <string>
#include <utility>
#include <vector>

#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"
#include "state/context/GameContext.h"

using requests::Numbers;
using requests::SendCommon;

namespace {

// A chat message carries a shared hero or a text, never both.
void SendChat(DataSender& sender, int32_t id, int64_t lastRequestTime, int typeMsg, int64_t idHero,
              const std::string& msg) {
    // A hero id of 0 means that no hero is shared. With hero 900 and type 2 the numbers are time,
    // 2, 900 and msg is dropped, even if it holds text; with 0 they are time, 2 and msg travels in
    // the string list. An empty msg is still sent as a string.
    if (idHero != 0)
        SendCommon(sender, id, {lastRequestTime, typeMsg, idHero});
    else
        SendCommon(sender, id, {lastRequestTime, typeMsg}, {msg});
}

}  // namespace

// ---- Friends

void DataSender::FriendStatus() { SendProtoPackage(FRIEND_STATUS); }
void DataSender::GetListFriend() { SendProtoPackage(FRIEND_LIST); }
void DataSender::GetListApply() { SendProtoPackage(FRIEND_APPLY_LIST); }
void DataSender::GetRecommendFriend() { SendProtoPackage(FRIEND_RECOMMEND); }
void DataSender::ApplyFriend(int userId) { SendCommon(*this, FRIEND_APPLY, {userId}); }
// Sends one (user id, status) pair. The action also takes several pairs in a row, which
// DeleteAllApply relies on.
void DataSender::ResponesApply(int userId, int status) {
    SendCommon(*this, FRIEND_RESPONES_APPLY, {userId, status});
}
// Refuses every application of the list: one (user id, 0) pair each.
void DataSender::DeleteAllApply(const std::vector<int>& lstUserId) {
    // Users 7 and 9 give 7, 0, 9, 0, so one request answers the whole list instead of one request
    // per user. The zero after each id must stay, or the next id would be read as a status. An
    // empty list is not caught here: the request still goes out, without pairs.
    std::vector<int64_t> pairs;
    for (int userId : lstUserId) pairs.insert(pairs.end(), {userId, 0});
    SendCommon(*this, FRIEND_RESPONES_APPLY, std::move(pairs));
}
void DataSender::DeleteFriend(int userId) { SendCommon(*this, FRIEND_DELETE, {userId}); }
void DataSender::SendMailFriend(int userId, const std::string& content) {
    // The recipient goes into the number list and the text into the string list, the same split
    // that SendChat makes for a text message.
    SendCommon(*this, FRIEND_SEND_MAIL, {userId}, {content});
}
void DataSender::SendFriendship(int userId) { SendCommon(*this, FRIEND_SEND_FRIENDSHIP, {userId}); }
void DataSender::ReceiveFriendship(int userId) { SendCommon(*this, FRIEND_RECEIVED_FRIENDSHIP, {userId}); }
void DataSender::SendAndReceiveHeart() { SendProtoPackage(FRIEND_SEND_AND_RECEIVE); }
// The friend's id leads and the line-up follows: user 7 with heroes 21 and 22 gives 7, 21, 22.
void DataSender::FightFriend(int userId, const std::vector<int64_t>& idHero) {
    SendCommon(*this, FRIEND_FIGHT, Numbers({userId}, idHero));
}

// ---- Scout boss

void DataSender::GetScoutStatus() { SendProtoPackage(FRIEND_SCOUT_STATUS); }
void DataSender::GetScout() { SendProtoPackage(FRIEND_GET_SCOUT); }
// Sends the heroes alone, whereas HelpFightBossFriend puts the friend's id before them.
void DataSender::FightBossScout(const std::vector<int64_t>& idHero) {
    SendCommon(*this, FRIEND_FIGHT_BOSS, idHero);
}
// info is passed on untouched, so the caller must already have put its numbers in order.
void DataSender::SmashBossScout(const std::vector<int64_t>& info) {
    SendCommon(*this, FRIEND_SMASH_BOSS, info);
}
void DataSender::HelpFightBossFriend(int userId, const std::vector<int64_t>& idHero) {
    SendCommon(*this, FRIEND_HELP_FIGHT, Numbers({userId}, idHero));
}
// Two numbers lead here, the friend and then the attack count. Friend 7, three attacks and hero 21
// give 7, 3, 21, so the heroes start one place later than in HelpFightBossFriend.
void DataSender::SmashHelpFightBoss(int friendId, int numbAtk, const std::vector<int64_t>& heros) {
    SendCommon(*this, SMASH_HELP_FIGT_BOSS, Numbers({friendId, numbAtk}, heros));
}

// ---- Chat

void DataSender::sendChatWorld(int64_t lastRequestTime, int typeMsg, int64_t idHero, const std::string& msg) {
    // World, clan and private-server chat share SendChat and differ by action id, so the choice
    // between hero and text is the same in the three channels.
    SendChat(*this, GLOBAL_CHAT, lastRequestTime, typeMsg, idHero, msg);
}
// Passes the caller's lastRequestTime on unchanged; the other history requests do the same with
// their own action ids, and nothing here remembers the time between calls.
void DataSender::getHistoryChatWorld(int64_t lastRequestTime) {
    SendCommon(*this, GLOBAL_CHAT_LIST, {lastRequestTime});
}
void DataSender::sendChatClan(int64_t lastRequestTime, int typeMsg, int64_t idHero, const std::string& msg) {
    SendChat(*this, CLAN_CHAT, lastRequestTime, typeMsg, idHero, msg);
}
void DataSender::getHistoryChatClan(int64_t lastRequestTime) {
    SendCommon(*this, CLAN_CHAT_LIST, {lastRequestTime});
}
void DataSender::SendChatPrivateServer(int64_t lastRequestTime, int typeMsg, int64_t idHero,
                                       const std::string& msg) {
    SendChat(*this, CHAT_PRIVATE_SERVER, lastRequestTime, typeMsg, idHero, msg);
}
void DataSender::getHistoryChatPrivateServer(int64_t lastRequestTime) {
    SendCommon(*this, CHAT_PRIVATE_SERVER_LIST, {lastRequestTime});
}
void DataSender::getHistoryClanRecruit(int64_t lastRequestTime) {
    SendCommon(*this, CLAN_RECRUIT_LIST, {lastRequestTime});
}
void DataSender::getHistoryChatAdmin(int64_t lastRequestTime) {
    SendCommon(*this, CHAT_ADMIN, {lastRequestTime});
}
// The chat settings flip the flag first; this sends its new value.
void DataSender::SetChatHidenVIP() {
    // The value is read from the shared GameContext at the moment of the call, not passed in.
    // Calling this before the flip would send the old setting.
    SendCommon(*this, CHAT_HIDE_VIP, {GameContext::GetIntance().m_HideVIP});
}

// ---- Mail

void DataSender::MailRequestList() { SendProtoPackage(MAIL_REQUEST_LIST); }
void DataSender::MailCollectBonus(int mailId) { SendCommon(*this, MAIL_COLLECT_BONUS, {mailId}); }
void DataSender::MailDelete(int mailId) { SendCommon(*this, MAIL_DELETE, {mailId}); }
