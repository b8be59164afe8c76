/*
 * Runs a carousel of three statues with the server actions of the front one, and the popup that
 * lists a statue's rewards. LoadEvent builds the controls once, fills them from the event and
 * picks m_StatueCurr, which ShowButton and the click handlers then read. StartTurn begins a turn,
 * Update watches it and FinishTurn closes it, with m_Turn nonzero in between. The actions go
 * through Act, and their replies reach ProcessKEvent, which asks the host popup to refresh. Places
 * run from 0 to 2, and 2 is the front.
 */
#include "events/pray/PanelEasterPrayEvent.h"

#include <algorithm>
#include <optional>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/EventPanelSupport.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/popups/TweenPopup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "startup/TabSuggest.h"
#include "state/cells/GameItem.h"

namespace {

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The first item model's number of a preview, as decimal text; nothing without one.
std::optional<int64_t> FirstAmount(const BonusModel& bonus) {
    const auto models = bonus.ToListModelObject(false);
    if (models.empty() || !models.front().Item()) return std::nullopt;
    return models.front().Item()->GetNumber();
}

// Gives an empty BonusModel when the numbers don't parse. FirstAmount then finds no price, so the
// fee text is left alone and Act skips its balance check.
BonusModel Preview(const std::vector<int64_t>& numbers) {
    auto bonus = BonusModel::ParseBonusPreview(numbers);
    return bonus ? *bonus : BonusModel();
}

}  // namespace

// Fills each list only while it is empty, so LoadEvent can call this on every load without making
// the controls twice. A statue prefab that fails to load adds no entry, which leaves the list
// short of three and makes LoadEvent switch the turns off.
void PanelEasterPrayEvent::MakeControls() {
    if (m_ListStatues.empty() && m_StatueGroup)
        for (int i = 0; i < kStatues; ++i)
            if (auto* go =
                    Utils::LoadPrefabAndInstantiate(ItemStatueControl::kTemplatePath, m_StatueGroup.get())) {
                // A prefab without this component still takes a slot, as a null reference;
                // LoadEvent, StartTurn and Update test the entries for that reason.
                auto* statue = go->Get<ItemStatueControl>();
                // The statue reports its tap with its carousel place and its statue id.
                auto* button = go->Get<engine::Button>();
                // A statue without a button of its own gets a fully transparent image and a button
                // on the same object, so its taps can still be reported.
                if (!button) {
                    go->Add<engine::Image>()->SetColor({1, 1, 1, 0});
                    button = go->Add<engine::Button>();
                }
                engine::Ref<ItemStatueControl> ref(statue);
                // The place is read at the moment of the tap, because each turn changes it.
                // m_ItemClickCb is looked up late too, as LoadEvent sets it only after the
                // controls exist.
                button->onClick.AddListener([ref] {
                    if (ref && ref->m_ItemClickCb)
                        ref->m_ItemClickCb(ref->GetOrderLayer(), ref->m_Data.m_ItemId);
                });
                m_ListStatues.push_back(ref);
            }
    if (m_ListItemExchange.empty() && m_ExchangeGroup)
        for (int i = 0; i < 2; ++i)
            if (auto* go = Utils::LoadPrefabAndInstantiate(ItemExchangeControl::kTemplatePath,
                                                           m_ExchangeGroup.get())) {
                // Stays hidden until LoadEvent has a currency to put in it.
                go->SetActive(false);
                m_ListItemExchange.emplace_back(go->Get<ItemExchangeControl>());
            }
}

// With reload false the statues return to their starting places and the front one is chosen anew.
// With reload true the places and the current statue stay, and only the data is filled in again. A
// null event is ignored and the previous one is kept.
void PanelEasterPrayEvent::LoadEvent(std::shared_ptr<EasterPrayEvent> gameEvent, bool reload) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const EasterPrayEvent& e = *m_GameEvent;
    MakeControls();
    if (m_BoxGameEventInfo) {
        m_BoxGameEventInfo->SetInfo(e.m_EventTitle, 0, "", e.m_FeatDesc, "", e.m_Desc, true);
        m_BoxGameEventInfo->SetBackground(e.m_PathImageBgr);
    }
    // These two prices belong to the event and hold for all its statues; the exchange price is
    // read from the statue itself.
    activePrice = Preview(e.m_CostActive);
    refreshPrice = Preview(e.m_CostRefresh);
    // Entry 0 is the currency of unlock and refresh, entry 1 that of the exchange. The click
    // handlers pass the same indexes to Act, so the order of this list matters.
    for (size_t i = 0; i < e.m_ListItemExchange.size() && i < m_ListItemExchange.size(); ++i) {
        if (!m_ListItemExchange[i]) continue;
        m_ListItemExchange[i]->InitItemExchange(e.m_ListItemExchange[i], false);
        m_ListItemExchange[i]->sceneObject()->SetActive(true);
    }
    if (m_IconItemActive && !e.m_ListItemExchange.empty())
        m_IconItemActive->SetSprite(PopupGameEvents::LoadEventSprite(e.m_ListItemExchange[0].m_Img));
    if (m_IconItemExchange && e.m_ListItemExchange.size() > 1)
        m_IconItemExchange->SetSprite(PopupGameEvents::LoadEventSprite(e.m_ListItemExchange[1].m_Img));

    // With five statues and three controls, three are shown; with two statues, the third control
    // is hidden. In both cases whole is false and StartTurn refuses to turn.
    const size_t shown = std::min(e.m_ListStatue.size(), m_ListStatues.size());
    const bool whole = e.m_ListStatue.size() == kStatues && m_ListStatues.size() == kStatues;
    // Tests the old m_TurnsOn, so the warning is logged when turns go off and not again on each
    // reload. It has to stay ahead of the assignment below.
    if (!whole && m_TurnsOn)
        engine::Debug::LogWarning("---- Pray event with " + std::to_string(e.m_ListStatue.size()) +
                                  " statues and " + std::to_string(m_ListStatues.size()) +
                                  " controls: the carousel stays still");
    m_TurnsOn = whole;
    engine::Ref<PanelEasterPrayEvent> self(this);
    if (!reload)
        for (size_t i = 0; i < m_ListStatues.size(); ++i) {
            ItemStatueControl* statue = m_ListStatues[i].get();
            if (!statue) continue;
            // Control 0 gets place 2 and P0, control 1 place 1 and P2, control 2 place 0 and P6.
            // The paths in StartTurn rely on this pairing of places and points.
            const int place = kStatues - 1 - static_cast<int>(i);
            statue->SetOrderLayer(place);
            // Front on P0, the sides on P2 and P6: where the turns start from.
            if (m_ListPoints.size() >= 8)
                statue->transform()->SetLocalPosition(m_ListPoints[place == 2 ? 0 : place == 1 ? 2 : 6]);
            statue->m_ItemClickCb = [self](int layer, int idStatue) {
                if (self) self->StatueClick(layer, idStatue);
            };
        }
    for (size_t i = 0; i < m_ListStatues.size(); ++i) {
        ItemStatueControl* statue = m_ListStatues[i].get();
        if (!statue) continue;
        statue->sceneObject()->SetActive(i < shown);
        if (i < shown) statue->InitStatue(e.m_ListStatue[i]);
    }
    // The front statue is searched by place, since after a turn it need not be control 0. If no
    // statue is shown, m_StatueCurr stays empty and ShowButton returns at once.
    if (!reload || !m_StatueCurr) {
        m_StatueCurr = {};
        for (size_t i = 0; i < shown; ++i)
            if (m_ListStatues[i] && m_ListStatues[i]->GetOrderLayer() == kStatues - 1)
                m_StatueCurr = m_ListStatues[i];
    }
    ShowButton();
}

void PanelEasterPrayEvent::SetButton(engine::SceneObject* button, const std::string& caption,
                                     void (PanelEasterPrayEvent::*click)()) {
    if (!button) return;
    button->SetActive(true);
    if (auto* text = button->FindInChildren<engine::Text>(true)) text->SetText(caption);
    if (auto* b = button->Get<engine::Button>()) {
        // The first button serves both unlock and refresh, so the old listener has to go;
        // otherwise one tap could run both actions, and each ShowButton call would add one more.
        b->onClick.RemoveAllListeners();
        engine::Ref<PanelEasterPrayEvent> self(this);
        b->onClick.AddListener([self, click] {
            if (self) (self.get()->*click)();
        });
    }
}

// The URLs carried by the statue decide the state. None hides both buttons, an unlock URL shows
// the first button alone, and otherwise the first refreshes and the second exchanges. The unlock
// URL wins even when the others are set too.
void PanelEasterPrayEvent::ShowButton() {
    if (!m_StatueCurr) return;
    const StatueItem& s = m_StatueCurr->GetDataStatue();
    if (s.m_UrlActive.empty() && s.m_UrlExchange.empty() && s.m_UrlRefresh.empty()) {
        Show(m_BtnAct1.get(), false);
        Show(m_BtnAct2.get(), false);
        return;
    }
    if (!s.m_UrlActive.empty()) {
        SetButton(m_BtnAct1.get(), I2LanguagesHelper::GetTranslation("LBL_UNLOCK"),
                  &PanelEasterPrayEvent::ActiveClick);
        if (auto fee = FirstAmount(activePrice); fee && m_FeeActive)
            m_FeeActive->SetText(std::to_string(*fee));
        Show(m_BtnAct2.get(), false);
        return;
    }
    SetButton(m_BtnAct1.get(), I2LanguagesHelper::GetTranslation("LBL_REFRESH"),
              &PanelEasterPrayEvent::RefreshClick);
    if (auto fee = FirstAmount(refreshPrice); fee && m_FeeActive) m_FeeActive->SetText(std::to_string(*fee));
    SetButton(m_BtnAct2.get(), I2LanguagesHelper::GetTranslation("LBL_CHANGE"),
              &PanelEasterPrayEvent::ExchangeClick);
    if (auto fee = FirstAmount(Preview(s.m_ExchangeCost)); fee && m_FeeExchange)
        m_FeeExchange->SetText(std::to_string(*fee));
    if (m_Limit) m_Limit->SetText(s.m_LimitDesc);
}

// All checks come before the confirm box, and the request is sent only from its accept callback.
// With a price of 50 and 30 owned the player gets a toast and no box; with exactly 50 owned the
// box opens.
void PanelEasterPrayEvent::Act(const BonusModel& cost, size_t currency, const char* confirmKey, int service,
                               const std::string& url) {
    if (!m_GameEvent) return;
    if (auto need = FirstAmount(cost)) {
        // A currency index past the event's list leaves this at 0, so any positive price is
        // refused. m_TypePrice only tells which item to count in the inventory; the amount inside
        // it is not compared.
        int64_t owned = 0;
        if (currency < m_GameEvent->m_ListItemExchange.size()) {
            const auto models =
                Preview(m_GameEvent->m_ListItemExchange[currency].m_TypePrice).ToListModelObject(false);
            if (!models.empty()) owned = BonusModel::GetNumberItemInInventory(models.front());
        }
        if (owned < *need) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
            return;
        }
    }
    engine::Ref<PanelEasterPrayEvent> self(this);
    const std::string full = HttpEventLoader::GetUrlEasterPray(url);
    if (full.empty()) {
        EventPanelSupport::ShowRefused();
        return;
    }
    // The panel may be gone by the time the player answers, so the callback tests its reference.
    // The URL is captured by value, so a turn or reload in the meantime doesn't change what is
    // sent.
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation(confirmKey),
                         I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
                         [self, service, full] {
                             if (self) EventPanelSupport::SendAction(self->m_DataSender.get(), service, full);
                         },
                         I2LanguagesHelper::GetTranslation("ACTION_NO"), {});
}

void PanelEasterPrayEvent::ActiveClick() {
    if (!m_StatueCurr) return;
    Act(activePrice, 0, "MSG_DESC_UNLOCK", DataSender::ACTIVE_AND_REFRESH_STATUE,
        m_StatueCurr->GetDataStatue().m_UrlActive);
}

void PanelEasterPrayEvent::RefreshClick() {
    if (!m_StatueCurr) return;
    Act(refreshPrice, 0, "MSG_DESC_REFRESH", DataSender::ACTIVE_AND_REFRESH_STATUE,
        m_StatueCurr->GetDataStatue().m_UrlRefresh);
}

void PanelEasterPrayEvent::ExchangeClick() {
    if (!m_StatueCurr) return;
    const StatueItem s = m_StatueCurr->GetDataStatue();
    Act(Preview(s.m_ExchangeCost), 1, "MSG_EXCHANGE_ITEM", DataSender::EXCHANGE_ITEM_EASTER_PRAY,
        s.m_UrlExchange);
}

// NextClick brings place 1 to the front and PrevClick place 0; a tap on the front statue turns
// nothing. The popup opens even when StartTurn refuses, for example during a turn.
void PanelEasterPrayEvent::StatueClick(int layer, int idStatue) {
    if (layer == 1)
        NextClick();
    else if (layer == 0)
        PrevClick();
    PopupInfoStatue::ShowUp(m_GameEvent, idStatue);
}

void PanelEasterPrayEvent::NextClick() { StartTurn(1); }
void PanelEasterPrayEvent::PrevClick() { StartTurn(-1); }

// GetStatusMove() returning true is taken to mean that a statue is at rest. All three are tested
// before the first one moves, so a turn starts for all of them or for none.
void PanelEasterPrayEvent::StartTurn(int direction) {
    if (!m_TurnsOn || m_Turn != 0 || m_ListPoints.size() < 8) return;
    for (const auto& statue : m_ListStatues)
        if (!statue || !statue->GetStatusMove()) return;
    const auto& p = m_ListPoints;
    const float t = m_TimeTransition;
    // Going back, the places are renumbered before the moves, so the branches below test the new
    // place: the statue at P6 goes from 0 to 2 and travels by P7 to P0. Going forward they test
    // the old place, and FinishTurn renumbers.
    if (direction < 0)
        for (const auto& statue : m_ListStatues) {
            const int at = statue->GetOrderLayer();
            statue->m_OrderLayer = at == 0 ? 2 : at == 1 ? 0 : 1;
        }
    // Each path ends on the point of the statue's next place. The statue that passes behind has
    // four points to visit against two for the others, and gets 2 * t.
    for (const auto& statue : m_ListStatues) {
        const int at = statue->GetOrderLayer();
        if (direction > 0) {
            if (at == 1)
                statue->MoveStatueToPoint({p[1], p[0]}, t, 1);
            else if (at == 2)
                statue->MoveStatueToPoint({p[7], p[6]}, t, 1);
            else
                statue->MoveStatueToPoint({p[5], p[4], p[3], p[2]}, 2 * t, 1);
        } else {
            if (at == 2)
                statue->MoveStatueToPoint({p[7], p[0]}, t, -1);
            else if (at == 0)
                statue->MoveStatueToPoint({p[3], p[4], p[5], p[6]}, 2 * t, -1);
            else
                statue->MoveStatueToPoint({p[1], p[2]}, t, -1);
        }
    }
    // m_StatueCurr still names the old front statue until FinishTurn, so the buttons act on that
    // one during the turn.
    m_Turn = direction;
}

// Update has just tested the entries for null, so the loops here don't repeat the test.
void PanelEasterPrayEvent::FinishTurn() {
    if (m_Turn > 0)
        for (const auto& statue : m_ListStatues) {
            // Follows where the forward paths ended: place 0 arrived at P2 and becomes 1, place 1
            // arrived at P0 and becomes 2, place 2 arrived at P6 and becomes 0.
            const int at = statue->GetOrderLayer();
            statue->m_OrderLayer = at == 0 ? 1 : at == 1 ? 2 : 0;
        }
    m_Turn = 0;
    // Drawing order follows the places: back to front.
    for (int place = 0; place < kStatues; ++place)
        for (const auto& statue : m_ListStatues)
            if (statue->GetOrderLayer() == place) statue->SetOrderLayer(place);
    for (const auto& statue : m_ListStatues) {
        if (statue->GetOrderLayer() == kStatues - 1) m_StatueCurr = statue;
        statue->ResetUIAfterMove();
    }
    // Has to come last, as it reads the m_StatueCurr chosen just above.
    ShowButton();
}

void PanelEasterPrayEvent::Update() {
    if (m_Turn == 0) return;
    for (const auto& statue : m_ListStatues)
        if (!statue || !statue->GetStatusMove()) return;
    FinishTurn();
}

void PanelEasterPrayEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // Either reply leads to a refresh whatever it contains, since the payload goes only to the
    // base handler.
    if (eventId != DataSender::ACTIVE_AND_REFRESH_STATUE && eventId != DataSender::EXCHANGE_ITEM_EASTER_PRAY)
        return;
    if (PopupGameEvents* host = PopupGameEvents::Find()) host->RefreshEvent();
}

// ---- Information popup

PopupInfoStatue* PopupInfoStatue::ShowUp(std::shared_ptr<EasterPrayEvent> data, int tabTarget) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    auto* popup = go ? go->Get<PopupInfoStatue>() : nullptr;
    if (popup) popup->InitPopup(std::move(data), tabTarget);
    return popup;
}

// Tabs take the event's statues in order, and a child without TabSuggest doesn't use one up. A
// tab's id is the statue's m_ItemId, the same value that StatueClick passes as tabTarget.
void PopupInfoStatue::InitPopup(std::shared_ptr<EasterPrayEvent> data, int tabTarget) {
    m_InfoStatue = std::move(data);
    if (!m_InfoStatue) return;
    if (m_TabGroup && m_TabGroup->childCount() == 0)
        for (int i = 0; i < PanelEasterPrayEvent::kStatues; ++i)
            Utils::LoadPrefabAndInstantiate(TabSuggest::kTemplatePath, m_TabGroup.get());
    engine::Ref<PopupInfoStatue> self(this);
    size_t statue = 0;
    for (int i = 0; m_TabGroup && i < m_TabGroup->childCount(); ++i) {
        auto* tab = m_TabGroup->GetChild(i)->Get<TabSuggest>();
        if (!tab || statue >= m_InfoStatue->m_ListStatue.size()) continue;
        const StatueItem& s = m_InfoStatue->m_ListStatue[statue++];
        tab->SetData(s.m_Name, s.m_ItemId);
        tab->m_TabClickCallback = [self](int id) {
            if (self) self->TabClick(id);
        };
    }
    // The binder has to be set before the TabClick call below gives the pool its first items.
    if (m_PoolItem)
        m_PoolItem->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<GameItem>() : nullptr;
            const auto* model = item.As<ModelObject>();
            if (!cell || !model) return;
            go->SetActive(true);
            cell->SetItem(*model, false);
        });
    TabClick(tabTarget);
}

// currTab starts at -1, so the first real id passes the test, while a second tap on the same tab
// keeps the grid as it is. An id that matches no statue changes the tab marks but leaves the
// previous rewards showing.
void PopupInfoStatue::TabClick(int tabid) {
    if (tabid == currTab) return;
    currTab = tabid;
    for (int i = 0; m_TabGroup && i < m_TabGroup->childCount(); ++i)
        if (auto* tab = m_TabGroup->GetChild(i)->Get<TabSuggest>()) tab->SetOn(tab->GetIdTab() == currTab);
    if (!m_InfoStatue) return;
    for (const StatueItem& s : m_InfoStatue->m_ListStatue) {
        if (s.m_ItemId != currTab) continue;
        m_ListReward = Preview(s.m_ListItemRandom);
        const auto models = m_ListReward.ToListModelObject(false);
        if (m_PoolItem) m_PoolItem->setAdapter(std::vector<PoolItem>(models.begin(), models.end()), true);
        return;
    }
}

void PopupInfoStatue::CloseClick() {
    if (tween) {
        tween->onCloseUI();
    } else {
        engine::Destroy(sceneObject());
    }
}
