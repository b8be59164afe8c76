// The built-in templates of the exchange panels, their cells and slots, and the set-choice popup.
#include <string>

#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/exchange/CellEquipmentSetSelect.h"
#include "eventtemplates/exchange/KvCellEquipmentExchange.h"
#include "eventtemplates/exchange/KvCellGemExchange.h"
#include "eventtemplates/exchange/KvCellItemExchange.h"
#include "eventtemplates/exchange/KvEquipmentExchangeEvent.h"
#include "eventtemplates/exchange/KvEquipmentSlot.h"
#include "eventtemplates/exchange/KvGemExchangeEvent.h"
#include "eventtemplates/exchange/KvItemExchangeEvent.h"
#include "eventtemplates/exchange/PopupSelectEquipmentSet.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "items/ItemTemplates.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"

namespace KvEventTemplates {

namespace {

using namespace DialogTemplates;
using engine::TreeBuilder;

// Builds the path of a node from the template root. With an empty at the name stands alone, so
// Equipment stays Equipment, while SlotInput1 gives SlotInput1/Equipment; joining without the test
// would put a slash in front.
std::string Join(const std::string& at, const std::string& name) {
    return at.empty() ? name : at + "/" + name;
}

// The panel's root stretched over the host's detail container, with a vertical scroll view over all of
// it whose content stacks the banner and the cells ("ScrollView/Viewport/Content", wired by wire).
void PanelRoot(TreeBuilder& b, const std::function<void(TreeBuilder&)>& wire) {
    b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // wire adds the panel's component and names the Content node before that node is built, so
    // references are given as paths. They start at the template root, even on the nested builders
    // below.
    wire(b);
    b.Child("ScrollView", [](TreeBuilder& view) {
        view.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The image is fully transparent; it gives the view an area that can catch a drag between
        // the cells.
        view.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        view.Add<engine::ScrollView>([](engine::ScrollView& s) {
            s.SetHorizontal(false);
            s.SetVertical(true);
        });
        view.Ref(&engine::ScrollView::viewport, "ScrollView/Viewport");
        view.Ref(&engine::ScrollView::content, "ScrollView/Viewport/Content");
        view.Child("Viewport", [](TreeBuilder& viewport) {
            viewport.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
            viewport.Add<engine::Mask>();
            viewport.Child("Content", [](TreeBuilder& content) {
                // Anchored along the top edge with its pivot there, the content takes the
                // viewport's width and grows downwards.
                content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                    g.SetSpacing(12);
                    g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                    // The group only places its children; with control and expansion off, each
                    // cell keeps the size its own template sets.
                    g.SetControlChildWidth(false);
                    g.SetControlChildHeight(false);
                    g.SetChildForceExpandWidth(false);
                    g.SetChildForceExpandHeight(false);
                });
                // The height starts at 0 and is taken from the children: two gem cells of 170 with
                // the spacing of 12 need 352, before any banner. Without the fitter there would be
                // no height to scroll.
                content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                    f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                });
            });
        });
    });
}

// A cell root of that size with a plain background.
template <class C>
void CellRoot(TreeBuilder& b, engine::Vec2 size) {
    Centred(b, {0, 0}, size);
    Faces::Add(b, Faces::kCell);
    b.template Add<C>();
}

// A mark (an image with a caption) hidden until the cell shows it.
void MarkChild(TreeBuilder& b, const std::string& name, engine::Vec2 position, engine::Vec2 size,
               const char* key, std::string_view face) {
    b.Child(name, [&](TreeBuilder& m) {
        Centred(m, position, size);
        m.Active(false);
        Faces::Add(m, face);
        TextChild(m, "Text", {0, 0}, size, 18);
    });
    // The path starts at the template root with the mark's name, so b has to be the root builder
    // and not a nested one.
    FrameTemplates::BindCaption(b, name + "/Text", key);
}

// The equipment slot at node b (path at from the template root): its own tap, the piece's view
// ("Equipment", hidden until filled) and the count text.
void BuildSlot(TreeBuilder& b, const std::string& at) {
    b.Add<engine::Image>().Add<engine::Button>().Add<KvEquipmentSlot>();
    // One node serves two references: the object that is switched on and off, and the
    // ItemEquipmentUI on it that draws the piece.
    b.Ref(&KvEquipmentSlot::m_GoEquipment, Join(at, "Equipment"))
        .Ref(&KvEquipmentSlot::m_ItemEquipment, Join(at, "Equipment"))
        .Ref(&KvEquipmentSlot::m_TextNumber, Join(at, "TextNumber"));
    FrameTemplates::BindClick(b, at, &KvEquipmentSlot::OnSlotClick);
    b.Child("Equipment", [&](TreeBuilder& e) {
        ItemCellTemplates::BuildEquipmentView(e, Join(at, "Equipment"));
        // Placed after the view is built, so this is the last rectangle set on the node. The piece
        // covers -45 to 65 in height, which leaves the strip from -74 to -50 to the count text.
        Centred(e, {0, 10}, {110, 110});
        e.Active(false);
    });
    b.Child("TextNumber", [](TreeBuilder& t) {
        Centred(t, {0, -62}, {120, 24});
        t.Active(false);
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(18);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            // The text must not take the tap meant for the slot's button.
            text.SetRaycastTarget(false);
        });
    });
}

void RegisterItemExchange() {
    using P = KvItemExchangeEvent;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        PanelRoot(b, [](TreeBuilder& root) {
            root.Add<P>([](P& p) {
                // Both templates are looked up by path in the builder and registered further down
                // in this function, so the paths have to match those registrations.
                p.m_PrefabCell = engine::Resources::LoadTemplate(KvCellItemExchange::kTemplatePath);
                p.m_PrefabGrid = engine::Resources::LoadTemplate(P::kGridTemplatePath);
            });
            root.Ref(&P::m_TfScrollContent, "ScrollView/Viewport/Content");
        });
    });
    engine::Templates::Register(P::kGridTemplatePath, [](TreeBuilder& b) {
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {680, 0});
        b.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
            g.SetCellSize({150, 200});
            // Four cells of 150 with three gaps of 10 take 630 of the 680 width. Nine offers make
            // three rows, 3 x 200 + 2 x 10 = 620 high, and the fitter below gives the grid that
            // height.
            g.SetSpacing({10, 10});
            g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            g.SetConstraintCount(4);
            g.SetChildAlignment(engine::TextAnchor::UpperCenter);
        });
        b.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
            f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        });
    });
    using C = KvCellItemExchange;
    engine::Templates::Register(C::kTemplatePath, [](TreeBuilder& b) {
        CellRoot<C>(b, {150, 200});
        b.Ref(&C::m_ItemReward, "ItemReward")
            .Ref(&C::m_ImgIconCost, "ImgIconCost")
            .Ref(&C::m_TextNumberCost, "TextNumberCost")
            .Ref(&C::m_GoLimited, "Limited")
            .Ref(&C::m_GoOutOfStock, "OutOfStock");
        ItemTemplates::GameItemChild(b, "ItemReward", {0, 35});
        ImageChild(b, "ImgIconCost", {-30, -45}, {30, 30});
        TextChild(b, "TextNumberCost", {20, -45}, {80, 30}, 20);
        // The last argument names the caption child, which BindCaption then finds as
        // ButtonExchange/Text.
        ButtonChild(b, "ButtonExchange", {0, -78}, {130, 40}, "Text");
        FrameTemplates::BindCaption(b, "ButtonExchange/Text", "LBL_CHANGE");
        FrameTemplates::BindClick(b, "ButtonExchange", &C::ButtonActionClick);
        // Wide enough for "Limit" in either language on one line.
        MarkChild(b, "Limited", {-15, 86}, {120, 26}, "LBL_LIMIT", Faces::kTag);
        // Centred on the same point as the reward and added after it, so the mark lies over the
        // reward.
        MarkChild(b, "OutOfStock", {0, 35}, {140, 40}, "LBL_OUT_OF_STOCK", Faces::kVeil);
    });
}

void RegisterGemExchange() {
    using P = KvGemExchangeEvent;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        PanelRoot(b, [](TreeBuilder& root) {
            root.Add<P>([](P& p) {
                p.m_PrefabCell = engine::Resources::LoadTemplate(KvCellGemExchange::kTemplatePath);
            });
            root.Ref(&P::m_TfScrollContent, "ScrollView/Viewport/Content");
        });
    });
    using C = KvCellGemExchange;
    engine::Templates::Register(C::kTemplatePath, [](TreeBuilder& b) {
        CellRoot<C>(b, {660, 170});
        // m_TextAction points at the button's own caption, so SetCellData can write the offer's
        // action name there; that is why no fixed key is bound to it.
        b.Ref(&C::m_TextRemain, "TextRemain")
            .Ref(&C::m_TextCost, "TextCost")
            .Ref(&C::m_IconItemCost, "IconItemCost")
            .Ref(&C::m_TextAction, "ButtonAction/Text")
            .Ref(&C::m_ScrollRect, "ScrollRewards")
            .Ref(&C::m_TfRewards, "ScrollRewards/Viewport/Content");
        TextChild(b, "TextRemain", {-120, 62}, {380, 30}, 18);
        // Two of the references above reach into the view built here: m_ScrollRect takes the view
        // and m_TfRewards its content, the node SetCellData fills with the rewards.
        RevealTemplates::BuildScrollView(b, "ScrollRewards", {-110, -15}, {420, 110},
                                         RevealTemplates::ScrollAxis::Horizontal, [](TreeBuilder& content) {
                                             // Anchored to the left edge over the full height with
                                             // a width of 0, so the row grows to the right.
                                             content.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
                                             RevealTemplates::RowOfCells(content, 8);
                                         });
        ImageChild(b, "IconItemCost", {190, 40}, {32, 32});
        TextChild(b, "TextCost", {250, 40}, {100, 32}, 20);
        ButtonChild(b, "ButtonAction", {230, -30}, {170, 56}, "Text");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ButtonActionClick);
    });
}

void RegisterEquipmentExchange() {
    using P = KvEquipmentExchangeEvent;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        PanelRoot(b, [](TreeBuilder& root) {
            root.Add<P>([](P& p) {
                p.m_PrefabCell = engine::Resources::LoadTemplate(KvCellEquipmentExchange::kTemplatePath);
            });
            root.Ref(&P::m_TfScrollContent, "ScrollView/Viewport/Content");
        });
    });
    // A slot with a template of its own is the root, hence the empty path. The exchange cell below
    // does not load this template: it builds its slots in place with BuildSlot.
    engine::Templates::Register(KvEquipmentSlot::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {120, 150});
        BuildSlot(b, "");
    });
    using C = KvCellEquipmentExchange;
    engine::Templates::Register(C::kTemplatePath, [](TreeBuilder& b) {
        CellRoot<C>(b, {680, 380});
        b.Ref(&C::m_TextLimit, "TextLimit")
            .Ref(&C::m_TextAction, "ButtonAction/Text")
            .Ref(&C::m_IconInputConsume1, "IconConsume1")
            .Ref(&C::m_TextInputConsume1, "TextConsume1")
            .Ref(&C::m_IconInputConsume2, "IconConsume2")
            .Ref(&C::m_TextInputConsume2, "TextConsume2");
        TextChild(b, "TextLimit", {-200, 165}, {260, 30}, 18);
        // Builds a row of slots and collects them in the given member list. Names count from 1
        // while i counts from 0, so i = 0 makes SlotInput1.
        auto slots = [&b](const char* prefix, int count, float y,
                          std::vector<engine::Ref<KvEquipmentSlot>> C::*list) {
            for (int i = 0; i < count; ++i) {
                const std::string name = prefix + std::to_string(i + 1);
                b.Child(name, [&](TreeBuilder& s) {
                    // Slots of 120 stand 130 apart, which leaves 10 between neighbours: the
                    // centres for i = 0, 1 and 2 are -255, -125 and 5.
                    Centred(s, {-255.f + 130.f * static_cast<float>(i), y}, {120, 150});
                    BuildSlot(s, name);
                });
                // Ref fills a single member, so a list needs Link. Its function captures only the
                // member pointer, by value, and finds the cell through the slot's parents, so it
                // keeps no reference to the locals of this loop.
                b.Link(name, [list](engine::SceneObject* go) {
                    auto* cell = go->FindInParents<C>();
                    auto* slot = go->Get<KvEquipmentSlot>();
                    // False reports that the node is not inside a cell or carries no slot; nothing
                    // is added then.
                    if (!cell || !slot) return false;
                    (cell->*list).emplace_back(slot);
                    return true;
                });
            }
        };
        // With slots 150 high the input row covers -5 to 145 and the output row -175 to -25,
        // inside the cell's half height of 190.
        slots("SlotInput", C::kInputSlots, 70, &C::m_ListSlotInput);
        slots("SlotOutput", C::kOutputSlots, -100, &C::m_ListSlotOutput);
        ImageChild(b, "IconConsume1", {80, 70}, {32, 32});
        TextChild(b, "TextConsume1", {140, 70}, {80, 32}, 18);
        ImageChild(b, "IconConsume2", {200, 70}, {32, 32});
        TextChild(b, "TextConsume2", {260, 70}, {80, 32}, 18);
        ButtonChild(b, "ButtonAction", {250, 160}, {150, 50}, "Text");
        FrameTemplates::BindClick(b, "ButtonAction", &C::OnActionClick);
    });
}

void RegisterSetChoice() {
    using R = CellEquipmentSetSelect;
    engine::Templates::Register(R::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {620, 170});
        // The whole row is a button: the empty path in BindClick below means the row's root.
        b.Add<engine::Image>().Add<engine::Button>().Add<R>();
        b.Ref(&R::m_TextSetName, "TextSetName").Ref(&R::m_ToggleCheck, "Toggle");
        FrameTemplates::BindClick(b, "", &R::OnClick);
        TextChild(b, "TextSetName", {-80, 60}, {420, 32}, 22);
        b.Child("Toggle", [](TreeBuilder& t) {
            Centred(t, {270, 60}, {40, 40});
            // Starts unticked without raising the toggle's change event.
            t.Add<engine::Toggle>([](engine::Toggle& toggle) { toggle.SetIsOnWithoutNotify(false); });
            t.Ref(&engine::Toggle::graphic, "Toggle/Checkmark");
            t.Child("Checkmark", [](TreeBuilder& m) {
                Centred(m, {0, 0}, {36, 36});
                Faces::Add(m, Faces::kCheck);
            });
        });
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Equipment" + std::to_string(i + 1);
            b.Child(name, [&](TreeBuilder& e) {
                ItemCellTemplates::BuildEquipmentView(e, name);
                // The centres are -210, -90, 30 and 150; the last view ends at 205, clear of the
                // toggle, which starts at 250.
                Centred(e, {-210.f + 120.f * static_cast<float>(i), -20}, {110, 110});
            });
            b.Link(name, [](engine::SceneObject* go) {
                auto* row = go->FindInParents<R>();
                auto* view = go->Get<ItemEquipmentUI>();
                if (!row || !view) return false;
                row->m_ListEquipmentUI.emplace_back(view);
                return true;
            });
        }
    });
    using P = PopupSelectEquipmentSet;
    RegisterDialog<P>(
        // Held within the 640-pixel screen: the list scrolls its sets.
        P::kTemplatePath, {680, 620},
        [](TreeBuilder& root) {
            // The dialog component is used without a null test, so it must be on the root before
            // this function runs.
            root.object()->Get<P>()->m_PrefabRow = engine::Resources::LoadTemplate(R::kTemplatePath);
            root.Ref(&P::m_RectTfSets, "Content/ScrollSets/Viewport/Content");
            FrameTemplates::BindClick(root, "Content/ButtonClose", &P::ButtonCloseClick);
            FrameTemplates::BindClick(root, "Content/ButtonSelect", &P::ButtonSelectClick);
            FrameTemplates::BindCaption(root, "Content/ButtonSelect/Text", "LBL_SELECT");
            FrameTemplates::BindCaption(root, "Content/TextTitle", "LBL_EVENT_SCENE_SET_EQUIP");
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 270}, {500, 50}, 30);
            // The view takes its path from the template root, Content included, while the children
            // beside it take bare names. Rows are 170 high: two with their gap of 10 need 350 and
            // fit in 420, three need 530 and scroll.
            RevealTemplates::BuildScrollView(
                c, "Content/ScrollSets", {0, 5}, {640, 420}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                        g.SetSpacing(10);
                        g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                        g.SetControlChildWidth(false);
                        g.SetControlChildHeight(false);
                        g.SetChildForceExpandWidth(false);
                        g.SetChildForceExpandHeight(false);
                    });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                        f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                });
            ButtonChild(c, "ButtonSelect", {0, -260}, {220, 64}, "Text");
            ButtonChild(c, "ButtonClose", {300, 270}, {56, 56});
        });
}

}  // namespace

// Registers ten templates: panel, grid and cell for the item exchange, panel and cell for the gem
// exchange, panel, slot and cell for the equipment exchange, and the row and dialog of the set
// choice. It has to run before one of them is loaded by its path.
void RegisterExchangePanels() {
    RegisterItemExchange();
    RegisterGemExchange();
    RegisterEquipmentExchange();
    RegisterSetChoice();
}

}  // namespace KvEventTemplates
