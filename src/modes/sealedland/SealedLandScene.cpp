/*
 * Runs the sealed land scene: it asks for the status on Awake, takes the server's replies through
 * ProcessKEvent and keeps the turn counts, fees and limits that the buttons use. The status, sweep
 * and buy replies store their counts and then call ShowTurns. Buying goes through a popup that
 * sends a request, and the counts change only when the reply comes. m_ShowListLevel is the live
 * value, which OnDisable writes to the settings under LIST_LEVEL_ACTIVE_KEY.
 */
#include "modes/sealedland/SealedLandScene.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/UtilsScene.h"
#include "modes/sealedland/SealedLandSelectBattle.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

SealedLandScene* SealedLandScene::Instance = nullptr;

namespace {

constexpr const char* kNoData = "Data not available!";
// OnStatus reads indices 0 to 11, so a shorter reply is refused whole.
constexpr size_t kStatusLongs = 12;

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The long list of a reply; null (logged) without one.
std::unique_ptr<pbdson::CommonVector> Longs(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().empty()) {
        engine::Debug::LogError(kNoData);
        return nullptr;
    }
    return reply;
}

}  // namespace

int SealedLandScene::StoredListLevel() {
    // With no stored value the list counts as not active.
    return engine::SettingsStore::Current().GetInt(LIST_LEVEL_ACTIVE_KEY, PANEL_LIST_LEVEL_DISABLE);
}

void SealedLandScene::Awake() {
    BaseScene::Awake();
    Instance = this;
    if (m_DataSender) m_DataSender->SealedLandGetStatus();
    SetActive(m_GoBoxSelectFaction, false);
}

void SealedLandScene::Start() {
    BaseScene::Start();
    if (m_ShowListLevel == PANEL_LIST_LEVEL_ACTIVE) SetActive(m_GoBoxSelectFaction, false);
    LoadCurrentTutorial();
}

void SealedLandScene::OnDisable() {
    BaseScene::OnDisable();
    engine::SettingsStore::Current().SetInt(LIST_LEVEL_ACTIVE_KEY, m_ShowListLevel);
}

void SealedLandScene::OnDestroy() {
    // A newer scene may have taken Instance in its Awake before this one is destroyed; the test
    // leaves that pointer alone.
    if (Instance == this) Instance = nullptr;
    BaseScene::OnDestroy();
}

void SealedLandScene::ShowTurns() {
    if (m_textNumberSmash) m_textNumberSmash->SetText(std::to_string(m_NumberSmash));
    if (m_textNumberAttack) m_textNumberAttack->SetText(std::to_string(m_NumberAttack));
}

void SealedLandScene::OnStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().size() < kStatusLongs) {
        engine::Debug::LogError(kNoData);
        return;
    }
    const auto& v = reply->aLong();
    m_feeBuySmash = v[0];
    m_feeBuyAtk = v[1];
    m_NumberSmash = static_cast<int>(v[2]);
    m_numberBuySmashLeft = static_cast<int>(v[3]);
    m_NumberAttack = static_cast<int>(v[4]);
    m_limitLevel = static_cast<int>(v[11]);
    // The six values at 5 to 10 go to the wheel in the order received, followed by the level
    // limit.
    if (m_PanelSelectFaction)
        m_PanelSelectFaction->SetPanelData(static_cast<int>(v[5]), static_cast<int>(v[6]),
                                           static_cast<int>(v[7]), static_cast<int>(v[8]),
                                           static_cast<int>(v[9]), static_cast<int>(v[10]), m_limitLevel);
    ShowTurns();
}

void SealedLandScene::OnSmash(const engine::Bytes* data) {
    auto reply = Longs(data);
    if (!reply) return;
    const auto& v = reply->aLong();
    m_NumberSmash = static_cast<int>(v[0]);
    ShowTurns();
    // The first long is the new sweep count and the rest is the reward: {4, 7, 2} leaves 4 sweeps
    // and parses {7, 2}. A reply of one long passes an empty list, and a null bonus opens no
    // popup.
    auto bonus = BonusModel::ParseBonusReceived(std::vector<int64_t>(v.begin() + 1, v.end()), true);
    if (bonus) PopupShowBonusEffect::ShowUp(bonus);
}

void SealedLandScene::OnBuy(const engine::Bytes* data) {
    auto reply = Longs(data);
    if (!reply || reply->aLong().size() < 4) {
        // Longs has already logged when it returns null, so only a reply of one to three longs is
        // logged here.
        if (reply) engine::Debug::LogError(kNoData);
        return;
    }
    const auto& v = reply->aLong();
    // The server sends new totals, so they replace the local values and nothing is added or
    // subtracted.
    GameContext::GetIntance().m_Gem = v[0];
    m_NumberSmash = static_cast<int>(v[1]);
    m_numberBuySmashLeft = static_cast<int>(v[2]);
    m_NumberAttack = static_cast<int>(v[3]);
    engine::Debug::Log("------ New gem: " + std::to_string(v[0]));
    ShowTurns();
}

void SealedLandScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::SEALED_LAND_STATUS:
            OnStatus(data);
            break;
        case DataSender::SEALED_LAND_SMASH:
            OnSmash(data);
            break;
        case DataSender::SEALED_LAND_BUYATTACK:
            OnBuy(data);
            break;
        default:
            break;
    }
}

void SealedLandScene::BtnBackHome() {
    // Back goes one step at a time: from the level list it returns to the wheel, and only with the
    // wheel box active does it leave for the world scene.
    if (m_GoBoxSelectFaction && m_GoBoxSelectFaction->activeSelf()) {
        engine::SettingsStore::Current().SetInt(LIST_LEVEL_ACTIVE_KEY, PANEL_LIST_LEVEL_DISABLE);
        // Reset along with the stored key, or OnDisable would write the old value back.
        m_ShowListLevel = PANEL_LIST_LEVEL_DISABLE;
        Utils::LoadWorldScene(PopupId::PopupNone);
        return;
    }
    SetActive(m_GoBoxSelectFaction, true);
    SetActive(m_GoBoxFactionLevel, false);
}

void SealedLandScene::ButtonShopClick() { PopupShop::ShowUp(SHOP_SEALEDLAND); }

void SealedLandScene::HelpClick() { PopupHelp::showYourselfWithKey("help_sealedland"); }

void SealedLandScene::ButtonBuySmash() {
    PopupBuyItem* popup =
        PopupBuyItem::ShowUp(m_SpriteSmashIcon, m_feeBuySmash, GameContext::GetIntance().m_Gem,
                             ShopCurrencyType::GEM, m_numberBuySmashLeft, "");
    if (!popup) return;
    engine::Ref<SealedLandScene> self(this);
    popup->m_BuyClickCb = [self](int number) {
        // 0 asks for sweep turns, while ButtonBuyAttack sends 1 for challenge turns. self is
        // tested at click time, as the scene may be gone by then.
        if (self && self->m_DataSender) self->m_DataSender->SealedLandBuyAttack(0, number);
    };
}

// Works like ButtonBuySmash, but no reply handler here stores a remaining count for challenge
// turns, so the popup gets the fixed kBuyAttackLimit.
void SealedLandScene::ButtonBuyAttack() {
    PopupBuyItem* popup =
        PopupBuyItem::ShowUp(m_SpriteChallengeIcon, m_feeBuyAtk, GameContext::GetIntance().m_Gem,
                             ShopCurrencyType::GEM, kBuyAttackLimit, "");
    if (!popup) return;
    engine::Ref<SealedLandScene> self(this);
    popup->m_BuyClickCb = [self](int number) {
        if (self && self->m_DataSender) self->m_DataSender->SealedLandBuyAttack(1, number);
    };
}
