// The built-in templates of the home island's popups under "Prefabs/CelestialIsland/".
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign/island/PopupAgi.h"
#include "campaign/island/PopupBuyDaffodil.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "campaign/island/PopupMakeBuilding.h"
#include "campaign/island/PopupMenu.h"
#include "campaign/island/PopupMili.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "campaign/island/PopupUpgradeDaffodil.h"
#include "campaign/island/PopupUpgradeMine.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/TabButton.h"
#include "modes/ModePictures.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Each kind has its own case in Build, which has no default branch, so a new kind needs a case
// there before it creates anything.
enum class W { Text, Button, Mark, Image, Object, Slider, Lock, Spine };
// The name is both the node's name and the last part of the paths used by Ref, BindClick and
// Caption, so a rename has to be made in both places. It is a bare pointer, filled with string
// literals throughout.
struct Widget {
    const char* name;
    W kind;
    engine::Vec2 position;
    engine::Vec2 size;
};

// A mark button's caption: "Close" on a close button, an "i" on an information button, a "?" on a help one.
const char* MarkKey(std::string_view name) {
    // The close name must match in full, while information buttons are known by prefix:
    // BtnInfoCurrLvl gets the information mark. Anything else, such as BtnHelpGoldMine, falls
    // through to the help mark, and so would a new mark button with an unfamiliar name.
    if (name == "ButtonClose") return "LBL_CLOSE";
    return name.starts_with("BtnInfo") ? "LBL_ISLAND_MARK_INFO" : "LBL_ISLAND_MARK_HELP";
}
// The close button shows a whole word in a square of 50 or 56 units, so it takes a smaller font
// than the single-character marks.
int MarkFontSize(std::string_view name) { return name == "ButtonClose" ? 15 : 24; }

// The widgets of a panel; a button gets a "Text" caption child (a mark button its mark), an object starts
// hidden, and so does a skeleton widget (only ever in the dialog's "Content").
void Build(TreeBuilder& parent, const std::vector<Widget>& widgets) {
    // The lambdas below hold w by reference, and several callers pass a temporary list. This
    // relies on the builder running them before Build returns.
    for (const Widget& w : widgets) {
        switch (w.kind) {
            case W::Text:
                // The last argument is the font size, the same 22 that the lock's text uses.
                TextChild(parent, w.name, w.position, w.size, 22);
                break;
            case W::Button:
                // The caption child is named "Text", which is why Caption paths end in "/Text". It
                // gets its words from Caption or from the popup, not from the widget list.
                ButtonChild(parent, w.name, w.position, w.size, "Text");
                break;
            case W::Mark:
                // A small button that reads as its mark: close, information or help.
                parent.Child(w.name, [&w](TreeBuilder& bt) {
                    Centred(bt, w.position, w.size);
                    bt.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); });
                    bt.Add<engine::Button>();
                    bt.Child("Text", [&w](TreeBuilder& t) {
                        Centred(t, {0, 0}, w.size);
                        // The name is captured as a view by value; it points at a literal, so it
                        // does not depend on w.
                        t.Add<engine::Text>([name = std::string_view(w.name)](engine::Text& text) {
                            text.SetFontSize(MarkFontSize(name));
                            text.SetAlignment(engine::TextAnchor::MiddleCenter);
                            // The caption fills the whole button, so it must let presses through
                            // to the button beneath it.
                            text.SetRaycastTarget(false);
                            text.SetText(I2LanguagesHelper::GetTranslation(MarkKey(name)));
                        });
                    });
                });
                break;
            case W::Image:
                ImageChild(parent, w.name, w.position, w.size);
                break;
            case W::Object:
                parent.Child(w.name, [&w](TreeBuilder& o) {
                    Centred(o, w.position, w.size);
                    // Starts hidden so that a freshly opened popup shows no grey cover until its
                    // own code switches it on.
                    o.Active(false);
                });
                break;
            case W::Lock:
                parent.Child(w.name, [&w](TreeBuilder& o) {
                    Centred(o, w.position, w.size);
                    o.Active(false);
                    // Opaque: the lock hides the button it stands over.
                    o.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPanel); });
                    // The text is a child of the lock, hence the longer path
                    // "Content/Lock/TextLock". Hiding the lock hides its text with it, so a popup
                    // needs to switch just the one object.
                    TextChild(o, "TextLock", {0, 0}, w.size, 22);
                });
                break;
            case W::Slider:
                parent.Child(w.name, [&w](TreeBuilder& s) {
                    Centred(s, w.position, w.size);
                    s.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kBarBack); });
                    s.Add<engine::Slider>();
                });
                break;
            case W::Spine:
                parent.Child(w.name, [&w](TreeBuilder& s) {
                    // The references are resolved from the dialog's root and not from this widget,
                    // so the path needs the "Content/" prefix. Built under another parent, the
                    // widget would not be found at this path.
                    const std::string path = std::string("Content/") + w.name;
                    Centred(s, w.position, w.size);
                    s.Active(false);
                    // The effect lies over a building icon and must not take presses meant for
                    // what is around or under it.
                    s.Add<engine::CanvasSkeleton>(
                        [](engine::CanvasSkeleton& g) { g.SetRaycastTarget(false); });
                    // The widget sits on the same node that the popup references, because the
                    // shared effect helpers look it up there with Get<SpineObject>().
                    s.Add<SpineObject>();
                    s.Ref(&SpineObject::m_SkeletonGraphic, path).Ref(&SpineObject::m_GoMesh, path);
                });
                break;
        }
    }
}

// A button caption from a text key.
void Caption(TreeBuilder& b, const std::string& path, const char* key) {
    // RegisterMenu calls this before it adds the panel that holds the buttons, so the path can be
    // followed only once the tree is complete. The lambda keeps the bare key pointer for that
    // time, so callers pass string literals. Its result tells Link whether the target had a text
    // component.
    b.Link(path, [key](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
        return text != nullptr;
    });
}

// The upgrade layout the three upgrade popups share: levels, icons, yields, price, lock, grey cover.
const std::vector<Widget> kUpgradeWidgets = {
    {"Title", W::Text, {0, 230}, {500, 44}},
    {"TextCurrLvl", W::Text, {-160, 160}, {160, 36}},
    {"TextNextLvl", W::Text, {160, 160}, {160, 36}},
    {"IconBuildCurr", W::Image, {-160, 70}, {120, 120}},
    {"IconBuildNext", W::Image, {160, 70}, {120, 120}},
    {"TextInfo1", W::Text, {-160, -40}, {260, 90}},
    {"TextInfo2", W::Text, {160, -40}, {260, 90}},
    {"BtnInfoCurrLvl", W::Mark, {-60, 160}, {40, 40}},
    {"BtnInfoNextLvl", W::Mark, {260, 160}, {40, 40}},
    {"ReqGold", W::Text, {-120, -120}, {160, 32}},
    {"ReqStone", W::Text, {120, -120}, {160, 32}},
    {"ButtonUpgrade", W::Button, {0, -190}, {220, 60}},
    {"ButtonGray", W::Object, {0, -190}, {220, 60}},
    {"Lock", W::Lock, {0, -190}, {460, 70}},
    {"SpineBuildUp1", W::Spine, {-160, 70}, {120, 120}},
    {"SpineBuildUp2", W::Spine, {160, 70}, {120, 120}},
    {"ButtonClose", W::Mark, {300, 240}, {56, 56}},
};

void RegisterUpgradeBuilding() {
    using P = PopupUpgradeBuilding;
    // The first lambda works at the popup's root and wires fields, clicks and captions by path;
    // the second creates the widgets under "Content". The two agree by name alone: the entry
    // "ReqGold" in the list is "Content/ReqGold" in the wiring. The other dialogs below follow the
    // same split.
    RegisterDialog<P>(
        P::kTemplatePath, {680, 560},
        [](TreeBuilder& b) {
            // Lock and ButtonGray are referenced as objects because the popup switches them. The
            // grey cover has the same position and size as ButtonUpgrade, and the lock, 460 by 70
            // against 220 by 60, covers that button completely.
            b.Ref(&P::m_Title, "Content/Title")
                .Ref(&P::m_TexrCurrLvl, "Content/TextCurrLvl")
                .Ref(&P::m_TextNextLvl, "Content/TextNextLvl")
                .Ref(&P::m_TextLock, "Content/Lock/TextLock")
                .Ref(&P::m_ReqGold, "Content/ReqGold")
                .Ref(&P::m_ReqStone, "Content/ReqStone")
                .Ref(&P::m_Lock, "Content/Lock")
                .Ref(&P::m_ButtonGray, "Content/ButtonGray")
                .Ref(&P::m_BtnInfoCurrLvl, "Content/BtnInfoCurrLvl")
                .Ref(&P::m_BtnInfoNextLvl, "Content/BtnInfoNextLvl")
                .Ref(&P::m_IconBuildCurr, "Content/IconBuildCurr")
                .Ref(&P::m_IconBuildNext, "Content/IconBuildNext")
                .Ref(&P::m_TextInfo1, "Content/TextInfo1")
                .Ref(&P::m_TextInfo2, "Content/TextInfo2")
                .Ref(&P::m_SpineBuildUp1, "Content/SpineBuildUp1")
                .Ref(&P::m_SpineBuildUp2, "Content/SpineBuildUp2");
            // The click belongs to ButtonUpgrade alone; neither the grey cover nor the lock has a
            // handler.
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade", &P::UpgradeClick);
            FrameTemplates::BindClick(b, "Content/BtnInfoCurrLvl", &P::InfoLvlCurrClick);
            FrameTemplates::BindClick(b, "Content/BtnInfoNextLvl", &P::InfoLvlNextClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/ButtonUpgrade/Text", "LBL_UPGRADE");
        },
        [](TreeBuilder& c) { Build(c, kUpgradeWidgets); });
}

void RegisterUpgradeDaffodil() {
    using P = PopupUpgradeDaffodil;
    // The dialog is 60 units taller than the building one to make room for the output row. That
    // row is centred at 280, and its 48-unit button reaches 304: inside the half height of 310,
    // but outside the 280 of a 560-unit dialog.
    RegisterDialog<P>(
        P::kTemplatePath, {680, 620},
        [](TreeBuilder& b) {
            b.Ref(&P::m_SliderOutput, "Content/SliderOutput")
                .Ref(&P::m_Title, "Content/Title")
                .Ref(&P::m_TexrCurrLvl, "Content/TextCurrLvl")
                .Ref(&P::m_TextNextLvl, "Content/TextNextLvl")
                .Ref(&P::m_TextLock, "Content/Lock/TextLock")
                .Ref(&P::m_TextOutput, "Content/TextOutput")
                .Ref(&P::m_ReqGold, "Content/ReqGold")
                .Ref(&P::m_ReqStone, "Content/ReqStone")
                .Ref(&P::m_Lock, "Content/Lock")
                .Ref(&P::m_ButtonGray, "Content/ButtonGray")
                .Ref(&P::m_BtnInfoCurrLvl, "Content/BtnInfoCurrLvl")
                .Ref(&P::m_BtnInfoNextLvl, "Content/BtnInfoNextLvl")
                .Ref(&P::m_IconBuildCurr, "Content/IconBuildCurr")
                .Ref(&P::m_IconBuildNext, "Content/IconBuildNext")
                .Ref(&P::m_TextInfo1, "Content/TextInfo1")
                .Ref(&P::m_TextInfo2, "Content/TextInfo2")
                .Ref(&P::m_SpineBuildUp1, "Content/SpineBuildUp1")
                .Ref(&P::m_SpineBuildUp2, "Content/SpineBuildUp2");
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade", &P::UpgradeClick);
            // Collecting is wired to the popup's own GetDaffodil, apart from the upgrade button,
            // so the lock over the upgrade does not affect it.
            FrameTemplates::BindClick(b, "Content/ButtonCollect", &P::GetDaffodil);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/ButtonUpgrade/Text", "LBL_UPGRADE");
            Caption(b, "Content/ButtonCollect/Text", "LBL_COLLECT");
        },
        [](TreeBuilder& c) {
            // Two calls on one parent simply add up: first the shared upgrade layout, then the
            // output row. Names must therefore stay unique across both lists, since the wiring
            // finds widgets by path.
            Build(c, kUpgradeWidgets);
            // TextOutput has the same position and size as the slider and follows it in the list,
            // so the amount is written on the bar.
            Build(c, {{"SliderOutput", W::Slider, {-60, 280}, {300, 28}},
                      {"TextOutput", W::Text, {-60, 280}, {300, 28}},
                      {"ButtonCollect", W::Button, {200, 280}, {140, 48}}});
        });
}

void RegisterUpgradeMine() {
    using P = PopupUpgradeMine;
    RegisterDialog<P>(
        P::kTemplatePath, {680, 620},
        [](TreeBuilder& b) {
            // The mine popup names some fields differently but uses the shared widget names:
            // m_CurrLvl takes "TextCurrLvl" and m_TextMine1 takes "TextInfo1". The paths follow
            // the widget list, not the field names.
            b.Ref(&P::m_SliderOutput, "Content/SliderOutput")
                .Ref(&P::m_Title, "Content/Title")
                .Ref(&P::m_TextOutput, "Content/TextOutput")
                .Ref(&P::m_ReqGold, "Content/ReqGold")
                .Ref(&P::m_ReqStone, "Content/ReqStone")
                .Ref(&P::m_CurrLvl, "Content/TextCurrLvl")
                .Ref(&P::m_NextLvl, "Content/TextNextLvl")
                .Ref(&P::m_TextLock, "Content/Lock/TextLock")
                .Ref(&P::m_LabelAction_1, "Content/ButtonDestroy/Text")
                .Ref(&P::m_LabelAction_2, "Content/ButtonUpgrade/Text")
                .Ref(&P::m_Lock, "Content/Lock")
                .Ref(&P::m_IconBuildCurr, "Content/IconBuildCurr")
                .Ref(&P::m_IconBuildNext, "Content/IconBuildNext")
                .Ref(&P::m_IconResouce, "Content/IconResource")
                .Ref(&P::m_TextMine1, "Content/TextInfo1")
                .Ref(&P::m_TextMine2, "Content/TextInfo2")
                .Ref(&P::m_SpineBuildUp1, "Content/SpineBuildUp1")
                .Ref(&P::m_SpineBuildUp2, "Content/SpineBuildUp2");
            // The captions of these first two buttons are referenced as m_LabelAction_2 and
            // m_LabelAction_1, so their words are left to the popup. That is why Caption is called
            // for ButtonCollect alone.
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade", &P::UpgradeMine);
            FrameTemplates::BindClick(b, "Content/ButtonDestroy", &P::DestroyMine);
            FrameTemplates::BindClick(b, "Content/ButtonCollect", &P::GetMine);
            FrameTemplates::BindClick(b, "Content/BtnInfoCurrLvl", &P::InfoLvlCurrClick);
            FrameTemplates::BindClick(b, "Content/BtnInfoNextLvl", &P::InfoLvlNextClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/ButtonCollect/Text", "LBL_COLLECT");
        },
        [](TreeBuilder& c) {
            // The mine popup has no grey cover: it checks its flag on click.
            std::vector<Widget> widgets;
            // The shared list is constant, so the entries are copied into a local one. The
            // std::string is needed because comparing two const char* values would compare
            // addresses instead of letters. Of the 17 shared entries 16 remain, and the five below
            // bring the layout to 21.
            for (const Widget& w : kUpgradeWidgets)
                if (std::string(w.name) != "ButtonGray") widgets.push_back(w);
            // Placed just under the lock: the lock's lower edge is at -190 - 35 = -225, and this
            // button's upper edge at -250 + 25 = -225. A locked upgrade therefore leaves the
            // destroy button uncovered; making either one taller would change that.
            widgets.push_back({"ButtonDestroy", W::Button, {-200, -250}, {160, 50}});
            widgets.push_back({"ButtonCollect", W::Button, {200, 280}, {140, 48}});
            widgets.push_back({"SliderOutput", W::Slider, {-60, 280}, {300, 28}});
            widgets.push_back({"TextOutput", W::Text, {-60, 280}, {300, 28}});
            widgets.push_back({"IconResource", W::Image, {-240, 280}, {40, 40}});
            Build(c, widgets);
        });
}

void RegisterMakeBuilding() {
    using P = PopupMakeBuilding;
    RegisterDialog<P>(
        P::kTemplatePath, {680, 520},
        [](TreeBuilder& b) {
            // The mine group and the three house panels are separate references because they are
            // alternatives: the template creates all four hidden, and the popup has to switch on
            // the one that fits the building. LayoutMine is one level deeper, inside GroupMine.
            b.Ref(&P::m_ReqGold, "Content/ReqGold")
                .Ref(&P::m_ReqStone, "Content/ReqStone")
                .Ref(&P::m_LayoutMine, "Content/GroupMine/LayoutMine")
                .Ref(&P::m_ButtonGray, "Content/ButtonGray")
                .Ref(&P::m_GroupMine, "Content/GroupMine")
                .Ref(&P::m_PanelAGI, "Content/PanelAGI")
                .Ref(&P::m_PanelMili, "Content/PanelMili")
                .Ref(&P::m_PanelDaffodil, "Content/PanelDaffodil");
            // The price, the build button and its cover stand outside the four groups, so a single
            // set serves whichever group is shown.
            FrameTemplates::BindClick(b, "Content/ButtonBuild", &P::BuildClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/ButtonBuild/Text", "LBL_BUILD");
        },
        [](TreeBuilder& c) {
            Build(c, {{"ReqGold", W::Text, {-120, -120}, {160, 32}},
                      {"ReqStone", W::Text, {120, -120}, {160, 32}},
                      {"ButtonBuild", W::Button, {0, -190}, {220, 60}},
                      {"ButtonGray", W::Object, {0, -190}, {220, 60}},
                      {"ButtonClose", W::Mark, {300, 220}, {56, 56}}});
            // The group shares its centre and size, {0, 60} and 640 by 260, with the house panels
            // below, so two of them shown together would lie on top of each other.
            c.Child("GroupMine", [](TreeBuilder& g) {
                Centred(g, {0, 60}, {640, 260});
                g.Active(false);
                g.Child("LayoutMine", [](TreeBuilder& l) {
                    Centred(l, {0, 0}, {640, 200});
                    // Static storage lets the nested lambdas use the array without capturing it.
                    // The loop's bound of 3 has to be changed together with the number of names.
                    static constexpr const char* kTabs[] = {"TabGold", "TabGem", "TabShrine"};
                    for (int i = 0; i < 3; ++i)
                        l.Child(kTabs[i], [i](TreeBuilder& t) {
                            // The centres come out at -200, 0 and 200 for i = 0, 1 and 2. Tabs 180
                            // wide leave a gap of 20 between neighbours and span -290 to 290,
                            // inside the 640 of the layout.
                            Centred(t, {-200.f + 200.f * static_cast<float>(i), 0}, {180, 180});
                            t.Add<engine::Image>().Add<engine::Button>();
                            // The id is the position in kTabs: 0 for TabGold, 1 for TabGem and 2
                            // for TabShrine. Reordering the names would change which id each tab
                            // reports.
                            t.Add<TabButton>([i](TabButton& tab) { tab.m_ButtonTabId = i; });
                        });
                });
                // The marks are added to GroupMine and not to LayoutMine, which keeps the three
                // tabs as the layout's only children.
                Build(g, {{"BtnHelpGoldMine", W::Mark, {-120, 110}, {40, 40}},
                          {"BtnHelpCopperMine", W::Mark, {-280, 110}, {40, 40}},
                          {"BtnHelpShrineMine", W::Mark, {80, 110}, {40, 40}}});
            });
            // Each house's panel shows the house it builds.
            static constexpr std::pair<const char*, const char*> kPanels[] = {
                {"PanelAGI", "Images/Island/building_agi"},
                {"PanelMili", "Images/Island/building_mili"},
                {"PanelDaffodil", "Images/Island/building_daffodil"}};
            // The init-capture gives the inner lambda its own copy of the picture pointer; both
            // strings of a pair are literals, so the pointers stay valid.
            for (auto [panel, picture] : kPanels)
                c.Child(panel, [picture = picture](TreeBuilder& p) {
                    Centred(p, {0, 60}, {640, 260});
                    p.Active(false);
                    ModePictures::Child(p, "Icon", {0, 0}, {160, 160}, picture);
                    // The name "BtnHelp" repeats in each panel without a clash, because the parent
                    // is part of the path, as in "Content/PanelAGI/BtnHelp".
                    Build(p, {{"BtnHelp", W::Mark, {120, 100}, {40, 40}}});
                });
        });
}

void RegisterMenu() {
    using P = PopupMenu;
    // The menu's opening and closing clips, each as long as the menu waits before it closes.
    auto controller = std::make_shared<engine::AnimatorController>(
        "PopupMenu", std::vector<std::shared_ptr<engine::AnimationClip>>{
                         std::make_shared<engine::AnimationClip>(P::ANIMATION_UP, P::kAnimationSeconds),
                         std::make_shared<engine::AnimationClip>(P::ANIMATION_DOWN, P::kAnimationSeconds)});
    // The menu is registered directly and not through RegisterDialog, so its widgets hang under
    // "Panel" and not "Content". Capturing the controller by value keeps it alive with the
    // template after this function returns, and the menus built from it share the same clips.
    engine::Templates::Register(P::kTemplatePath, [controller](TreeBuilder& b) {
        // The anchors run from corner to corner with no offset, so the root covers its whole
        // parent. The shade needs that to catch a press anywhere outside the panel.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // A clear shade over the island: a press beside the panel closes the menu (PopupMenu::Update) and
        // reaches nothing under it.
        b.Add<engine::Image>([](engine::Image& i) {
             i.SetColor(engine::Color::clear());
         }).Add<engine::Button>();
        b.Add<P>();
        // The animator is added on the root beside the popup component, with a controller that
        // knows just the two clips. Playing a clip under another name would need an entry in the
        // list above.
        b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
        b.Ref(&P::m_Title, "Panel/Title").Ref(&P::ani, "").Ref(&P::m_Panel, "Panel");
        // These paths name buttons that are created further down, inside "Panel". The wiring may
        // come first because paths are followed after the tree has been built.
        FrameTemplates::BindClick(b, "Panel/ButtonUpgrade", &P::UpgradeClick);
        FrameTemplates::BindClick(b, "Panel/ButtonResearch", &P::ResearchClick);
        Caption(b, "Panel/ButtonUpgrade/Text", "LBL_UPGRADE");
        Caption(b, "Panel/ButtonResearch/Text", "LBL_RESEARCH");
        b.Child("Panel", [](TreeBuilder& p) {
            // The panel is 420 by 180 and sits 200 units below the centre, leaving the rest of the
            // screen to the shade.
            Centred(p, {0, -200}, {420, 180});
            Faces::Add(p, Faces::kPanel, true);
            // The two buttons span -190 to -10 and 10 to 190, so a gap of 20 separates them and
            // the panel keeps 20 units free on either side.
            Build(p, {{"Title", W::Text, {0, 60}, {400, 36}},
                      {"ButtonUpgrade", W::Button, {-100, -30}, {180, 60}},
                      {"ButtonResearch", W::Button, {100, -30}, {180, 60}}});
        });
    });
}

// Works for a popup class that offers kTemplatePath, CloseClick and the fields m_Title and
// m_Content; a class lacking one of them fails to compile here.
template <class P>
void RegisterInfo() {
    RegisterDialog<P>(
        P::kTemplatePath, {520, 360},
        [](TreeBuilder& b) {
            // Both texts start without content from the template, so the popup has to fill them
            // after it opens.
            b.Ref(&P::m_Title, "Content/Title").Ref(&P::m_Content, "Content/TextContent");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
        },
        [](TreeBuilder& c) {
            Build(c, {{"Title", W::Text, {0, 140}, {440, 40}},
                      {"TextContent", W::Text, {0, 0}, {460, 200}},
                      {"ButtonClose", W::Mark, {230, 150}, {50, 50}}});
        });
}

void RegisterAgi() {
    using P = PopupAgi;
    RegisterDialog<P>(
        P::kTemplatePath, {560, 360},
        [](TreeBuilder& b) {
            // The four fields are the parts that TechLine names: level, requirement, upgrade
            // button and yield. The button is referenced as well as bound below, since a
            // technology line hides it at the maximum or when the house level is too low.
            b.Ref(&P::m_HarvestLevel, "Content/HarvestLevel")
                .Ref(&P::m_HarvestReq, "Content/HarvestReq")
                .Ref(&P::m_BtnHarvestUpgrade, "Content/BtnHarvestUpgrade")
                .Ref(&P::m_TextInfoHarvest, "Content/TextInfoHarvest");
            FrameTemplates::BindClick(b, "Content/BtnHarvestUpgrade", &P::HarvestUpgradeClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/BtnHarvestUpgrade/Text", "LBL_UPGRADE");
        },
        [](TreeBuilder& c) {
            // The requirement has its own row at -40, below the level, yield and button at 40, so
            // it stays readable when the button is hidden.
            Build(c, {{"HarvestLevel", W::Text, {-180, 40}, {120, 36}},
                      {"TextInfoHarvest", W::Text, {20, 40}, {260, 60}},
                      {"HarvestReq", W::Text, {20, -40}, {300, 36}},
                      {"BtnHarvestUpgrade", W::Button, {200, 40}, {120, 50}},
                      {"ButtonClose", W::Mark, {250, 150}, {50, 50}}});
        });
}

void RegisterMili() {
    using P = PopupMili;
    RegisterDialog<P>(
        P::kTemplatePath, {560, 420},
        [](TreeBuilder& b) {
            // Two technology lines, attack and hit points, each with the same four parts. They are
            // wired separately, so one button can be hidden while the other stays.
            b.Ref(&P::m_AtkLevel, "Content/AtkLevel")
                .Ref(&P::m_HpLevel, "Content/HpLevel")
                .Ref(&P::m_AtkReq, "Content/AtkReq")
                .Ref(&P::m_HpReq, "Content/HpReq")
                .Ref(&P::m_BtnAtkUpgrade, "Content/BtnAtkUpgrade")
                .Ref(&P::m_BtnHpUpgrade, "Content/BtnHpUpgrade")
                .Ref(&P::m_TextInfoAtk, "Content/TextInfoAtk")
                .Ref(&P::m_TextInfoHp, "Content/TextInfoHp");
            // Each button has its own handler, because the technology to upgrade follows from
            // which button was pressed.
            FrameTemplates::BindClick(b, "Content/BtnAtkUpgrade", &P::AtkUpgradeClick);
            FrameTemplates::BindClick(b, "Content/BtnHpUpgrade", &P::HpUpgradeClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/BtnAtkUpgrade/Text", "LBL_UPGRADE");
            Caption(b, "Content/BtnHpUpgrade/Text", "LBL_UPGRADE");
        },
        [](TreeBuilder& c) {
            // The second line repeats the first 140 units lower: level, yield and button go from
            // 80 to -60, the requirement from 30 to -110. Moving one part of a line means moving
            // its twin as well to keep them alike.
            Build(c, {{"AtkLevel", W::Text, {-180, 80}, {120, 36}},
                      {"TextInfoAtk", W::Text, {20, 80}, {260, 50}},
                      {"AtkReq", W::Text, {20, 30}, {300, 36}},
                      {"BtnAtkUpgrade", W::Button, {200, 80}, {120, 50}},
                      {"HpLevel", W::Text, {-180, -60}, {120, 36}},
                      {"TextInfoHp", W::Text, {20, -60}, {260, 50}},
                      {"HpReq", W::Text, {20, -110}, {300, 36}},
                      {"BtnHpUpgrade", W::Button, {200, -60}, {120, 50}},
                      {"ButtonClose", W::Mark, {250, 180}, {50, 50}}});
        });
}

void RegisterBuyDaffodil() {
    using P = PopupBuyDaffodil;
    RegisterDialog<P>(
        P::kTemplatePath, {520, 360},
        [](TreeBuilder& b) {
            // BuyGray is referenced because the popup switches it, while ButtonBuy needs no field:
            // it is reached through its click and its caption alone.
            b.Ref(&P::m_FeeBuy, "Content/FeeBuy")
                .Ref(&P::m_LimitBuy, "Content/LimitBuy")
                .Ref(&P::m_BuyGray, "Content/BuyGray");
            FrameTemplates::BindClick(b, "Content/ButtonBuy", &P::BuyDaffodil);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
            Caption(b, "Content/ButtonBuy/Text", "LBL_BUY");
        },
        [](TreeBuilder& c) {
            // BuyGray repeats the position and size of ButtonBuy exactly, so a change to one has
            // to be made to the other or the cover no longer fits.
            Build(c, {{"FeeBuy", W::Text, {0, 60}, {400, 40}},
                      {"LimitBuy", W::Text, {0, 0}, {400, 40}},
                      {"ButtonBuy", W::Button, {0, -100}, {200, 60}},
                      {"BuyGray", W::Object, {0, -100}, {200, 60}},
                      {"ButtonClose", W::Mark, {230, 150}, {50, 50}}});
        });
}

}  // namespace

// These members are the way from outside to the layout functions above, which are local to this
// source. kUpgradeWidgets is filled during static initialisation, so the three upgrade templates
// must not be built before that has finished.
void PopupUpgradeBuilding::RegisterTemplate() { RegisterUpgradeBuilding(); }
void PopupUpgradeDaffodil::RegisterTemplate() { RegisterUpgradeDaffodil(); }
void PopupUpgradeMine::RegisterTemplate() { RegisterUpgradeMine(); }
void PopupMakeBuilding::RegisterTemplate() { RegisterMakeBuilding(); }
void PopupMenu::RegisterTemplate() { RegisterMenu(); }
// The template argument supplies the path and the fields; another popup with a title, a text and a
// close button could reuse the layout with a line like this.
void PopupInfoBuilding::RegisterTemplate() { RegisterInfo<PopupInfoBuilding>(); }
void PopupAgi::RegisterTemplate() { RegisterAgi(); }
void PopupMili::RegisterTemplate() { RegisterMili(); }
void PopupBuyDaffodil::RegisterTemplate() { RegisterBuyDaffodil(); }
