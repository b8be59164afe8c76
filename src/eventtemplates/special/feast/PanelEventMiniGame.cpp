/*
 * Runs the spin-wheel panel: it loads the detail, buys turns, requests spins and plays their
 * result. A click goes through RequestRoll to the service, the answer comes back by way of
 * ProcessKEvent to OnSpinReply, and StartRoll then moves the highlight to the stop slot before
 * ShowReward opens the popup. The reply alone decides the outcome; the roll merely displays it.
 * isClickPlay keeps the spin buttons locked from the request until the popup closes or the spin
 * fails, and m_Rolling and m_RewardPending carry a reward over while the panel is hidden.
 */
#include "eventtemplates/special/feast/PanelEventMiniGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/feast/LevelReward.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {

namespace R = EventJsonReader;
using Json = nlohmann::json;

constexpr int kSpin = SpEventServiceDefine::SV_MINIGAME_SPIN_START;
constexpr int kDetail = SpEventServiceDefine::SV_LOAD_EVENT_MINI_GAME_SPIN;
constexpr int kBuy = SpEventServiceDefine::SV_MINIGAME_BUY_ITEM;

// Null when the array is missing or empty or its first element is no object. The pointer leads
// into json, so it is valid only as long as json lives.
const Json* FirstObject(const Json& json, const char* key) {
    const Json* list = R::Array(json, key);
    return list && !list->empty() && list->front().is_object() ? &list->front() : nullptr;
}

std::vector<ModelObject> Models(const std::vector<int64_t>& numbers) {
    // No numbers means no models; a preview that cannot be parsed also ends as an empty list, so
    // callers need no null check.
    if (numbers.empty()) return {};
    auto preview = BonusModel::ParseBonusPreview(numbers);
    return preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{};
}

// The stop slot of a spin's "desc": its last ","-separated piece as a whole number.
std::optional<int> StopSlot(const std::string& desc) {
    // "3,8,5" gives the piece "5" and thus slot 5; a text without a comma is parsed whole.
    const size_t comma = desc.rfind(',');
    return DialogTemplates::ParseNumber(comma == std::string::npos ? desc : desc.substr(comma + 1));
}

// A detail may lack the item, which counts as owning none.
int64_t Owned(const std::shared_ptr<ItemConsumable>& item) {
    return item ? KvExchangeSupport::OwnedConsumable(item->m_ItemKey) : 0;
}

}  // namespace

// Starts with an empty bonus, so ShowReward has an object to pass on from the beginning.
PanelEventMiniGame::PanelEventMiniGame() : bonusModel(std::make_shared<BonusModel>()) {}

void PanelEventMiniGame::Awake() {
    SpEventPanelBase::Awake();
    if (!poolGroup) return;
    // Captures nothing: a level cell needs only its own data, so no guard for the panel is needed.
    poolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        const auto* data = item.As<LevelRewardMiniGameData>();
        auto* cell = go ? go->Get<LevelReward>() : nullptr;
        if (data && cell) cell->SetData(*data);
    });
}

void PanelEventMiniGame::OnEnable() {
    SpEventPanelBase::OnEnable();
    // A reward that could not be shown while the panel was hidden appears now, without a roll. The
    // flag is cleared first so that it appears only once.
    if (!m_RewardPending) return;
    m_RewardPending = false;
    ShowReward(bonusModel);
}

void PanelEventMiniGame::OnDisable() {
    SpEventPanelBase::OnDisable();
    // The routine dies with the hidden panel; the reward is the player's already.
    if (!m_Rolling) return;
    // Turns the unfinished roll into a pending reward for OnEnable. ResetRoll clears the state
    // left by the stopped routine, which would otherwise leak into the next roll.
    m_Rolling = false;
    m_RewardPending = true;
    ResetRoll();
}

// Stores the id that ParseData copies into a detail and that purchases put into their URL, so it
// has to be set before the detail arrives.
void PanelEventMiniGame::GetEventId(int eventId) { evenId = eventId; }

void PanelEventMiniGame::LoadEventDetail(const std::string& url) {
    m_UrlEventDetail = url;
    if (!url.empty()) Send(kDetail, url);
}

void PanelEventMiniGame::ReloadEventDetail() { LoadEventDetail(m_UrlEventDetail); }

void PanelEventMiniGame::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    if (serviceId == DataSender::SERVICE_ERRROR_NETWORK) {
        // The controller toasts the failure; a failed spin unlocks the buttons.
        const int failed = FailedServiceId(data);
        if ((failed != kDetail && failed != kSpin && failed != kBuy) || !IsMyReply(failed)) return;
        Answered(failed);
        // Only a failed spin unlocks. A detail or purchase can fail while a spin is still under
        // way, and unlocking then would allow a second spin.
        if (failed == kSpin) isClickPlay = true;
        return;
    }
    // Replies with other ids, or ones this panel did not ask for, stop here and change nothing.
    if ((serviceId != kDetail && serviceId != kSpin && serviceId != kBuy) || !IsMyReply(serviceId)) return;
    Answered(serviceId);
    const std::string body = KvExchangeSupport::BodyOf(data);
    if (serviceId == kSpin) return OnSpinReply(body);
    if (serviceId == kBuy) return OnBuyReply(body);
    engine::Debug::Log(body);
    if (auto parsed = ParseData(body))
        SetData(*parsed);
    else
        engine::Debug::LogWarning("---- Spin wheel detail is no JSON object: ignored");
}

// Builds the detail without changing the panel. The three sections are optional, and a missing one
// leaves its fields at their defaults.
std::optional<DataMiniGameEvent> PanelEventMiniGame::ParseData(const std::string& json) const {
    const Json root = engine::ReadJson(json);
    if (!root.is_object()) return std::nullopt;
    DataMiniGameEvent data;
    data.m_EventID = evenId;
    const Json* wheel = R::Find(root, "wheel");
    if (wheel && wheel->is_object()) {
        data.help = R::Text(*wheel, "desc");
        data.leftImage = R::Text(*wheel, "image");
        data.spinUrl = R::Text(*wheel, "spinUrl");
        data.iconTurn = LibEvent::ConvertJsonArrayToOneItemConsumable(R::Text(*wheel, "costPerSpin"));
        // Only the first entry of "items" is offered for sale; further ones are ignored.
        if (const Json* item = FirstObject(*wheel, "items")) {
            data.ExchangeUrl = R::Text(*item, "exchangeUrl");
            data.desc2 = R::Text(*item, "desc");
            data.itemConsumableCost = LibEvent::ConvertJsonArrayToOneItemConsumable(R::Text(*item, "cost"));
            data.maxItem = R::Int(*item, "max");
            data.exchangerNumber = R::Int(*item, "exchanged");
        }
        // The reward numbers of all prizes are joined and converted in one go. A prize's slot is
        // therefore its place in the resulting list of models.
        std::vector<int64_t> prizes;
        if (const Json* list = R::Array(*wheel, "prizes"))
            for (const Json& prize : *list) {
                const auto numbers = R::LongArrayText(prize, "reward");
                prizes.insert(prizes.end(), numbers.begin(), numbers.end());
            }
        data.lstObjectRoll = Models(prizes);
    }
    const Json* accumulator = R::Find(root, "accumulator");
    if (accumulator && accumulator->is_object()) {
        data.rightImage = R::Text(*accumulator, "image");
        data.totalTurn = R::Text(*accumulator, "sumDesc");
        std::vector<LevelRewardMiniGameData> levels;
        // A level counts as received once the sum reaches its threshold: 30 of 30 is received, 29
        // of 30 is not.
        if (const Json* list = R::Array(*accumulator, "accumulatedRewardList"))
            for (const Json& level : *list)
                levels.emplace_back(Models(R::LongArrayText(level, "reward")),
                                    R::Text(level, "thresholdDesc"),
                                    R::Long(level, "sum") >= R::Long(level, "threshold"));
        // The reply's first level ends up last in the list, which is the end SetData scrolls to.
        data.lstLevelReward = LevelRewardMiniGameData::Reverse(levels);
    }
    const Json* daily = R::Find(root, "dailyAccumulator");
    // Only the first daily entry is used. Without one the description stays empty and the reward
    // unset, so SetData shows kNoDailyText and hides the item.
    if (daily && daily->is_object())
        if (const Json* first = FirstObject(*daily, "accumulatedRewardList")) {
            data.dailyDesc = R::Text(*first, "thresholdDesc");
            data.lstDailyReward = R::LongArrayText(*first, "reward");
        }
    return data;
}

void PanelEventMiniGame::PlacePrizes(const std::vector<ModelObject>& prizes) {
    // A new detail replaces the cells of the one before.
    for (const auto& cell : m_PrizeCells)
        if (cell) engine::Destroy(cell->sceneObject());
    // Emptied before the size check, so a detail that does not fit leaves a bare wheel and not the
    // prizes of the previous one.
    m_PrizeCells.clear();
    // All or nothing on this side: 13 prizes for 12 slots place none, because the wheel could not
    // show them all. With 10 prizes, slots 0 to 9 are filled and 10 and 11 stay empty.
    if (lstTransformSlot.size() < prizes.size()) {
        engine::Debug::LogError("---- Spin wheel: " + std::to_string(prizes.size()) + " prizes for " +
                                std::to_string(lstTransformSlot.size()) + " slots: none placed");
        return;
    }
    if (lstTransformSlot.size() > prizes.size())
        engine::Debug::LogError("---- Spin wheel: " + std::to_string(prizes.size()) + " prizes for " +
                                std::to_string(lstTransformSlot.size()) + " slots: the first slots filled");
    auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    for (size_t i = 0; i < prizes.size(); ++i) {
        engine::Transform* slot = lstTransformSlot[i].get();
        engine::SceneObject* go = tpl && slot ? engine::Instantiate(tpl, slot->sceneObject()) : nullptr;
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        // A missing template, slot or cell component skips this one place; the other prizes keep
        // their slots.
        if (!cell) continue;
        go->transform()->SetAnchoredPosition({0, 0});
        cell->SetItem(prizes[i], false);
        // Remembered so that the next detail can destroy the cell.
        m_PrizeCells.emplace_back(cell);
    }
}

void PanelEventMiniGame::SetData(const DataMiniGameEvent& data) {
    itemConsumableCost = data.itemConsumableCost;
    exchangeUrl = data.ExchangeUrl;
    urlSpin = data.spinUrl;
    help = data.help;
    itemConsumableTotalTurn = data.iconTurn;
    // Reads itemConsumableTotalTurn, so it has to follow the assignment above.
    ReLoadBuyItem();
    m_textNumberHornBuy = data.desc2;
    evenId = data.m_EventID;
    m_MaxItem = data.maxItem;
    // With a maximum of 10 and 4 already exchanged, 6 turns can still be bought.
    numberCanBuy = data.maxItem - data.exchangerNumber;
    // OnSpinReply reloads the detail while the wheel may be rolling. That works because only the
    // prize cells are replaced; the slots and the roll's indices stay untouched.
    PlacePrizes(data.lstObjectRoll);
    if (poolGroup) {
        poolGroup->setAdapter(std::vector<PoolItem>(data.lstLevelReward.begin(), data.lstLevelReward.end()),
                              true);
        poolGroup->scrollToLast(0);
    }
    // -1 stands for a detail without a turn item and is then passed to the sprite lookup.
    const int turnKey = itemConsumableTotalTurn ? itemConsumableTotalTurn->m_ItemKey : -1;
    for (engine::Image* icon : {iconBtnOneTurn.get(), iconBtnTenTurn.get(), m_ImgMaterial.get()})
        if (icon) icon->SetSprite(ResourceHelper::LoadItemConsumableSprite(turnKey));
    if (txtTotalTurn) txtTotalTurn->SetText(data.totalTurn);
    if (bgrLeft) bgrLeft->SetSprite(ResourceHelper::LoadEventSprite(data.leftImage, true));
    if (bgrRight) bgrRight->SetSprite(ResourceHelper::LoadEventSprite(data.rightImage, true));
    // The template keeps both groups hidden until this point, when the URLs and items they depend
    // on are set.
    if (goBuyBadge) goBuyBadge->SetActive(true);
    if (goAction) goAction->SetActive(true);

    const std::vector<ModelObject> daily =
        data.lstDailyReward ? Models(*data.lstDailyReward) : std::vector<ModelObject>{};
    // An empty description is read as a gift already claimed: the text becomes kNoDailyText and
    // the item gets its done mark.
    const bool claimed = data.dailyDesc.empty();
    if (dailyDesc) dailyDesc->SetText(claimed ? kNoDailyText : data.dailyDesc);
    // There is room for one item, so only the first model of the gift is shown.
    if (dailyReward && !daily.empty()) {
        dailyReward->SetItem(daily.front(), false);
        if (dailyReward->m_GroupDoneEvent) dailyReward->m_GroupDoneEvent->SetActive(claimed);
    }
    if (objDailyReward) objDailyReward->SetActive(!daily.empty());
}

// Reads the owned amount afresh, so it must be called after the turn item or its count has
// changed.
void PanelEventMiniGame::ReLoadBuyItem() {
    if (txtNumberCoin) txtNumberCoin->SetText(std::to_string(Owned(itemConsumableTotalTurn)));
}

void PanelEventMiniGame::OnOneTurnClick() { OnSpinClick(ONE_TURN_ROLL); }
void PanelEventMiniGame::OnTenTurnClick() { OnSpinClick(TEN_TURN_ROLL); }

void PanelEventMiniGame::OnSpinClick(int turns) {
    if (!isClickPlay) return;
    // Kept until the reward is shown, because ShowReward opens the popup differently for ten
    // turns.
    NumberTurnRoll = turns;
    RequestRoll(turns);
}

void PanelEventMiniGame::RefuseSpin(const char* key) {
    Toast::ShowToast(KvExchangeSupport::Tr(key));
    isClickPlay = true;
}

void PanelEventMiniGame::RequestRoll(int numberRoll) {
    // Both a missing spin URL and one that the replacement turns into an empty text end in the
    // refusal below.
    std::string url = urlSpin.empty() ? std::string() : EventUtils::ReplaceUrlEventCommonParameters(urlSpin);
    if (url.empty()) {
        // Nothing goes out, so the buttons stay unlocked.
        RefuseSpin("MISC_2_SPIN_UNAVAILABLE");
        return;
    }
    HttpEventLoader::FillPlaceholders(
        url, {{"{times}", std::to_string(numberRoll)}, {"{sessionId}", GameContext::GetIntance().m_Session}});
    // Locked before Send, so a failure that unlocks the buttons can never be overwritten by this
    // line.
    isClickPlay = false;
    Send(kSpin, url);
}

void PanelEventMiniGame::OnSpinReply(const std::string& body) {
    const Json reply = engine::ReadJson(body);
    if (!R::Succeeded(reply)) {
        Toast::ShowToast(R::Text(reply, "desc"));
        isClickPlay = true;
        return;
    }
    // On success "desc" carries the stop slot; on failure, as above, it is the message for the
    // player.
    const std::optional<int> slot = StopSlot(R::Text(reply, "desc"));
    // The reward is the service's already: it goes to the bag even when the wheel cannot show it.
    auto bonus = BonusModel::ParseBonusReceived(R::LongArrayText(reply, "detail"), true);
    const int slots = static_cast<int>(lstTransformSlot.size());
    // With 12 slots only 0 to 11 pass. Anything else would index outside lstTransformSlot during
    // the roll, so the buttons are unlocked and the detail is loaded again instead.
    if (!slot || *slot < 0 || *slot >= slots) {
        engine::Debug::LogError("---- Spin wheel: stop slot \"" + R::Text(reply, "desc") + "\" outside " +
                                std::to_string(slots) + " slots");
        RefuseSpin("MISC_2_SPIN_BAD_RESULT");
        ReloadEventDetail();
        return;
    }
    if (!bonus || bonus->IsEmpty()) {
        engine::Debug::LogError("---- Spin wheel: the spin gave no reward");
        RefuseSpin("MISC_2_SPIN_BAD_RESULT");
        ReloadEventDetail();
        return;
    }
    inputIndex = *slot;
    // Held in a member because the popup opens later, either at the end of the roll or at the next
    // OnEnable.
    bonusModel = std::move(bonus);
    // Needs inputIndex, and must run before StartRoll, whose first wait already uses currentSpeed.
    CallStartRoll();
    // A hidden panel cannot play the roll, so its reward is kept for OnEnable.
    if (sceneObject()->activeInHierarchy()) {
        m_Rolling = true;
        StartCoroutine(StartRoll());
    } else {
        m_RewardPending = true;
    }
    // Brings the turn count and the level rewards up to date while the wheel is still rolling.
    ReloadEventDetail();
}

void PanelEventMiniGame::CallStartRoll() {
    const int slots = static_cast<int>(lstTransformSlot.size());
    // Braking takes fadeStep steps, so it has to begin that many slots before the stop. If
    // fadeStep were 5, stop slot 2 of 12 would give 2 - 5 = -3, which becomes 9, and five steps on
    // from 9 is slot 2 again. The single addition is enough only while fadeStep does not exceed
    // the number of slots.
    finalIndex = inputIndex - fadeStep;
    if (finalIndex < 0) finalIndex += slots;
    isRunning = true;
    currentSpeed = minSpeed;
    // Speeds here are waits in seconds between two steps, so minSpeed is the fastest pace. Braking
    // spreads the difference evenly over fadeStep steps, which must not be 0.
    threadStep = (maxSpeed - minSpeed) / static_cast<float>(fadeStep);
}

// currentIndex is left alone, so the next roll goes on from where the highlight stopped.
void PanelEventMiniGame::ResetRoll() {
    isDone = false;
    isRunning = false;
    isDecrSpeed = false;
    currentSpeed = minSpeed;
}

engine::Routine PanelEventMiniGame::StartRoll() {
    int step = 0;
    // Measures the fast phase. Each step at full pace takes one frame's delta time from it, so at
    // 60 frames per second it lasts around thirty steps.
    float budget = 0.5f;
    co_await engine::WaitForSeconds{currentSpeed};
    while (true) {
        const int slots = static_cast<int>(lstTransformSlot.size());
        // Without slots the clamp and the modulo below would be invalid, so the roll ends and the
        // buttons are released.
        if (slots == 0) {
            m_Rolling = false;
            ResetRoll();
            isClickPlay = true;
            co_return;
        }
        if (isRunning && currentSpeed >= minSpeed) {
            currentSpeed -= threadStep;
            if (currentSpeed < minSpeed) {
                currentSpeed = minSpeed;
                budget -= engine::Time::deltaTime();
            }
            if (budget < 0) isRunning = false;
        }
        // When the fast phase is over the highlight keeps its pace until it reaches finalIndex;
        // only there does braking start, or it would stop on the wrong slot.
        if (!isRunning && currentIndex == finalIndex && !isDecrSpeed) isDecrSpeed = true;
        if (isDecrSpeed) {
            if (currentSpeed <= maxSpeed) currentSpeed += threadStep;
            // step is 0 on finalIndex and grows by one with each slot, so it equals fadeStep
            // exactly when the highlight stands on inputIndex.
            if (step == fadeStep) isDone = true;
            ++step;
        }
        // The slot list is read anew at each step; the clamp keeps an index from an earlier,
        // longer list within range.
        currentIndex = std::clamp(currentIndex, 0, slots - 1);
        if (engine::Transform* slot = lstTransformSlot[static_cast<size_t>(currentIndex)].get();
            slot && hightLight) {
            // Copying anchors and pivot along with the position puts the highlight exactly over
            // the slot, as both have the wheel as parent.
            hightLight->SetAnchorMin(slot->anchorMin());
            hightLight->SetAnchorMax(slot->anchorMax());
            hightLight->SetPivot(slot->pivot());
            hightLight->SetAnchoredPosition(slot->anchoredPosition());
        }
        // Moves on after drawing, and wraps from slot 11 to slot 0.
        currentIndex = (currentIndex + 1) % slots;
        if (isDone) {
            // Rests on the stop slot for half a second. m_Rolling is still set, so hiding the
            // panel during this pause keeps the reward pending.
            co_await engine::WaitForSeconds{0.5f};
            m_Rolling = false;
            ResetRoll();
            ShowReward(bonusModel);
            co_return;
        }
        co_await engine::WaitForSeconds{currentSpeed};
    }
}

void PanelEventMiniGame::ShowReward(std::shared_ptr<BonusModel> bonus) {
    engine::Ref<PanelEventMiniGame> self(this);
    PopupShowBonusEffect* popup = nullptr;
    // The single-turn popup gets a callback that slides it in with ShowTween; the ten-turn popup
    // is opened without one.
    if (NumberTurnRoll == TEN_TURN_ROLL)
        popup = PopupShowBonusEffect::ShowUp(bonus);
    else
        popup = PopupShowBonusEffect::ShowUp(bonus, [self](engine::SceneObject* go) {
            if (self) self->ShowTween(go);
        });
    // With no popup there is no close click to unlock the buttons, so it is done here.
    if (!popup) {
        isClickPlay = true;
        return;
    }
    if (auto* button = popup->sceneObject()->Get<engine::Button>()) button->SetInteractable(false);
    // The normal end of a spin: closing the popup makes the buttons usable again, provided the
    // panel still exists.
    popup->m_CloseClickCb = [self] {
        if (self) self->isClickPlay = true;
    };
}

void PanelEventMiniGame::ShowTween(engine::SceneObject* popup) {
    if (!popup) return;
    engine::Transform* t = popup->transform();
    t->SetAnchoredPosition({pos[0].x, pos[0].y});
    // The popup may be closed before the move ends, so the completion callback checks a Ref
    // instead of keeping a plain pointer.
    engine::Ref<PopupShowBonusEffect> shown(popup->Get<PopupShowBonusEffect>());
    engine::tween::LocalMove(t, pos[1], duration).SetEase(m_EaseTypeShow).OnComplete([shown] {
        if (shown) shown->showed = true;
    });
}

void PanelEventMiniGame::HelpClick() { PopupHelp::showYourself(help); }

void PanelEventMiniGame::BuyClick() {
    // A detail without an exchange URL offers nothing to buy, so the popup is not opened.
    if (exchangeUrl.empty()) {
        Toast::ShowToast(KvExchangeSupport::Tr("MSG_YOU_HAVE_RUN_OUT_OF_BUY"));
        return;
    }
    const int64_t price = itemConsumableCost ? itemConsumableCost->m_Number : 0;
    const int turnKey = itemConsumableTotalTurn ? itemConsumableTotalTurn->m_ItemKey : -1;
    PopupBuyItem* popup = PopupBuyItem::ShowUp(ResourceHelper::LoadItemConsumableSprite(turnKey), price,
                                               Owned(itemConsumableCost), ShopCurrencyType::GEM, m_MaxItem,
                                               m_textNumberHornBuy);
    if (!popup) return;
    engine::Ref<PanelEventMiniGame> self(this);
    // The chosen number is capped by what is left at the moment of the click: 8 chosen with 6 left
    // buys 6.
    popup->SetBuyClickCallback([self](int n) {
        if (self) self->ResquestBuyTurn(std::min(self->numberCanBuy, n));
    });
}

void PanelEventMiniGame::ResquestBuyTurn(int numberTurn) {
    // Also catches a used-up limit, since the cap in BuyClick then yields 0 or less.
    if (numberTurn <= 0) {
        Toast::ShowToast(KvExchangeSupport::Tr("MSG_YOU_HAVE_RUN_OUT_OF_BUY"));
        return;
    }
    std::string url = EventUtils::ReplaceUrlEventParametersWithEventId(exchangeUrl, evenId);
    if (url.empty()) return;
    // The event id is already in the URL; number of turns, user and session are filled in last,
    // just before sending.
    HttpEventLoader::FillPlaceholders(url, {{"{times}", std::to_string(numberTurn)},
                                            {"{userId}", std::to_string(GameContext::GetIntance().m_UserId)},
                                            {"{sessionId}", GameContext::GetIntance().m_Session}});
    Send(kBuy, url);
}

void PanelEventMiniGame::OnBuyReply(const std::string& body) {
    const Json reply = engine::ReadJson(body);
    if (!R::Succeeded(reply)) {
        // A refused purchase books nothing.
        Toast::ShowToast(R::Text(reply, "desc"));
        return;
    }
    // Books the bought turns first; reading the counter before this would show the old amount.
    BonusModel::ParseBonusReceived(R::LongArrayText(reply, "detail"), true);
    ReLoadBuyItem();
}
