// Economy and daily requests: shops and the purchase-limited store, casino and lucky spins, the crossword,
// tavern quests, local-notification status, challenges and daily quests, pending and online rewards, the
// hand of Midas, feedback, hero mastering, the Pelk token, account deletion and the resource update.
#include <cstdint>
#include <string>
#include <vector>

#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"

// ---- Shops

void DataSender::ShopRequestData(int32_t shopId) {
    requests::SendCommon(*this, SHOP_REQUEST_DATA_NEW, {shopId});
}

void DataSender::ShopBuy(int32_t shopId, int32_t itemId, int32_t number) {
    requests::SendCommon(*this, SHOP_BUY, {shopId, itemId, number});
}

void DataSender::ShopRefresh(int32_t shopId, bool isFree) {
    requests::SendCommon(*this, SHOP_REFRESH, {shopId, isFree ? 1 : 0});
}

void DataSender::ShopFish2RequestItems() { SendProtoPackage(SHOP_FISH2_REQUEST_ITEM); }

void DataSender::ShopFish2CheckItem(int32_t itemId) {
    requests::SendCommon(*this, SHOP_FISH2_CHECK_ITEM, {itemId});
}

// ---- Casino and lucky spins

void DataSender::CasinoRequestStatus() { SendProtoPackage(CASINO_STATUS); }

void DataSender::CasinoByTicket(int32_t numberRotate) {
    requests::SendCommon(*this, CASINO_BY_TICKET, {numberRotate});
}

void DataSender::CasinoByPelk(int32_t numberRotate) {
    requests::SendCommon(*this, CASINO_BY_PELK, {numberRotate});
}

void DataSender::CasinoRecord(int32_t idType) { requests::SendCommon(*this, CASINO_RECORD, {idType}); }

void DataSender::LuckyBuyChip(int32_t numberChip) {
    requests::SendCommon(*this, LUCKY_BUY_CHIP, {numberChip});
}

void DataSender::SuperLuckySpinRefresh() { SendProtoPackage(SUPER_LUCKY_REFRESH); }

void DataSender::SuperLuckySpinRotate(int32_t spinType) {
    requests::SendCommon(*this, SUPER_LUCKY_SPIN, {spinType});
}

void DataSender::SuperLuckySpinStatus() { SendProtoPackage(SUPER_LUCKY_STATUS); }

// ---- Crossword puzzle

void DataSender::GetCrossWordInfo() { SendProtoPackage(CROSS_WORD_PULZZES_INFO); }

void DataSender::SendCrossWordSendAnswer(int32_t quesId, int32_t answerId) {
    requests::SendCommon(*this, CROSS_WORD_PULZZES_SEND_ANSWER, {quesId, answerId});
}

void DataSender::SendCrossWordSelectBonus(int32_t bonusIndex) {
    requests::SendCommon(*this, CROSS_WORD_PULZZES_SELECT_BONUS, {bonusIndex});
}

// ---- Tavern quests

void DataSender::TarvenRequestStatus() { SendProtoPackage(TARVEN_STATUS); }

void DataSender::TarvenGenNewQuest(int32_t typeScroll) {
    requests::SendCommon(*this, TARVEN_GEN_QUEST, {typeScroll});
}

void DataSender::TarvenRefresh() { SendProtoPackage(TARVEN_REFRESH); }

void DataSender::TarvenSpeedUpQuest(int32_t questId) {
    requests::SendCommon(*this, TARVEN_SPEED_UP_QUEST, {questId});
}

void DataSender::TarvenSwitchLockQuest(int32_t questId) {
    requests::SendCommon(*this, TARVEN_SWITCH_LOCK_QUEST, {questId});
}

void DataSender::TarvenStartQuest(int32_t questId, const std::vector<int64_t>& lstHeroId) {
    requests::SendCommon(*this, TARVEN_START_QUEST, requests::Numbers({questId}, lstHeroId));
}

void DataSender::TarvenCompleteQuest(int32_t questId) {
    requests::SendCommon(*this, TARVEN_COMPLETED_QUEST, {questId});
}

void DataSender::TarvenCancelQuest(int32_t questId) {
    requests::SendCommon(*this, TARVEN_CANCEL_QUEST, {questId});
}

// ---- Daily activities and rewards

void DataSender::LocalNotificationGetStatus() { SendProtoPackage(LOCAL_NOTIFICATION); }

void DataSender::ChallengeStatus() { SendProtoPackage(CHALLENGES_STATUS); }

void DataSender::ChallengeCollectReward(int32_t challengeId) {
    requests::SendCommon(*this, CHALLENGES_COLLECT, {challengeId});
}

void DataSender::DailyQuestStatus() { SendProtoPackage(DAILY_QUEST_STATUS); }

void DataSender::DailyQuestCollectReward(int32_t questId) {
    requests::SendCommon(*this, DAILY_QUEST_COLLECT, {questId});
}

void DataSender::GetListArenaReward() { SendProtoPackage(ARENA_REWARD); }

void DataSender::UpdateBonus() { SendProtoPackage(UPDATE_BONUS); }

void DataSender::ReceiveBonusOnline() { SendProtoPackage(BONUS_ONLINE_RECEIVE); }

void DataSender::GetMidasStatus() { SendProtoPackage(HAND_OF_MIDAS_STATUS); }

void DataSender::ReceiveMidas(int32_t index) { requests::SendCommon(*this, HAND_OF_MIDAS_RECEIVE, {index}); }

void DataSender::SendFeedback(const std::string& feedback) {
    requests::SendCommon(*this, FEED_BACK, {}, {feedback});
}

void DataSender::SendConfirmShowPopupNotifyNewEvent() { SendProtoPackage(NOTIFY_SHOW_CONFIRM); }

void DataSender::InviteFriendStatus() { SendProtoPackage(INVITE_FRIEND_STATUS); }

void DataSender::InviteFriendReceive() { SendProtoPackage(INVITE_FRIEND_RECEIVE); }

// ---- Hero mastering

void DataSender::MasteringHeroStatus() { SendProtoPackage(MASTERING_HERO_STATUS); }

void DataSender::MasteringHeroDetail(int32_t heroKey) {
    requests::SendCommon(*this, MASTERING_HERO_DETAIL, {heroKey});
}

void DataSender::MasteringHeroGrandStatus() { SendProtoPackage(MASTERING_HERO_GRAND_STATUS); }

void DataSender::MasteringHeroCollectReward(int32_t heroKey, int32_t questId) {
    requests::SendCommon(*this, MASTERING_HERO_COLLECT_REWARD, {heroKey, questId});
}

// ---- Pelk token, account and resources

void DataSender::CollectPelk(int32_t number, const std::vector<int64_t>& listHeroId) {
    requests::SendCommon(*this, COLLECT_PELK, requests::Numbers({number}, listHeroId));
}

void DataSender::SpendPelkStatus() { SendProtoPackage(SPEND_PELK_STATUS); }

void DataSender::SpendPelk(int64_t numPelk) { requests::SendCommon(*this, SPEND_PELK, {numPelk}); }

void DataSender::DeleteAccount(int64_t userId) { requests::SendCommon(*this, DELETE_ACCOUNT, {userId}); }

void DataSender::UpdateResource() { SendProtoPackage(UPDATE_RESOURCE); }
