/*
 * Fills the check-in and pack panels that the special event window opens, and handles their claims
 * and purchases. Both panels keep the event handed to LoadEventData, and their click handlers read
 * it later, so a click acts on the data last loaded. A check-in claim goes out as a web request,
 * and its reply makes the window reload the event. A purchase hands over to the payment call,
 * after which the pack panel polls for the bonus until an update arrives.
 */
#include "events/special/SpecialEventPanels.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Layout.h"
#include "engine/LayoutElement.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/CfgSpecialEvent.h"
#include "events/EventJsonReader.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "events/PopupGameEvents.h"
#include "events/special/PopupSpecialEvent.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

constexpr const char* kButtonGrey = "Images/Common/button_gray";
constexpr const char* kButtonOn = "Images/Common/btn_yellow_md";

std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

// A reward that can't be parsed gives an empty list, so callers only have to deal with having no
// items.
std::vector<ModelObject> PreviewModels(const std::vector<int>& reward) {
    auto preview = BonusModel::ParseBonusPreview(Utils::ConvertListIntToLong(reward));
    return preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{};
}

// Gives null both for an index past the end and for an empty reference. The widget lists of a pack
// panel may differ in length, so they are read through this.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- Check-in

void ItemSpecialCheckin::FillData(int index, const CheckinReward& reward) {
    if (m_ImgItem && m_Number) {
        const auto models = PreviewModels(reward.m_RewardData);
        // Only the first item of the day's reward is drawn, with its amount; further items have no
        // place in the cell.
        if (!models.empty()) {
            m_ImgItem->SetSprite(ResourceHelper::LoadItemByKey(models.front()));
            m_Number->SetText(std::to_string(BonusModel::GetNumberItemObj(models.front())));
        }
    }
    // The index is zero-based, so the first cell reads day 1.
    if (m_Label)
        m_Label->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_DAY_2") + " " +
                         std::to_string(index + 1));
    // The done mark needs an action text without a URL. A day that still has a URL can be claimed,
    // and one with neither gets no mark.
    if (m_ImgDone) m_ImgDone->SetActive(!reward.m_ActionText.empty() && reward.m_UrlAction.empty());
}

void PanelSpecialCheckin::LoadEventData(std::shared_ptr<GameCheckinEvent> gameEvent) {
    m_GameEvent = std::move(gameEvent);
    if (!m_GameEvent) return;
    if (m_Bgr) m_Bgr->SetSprite(PopupGameEvents::LoadEventSprite(m_GameEvent->m_PathImageBgr));
    if (m_PoolGroup) {
        // The fill function is set once per panel, while the adapter below is replaced on each
        // load. It goes through self and not the local event, so it stays valid after a refresh
        // swaps the data.
        if (!m_InitPool) {
            m_InitPool = true;
            engine::Ref<PanelSpecialCheckin> self(this);
            m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
                const auto* reward = item.As<CheckinReward>();
                auto* cell = go ? go->Get<ItemSpecialCheckin>() : nullptr;
                if (!self || !reward || !cell) return;
                go->SetActive(true);
                cell->FillData(self->m_PoolGroup->getIndex(item), *reward);
            });
        }
        const auto& days = m_GameEvent->m_LstRewardData;
        m_PoolGroup->setAdapter(std::vector<PoolItem>(days.begin(), days.end()), true);
    }
    // The button shows if at least one day carries an action URL, the same test CheckinClick uses
    // to find the day to claim.
    bool open = false;
    for (const CheckinReward& day : m_GameEvent->m_LstRewardData) open = open || !day.m_UrlAction.empty();
    if (m_ButtonCheckIn) m_ButtonCheckIn->SetActive(open);
}

// Claims one day per click, the first in the list with an action URL: if day 1 has none and days 2
// and 3 do, day 2 is asked for. The URL is kept so that ProcessKEvent can recognise the reply.
void PanelSpecialCheckin::CheckinClick() {
    if (!m_GameEvent) return;
    for (const CheckinReward& day : m_GameEvent->m_LstRewardData) {
        if (day.m_UrlAction.empty()) continue;
        m_UrlClaim = HttpEventLoader::GetUrlGetRewardEventCommon(day.m_UrlAction, m_GameEvent->m_EventId,
                                                                 day.m_IndexReward);
        if (m_DataSender && !m_UrlClaim.empty()) m_DataSender->RequestEvent(GET_REWARD, m_UrlClaim);
        return;
    }
}

void PanelSpecialCheckin::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != GET_REWARD || m_UrlClaim.empty()) return;
    NetworkController* net = NetworkController::GetInstance();
    // Other requests can answer under the same event id, so only the reply to this panel's own
    // claim URL is taken.
    if (!net || net->CurrentReplyUrl() != m_UrlClaim) return;
    const std::string text = Body(data);
    if (text.empty()) return;
    const nlohmann::json reply = engine::ReadJson(text);
    // Forgotten before the result is looked at, so a second reply for the same claim is ignored,
    // whether the first succeeded or not.
    m_UrlClaim.clear();
    if (!EventJsonReader::Succeeded(reply)) {
        PopupMessage::ShowUp(EventJsonReader::Text(reply, "desc"),
                             I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
        return;
    }
    // The loaded event still holds the state before the claim; asking for the detail again brings
    // the new marks and button state through LoadEventData.
    if (PopupSpecialEvent* popup = PopupSpecialEvent::Find()) popup->RefreshEvent();
}

// ---- Packs

void PanelSpecialPack::LoadEventData(std::shared_ptr<GamePackValueEvent> gameEvent, bool /*isRefresh*/) {
    m_GameEvent = std::move(gameEvent);
    if (!m_GameEvent) return;
    if (m_Bgr) m_Bgr->SetSprite(PopupGameEvents::LoadEventSprite(m_GameEvent->m_PathImageBgr));
    if (const auto& cfg = DbManager::GetInstance().cfgSpecialEvent) {
        if (cfg->m_Info.size() > 0 && m_TitleLeft) m_TitleLeft->SetText(cfg->m_Info[0]);
        if (cfg->m_Info.size() > 1 && m_TitleRight) m_TitleRight->SetText(cfg->m_Info[1]);
    }
    const auto& packs = m_GameEvent->m_ListPackData;
    // m_TfRewards sets the number of pack slots. With 3 slots and 5 packs the first 3 are shown;
    // with 3 slots and 2 packs the third is hidden.
    const size_t widgets = m_TfRewards.size();
    // Resizing to the same count keeps the cells already made, which the loop below reuses.
    m_Cells.resize(widgets);
    for (size_t i = 0; i < widgets; ++i) {
        const bool has = i < packs.size();
        // Widgets beyond the packs are hidden; packs beyond the widgets are not shown.
        for (engine::SceneObject* go :
             {At(m_Buttons, i),
              m_ScrollRect.size() > i && m_ScrollRect[i] ? m_ScrollRect[i]->sceneObject() : nullptr})
            if (go) go->SetActive(has);
        for (auto* text : {At(m_TxtLimit, i), At(m_TxtVIPBonus, i), At(m_TxtCost, i)})
            if (text) text->sceneObject()->SetActive(has);
        if (!has) continue;
        const PackItem& pack = packs[i];
        SetText(At(m_TxtLimit, i),
                I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " + std::to_string(pack.m_quantity));
        SetText(At(m_TxtVIPBonus, i), "+" + pack.m_VipExp);
        // The price serves as the key of the store item. Without one there is no localized price
        // to show, so the text is empty and the button turns grey and takes no clicks.
        const auto store = DbManager::GetInstance().GetIAPItem(std::to_string(pack.m_Price));
        SetText(At(m_TxtCost, i), store ? store->m_StrLocalizedPrice : "");
        if (engine::SceneObject* button = At(m_Buttons, i)) {
            if (auto* image = button->Get<engine::Image>())
                image->SetSprite(engine::Resources::TryLoad<engine::Sprite>(store ? kButtonOn : kButtonGrey));
            if (auto* b = button->Get<engine::Button>()) b->SetInteractable(store != nullptr);
        }
        // The cells of the fill before are reused: a refresh never doubles them.
        const auto models = PreviewModels(pack.m_RewardData);
        auto& cells = m_Cells[i];
        // Drops references to cells destroyed meanwhile, so that cells[k] below can be used
        // without a null check.
        std::erase_if(cells, [](const engine::Ref<GameItem>& c) { return !c; });
        engine::SceneObject* parent = m_TfRewards[i].get();
        for (size_t k = 0; k < models.size() && parent; ++k) {
            // A cell is created only when the slot has too few: with 5 cells from the last fill
            // and 3 items now, the first 3 are refilled and the loop after this one hides the
            // other 2.
            if (k >= cells.size()) {
                engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kRewardCellPath, parent);
                auto* cell = go ? go->Get<GameItem>() : nullptr;
                if (!cell) break;
                cells.emplace_back(cell);
            }
            GameItem* cell = cells[k].get();
            engine::SceneObject* go = cell->sceneObject();
            go->transform()->SetLocalScale({kCellScale, kCellScale, 1});
            go->SetActive(true);
            cell->SetItem(models[k], false);
            const float width = go->transform()->rect().width;
            // A width of 0 is ignored and the last known one kept; otherwise the preferred size
            // below would fall to nothing.
            if (width != 0) m_CellWidth = width;
            // The row lays the cells out at their shown size.
            auto* layout = go->Get<engine::LayoutElement>();
            // The component stays on a reused cell, so it is added only the first time.
            if (!layout) layout = go->Add<engine::LayoutElement>();
            layout->SetPreferredWidth(m_CellWidth * kCellScale);
            layout->SetPreferredHeight(m_CellWidth * kCellScale);
        }
        for (size_t k = models.size(); k < cells.size(); ++k)
            if (cells[k]) cells[k]->sceneObject()->SetActive(false);
        // Comes after the cells are shown or hidden, since the fit depends on how many are
        // visible.
        FitScroll(i, models.size());
    }
}

void PanelSpecialPack::FitScroll(size_t index, size_t cells) {
    engine::ScrollView* scroll = At(m_ScrollRect, index);
    engine::SceneObject* content = At(m_TfRewards, index);
    if (!scroll || !content) return;
    // The content's width is read further down, so the layout has to be brought up to date first;
    // it would otherwise still reflect the previous cells.
    engine::Layout::RebuildNow(content->transform());
    const float need = m_CellWidth * static_cast<float>(cells);
    // Scrolling is switched on only if the items need more room than the view has: 4 cells of
    // width 100 need 400, so a view 350 wide scrolls and one 450 wide doesn't. Without items the
    // setting is left alone.
    if (need > 0) scroll->SetHorizontal(scroll->transform()->rect().width < need);
    if (!scroll->viewport) return;
    const float viewport = scroll->viewport->rect().width;
    const float width = content->transform()->rect().width;
    // Centres a row narrower than its viewport: 500 against 300 gives an offset of 100. A wider
    // row keeps its position.
    if (viewport > width) content->transform()->SetAnchoredPosition({(viewport - width) / 2, 0});
}

void PanelSpecialPack::ButtonActionClick(int index) {
    // The index comes from the button that was clicked, and there can be more buttons than packs,
    // so it is checked against the loaded data.
    if (!m_GameEvent || index < 0 || index >= static_cast<int>(m_GameEvent->m_ListPackData.size())) return;
    const PackItem& pack = m_GameEvent->m_ListPackData[index];
    if (pack.m_quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    // The same lookup that enables the button, made again at the click so that no payment starts
    // for a price the store doesn't list.
    if (!DbManager::GetInstance().GetIAPItem(std::to_string(pack.m_Price))) {
        engine::Debug::LogWarning("---- No store item for the pack price " + std::to_string(pack.m_Price));
        return;
    }
    engine::Debug::Log("-------- Purchase product: " + pack.m_ProductId);
    engine::Ref<PanelSpecialPack> self(this);
    // The callback holds a Ref, since the panel may be closed or replaced before the payment calls
    // back; in that case no polling starts.
    Utils::callWimoPaymentIAP(pack.m_ProductId, LibEvent::PaymentExtraInfo(pack.m_Data), [self] {
        if (self) self->StartUpdateBonus();
    });
}

// Starts asking for the bonus after a payment. Update sends a request each time the poll's
// interval is reached, and ProcessKEvent stops it at the first bonus update.
void PanelSpecialPack::StartUpdateBonus() { m_Poll.Start(); }

void PanelSpecialPack::Update() {
    if (m_Poll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void PanelSpecialPack::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::UPDATE_BONUS) m_Poll.Stop();
}

// ---- Type button

void ButtonSpecialEvent::InitButton(int typeEvent, const std::string& pathIcon, const std::string& name) {
    // Stored for ButtonClick, which hands it to the callback so that the owner knows which type
    // was chosen.
    type_Event = typeEvent;
    if (m_Icon) m_Icon->SetSprite(PopupGameEvents::LoadEventSprite(pathIcon));
    if (m_NameEvent) {
        // The name is passed through the server localization before it is shown, not written out
        // as received.
        m_NameEvent->SetText(ServerLocalization::Instance().BuildMessage(name));
        m_NameEvent->sceneObject()->SetActive(true);
    }
}

void ButtonSpecialEvent::ButtonClick() {
    if (m_ItemClickCB) m_ItemClickCB(type_Event);
}
