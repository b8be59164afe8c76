/*
 * Runs the broken-space panel. Receiving the headline info sends a detail request; the web reply
 * is parsed into _eventData, which fills the slots, links and texts and which the button handlers
 * read later. Tapping a stage leads through an enemy popup and a line-up popup to an attack, whose
 * answer either opens the battle scene or, for a smash, reloads the panel and shows the rewards.
 * Buying attack items goes through a web request and ends in a reload too. Callbacks given to
 * popups and slots hold an engine::Ref to the panel and test it before use, since the panel may be
 * gone by then.
 */
#include "eventtemplates/battle/KvBrokenSpaceEventV2.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/EventViews.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/host/KvEventScene.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/base/Faces.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "requests/ActionIds.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/MonsterModel.h"

namespace {

// Start of this panel's service numbers, shared by all its instances. 0 means none has been drawn
// yet.
int g_Starter = 0;
// Registers the hook while static objects are set up. After a shutdown the number is 0 again, so
// the next SV_STARTER call draws a new one.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_Starter = 0; }), true);

using Json = nlohmann::json;
using StageData = KvBrokenSpaceEventV2::KvBrokenSpaceStageData;

std::string Built(const Json& json, const char* key) {
    return ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(json, key));
}

// Gives null when the numbers yield no bonus model, so callers have to test the result before
// reading the item.
std::shared_ptr<ItemConsumable> FirstConsumable(const std::vector<int64_t>& numbers) {
    auto model = BonusModel::ParseBonusPreview(numbers);
    return model ? model->GetFirstItemConsumable() : nullptr;
}

// Tells whether the reply now being handled came from the web service; without a network
// controller the answer is no.
bool FromWebService() {
    const NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService;
}

// Brings a 64-bit count into the range of int: -5 becomes 0 and 3000000000 becomes 2147483647,
// where a bare cast could turn a large count negative.
int Clamped(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, 0, INT32_MAX)); }

}  // namespace

// Draws the number on first use and gives the same one from then on, so that a request and its
// reply agree on the id.
int KvBrokenSpaceEventV2::SV_STARTER() {
    (void)kResetRegistered;
    if (g_Starter == 0) g_Starter = EventUtils::GenServiceEventStarter();
    return g_Starter;
}

// Reads the detail reply. Text that is not a JSON object gives default data; an object without a
// filled "list" still gives the item, price and help fields, but no stages. ShowEvent copes with
// both.
KvBrokenSpaceEventV2::KvBrokenSpaceEventData KvBrokenSpaceEventV2::ParseEventDetail(
    const std::string& strJson) {
    KvBrokenSpaceEventData data;
    const Json root = engine::ReadJson(strJson);
    if (!root.is_object()) return data;
    // The raw numbers are kept beside the parsed item because ButtonAddFeatClick builds the goods
    // for the buy popup from them.
    data.m_ListDataFeat = EventJsonReader::LongArrayText(root, "item");
    data.m_ItemConsumeFeat = FirstConsumable(data.m_ListDataFeat);
    data.m_ItemConsumeCost = FirstConsumable(EventJsonReader::LongArrayText(root, "cost"));
    data.m_StrDescFeatPurchaseStt = Built(root, "desc2");
    data.m_StrHelp = Built(root, "desc");
    data.m_RequireLevel = EventJsonReader::Int(root, "requiredLevel");
    data.m_UrlPurchaseFeat = EventJsonReader::Text(root, "exchangeUrl");
    data.m_NumberFeatPurchased = EventJsonReader::Int(root, "exchangedItems");
    data.m_NumberFeatMaxToPurchased = EventJsonReader::Int(root, "maxItem");
    const Json* list = EventJsonReader::Array(root, "list");
    if (!list || list->empty()) return data;
    // Just the first entry of the list is used; the empty test above makes this index valid.
    const Json& first = (*list)[0];
    data.m_PathBgr = EventJsonReader::Text(first, "image");
    data.m_CurrentStageLevel = EventJsonReader::Int(first, "currentSpaceLevel");
    if (const Json* stages = EventJsonReader::Array(first, "spaceLevelList"))
        for (const Json& row : *stages) {
            StageData stage;
            stage.m_StageId = EventJsonReader::Int(row, "spaceLevel");
            stage.m_StageName = Built(row, "spaceLevelName");
            stage.m_PercentHpLeft = EventJsonReader::Int(row, "percent");
            stage.m_ListDataReward = EventJsonReader::LongArrayText(row, "reward");
            stage.m_ListDataMonster = EventJsonReader::LongArrayText(row, "enemies");
            // The state comes from comparing ids, not positions. With a current level of 3, stages
            // 1 and 2 are passed, 3 is under attack, and 4 and 5 are locked.
            stage.m_State = stage.m_StageId == data.m_CurrentStageLevel  ? STATE_ON_ATTACK
                            : stage.m_StageId < data.m_CurrentStageLevel ? STATE_PASSED
                                                                         : STATE_LOCKED;
            data.m_ListStageData.push_back(std::move(stage));
        }
    return data;
}

// Reads the numbers as pairs of monster id and level: [101, 5, 102, 7, 103] asks for 101 at level
// 5 and 102 at level 7, and the lone 103 is dropped. Ids the database doesn't know are skipped, so
// the result may be shorter than the number of pairs.
std::vector<std::shared_ptr<MonsterModel>> KvBrokenSpaceEventV2::EnemiesOf(
    const std::vector<int64_t>& pairs) {
    std::vector<std::shared_ptr<MonsterModel>> out;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int64_t id = pairs[i];
        // An id out of range is skipped rather than clamped, since a clamped id would name a
        // different monster. A level can be clamped without that harm.
        if (id < INT32_MIN || id > INT32_MAX) continue;
        auto monster = DbManager::GetInstance().GetMonsterModelCopy(static_cast<int>(id));
        if (!monster) continue;
        monster->Init();
        // Set after Init, so the level from the list is the one that stands.
        monster->m_Level = static_cast<int>(std::clamp<int64_t>(pairs[i + 1], INT32_MIN, INT32_MAX));
        out.push_back(std::move(monster));
    }
    return out;
}

void KvBrokenSpaceEventV2::Awake() {
    // Drawn before the base class wakes, because ProcessKEvent drops web replies while the starter
    // is 0.
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvBrokenSpaceEventV2::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    // The base call goes first, as InitContent reads the headline info for the countdown.
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    InitContent();
    ReloadEvent();
}

// Hides the content until ShowEvent turns it on with real data. The countdown doesn't wait for the
// reply: it runs from the headline's remaining seconds, or from 0 without a headline.
void KvBrokenSpaceEventV2::InitContent() {
    if (m_GoContent) m_GoContent->SetActive(false);
    if (m_CountdownTime)
        m_CountdownTime->SetCountdownTime(_eventHeadlineInfo ? _eventHeadlineInfo->m_TimeLeftInSec : 0, "",
                                          "");
    if (m_TextTimeDesc) m_TextTimeDesc->SetText(I2LanguagesHelper::GetTranslation("LBL_END"));
}

void KvBrokenSpaceEventV2::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvBrokenSpaceEventV2::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // Handled ahead of the tests below, which are meant for web replies; OnAttackReply makes its
    // own checks on the data.
    if (serviceId == DataSender::ATK_BROKEN_SPACE_NEW) {
        OnAttackReply(data);
        return;
    }
    // The ids compared below belong to web requests, so a reply over another link is dropped
    // before its bytes are read as text.
    if (g_Starter == 0 || !data || !FromWebService()) return;
    const std::string text(data->begin(), data->end());
    if (serviceId == SV_LOAD_EVENT_DETAIL()) {
        ShowEvent(ParseEventDetail(text));
    } else if (serviceId == SV_PURCHASE_STAMINA()) {
        UpdateAndShowEventReward(text);
        // The reload brings the new purchase count, which bounds the next purchase, and makes
        // ShowEvent write the owned number again.
        ReloadEvent();
    }
}

// Asks the inventory on each call, so the number is current even when _eventData is older. It is 0
// until a reply has named the item.
int64_t KvBrokenSpaceEventV2::FeatOwned() const {
    if (!_eventData || !_eventData->m_ItemConsumeFeat) return 0;
    return PlayerInventory::GetInstance().GetNumberItemConsumable(_eventData->m_ItemConsumeFeat->m_ItemKey);
}

void KvBrokenSpaceEventV2::ShowEvent(const KvBrokenSpaceEventData& eventData) {
    // Stored before anything is shown, because FeatOwned below reads the item from _eventData and
    // not from the parameter.
    _eventData = eventData;
    if (m_GoContent) m_GoContent->SetActive(true);
    if (eventData.m_ItemConsumeFeat) {
        if (m_ImageFeat)
            m_ImageFeat->SetSprite(
                ResourceHelper::LoadItemConsumableSprite(eventData.m_ItemConsumeFeat->m_ItemKey));
        if (m_TextFeatValue) m_TextFeatValue->SetText(std::to_string(FeatOwned()));
    }
    if (m_TextFeatPurchaseDesc) m_TextFeatPurchaseDesc->SetText(eventData.m_StrDescFeatPurchaseStt);
    EventViews::ShowEventPicture(m_ImageBgr, eventData.m_PathBgr,
                                 ResourceHelper::LoadEventSpriteForNewEvent(eventData.m_PathBgr),
                                 Faces::kPanel);
    const size_t count = eventData.m_ListStageData.size();
    // Slots are filled when the counts agree and there is at least one stage. Otherwise they keep
    // their earlier state and a warning is logged; the texts, the picture and the links are
    // updated either way.
    if (count > 0 && count == m_ListStage.size()) {
        engine::Ref<KvBrokenSpaceEventV2> self(this);
        for (size_t i = 0; i < count; ++i) {
            BrokenSpaceStage* slot = m_ListStage[i].get();
            if (!slot) continue;
            slot->SetState(eventData.m_ListStageData[i]);
            slot->m_ClickCb = [self](const StageData& stage) {
                if (self) self->OnStageClick(stage);
            };
        }
    } else {
        engine::Debug::LogWarning("---- Broken space: " + std::to_string(count) + " stages for " +
                                  std::to_string(m_ListStage.size()) + " slots, slots kept");
    }
    for (size_t i = 0; i < m_ListImageLine.size(); ++i)
        if (engine::Image* line = m_ListImageLine[i].get())
            line->SetSprite(engine::Resources::TryLoad<engine::Sprite>(
                static_cast<int64_t>(i) < eventData.m_CurrentStageLevel ? kLineActive : kLineInactive));
}

// Does the same as a tap on the slot under attack. If no slot is in that state, nothing happens.
void KvBrokenSpaceEventV2::ButtonActionClick() {
    for (const auto& slot : m_ListStage)
        if (slot && slot->StageData().m_State == STATE_ON_ATTACK) {
            OnStageClick(slot->StageData());
            return;
        }
}

void KvBrokenSpaceEventV2::ButtonHelpClick() {
    if (_eventData) PopupHelp::showYourself(_eventData->m_StrHelp);
}

// Opens the enemy popup for a stage in any state; the popup is told whether this is the stage
// under attack. A player below the required level gets a toast instead.
void KvBrokenSpaceEventV2::OnStageClick(const StageData& stage) {
    if (!_eventData) return;
    if (GameContext::GetIntance().m_PlayerLevel < _eventData->m_RequireLevel) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat(
            "MSG_REQUIRE_LEVEL_2", {std::to_string(_eventData->m_RequireLevel)}));
        return;
    }
    std::shared_ptr<const engine::Sprite> icon;
    if (_eventData->m_ItemConsumeFeat)
        icon = ResourceHelper::LoadItemConsumableSprite(_eventData->m_ItemConsumeFeat->m_ItemKey);
    // Counted once at the tap; the smash picker opened later from this popup is given the same
    // number.
    const int owned = Clamped(FeatOwned());
    auto reward = BonusModel::ParseBonusPreview(stage.m_ListDataReward);
    PopupEnemyInfo* popup = PopupEnemyInfo::ShowUp(EnemiesOf(stage.m_ListDataMonster), owned, reward.get(),
                                                   icon, stage.m_State == STATE_ON_ATTACK, stage.m_StageName,
                                                   static_cast<float>(stage.m_PercentHpLeft));
    if (!popup) return;
    // Kept so that SendAttack can close this popup once a smash has been sent.
    m_EnemyPopup = engine::Ref<PopupEnemyInfo>(popup);
    engine::Ref<KvBrokenSpaceEventV2> self(this);
    // A plain battle is one attack. A smash first asks for the number of attacks, and both then go
    // through OpenLineUp.
    popup->battleCallback = [self] {
        if (self) self->OpenLineUp(1, false);
    };
    popup->smashCallback = [self, icon, owned] {
        if (!self) return;
        PopupSmashBoss* picker = PopupSmashBoss::ShowUp(icon, owned);
        if (!picker) return;
        picker->SetSmashClickCallback([self](int attacks) {
            if (self) self->OpenLineUp(attacks, true);
        });
    };
}

// Starts from the formation saved last time and sends nothing by itself: the attack goes out when
// the player confirms a line-up. The attack count and the smash flag travel in the callback until
// then.
void KvBrokenSpaceEventV2::OpenLineUp(int attacks, bool smash) {
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationBrokenSpaceNew());
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, nullptr, nullptr);
    if (!popup) return;
    engine::Ref<KvBrokenSpaceEventV2> self(this);
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [self, attacks, smash](std::shared_ptr<HeroesFormation> formation) {
                                 if (self && formation) self->SendAttack(attacks, smash, *formation);
                             });
}

void KvBrokenSpaceEventV2::SendAttack(int attacks, bool smash, const HeroesFormation& formation) {
    const int eventId = _eventHeadlineInfo ? _eventHeadlineInfo->m_EventId : -1;
    // Both flags are set before the send, so the answer can't meet the values of an earlier
    // attack. OnAttackReply uses this one to choose between the battle scene and the reward popup.
    _isLastAttackSmash = smash;
    m_AttackPending = true;
    if (m_DataSender) m_DataSender->AtkBrokenSpaceNew(eventId, 0, attacks, formation.ToListServerHeroId());
    // Saved at once, without waiting for the answer, so the next OpenLineUp begins with this
    // line-up.
    SettingManager::SaveFormationBrokenSpaceNew(formation);
    if (smash) {
        // The enemy popup shows health and an item count from before the smash, so it is closed.
        // One already on its way out is left alone, and the reference is cleared in both cases.
        if (m_EnemyPopup && !m_EnemyPopup.IsDestroying()) engine::Destroy(m_EnemyPopup->sceneObject());
        m_EnemyPopup = {};
        return;
    }
    // The battle leaves the scene; the host reopens on the month tab with this event.
    KvEventScene::ResumeTabId = KvEventScene::TAB_EVENT_MONTH;
    KvEventScene::ResumeEventId = eventId;
}

void KvBrokenSpaceEventV2::OnAttackReply(const engine::Bytes* data) {
    // Only the answer to an attack this panel sent.
    if (!m_AttackPending) return;
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    // An answer that can't be parsed leaves the attack pending, so a later one is still accepted.
    if (!record) return;
    // Cleared before the result is used, so a second answer to the same attack is ignored and its
    // rewards are not parsed again.
    m_AttackPending = false;
    std::shared_ptr<ListBattleData> battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    battle->SetShowBattleTotalDamage();
    if (!_isLastAttackSmash) {
        // The battle is moved into the scene loader and must not be touched afterwards, hence the
        // return.
        Utils::LoadBattleScene(std::move(battle), kSceneBack);
        return;
    }
    // A smash stays on this panel, so the stage's health and state and the owned number have to be
    // fetched again.
    ReloadEvent();
    // Parse has put the rewards in the inventory once already: the reveal shows that model.
    if (battle->m_BonusModel && !battle->m_BonusModel->IsEmpty())
        PopupShowBonusEffect::ShowUp(battle->m_BonusModel);
}

// Needs both the item on sale and its price; without either, or without goods to show, the button
// does nothing.
void KvBrokenSpaceEventV2::ButtonAddFeatClick() {
    if (!_eventData || !_eventData->m_ItemConsumeFeat || !_eventData->m_ItemConsumeCost) return;
    const ItemConsumable& cost = *_eventData->m_ItemConsumeCost;
    auto goods = BonusModel::ParseBonusPreview(_eventData->m_ListDataFeat);
    if (!goods) return;
    // The price is itself an inventory item, so the player's money is the owned number of that
    // item.
    const int64_t money = PlayerInventory::GetInstance().GetNumberItemConsumable(cost.m_ItemKey);
    // What may still be bought: with a maximum of 10 and 4 already bought, the popup gets 6.
    const int limit = _eventData->m_NumberFeatMaxToPurchased - _eventData->m_NumberFeatPurchased;
    PopupBuyItem* popup = PopupBuyItem::ShowUp(
        *goods, cost.m_Number, money, ResourceHelper::LoadItemConsumableSprite(cost.m_ItemKey), limit);
    if (!popup) return;
    engine::Ref<KvBrokenSpaceEventV2> self(this);
    popup->SetBuyClickCallback([self](int n) {
        if (self) self->RequestBuyAttackStamina(n);
    });
}

// Fills the purchase address given in the detail reply and sends it. The reply comes back to
// ProcessKEvent under the same service id.
void KvBrokenSpaceEventV2::RequestBuyAttackStamina(int number) {
    if (!_eventData || !m_DataSender) return;
    std::string url = HttpEventLoader::ResolveUrl(HttpEventLoader::URL_BASE, _eventData->m_UrlPurchaseFeat);
    // No address means nothing to call, so the request is dropped.
    if (url.empty()) return;
    const GameContext& context = GameContext::GetIntance();
    // The session last, so no value brings in a placeholder it would fill.
    HttpEventLoader::FillPlaceholders(
        url, {{"{userId}", std::to_string(context.m_UserId)},
              {"{eventId}", std::to_string(_eventHeadlineInfo ? _eventHeadlineInfo->m_EventId : -1)},
              {"{times}", std::to_string(number)},
              {"{sessionId}", context.m_Session}});
    m_DataSender->RequestEvent(SV_PURCHASE_STAMINA(), url);
}

// ---- Stage slot

void BrokenSpaceStage::InitStage() {
    if (m_ImageLocked) m_ImageLocked->sceneObject()->SetActive(false);
    if (m_ImagePassed) m_ImagePassed->sceneObject()->SetActive(false);
    if (m_AttackMarker) m_AttackMarker->sceneObject()->SetActive(false);
}

void BrokenSpaceStage::SetState(const KvBrokenSpaceEventV2::KvBrokenSpaceStageData& stageData) {
    InitStage();
    // The slot keeps its own copy, which OnClick hands to the panel and ButtonActionClick searches
    // by state.
    _stageData = stageData;
    switch (stageData.m_State) {
        case KvBrokenSpaceEventV2::STATE_ON_ATTACK:
            if (m_AttackMarker) {
                m_AttackMarker->PlayAnimationLoop(kMarkerAnimation);
                // Shown even when its skeleton is missing, which hides it.
                m_AttackMarker->sceneObject()->SetActive(true);
            }
            break;
        case KvBrokenSpaceEventV2::STATE_PASSED:
            if (m_ImagePassed) m_ImagePassed->sceneObject()->SetActive(true);
            break;
        case KvBrokenSpaceEventV2::STATE_LOCKED:
            if (m_ImageLocked) m_ImageLocked->sceneObject()->SetActive(true);
            break;
        // A state outside the three known ones leaves the slot without a mark.
        default:
            break;
    }
}

void BrokenSpaceStage::OnClick() {
    // ShowEvent sets the callback when it fills the slot; until then a tap does nothing.
    if (m_ClickCb) m_ClickCb(_stageData);
}
