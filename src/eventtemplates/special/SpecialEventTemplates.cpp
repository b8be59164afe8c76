// The built-in templates of the special-event popup, its tab button, the two package panels and the
// four script-driven panels with their built-in scripts.
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/BoxPurchasePackage.h"
#include "eventtemplates/special/MapTempateEventWithPrefab.h"
#include "eventtemplates/special/PanelEvent2PackVertical.h"
#include "eventtemplates/special/PanelEvent2Package.h"
#include "eventtemplates/special/PopupSpecialEvent2.h"
#include "eventtemplates/special/ScriptExtendBaseEventUseForLua.h"
#include "eventtemplates/special/TabButtonEventSpecial.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/TabManager.h"
#include "lua/LuaBehaviour.h"

namespace KvEventTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;

// Size of the event container, and so the area the package panels are laid out for: two boxes 400
// wide, centred at -210 and 210, reach from -410 to 410 and leave 10 free on either side.
constexpr engine::Vec2 kPanelSize{840, 520};

// The T of the object at path under root.
template <class T>
engine::Ref<T> ComponentAt(engine::SceneObject* root, const char* path) {
    // A missing object and a missing component both end as an empty reference, so the caller gets
    // no sign of which path failed.
    engine::SceneObject* go = root->FindChild(path);
    return engine::Ref<T>(go ? go->Get<T>() : nullptr);
}

// Anchors on opposite corners with no offset or size of its own make a panel take the full area of
// the object it is put under.
void Stretch(TreeBuilder& b) { b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// A row of reward cells.
void ItemRow(TreeBuilder& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    // The row starts empty; whatever is put under it later is spaced 6 apart around the middle by
    // the layout group.
    parent.Child(name, [=](TreeBuilder& row) {
        Centred(row, position, size);
        row.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
            g.SetSpacing(6);
            g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        });
    });
}

void RegisterPopup() {
    using P = PopupSpecialEvent2;
    // The first lambda works on the template root and binds by paths that start with Content/; the
    // second builds the children under Content. A child renamed in the second needs its path
    // changed in the first.
    DialogTemplates::RegisterDialog<P>(
        P::kTemplatePath, {1100, 640},
        [](TreeBuilder& b) {
            // The tab manager and the tab container are bound to one object, the scroll view's
            // content, so tabs put in the container sit directly under their manager.
            b.Ref(&P::m_TabManager, "Content/TabScroll/Viewport/Content")
                .Ref(&P::m_TfTabContainer, "Content/TabScroll/Viewport/Content")
                .Ref(&P::m_PrefabTabButton, "Content/TabButtonEvent")
                .Ref(&P::m_TextTitle, "Content/TextTitle")
                .Ref(&P::m_TextCountdown, "Content/TextCountdown")
                .Ref(&P::m_TfEventContainer, "Content/EventContainer");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::ClosePopup);
        },
        [](TreeBuilder& c) {
            // The header shares its centre, x 110, with the event container, which spans -310 to
            // 530. The tab column ends at -350, which leaves a gap of 40. Vertically the title
            // covers 256 to 304, the countdown 224 to 256, and the container ends at 210.
            TextChild(c, "TextTitle", {110, 280}, {600, 48}, 28);
            c.Child("TextCountdown", [](TreeBuilder& t) {
                Centred(t, {110, 240}, {400, 32});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(20);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
                t.Add<TextCountdown>();
                // The path counts from the template root even though t is already the countdown
                // object: the component writes to the Text beside it.
                t.Ref(&TextCountdown::m_TextTime, "Content/TextCountdown");
            });
            // The tabs scroll when there are more than the column shows.
            RevealTemplates::BuildScrollView(c, "Content/TabScroll", {-440, -20}, {180, 560},
                                             RevealTemplates::ScrollAxis::Vertical, [](TreeBuilder& t) {
                                                 // Full viewport width, pinned to the top edge with
                                                 // the pivot there too, so height the content gains
                                                 // extends downwards.
                                                 t.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                                                 t.Add<TabManager>();
                                             });
            // The tab every event's tab is copied from (the popup hides it).
            c.Child("TabButtonEvent", [](TreeBuilder& t) {
                using T = TabButtonEventSpecial;
                Centred(t, {-440, 0}, {160, 90});
                t.Add<engine::Image>().Add<engine::Button>().Add<T>();
                ImageChild(t, "On", {0, 0}, {160, 90});
                ImageChild(t, "Off", {0, 0}, {160, 90});
                ImageChild(t, "Icon", {0, 0}, {72, 72});
                // These references lead into the template tab itself. TabButtonEventSpecial::Clone
                // remaps all three, so that a copied tab switches and paints its own children; a
                // reference added here needs the same there.
                t.Ref(&T::m_GoOn, "Content/TabButtonEvent/On")
                    .Ref(&T::m_GoOff, "Content/TabButtonEvent/Off")
                    .Ref(&T::m_ImageIconEvent, "Content/TabButtonEvent/Icon");
            });
            c.Child("EventContainer", [](TreeBuilder& e) { Centred(e, {110, -50}, kPanelSize); });
            // Sits on the top right corner: 56 wide around x 530 it reaches 558, 8 past the
            // dialog's edge at 550, and by the same sum 8 past the top at 320.
            ButtonChild(c, "ButtonClose", {530, 300}, {56, 56});
        });
}

// The widgets of a pack box or view under node, at path from the template root.
void PackWidgets(TreeBuilder& node, bool named) {
    // Both package panels find these children by name, so a rename here must be followed in their
    // paths. The name text and the small icon are made only for the vertical panel, which passes
    // named as true.
    ImageChild(node, "ImageBanner", {0, 130}, {360, 150});
    if (named) TextChild(node, "TextNamePack", {0, 40}, {360, 36}, 24);
    if (named) ImageChild(node, "ImgIcon", {-150, 40}, {40, 40});
    TextChild(node, "TextVipExp", {120, 40}, {120, 32}, 20);
    ItemRow(node, "ItemContainer", {0, -40}, {360, 100});
    TextChild(node, "TextLimit", {0, -110}, {300, 30}, 18);
    node.Child("ButtonPurchase", [](TreeBuilder& bt) {
        Centred(bt, {0, -170}, {200, 64});
        bt.Add<engine::Image>().Add<engine::Button>();
        bt.Child("TextButtonAction", [](TreeBuilder& t) {
            Centred(t, {0, 0}, {200, 64});
            // The label is as large as the button, so it is taken out of raycasts and the click is
            // left to the button's own image.
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(24);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                text.SetRaycastTarget(false);
            });
            t.Add<engine::Outline>();
        });
    });
}

void RegisterPackagePanels() {
    engine::Templates::Register(PanelEvent2Package::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelEvent2Package;
        using B = BoxPurchasePackage;
        Stretch(b);
        b.Add<P>();
        // Refers to the boxes by the names the loop below gives them; the two lists of names must
        // stay the same.
        b.Ref(&P::m_BoxPackage1, "Box1").Ref(&P::m_BoxPackage2, "Box2");
        for (const char* name : {"Box1", "Box2"}) {
            const std::string box = name;
            const float x = box == "Box1" ? -210.f : 210.f;
            b.Child(box, [&](TreeBuilder& n) {
                Centred(n, {x, 0}, {400, 500});
                n.Add<engine::Image>().Add<B>();
                PackWidgets(n, false);
                // Paths start at the template root, not at the box, hence the prefix: for the
                // first box the limit text is Box1/TextLimit.
                n.Ref(&B::m_ImageBanner, box + "/ImageBanner")
                    .Ref(&B::m_TextVipExp, box + "/TextVipExp")
                    .Ref(&B::m_TextButtonAction, box + "/ButtonPurchase/TextButtonAction")
                    .Ref(&B::m_ImageButtonPurchase, box + "/ButtonPurchase")
                    .Ref(&B::m_TextLimit, box + "/TextLimit")
                    .Ref(&B::m_TfItemContainer, box + "/ItemContainer");
            });
            FrameTemplates::BindClick(b, box + "/ButtonPurchase", &B::BuyPack);
        }
    });
    engine::Templates::Register(PanelEvent2PackVertical::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelEvent2PackVertical;
        Stretch(b);
        b.Add<P>();
        engine::SceneObject* root = b.object();
        for (int i = 0; i < 2; ++i) {
            const std::string view = "Pack" + std::to_string(i);
            b.Child(view, [&](TreeBuilder& n) {
                Centred(n, {i == 0 ? -210.f : 210.f, 0}, {400, 500});
                n.Add<engine::Image>();
                PackWidgets(n, true);
            });
            // A view's record is a plain value in the panel's list and not a component, so its
            // fields are looked up by hand, with paths relative to the view.
            b.Link(view, [root](engine::SceneObject* target) {
                auto* panel = root->Get<P>();
                if (!panel) return false;
                DefineDataPackInView v;
                v.m_ImageBanner = ComponentAt<engine::Image>(target, "ImageBanner");
                v.m_TextVipExp = ComponentAt<engine::Text>(target, "TextVipExp");
                v.m_TextButtonAction = ComponentAt<engine::Text>(target, "ButtonPurchase/TextButtonAction");
                v.m_ImageButtonPurchase = ComponentAt<engine::Image>(target, "ButtonPurchase");
                v.m_TextLimit = ComponentAt<engine::Text>(target, "TextLimit");
                v.m_TfItemContainer = engine::Ref<engine::SceneObject>(target->FindChild("ItemContainer"));
                v.m_ImgIcon = ComponentAt<engine::Image>(target, "ImgIcon");
                v.m_TextNamePack = ComponentAt<engine::Text>(target, "TextNamePack");
                // Appending gives the record its index, so Pack0 has to be linked before Pack1 for
                // listPack to agree with the number each button passes to BuyPack.
                panel->listPack.push_back(std::move(v));
                return true;
            });
            b.Link(view + "/ButtonPurchase", [root, i](engine::SceneObject* target) {
                auto* button = target->Get<engine::Button>();
                engine::Ref<P> panel(root->Get<P>());
                if (!button || !panel) return false;
                // The index is captured by value, so the first button buys pack 0 and the second
                // pack 1. The panel reference is tested again at each click.
                button->onClick.AddListener([panel, i] {
                    if (panel) panel->BuyPack(i);
                });
                return true;
            });
        }
    });
}

// The built-in copies of the script-driven panels: the panel component the popup looks for and the
// script that drives them.
void RegisterScriptedPanels() {
    for (const auto& [templateId, path] : MapTempateEventWithPrefab::Instance().m_DictEventTemplatePrefab) {
        if (!MapTempateEventWithPrefab::IsScriptDriven(templateId)) continue;
        // Keeps what follows the last slash: a path a/b/PanelX gives PanelX. Without a slash,
        // rfind returns npos, adding 1 wraps to 0 and the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::string scriptPath = std::string(MapTempateEventWithPrefab::kScriptFolder) + name;
        const std::string script = "function start()\n"
                                   "    print('" + name + ": built-in copy running')\n"
                                   "end\n";
        // The script is registered ahead of the template that loads it, so it can be found
        // whenever the template is built. The lambdas hold scriptPath by copy, as the loop's own
        // string ends with each pass.
        engine::Resources::Register<engine::TextAsset>(scriptPath, engine::TextAsset::FromText(name, script));
        engine::Templates::Register(path, [scriptPath](TreeBuilder& b) {
            Stretch(b);
            // Gives the popup a SpEventPanelBase to call; the event id and URL it passes end here,
            // since both overrides are empty.
            b.Add<ScriptExtendBaseEventUseForLua>();
            b.Add<LuaBehaviour>([scriptPath](LuaBehaviour& lua) {
                lua.luaScript = engine::Resources::TryLoad<engine::TextAsset>(scriptPath);
            });
        });
    }
}

}  // namespace

// The only function here that other files can call. The scripted panels are taken from the
// template map as it stands during this call, so entries must be in the map by then.
void RegisterSpecialPopup() {
    RegisterPopup();
    RegisterPackagePanels();
    RegisterScriptedPanels();
}

}  // namespace KvEventTemplates
