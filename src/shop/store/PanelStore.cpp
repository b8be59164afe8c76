/*
 * Runs the gem and month card store. InitPanel copies the item list and asks for the account's
 * flags; the cells are built only when those flags arrive as event 7896, in OnTopUpInfo and then
 * initUI. A click goes through buyIAP to the payment, whose callback starts m_RewardPoll and asks
 * for the flags again, which redraws the cells. Update sends the reward request whenever the poll
 * is due, and event 116 stops it.
 */
#include "shop/store/PanelStore.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PanelLoadingInstant.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "shop/store/ItemIAP.h"
#include "shop/store/PopupStoreAndBenefit.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

// A missing key or a value that is not a boolean counts as false, so a number 1 does not set a
// flag. The root must be a JSON object, which OnTopUpInfo checks first.
bool Flag(const nlohmann::json& root, const char* key) {
    auto it = root.find(key);
    return it != root.end() && it->is_boolean() && it->get<bool>();
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void PanelStore::Start() {
    MonoEventHandler::Start();
    InitPanel();
}

void PanelStore::InitPanel() {
    // Cleared first, so a second call does not list the items twice.
    lstIAPModel.clear();
    for (const auto& item : DbManager::GetInstance().GetListIAPItem()) lstIAPModel.push_back(item);
    engine::Debug::Log("numbIAP= " + std::to_string(lstIAPModel.size()));
    if (!m_PanelLoading)
        if (engine::SceneObject* go = PanelLoadingInstant::GenPanelLoading())
            m_PanelLoading = engine::Ref<PanelLoadingInstant>(go->Get<PanelLoadingInstant>());
    if (m_PanelLoading) m_PanelLoading->HideLoading();
    if (m_DataSender) m_DataSender->GetInfoMonthCard();
}

void PanelStore::Update() {
    // Tick stands first in the condition so that the clock advances even while there is no sender.
    if (m_RewardPoll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void PanelStore::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == EVENT_TOP_UP_INFO) {
        OnTopUpInfo(data);
    } else if (eventId == EVENT_REWARD_PUSH) {
        m_RewardPoll.Stop();
        if (auto* popup = engine::SceneObject::FindFirst<PopupStoreAndBenefit>()) popup->UpdateInfoVIP();
    }
}

void PanelStore::OnTopUpInfo(const engine::Bytes* data) {
    if (!data) return;
    const nlohmann::json root = engine::ReadJson(*data);
    // Leaves before anything is written, so an unreadable reply keeps the earlier flags and cells.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Top-up flags unreadable");
        return;
    }
    const bool first = Flag(root, "firstGoldTopup");
    const bool small = Flag(root, "monCard100000");
    const bool big = Flag(root, "monCard200000");
    GameContext::GetIntance().m_FirstTimes = first;
    auto text = [](bool b) { return std::string(b ? "True" : "False"); };
    engine::Debug::Log("firstGoldTopup== " + text(first) + "monCard100000== " + text(small) +
                       "monCard200000== " + text(big));
    for (auto& item : lstIAPModel) {
        // The list holds shared pointers, so the mark lands on the model that the cell is given in
        // initUI. Gem packs match neither type and stay untouched.
        if (item->typeItem == ItemIAPModel::ITEM_MONTH_SMALL) item->isPurchased = small;
        if (item->typeItem == ItemIAPModel::ITEM_MONTH_BIG) item->isPurchased = big;
    }
    initUI();
}

void PanelStore::initUI() {
    if (lstIAPModel.empty() || !panelItemIAP) return;
    CanvasHelper::ClearChild(panelItemIAP.get());
    listItemIAP.clear();
    if (!itemIAPPreb) itemIAPPreb = engine::Resources::LoadTemplate(ItemIAP::kTemplatePath);
    if (!itemIAPPreb) return;
    engine::Ref<PanelStore> self(this);
    for (size_t i = 0; i < lstIAPModel.size(); ++i) {
        const auto& item = lstIAPModel[i];
        engine::SceneObject* go = engine::Instantiate(itemIAPPreb, panelItemIAP.get());
        if (!go) continue;
        go->SetName("ItemIAP" + std::to_string(i));
        go->SetActive(true);
        // Packs keep the order in which they are made; a month card is moved to the place its
        // idItem names.
        if (item->typeItem != ItemIAPModel::ITEM_NORMAL) go->SetSiblingIndex(item->idItem);
        auto* cell = go->Get<ItemIAP>();
        if (!cell) continue;
        // The callback holds a Ref and tests it, so a click that comes after the panel is gone
        // does nothing.
        cell->InitItem(item, [self](std::shared_ptr<ItemIAPModel> clicked) {
            if (self) self->itemIAPClick(std::move(clicked));
        });
        listItemIAP.emplace_back(cell);
    }
    panelItemIAP->transform()->SetAnchoredPosition({0, 0});
}

void PanelStore::itemIAPClick(std::shared_ptr<ItemIAPModel> item) { buyIAP(std::move(item)); }

void PanelStore::buyIAP(std::shared_ptr<ItemIAPModel> item) {
    if (!item) return;
    engine::Ref<PanelStore> self(this);
    Utils::callWimoPaymentIAP(item->productID, "", [self] {
        // The payment may finish after the panel has closed, so the panel is tested before use.
        if (!self) return;
        self->m_RewardPoll.Start();
        if (self->m_DataSender) self->m_DataSender->GetInfoMonthCard();
    });
}

void PanelStore::StartUpdateBonus() { m_RewardPoll.Start(); }

void PanelStore::CBEventIAPFailed(const std::string&) {
    if (m_PanelLoading) m_PanelLoading->HideLoading();
    Toast::ShowToast("Có lỗi xảy ra khi thanh toán. Hãy thử lại");
}

bool PanelStore::isVnOperator(const std::string& sim_name) {
    if (Constants::TAI_TRUC_TIEP) return true;
    const std::string name = Lower(sim_name);
    // The operator names are content: a comma-separated text.
    const std::string names = I2LanguagesHelper::GetTranslation(kKeyVnOperators);
    size_t start = 0;
    // With "ab,cd" the passes take "ab" from 0 and "cd" from 3, then start is 6 and the loop ends.
    // The min turns a failed find into the end of the text, which also keeps the + 1 from wrapping
    // round.
    while (start <= names.size()) {
        const size_t comma = std::min(names.find(',', start), names.size());
        const std::string op = Lower(names.substr(start, comma - start));
        // Empty parts, as after a trailing comma, are skipped because an empty text is found in
        // any name. Parts are not trimmed, so a space after a comma counts as part of the name.
        if (!op.empty() && name.find(op) != std::string::npos) return true;
        start = comma + 1;
    }
    return false;
}

// A player exactly at LEVEL_MAX still passes.
bool PanelStore::checkConditionPurchase() { return Constants::level < Constants::LEVEL_MAX + 1; }
