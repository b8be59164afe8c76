/*
 * Fills the reward rows of game events from event data and turns their clicks into callbacks,
 * popups, toasts or requests. The free functions in EventCells turn reward number lists into
 * models, build the item cells and decide whether a row scrolls; ShowRow and SetButton wrap them
 * for the cells. A host first calls ShowData, which stores the data in the cell, and the click
 * handlers work from that stored state, so it has to come before any click. RegisterTemplates
 * describes the objects behind the cells and ties their members to children by name, so a child's
 * name must change in both places. The check-in countdown and the statue's walk advance frame by
 * frame in their Update methods.
 */
#include "events/cells/EventCells.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventViews.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "events/PopupGameEvents.h"
#include "events/ReusedCells.h"
#include "events/cells/EventSlots.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "items/ItemTemplates.h"
#include "net/NetworkController.h"
#include "shop/PopupSpendPelk.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"

namespace EventCells {

namespace {
// Cell width that RebuildRow reports when no cell was made or none has a layout width of its own.
constexpr float kDefaultItemWidth = 92;
}  // namespace

// Linear search by name. An unknown name does not fail: it silently gets the first entry of
// kRowLooks, so a misspelt key shows up only as a row with the wrong look. The result refers into
// the table, so callers may keep the reference.
const RowLook& LookOf(std::string_view member) {
    for (const RowLook& look : kRowLooks)
        if (member == look.member) return look;
    return kRowLooks[0];
}

// Turns a flat reward list into models for the item cells. Rewards that do not parse give an empty
// list, which callers show as an empty row. The look picks between the bonus's own display list
// and its item models in order, each wrapped one by one.
std::vector<ModelObject> Models(const std::vector<int64_t>& rewards, const RowLook& look) {
    auto bonus = BonusModel::ParseBonusPreview(rewards);
    if (!bonus) return {};
    if (look.models == RowModels::Display) return bonus->ToListModelObject(false);
    std::vector<ModelObject> items;
    for (auto& item : bonus->ToListItemModelByOrder()) items.emplace_back(item);
    return items;
}

// For rewards stored as int: widens them and goes through the overload above, so both kinds follow
// the same rules.
std::vector<ModelObject> Models(const std::vector<int>& rewards, const RowLook& look) {
    return Models(Utils::ConvertListIntToLong(rewards), look);
}

// Lets the row scroll only when its cells do not fit, and moves it back to the start. In a row 340
// wide with cells of 92, three cells need 276 and stay fixed, while four need 368 and scroll.
// Spacing between cells is not counted. Returns whether the row can scroll now.
bool FitScroll(engine::ScrollView* scroll, float rowWidth, float itemWidth, size_t count) {
    if (!scroll) return false;
    const float needed = itemWidth * static_cast<float>(count);
    // With no cells the needed width is 0 and the scroll flag keeps its former value.
    if (needed > 0) scroll->SetHorizontal(rowWidth < needed);
    scroll->SetHorizontalNormalizedPosition(0);
    return scroll->horizontal();
}

// Share of the target reached, for sliders and the completion test. 30 of 40 gives 0.75, and 50 of
// 40 is capped at 1. A target of zero or less counts as reached, which also avoids dividing by
// zero.
float Progress(int64_t value, int64_t target) {
    if (target <= 0) return 1;
    return std::min(static_cast<float>(value) / static_cast<float>(target), 1.f);
}

// Replaces all children of the container with one new item cell per model and returns the width to
// hand to FitScroll. Without a container or template it returns the default width.
float RebuildRow(engine::SceneObject* container, const std::vector<ModelObject>& models) {
    float width = kDefaultItemWidth;
    if (!container) return width;
    // Goes from the last child to the first, so the indexes still to visit stay valid even if a
    // destroyed child leaves the list at once.
    for (int i = container->childCount() - 1; i >= 0; --i) {
        engine::SceneObject* child = container->GetChild(i);
        // Hidden before it is destroyed, so the old cell is not seen beside the new ones should
        // its removal come later.
        child->SetActive(false);
        engine::Destroy(child);
    }
    auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    if (!tpl) return width;
    for (const ModelObject& model : models) {
        engine::SceneObject* go = engine::Instantiate(tpl, container);
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        if (!cell) continue;
        go->SetActive(true);
        cell->SetItem(model, false);
        // The last cell with a positive preferred width decides the result; the cells are taken to
        // be equally wide.
        if (auto* layout = go->Get<engine::LayoutElement>(); layout && layout->preferredWidth() > 0)
            width = layout->preferredWidth();
    }
    return width;
}

}  // namespace EventCells

namespace {

using EventViews::SetText;
using EventViews::Show;
// Visible width of the scroll view. The 0 for a missing one has no effect, since FitScroll returns
// early in that case.
float RowWidth(const engine::Ref<engine::ScrollView>& scroll) {
    return scroll ? scroll->transform()->rect().width : 0;
}

}  // namespace

void EventRewardRow::ShowRow(const std::vector<ModelObject>& models, const EventCells::RowLook& look,
                             bool done) {
    // Shows the models in one of two ways. The reuse form keeps its cells in m_Cells between fills
    // and takes the cell width from the look; the other form rebuilds the row and measures the
    // width from the new cells. The done mark is applied in the reuse form only.
    float itemWidth = look.itemWidth;
    if (look.form == EventCells::RowForm::Reuse) {
        const float scale = look.scale;
        ReusedCells::Fill(
            models, m_Cells, m_TfRewards.get(), GameItem::kTemplatePath, [](GameItem&) {},
            [scale, done](GameItem& cell, const ModelObject& model) {
                // Scale, item and done mark are set together on every fill, so a cell that showed
                // another reward before does not keep its old state.
                cell.SetScale(scale, scale, 1);
                cell.SetItem(model, false);
                cell.SetActiveGroupDoneEvent(done);
            });
    } else {
        itemWidth = EventCells::RebuildRow(m_TfRewards.get(), models);
    }
    EventCells::FitScroll(m_ScrollRect.get(), RowWidth(m_ScrollRect), itemWidth, models.size());
}

// Sets the button's state, picture and caption, each only if the matching component exists. It
// does not change visibility, so callers show or hide the button themselves.
void EventRewardRow::SetButton(bool enabled, const std::string& sprite, const std::string& label) {
    if (!m_ButtonReceive) return;
    if (auto* button = m_ButtonReceive->Get<engine::Button>()) button->SetInteractable(enabled);
    if (auto* image = m_ButtonReceive->Get<engine::Image>())
        image->SetSprite(engine::Resources::TryLoad<engine::Sprite>(sprite));
    if (auto* text = m_ButtonReceive->FindInChildren<engine::Text>(true)) text->SetText(label);
}

// ---- Accumulation.

void CellRewardAccumulatedEvent::ShowData(int eventId, const AccumulatedReward& eventReward) {
    m_EventId = eventId;
    m_Reward = eventReward;
    SetText(m_TextTitle, m_Reward.m_Title);
    SetText(m_TextTitleLimit, I2LanguagesHelper::GetTranslation("LBL_LIMIT"));
    // Compares the collected amount with the required one: 30 of 100 fills the bar to 0.3. A
    // requirement of 0 makes the row complete from the start.
    const float progress = EventCells::Progress(m_Reward.m_AccumulatedFeat, m_Reward.m_AccumulateReq);
    // Progress is capped at exactly 1, so this holds as soon as the requirement is met or passed.
    isComplete = progress >= 1;
    if (m_Slider) {
        Show(m_Slider, true);
        m_Slider->SetValue(progress);
    }
    SetText(m_TextPercent, m_Reward.m_SumDesc);
    // The action url decides whether the button can be pressed and which picture it gets.
    const bool hasUrl = !m_Reward.m_UrlAction.empty();
    if (m_ButtonReceive)
        SetButton(hasUrl, hasUrl ? "Images/Common/btn_yellow_md" : "Images/Common/button_gray",
                  m_Reward.m_TextAction);
    // Button and caption take the same place, so only one may show: the caption when complete,
    // otherwise the button if there is a url. If one of the two is missing from the template, the
    // button stays visible as SetButton left it.
    if (m_ButtonReceive && m_TextReceived) {
        if (isComplete) {
            Show(m_ButtonReceive, false);
            Show(m_TextReceived, true);
            m_TextReceived->SetText(m_Reward.m_TextAction);
        } else {
            Show(m_TextReceived, false);
            Show(m_ButtonReceive, hasUrl);
        }
    }
    ShowRow(EventCells::Models(m_Reward.m_RewardData, EventCells::LookOf("CellRewardAccumulatedEvent")),
            EventCells::LookOf("CellRewardAccumulatedEvent"), isComplete);
}

// Does nothing without a url or a host callback. The cell sends no request itself: it builds the
// claim url from the event id and reward index and hands it to cellCB.
void CellRewardAccumulatedEvent::ButtonActionClick() {
    if (m_Reward.m_UrlAction.empty() || !cellCB) return;
    // Here the url field holds a marker instead of an address: it opens the spending popup and no
    // claim url is built.
    if (m_Reward.m_UrlAction == kTopupScreen) {
        PopupSpendPelk::ShowUp();
        return;
    }
    cellCB(HttpEventLoader::GetUrlGetRewardAccumulatedEvent(m_Reward.m_UrlAction, m_EventId,
                                                            m_Reward.m_IndexReward));
}

// ---- Seven-day login.

void Cell7DaysLoginReward::ShowData(int eventId, const LoginReward& eventReward) {
    m_EventId = eventId;
    m_Reward = eventReward;
    SetText(m_TextTitle, m_Reward.m_Title);
    // An empty url means there is nothing to claim on this day, so the status text stands where
    // the button would be. Otherwise the status is blanked and the button shown; both branches set
    // both parts, because the cell may have shown another day before.
    if (m_Reward.m_UrlAction.empty()) {
        SetText(m_TextStatus, m_Reward.m_TextAction);
        SetButton(false, "", m_Reward.m_TextAction);
        Show(m_ButtonReceive, false);
    } else {
        SetText(m_TextStatus, "");
        SetButton(true, "", m_Reward.m_TextAction);
        Show(m_ButtonReceive, true);
    }
    const auto& look = EventCells::LookOf("Cell7DaysLoginReward");
    ShowRow(EventCells::Models(m_Reward.m_RewardData, look), look, false);
}

// Passes the claim url for this login day to the host; without a url or callback the click is
// ignored.
void Cell7DaysLoginReward::ButtonActionClick() {
    if (m_Reward.m_UrlAction.empty() || !cellCB) return;
    cellCB(HttpEventLoader::GetUrlGetReward7DaysLoginEvent(m_Reward.m_UrlAction, m_EventId,
                                                           m_Reward.m_IndexReward));
}

// ---- Discount.

void CellDiscountItemEvent::ShowData(int eventId, const DiscountItemReward& eventReward) {
    m_EventId = eventId;
    m_Reward = eventReward;
    SetText(m_TextLevel, m_Reward.m_requireLvl);
    SetText(m_TextVip, m_Reward.m_requireVIP);
    // The percentage arrives as text without signs, so "30" is shown as "-30%".
    SetText(m_TextDiscount, "-" + m_Reward.m_discountPercent + "%");
    SetText(m_TextFullPrice, m_Reward.m_fullPriceDesc);
    SetText(m_TextPrice, m_Reward.m_priceDesc);
    // Both prices are in the same currency, so the full and the reduced price get the same icon.
    // The loop holds pointers to the members, so the icons in the cell itself are set.
    for (auto* icon : {&m_IconFullPrice, &m_IconPrice})
        if (*icon) (*icon)->SetSprite(PopupGameEvents::LoadEventSprite(m_Reward.m_imgPrice));
    const bool hasUrl = !m_Reward.m_UrlAction.empty();
    // The button stays pressable even without a url and only turns grey; ButtonActionClick is what
    // ignores the press then.
    SetButton(true, hasUrl ? "Images/Common/Button/btn_orange" : "Images/Common/Button/btn_grey",
              m_Reward.m_TextAction);
    const auto& look = EventCells::LookOf("CellDiscountItemEvent");
    ShowRow(EventCells::Models(m_Reward.m_RewardData, look), look, false);
}

// Uses the common reward url, unlike the accumulation and login rows, which have builders of their
// own.
void CellDiscountItemEvent::ButtonActionClick() {
    if (m_Reward.m_UrlAction.empty() || !cellCB) return;
    cellCB(
        HttpEventLoader::GetUrlGetRewardEventCommon(m_Reward.m_UrlAction, m_EventId, m_Reward.m_IndexReward));
}

// ---- Check-in day.

void CellCheckinEvent::ShowData(int eventId, const CheckinReward& eventReward, engine::ScrollView* scroll) {
    (void)scroll;
    m_EventId = eventId;
    m_Reward = eventReward;
    // A day shows a single item: the first model of its rewards. With no rewards the item is
    // hidden, so it cannot keep the picture of an earlier fill.
    if (m_GameItem) {
        const auto models = EventCells::Models(m_Reward.m_RewardData, EventCells::LookOf("CellCheckinEvent"));
        Show(m_GameItem, !models.empty());
        if (!models.empty()) m_GameItem->SetItem(models.front(), false);
    }
    // All marks are cleared first, since the code below only switches them on and the cell may be
    // filled again for another day.
    for (auto* go : {&m_Cover, &m_Tick, &m_Flowing}) Show(*go, false);
    Show(m_TextCountdown, false);
    // Claimed: a caption and nothing to do; a day still counting down is not claimed, whatever it says.
    if (!m_Reward.m_ActionText.empty() && m_Reward.m_UrlAction.empty() && !m_Reward.CheckInWaiting()) {
        Show(m_Cover, true);
        Show(m_Tick, true);
    }
    // A url means the day can be claimed now. The claimed branch above needs an empty url, so the
    // glow never appears together with the veil and tick.
    if (!m_Reward.m_UrlAction.empty()) Show(m_Flowing, true);
    // Comes after the reset, which hid the countdown text; this shows it again if time is left.
    SetTimeCountdown(m_Reward.m_Countdown.time);
}

// Starts the countdown, or hides it for zero and negative times. Update runs only while the text
// is visible, so showing it here is also what starts the ticking.
void CellCheckinEvent::SetTimeCountdown(int64_t time) {
    m_TimeCountdown = time;
    Show(m_TextCountdown, time > 0);
    if (time > 0) SetText(m_TextCountdown, BoxGameEventInfo::CountdownText(time));
}

void CellCheckinEvent::Update() {
    // The text's own active flag serves as the running state: once it is hidden at the end, later
    // frames stop here.
    if (!m_TextCountdown || !m_TextCountdown->sceneObject()->activeSelf()) return;
    const int64_t pass = Timer::calculatingTimePass(m_TimeCountdown.timeNow);
    // Acts only after at least one whole unit of time has passed, so the text is not rebuilt on
    // every frame.
    if (pass < 1) return;
    // Takes off the whole time passed, not a fixed 1, so a long frame does not make the countdown
    // lag: 65 left with 3 passed becomes 62.
    m_TimeCountdown = m_TimeCountdown - pass;
    // Only the text goes away at the end. The glow, veil and tick stay as they are until ShowData
    // is called again.
    if (m_TimeCountdown <= 0) {
        Show(m_TextCountdown, false);
        return;
    }
    m_TextCountdown->SetText(BoxGameEventInfo::CountdownText(m_TimeCountdown.time));
}

// ---- Pack.

void CellPackEvent::ShowData(int eventId, const PackItem& pack) {
    m_EventId = eventId;
    m_Pack = pack;
    // A negative quantity means the pack has no purchase limit, so the label is hidden. Zero is a
    // real value: it is shown, and the click handler reports it as sold out.
    Show(m_TextLimit, m_Pack.m_quantity >= 0);
    SetText(m_TextLimit,
            I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " + std::to_string(m_Pack.m_quantity));
    SetText(m_TextVip, m_Pack.m_VipExp);
    const auto& look = EventCells::LookOf("CellPackEvent");
    ShowRow(EventCells::Models(m_Pack.m_RewardData, look), look, false);
}

void CellPackEvent::ButtonActionClick() {
    // Only exactly 0 blocks the purchase; negative quantities are unlimited and go on to the
    // callback.
    if (m_Pack.m_quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    // The host gets the pack's data and product id and carries out the purchase.
    if (itemBuyCB) itemBuyCB({m_Pack.m_Data, m_Pack.m_ProductId});
}

// ---- Gem exchange.

void CellExchangeGem::ShowData(int eventId, const ExchangeGemItem& item) {
    m_EventId = eventId;
    m_Item = item;
    // As with packs, a negative remainder means no limit and hides the label, while 0 is shown and
    // blocks the purchase.
    Show(m_TextLimit, m_Item.m_Remain >= 0);
    SetText(m_TextLimit,
            I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " + std::to_string(m_Item.m_Remain));
    SetText(m_TextAction, I2LanguagesHelper::GetTranslation("LBL_BUY"));
    if (m_ImageFeat) m_ImageFeat->SetSprite(PopupGameEvents::LoadEventSprite(m_Item.m_PathIconFeat));
    // Reset on each fill. If no price can be read from the list, the offer counts as affordable
    // here and the click goes through to the host.
    m_Enough = true;
    auto from = BonusModel::ParseBonusPreview(m_Item.m_ListItemFrom);
    // Only the first consumable in the cost list is taken as the price.
    if (auto price = from ? from->GetFirstItemConsumable() : nullptr) {
        m_Enough = BonusModel::CheckNumberItemEnough(ModelObject(price));
        const std::string amount = Utils::FormatM(price->m_Number);
        // The amount turns red when the player owns too little, by the same flag that later stops
        // the click.
        SetText(m_TextPrice, m_Enough ? amount : UIText::StringColor(amount, "#FF3131FF"));
    }
    const auto& look = EventCells::LookOf("CellExchangeGem");
    ShowRow(EventCells::Models(m_Item.m_ListToItem, look), look, false);
}

// Checks stock before balance, so an offer that is both sold out and too dear reports the stock.
// m_Enough dates from the last ShowData, so after a change in what the player owns the cell must
// be filled again to react.
void CellExchangeGem::ButtonActionClick() {
    if (m_Item.m_Remain == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    if (!m_Enough) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_DIAMOND"));
        return;
    }
    if (itemBuyCB) itemBuyCB(m_Item);
}

// ---- Step rewards.

void CellRewardDauDanhTrangEvent::ShowData(int eventId, const DauDanhTrangReward& eventReward,
                                           bool checkBuy) {
    m_EventId = eventId;
    m_Reward = eventReward;
    SetText(m_TextTitle, m_Reward.m_thresholdDesc);
    SetText(m_TextStatus, m_Reward.m_Status);
    // The slider is capped at full but the text below is not: level 12 of 10 fills the bar and
    // reads "12/10".
    if (m_Slider) m_Slider->SetValue(EventCells::Progress(m_Reward.m_CurrLvl, m_Reward.m_LvlTarget));
    SetText(m_TextPercent, std::to_string(m_Reward.m_CurrLvl) + "/" + std::to_string(m_Reward.m_LvlTarget));
    if (!m_TfRewards) return;
    // Clears the old items from the end, hiding each before it is destroyed, as RebuildRow does.
    // This cell needs its own loop because its items carry a lock and a tick.
    for (int i = m_TfRewards->childCount() - 1; i >= 0; --i) {
        engine::SceneObject* child = m_TfRewards->GetChild(i);
        child->SetActive(false);
        engine::Destroy(child);
    }
    const auto& look = EventCells::LookOf("CellRewardDauDanhTrangEvent");
    auto tpl = engine::Resources::LoadTemplate(kItemTemplatePath);
    // Counts the items really made over both reward lists, so FitScroll measures the whole row and
    // not just one list.
    size_t count = 0;
    // Appends one item per model to the shared row. Without a template, or when the created object
    // lacks the item component, nothing is counted.
    auto add = [&](const std::vector<int>& rewards, bool locked, bool received) {
        for (const ModelObject& model : EventCells::Models(rewards, look)) {
            engine::SceneObject* go = tpl ? engine::Instantiate(tpl, m_TfRewards.get()) : nullptr;
            auto* item = go ? go->Get<DauDanhTrangItem>() : nullptr;
            if (!item) continue;
            go->SetActive(true);
            item->SetItem(model);
            item->SetLock(locked);
            item->SetTickBuy(received);
            ++count;
        }
    };
    // The first list is never locked; the second stays locked until checkBuy is true. Both go into
    // the same container, so this order puts the first list in front.
    add(m_Reward.m_RewardData1, false, m_Reward.m_received1);
    add(m_Reward.m_RewardData2, !checkBuy, m_Reward.m_received2);
    EventCells::FitScroll(m_ScrollRect.get(), RowWidth(m_ScrollRect), look.itemWidth, count);
}

// ---- Templates.

namespace {

using namespace DialogTemplates;

// A horizontal reward row at the bottom of a row template, its content the rewards container.
template <class T>
void RewardRow(engine::TreeBuilder& b, engine::Vec2 position, engine::Vec2 size) {
    // The content is anchored at the left centre and starts with zero width, so the row begins at
    // the left edge with its first cell.
    RevealTemplates::BuildScrollView(b, "ScrollRewards", position, size,
                                     RevealTemplates::ScrollAxis::Horizontal,
                                     [](engine::TreeBuilder& content) {
                                         content.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 92});
                                         content.Add<engine::HorizontalLayoutGroup>();
                                     });
    // These paths rely on the child names that the scroll view builder uses; ShowRow needs both
    // references, one to place the cells and one to make them scroll.
    b.Ref(&T::m_ScrollRect, "ScrollRewards").Ref(&T::m_TfRewards, "ScrollRewards/Viewport/Content");
}

// Common base of the row templates, anchored and pivoted at the top left. It adds the component T,
// and the row builders call it before they bind T's members or clicks.
template <class T>
void RowRoot(engine::TreeBuilder& b, engine::Vec2 size) {
    b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    Faces::Add(b, Faces::kCell, true);
    b.template Add<T>();
}

// Adds the claim button at a fixed child name with its caption in "Text". Pack and gem exchange
// bind that caption as "ButtonReceive/Text", so renaming either child breaks them.
template <class T>
void ReceiveButton(engine::TreeBuilder& b, engine::Vec2 position, void (T::*click)()) {
    ButtonChild(b, "ButtonReceive", position, {140, 56}, "Text");
    b.Ref(&T::m_ButtonReceive, "ButtonReceive");
    FrameTemplates::BindClick(b, "ButtonReceive", click);
}

// A progress bar that only code can move: the slider is made non-interactive so that the player
// cannot drag it.
void SliderChild(engine::TreeBuilder& b, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    b.Child(name, [&](engine::TreeBuilder& s) {
        Centred(s, position, size);
        s.Add<engine::Image>().Add<engine::Slider>(
            [](engine::Slider& slider) { slider.SetInteractable(false); });
        FrameTemplates::ProgressBarFill(s, name);
    });
}

}  // namespace

namespace EventCells {

// Registers one builder per template path. It has to run before a host creates any of these cells
// by path.
void RegisterTemplates() {
    // The accumulation looks differ in size only; the host picks one per template.
    for (const char* path : CellRewardAccumulatedEvent::kTemplatePaths)
        engine::Templates::Register(path, [](engine::TreeBuilder& b) {
            using C = CellRewardAccumulatedEvent;
            RowRoot<C>(b, {540, 160});
            // The references name children that are added further down in the same builder; the
            // names are what ties them together.
            b.Ref(&C::m_TextTitle, "TextTitle")
                .Ref(&C::m_TextPercent, "TextPercent")
                .Ref(&C::m_Slider, "Slider")
                .Ref(&C::m_TextReceived, "TextReceived");
            TextChild(b, "TextTitle", {-90, 55}, {340, 36}, 22);
            SliderChild(b, "Slider", {-90, 20}, {340, 20});
            TextChild(b, "TextPercent", {-90, 20}, {340, 20}, 16);
            RewardRow<C>(b, {-90, -35}, {340, 92});
            ReceiveButton<C>(b, {190, 0}, &C::ButtonActionClick);
            // Sits on the same spot as the button, since ShowData shows only one of the two.
            TextChild(b, "TextReceived", {190, 0}, {140, 40}, 20);
        });
    engine::Templates::Register(Cell7DaysLoginReward::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = Cell7DaysLoginReward;
        RowRoot<C>(b, {540, 160});
        b.Ref(&C::m_TextTitle, "TextTitle").Ref(&C::m_TextStatus, "TextStatus");
        TextChild(b, "TextTitle", {-90, 55}, {340, 36}, 22);
        RewardRow<C>(b, {-90, -20}, {340, 92});
        ReceiveButton<C>(b, {190, 0}, &C::ButtonActionClick);
        // Shares the button's place too: ShowData blanks this text while the button is visible.
        TextChild(b, "TextStatus", {190, 0}, {140, 40}, 20);
    });
    engine::Templates::Register(CellDiscountItemEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellDiscountItemEvent;
        RowRoot<C>(b, {540, 180});
        b.Ref(&C::m_TextLevel, "TextLevel")
            .Ref(&C::m_TextVip, "TextVip")
            .Ref(&C::m_TextDiscount, "TextDiscount")
            .Ref(&C::m_TextFullPrice, "TextFullPrice")
            .Ref(&C::m_TextPrice, "TextPrice")
            .Ref(&C::m_IconFullPrice, "IconFullPrice")
            .Ref(&C::m_IconPrice, "IconPrice");
        TextChild(b, "TextLevel", {-200, 65}, {120, 30}, 18);
        TextChild(b, "TextVip", {-70, 65}, {120, 30}, 18);
        TextChild(b, "TextDiscount", {60, 65}, {100, 30}, 20);
        RewardRow<C>(b, {-90, -5}, {340, 92});
        ImageChild(b, "IconFullPrice", {150, 40}, {28, 28});
        TextChild(b, "TextFullPrice", {210, 40}, {90, 28}, 18);
        ImageChild(b, "IconPrice", {150, 10}, {28, 28});
        TextChild(b, "TextPrice", {210, 10}, {90, 28}, 18);
        ReceiveButton<C>(b, {190, -45}, &C::ButtonActionClick);
    });
    engine::Templates::Register(CellCheckinEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellCheckinEvent;
        RowRoot<C>(b, {130, 150});
        b.Ref(&C::m_GameItem, "GameItem")
            .Ref(&C::m_Cover, "Cover")
            .Ref(&C::m_Tick, "Tick")
            .Ref(&C::m_Flowing, "Flowing")
            .Ref(&C::m_TextCountdown, "TextCountdown");
        // The day to claim glows; a claimed day is veiled and ticked.
        const auto mark = [&b](const char* name, engine::Vec2 size, std::string_view face) {
            b.Child(name, [&](engine::TreeBuilder& m) {
                DialogTemplates::Centred(m, {0, 10}, size);
                Faces::Add(m, face);
            });
        };
        // The order of the children matters: the glow comes before the item and the veil and tick
        // after it, so that the glow lies behind the item and the marks cover it.
        mark("Flowing", {128, 128}, Faces::kSelect);
        ItemTemplates::GameItemChild(b, "GameItem", {0, 10});
        mark("Cover", {120, 120}, Faces::kVeil);
        mark("Tick", {60, 60}, Faces::kCheck);
        TextChild(b, "TextCountdown", {0, -60}, {128, 26}, 16);
    });
    engine::Templates::Register(CellPackEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellPackEvent;
        RowRoot<C>(b, {540, 160});
        // This cell's label is the button's own caption, so the reference goes through
        // "ButtonReceive/Text", which ReceiveButton creates.
        b.Ref(&C::m_TextLimit, "TextLimit")
            .Ref(&C::m_TextVip, "TextVip")
            .Ref(&C::m_TextAction, "ButtonReceive/Text");
        TextChild(b, "TextLimit", {-90, 55}, {340, 30}, 18);
        TextChild(b, "TextVip", {190, 50}, {140, 30}, 18);
        RewardRow<C>(b, {-90, -20}, {200, 92});
        ReceiveButton<C>(b, {190, -10}, &C::ButtonActionClick);
    });
    engine::Templates::Register(CellExchangeGem::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellExchangeGem;
        RowRoot<C>(b, {540, 160});
        b.Ref(&C::m_TextLimit, "TextLimit")
            .Ref(&C::m_TextAction, "ButtonReceive/Text")
            .Ref(&C::m_TextPrice, "TextPrice")
            .Ref(&C::m_ImageFeat, "ImageFeat");
        TextChild(b, "TextLimit", {-90, 55}, {340, 30}, 18);
        RewardRow<C>(b, {-90, -20}, {340, 92});
        ImageChild(b, "ImageFeat", {150, 45}, {30, 30});
        TextChild(b, "TextPrice", {210, 45}, {100, 30}, 18);
        ReceiveButton<C>(b, {190, -20}, &C::ButtonActionClick);
    });
    engine::Templates::Register(CellRewardDauDanhTrangEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellRewardDauDanhTrangEvent;
        RowRoot<C>(b, {540, 170});
        b.Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TextStatus, "TextStatus")
            .Ref(&C::m_TextPercent, "TextPercent")
            .Ref(&C::m_Slider, "Slider");
        TextChild(b, "TextTitle", {-150, 60}, {220, 32}, 22);
        TextChild(b, "TextStatus", {180, 60}, {160, 32}, 18);
        SliderChild(b, "Slider", {60, 60}, {160, 18});
        TextChild(b, "TextPercent", {60, 60}, {160, 18}, 14);
        RewardRow<C>(b, {0, -20}, {500, 100});
    });
    engine::Templates::Register(CellGrowthFundEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellGrowthFundEvent;
        RowRoot<C>(b, {540, 160});
        b.Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TextStatus, "TextStatus")
            .Ref(&C::m_TextPercent, "TextPercent")
            .Ref(&C::m_Slider, "Slider");
        TextChild(b, "TextTitle", {-90, 55}, {340, 32}, 22);
        SliderChild(b, "Slider", {-90, 22}, {340, 18});
        TextChild(b, "TextPercent", {-90, 22}, {340, 18}, 14);
        RewardRow<C>(b, {-90, -35}, {340, 92});
        ReceiveButton<C>(b, {190, 0}, &C::ButtonActionClick);
        TextChild(b, "TextStatus", {190, -45}, {140, 28}, 16);
    });
    engine::Templates::Register(CellExchangeEquipEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellExchangeEquipEvent;
        RowRoot<C>(b, {680, 330});
        b.Ref(&C::m_TextLimit, "TextLimit").Ref(&C::m_TextAction, "ButtonAction/Text");
        TextChild(b, "TextLimit", {-200, 140}, {260, 30}, 18);
        for (const char* side : {"From", "To"}) {
            // The items to give form the upper row at 60 and the items to receive the lower row at
            // -80.
            const float y = std::string(side) == "From" ? 60.f : -80.f;
            for (int i = 0; i < CellExchangeEquipEvent::kSlots; ++i) {
                const std::string name = std::string("Slot") + side + std::to_string(i + 1);
                b.Child(name, [&](engine::TreeBuilder& slot) {
                    // Slots are 130 apart and 120 wide, leaving gaps of 10: the first is centred
                    // at -255, the second at -125, the third at 5.
                    Centred(slot, {-255.f + 130.f * static_cast<float>(i), y}, {120, 140});
                });
                // Creates the slot from its own template inside the holder and adds it to the
                // cell's list. ShowData pairs slots with items by index, so the slots must be
                // added in the order of i. A missing cell or slot is reported by returning false.
                b.Link(name, [side](engine::SceneObject* holder) {
                    auto tpl = engine::Resources::LoadTemplate(SlotExchangeEquip::kTemplatePath);
                    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, holder) : nullptr;
                    auto* cell = holder->FindInParents<CellExchangeEquipEvent>();
                    auto* slot = go ? go->Get<SlotExchangeEquip>() : nullptr;
                    if (!cell || !slot) return false;
                    (std::string(side) == "From" ? cell->m_SlotsFrom : cell->m_SlotsTo).emplace_back(slot);
                    // Only the receiving slots open the set picker; the given items are fixed by
                    // the offer.
                    if (std::string(side) == "To") {
                        // The callback may run long after this, so it holds a Ref and tests it
                        // before touching the cell. The offer and the chosen set are read at the
                        // click, not now, so they are those of the latest fill.
                        engine::Ref<CellExchangeEquipEvent> owner(cell);
                        slot->SetChooseItemCallback([owner] {
                            if (owner && owner->openSetPicker)
                                owner->openSetPicker(owner->m_Item.m_ListToItem, owner->currSetSelect);
                        });
                    }
                    return true;
                });
            }
        }
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            ImageChild(b, "IconMaterial" + n, {170.f + 120.f * static_cast<float>(i), 140}, {30, 30});
            TextChild(b, "TextMaterial" + n, {220.f + 120.f * static_cast<float>(i), 140}, {70, 30}, 18);
            // Icons and texts go into two parallel lists that ShowData walks with one index. An
            // entry is added even if the component is missing, which keeps the two lists lined up.
            b.Link("IconMaterial" + n, [](engine::SceneObject* go) {
                auto* cell = go->FindInParents<CellExchangeEquipEvent>();
                if (!cell) return false;
                cell->m_IconMaterials.emplace_back(go->Get<engine::Image>());
                return true;
            });
            b.Link("TextMaterial" + n, [](engine::SceneObject* go) {
                auto* cell = go->FindInParents<CellExchangeEquipEvent>();
                if (!cell) return false;
                cell->m_TextMaterials.emplace_back(go->Get<engine::Text>());
                return true;
            });
        }
        ButtonChild(b, "ButtonAction", {250, -80}, {140, 56}, "Text");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ButtonActionClick);
    });
    engine::Templates::Register(ItemStatueControl::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = ItemStatueControl;
        // Anchored and pivoted in the centre, unlike the rows.
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 360}).Add<C>();
        b.Ref(&C::m_TextName, "TextName").Ref(&C::m_Skeleton, "Skeleton").Ref(&C::m_GameItem, "GameItem");
        b.Child("Skeleton", [](engine::TreeBuilder& s) {
            Centred(s, {0, 20}, {240, 300});
            s.Add<engine::CanvasSkeleton>();
        });
        TextChild(b, "TextName", {0, -160}, {220, 32}, 20);
        ItemTemplates::GameItemChild(b, "GameItem", {0, 150});
    });
}

}  // namespace EventCells

// ---- Growth fund.

void CellGrowthFundEvent::ShowData(int eventId, const GrowthFundReward& eventReward,
                                   const std::string& qButtonLabel, const std::string& IapID, int TabActive,
                                   const std::string& qUrlNext) {
    m_EventId = eventId;
    m_Reward = eventReward;
    EventCells::RebuildRow(m_TfRewards.get(), {});
    SetText(m_TextTitle, m_Reward.m_thresholdDesc);
    iAPID = IapID;
    // On tab 0 the shared caption decides whether the button shows, on tab 1 the reward's own. For
    // other values the visibility is left as it was.
    if (TabActive == 0) Show(m_ButtonReceive, !qButtonLabel.empty());
    if (TabActive == 1) Show(m_ButtonReceive, !m_Reward.m_ButtonLabel.empty());
    if (m_Slider) m_Slider->SetValue(EventCells::Progress(m_Reward.m_CurrLvl, m_Reward.m_LvlTarget));
    SetText(m_TextPercent, m_Reward.m_SumDesc);
    // Outside tab 0 each reward has its own caption and stays pressable; without a url it is only
    // drawn grey, and the click handler decides what to answer.
    if (TabActive != 0) {
        SetText(m_TextStatus, m_Reward.m_ButtonLabel);
        SetButton(true,
                  m_Reward.m_UrlNext.empty() ? "Images/Common/button_gray" : "Images/Common/button_green",
                  m_Reward.m_ButtonLabel);
    } else {
        SetText(m_TextStatus, qButtonLabel);
        // Tab 0 offers the fund itself, so the button works only when both the product id and the
        // next url are known.
        const bool open = !IapID.empty() && !qUrlNext.empty();
        SetButton(open, open ? "Images/Common/btn_yellow_md" : "Images/Common/button_gray", qButtonLabel);
    }
    const auto& look = EventCells::LookOf("CellGrowthFundEvent");
    const auto models = EventCells::Models(m_Reward.m_RewardData, look);
    // This row takes its width from the cells just built, not from the look, because their layout
    // decides how much room they need.
    const float width = EventCells::RebuildRow(m_TfRewards.get(), models);
    EventCells::FitScroll(m_ScrollRect.get(), RowWidth(m_ScrollRect), width, models.size());
}

// A reward url has priority and is requested directly. Without one, an empty product id means
// there is nothing left to buy, so the claimed message appears; otherwise the host's purchase
// callback runs.
void CellGrowthFundEvent::ButtonActionClick() {
    if (!m_Reward.m_UrlNext.empty()) {
        const std::string url =
            LibEvent::ConvertUrlAllEvents(m_Reward.m_UrlNext, std::to_string(m_EventId), "", "",
                                          std::to_string(m_Reward.m_IndexReward), "", "");
        // If there is no network controller or the url cannot be built, nothing is sent, and the
        // return below still keeps the click from falling through to the purchase.
        if (auto* net = NetworkController::GetInstance(); net && !url.empty())
            net->SendHttpRequest(QUY_TRUONG_THANH_2_GET_REWARD, url);
        return;
    }
    if (iAPID.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CLAIMED_REWARD"));
        return;
    }
    if (m_CellButtonAction) m_CellButtonAction();
}

// ---- Equipment exchange.

void CellExchangeEquipEvent::ShowData(const ExchangeEquipItem& exchangeEquip,
                                      const std::vector<int64_t>* dataSetChose) {
    m_Item = exchangeEquip;
    // Here the id is that of the exchange offer, not of the event.
    m_EventId = m_Item.m_ItemId;
    SetText(m_TextLimit, m_Item.m_SumDesc);
    SetText(m_TextAction, m_Item.m_LabelAction);
    std::vector<std::shared_ptr<ItemEquipment>> equipment;
    std::vector<std::shared_ptr<ItemConsumable>> materials;
    // Sorts the cost into equipment and materials, because the two are shown in different places.
    // Items of other kinds are left out.
    if (auto from = BonusModel::ParseBonusPreview(m_Item.m_ListItemFrom))
        for (const auto& item : from->ToListItemModelByOrder()) {
            if (auto e = std::dynamic_pointer_cast<ItemEquipment>(item)) equipment.push_back(e);
            if (auto c = std::dynamic_pointer_cast<ItemConsumable>(item)) materials.push_back(c);
        }
    auto to = BonusModel::ParseBonusPreview(m_Item.m_ListToItem);
    const auto toModels = to ? to->ToListItemModelByOrder() : std::vector<std::shared_ptr<ItemModel>>{};
    // The equipment must come in whole sets of kSlots; none at all also passes. On a mismatch the
    // fill stops here, with the limit and button texts already set.
    if (equipment.size() % kSlots != 0) {
        engine::Debug::LogError("Data not invalid!");
        return;
    }
    for (size_t i = 0; i < equipment.size() && i < m_SlotsFrom.size(); ++i) {
        if (!m_SlotsFrom[i]) continue;
        const auto& e = equipment[i];
        m_SlotsFrom[i]->FillData(ModelObject(e), false);
        auto owned = PlayerInventory::GetInstance().GetItemEquipment(e->m_ItemKey);
        // Counts only pieces that are not in use. An item the player does not own counts as 0.
        const int64_t unused = owned ? owned->GetNumberUnused() : 0;
        const std::string req = std::to_string(e->m_Number);
        // Green shows the real count, red always shows 0: with 2 required, 3 unused reads "3/2",
        // while 1 unused reads "0/2". An offer with quantity 0 is red whatever the player owns.
        m_SlotsFrom[i]->SetNumber(unused >= e->m_Number && m_Item.m_Quantity != 0
                                      ? UIText::StringColor(std::to_string(unused) + "/" + req, "#67C347")
                                      : UIText::StringColor("0/" + req, "#FF3131FF"));
    }
    // Materials are drawn as a pair, one icon and one amount each, with the amount in red when the
    // player has too little.
    if (materials.size() >= 2)
        for (size_t i = 0; i < 2 && i < m_IconMaterials.size() && i < m_TextMaterials.size(); ++i) {
            if (m_IconMaterials[i])
                m_IconMaterials[i]->SetSprite(PopupGameEvents::LoadEventSprite(
                    PopupGameEvents::GetPathIconMaterial(std::make_shared<ModelObject>(materials[i]))));
            const std::string amount = Utils::FormatM(materials[i]->m_Number);
            SetText(m_TextMaterials[i], BonusModel::CheckNumberItemEnough(ModelObject(materials[i]))
                                            ? amount
                                            : UIText::StringColor(amount, "#FF3131FF"));
        }
    if (toModels.size() % kSlots != 0) {
        engine::Debug::LogError("Data not invalid!");
        return;
    }
    // Exactly one set on offer leaves nothing to choose, so it is shown at once and unblurred.
    // With several sets the slots wait for a choice.
    if (toModels.size() == kSlots) {
        std::vector<ModelObject> models(toModels.begin(), toModels.end());
        FillTo(models, false);
    }
    // A null pointer means no choice is passed and leaves the slots alone. An empty list means
    // nothing is chosen yet, so the slots show the mystery group instead of an item. A filled list
    // is applied again as the current choice.
    if (!dataSetChose) return;
    if (dataSetChose->empty()) {
        for (auto& slot : m_SlotsTo) {
            if (!slot) continue;
            if (slot->m_GroupMystique) slot->m_GroupMystique->SetActive(true);
            if (slot->m_ItemEquipment) slot->m_ItemEquipment->sceneObject()->SetActive(false);
        }
        return;
    }
    ChooseSetCallback(*dataSetChose);
}

// Puts models into the receiving slots by index and stops at the shorter of the two lists. An
// entry that is not equipment leaves its slot as it was, without shifting the ones after it.
void CellExchangeEquipEvent::FillTo(const std::vector<ModelObject>& models, bool blur) {
    for (size_t i = 0; i < models.size() && i < m_SlotsTo.size(); ++i) {
        if (!m_SlotsTo[i] || !models[i].As<ItemEquipment>()) continue;
        m_SlotsTo[i]->FillData(models[i], blur);
        m_SlotsTo[i]->SetNumber(std::to_string(models[i].Item()->GetNumber()));
    }
}

// Applies a chosen set. The first number identifies the set and the rest are its reward data: from
// {2, a, b, c}, currSetSelect becomes 2 and a, b, c are stored as text for the action. An empty
// list changes nothing.
void CellExchangeEquipEvent::ChooseSetCallback(const std::vector<int64_t>& list) {
    if (list.empty()) return;
    currSetSelect = list.front();
    const std::vector<int64_t> rest(list.begin() + 1, list.end());
    listItemSelected = Utils::ConvertListToString(rest);
    auto preview = BonusModel::ParseBonusPreview(rest);
    if (preview) {
        const auto items = preview->ToListItemModelByOrder();
        FillTo(std::vector<ModelObject>(items.begin(), items.end()), true);
    }
    // Also reached from ShowData when a choice is applied again, so a callback that itself calls
    // ShowData with a filled list would loop.
    if (chooseSetCb) chooseSetCb(list);
}

// Sends the selected reward data to the host. A quantity of 0 or an empty selection ends in the
// toast instead.
void CellExchangeEquipEvent::ButtonActionClick() {
    if (m_Item.m_Quantity != 0) {
        auto to = BonusModel::ParseBonusPreview(m_Item.m_ListToItem);
        // With a single set there is nothing to pick, so the whole offer becomes the selection.
        // With several, the text stored by ChooseSetCallback is used.
        if (to && to->ToListItemModelByOrder().size() == kSlots)
            listItemSelected = Utils::ConvertListToString(m_Item.m_ListToItem);
        if (!listItemSelected.empty()) {
            if (actionCb) actionCb(listItemSelected);
            return;
        }
    }
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
}

// ---- Statue.

void ItemStatueControl::InitStatue(const StatueItem& data) {
    m_Data = data;
    if (m_TextName) {
        m_TextName->SetText(m_Data.m_Name);
        m_TextName->sceneObject()->SetActive(true);
    }
    // Without a path the skeleton keeps what it showed before.
    if (m_Skeleton && !m_Data.m_PathStatue.empty())
        PopupGameEvents::LoadEventSkeleton(m_Skeleton.get(), m_Data.m_PathStatue);
    auto reward = BonusModel::ParseBonusPreview(m_Data.m_CurrReward);
    const auto items = reward ? reward->ToListItemModelByOrder() : std::vector<std::shared_ptr<ItemModel>>{};
    if (!m_GameItem) return;
    // Only the first reward item is shown; with none the item cell is hidden.
    m_GameItem->sceneObject()->SetActive(!items.empty());
    if (!items.empty()) m_GameItem->SetItem(ModelObject(items.front()), false);
}

// The sibling index does more than set the order among the statues: Update reads it to decide
// which statue grows.
void ItemStatueControl::SetOrderLayer(int index) {
    m_OrderLayer = index;
    sceneObject()->SetSiblingIndex(index);
}

// Starts a walk through the points in order; Update does the moving. Name and reward are hidden
// meanwhile, even if the list is empty, and Update does not bring them back: the caller has to
// call ResetUIAfterMove. Despite its name, timeTransition is used as a speed in units per second,
// so a larger value means a faster walk.
void ItemStatueControl::MoveStatueToPoint(const std::vector<engine::Vec3>& points, float timeTransition,
                                          int direction) {
    if (m_TextName) m_TextName->sceneObject()->SetActive(false);
    if (m_GameItem) m_GameItem->sceneObject()->SetActive(false);
    m_Points = points;
    m_Speed = timeTransition;
    m_Direction = direction;
    m_NextPoint = 0;
    m_Moving = !m_Points.empty();
}

// Undoes the hiding done by MoveStatueToPoint. The reward cell returns only if the statue has
// reward data.
void ItemStatueControl::ResetUIAfterMove() {
    if (m_TextName) m_TextName->sceneObject()->SetActive(true);
    if (m_GameItem) m_GameItem->sceneObject()->SetActive(!m_Data.m_CurrReward.empty());
}

namespace {
// Moves a point straight towards its goal by at most maxStep. From (0, 0, 0) to (3, 4, 0) with a
// step of 2 the distance is 5, so the factor is 0.4 and the result (1.2, 1.6, 0). A goal within
// reach is returned exactly, which prevents overshooting and a division by zero.
engine::Vec3 StepToward(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance <= maxStep || distance == 0) return to;
    const float k = maxStep / distance;
    return {from.x + dx * k, from.y + dy * k, from.z + dz * k};
}
float Distance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

// Advances the walk by one frame, scaled by the frame time so that the speed does not depend on
// the frame rate.
void ItemStatueControl::Update() {
    if (!m_Moving || m_NextPoint >= m_Points.size()) return;
    const float dt = engine::Time::deltaTime();
    if (m_Direction != 0 && m_Skeleton) {
        const int index = sceneObject()->siblingIndex();
        // The statue drawn larger depends on the direction: sibling index 1 when it is positive,
        // index 2 when it is negative. The others shrink to 0.5, and with direction 0 the size is
        // left alone.
        const bool front = (m_Direction >= 1 && index == 1) || (m_Direction < 0 && index == 2);
        const float target = front ? 0.65f : 0.5f;
        engine::Transform* t = m_Skeleton->transform();
        // Scales at half the walking speed: with speed 2 and a frame of 0.1 the scale changes by
        // up to 0.1 and the position by up to 0.2. Scaling runs only while the statue moves, so a
        // very short walk can end before the target size is reached.
        t->SetLocalScale(StepToward(t->localScale(), {target, target, 1}, m_Speed * 0.5f * dt));
    }
    engine::Transform* self = transform();
    const engine::Vec3 goal = m_Points[m_NextPoint];
    self->SetLocalPosition(StepToward(self->localPosition(), goal, m_Speed * dt));
    // The small tolerance absorbs rounding when the position is read back; the statue is then put
    // exactly on the point. At most one point is reached per frame, and passing the last one ends
    // the walk.
    if (Distance(self->localPosition(), goal) <= 0.001f) {
        self->SetLocalPosition(goal);
        if (++m_NextPoint >= m_Points.size()) m_Moving = false;
    }
}
