// The built-in templates of the group, pack, fund, card, exchange, boss and gift-code panels, and their
// rows of the event centre's template table.
#include <memory>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/ButtonTabEvent.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/GameItemEvent.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/EventPanelBuild.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelExchangeEvents.h"
#include "events/panels/PanelFightBossEvent.h"
#include "events/panels/PanelGiftCode.h"
#include "events/panels/PanelGroupEvent.h"
#include "events/panels/PanelPackEvents.h"
#include "events/panels/PanelQuyTruongThanhV2.h"
#include "events/panels/PopupItemExchangeDetail.h"
#include "events/panels/PopupSelectMaterial.h"
#include "events/panels/PopupShowRewards.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "items/ItemTemplates.h"
#include "state/cells/GameItem.h"

namespace EventPanelTemplates {

namespace {

using namespace DialogTemplates;
using EventPanelBuild::kPanelSize;
using EventPanelBuild::PanelRow;
using EventPanelBuild::RegisterListPanel;

// A template-table row whose load also takes the detail URL the host asked.
template <class Panel, class Detail, class Load>
void UrlPanelRow(int templateId, const char* path, Load load) {
    // The row acts when the object exists, carries a Panel and the detail really is a Detail; on a
    // null object or a detail of another class the casts give null and nothing is loaded. The load
    // function is captured by value because the registered callback outlives this call. The typed
    // pointer shares ownership with the detail and is moved on to the panel.
    PopupGameEvents::RegisterPanel(templateId, path,
                                   [load](engine::SceneObject* go, std::shared_ptr<GameEventData> detail,
                                          const std::string& url, bool refresh) {
                                       auto* panel = go ? go->Get<Panel>() : nullptr;
                                       auto typed = std::dynamic_pointer_cast<Detail>(detail);
                                       if (panel && typed) load(*panel, std::move(typed), url, refresh);
                                   });
}

// A horizontal scroll view child whose "Viewport/Content" holds cells laid out in a row; at is the path
// from the template root.
void RowScroll(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position, engine::Vec2 size) {
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so "Rewards" stays whole.
    // "Content/Rewards" has its slash at 7, so substr(8) gives "Rewards" again.
    const std::string name = at.substr(at.rfind('/') + 1);
    // The child takes the bare name while the refs inside need the full path. Both strings are
    // captured by value, so the builder doesn't depend on the caller's argument staying alive.
    b.Child(name, [=](engine::TreeBuilder& s) {
        Centred(s, position, size);
        s.Add<engine::ScrollView>([](engine::ScrollView& v) { v.SetVertical(false); });
        s.Add<engine::LayoutElement>();
        // These refs name objects that are added just below, by their path from the template root
        // and not from this child. Renaming "Viewport" or "Content" means changing the paths here
        // and in each panel that binds its m_TfRewards to them.
        s.Ref(&engine::ScrollView::content, at + "/Viewport/Content")
            .Ref(&engine::ScrollView::viewport, at + "/Viewport");
        s.Child("Viewport", [](engine::TreeBuilder& viewport) {
            // Corner-to-corner anchors with a zero size make the viewport exactly as large as the
            // scroll view, whatever size the caller passed.
            viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
            // The image is there beside the mask and not to be seen, so its colour is clear and
            // the panel's background shows through.
            viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
            viewport.Add<engine::Mask>();
            // The row as tall as the view, its cells from the left at their own size, centred on it.
            viewport.Child("Content", [](engine::TreeBuilder& content) {
                content.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
                RevealTemplates::RowOfCells(content, 0, PopupShowRewards::OFFSET_WITH / 2);
            });
        });
    });
}

// Adds an inactive image stretched over the whole panel. It binds nothing itself: a caller must
// follow it with a Ref from its own m_BgrPopup, since that member belongs to a different class in
// each panel.
void BgrPopup(engine::TreeBuilder& b) {
    b.Child("BgrPopup", [](engine::TreeBuilder& bg) {
        bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>().Active(false);
    });
}

// The cell a reward row is made of: an item with two extras laid around it, both inactive until a
// GameItemEvent turns them on through its bound members. The texts and marks are placed from the
// cell's centre, so changing the 120 height means moving them too.
void RegisterItemCell() {
    engine::Templates::Register(PopupShowRewards::kItemCellPath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PopupShowRewards::kItemWidth, 120});
        b.Add<GameItemEvent>();
        ItemTemplates::GameItemChild(b, "GameItem", {0, 10});
        // Centred on the same point as the item, {0, 10}, so it covers the item when active. It
        // reaches from -30 to 50, which leaves 8 units above the description's top edge at -38.
        b.Child("GroupDone", [](engine::TreeBuilder& d) {
            d.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {80, 80})
                .Add<engine::Image>()
                .Active(false);
        });
        b.Child("TextDesc", [](engine::TreeBuilder& t) {
            t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {90, 24})
                .Add<engine::Text>()
                .Active(false);
        });
        b.Ref(&GameItemEvent::m_GameItem, "GameItem")
            .Ref(&GameItemEvent::m_GroupDoneEvent, "GroupDone")
            .Ref(&GameItemEvent::m_TextDesc, "TextDesc");
    });
}

// The group panel is a tab strip over an empty holder. The strip is centred at 450 and 80 tall, so
// its lower edge is 410; the holder is centred at -40 and 900 tall, so its upper edge is also 410.
// Moving or resizing one without the other opens a gap or an overlap.
void RegisterGroup() {
    engine::Templates::Register(PanelGroupEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<PanelGroupEvent>();
        b.Child("TabSub", [](engine::TreeBuilder& list) {
            Centred(list, {0, 450}, {700, 80});
            list.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetVertical(false); });
            list.Ref(&engine::ScrollView::content, "TabSub/Viewport/Content")
                .Ref(&engine::ScrollView::viewport, "TabSub/Viewport");
            list.Add<HorizontalPoolGroup>([](HorizontalPoolGroup& g) {
                // Three tabs take 3 * 200 + 2 * 8 = 616 of the strip's 700 units; a fourth brings
                // it to 824, and from then on the strip has to scroll. The 72 height leaves 8
                // units of the strip's 80.
                g.m_CellSize = {200, 72};
                g.m_Spacing = {8, 0};
                // The tab is looked up by path when this builder runs, not built in place, so its
                // look is changed in its own template.
                g.m_CellPrefabs = {engine::Resources::LoadTemplate(ButtonTabEvent::kTemplatePath)};
            });
            // The pool group and the scroll view sit on the same object, so the pool's scroll
            // reference is the path of the object itself, still written from the template root.
            list.Ref(&HorizontalPoolGroup::m_ScrollRect, "TabSub");
            list.Child("Viewport", [](engine::TreeBuilder& viewport) {
                viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                viewport.Add<engine::Mask>();
                viewport.Child("Content", [](engine::TreeBuilder& content) {
                    // A zero-size object at the viewport's top left corner. It carries no layout
                    // component, so placing the tabs is left to the pool group, unlike the reward
                    // rows, whose content is laid out by RowOfCells.
                    content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
                });
            });
        });
        // Left empty on purpose: m_GoContent is the parent the panel gets for whatever the chosen
        // tab shows.
        b.Child("Content", [](engine::TreeBuilder& c) { Centred(c, {0, -40}, {kPanelSize.x, 900}); });
        b.Ref(&PanelGroupEvent::tabSub, "TabSub").Ref(&PanelGroupEvent::m_GoContent, "Content");
    });
}

// Registers the panels that share one frame, an info box above a pooled list, through
// RegisterListPanel; the lambdas add and bind what a single panel has beyond that frame. The path
// arrays are static, so their pointers stay good for a builder that runs after this function has
// returned.
void RegisterListPanels() {
    static constexpr const char* kTopRows[] = {CellRewardTopRacingEvent::kTemplatePath};
    static constexpr const char* kPackRows[] = {CellPackEvent::kTemplatePath};
    static constexpr const char* kFundRows[] = {CellGrowthFundEvent::kTemplatePath};
    static constexpr const char* kLotteryRows[] = {CellHeroLottery::kTemplatePath};
    static constexpr const char* kEquipRows[] = {CellExchangeEquipEvent::kTemplatePath};
    static constexpr const char* kGemRows[] = {CellExchangeGem::kTemplatePath};
    RegisterListPanel<PanelTopRacingEvent>(PanelTopRacingEvent::kTemplatePath, kTopRows, 1,
                                           [](engine::TreeBuilder& b) {
                                               BgrPopup(b);
                                               b.Ref(&PanelTopRacingEvent::m_BgrPopup, "BgrPopup");
                                           });
    RegisterListPanel<PanelPackValueEvent>(PanelPackValueEvent::kTemplatePath, kPackRows, 1,
                                           [](engine::TreeBuilder& b) {
                                               BgrPopup(b);
                                               b.Ref(&PanelPackValueEvent::m_BgrPopup, "BgrPopup");
                                           });
    RegisterListPanel<PanelGrowthFundEvent>(
        PanelGrowthFundEvent::kTemplatePath, kFundRows, 1, [](engine::TreeBuilder& b) {
            // No button is added here: the buy button is the action button inside the info box,
            // reached by path. The binding therefore depends on the child names the box is built
            // with.
            b.Ref(&PanelGrowthFundEvent::m_ButtonBuy, "BoxGameEventInfo/ButtonAction");
        });
    RegisterListPanel<PanelHeroLotteryEvent>(PanelHeroLotteryEvent::kTemplatePath, kLotteryRows, 1);
    RegisterListPanel<PanelExchangeEquipEvent>(
        PanelExchangeEquipEvent::kTemplatePath, kEquipRows, 1, [](engine::TreeBuilder& b) {
            // "ListRewards" is the list the shared frame builds, not a child of this lambda. The
            // panel keeps its own reference to the scroll view in addition to what the frame
            // binds.
            b.Ref(&PanelExchangeEquipEvent::m_ScrollRect, "ListRewards");
            ButtonChild(b, "ButtonHelp", {320, 460}, {56, 56});
            FrameTemplates::BindClick(b, "ButtonHelp", &PanelExchangeEquipEvent::ButtonHelpClick);
        });
    RegisterListPanel<PanelExchangeGemEvent>(PanelExchangeGemEvent::kTemplatePath, kGemRows, 1,
                                             [](engine::TreeBuilder& b) {
                                                 // As in the equipment panel, the scroll view comes
                                                 // from the shared frame; this panel adds a popup
                                                 // background where that one adds a help button.
                                                 b.Ref(&PanelExchangeGemEvent::m_ScrollRect, "ListRewards");
                                                 BgrPopup(b);
                                                 b.Ref(&PanelExchangeGemEvent::m_BgrPopup, "BgrPopup");
                                             });
    // Uses the same row template as the growth fund panel, so a change to that row's look shows in
    // both. Unlike the growth fund it has a buy button of its own, below the list, and a row for
    // tabs.
    RegisterListPanel<PanelQuyTruongThanhV2>(
        PanelQuyTruongThanhV2::kTemplatePath, kFundRows, 1, [](engine::TreeBuilder& b) {
            // The row starts with a layout group and no tabs; the look of a tab is the separate
            // template registered under kTabTemplatePath below. Four tabs of 160 take 640 of the
            // 700 width before any spacing.
            b.Child("TabRow", [](engine::TreeBuilder& row) {
                Centred(row, {0, 320}, {700, 64});
                row.Add<engine::HorizontalLayoutGroup>();
            });
            // The last argument names the label child that ButtonChild makes, and that name is
            // what the path "ButtonBuy/Text" relies on. Buttons without a label, such as the help
            // and close ones, leave it out.
            ButtonChild(b, "ButtonBuy", {0, -470}, {220, 64}, "Text");
            b.Ref(&PanelQuyTruongThanhV2::m_TabRow, "TabRow")
                .Ref(&PanelQuyTruongThanhV2::m_ButtonBuy, "ButtonBuy")
                .Ref(&PanelQuyTruongThanhV2::m_TextAction, "ButtonBuy/Text");
            FrameTemplates::BindClick(b, "ButtonBuy", &PanelQuyTruongThanhV2::BuyPack);
        });
    // A tab is 56 tall to fit the 64 of its row. No click is bound in the template, so whoever
    // creates a tab must attach the handler that says which tab it stands for.
    engine::Templates::Register(PanelQuyTruongThanhV2::kTabTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 56})
            .Add<engine::Image>()
            .Add<engine::Button>();
        TextChild(b, "Text", {0, 0}, {160, 56}, 20);
    });
}

// Builds its frame by hand instead of through RegisterListPanel because the offers stand in a grid
// and not in a one-column list. The info box and the help button are placed as the other exchange
// panels have them.
void RegisterItemGrid() {
    using P = PanelExchangeItemEvent;
    engine::Templates::Register(P::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<P>();
        BoxGameEventInfo::BuildChild(b, "BoxGameEventInfo");
        RevealTemplates::BuildScrollView(
            b, "GridItems", {0, -110}, {640, 760}, RevealTemplates::ScrollAxis::Vertical,
            [](engine::TreeBuilder& content) {
                // Anchored along the view's top edge with no height of its own: the width follows
                // the view and the content hangs from the top, so scrolling starts at the first
                // row.
                content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
            },
            [](engine::TreeBuilder& view) {
                view.Add<GridPoolGroup>([](GridPoolGroup& g) {
                    // Four columns take 4 * 150 + 3 * 8 = 624 of the view's 640 units, and a fifth
                    // would need 782. In height a row takes 190 + 8 = 198, so the 760 view shows
                    // three full rows and 166 units of a fourth. Change the cell width, the
                    // spacing and the column count together.
                    g.m_CellSize = {150, 190};
                    g.m_Spacing = {8, 8};
                    g.m_ConstraintCount = 4;
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellExchangeItemEvent::kTemplatePath)};
                });
                view.Ref(&GridPoolGroup::m_ScrollRect, "GridItems");
            });
        ButtonChild(b, "ButtonHelp", {320, 460}, {56, 56});
        // The pool group and the scroll view are two components of one object, so two members use
        // the path "GridItems"; the type of the member decides which component is bound.
        b.Ref(&P::m_BoxEventInfo, "BoxGameEventInfo")
            .Ref(&P::m_PoolGroup, "GridItems")
            .Ref(&P::m_ScrollRect, "GridItems");
        FrameTemplates::BindClick(b, "ButtonHelp", &P::ButtonHelpClick);
    });
}

// Registers the panels that present a single offer or form instead of a list: one pack, month
// card, first purchase and gift code. They have no info box, so their texts, pictures and buttons
// are children of their own, bound by path.
void RegisterOffers() {
    engine::Templates::Register(PanelOnePackEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelOnePackEvent;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<P>();
        ImageChild(b, "ImageBgr", {0, 0}, kPanelSize);
        // The background starts hidden and is switched off on the finished object through Link.
        // The panel gets it as m_ImageBgr and has to activate it before a picture can be seen.
        b.Link("ImageBgr", [](engine::SceneObject* go) {
            go->SetActive(false);
            return true;
        });
        TextChild(b, "TxtLimit", {0, 200}, {400, 36}, 22);
        // The row hangs directly under the root, so its path is just its name. Its 130 height is
        // 10 more than that of the item cell template registered above.
        RowScroll(b, "Rewards", {0, 40}, {600, 130});
        ButtonChild(b, "ButtonBuy", {0, -160}, {240, 72}, "TxtLabel");
        ButtonChild(b, "ButtonClose", {320, 460}, {56, 56});
        // The scroll view and its content are bound separately: m_ScrollRect is the view that
        // moves, m_TfRewards the row inside it. Binding m_TfRewards to "Rewards" itself would put
        // cells outside the mask.
        b.Ref(&P::m_ImageBgr, "ImageBgr")
            .Ref(&P::m_TxtLimit, "TxtLimit")
            .Ref(&P::m_TxtLabel, "ButtonBuy/TxtLabel")
            .Ref(&P::m_ScrollRect, "Rewards")
            .Ref(&P::m_TfRewards, "Rewards/Viewport/Content");
        FrameTemplates::BindClick(b, "ButtonBuy", &P::ItemBuy);
        FrameTemplates::BindClick(b, "ButtonClose", &P::CloseClick);
    });
    engine::Templates::Register(PanelMonthCardEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelMonthCardEvent;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<P>();
        ImageChild(b, "Background", {0, 0}, kPanelSize);
        TextChild(b, "TextDesc", {0, 120}, {600, 200}, 22);
        TextChild(b, "Price", {0, -80}, {300, 40}, 24);
        ButtonChild(b, "Action", {0, -170}, {240, 72}, "TextLabel");
        // The button object is bound as well as its label, so this panel can change the button's
        // state; the one-pack panel above binds the label alone.
        b.Ref(&P::m_Background, "Background")
            .Ref(&P::m_TextDesc, "TextDesc")
            .Ref(&P::m_Price, "Price")
            .Ref(&P::m_Action, "Action")
            .Ref(&P::m_TextLabel, "Action/TextLabel");
        FrameTemplates::BindClick(b, "Action", &P::ActionClick);
    });
    engine::Templates::Register(PanelFirstPurchaseEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelFirstPurchaseEvent;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<P>();
        ImageChild(b, "Background", {0, 0}, kPanelSize);
        TextChild(b, "TextLabel", {0, 200}, {600, 120}, 22);
        RowScroll(b, "Rewards", {0, 40}, {600, 130});
        ButtonChild(b, "Action", {0, -160}, {240, 72}, "Text");
        // The reward row is bound by the same two paths as in the one-pack panel, because both are
        // built by RowScroll; a change to its child names has to be carried into both panels.
        b.Ref(&P::m_Background, "Background")
            .Ref(&P::m_TextLabel, "TextLabel")
            .Ref(&P::m_Action, "Action")
            .Ref(&P::m_ScrollRect, "Rewards")
            .Ref(&P::m_TfRewards, "Rewards/Viewport/Content");
        FrameTemplates::BindClick(b, "Action", &P::ActionClick);
    });
    engine::Templates::Register(PanelGiftCode::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelGiftCode;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<P>();
        ImageChild(b, "ImageBanner", {0, 200}, {680, 300});
        // The child's builder takes bare names for what it adds, "Text", yet its refs still start
        // at the template root, hence "InputGiftCode/Text". Without that ref the field would have
        // no text component to show what is typed.
        b.Child("InputGiftCode", [](engine::TreeBuilder& in) {
            Centred(in, {0, -40}, {480, 64});
            in.Add<engine::Image>().Add<engine::InputField>();
            TextChild(in, "Text", {0, 0}, {480, 64}, 24);
            in.Ref(&engine::InputField::textComponent, "InputGiftCode/Text");
        });
        ButtonChild(b, "ButtonAction", {0, -140}, {240, 72}, "Text");
        b.Ref(&P::inputGiftCode, "InputGiftCode").Ref(&P::imageBanner, "ImageBanner");
        FrameTemplates::BindClick(b, "ButtonAction", &P::OnButtonActionClick);
    });
}

// Registers the boss fight panel and the popup that shows rewards. The two are independent
// templates; the popup's reward rows are built by the same RowScroll as those of the offer panels.
void RegisterBoss() {
    engine::Templates::Register(PanelFightBossEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelFightBossEvent;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<P>();
        BoxGameEventInfo::BuildChild(b, "BoxGameEventInfo");
        // The picture and the boss share the centre {0, -60}. The picture reaches from -320 to 200
        // and the boss from -260 to 140, so the boss stays inside it, and the health bar, with its
        // top at -325, starts just below.
        ImageChild(b, "ImageBossBgr", {0, -60}, {680, 520});
        b.Child("Boss", [](engine::TreeBuilder& s) {
            Centred(s, {0, -60}, {400, 400});
            s.Add<engine::CanvasSkeleton>();
        });
        b.Child("SliderHp", [](engine::TreeBuilder& s) {
            Centred(s, {0, -340}, {500, 30});
            s.Add<engine::Image>().Add<engine::Slider>();
        });
        // Same centre and height as the health bar, so the percentage stands on the bar; move the
        // two together.
        TextChild(b, "TextHpPercent", {0, -340}, {120, 30}, 22);
        ImageChild(b, "ImageHit", {-120, -420}, {48, 48});
        TextChild(b, "TextItemCost", {-60, -420}, {100, 36}, 22);
        ButtonChild(b, "ButtonHit", {120, -420}, {200, 64}, "Text");
        // Takes exactly the place of the hit button and starts hidden. Both are bound as objects
        // so the panel can swap them; with both active they would lie on top of each other, so one
        // must be switched off when the other is shown.
        ButtonChild(b, "ButtonGetReward", {120, -420}, {200, 64}, "Text");
        b.Link("ButtonGetReward", [](engine::SceneObject* go) {
            go->SetActive(false);
            return true;
        });
        b.Ref(&P::m_BoxEventInfo, "BoxGameEventInfo")
            .Ref(&P::m_ImageBossBgr, "ImageBossBgr")
            .Ref(&P::m_Boss, "Boss")
            .Ref(&P::m_SliderHp, "SliderHp")
            .Ref(&P::m_TextHpPercent, "TextHpPercent")
            .Ref(&P::m_ImageHit, "ImageHit")
            .Ref(&P::m_TextItemCost, "TextItemCost")
            .Ref(&P::m_GoButtonHit, "ButtonHit")
            .Ref(&P::m_GoButtonGetReward, "ButtonGetReward");
        FrameTemplates::BindClick(b, "ButtonHit", &P::ButtonHitBossClick);
        FrameTemplates::BindClick(b, "ButtonGetReward", &P::ButtonRequestRewardClick);
    });
    // The first lambda binds from the template root, the second adds the children of the dialog's
    // "Content" object. That is why the close button is added as "ButtonClose" but bound as
    // "Content/ButtonClose".
    RegisterDialog<PopupShowRewards>(
        PopupShowRewards::kTemplatePath, {600, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShowRewards::m_ScrollRect, "Content/Rewards")
                .Ref(&PopupShowRewards::m_TfRewards, "Content/Rewards/Viewport/Content")
                .Ref(&PopupShowRewards::m_ScrollRect1, "Content/Specials")
                .Ref(&PopupShowRewards::m_TfRewards2, "Content/Specials/Viewport/Content");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowRewards::buttonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            // RowScroll wants the path from the root even though c already stands at "Content";
            // passing just "Rewards" would leave the view's refs pointing beside "Content". The
            // two rows cover 35 to 185 and -165 to -15, which leaves 50 units between them.
            RowScroll(c, "Content/Rewards", {0, 110}, {PopupShowRewards::MAX_WITH, 150});
            RowScroll(c, "Content/Specials", {0, -90}, {PopupShowRewards::MAX_WITH, 150});
            ButtonChild(c, "ButtonClose", {270, 230}, {56, 56});
        });
}

// Registers two popups that bring their own dimmed full-screen image, black at 0.6 opacity, and so
// don't go through RegisterDialog.
void RegisterExchangePopups() {
    engine::Templates::Register(PopupSelectMaterial::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PopupSelectMaterial;
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<P>();
        // The list reaches from -280 to 360, and the select button's top edge is at -308, so 28
        // units separate them. Rows of 140 let four fit, 560 of the 640, before spacing.
        VerticalPoolGroupTemplates::ListChild(b, "ListSets", {0, 40}, {600, 640}, {580, 140},
                                              ItemSetEquip::kTemplatePath);
        // Stands at the list's own centre, {0, 40}, so it would lie over the rows if both were
        // shown; the panel gets it as m_GroupNoItems to switch it.
        TextChild(b, "GroupNoItems", {0, 40}, {400, 40}, 24);
        ButtonChild(b, "ButtonSelect", {0, -340}, {220, 64}, "Text");
        b.Ref(&P::m_PoolSetMaterial, "ListSets").Ref(&P::m_GroupNoItems, "GroupNoItems");
        FrameTemplates::BindClick(b, "ButtonSelect", &P::SelectClick);
    });
    engine::Templates::Register(PopupItemExchangeDetail::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PopupItemExchangeDetail;
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<P>();
        b.Child("Content", [](engine::TreeBuilder& c) {
            Centred(c, {0, 0}, {480, 420});
            c.Add<engine::Image>();
            // GameItemChild takes the path from the template root, like RowScroll, while the
            // image, text and button helpers below take a bare name under "Content".
            ItemTemplates::GameItemChild(c, "Content/GameItem", {0, 80});
            // The picture ends at -40 + 20 = -20 and the cost text starts at 30 - 50 = -20, so the
            // two meet edge to edge and read as one price.
            ImageChild(c, "ImageFeat", {-40, -40}, {40, 40});
            TextChild(c, "TextCost", {30, -40}, {100, 36}, 22);
            ButtonChild(c, "ButtonExchange", {0, -140}, {220, 64}, "Text");
            ButtonChild(c, "ButtonClose", {210, 180}, {56, 56});
        });
        b.Ref(&P::m_ItemRewardScript, "Content/GameItem")
            .Ref(&P::m_ImageFeat, "Content/ImageFeat")
            .Ref(&P::m_TextCost, "Content/TextCost");
        FrameTemplates::BindClick(b, "Content/ButtonExchange", &P::buttonExchangeCLick);
        FrameTemplates::BindClick(b, "Content/ButtonClose", &P::buttonCloseClick);
    });
}

// Ties each event template id to a panel path, the detail class that panel expects and the call
// that hands the detail over. The detail class must be the one the event's reply is parsed into,
// or the panel isn't loaded. Rows that need the detail URL again later use UrlPanelRow, the others
// PanelRow.
void RegisterRows() {
    using I = GameEventInfo;
    // The refresh flag is dropped and false is passed, so this panel loads the same way on first
    // show and on a refresh.
    PanelRow<PanelTopRacingEvent, GameTopRacingEvent>(
        I::EVENT_TOP_RACING_ITEM, PanelTopRacingEvent::kTemplatePath,
        [](PanelTopRacingEvent& p, std::shared_ptr<GameTopRacingEvent> d, bool) {
            p.LoadEventData(std::move(d), false);
        });
    PanelRow<PanelPackValueEvent, GamePackValueEvent>(
        I::EVENT_SHOP_PACKAGE, PanelPackValueEvent::kTemplatePath,
        [](PanelPackValueEvent& p, std::shared_ptr<GamePackValueEvent> d, bool refresh) {
            p.LoadEventData(std::move(d), refresh);
        });
    // Shares its detail class with the shop package row above; the template id alone decides
    // whether the packs appear as a list or as a single offer.
    PanelRow<PanelOnePackEvent, GamePackValueEvent>(
        I::EVENT_ONE_PACK, PanelOnePackEvent::kTemplatePath,
        [](PanelOnePackEvent& p, std::shared_ptr<GamePackValueEvent> d, bool refresh) {
            p.LoadEventData(std::move(d), refresh);
        });
    PanelRow<PanelGrowthFundEvent, GameGrowthFundEvent>(
        I::EVENT_GROWTH_FUND, PanelGrowthFundEvent::kTemplatePath,
        [](PanelGrowthFundEvent& p, std::shared_ptr<GameGrowthFundEvent> d, bool refresh) {
            p.LoadEventData(std::move(d), refresh, true);
        });
    PanelRow<PanelQuyTruongThanhV2, DataQuyTruongThanhV2>(
        I::EVENT_QUY_TRUONG_THANH_V2, PanelQuyTruongThanhV2::kTemplatePath,
        [](PanelQuyTruongThanhV2& p, std::shared_ptr<DataQuyTruongThanhV2> d, bool refresh) {
            // Passes true whatever the refresh flag says. It has to come before the tab check:
            // with refresh set and tab 2 active, the detail is loaded first and tab 2 is then
            // asked for; with tab 0 active no second request is made.
            p.LoadEventData(std::move(d), true);
            // The detail's parse asked for the first tab; a refresh on another tab asks for that one.
            if (refresh && p.m_IndexTabActive != 0) p.LoadDataTab();
        });
    PanelRow<PanelMonthCardEvent, GameMonthCardEvent>(
        I::EVENT_MONTH_CARD, PanelMonthCardEvent::kTemplatePath,
        [](PanelMonthCardEvent& p, std::shared_ptr<GameMonthCardEvent> d, bool) {
            p.LoadEventData(std::move(d), false);
        });
    // The detail is the accumulated-event class, not one of this panel's own, so a change to that
    // class reaches this panel too.
    PanelRow<PanelHeroLotteryEvent, GameAccumulatedEvent>(
        I::EVENT_HERO_LOTTERY, PanelHeroLotteryEvent::kTemplatePath,
        [](PanelHeroLotteryEvent& p, std::shared_ptr<GameAccumulatedEvent> d, bool refresh) {
            p.LoadEvent(std::move(d), refresh);
        });
    PanelRow<PanelFirstPurchaseEvent, GameFirstPurchaseEvent>(
        I::EVENT_FIRST_PURCHASE, PanelFirstPurchaseEvent::kTemplatePath,
        [](PanelFirstPurchaseEvent& p, std::shared_ptr<GameFirstPurchaseEvent> d, bool) {
            p.LoadEventData(std::move(d), false);
        });
    // The gift-code panel takes neither the refresh flag nor a URL, so a refresh simply loads the
    // detail again.
    PanelRow<PanelGiftCode, GiftCodeEventData>(
        I::EVENT_GIFT_CODE, PanelGiftCode::kTemplatePath,
        [](PanelGiftCode& p, std::shared_ptr<GiftCodeEventData> d, bool) { p.LoadEvent(std::move(d)); });
    UrlPanelRow<PanelExchangeEquipEvent, GameExchangeEquipEvent>(
        I::EVENT_EXCHANGE_EQUIP, PanelExchangeEquipEvent::kTemplatePath,
        [](PanelExchangeEquipEvent& p, std::shared_ptr<GameExchangeEquipEvent> d, const std::string& url,
           bool refresh) {
            // The URL is stored before the load, so anything the load starts already finds the URL
            // of this detail and not that of the one shown before.
            p.m_UrlEventDetail = url;
            p.LoadEvent(std::move(d), refresh);
        });
    UrlPanelRow<PanelExchangeGemEvent, GameExchangeGemEvent>(
        I::EVENT_EXCHANGE_ITEM_2, PanelExchangeGemEvent::kTemplatePath,
        [](PanelExchangeGemEvent& p, std::shared_ptr<GameExchangeGemEvent> d, const std::string& url, bool) {
            // Here the URL goes in as an argument of the load instead of being set on the panel
            // first, and the refresh flag is replaced by false.
            p.LoadEventData(url, std::move(d), false);
        });
    // Uses the same detail class as the gem exchange row but shows it in the grid panel; the two
    // differ by template id and panel, not by data.
    UrlPanelRow<PanelExchangeItemEvent, GameExchangeGemEvent>(
        I::EVENT_EXCHANGE_ITEM, PanelExchangeItemEvent::kTemplatePath,
        [](PanelExchangeItemEvent& p, std::shared_ptr<GameExchangeGemEvent> d, const std::string& url, bool) {
            p.m_UrlEventDetail = url;
            p.LoadEvent(std::move(d));
        });
    UrlPanelRow<PanelFightBossEvent, GameFightBossEvent>(
        I::EVENT_FIGHT_BOSS, PanelFightBossEvent::kTemplatePath,
        [](PanelFightBossEvent& p, std::shared_ptr<GameFightBossEvent> d, const std::string& url, bool) {
            // Set first for the same reason as in the equipment row: the load must not see the URL
            // of an earlier detail.
            p.m_UrlEventDetail = url;
            p.LoadEvent(std::move(d));
        });
}

}  // namespace

// Puts the templates in place first and the table rows last, so a path is already registered when
// a row naming it enters the table. A new panel needs both: a template in one of the first groups
// and a row in RegisterRows.
void RegisterShopPanels() {
    RegisterItemCell();
    RegisterGroup();
    RegisterListPanels();
    RegisterItemGrid();
    RegisterOffers();
    RegisterBoss();
    RegisterExchangePopups();
    RegisterRows();
}

}  // namespace EventPanelTemplates
