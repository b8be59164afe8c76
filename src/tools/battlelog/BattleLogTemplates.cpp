/*
 * Builds the object tree of the battle-log scene in code and registers it as a template and a
 * scene. Small helpers add captioned buttons, inputs, dropdowns and tabs; Hub, AddGroup, Tower and
 * Reviews use them to lay out the panels, and RegisterTemplate runs these four on one root.
 * Objects are wired by path from that root, so a renamed child must be renamed in each path that
 * names it. Lambdas given to Child capture by reference and rely on running before Child returns,
 * while those given to Link hold what they need by value.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Dropdown.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "tools/battlelog/BattleLogPanels.h"
#include "tools/battlelog/ItemBattleLog.h"

namespace {

using engine::TreeBuilder;
using engine::Vec2;
using namespace DialogTemplates;

// Sets the caption of the text at path (from the template root).
void Caption(TreeBuilder& b, const std::string& path, std::string caption) {
    // The caption is moved into the callback, so it does not depend on the caller's string staying
    // alive. An object without a Text component makes the link return false.
    b.Link(path, [caption = std::move(caption)](engine::SceneObject* go) {
        auto* text = go->Get<engine::Text>();
        if (text) text->SetText(caption);
        return text != nullptr;
    });
}

// A captioned button at path `at` (from the root) whose click reaches method of the nearest T above it.
template <class T>
void Button(TreeBuilder& parent, TreeBuilder& root, const std::string& at, const std::string& name,
            Vec2 position, const std::string& caption, void (T::*method)()) {
    // The path prefix must end in a slash or be empty: "FormAttack/" and "ButtonAttack" give
    // "FormAttack/ButtonAttack". The child name "Text" passed here has to agree with the caption
    // path two lines below.
    ButtonChild(parent, name, position, {200, 56}, "Text");
    FrameTemplates::BindClick(root, at + name, method);
    Caption(root, at + name + "/Text", caption);
}

// An input with its label on the left.
void Input(TreeBuilder& parent, TreeBuilder& root, const std::string& at, const std::string& name,
           Vec2 position, const std::string& label) {
    // The label sits 260 to the left of the input: an input at x 80 has its label at -180. Half of
    // each width adds up to 250, which leaves 10 units between them.
    TextChild(parent, "Label" + name, {position.x - 260, position.y}, {240, 50}, 22);
    Caption(root, at + "Label" + name, label);
    parent.Child(name, [&](TreeBuilder& in) {
        Centred(in, position, {260, 50});
        in.Add<engine::Image>().Add<engine::InputField>();
        TextChild(in, "Text", {0, 0}, {250, 46}, 22);
        // The path is the full one from the root, although the reference is declared on the
        // child's own builder.
        in.Ref(&engine::InputField::textComponent, at + name + "/Text");
    });
}

// Adds the control and its caption text but no options; the tower dropdown gets its own in a link
// in Tower.
void Dropdown(TreeBuilder& parent, TreeBuilder& root, const std::string& at, const std::string& name,
              Vec2 position, const std::string& label) {
    TextChild(parent, "Label" + name, {position.x - 260, position.y}, {240, 50}, 22);
    Caption(root, at + "Label" + name, label);
    parent.Child(name, [&](TreeBuilder& d) {
        Centred(d, position, {260, 50});
        d.Add<engine::Image>().Add<engine::Dropdown>();
        TextChild(d, "Label", {0, 0}, {250, 46}, 22);
        d.Ref(&engine::Dropdown::captionText, at + name + "/Label");
    });
}

// A panel over the hub's lower part, hidden until shown.
void Panel(TreeBuilder& b, const std::string& name, Vec2 position, Vec2 size,
           const std::function<void(TreeBuilder&)>& fill) {
    // fill receives the panel's builder, so what it adds becomes a child of the panel, while the
    // paths it wires still need the panel's name in front.
    b.Child(name, [&](TreeBuilder& p) {
        Centred(p, position, size);
        p.Add<engine::Image>();
        fill(p);
    });
}

void Tab(TreeBuilder& bar, const std::string& name, int id, Vec2 position, const std::string& caption,
         TreeBuilder& root) {
    const std::string path = "TabBar/" + name;
    bar.Child(name, [&](TreeBuilder& t) {
        Centred(t, position, {200, 56});
        t.Add<engine::Image>().Add<engine::Button>();
        // The id stored here is what identifies the tab; the object name only serves the paths.
        t.Add<TabButton>([id](TabButton& tab) { tab.m_ButtonTabId = id; });
        // Both paths name children that the loop below creates, so the names there and here must
        // stay the same.
        t.Ref(&TabButton::m_GoOn, path + "/On").Ref(&TabButton::m_GoOff, path + "/Off");
        for (const char* look : {"On", "Off"})
            t.Child(look, [](TreeBuilder& l) {
                l.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                // The two looks cover the whole tab. With raycasts off they do not take the
                // pointer hit in front of the tab's own Image.
                l.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
            });
        TextChild(t, "Text", {0, 0}, {200, 56}, 22);
    });
    Caption(root, path + "/Text", caption);
}

void Hub(TreeBuilder& b) {
    b.Child("TabBar", [&](TreeBuilder& bar) {
        Centred(bar, {0, 280}, {900, 60});
        bar.Add<TabManager>();
        // Tabs are 200 wide and placed 220 apart, from -330 to 330, which leaves 20 units between
        // neighbours. A fifth tab would need new positions and a wider bar than 900.
        Tab(bar, "TabAttack", PanelInfoBattleLog::TAB_ATTACK, {-330, 0}, "Attack", b);
        Tab(bar, "TabReview", PanelInfoBattleLog::TAB_REVIEW, {-110, 0}, "Review", b);
        Tab(bar, "TabAddGroup", PanelInfoBattleLog::TAB_ADD_GROUP, {110, 0}, "Add group", b);
        Tab(bar, "TabTower", PanelInfoBattleLog::TAB_TOWER, {330, 0}, "Tower", b);
    });
    // Collects the tab buttons from the bar's children, skipping a child without a TabButton. The
    // list follows child order, which here equals the order of the tab ids 0 to 3. Without a
    // TabManager the link fails.
    b.Link("TabBar", [](engine::SceneObject* bar) {
        auto* tabs = bar->Get<TabManager>();
        if (!tabs) return false;
        std::vector<TabButton*> buttons;
        for (int i = 0; i < bar->childCount(); ++i)
            if (auto* tab = bar->GetChild(i)->Get<TabButton>()) buttons.push_back(tab);
        tabs->SetListButtonTab(buttons);
        return true;
    });
    // Both forms, the group editor and the tower form use the same position and size, so two of
    // them shown together would cover each other.
    Panel(b, "FormAttack", {0, -20}, {900, 480}, [&](TreeBuilder& f) {
        const std::string at = "FormAttack/";
        Input(f, b, at, "InputUserId", {80, 150}, "User id");
        Dropdown(f, b, at, "DropdownGroup", {80, 80}, "Battle group");
        Input(f, b, at, "InputNumberAtk", {80, 10}, "Attacks");
        Button(f, b, at, "ButtonAttack", {-110, -120}, "Attack",
               &PanelInfoBattleLog::ButtonAttackBattleClick);
        Button(f, b, at, "ButtonInfo", {110, -120}, "Groups", &PanelInfoBattleLog::ButtonInfoClick);
    });
    Panel(b, "FormReview", {0, -20}, {900, 480}, [&](TreeBuilder& f) {
        const std::string at = "FormReview/";
        Input(f, b, at, "InputGroupBattle", {80, 100}, "Battle log id");
        Button(f, b, at, "ButtonReview", {0, -60}, "Review", &PanelInfoBattleLog::ButtonReviewBattleClick);
    });
    // Parent and root are the same builder here and the path prefix is empty, because the button
    // hangs directly on the root.
    Button(b, b, "", "ButtonBack", {-460, -290}, "Back", &PanelInfoBattleLog::ButtonBackClick);
    // Needs both the dropdown and a PanelInfoBattleLog above it, and returns false if either is
    // absent.
    b.Link("FormAttack/DropdownGroup", [](engine::SceneObject* go) {
        auto* dropdown = go->Get<engine::Dropdown>();
        engine::Ref<PanelInfoBattleLog> hub(go->FindInParents<PanelInfoBattleLog>());
        if (!dropdown || !hub) return false;
        // The listener keeps its own Ref and tests it on each change, because the dropdown's event
        // may fire when the hub is gone. The new index is dropped, as DropdownClick takes no
        // argument.
        dropdown->onValueChanged.AddListener([hub](int) {
            if (hub) hub->DropdownClick();
        });
        return true;
    });
    // These members belong to the component on the root, which RegisterTemplate adds before it
    // calls Hub.
    b.Ref(&PanelInfoBattleLog::m_TabManager, "TabBar")
        .Ref(&PanelInfoBattleLog::m_GoFormAttack, "FormAttack")
        .Ref(&PanelInfoBattleLog::m_GoFormReview, "FormReview")
        .Ref(&PanelInfoBattleLog::m_InUserId, "FormAttack/InputUserId")
        .Ref(&PanelInfoBattleLog::m_InNumberAtk, "FormAttack/InputNumberAtk")
        .Ref(&PanelInfoBattleLog::m_DropdownGroup, "FormAttack/DropdownGroup")
        .Ref(&PanelInfoBattleLog::m_InGroupBattle, "FormReview/InputGroupBattle");
}

void AddGroup(TreeBuilder& b) {
    b.Child("PanelAddGroup", [&](TreeBuilder& p) {
        const std::string at = "PanelAddGroup/";
        Centred(p, {0, -20}, {900, 480});
        // The component has to sit on this object or above it, because the buttons below look for
        // the nearest PanelAddGroup among their parents.
        p.Add<engine::Image>().Add<PanelAddGroup>();
        Input(p, b, at, "InputID", {0, 170}, "User id");
        Button(p, b, at, "ButtonAddId", {280, 170}, "Add id", &PanelAddGroup::ButtonAddIdClick);
        Button(p, b, at, "ButtonDelId", {280, 100}, "Remove last", &PanelAddGroup::ButtonDelIdClick);
        TextChild(p, "TextListId", {0, 40}, {800, 80}, 22);
        Input(p, b, at, "InputDesc", {0, -50}, "Description");
        Button(p, b, at, "ButtonAddGroup", {-110, -170}, "Add group", &PanelAddGroup::ButtonAddGroupClick);
        Button(p, b, at, "ButtonHelp", {110, -170}, "Help", &PanelAddGroup::ButtonHelpClicl);
        Button(p, b, at, "ButtonClose", {340, -170}, "Close", &PanelAddGroup::ButtonCloseClick);
        // The reference paths reuse the names given to Input and TextChild above; the "Label"
        // objects beside the inputs need no reference.
        p.Ref(&PanelAddGroup::m_TextID, at + "InputID")
            .Ref(&PanelAddGroup::m_TextDesc, at + "InputDesc")
            .Ref(&PanelAddGroup::m_TextListId, at + "TextListId");
    });
}

void Tower(TreeBuilder& b) {
    b.Child("PanelAttackTower", [&](TreeBuilder& p) {
        const std::string at = "PanelAttackTower/";
        Centred(p, {0, -20}, {900, 480});
        // As in AddGroup, the panel carries its own component, so its attack button reaches this
        // class and not the hub's method of the same name.
        p.Add<engine::Image>().Add<PanelAttackTower>();
        Dropdown(p, b, at, "Dropdown", {80, 170}, "Tower");
        Input(p, b, at, "InputUserId", {80, 100}, "User id");
        Input(p, b, at, "InputTowerLevel", {80, 30}, "Level");
        Input(p, b, at, "InputNumberAttack", {80, -40}, "Attacks");
        Button(p, b, at, "ButtonAttack", {0, -160}, "Attack", &PanelAttackTower::ButtonAttackBattleClick);
        p.Ref(&PanelAttackTower::m_Dropdown, at + "Dropdown")
            .Ref(&PanelAttackTower::m_UserId, at + "InputUserId")
            .Ref(&PanelAttackTower::m_TowerLevel, at + "InputTowerLevel")
            .Ref(&PanelAttackTower::m_NumberAttack, at + "InputNumberAttack");
    });
    // The towers of the tower mode, 1 to 3.
    b.Link("PanelAttackTower/Dropdown", [](engine::SceneObject* go) {
        auto* dropdown = go->Get<engine::Dropdown>();
        if (!dropdown) return false;
        // Options count from 0 while the towers count from 1: the entry "2" has index 1, so an
        // index needs 1 added to give the tower.
        dropdown->AddOptions(std::vector<std::string>{"1", "2", "3"});
        // Comes after the options are added, so the caption shows an entry of the new list.
        dropdown->RefreshShownValue();
        return true;
    });
}

// A full-screen panel over the hub with a back button and a list of cells.
template <class T>
void ListPanel(TreeBuilder& b, const std::string& name, const std::string& cell, Vec2 cellSize,
               const std::function<void(TreeBuilder&, const std::string&)>& more) {
    // T must have a ButtonBackClick method without arguments and an m_Pool member, or the template
    // does not compile. The component is added before the button and the references that rely on
    // it.
    b.Child(name, [&](TreeBuilder& p) {
        const std::string at = name + "/";
        p.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        p.Add<engine::Image>().Add<T>();
        // The viewport is 470 high, so without spacing it shows a little over two cells of height
        // 200, or almost six of height 80.
        VerticalPoolGroupTemplates::ListChild(p, at + "List", {0, -60}, {1040, 470}, cellSize, cell);
        Button(p, b, at, "ButtonBack", {-440, 280}, "Back", &T::ButtonBackClick);
        p.Ref(&T::m_Pool, at + "List");
        // Runs last and inside the same Child call, so the extra parts become children of this
        // panel and can use its path prefix.
        more(p, at);
    });
}

void Reviews(TreeBuilder& b) {
    ListPanel<PanelHistory>(b, "PanelHistory", ItemBattleLog::kTemplatePath, {1000, 200},
                            [&](TreeBuilder& p, const std::string& at) {
                                TextChild(p, "TextHeader", {0, 280}, {600, 50}, 28);
                                // The header's path starts with this panel's name, while the other
                                // two name panels under the root that are created further down.
                                // References may therefore point ahead of the building order.
                                p.Ref(&PanelHistory::m_TextHeader, at + "TextHeader")
                                    .Ref(&PanelHistory::m_PanelHistoryDetail, "PanelHistoryDetail")
                                    .Ref(&PanelHistory::m_PanelResult, "PanelResult");
                            });
    ListPanel<PanelHistoryDetail>(b, "PanelHistoryDetail", ItemBattleLogDetail::kTemplatePath, {1000, 200},
                                  [&](TreeBuilder& p, const std::string&) {
                                      // Refers to the same PanelResult object as the history panel
                                      // and the hub do, so what one of them shows there replaces
                                      // what another had shown.
                                      p.Ref(&PanelHistoryDetail::m_PanelResult, "PanelResult");
                                  });
    ListPanel<PanelResult>(
        b, "PanelResult", ItemResultAll::kTemplatePath, {900, 80},
        [&](TreeBuilder& p, const std::string& at) {
            Button(p, b, at, "ButtonReplay", {440, 280}, "Replay", &PanelResult::ButtonReplayClick);
            const struct {
                const char* name;
                float x;
                const char* caption;
            } marks[] = {{"Team1Win", -200, "Win"},
                         {"Team1Lost", -200, "Lose"},
                         {"Team2Win", 200, "Win"},
                         {"Team2Lost", 200, "Lose"}};
            // Each side gets both a win and a lose mark at the same spot, x -200 for team 1 and
            // 200 for team 2. They are separate objects with their own references so that one of
            // each pair can be hidden.
            for (const auto& m : marks) {
                TextChild(p, m.name, {m.x, 280}, {160, 50}, 26);
                Caption(b, at + m.name, m.caption);
            }
            // Created as an empty container, since the number of turns depends on the result being
            // shown.
            p.Child("Columns", [](TreeBuilder& c) { Centred(c, {0, 220}, {1000, 50}); });
            p.Ref(&PanelResult::m_ButtonReplay, at + "ButtonReplay")
                .Ref(&PanelResult::m_Team1Win, at + "Team1Win")
                .Ref(&PanelResult::m_Team1Lost, at + "Team1Lost")
                .Ref(&PanelResult::m_Team2Win, at + "Team2Win")
                .Ref(&PanelResult::m_Team2Lost, at + "Team2Lost")
                .Ref(&PanelResult::m_Columns, at + "Columns")
                .Ref(&PanelResult::m_PanelOneHero, "PanelResultOneHero");
        });
    // Takes one hero's values, so its cells are the lowest of the four lists: 40 units high,
    // nearly twelve to a viewport without spacing.
    ListPanel<PanelResultOneHero>(
        b, "PanelResultOneHero", ItemSilder::kTemplatePath, {700, 40},
        [&](TreeBuilder& p, const std::string& at) {
            p.Child("ImageHead", [](TreeBuilder& head) {
                Centred(head, {0, 280}, {64, 64});
                // No Image is added explicitly to this object, so the m_ImageHead reference below
                // depends on Faces::Add putting one there.
                Faces::Add(head, Faces::kFrameBack);
            });
            p.Child("Turns", [](TreeBuilder& c) { Centred(c, {0, 220}, {1000, 50}); });
            p.Ref(&PanelResultOneHero::m_ImageHead, at + "ImageHead")
                .Ref(&PanelResultOneHero::m_Turns, at + "Turns");
        });
}

}  // namespace

// Registers the four cell templates along with the panel's own, because the lists in Reviews refer
// to them by path. One call thus covers what the scene needs from these classes.
void PanelInfoBattleLog::RegisterTemplate() {
    ItemBattleLog::RegisterTemplate();
    ItemBattleLogDetail::RegisterTemplate();
    ItemResultAll::RegisterTemplate();
    ItemSilder::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The hub component goes on the root before the parts are built, so buttons and the group
        // dropdown anywhere below can find it among their parents.
        b.Add<engine::Canvas>()
            .Add<engine::GraphicRaycaster>()
            .Add<engine::Image>()
            .Add<PanelInfoBattleLog>();
        Hub(b);
        AddGroup(b);
        Tower(b);
        Reviews(b);
        // Wires the panels to the hub after all the parts are declared. Each name must match the
        // one used in AddGroup, Tower or Reviews.
        b.Ref(&PanelInfoBattleLog::m_PanelAddGroup, "PanelAddGroup")
            .Ref(&PanelInfoBattleLog::m_PanelAttackTower, "PanelAttackTower")
            .Ref(&PanelInfoBattleLog::m_PanelHistory, "PanelHistory")
            .Ref(&PanelInfoBattleLog::m_PanelHistoryDetail, "PanelHistoryDetail")
            .Ref(&PanelInfoBattleLog::m_PanelResult, "PanelResult");
    });
}

// The template has to be registered by the time this callback runs, since the scene consists of
// one instance of it.
void PanelInfoBattleLog::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kTemplatePath);
        // A failed instantiation leaves the scene without this root, and the rename is skipped
        // instead of dereferencing null.
        if (root) root->SetName("Canvas");
    });
}
