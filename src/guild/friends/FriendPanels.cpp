/*
 * Runs the lists of friends, recommended players and incoming requests. FillData installs a
 * panel's row filler once and then binds the rows or asks the server for them; replies come back
 * through ProcessKEvent, which updates the data and binds again. Friends live in the
 * UserFriendModel shared through GameContext, while recommendations and requests belong to their
 * panels. Taps on friends and requests leave the list alone until the reply arrives, but applying
 * to a recommended player removes the row immediately.
 */
#include "guild/friends/FriendPanels.h"

#include <algorithm>
#include <string>

#include "battle/record/ListBattleData.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/PopupId.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "guild/friends/FriendCells.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/UserFriendModel.h"

namespace {

// Creates the book on first use, so callers can work on it without a null check. The reference is
// fetched anew in each method because the context owns the object and could be given another one.
UserFriendModel& Book() {
    GameContext& context = GameContext::GetIntance();
    if (!context.m_UserFriend) context.m_UserFriend = std::make_shared<UserFriendModel>();
    return *context.m_UserFriend;
}

// Each item holds the shared_ptr itself. The row fillers read it back with As for that same type,
// so a change of the element type has to be made in both places.
std::vector<PoolItem> Rows(const std::vector<std::shared_ptr<FriendModel>>& models) {
    return std::vector<PoolItem>(models.begin(), models.end());
}

// A reply that cannot be parsed gives an empty list, the same as a reply without users.
std::vector<std::shared_ptr<FriendModel>> ReadUsers(const engine::Bytes* data) {
    std::vector<std::shared_ptr<FriendModel>> users;
    if (auto list = NetworkController::ParsePb<pbdson::PbListUser>(data))
        for (const auto& user : list->aUser()) users.push_back(std::make_shared<FriendModel>(user));
    return users;
}

// Also empty when parsing fails, so callers test for that before they read the first number.
std::vector<int64_t> ReadNumbers(const engine::Bytes* data) {
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
    return vector ? vector->aLong() : std::vector<int64_t>{};
}

// Narrows the 64-bit ids of the callbacks to the int the requests take. Values out of range stop
// at the limit instead of wrapping: 5000000000 becomes 2147483647, not 705032704.
int ToId(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The stamina of the friend screens: the countdown while none is left, else "stamina / maximum".
std::string StaminaText(const UserFriendModel& book) {
    // With 3 of 10 left the text is "3 / 10"; at 0 it is the time on the countdown.
    if (book.numberStamina < 1) return Timer::calculatingTimeDisplay(book.timeCountdownStamina.time, "hh/mm/ss");
    return std::to_string(book.numberStamina) + " / " + std::to_string(book.maxnumberStamina);
}

}  // namespace

// ---- PanelListFriend

void PanelListFriend::FillData() {
    if (!m_List) return;
    // The filler is installed once, but the rows are bound on each call, so reopening the panel
    // shows the current book.
    if (!isInitPool) {
        isInitPool = true;
        engine::Ref<PanelListFriend> self(this);
        m_List->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<ItemFriendController>() : nullptr;
            const auto* model = item.As<std::shared_ptr<FriendModel>>();
            if (!cell || !model) return;
            cell->InitData(*model);
            // Set again on every fill, as a cell may come with another friend. The callbacks take
            // the id as an argument and hold the panel through a Ref, so one that fires after the
            // panel is gone does nothing.
            cell->atkCallback = [self](int64_t id) {
                if (self) self->AttackFriend(id);
            };
            cell->deleteCallback = [self](int64_t id) {
                if (self) self->DeleteFriend(id);
            };
            cell->sendCallback = [self](int64_t id) {
                if (self && self->m_DataSender) self->m_DataSender->SendFriendship(ToId(id));
            };
            cell->receiveCallback = [self](int64_t id) {
                if (self && self->m_DataSender) self->m_DataSender->ReceiveFriendship(ToId(id));
            };
            cell->bossAtkCallback = [self](const std::vector<int64_t>& values) {
                // The empty check also guards begin() + 1 below. {42, 10, 11} is sent as friend 42
                // with heroes {10, 11}.
                if (!self || !self->m_DataSender || values.empty()) return;
                self->m_DataSender->HelpFightBossFriend(ToId(values[0]),
                                                        std::vector<int64_t>(values.begin() + 1, values.end()));
            };
            cell->smashCallback = [self](const std::vector<int64_t>& values) {
                // Friend id and attack count are both required, while the heroes may be absent.
                // {42, 3, 10, 11} means friend 42, 3 attacks, heroes {10, 11}.
                if (!self || !self->m_DataSender || values.size() < 2) return;
                // The hero ids of 447 travel as 32-bit values widened back to 64.
                std::vector<int64_t> heroes;
                for (size_t i = 2; i < values.size(); ++i) heroes.push_back(static_cast<int32_t>(values[i]));
                self->m_DataSender->SmashHelpFightBoss(ToId(values[0]), ToId(values[1]), heroes);
            };
        });
    }
    Rebind(true);
}

// toFirst is true when the panel is filled and false after a reply, so an update does not ask for
// a jump back to the first row.
void PanelListFriend::Rebind(bool toFirst) {
    if (m_List) m_List->setAdapter(Rows(Book().GetListFriends()), toFirst);
}

void PanelListFriend::Update() {
    UserFriendModel& book = Book();
    if (m_TextHeart) m_TextHeart->SetText(std::to_string(GameContext::GetIntance().m_Heart));
    // Ticked before the text is written, so the text shows the count after this step. It runs even
    // when the stamina text is absent.
    book.TickStamina();
    if (m_TextStamina) m_TextStamina->SetText(StaminaText(book));
}

void PanelListFriend::SendAndReceive() {
    if (Book().CheckEnableSendAndReceive() && m_DataSender) m_DataSender->SendAndReceiveHeart();
}

void PanelListFriend::AttackFriend(int64_t friendId) {
    // Looked up at the time of the tap; a friend no longer in the book opens nothing.
    auto model = Book().GetFiendById(ToId(friendId));
    if (!model) return;
    SoundManager::GetInstance().PlaySound("_Sfx/select");
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationFriend());
    auto enemy = std::make_shared<FormationEnemyData>(
        std::make_shared<FormationEnemyData::HeroList>(model->listHero), model->power, false);
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, std::move(enemy), nullptr, nullptr);
    if (!popup) return;
    engine::Ref<PanelListFriend> self(this);
    const int id = ToId(friendId);
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [self, id](std::shared_ptr<HeroesFormation> formation) {
                                 if (!formation) return;
                                 // Only the request depends on the panel still being there. The
                                 // chosen line-up is saved either way, for the next time a friend
                                 // is attacked.
                                 if (self && self->m_DataSender)
                                     self->m_DataSender->FightFriend(id, formation->ToListServerHeroId());
                                 SettingManager::SaveFormationFriend(*formation);
                             });
}

void PanelListFriend::DeleteFriend(int64_t friendId) {
    engine::Ref<PanelListFriend> self(this);
    const int id = ToId(friendId);
    // Confirming just sends the request. The friend stays in the list until the FRIEND_DELETE
    // reply arrives.
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MISC_2_MSG_DELETE_FRIEND"), I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [self, id] {
            if (self && self->m_DataSender) self->m_DataSender->DeleteFriend(id);
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void PanelListFriend::ShowReward(const std::vector<int64_t>& reward) {
    if (reward.empty()) return;
    if (auto bonus = BonusModel::ParseBonusReceived(reward, true)) PopupShowBonusEffect::ShowUp(bonus);
}

void PanelListFriend::OnBattle(int eventId, const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    // Mode and damage display have to be set before the battle is moved into LoadBattleScene. The
    // total damage is shown only when helping against a boss.
    if (eventId == DataSender::FRIEND_FIGHT) {
        battle->m_Mode = ModePlay::MODE_FRIEND_ATTACK;
    } else {
        battle->m_Mode = ModePlay::MODE_HELP_FRIEND;
        battle->SetShowBattleTotalDamage();
    }
    // Closing the result goes back to the hub, which opens this popup again on the friend list.
    Utils::LoadBattleScene(std::move(battle), "", PopupId::PopupFriend);
}

void PanelListFriend::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    UserFriendModel& book = Book();
    // A case that ends in break binds the list again; one that returns leaves it as it is. Replies
    // without the expected id return early and change nothing.
    switch (eventId) {
        case DataSender::FRIEND_DELETE: {
            const auto numbers = ReadNumbers(data);
            if (numbers.empty()) return;
            book.RemoveFriend(ToId(numbers[0]));
            break;
        }
        case DataSender::FRIEND_SEND_FRIENDSHIP: {
            const auto numbers = ReadNumbers(data);
            if (numbers.empty()) return;
            // The rows share this model with the book, so changing it in place is enough for the
            // next bind to pick it up.
            if (auto model = book.GetFiendById(ToId(numbers[0]))) model->giveHeartStatus = FriendModel::STT_GAVE;
            break;
        }
        case DataSender::FRIEND_RECEIVED_FRIENDSHIP: {
            const auto numbers = ReadNumbers(data);
            if (numbers.empty()) return;
            if (auto model = book.GetFiendById(ToId(numbers[0]))) model->receiveHeartStt = FriendModel::STT_RECEIVED;
            // The friend id comes first and the rest is the reward: {42, 7, 100} hands {7, 100} to
            // ShowReward. With the id alone the range is empty and no reward popup opens.
            ShowReward(std::vector<int64_t>(numbers.begin() + 1, numbers.end()));
            break;
        }
        case DataSender::FRIEND_SEND_AND_RECEIVE:
            // This reply has no leading id, so all its numbers are the reward. The heart states of
            // all friends are then reset together.
            ShowReward(ReadNumbers(data));
            book.ResetHeartAllFriend();
            break;
        case DataSender::SMASH_HELP_FIGT_BOSS:
            ShowReward(ReadNumbers(data));
            break;
        case DataSender::FRIEND_FIGHT:
        case DataSender::FRIEND_HELP_FIGHT:
            OnBattle(eventId, data);
            return;
        default:
            return;
    }
    Rebind(false);
}

// ---- PanelApply

void PanelApply::FillData() {
    if (m_InputId) m_InputId->SetText("");
    if (m_List && !isInitPool) {
        isInitPool = true;
        engine::Ref<PanelApply> self(this);
        m_List->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<ItemRecommendController>() : nullptr;
            const auto* model = item.As<std::shared_ptr<FriendModel>>();
            if (!cell || !model) return;
            cell->InitData(*model);
            cell->applyCallback = [self](int64_t id) {
                if (self) self->ApplyRecommend(id);
            };
        });
    }
    // Recommendations already held are shown again without a request; the server is asked only
    // when none are left.
    if (listFriendRecommend.empty()) {
        if (m_DataSender) m_DataSender->GetRecommendFriend();
    } else {
        Bind(true);
    }
}

void PanelApply::Bind(bool toFirst) {
    if (m_List) m_List->setAdapter(Rows(listFriendRecommend), toFirst);
}

void PanelApply::ApplyClick() {
    if (!m_InputId || m_InputId->text().empty()) return;
    // Only a whole positive id is sent; anything else typed sends nothing.
    const auto id = DialogTemplates::ParseNumber(m_InputId->text());
    if (!id || *id <= 0) return;
    if (m_DataSender) m_DataSender->ApplyFriend(*id);
}

void PanelApply::RefreshClick() {
    // Emptied first because the reply appends to this list. Without this, new recommendations
    // would land behind the old ones. The rows on screen change when the reply binds them.
    listFriendRecommend.clear();
    if (m_DataSender) m_DataSender->GetRecommendFriend();
}

void PanelApply::ApplyRecommend(int64_t userId) {
    // An id that is not in the list removes nothing, yet the application is still sent.
    auto it = std::find_if(listFriendRecommend.begin(), listFriendRecommend.end(),
                           [&](const std::shared_ptr<FriendModel>& f) { return f && f->userInfo.id() == userId; });
    if (it != listFriendRecommend.end()) listFriendRecommend.erase(it);
    Bind(false);
    if (m_DataSender) m_DataSender->ApplyFriend(ToId(userId));
}

void PanelApply::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::FRIEND_RECOMMEND) return;
    const UserFriendModel& book = Book();
    // Players who are already friends are left out; the rest are added behind what the list holds.
    for (auto& user : ReadUsers(data))
        if (!book.GetFiendById(user->userInfo.id())) listFriendRecommend.push_back(std::move(user));
    Bind(true);
}

// ---- PanelListApply

void PanelListApply::FillData() {
    if (m_List && !isInitPool) {
        isInitPool = true;
        engine::Ref<PanelListApply> self(this);
        m_List->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<ItemApplicationController>() : nullptr;
            const auto* model = item.As<std::shared_ptr<FriendModel>>();
            if (!cell || !model) return;
            cell->InitData(*model);
            cell->replyCallback = [self](int64_t id, int status) {
                if (self) self->Reply(id, status);
            };
        });
    }
    // Asked on every fill, unlike the recommendations, so requests that came in meanwhile appear.
    // The reply replaces the list as a whole.
    if (m_DataSender) m_DataSender->GetListApply();
}

void PanelListApply::Bind(bool toFirst) {
    if (m_List) m_List->setAdapter(Rows(listApplication), toFirst);
    // The count is written together with the rows, so every change to listApplication has to be
    // followed by Bind.
    if (m_TextCount) m_TextCount->SetText(std::to_string(listApplication.size()));
}

void PanelListApply::Reply(int64_t userId, int status) {
    if (m_DataSender) m_DataSender->ResponesApply(ToId(userId), status);
}

void PanelListApply::DeleteAllApplication() {
    // Nothing is sent for an empty list. The entries stay in place here, since this method only
    // sends their ids in one request.
    if (listApplication.empty() || !m_DataSender) return;
    std::vector<int> ids;
    for (const auto& f : listApplication)
        if (f) ids.push_back(f->userInfo.id());
    m_DataSender->DeleteAllApply(ids);
}

void PanelListApply::OnAnswered(const std::vector<int64_t>& pairs) {
    UserFriendModel& book = Book();
    // The numbers are pairs of user id and status. {42, 1, 57, 0} makes 42 a friend and drops 57
    // from the requests; an odd number left at the end is ignored.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int64_t id = pairs[i];
        auto it = std::find_if(listApplication.begin(), listApplication.end(),
                               [&](const std::shared_ptr<FriendModel>& f) { return f && f->userInfo.id() == id; });
        if (it == listApplication.end()) continue;
        // The copy has to be taken before the erase, which invalidates the iterator. The book gets
        // an object of its own, separate from the request.
        if (pairs[i + 1] > 0) book.AddFriend((*it)->ShallowCopy());
        listApplication.erase(it);
        // Cleared for every answered request found in the list, refused ones included.
        GameContext::GetIntance().isGetAllFriend = false;
    }
    Bind(false);
    // The request mark and the notification go only when no request is left, so answering one of
    // several keeps both.
    if (listApplication.empty()) {
        book.haveReqApply = false;
        NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_FRIEND);
    }
}

void PanelListApply::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::FRIEND_APPLY_LIST) {
        listApplication = ReadUsers(data);
        Bind(true);
    } else if (eventId == DataSender::FRIEND_RESPONES_APPLY) {
        OnAnswered(ReadNumbers(data));
    }
}
