/*
 * Fills the panels for racing, packs, funds, cards and reward lists, and starts their purchases.
 * The load methods ignore a null event, keep the new one in m_GameEvent and draw from it. List
 * panels install a row fill once through InstallRows and then hand fresh rows to the pool, while
 * panels with a single reward row use FillRewardRow. Purchases go through PackPanels::Pay, whose
 * success callback calls StartUpdateBonus; PurchasePanel::Update then asks for the bonus as m_Poll
 * ticks, until an UPDATE_BONUS reply stops it.
 */
#include "events/panels/PanelPackEvents.h"

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutElement.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/GameItemEvent.h"
#include "events/LibEvent.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "shop/PopupSpendPelk.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace PackPanels {

// Callers pass the label's present text as the fallback, so an unknown product leaves the label as
// it was.
std::string LocalizedPriceOr(const std::string& productId, const std::string& fallback) {
    if (productId.empty()) return fallback;
    auto iap = DbManager::GetInstance().GetInfoIAPByProductId(productId);
    return iap ? iap->m_StrLocalizedPrice : fallback;
}

// The callback can outlive the caller's stack frame, so callers capture a Ref to their panel and
// test it before use.
void Pay(const std::string& productId, const std::string& packData, std::function<void()> onSuccess) {
    // The payment call logs the product.
    Utils::callWimoPaymentIAP(productId, LibEvent::PaymentExtraInfo(packData), std::move(onSuccess));
}

// The sprite and the clickable state are set from the same flag so that they agree; a button
// lacking one of the two components still gets the other.
void SetButtonOn(engine::SceneObject* button, bool on) {
    if (!button) return;
    if (auto* image = button->Get<engine::Image>())
        image->SetSprite(engine::Resources::TryLoad<engine::Sprite>(on ? kButtonOn : kButtonOff));
    if (auto* b = button->Get<engine::Button>()) b->SetInteractable(on);
}

// A viewport of 500 with content of 300 gives 100 on the left. Content as wide as the viewport or
// wider starts at 0, so that scrolling begins at its first cell.
float CentredX(float viewportWidth, float contentWidth) {
    return contentWidth < viewportWidth ? (viewportWidth - contentWidth) * 0.5f : 0;
}

}  // namespace PackPanels

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Used for events shown inside a group, where the list gets a fixed preferred height. A list
// without a layout element is left alone.
void SubListHeight(VerticalPoolGroup* pool) {
    if (!pool) return;
    if (auto* layout = pool->sceneObject()->Get<engine::LayoutElement>())
        layout->SetPreferredHeight(PackPanels::kSubListHeight);
}

// Installs a list's fill once: each row of type Row shown by its cell of type Cell.
template <class Cell, class Row, class Panel, class Fill>
void InstallRows(Panel& panel, Fill fill) {
    // m_InitPool is set only once a pool exists, so a call made without one does not block a later
    // installation.
    if (panel.m_InitPool || !panel.m_PoolGroup) return;
    panel.m_InitPool = true;
    engine::Ref<Panel> self(&panel);
    panel.m_PoolGroup->howToUseCellData([self, fill](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<Cell>() : nullptr;
        const Row* row = item.As<Row>();
        // A cell or row of another type is skipped before the cell is activated.
        if (!self || !cell || !row) return;
        go->SetActive(true);
        fill(*self, *cell, *row);
    });
}

template <class Row>
std::vector<PoolItem> Items(const std::vector<Row>& rows) {
    // The rows are read back by type with As<Row>, so the Row wrapped here must be the one given
    // to InstallRows.
    return std::vector<PoolItem>(rows.begin(), rows.end());
}

// A row of reward cells: the container's cells reused (more made from the template as needed), filled
// in order, the rest hidden; then the row scrolls only when wider than its viewport, else it is centred.
void FillRewardRow(engine::SceneObject* container, engine::ScrollView* scroll, const char* cellPath,
                   float itemWidth, const std::vector<ModelObject>& models) {
    if (!container) return;
    for (size_t i = 0; i < models.size(); ++i) {
        // With 3 cells present and 5 models, cells 0 to 2 are reused and two more are made under
        // the container. The count is read again on each pass because new cells raise it.
        engine::SceneObject* go = static_cast<int>(i) < container->childCount()
                                      ? container->GetChild(static_cast<int>(i))
                                      : Utils::LoadPrefabAndInstantiate(cellPath, container);
        // A template that cannot be made ends the whole fill, so the hiding and centring below are
        // skipped too.
        if (!go) return;
        go->SetActive(true);
        // The template may carry either component; GameItemEvent is preferred when both are there.
        if (auto* cell = go->Get<GameItemEvent>())
            cell->FillData(models[i], false);
        else if (auto* item = go->Get<GameItem>())
            item->SetItem(models[i], false);
    }
    // With 5 cells and 2 models, cells 2 to 4 are hidden rather than destroyed, ready for a longer
    // row next time.
    for (int i = static_cast<int>(models.size()); i < container->childCount(); ++i)
        container->GetChild(i)->SetActive(false);
    if (!scroll) return;
    // The width counts models, not children, so hidden cells do not widen it. Three models of
    // width 100 in a viewport of 500 turn scrolling off and put the row at x = 100.
    const float content = itemWidth * static_cast<float>(models.size());
    const auto* view = scroll->sceneObject()->Get<engine::Transform>();
    // Without a transform the viewport counts as 0, so a row with any model scrolls and starts at
    // 0.
    const float viewport = view ? view->rect().width : 0;
    scroll->SetHorizontal(content > viewport);
    if (auto* t = container->Get<engine::Transform>())
        t->SetAnchoredPosition({PackPanels::CentredX(viewport, content), 0});
}

}  // namespace

// ---- Purchase poll.

void PurchasePanel::Update() {
    // Tick comes first in the condition, so the poll's time advances even while there is no
    // sender.
    if (m_Poll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void PurchasePanel::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // The reply's content is not looked at: one UPDATE_BONUS event is enough to end the poll.
    if (eventId == DataSender::UPDATE_BONUS) m_Poll.Stop();
}

// ---- Top racing.

void PanelTopRacingEvent::LoadEventData(std::shared_ptr<GameTopRacingEvent> gameEvent, bool isPopup) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameTopRacingEvent& e = *m_GameEvent;
    // The popup background is only ever switched on here; a call without isPopup leaves it as it
    // is.
    if (isPopup && m_BgrPopup) m_BgrPopup->SetActive(true);
    if (e.isSub) SubListHeight(m_PoolGroup.get());
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetInfo(e.m_EventTitle, e.m_TimeLeft.time, e.m_DescTimeLeft, e.m_FeatDesc,
                                e.m_PathImageFeat, e.m_Desc, e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    InstallRows<CellRewardTopRacingEvent, TopRacingReward>(
        *this, [](PanelTopRacingEvent&, CellRewardTopRacingEvent& cell, const TopRacingReward& row) {
            cell.ShowData(row);
        });
    if (m_PoolGroup) m_PoolGroup->setAdapter(Items(e.m_LstRewardData), true);
}

void PanelTopRacingEvent::CloseClick() { engine::Destroy(sceneObject()); }

// ---- Pack list.

void PanelPackValueEvent::LoadEventData(std::shared_ptr<GamePackValueEvent> gameEvent, bool) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    GamePackValueEvent& e = *m_GameEvent;
    if (e.isSub) SubListHeight(m_PoolGroup.get());
    // The default is written into the event itself, which is why e is not const here, and later
    // readers of the event see it too.
    if (e.m_PathImageBgr.empty()) e.m_PathImageBgr = PackPanels::kDefaultPackBgr;
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft, e.m_FeatDesc, e.m_PathImageFeat,
                                e.m_Desc, e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    // The pointer is passed by value, so the event stays alive while UpdateEventData assigns it to
    // m_GameEvent again.
    UpdateEventData(m_GameEvent);
}

// Can also be called alone to replace the rows without touching the title box or background.
void PanelPackValueEvent::UpdateEventData(std::shared_ptr<GamePackValueEvent> gameEvent) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const int eventId = m_GameEvent->m_EventId;
    InstallRows<CellPackEvent, PackItem>(
        *this, [eventId](PanelPackValueEvent& panel, CellPackEvent& cell, const PackItem& row) {
            cell.ShowData(eventId, row);
            engine::Ref<PanelPackValueEvent> self(&panel);
            // Set on each fill, because a pooled cell may be handed to another row.
            cell.itemBuyCB = [self](const std::vector<std::string>& data) {
                if (self) self->ItemBuyClick(data);
            };
        });
    if (m_PoolGroup) m_PoolGroup->setAdapter(Items(m_GameEvent->m_ListPackData), true);
}

void PanelPackValueEvent::ItemBuyClick(const std::vector<std::string>& data) {
    // data[0] is the pack data and data[1] the product id, the reverse of the order Pay takes. A
    // shorter list is ignored.
    if (data.size() < 2) return;
    engine::Ref<PanelPackValueEvent> self(this);
    PackPanels::Pay(data[1], data[0], [self] {
        if (self) self->StartUpdateBonus();
    });
}

void PanelPackValueEvent::CloseClick() { engine::Destroy(sceneObject()); }

// ---- Single pack.

void PanelOnePackEvent::LoadEventData(std::shared_ptr<GamePackValueEvent> gameEvent, bool) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    if (m_GameEvent->m_ListPackData.empty()) {
        // Dropping the old pack makes ItemBuy do nothing, so an event without packs cannot sell
        // the previous one.
        m_Reward.reset();
        return;
    }
    // Only the first pack is used, and it is copied so that m_Reward is independent of the event's
    // list.
    m_Reward = std::make_shared<PackItem>(m_GameEvent->m_ListPackData.front());
    const PackItem& pack = *m_Reward;
    if (!m_GameEvent->m_PathImageBgr.empty() && m_ImageBgr) {
        m_ImageBgr->SetSprite(PopupGameEvents::LoadEventSprite(m_GameEvent->m_PathImageBgr));
        m_ImageBgr->sceneObject()->SetActive(true);
    }
    if (m_TxtLimit) {
        // A negative quantity means no limit and hides the label; 3 shows "3" after the caption,
        // and 0 is shown as well, though ItemBuy then refuses.
        m_TxtLimit->sceneObject()->SetActive(pack.m_quantity >= 0);
        if (pack.m_quantity >= 0)
            m_TxtLimit->SetText(I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " +
                                std::to_string(pack.m_quantity));
    }
    productId = pack.m_ProductId;
    // Without a product id the label keeps its text; productId itself is still overwritten, so
    // ItemBuy never uses an earlier pack's id.
    if (m_TxtLabel && !productId.empty())
        m_TxtLabel->SetText(PackPanels::LocalizedPriceOr(productId, m_TxtLabel->text()));
    std::vector<int64_t> numbers(pack.m_RewardData.begin(), pack.m_RewardData.end());
    std::vector<ModelObject> models = BonusModel::ParseBonusPreview(numbers)->ToListModelObject(false);
    // atoll returns 0 for empty or non-numeric text, so such a pack gets no extra reward. A value
    // of "50" adds the pair BONUS_VIP_EXP, 50 after the pack's own rewards.
    if (const int64_t vip = std::atoll(pack.m_VipExp.c_str()); vip != 0) {
        auto extra =
            BonusModel::ParseBonusPreview({BonusModel::BONUS_VIP_EXP, vip})->ToListModelObject(false);
        models.insert(models.end(), extra.begin(), extra.end());
    }
    FillRewardRow(m_TfRewards.get(), m_ScrollRect.get(), PackPanels::kItemCellPath, kItemWidth, models);
    // Rebuilt after the row is filled. The loop covers every child, so the list can also hold
    // hidden cells left from a longer row.
    listGoReward.clear();
    if (m_TfRewards)
        for (int i = 0; i < m_TfRewards->childCount(); ++i)
            if (auto* item = m_TfRewards->GetChild(i)->Get<GameItem>()) listGoReward.emplace_back(item);
}

void PanelOnePackEvent::ItemBuy() {
    if (!m_Reward) return;
    // Only exactly 0 is sold out; a negative quantity is unlimited and goes on to payment.
    if (m_Reward->m_quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    engine::Ref<PanelOnePackEvent> self(this);
    PackPanels::Pay(productId, m_Reward->m_Data, [self] {
        if (self) self->StartUpdateBonus();
    });
}

void PanelOnePackEvent::CloseClick() { engine::Destroy(sceneObject()); }

// ---- Growth fund.

void PanelGrowthFundEvent::LoadEventData(std::shared_ptr<GameGrowthFundEvent> gameEvent, bool isFresh, bool) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameGrowthFundEvent& e = *m_GameEvent;
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft, e.m_FeatDesc, e.m_PathImageFeat, "",
                                e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
        // The product is looked up with the price as a text key. When none is found, the box gets
        // no buy callback or price from this load.
        if (auto iap = DbManager::GetInstance().GetIAPItem(std::to_string(e.m_Price))) {
            engine::Ref<PanelGrowthFundEvent> self(this);
            m_BoxEventInfo->SetActionClickCallback(
                [self] {
                    if (self) self->BuyClickCB();
                },
                iap->m_StrLocalizedPrice);
        }
    }
    // The URL only decides whether the button is on; BuyClickCB pays through the product found by
    // price.
    PackPanels::SetButtonOn(m_ButtonBuy.get(), !e.buyUrlNext.empty());
    const int eventId = e.m_EventId;
    InstallRows<CellGrowthFundEvent, GrowthFundReward>(
        *this, [eventId](PanelGrowthFundEvent&, CellGrowthFundEvent& cell, const GrowthFundReward& row) {
            cell.ShowData(eventId, row, "", "", 0, "");
        });
    // A refresh passes false here and a first load true, unlike the lists above, which always pass
    // true.
    if (m_PoolGroup) m_PoolGroup->setAdapter(Items(e.m_LstRewardData), !isFresh);
}

void PanelGrowthFundEvent::BuyClickCB() {
    if (!m_GameEvent) return;
    // Looked up again at the click, so the price and pack data both come from the event loaded
    // last.
    auto iap = DbManager::GetInstance().GetIAPItem(std::to_string(m_GameEvent->m_Price));
    if (!iap) return;
    engine::Ref<PanelGrowthFundEvent> self(this);
    PackPanels::Pay(iap->productID, m_GameEvent->m_Data, [self] {
        if (self) self->StartUpdateBonus();
    });
}

// ---- Month card.

void PanelMonthCardEvent::LoadEventData(std::shared_ptr<GameMonthCardEvent> gameEvent, bool) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameMonthCardEvent& e = *m_GameEvent;
    if (m_Background) {
        // Without a path the image is hidden, so the background of an earlier event does not stay
        // on screen.
        m_Background->sceneObject()->SetActive(!e.m_PathImageBgr.empty());
        if (!e.m_PathImageBgr.empty())
            m_Background->SetSprite(PopupGameEvents::LoadEventSprite(e.m_PathImageBgr));
    }
    if (m_Price && !e.m_productId.empty())
        m_Price->SetText(PackPanels::LocalizedPriceOr(e.m_productId, m_Price->text()));
    SetText(m_TextLabel, e.m_ButtonLabel);
    SetText(m_TextDesc, e.m_Desc);
    // m_Link only switches the button on or off; ActionClick opens the popup without reading it.
    PackPanels::SetButtonOn(m_Action.get(), !e.m_Link.empty());
}

void PanelMonthCardEvent::ActionClick() { PopupSpendPelk::ShowUp(); }

// ---- Hero lottery.

void PanelHeroLotteryEvent::LoadEvent(std::shared_ptr<GameAccumulatedEvent> gameEvent, bool reload) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameAccumulatedEvent& e = *m_GameEvent;
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(false);
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft, e.m_FeatDesc, e.m_PathImageFeat,
                                e.m_Desc, e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    InstallRows<CellHeroLottery, AccumulatedReward>(
        *this, [](PanelHeroLotteryEvent&, CellHeroLottery& cell, const AccumulatedReward& row) {
            cell.ShowData(row);
        });
    // The flag is inverted: reload true reaches the pool as false, as isFresh does for the growth
    // fund.
    if (m_PoolGroup) m_PoolGroup->setAdapter(Items(e.m_LstRewardData), !reload);
}

// ---- First purchase.

void PanelFirstPurchaseEvent::LoadEventData(std::shared_ptr<GameFirstPurchaseEvent> gameEvent, bool) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameFirstPurchaseEvent& e = *m_GameEvent;
    if (m_Background) {
        m_Background->sceneObject()->SetActive(!e.m_PathImageBgr.empty());
        if (!e.m_PathImageBgr.empty())
            m_Background->SetSprite(PopupGameEvents::LoadEventSprite(e.m_PathImageBgr));
    }
    SetText(m_TextLabel, e.m_Desc);
    // As with the month card, the URL only enables the button, and the click opens the spending
    // popup.
    PackPanels::SetButtonOn(m_Action.get(), !e.m_UrlNExt.empty());
    // The row is rebuilt: the old cells go.
    if (m_TfRewards)
        while (m_TfRewards->childCount() > 0) {
            // Detaching first lowers childCount at once, so the loop ends whenever the destruction
            // itself takes place, and FillRewardRow finds no old cell to reuse.
            engine::SceneObject* child = m_TfRewards->GetChild(0);
            child->SetParent(nullptr);
            engine::Destroy(child);
        }
    std::vector<ModelObject> models;
    // Only the first entry is shown. With no entry, or one that gives no bonus, models stays empty
    // and the row is left without cells.
    if (!e.lstAcc.empty())
        if (auto bonus = LibEvent::ConverJsonArrayToBonusModel(e.lstAcc.front().m_Reward))
            models = bonus->ToListModelObject(false);
    FillRewardRow(m_TfRewards.get(), m_ScrollRect.get(), kItemCellPath, kItemWidth, models);
}

void PanelFirstPurchaseEvent::ActionClick() { PopupSpendPelk::ShowUp(); }
