// The client-wide pushes of the game server and the bookkeeping of the web-service JSON replies. Both
// run once per received action, before any screen sees it.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/SceneManager.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/NotificationManager.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/Slide.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/AppsFlyerHelper.h"
#include "state/bonus/BonusModel.h"
#include "state/bonus/BonusOnlineObject.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FriendModel.h"
#include "state/models/HeroModel.h"
#include "state/models/PointModel.h"
#include "state/models/UserFriendModel.h"

using engine::Debug;
using TeleportEx::GateWayID;
using TeleportEx::Teleport;

namespace {

constexpr const char* kErrorMessage = "Error message";
constexpr const char* kReloginMessage = "You have to re-login";
constexpr const char* kBattleScene = "BattleScene";
// How long the friend list counts as fresh after a full list arrived.
constexpr int kFriendListCacheSeconds = 60;

using Bytes = engine::Bytes;

// Pushes 1-3 answer a payload that does not decode with this toast.
template <class T>
std::unique_ptr<T> DecodeOrToast(const Bytes* data) {
    // The toast comes on top of the line ParsePb logs. The caller still gets null and must test
    // for it before using the message.
    auto parsed = NetworkController::ParsePb<T>(data);
    if (!parsed) Toast::ShowToast(kErrorMessage);
    return parsed;
}

// The model that comes back is dropped, so the call matters only for what the parser itself does.
// OnLevelUp keeps that model and ProcessPackageEvent shows it.
void ApplyReward(const std::vector<int64_t>& rewards) { BonusModel::ParseBonusReceived(rewards, true); }

// A hero of a hero-list push as a model of its static template; null (and a log line) for an unknown key.
std::shared_ptr<HeroModel> BuildHeroModel(const pbdson::PbHero& pbHero) {
    // The lookup goes by heroId(), the key of the static template. The separate id() names the
    // player's own hero, and OnSyncHero reads its sign.
    auto model = DbManager::GetInstance().GetHeroModelCopy(pbHero.heroId());
    if (!model) {
        Debug::Log("HeroList - Invalid hero key: " + std::to_string(pbHero.heroId()));
        return nullptr;
    }
    model->ImportFromPbHero(pbHero);
    return model;
}

// "id,value,id,value,...": one point per pair; nothing for an odd count or a word that is not a number.
std::optional<std::vector<PointModel>> ParsePointsText(std::string_view text) {
    // "3, 10,5,20" gives the points {3,10} and {5,20}. Empty text is valid and gives an empty
    // list, which BuildGem accepts; only a null optional means bad text.
    std::vector<int> numbers;
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            std::string_view word =
                text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
            word = Utils::TrimWhiteSpace(word);
            int value = 0;
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            // from_chars stops at the first character it can't use and reports no error for that:
            // "12x" yields 12 with end at the x, so end has to be compared too. A number too large
            // for int comes back through ec, and a leading plus sign is refused.
            if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
            numbers.push_back(value);
            if (comma == std::string_view::npos) break;
            // After a trailing comma, start equals the text's length. The next word is then empty
            // and the whole text is refused, so "3,10," gives nothing.
            start = comma + 1;
        }
    }
    if (numbers.size() % 2 != 0) return std::nullopt;
    std::vector<PointModel> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        PointModel point;
        point.points = {numbers[i], numbers[i + 1]};
        points.push_back(std::move(point));
    }
    return points;
}

// One gem of push 904; null for a vector too short or a bad points text.
std::shared_ptr<ItemGem> BuildGem(const pbdson::CommonVector& vector) {
    const auto& longs = vector.aLong();
    const auto& texts = vector.aString();
    // Both lengths are checked before anything is indexed. Longer vectors pass and their extra
    // values are ignored.
    if (longs.size() < 6 || texts.size() < 2) return nullptr;
    auto points = ParsePointsText(texts[0]);
    auto setPoints = ParsePointsText(texts[1]);
    if (!points || !setPoints) return nullptr;
    auto gem = std::make_shared<ItemGem>();
    gem->m_ItemKey = static_cast<int>(longs[0]);
    gem->m_NftId = longs[1];
    gem->m_HeroId = longs[2];
    gem->m_SetType = static_cast<int>(longs[3]);
    gem->m_Class = Utils::ParseClass(longs[4]);
    gem->m_Quality = static_cast<EquipmentQuality>(longs[5]);
    // A gem set in a hero counts as used: hero id 42 gives 1 used of 1, hero id 0 gives 0 used of
    // 1.
    gem->m_NumberUsed = longs[2] > 0 ? 1 : 0;
    gem->m_Number = 1;
    *gem->lstPoint = std::move(*points);
    *gem->lstPointSet = std::move(*setPoints);
    return gem;
}

// Handlers leave with "return LogMalformed(...)", which is legal because both return void. They do
// so before writing any state, so a refused push leaves the old values in place.
void LogMalformed(int eventId, const std::string& what) {
    Debug::LogWarning("---- Malformed push " + std::to_string(eventId) + ": " + what);
}

// The first text of a message, empty when it has none.
const std::string& FirstText(const pbdson::CommonVector& msg) {
    // The function returns a reference, so the empty fallback has to be static to outlive the
    // call. A text taken from msg is valid only as long as msg is.
    static const std::string none;
    return msg.aString().empty() ? none : msg.aString()[0];
}

// A push's payload decoded as T before its handler runs; what does not decode is logged by ParsePb and
// changes nothing.
template <class T, void (*Handle)(int, const T&)>
void Decoded(int eventId, const Bytes* data) {
    // The handler is a template argument, so each instance is a plain function that fits
    // PushRule::handle. The decoded message dies when this call ends; a handler must copy whatever
    // it wants to keep.
    if (auto msg = NetworkController::ParsePb<T>(data)) Handle(eventId, *msg);
}

// The same for the message pushes, which answer an undecodable payload with the error toast.
template <void (*Handle)(int, const pbdson::CommonVector&)>
void DecodedOrToast(int eventId, const Bytes* data) {
    // A message that decodes but holds no text still reaches its handler, where FirstText supplies
    // an empty string.
    if (auto msg = DecodeOrToast<pbdson::CommonVector>(data)) Handle(eventId, *msg);
}

void OnToast(int, const pbdson::CommonVector& msg) { Toast::ShowToast(FirstText(msg)); }

void OnPopupMessage(int, const pbdson::CommonVector& msg) { PopupMessage::ShowUp(FirstText(msg)); }

void OnSlideText(int, const pbdson::CommonVector& msg) {
    std::string text;
    // Three spaces follow every line, the last one included: "A" and "B" become "A   B   ".
    for (const auto& line : msg.aString()) text += line + "   ";
    Slide::ShowSlide(text);
}

// Dropped during a battle, before the payload is looked at.
void OnSlide(int eventId, const Bytes* data) {
    // Testing the scene before decoding also means that a broken slide payload raises no error
    // toast in the middle of a battle.
    if (engine::SceneManager::GetActiveScene().name() == kBattleScene) return;
    DecodedOrToast<OnSlideText>(eventId, data);
}

void OnUpdateResource(int, const pbdson::CommonVector& msg) { ApplyReward(msg.aLong()); }

// An empty list ends here, while OnUpdateResource passes its list to the parser whatever its
// length.
void OnUpdateBonus(int, const pbdson::CommonVector& msg) {
    if (!msg.aLong().empty()) ApplyReward(msg.aLong());
}

void OnShoppingNotifyMessage(int, const pbdson::CommonVector& msg) {
    const std::string& json = FirstText(msg);
    Debug::Log("Data notify bonus gift tra ve " + json);
    // The notification is stored before the event goes out, so a listener that reads the list on
    // SHOW_BONUS_GIFT_ON_HOME_2_SCENE finds it there.
    StaticData::m_ShopNotification.push_back(std::make_shared<ShopNotification>(json));
    R7UIEventController::Instance().SendR7Event(R7EventId::SHOW_BONUS_GIFT_ON_HOME_2_SCENE, std::any());
}

// Off by default: then the payload is not even read.
void OnShoppingNotify(int eventId, const Bytes* data) {
    if (Constants::ENABLE_POPUP_HEN_GIO)
        Decoded<pbdson::CommonVector, OnShoppingNotifyMessage>(eventId, data);
}

// The push itself is the whole message, so the payload is never looked at; OnFeedback works the
// same way.
void OnRelogin(int, const Bytes*) {
    // No close control: dismissing the box would leave a session the server has ended.
    PopupMessage::ShowUp(
        kReloginMessage, I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [] { Teleport::To(GateWayID::LoginScene); }, "", {}, "", "", "", false, true);
}

// Nothing is shown here. The bonus waits in StaticData for whoever displays the level-up, and a
// second push replaces the first one's bonus.
void OnLevelUp(int, const pbdson::CommonVector& msg) {
    StaticData::m_BonusLevelUp = BonusModel::ParseBonusReceived(msg.aLong(), true);
}

void OnTrackingRequest(int, const pbdson::CommonVector& msg) {
    const auto& texts = msg.aString();
    std::string joined;
    for (const auto& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    Debug::Log("Tracking request: " + joined);
    // This test must come before the call below, which reads texts[0] and starts a range at
    // begin() + 1. The texts "a", "b", "c" log the event "a" with the values "b" and "c"; a lone
    // "a" goes out with no values.
    if (texts.empty()) return;
    AppsFlyerHelper::Instance()->AFLogEvent(texts[0],
                                            std::vector<std::string>(texts.begin() + 1, texts.end()));
}

void OnChangeAvatar(int eventId, const pbdson::CommonVector& msg) {
    if (msg.aLong().size() < 2) return LogMalformed(eventId, "two numbers expected");
    GameContext& context = GameContext::GetIntance();
    context.m_TypeAvatar = static_cast<int>(msg.aLong()[0]);
    context.m_PlayerAvatarId = static_cast<int>(msg.aLong()[1]);
}

void OnNotifyGame(int, const pbdson::ListCommonVector& msg) {
    // The flag is cleared before the list is examined, so a push without any vector also counts as
    // the answer to it.
    GameContext::GetIntance().m_NeedUpdateNotify = false;
    if (msg.aVector().empty()) return;
    const auto& ids = msg.aVector()[0].aLong();
    Debug::Log("-------- List notify server: " + Utils::JoinTexts(ids));
    std::vector<int> lstId;
    lstId.reserve(ids.size());
    for (int64_t id : ids) lstId.push_back(static_cast<int>(id));
    NotificationManager::Instance().SetListNotifyId(std::move(lstId));
}

void OnFeedback(int, const Bytes*) {
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_FEED_BACK_SUSS"));
}

// The first number becomes the TimeStruct and the rest the list: 600, 1, 5 gives TimeStruct(600)
// with {1, 5}. A lone number is a valid push that leaves the current object untouched, so it is
// not logged as malformed.
void OnBonusOnline(int eventId, const pbdson::CommonVector& msg) {
    const auto& longs = msg.aLong();
    if (longs.empty()) return LogMalformed(eventId, "empty list");
    if (longs.size() == 1) return;
    GameContext::GetIntance().bonusOnline = std::make_shared<BonusOnlineObject>(
        TimeStruct(longs[0]), std::vector<int64_t>(longs.begin() + 1, longs.end()));
}

// Merges ids into the list and removes none. With 3, 5 stored, a push of 5, 7, 7 leaves 3, 5, 7:
// the second 7 is found because the search also covers what this loop has just appended.
void OnNotifyUpdate(int, const pbdson::ListCommonVector& msg) {
    if (msg.aVector().empty()) return;
    auto& listNotify = GameContext::GetIntance().listNotify;
    for (int64_t id : msg.aVector()[0].aLong())
        if (std::find(listNotify.begin(), listNotify.end(), id) == listNotify.end()) listNotify.push_back(id);
}

void OnHeroSlot(int, const pbdson::CommonVector& msg) {
    // A push without a number sets the capacity to 0 rather than keeping the old one.
    MiscData::m_HeroCapacity = msg.aLong().empty() ? 0 : static_cast<int>(msg.aLong()[0]);
    Debug::LogError("-- Hero slot update:" + std::to_string(MiscData::m_HeroCapacity));
}

void OnAvatarFrame(int eventId, const pbdson::CommonVector& msg) {
    if (msg.aLong().empty()) return LogMalformed(eventId, "a number expected");
    GameContext::GetIntance().m_AvatarFrameId = static_cast<int>(msg.aLong()[0]);
}

// Replaces the inventory's heroes and the player's power together. The sum is built in a local
// from zero, so receiving the same list twice gives the same power, whereas OnSyncHero adjusts the
// running total. A hero with an unknown key counts in neither.
void OnHeroList(int, const pbdson::PbListHero& msg) {
    Debug::Log("----- Count inventory hero : " + std::to_string(msg.aHero().size()));
    PlayerInventory::List<HeroModel> heroes;
    int64_t power = 0;
    for (const auto& pbHero : msg.aHero()) {
        auto model = BuildHeroModel(pbHero);
        if (!model) continue;
        power += model->GetPower();
        heroes.push_back(std::move(model));
    }
    PlayerInventory::GetInstance().SetHeroModels(heroes);
    GameContext::GetIntance().m_PlayerPower = power;
}

void OnHeroUpdate(int, const pbdson::PbListHero& msg) {
    for (const auto& pbHero : msg.aHero()) PlayerInventory::GetInstance().UpdateHeroData(pbHero);
}

void OnFriendList(int, const pbdson::PbListUser& msg) {
    GameContext& context = GameContext::GetIntance();
    // The model is created on first need and kept afterwards, so a later list is added to the same
    // object and code already holding it sees the new friends.
    if (!context.m_UserFriend) context.m_UserFriend = std::make_shared<UserFriendModel>();
    for (const auto& user : msg.aUser()) context.m_UserFriend->AddFriend(std::make_shared<FriendModel>(user));
    // An empty list sets this too: having no friends is a complete answer.
    context.isGetAllFriend = true;
    context.setDataCache(DataSender::FRIEND_LIST, kFriendListCacheSeconds, nullptr);
}

void OnGemUpdate(int eventId, const pbdson::ListCommonVector& msg) {
    std::vector<std::shared_ptr<ItemGem>> gems;
    // Gems are built first and added afterwards. A bad one is logged by its zero-based position,
    // so a broken third gem reads "gem 2 skipped", and the others still go in.
    for (size_t i = 0; i < msg.aVector().size(); ++i) {
        auto gem = BuildGem(msg.aVector()[i]);
        if (!gem) {
            LogMalformed(eventId, "gem " + std::to_string(i) + " skipped");
            continue;
        }
        gems.push_back(std::move(gem));
    }
    for (auto& gem : gems) PlayerInventory::GetInstance().AddItemGem(gem);
}

// The sign of id() picks the direction: 42 adds that hero, -42 removes hero 42, and 0 does
// nothing. Power moves by what the pushed hero is worth, not by what the inventory holds: 1000
// plus a hero of 250 gives 1250, and a removal returns to 1000 only if it carries the same 250.
void OnSyncHero(int, const pbdson::PbListHero& msg) {
    GameContext& context = GameContext::GetIntance();
    for (const auto& pbHero : msg.aHero()) {
        auto model = BuildHeroModel(pbHero);
        if (!model) continue;
        if (pbHero.id() > 0) {
            context.m_PlayerPower += model->GetPower();
            PlayerInventory::GetInstance().AddHeroModel(model);
        } else if (pbHero.id() < 0) {
            context.m_PlayerPower -= model->GetPower();
            PlayerInventory::GetInstance().RemoveHeroModel(-pbHero.id());
        }
    }
}

// The handler receives the payload still encoded, so it can decide for itself whether and how to
// decode it.
struct PushRule {
    int id;
    void (*handle)(int eventId, const Bytes* data);
};

using Vector = pbdson::CommonVector;
using Vectors = pbdson::ListCommonVector;
using Heroes = pbdson::PbListHero;

// A new push needs a handler and a row here. Use Decoded to ignore a bad payload, DecodedOrToast
// to tell the player, and a plain function when something must be decided before decoding, as in
// OnSlide, or when the payload is not needed. Ids must be distinct, as the first match wins.
constexpr PushRule kPushes[] = {
    {DataSender::TOAST_MSG, DecodedOrToast<OnToast>},
    {DataSender::POPUP_MSG, DecodedOrToast<OnPopupMessage>},
    {DataSender::SLIDE_MSG, OnSlide},
    {DataSender::UPDATE_RESOURCE, Decoded<Vector, OnUpdateResource>},
    {DataSender::SHOPPING_NOTIFY, OnShoppingNotify},
    {DataSender::RE_LOGIN, OnRelogin},
    {DataSender::PLAYER_LEVEL_UP, Decoded<Vector, OnLevelUp>},
    {DataSender::TRACKING_REQUEST, Decoded<Vector, OnTrackingRequest>},
    {DataSender::ACCOUNT_CHANGE_AVATAR, Decoded<Vector, OnChangeAvatar>},
    {DataSender::NOTIFY_GAME, Decoded<Vectors, OnNotifyGame>},
    {DataSender::FEED_BACK, OnFeedback},
    {DataSender::UPDATE_BONUS, Decoded<Vector, OnUpdateBonus>},
    {DataSender::BONUS_ONLINE_STATUS, Decoded<Vector, OnBonusOnline>},
    {DataSender::NOTIFY_GAME_UPDATE, Decoded<Vectors, OnNotifyUpdate>},
    {DataSender::UPDATE_HERO_SLOT, Decoded<Vector, OnHeroSlot>},
    {DataSender::AVATAR_FRAME_CHOOSE, Decoded<Vector, OnAvatarFrame>},
    {DataSender::HERO_LIST, Decoded<Heroes, OnHeroList>},
    {DataSender::HERO_UPDATE_INFO, Decoded<Heroes, OnHeroUpdate>},
    {DataSender::FRIEND_LIST, Decoded<pbdson::PbListUser, OnFriendList>},
    {DataSender::GEM_UPDATE_NEW, Decoded<Vectors, OnGemUpdate>},
    {DataSender::SYNC_HERO, Decoded<Heroes, OnSyncHero>},
};

// A JSON value as text: a string as it stands, anything else as written.
std::string TextOf(const nlohmann::json& node) {
    // dump() would put quotes around a string, and parsing that again would give a string rather
    // than its content. This way a detail sent as the array [1,50] and one sent as the string
    // "[1,50]" both end up as the text [1,50].
    return node.is_string() ? node.get<std::string>() : node.dump();
}

}  // namespace

// An id without a row is no error: the action simply has no client-wide part.
void NetworkController::PreProcessKEvent(int eventId, const engine::Bytes* data) {
    for (const PushRule& rule : kPushes) {
        if (rule.id != eventId) continue;
        rule.handle(eventId, data);
        return;
    }
}

// Checks the status first and then looks for rewards in "detail". A reply with status 0 and detail
// "[1,50]" hands {1, 50} to the bonus parser; one with status 3 shows its "desc" as a toast and
// its detail is never read.
void NetworkController::ProcessPackageEvent(int action, const engine::Bytes* byte_data) {
    // The special-event list has its own reader; the store-review check answers plain text.
    if (action == DataSender::GET_LIST_SPECIAL_EVENT || action == DataSender::REQUEST_LIST_CHECK_DUMMY ||
        !byte_data)
        return;
    const std::string text(byte_data->begin(), byte_data->end());
    if (text.empty()) return;
    const nlohmann::json reply = engine::ReadJson(text);
    if (reply.is_discarded()) return;
    if (!reply.is_object()) {
        // The store-review reply is plain text ("true" or "false") by design.
        if (action != DataSender::REQUEST_LIST_CHECK_DUMMY)
            Debug::LogWarning("---- Web reply is not an object: " + std::to_string(action));
        return;
    }
    // A null "status" reads as none, as the password change reads it: only a value other than 0 fails.
    const auto status = reply.find("status");
    // The type is tested before get, which throws on a string. The text "0", true and 0.0 are not
    // integers and therefore count as failures.
    if (status != reply.end() && !status->is_null() &&
        !(status->is_number_integer() && status->get<int64_t>() == 0)) {
        const auto desc = reply.find("desc");
        Toast::ShowToast(
            ServerLocalization::Instance().BuildMessage(desc == reply.end() ? "" : TextOf(*desc)));
        return;
    }
    const auto detail = reply.find("detail");
    // MOVE leaves only after the status check, so a failed move still shows its toast, but its
    // detail is not taken for a reward list.
    if (action == DataSender::MOVE || detail == reply.end()) return;
    const std::string detailText = TextOf(*detail);
    Debug::Log("detail:" + detailText);
    // A null detail becomes the text "null", parses to a JSON null and is dropped by the array
    // test below.
    const nlohmann::json list = engine::ReadJson(detailText);
    if (list.is_discarded() || !list.is_array() || list.empty()) return;
    std::vector<int64_t> rewards;
    rewards.reserve(list.size());
    for (const auto& element : list) {
        // One bad element rejects the whole list: 1, 50, 2.5 applies nothing. The parser is called
        // only after the loop, so a reward is never applied in part.
        if (!element.is_number_integer()) {
            Debug::LogWarning("---- Web reply detail holds a value that is not a whole number: " +
                              std::to_string(action));
            return;
        }
        rewards.push_back(element.get<int64_t>());
    }
    auto model = BonusModel::ParseBonusReceived(rewards, true);
    // The parser has already run by now; this only decides whether the player sees the effect.
    if (model && model->HasGreaterThanZeroItem()) PopupShowBonusEffect::ShowUp(model);
}
