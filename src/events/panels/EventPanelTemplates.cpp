/*
 * Registers the templates of the event panels and connects each template id to its panel.
 * RegisterAll first registers the tab button and the cells, then the panel trees, and last the
 * table rows that fill a panel when its detail arrives. Trees and rows meet only through the
 * template path, so both must use the same constant. The builders and callbacks are stored for
 * later use, so what they capture has to outlive the call.
 */
#include "events/panels/EventPanelTemplates.h"

#include <memory>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/ButtonTabEvent.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "events/brokenspace/PanelBrokenSpaceEvent.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
#include "events/cells/EventSlots.h"
#include "events/exchange/PanelExchangeHeroEvent.h"
#include "events/panels/EventPanelBuild.h"
#include "events/panels/Panel7DaysLoginEvent.h"
#include "events/panels/PanelAccumulatedEvent.h"
#include "events/panels/PanelCheckinEvent.h"
#include "events/panels/PanelDauDanhTrangEvent.h"
#include "events/panels/PanelDiscount7Days.h"
#include "events/panels/PanelDiscountItemEvent.h"
#include "events/pray/PanelEasterPrayEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "items/ItemTemplates.h"
#include "state/cells/GameItem.h"

namespace EventPanelTemplates {

namespace {

using namespace DialogTemplates;
using EventPanelBuild::PanelRow;
using EventPanelBuild::RegisterListPanel;

void RegisterCheckin() {
    using P = PanelCheckinEvent;
    // The first function binds members and the click by child path, the second creates the
    // children. A renamed child has to change in both.
    RegisterDialog<P>(
        P::kTemplatePath, {680, 620},
        [](engine::TreeBuilder& b) {
            b.Ref(&P::m_BoxEventInfo, "Content/BoxGameEventInfo")
                .Ref(&P::m_PoolGroup, "Content/GridDays")
                .Ref(&P::m_BtnCloseTutorial, "Content/ButtonClose");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
        },
        [](engine::TreeBuilder& c) {
            BoxGameEventInfo::BuildChild(c, "Content/BoxGameEventInfo");
            RevealTemplates::BuildScrollView(
                c, "Content/GridDays", {0, -110}, {640, 380}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    // Stretched over the full width of the view and pinned at its top left corner,
                    // so added height extends downwards.
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](engine::TreeBuilder& view) {
                    view.Add<GridPoolGroup>([](GridPoolGroup& g) {
                        g.m_CellSize = {150, 160};
                        g.m_Spacing = {8, 8};
                        // Four columns fit the view: 4 * 150 for the cells plus 3 * 8 for the gaps
                        // is 624, within the 640 width. A fifth would need 782.
                        g.m_ConstraintCount = 4;
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellCheckinEvent::kTemplatePath)};
                    });
                    view.Ref(&GridPoolGroup::m_ScrollRect, "Content/GridDays");
                });
            ButtonChild(c, "ButtonClose", {310, 280}, {56, 56});
        });
}

}  // namespace

void RegisterAll() {
    ButtonTabEvent::RegisterTemplate();
    // The event centre's tab list: one tab per entry, its notice mark from the entry.
    PopupGameEvents::RegisterTabCell(ButtonTabEvent::kTemplatePath,
                                     [](engine::SceneObject* go, std::shared_ptr<GameEventInfo> entry,
                                        bool on, std::function<void(int)> click) {
                                         auto* tab = go ? go->Get<ButtonTabEvent>() : nullptr;
                                         if (!tab || !entry) return;
                                         go->SetActive(true);
                                         // Read before the entry is moved into the tab on the next
                                         // line; afterwards the pointer is null and reading
                                         // through it would crash.
                                         const bool notify = entry->enableNotify;
                                         tab->SetEventInfo(std::move(entry));
                                         tab->SetOn(on);
                                         tab->m_TabClickCallback = std::move(click);
                                         if (tab->m_Notify) tab->m_Notify->SetActive(notify);
                                     });
    EventCells::RegisterTemplates();
    EventSlots::RegisterTemplates();
    EventItemCells::RegisterTemplates();

    // Static because RegisterListPanel keeps only a pointer to the array; a plain local array
    // would be gone when the builder reads it.
    static constexpr const char* kLoginRows[] = {Cell7DaysLoginReward::kTemplatePath};
    static constexpr const char* kDiscountRows[] = {CellDiscountItemEvent::kTemplatePath};
    static constexpr const char* kStepRows[] = {CellRewardDauDanhTrangEvent::kTemplatePath};
    RegisterListPanel<Panel7DaysLoginEvent>(Panel7DaysLoginEvent::kTemplatePath, kLoginRows, 1);
    RegisterListPanel<PanelDiscountItemEvent>(PanelDiscountItemEvent::kTemplatePath, kDiscountRows, 1);
    // One panel with three row looks. The count must match the number of paths, and their order
    // must match RowTemplateOf, which picks 0, 1 or 2.
    RegisterListPanel<PanelAccumulatedEvent>(
        PanelAccumulatedEvent::kTemplatePath, CellRewardAccumulatedEvent::kTemplatePaths, 3,
        [](engine::TreeBuilder& b) {
            // Covers the whole panel and starts inactive. LoadEventData switches it on for a popup
            // only, and the table rows below pass false for that, so it stays hidden in the event
            // centre.
            b.Child("BgrPopup", [](engine::TreeBuilder& bg) {
                bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>().Active(false);
            });
            b.Ref(&PanelAccumulatedEvent::m_BgrPopup, "BgrPopup");
        });
    RegisterListPanel<PanelDauDanhTrangEvent>(
        PanelDauDanhTrangEvent::kTemplatePath, kStepRows, 1, [](engine::TreeBuilder& b) {
            // The button belongs to the shared header. Its path can be bound here because the
            // extra step comes after the header has been built.
            b.Ref(&PanelDauDanhTrangEvent::m_ButtonBuy, "BoxGameEventInfo/ButtonAction");
        });

    engine::Templates::Register(PanelDiscount7Days::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelDiscount7Days;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 360}).Add<engine::Image>().Add<P>();
        b.Ref(&P::m_Bgr, "")
            .Ref(&P::m_ItemReward, "GameItem")
            .Ref(&P::m_TitleBasePrice, "TitleBasePrice")
            .Ref(&P::m_TextBasePrice, "TextBasePrice")
            .Ref(&P::m_TextPrice, "TextPrice")
            .Ref(&P::m_TextAction, "ButtonAct/Text")
            .Ref(&P::m_NameReward, "NameReward")
            .Ref(&P::m_IconPrice, "IconPrice")
            .Ref(&P::m_IconPriceBase, "IconPriceBase")
            .Ref(&P::m_ButtonAct, "ButtonAct")
            .Ref(&P::m_Line, "Line");
        // The children from here on must carry the names bound above. The button's last argument
        // names its label, which gives the path "ButtonAct/Text".
        ItemTemplates::GameItemChild(b, "GameItem", {-180, 40});
        TextChild(b, "NameReward", {-180, -50}, {200, 30}, 20);
        TextChild(b, "TitleBasePrice", {40, 80}, {140, 30}, 18);
        TextChild(b, "TextBasePrice", {160, 80}, {100, 30}, 18);
        ImageChild(b, "IconPriceBase", {230, 80}, {28, 28});
        // Built 2 high and 0 wide, so it shows nothing until m_Line is given a width.
        ImageChild(b, "Line", {140, 80}, {0, 2});
        TextChild(b, "TextPrice", {160, 30}, {100, 30}, 22);
        ImageChild(b, "IconPrice", {230, 30}, {28, 28});
        ButtonChild(b, "ButtonAct", {140, -80}, {180, 60}, "Text");
        FrameTemplates::BindClick(b, "ButtonAct", &P::BuyClick);
    });
    RegisterCheckin();
    BrokenSpaceTemplates::RegisterAll();
    PrayTemplates::RegisterAll();
    HeroExchangeTemplates::RegisterAll();

    // Three template ids share one panel class and path and differ only in the look passed to the
    // load.
    for (int templateId : {GameEventInfo::EVENT_ACCUMULATED_ITEM, GameEventInfo::EVENT_ACCUMULATED_ITEM_2,
                           GameEventInfo::EVENT_ACCUMULATED_PURCHASE}) {
        // For example, EVENT_ACCUMULATED_ITEM_2 gives TYPE_ACCUMULATED_2, RowTemplateOf turns that
        // into 1, and the list uses the second row template. The last branch serves
        // EVENT_ACCUMULATED_PURCHASE, the one id left in the loop.
        const int look = templateId == GameEventInfo::EVENT_ACCUMULATED_ITEM
                             ? PanelAccumulatedEvent::TYPE_ACCUMULATED_1
                         : templateId == GameEventInfo::EVENT_ACCUMULATED_ITEM_2
                             ? PanelAccumulatedEvent::TYPE_ACCUMULATED_2
                             : PanelAccumulatedEvent::TYPE_ACCUMULATED_3;
        PanelRow<PanelAccumulatedEvent, GameAccumulatedEvent>(
            templateId, PanelAccumulatedEvent::kTemplatePath,
            [look](PanelAccumulatedEvent& p, std::shared_ptr<GameAccumulatedEvent> d, bool) {
                p.LoadEventData(std::move(d), look, false);
            });
    }
    PanelRow<Panel7DaysLoginEvent, Game7DaysLoginEvent>(
        GameEventInfo::EVENT_LOGIN_7_DAYS, Panel7DaysLoginEvent::kTemplatePath,
        [](Panel7DaysLoginEvent& p, std::shared_ptr<Game7DaysLoginEvent> d, bool refresh) {
            // The flag reaches LoadRewardList as isFresh and is inverted there for setAdapter.
            p.LoadEventData(std::move(d), refresh);
        });
    // PanelRow has already cast the detail to the type named here and dropped a mismatch, so the
    // lambda can hand it on unchecked. A wrong detail type here would compile as long as the load
    // accepts it, but the panel would stay unfilled.
    PanelRow<PanelDiscountItemEvent, GameDiscountItemEvent>(
        GameEventInfo::EVENT_DISCOUNT_ITEM, PanelDiscountItemEvent::kTemplatePath,
        [](PanelDiscountItemEvent& p, std::shared_ptr<GameDiscountItemEvent> d, bool refresh) {
            p.LoadEventData(std::move(d), refresh);
        });
    PanelRow<PanelDauDanhTrangEvent, GameDauDanhTrangEvent>(
        GameEventInfo::EVENT_DAU_DANH_TRANG, PanelDauDanhTrangEvent::kTemplatePath,
        [](PanelDauDanhTrangEvent& p, std::shared_ptr<GameDauDanhTrangEvent> d, bool refresh) {
            p.LoadEventData(std::move(d), refresh);
        });
    RegisterShopPanels();
}

}  // namespace EventPanelTemplates
