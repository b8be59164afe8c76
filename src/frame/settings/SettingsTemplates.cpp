/*
 * Builds in code the node trees of the settings window, its FAQ row and four popups, and registers
 * each under a template path. Small helpers make tabs, switches, inputs and scroll areas; panel
 * helpers fill the window's body; the Register functions join them. Fields, captions and clicks
 * are wired by path from the template root, so a node's name and the paths that mention it must
 * change together. Tab, Switch, Input and ScrollArea take a node's own path, while the panel
 * helpers take a prefix ending in a slash. Row templates must be registered before a window that
 * loads them is built.
 */
#include "frame/settings/SettingsTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupChangeLanguage.h"
#include "frame/popups/PopupChangePass.h"
#include "frame/popups/PopupFeedBack.h"
#include "frame/popups/PopupSafeArea.h"
#include "frame/popups/TweenPopup.h"
#include "frame/settings/ItemFAQController.h"
#include "frame/settings/PanelFeedback.h"
#include "frame/settings/PanelSettingAccount.h"
#include "frame/settings/PanelSettingFAQ.h"
#include "frame/settings/PanelSettingHelp.h"
#include "frame/settings/PopupSettings.h"
#include "frame/texts/ButtonLanguage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/ToggleScript.h"
#include "guild/chat/SettingChat.h"
#include "heroes/PlayerAvatar.h"

using namespace DialogTemplates;
using engine::TreeBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kSettingsSize{960, 600};
// Placed by hand against the window: centred at y -60, the body spans -280 to 160. That is 20
// above the window's lower edge at -300 and 8 below the tab bar, which is 64 high around y 200 and
// so ends at 168. A change to one height needs the others worked out again.
constexpr Vec2 kBodySize{900, 440};
// Used by both the FAQ row template and the cell size of the list's pool, which have to agree; the
// list, detail and notice views take their width from it too.
constexpr Vec2 kRowSize{560, 72};

// Anchors and pivot all sit in the middle, so a position is the offset from the parent's centre
// with y pointing up: in the 440 high body, y -150 lies 70 above the lower edge.
void Centre(TreeBuilder& b, Vec2 position, Vec2 size) {
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// Declared early because Tab and Switch call it ahead of its definition.
void Translated(TreeBuilder& b, const std::string& path, const char* key);

// A tab (at path from the root) with its on and off looks and its caption; on tells which look it opens
// with.
void Tab(TreeBuilder& parent, const std::string& name, const std::string& path, int id, Vec2 position,
         bool on, const char* caption) {
    // The path must be where the name ends up under the root, as nothing here derives one from the
    // other. Name "TabInfo" with path "Content/TabBar/TabInfo" puts the caption at
    // "Content/TabBar/TabInfo/Text".
    parent.Child(name, [=](TreeBuilder& t) {
        Centre(t, position, {180, 56});
        t.Add<engine::Image>().Add<engine::Button>();
        t.Add<TabButton>([=](TabButton& tab) {
            tab.m_ButtonTabId = id;
            tab.m_IsOn = on;
        });
        // The references go by path, which lets them name On and Off before those children are
        // added below.
        t.Ref(&TabButton::m_GoOn, path + "/On").Ref(&TabButton::m_GoOff, path + "/Off");
        // With the anchors in opposite corners the size counts as a difference from the parent, so
        // zero fills the whole tab. On and Off get opposite active flags, which leaves exactly one
        // of them showing at the start.
        t.Child("On", [on](TreeBuilder& look) {
            look.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(on);
            Faces::Add(look, Faces::kTabOn);
        });
        t.Child("Off", [on](TreeBuilder& look) {
            look.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(!on);
            Faces::Add(look, Faces::kTabOff);
        });
        TextChild(t, "Text", {0, 0}, {170, 56}, 22);
    });
    Translated(parent, path + "/Text", caption);
}

// A switch button: a ToggleScript with its on and off looks.
void Switch(TreeBuilder& parent, const std::string& name, const std::string& path, Vec2 position) {
    parent.Child(name, [=](TreeBuilder& s) {
        Centre(s, position, {120, 56});
        // Unlike Tab, this hides neither look and binds no click: the ToggleScript gets references
        // to both looks, and the owning panel binds the button's click to its own handler.
        s.Add<engine::Image>().Add<engine::Button>().Add<ToggleScript>();
        s.Ref(&ToggleScript::m_GoOn, path + "/On").Ref(&ToggleScript::m_GoOff, path + "/Off");
        // Each look says which way the switch stands.
        struct Look {
            const char* name;
            std::string_view face;
            const char* caption;
        };
        for (const Look& look :
             {Look{"On", Faces::kTabOn, "LBL_SWITCH_ON"}, Look{"Off", Faces::kTabOff, "LBL_SWITCH_OFF"}})
            s.Child(look.name, [&](TreeBuilder& l) {
                l.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                Faces::Add(l, look.face);
                TextChild(l, "Text", {0, 0}, {110, 56}, 22);
                // The path still counts from the template root and not from this look; for the
                // sound switch it comes to "Content/Body/PanelInfo/ButtonSound/On/Text".
                Translated(l, path + "/" + look.name + "/Text", look.caption);
            });
    });
}

// A text box that shows what is typed through a child Text of the same size. The field reaches
// that child only by the textComponent reference, so path has to end at this very node. Callers
// that pass no type get a standard field.
void Input(TreeBuilder& parent, const std::string& name, const std::string& path, Vec2 position, Vec2 size,
           engine::InputField::ContentType type = engine::InputField::ContentType::Standard) {
    parent.Child(name, [=](TreeBuilder& in) {
        Centre(in, position, size);
        Faces::Add(in, Faces::kField, true);
        in.Add<engine::InputField>([type](engine::InputField& field) { field.SetContentType(type); });
        TextChild(in, "Text", {0, 0}, size, 24);
        in.Ref(&engine::InputField::textComponent, path + "/Text");
    });
}

// A vertical scroll view at path: "Viewport" (masked) and its "Content", top-left anchored; fill adds
// what the content holds.
void ScrollArea(TreeBuilder& s, const std::string& path, std::function<void(TreeBuilder&)> fill = {}) {
    s.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
    s.Add<engine::ScrollView>([](engine::ScrollView& v) { v.SetHorizontal(false); });
    s.Ref(&engine::ScrollView::content, path + "/Viewport/Content")
        .Ref(&engine::ScrollView::viewport, path + "/Viewport");
    // fill is captured by reference here and again one level down, so both callbacks must run
    // before ScrollArea returns; storing them for later would leave a dangling reference.
    s.Child("Viewport", [&fill](TreeBuilder& viewport) {
        viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        viewport.Add<engine::Mask>();
        viewport.Child("Content", [&fill](TreeBuilder& content) {
            // Stretched across the viewport's width and pinned to its top edge, so that the
            // content extends downwards. The height starts at zero.
            content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
            if (fill) fill(content);
        });
    });
}

// Puts the translation of key on the Text at path (from the root) when the template is made.
void Translated(TreeBuilder& b, const std::string& path, const char* key) {
    // The link keeps key as a bare pointer until it runs, so pass a string literal or something
    // that lives as long. A target without a Text is left alone and reported by returning false.
    b.Link(path, [key](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (!text) return false;
        text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

// The feedback box's controls under a node carrying PanelFeedback (at path from the root).
void FeedbackControls(TreeBuilder& panel, const std::string& path) {
    // Serves both the window's feedback tab and the separate feedback popup. The PanelFeedback
    // sits on the panel node in the first and on the popup root in the second, so each caller adds
    // the component and points m_InputText at this input itself.
    Input(panel, "InputText", path + "InputText", {0, 40}, {600, 200});
    ButtonChild(panel, "ButtonAction", {0, -130}, {220, 72}, "TextAction");
    Translated(panel, path + "ButtonAction/TextAction", "LBL_SEND");
    // The right edge falls at 330 + 28 = 358, just inside the feedback popup's half-width of 360,
    // so a narrower popup needs this button moved.
    ButtonChild(panel, "ButtonClose", {330, 150}, {56, 56});
    FrameTemplates::BindClick(panel, path + "ButtonAction", &PanelFeedback::ButtonActionClick);
    FrameTemplates::BindClick(panel, path + "ButtonClose", &PanelFeedback::ButtonCloseClick);
}

void AccountPanel(TreeBuilder& p, const std::string& path) {
    p.Add<PanelSettingAccount>();
    // The username, server and link-success texts are built without a caption and handed to the
    // component by these references, whereas the fixed labels get theirs from Translated further
    // down.
    p.Ref(&PanelSettingAccount::m_TextUsername, path + "TextUsername")
        .Ref(&PanelSettingAccount::m_PlayerAvatar, path + "PlayerAvatar")
        .Ref(&PanelSettingAccount::m_TextLinkSuccess, path + "TextLinkSuccess")
        .Ref(&PanelSettingAccount::m_ToggleSound, path + "ButtonSound")
        .Ref(&PanelSettingAccount::m_ToggleMusic, path + "ButtonMusic")
        .Ref(&PanelSettingAccount::m_TextServer, path + "TextServer");
    PlayerAvatar::BuildChild(p, path + "PlayerAvatar/", {-340, 140}, 110);
    TextChild(p, "TextUsername", {-60, 160}, {420, 40}, 28);
    TextChild(p, "TextServer", {-60, 110}, {420, 36}, 22);
    TextChild(p, "TextLinkSuccess", {-60, 60}, {420, 32}, 20);
    TextChild(p, "TextSound", {-260, -10}, {200, 40}, 24);
    Switch(p, "ButtonSound", path + "ButtonSound", {-100, -10});
    TextChild(p, "TextMusic", {100, -10}, {200, 40}, 24);
    Switch(p, "ButtonMusic", path + "ButtonMusic", {260, -10});
    SettingChat::BuildChild(p, path + "SettingChat/", {0, -75});
    // Three buttons 240 wide with centres 280 apart leave gaps of 40 and reach from -400 to 400,
    // within the body's half-width of 450.
    ButtonChild(p, "ButtonChangePassword", {-280, -150}, {240, 72}, "TextChangePassword");
    ButtonChild(p, "ButtonFeedback", {0, -150}, {240, 72}, "TextFeedback");
    ButtonChild(p, "ButtonLogOut", {280, -150}, {240, 72}, "TextLogOut");
    ButtonChild(p, "ButtonAccount", {300, 150}, {200, 60}, "TextAccount");
    Translated(p, path + "ButtonAccount/TextAccount", "LBL_ACCOUNT_INFO");
    Translated(p, path + "TextSound", "LBL_ACCOUNT_SOUND");
    Translated(p, path + "TextMusic", "LBL_ACCOUNT_MUSIC");
    Translated(p, path + "ButtonChangePassword/TextChangePassword", "LBL_CHANGE_PASSWORD");
    Translated(p, path + "ButtonFeedback/TextFeedback", "LBL_FEED_BACK");
    Translated(p, path + "ButtonLogOut/TextLogOut", "LBL_LOG_OUT");
    FrameTemplates::BindClick(p, path + "ButtonAccount", &PanelSettingAccount::ButtonAccountClick);
    // Both switches send their clicks to the panel, which holds their ToggleScripts as
    // m_ToggleSound and m_ToggleMusic.
    FrameTemplates::BindClick(p, path + "ButtonSound", &PanelSettingAccount::ButtonSoundClick);
    FrameTemplates::BindClick(p, path + "ButtonMusic", &PanelSettingAccount::ButtonMusicClick);
    FrameTemplates::BindClick(p, path + "ButtonChangePassword", &PanelSettingAccount::ButtonChangePassword);
    FrameTemplates::BindClick(p, path + "ButtonFeedback", &PanelSettingAccount::ButtonFeedbackClick);
    FrameTemplates::BindClick(p, path + "ButtonLogOut", &PanelSettingAccount::ButtonLogOutClick);
}

void FaqPanel(TreeBuilder& f, const std::string& path) {
    f.Add<PanelSettingFAQ>();
    // In the settings window path is "Content/Body/PanelHelp/PanelFAQ/". The reference to
    // TextContent runs through the Viewport and Content nodes that ScrollArea creates, so renaming
    // them there breaks it here. m_PoolItem and m_ListItem name the same node.
    f.Ref(&PanelSettingFAQ::m_TabGroup, path + "TabGroup")
        .Ref(&PanelSettingFAQ::m_PoolItem, path + "ListItem")
        .Ref(&PanelSettingFAQ::m_ListItem, path + "ListItem")
        .Ref(&PanelSettingFAQ::m_Content, path + "Content")
        .Ref(&PanelSettingFAQ::m_ContentNotify, path + "ContentNotify")
        .Ref(&PanelSettingFAQ::m_TextContent, path + "Content/ScrollContent/Viewport/Content/TextContent")
        .Ref(&PanelSettingFAQ::m_TextNotify, path + "ContentNotify/TextNotify")
        .Ref(&PanelSettingFAQ::m_TitleContent, path + "Content/TitleContent")
        .Ref(&PanelSettingFAQ::m_ScrollContent, path + "Content/ScrollContent");
    f.Child("TabGroup", [&path](TreeBuilder& g) {
        Centre(g, {-330, 0}, {200, 360});
        const std::string at = path + "TabGroup/";
        // All three tabs are built with the off look, so the template itself selects none; the
        // component receives the group as m_TabGroup.
        Tab(g, "TabHelp", at + "TabHelp", PanelSettingFAQ::TAB_HELP, {0, 120}, false, "LBL_HELP");
        Tab(g, "TabFAQ", at + "TabFAQ", PanelSettingFAQ::TAB_FAQ, {0, 40}, false, "LBL_SETTINGS_FAQ");
        Tab(g, "TabNotify", at + "TabNotify", PanelSettingFAQ::TAB_NOTIFY, {0, -40}, false,
            "LBL_SETTINGS_NOTICES");
    });
    f.Child("ListItem", [&path](TreeBuilder& list) {
        Centre(list, {100, 0}, {kRowSize.x, 360});
        ScrollArea(list, path + "ListItem");
        // Rows of 72 with a spacing of 6 repeat every 78, so the 360 high view has room for four
        // whole rows (312 with their spacing) and 48 of a fifth. The row template is loaded while
        // this tree is being built, so it has to be registered by then.
        list.Add<VerticalPoolGroup>([](VerticalPoolGroup& g) {
            g.m_CellSize = kRowSize;
            g.m_Spacing = {0, 6};
            g.m_CellPrefabs = {engine::Resources::LoadTemplate(SettingsTemplates::kItemFAQPath)};
        });
        // The pool group shares its node with the scroll view made by ScrollArea, hence the
        // reference to its own path.
        list.Ref(&VerticalPoolGroup::m_ScrollRect, path + "ListItem");
    });
    // The detail view lies over the list.
    f.Child("Content", [&path](TreeBuilder& d) {
        Centre(d, {100, 0}, {kRowSize.x, 360});
        // Inactive at first, which leaves the list underneath visible when the panel opens.
        d.Active(false).Add<engine::Image>();
        TextChild(d, "TitleContent", {0, 150}, {480, 44}, 28);
        d.Child("ScrollContent", [&path](TreeBuilder& s) {
            Centre(s, {0, -30}, {kRowSize.x - 20, 290});
            ScrollArea(s, path + "Content/ScrollContent", [](TreeBuilder& content) {
                content.Child("TextContent", [](TreeBuilder& t) {
                    // Full width, hung from the top edge, and at first as tall as the 290 high
                    // scroll area around it.
                    t.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 290});
                    t.Add<engine::Text>([](engine::Text& text) {
                        text.SetFontSize(22);
                        // The text takes no raycasts, so a drag that begins on it is left to the
                        // scroll view.
                        text.SetRaycastTarget(false);
                    });
                });
            });
        });
        ButtonChild(d, "ButtonBack", {250, 150}, {56, 56});
        // The handler belongs to the PanelSettingFAQ on the panel above, not to a component on
        // this detail node.
        FrameTemplates::BindClick(d, path + "Content/ButtonBack", &PanelSettingFAQ::ItemContentClick);
    });
    // Covers the same 560 by 360 area as the list and the detail view, so it too has to start
    // inactive.
    f.Child("ContentNotify", [](TreeBuilder& n) {
        Centre(n, {100, 0}, {kRowSize.x, 360});
        n.Active(false).Add<engine::Image>();
        TextChild(n, "TextNotify", {0, 0}, {kRowSize.x - 20, 340}, 22);
    });
}

void HelpPanel(TreeBuilder& h, const std::string& path) {
    h.Add<PanelSettingHelp>();
    ButtonChild(h, "ButtonChangePassword", {-120, -200}, {220, 56}, "TextChangePassword");
    ButtonChild(h, "ButtonFeedback", {120, -200}, {220, 56}, "TextFeedback");
    FrameTemplates::BindClick(h, path + "ButtonChangePassword", &PanelSettingHelp::ButtonChangePassword);
    FrameTemplates::BindClick(h, path + "ButtonFeedback", &PanelSettingHelp::ButtonFeedback);
    h.Child("PanelFAQ", [&path](TreeBuilder& f) {
        // Spans y -160 to 220 within the help panel. The two buttons above are 56 high around y
        // -200 and end at -172, which leaves 12 between them and the FAQ area.
        Centre(f, {0, 30}, {kBodySize.x, 380});
        FaqPanel(f, path + "PanelFAQ/");
    });
}

void RegisterSettings() {
    const std::string body = "Content/Body/";
    // The first callback works on the popup root and the second inside its "Content" node, which
    // is why paths in both begin with "Content/". The callbacks copy body because they can run
    // after this function has returned.
    RegisterDialog<PopupSettings>(
        PopupSettings::kTemplatePath, kSettingsSize,
        [body](TreeBuilder& b) {
            b.Ref(&PopupSettings::m_TabManager, "Content/TabBar")
                .Ref(&PopupSettings::m_Title, "Content/TextTitle")
                .Ref(&PopupSettings::m_body, "Content/Body")
                .Ref(&PopupSettings::m_GoPanelInfo, body + "PanelInfo")
                .Ref(&PopupSettings::m_PanelFeedback, body + "PanelFeedback")
                .Ref(&PopupSettings::m_GoPanelHelp, body + "PanelHelp");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSettings::ClosePopup);
            // The TabManager is added by the other callback, so it is looked up by path in a link
            // instead of directly. The link gives the manager this popup as its listener, and
            // returns false if either component is absent.
            b.Link("Content/TabBar", [root = b.object()](engine::SceneObject* bar) {
                auto* tabs = bar->Get<TabManager>();
                auto* popup = root->Get<PopupSettings>();
                if (!tabs || !popup) return false;
                tabs->m_Listener = static_cast<ITabListener*>(popup);
                return true;
            });
        },
        [body](TreeBuilder& c) {
            c.Child("TextTitle", [](TreeBuilder& t) {
                Centre(t, {0, 265}, {600, 48});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(32);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                    // The window opens on the info tab.
                    text.SetText(I2LanguagesHelper::GetTranslation("LBL_INFO"));
                });
            });
            ButtonChild(c, "ButtonClose", {450, 270}, {56, 56});
            c.Child("TabBar", [](TreeBuilder& bar) {
                Centre(bar, {0, 200}, {kBodySize.x, 64});
                // The opening tab is set in four places that must agree: this id, the on flag
                // passed to Tab below, the title's text above, and PanelInfo being the one body
                // panel left active.
                bar.Add<TabManager>([](TabManager& t) { t.m_CurrentTabIdActive = PopupSettings::TAB_INFO; });
                // Tabs are 180 wide and stand 200 apart, leaving gaps of 20; the row reaches from
                // -390 to 390 in a bar 900 wide, so a fifth tab would need new positions.
                const struct {
                    const char* name;
                    int id;
                    float x;
                    const char* caption;
                } tabs[] = {{"TabInfo", PopupSettings::TAB_INFO, -300, "LBL_INFO"},
                            {"TabSetting", PopupSettings::TAB_SETTING, -100, "LBL_SETTINGS"},
                            {"TabFeedback", PopupSettings::TAB_FEEDBACK, 100, "LBL_FEED_BACK"},
                            {"TabHelp", PopupSettings::TAB_HELP, 300, "LBL_HELP"}};
                for (const auto& tab : tabs) {
                    const std::string at = std::string("Content/TabBar/") + tab.name;
                    Tab(bar, tab.name, at, tab.id, {tab.x, 0}, tab.id == PopupSettings::TAB_INFO,
                        tab.caption);
                    // Each link adds its own button to the manager's list. A tab made without this
                    // step would be drawn but missing from m_LstButtonTab.
                    bar.Link(at, [owner = bar.object()](engine::SceneObject* target) {
                        auto* tabs = owner->Get<TabManager>();
                        auto* button = target->Get<TabButton>();
                        if (!tabs || !button) return false;
                        tabs->m_LstButtonTab.emplace_back(button);
                        return true;
                    });
                }
            });
            // The three panels fill the same area, so those that are not the opening one start
            // inactive. There are four tabs, and TAB_SETTING has no panel node of its own here.
            c.Child("Body", [body](TreeBuilder& b) {
                Centre(b, {0, -60}, kBodySize);
                b.Child("PanelInfo", [body](TreeBuilder& p) {
                    p.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    AccountPanel(p, body + "PanelInfo/");
                });
                b.Child("PanelFeedback", [body](TreeBuilder& p) {
                    p.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                    p.Add<PanelFeedback>();
                    p.Ref(&PanelFeedback::m_InputText, body + "PanelFeedback/InputText");
                    FeedbackControls(p, body + "PanelFeedback/");
                });
                b.Child("PanelHelp", [body](TreeBuilder& p) {
                    p.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                    HelpPanel(p, body + "PanelHelp/");
                });
            });
        });
}

void RegisterFeedback() {
    RegisterDialog<PopupFeedBack>(
        PopupFeedBack::kTemplatePath, {720, 420},
        [](TreeBuilder& b) {
            // The box on the popup's own object: its close and the server's thanks remove the popup.
            b.Add<PanelFeedback>();
            b.Ref(&PanelFeedback::m_InputText, "Content/InputText");
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 175}, {560, 44}, 30);
            Translated(c, "Content/TextTitle", "LBL_FEED_BACK");
            FeedbackControls(c, "Content/");
        });
}

void RegisterChangeLanguage() {
    RegisterDialog<PopupChangeLanguage>(
        PopupChangeLanguage::kTemplatePath, {560, 400},
        [](TreeBuilder& b) {
            b.Ref(&PopupChangeLanguage::m_TfContainer, "Content/Container");
            // The result of Get is used without a check, so this relies on RegisterDialog having
            // put PopupChangeLanguage on the root before calling back. It also needs the row
            // template registered already.
            b.object()->Get<PopupChangeLanguage>()->m_PrefabButtonLanguage =
                engine::Resources::LoadTemplate(PopupChangeLanguage::kRowTemplatePath);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupChangeLanguage::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 160}, {480, 44}, 30);
            ButtonChild(c, "ButtonClose", {250, 170}, {56, 56});
            c.Child("Container", [](TreeBuilder& list) {
                Centre(list, {0, -30}, {440, 260});
                // Without forced expansion the rows keep their height and are not spread over the
                // container. At 80 each plus 12 between them, two rows take 172 of the 260, while
                // three would need 264.
                list.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& v) {
                    v.SetSpacing(12);
                    v.SetChildForceExpandHeight(false);
                });
            });
        });
}

void RegisterLanguageRow() {
    engine::Templates::Register(PopupChangeLanguage::kRowTemplatePath, [](TreeBuilder& row) {
        Centre(row, {0, 0}, {440, 80});
        Faces::Add(row, Faces::kCell, true);
        row.Add<engine::Button>().Add<ButtonLanguage>();
        // The row is a template root itself, so its paths start at its own children with no
        // "Content/" in front.
        row.Ref(&ButtonLanguage::m_ImageFlag, "ImageFlag")
            .Ref(&ButtonLanguage::m_TextName, "TextName")
            .Ref(&ButtonLanguage::m_GoTick, "Tick");
        ImageChild(row, "ImageFlag", {-160, 0}, {72, 48});
        TextChild(row, "TextName", {0, 0}, {220, 40}, 26);
        row.Child("Tick", [](TreeBuilder& tick) {
            Centre(tick, {170, 0}, {48, 48});
            // Hidden in the template; ButtonLanguage holds it as m_GoTick and can show it on a
            // single row.
            tick.Active(false);
            Faces::Add(tick, Faces::kCheck);
        });
        FrameTemplates::BindClick(row, "", &ButtonLanguage::OnClick);
    });
}

void RegisterChangePass() {
    // Registered directly and not through RegisterDialog, so the backdrop, the canvas, the
    // TweenPopup and the "Content" node that dialogs otherwise share are put together here.
    engine::Templates::Register(PopupChangePass::kTemplatePath, [](TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        // Its own sorting canvas: ShowUp gives it the next popup order.
        b.Add<engine::Canvas>([](engine::Canvas& canvas) { canvas.SetOverrideSorting(true); });
        // A nested canvas needs a raycaster of its own for the controls on it to receive clicks.
        b.Add<engine::GraphicRaycaster>().Add<PopupChangePass>();
        b.Add<TweenPopup>([](TweenPopup& t) { t.m_ShowOnStart = true; });
        b.Ref(&TweenPopup::m_RectContent, "Content")
            .Ref(&PopupChangePass::m_InputOldPass, "Content/InputOldPass")
            .Ref(&PopupChangePass::m_InputNewPass, "Content/InputNewPass")
            .Ref(&PopupChangePass::m_InputConfirm, "Content/InputConfirm");
        // The root carries two components that share the work: PopupChangePass handles the change,
        // while the close button goes straight to the TweenPopup.
        FrameTemplates::BindClick(b, "Content/ButtonChange", &PopupChangePass::ChangeClick);
        FrameTemplates::BindClick(b, "Content/ButtonClose", &TweenPopup::onCloseUI);
        b.Child("Content", [](TreeBuilder& c) {
            Centre(c, {0, 0}, {620, 460});
            c.Add<engine::Image>();
            TextChild(c, "TextTitle", {0, 190}, {520, 44}, 30);
            // All three inputs use the password type, so what is typed is masked. They are 60 high
            // and 80 apart, which leaves gaps of 20.
            const auto password = engine::InputField::ContentType::Password;
            Input(c, "InputOldPass", "Content/InputOldPass", {0, 100}, {440, 60}, password);
            Input(c, "InputNewPass", "Content/InputNewPass", {0, 20}, {440, 60}, password);
            Input(c, "InputConfirm", "Content/InputConfirm", {0, -60}, {440, 60}, password);
            ButtonChild(c, "ButtonChange", {0, -170}, {220, 72}, "TextChange");
            ButtonChild(c, "ButtonClose", {280, 200}, {56, 56});
        });
    });
}

void RegisterSafeArea() {
    FrameTemplates::RegisterOverlay(PopupSafeArea::kTemplatePath, [](TreeBuilder& b) {
        b.Add<PopupSafeArea>();
        // An overlay has no "Content" node here, so the paths name children of the root directly.
        b.Ref(&PopupSafeArea::m_Text, "Text")
            .Ref(&PopupSafeArea::m_GoTopLeft, "TopLeft")
            .Ref(&PopupSafeArea::m_GoBottomRight, "BottomRight");
        // Corner markers placed from the canvas centre.
        ImageChild(b, "TopLeft", {0, 0}, {24, 24});
        ImageChild(b, "BottomRight", {0, 0}, {24, 24});
        TextChild(b, "Text", {0, 0}, {600, 400}, 20);
        ButtonChild(b, "ButtonClose", {0, -260}, {200, 64}, "TextClose");
        FrameTemplates::BindClick(b, "ButtonClose", &PopupSafeArea::ButtonCloseClick);
    });
}

void RegisterItemFAQ() {
    engine::Templates::Register(SettingsTemplates::kItemFAQPath, [](TreeBuilder& b) {
        Centre(b, {0, 0}, kRowSize);
        b.Add<engine::Image>().Add<engine::Button>().Add<ItemFAQController>();
        b.Ref(&ItemFAQController::m_Label, "TextLabel");
        // Taking 40 off the width and 10 off the height gives a 520 by 62 label, a margin of 20 at
        // each side and 5 above and below.
        TextChild(b, "TextLabel", {0, 0}, {kRowSize.x - 40, kRowSize.y - 10}, 24);
        FrameTemplates::BindClick(b, "", &ItemFAQController::ItemClick);
    });
}

}  // namespace

// Brings its FAQ row along, so the window can be built even if RegisterAll has not been called.
void PopupSettings::RegisterTemplate() {
    RegisterItemFAQ();
    RegisterSettings();
}
void PopupFeedBack::RegisterTemplate() { RegisterFeedback(); }
// The row goes first because the popup's builder loads it by path.
void PopupChangeLanguage::RegisterTemplate() {
    RegisterLanguageRow();
    RegisterChangeLanguage();
}
void PopupChangePass::RegisterTemplate() { RegisterChangePass(); }
void PopupSafeArea::RegisterTemplate() { RegisterSafeArea(); }

namespace SettingsTemplates {

void RegisterAll() {
    // The row first: the settings window's list loads it when it is built.
    RegisterItemFAQ();
    RegisterSettings();
    RegisterFeedback();
    // Must likewise be registered by the time the language popup is built, since that popup takes
    // its row prefab from this template.
    RegisterLanguageRow();
    RegisterChangeLanguage();
    RegisterChangePass();
    RegisterSafeArea();
}

}  // namespace SettingsTemplates
