/*
 * Registers two node-tree templates: the hero cell and the line-up popup that shows such cells in
 * a scrolling grid. Each builder lays out nodes, adds components, then ties component members,
 * captions and clicks to nodes by path. Child names are relative to their parent, but those paths
 * start at the template's root, so helpers that bind inside a nested node are handed its full path
 * as well. Renaming or moving a node therefore means changing the paths that mention it.
 * RegisterAll registers the cell before the popup, whose grid loads the cell template by path.
 */
#include "formation/lineup/LineUpTemplates.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/ui/BoxAuraInBattle.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/AuraNew.h"
#include "formation/lineup/FormationButton.h"
#include "formation/lineup/FormationButtonManeger.h"
#include "formation/lineup/PanelFormationEnemy.h"
#include "formation/lineup/RuleUI.h"
#include "formation/lineup/SlotFormation.h"
#include "formation/pets/CellHeroThumbFormation.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/HeroThumbUI.h"

namespace LineUpTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;
using engine::Vec2;
using Popup = PopupFormationDynamic;

// Counts both the team's slots and the faction icons of an aura box (FactionRow), so a new value
// changes both layouts.
constexpr int kSlots = 6;
// Shared by the cell template and the grid that places the cells, which keeps the spacing of the
// grid in step with the size of the cell.
constexpr Vec2 kCellSize{100, 130};
// A slot is the card a figure stands on (its feet on the card's top edge, its name and level on the
// card); both teams stand in two columns of three, the front column nearer the middle.
constexpr Vec2 kSlotSize{140, 64};
// Distances from the panel's centre: the columns stand at x 85 and -85, and the rows at y 120, 12
// and -96. With cards 64 high, a row step of 108 leaves 44 between one card and the next.
constexpr float kSlotColumn = 85;
constexpr float kSlotTop = 120;
constexpr float kSlotRow = 108;

// T is deduced from the method pointer, so a caller names only the path and the method.
template <class T>
void ClickTo(TreeBuilder& b, const std::string& path, void (T::*method)()) {
    FrameTemplates::BindClick(b, path, method);
}

// An image child with a house face, taking no touches.
void FaceChild(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size,
               std::string_view face) {
    parent.Child(name, [&](TreeBuilder& i) {
        Centred(i, position, size);
        Faces::Add(i, face);
    });
}

// Binds the click of the Button at path to a call of the popup with a fixed argument.
void ClickWith(TreeBuilder& b, const std::string& path, void (Popup::*method)(int), int argument) {
    // The popup is found by walking up from the button, which works because the popup component
    // sits on the template's root. The link reports false when the button or the popup is missing,
    // and then no listener is added. The listener holds the popup as a Ref and tests it again at
    // the click.
    b.Link(path, [method, argument](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        engine::Ref<Popup> owner(target->FindInParents<Popup>());
        if (!button || !owner) return false;
        button->onClick.AddListener([owner, method, argument] {
            if (owner) (owner.get()->*method)(argument);
        });
        return true;
    });
}

// The translated text of key on the Text at path.
void Caption(TreeBuilder& b, const std::string& path, const std::string& key) {
    // Reports true even when the node has no Text, so a missing Text goes by silently here, unlike
    // a missing Button in ClickWith.
    b.Link(path, [key](engine::SceneObject* target) {
        if (auto* text = target->Get<engine::Text>()) text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

// The box's caption at its left and six faction icons in a row to its right, each icon appended to the
// list of the component T on the node.
template <class T>
void FactionRow(TreeBuilder& node, const std::string& at, const std::string& captionKey) {
    // The parameter at must be the full path of node itself: children are added relative to node,
    // while the caption and icon links look them up from the root. T needs an lstFaction list that
    // can take an image.
    TextChild(node, "TextAura", {-100, 0}, {92, 46}, 16);
    Caption(node, at + "/TextAura", captionKey);
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = "Faction" + std::to_string(i);
        // Icons sit 32 apart and are 28 wide: the first is centred at -28 and the last at -28 + 5
        // * 32 = 132. Its right edge at 146 still fits the 300 wide boxes, which end at 150.
        ImageChild(node, name, {-28 + i * 32.f, 0}, {28, 28});
        node.Link(at + "/" + name, [owner = node.object()](engine::SceneObject* target) {
            auto* box = owner->Get<T>();
            auto* image = target->Get<engine::Image>();
            if (!box || !image) return false;
            // The entry carries no icon number, so the list's order is simply the order in which
            // these links run.
            box->lstFaction.emplace_back(image);
            return true;
        });
    }
}

// Three components share the cell's root: HeroThumbUI has the pictures and texts,
// HeroThumbClickAble points to it, and CellHeroThumbFormation points to HeroThumbClickAble and
// takes the click. The nodes are built first and the references to them are listed at the end.
void RegisterCell() {
    engine::Templates::Register(kCellTemplatePath, [](TreeBuilder& b) {
        // Anchored and pivoted at the top left corner, like the scroll content the grid fills, so
        // cell positions count from that corner.
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, kCellSize);
        b.Add<engine::Image>().Add<engine::Button>();
        b.Add<HeroThumbUI>().Add<HeroThumbClickAble>().Add<CellHeroThumbFormation>();
        ImageChild(b, "ImageBgr", {0, 10}, {96, 96});
        ImageChild(b, "ImageThumb", {0, 10}, {90, 90});
        ImageChild(b, "ImageBorder", {0, 10}, {100, 100});
        ImageChild(b, "ImageClass", {-35, 45}, {24, 24});
        TextChild(b, "TextLevel", {30, -25}, {36, 24}, 16);
        TextChild(b, "TextName", {0, -55}, {100, 20}, 14);
        TextChild(b, "TextStamina", {-12, -25}, {44, 24}, 16);
        b.Child("Stamina", [](TreeBuilder& i) {
            Centred(i, {-42, -25}, {14, 14});
            i.Add<engine::Image>([](engine::Image& image) {
                // The whole cell is one button, so this icon must not catch touches meant for it.
                image.SetRaycastTarget(false);
                image.SetSprite(Utils::LoadSprite("IconCurrency", "icon_stamina"));
            });
        });
        ImageChild(b, "NFT", {35, 45}, {24, 24});
        // The marks over the head: in the team (a tick), locked, or dead (veiled).
        for (auto [mark, face] : {std::pair{"Check", Faces::kCheck}, std::pair{"Lock", Faces::kLock},
                                  std::pair{"Death", Faces::kVeil}})
            b.Child(mark, [face = face](TreeBuilder& m) {
                Centred(m, {0, 10}, {48, 48});
                // All three marks start hidden, so a fresh cell shows none of them until code
                // turns one on.
                m.Active(false);
                Faces::Add(m, face);
            });
        b.Child("SliderHp", [](TreeBuilder& s) {
            Centred(s, {0, -42}, {90, 10});
            Faces::Add(s, Faces::kBarBack);
            s.Add<engine::Slider>();
            // The Fill node is not made by name in this builder; the links below reach it by path
            // to give it its face.
            FrameTemplates::ProgressBarFill(s, "SliderHp");
            // The bar's own faces, in their own colours.
            for (auto [path, face] : {std::pair{"SliderHp", Faces::kBarBack},
                                      std::pair{"SliderHp/FillArea/Fill", Faces::kBarFill}})
                s.Link(path, [face = face](engine::SceneObject* target) {
                    auto* image = target->Get<engine::Image>();
                    // No Image on the node means there is nothing to dress, and the link reports
                    // failure.
                    if (!image) return false;
                    image->SetColor(engine::Color::white());
                    Faces::Set(*image, face);
                    return true;
                });
        });
        // Unlike the marks above, the team tag is not switched off here. Its node and its number
        // are both handed to CellHeroThumbFormation, as m_GoCheckTeam and m_TxtTeamIndex.
        b.Child("CheckTeam", [](TreeBuilder& t) {
            Centred(t, {35, -25}, {28, 28});
            Faces::Add(t, Faces::kTag);
            TextChild(t, "TextTeam", {0, 0}, {28, 28}, 16);
        });
        // A group of its own for RuleUI, laid over the portrait with the same centre {0, 10}. It
        // is separate from the cell's Lock and Death marks, although it uses the same lock and
        // veil faces, so the two sets can be switched independently.
        b.Child("Rule", [](TreeBuilder& r) {
            Centred(r, {0, 10}, {100, 100});
            r.Add<RuleUI>();
            ImageChild(r, "Faction", {-30, 30}, {30, 30});
            ImageChild(r, "Class", {30, 30}, {30, 30});
            // A hero the rules keep out: veiled, with a lock when the hero itself is banned; a lent hero
            // carries a "Support" tag.
            FaceChild(r, "NotAuthorized", {0, 0}, {90, 90}, Faces::kVeil);
            FaceChild(r, "Hero", {0, 0}, {40, 40}, Faces::kLock);
            r.Child("Support", [](TreeBuilder& tag) {
                Centred(tag, {0, 0}, {84, 26});
                Faces::Add(tag, Faces::kTag);
                TextChild(tag, "Text", {0, 0}, {80, 24}, 16);
            });
            Caption(r, "Rule/Support/Text", "LBL_SUPPORT_HERO");
            // These paths begin with "Rule/" because they are resolved from the cell's root, even
            // though the call is made on the Rule node.
            r.Ref(&RuleUI::m_ImgFaction, "Rule/Faction")
                .Ref(&RuleUI::m_ImgClass, "Rule/Class")
                .Ref(&RuleUI::m_GoHero, "Rule/Hero")
                .Ref(&RuleUI::m_GoSupport, "Rule/Support")
                .Ref(&RuleUI::m_GoNotAuthorized, "Rule/NotAuthorized");
        });
        // An empty path means the root itself, as for the two links between the root's own
        // components. The Check node is given to both HeroThumbUI and CellHeroThumbFormation, so
        // either of them can switch the same tick.
        b.Ref(&HeroThumbUI::m_ImgBgrThumbHero, "ImageBgr")
            .Ref(&HeroThumbUI::m_ImgThumbHero, "ImageThumb")
            .Ref(&HeroThumbUI::m_ImgBorderThumbHero, "ImageBorder")
            .Ref(&HeroThumbUI::m_ImgClass, "ImageClass")
            .Ref(&HeroThumbUI::m_TxtLevel, "TextLevel")
            .Ref(&HeroThumbUI::m_TxtHeroName, "TextName")
            .Ref(&HeroThumbUI::m_TxtStamina, "TextStamina")
            .Ref(&HeroThumbUI::m_GoStaminaIcon, "Stamina")
            .Ref(&HeroThumbUI::m_GoNFTIcon, "NFT")
            .Ref(&HeroThumbUI::m_GoCheck, "Check")
            .Ref(&HeroThumbUI::m_GoLock, "Lock")
            .Ref(&HeroThumbUI::m_GoDeath, "Death")
            .Ref(&HeroThumbUI::m_SliderHp, "SliderHp")
            .Ref(&HeroThumbClickAble::m_HeroThumbUI, "")
            .Ref(&CellHeroThumbFormation::m_HeroThumbClickAble, "")
            .Ref(&CellHeroThumbFormation::m_TxtTeamIndex, "CheckTeam/TextTeam")
            .Ref(&CellHeroThumbFormation::m_GoCheckTeam, "CheckTeam")
            .Ref(&CellHeroThumbFormation::m_GoCheck, "Check")
            .Ref(&CellHeroThumbFormation::m_RuleUI, "Rule");
        // The click goes on the root's Button, which makes the whole 100 by 130 cell the touch
        // area.
        ClickTo(b, "", &CellHeroThumbFormation::OnClick);
    });
}

// The own team: six slot marks (two columns of three, each with its placeholder) and the figures'
// container over the same rectangle.
void FormationPanel(TreeBuilder& c) {
    // Must match where RegisterPopup puts this panel, since the slot links, clicks and container
    // reference below are all built from it.
    const std::string at = "Content/PanelFormation";
    c.Child("PanelFormation", [&](TreeBuilder& p) {
        Centred(p, {-270, 70}, {420, 330});
        // Half the card's height, 32, is the distance from a card's centre up to its top edge,
        // where the feet of a figure belong.
        p.Add<PanelFormation>([](PanelFormation& panel) { panel.m_PaddingY = kSlotSize.y / 2; });
        for (int i = 0; i < kSlots; ++i) {
            const std::string name = "Slot" + std::to_string(i);
            // Slots 0 to 2 fill the column at x 85 from top to bottom, slots 3 to 5 the one at
            // -85. Slot 4, for example, has 4 % 3 = 1 and lands at {-85, 120 - 108} = {-85, 12}.
            // The panel lies left of the screen's centre, so the positive column is the front one.
            const Vec2 place{i < 3 ? kSlotColumn : -kSlotColumn, kSlotTop - (i % 3) * kSlotRow};
            p.Child(name, [&](TreeBuilder& s) {
                Centred(s, place, kSlotSize);
                Faces::Add(s, Faces::kCell, true);
                s.Add<engine::Button>();
                // The index is written into the slot here, so it does not depend on the slot's
                // place in m_LstSlot. It matches the number in the node's name.
                s.Add<SlotFormation>([i](SlotFormation& slot) { slot.m_SlotIndex = i; });
                // The empty slot's mark (hidden while a figure stands there).
                FaceChild(s, "Placeholder", {0, 0}, {44, 44}, Faces::kSlot);
            });
            // The panel is taken from the captured owner and not searched for from the slot. A
            // missing PanelFormation makes the link report false and leaves the list as it was.
            p.Link(at + "/" + name, [owner = p.object()](engine::SceneObject* target) {
                auto* panel = owner->Get<PanelFormation>();
                if (!panel) return false;
                panel->m_LstSlot.emplace_back(target);
                return true;
            });
            ClickTo(p, at + "/" + name, &SlotFormation::OnClick);
        }
        // Stretched to the panel's corners with the same centre as pivot, so a position in this
        // container means the same point as a position of a slot.
        p.Child("Heroes", [](TreeBuilder& h) { h.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); });
        p.Ref(&PanelFormation::m_TransformContainer, at + "/Heroes");
    });
}

// One copy of the action area: its button (bound to the action), title, marks, cost icons and text.
void ActionArea(TreeBuilder& parent, const std::string& at, Vec2 position, const std::string& suffix) {
    // Built twice, in the content and in the hero box. The suffix changes only the name of the
    // button node; the children keep their names in both copies, so the popup's references differ
    // just in their prefix. The path given as at has to end with that same suffix.
    parent.Child("ButtonAction" + suffix, [&](TreeBuilder& a) {
        Centred(a, position, {200, 70});
        a.Add<engine::Image>().Add<engine::Button>();
        TextChild(a, "TextAction", {0, 8}, {200, 36}, 26);
        // Both marks point on: to the fight (the last team) or to the next team.
        FaceChild(a, "Attack", {-80, 8}, {30, 30}, Faces::kArrowRight);
        FaceChild(a, "Next", {80, 8}, {30, 30}, Faces::kArrowRight);
        ImageChild(a, "IconPvp", {-20, -22}, {24, 24});
        // A fight against the campaign's and the towers' teams costs nothing the popup counts: the mark
        // the code shows for it draws nothing.
        a.Child("IconPve", [](TreeBuilder& i) {
            // Takes the same place and size as IconPvp, so swapping one for the other does not
            // move the cost text.
            Centred(i, {-20, -22}, {24, 24});
            i.Add<engine::Image>([](engine::Image& image) {
                image.SetRaycastTarget(false);
                image.SetColor(engine::Color::clear());
            });
        });
        TextChild(a, "TextCost", {20, -22}, {60, 24}, 18);
    });
    // Both copies call the same popup method, so pressing either one does the same thing.
    ClickTo(parent, at, &Popup::ButtonActionClick);
}

// The popup component sits on the root and the visible parts hang under Content. References that
// involve a single panel are tied next to it; the popup's own references, clicks and captions come
// last, once the nodes they name are described.
void RegisterPopup() {
    engine::Templates::Register(PopupFormationDynamic::kTemplatePath, [](TreeBuilder& b) {
        // A black backdrop at 75 percent opacity covers the screen behind Content.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.75f});
        b.Add<Popup>();
        b.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // The line-up fills the screen: the scene it opens over does not show through.
            Faces::Add(c, Faces::kPanel);
            FormationPanel(c);
            c.Child("PanelFormationEnemy", [](TreeBuilder& e) {
                Centred(e, {260, 70}, {480, 400});
                // The enemy panel lays out its own children and gets its full path for the same
                // reason as the helpers above: its links start at the popup's root.
                PanelFormationEnemy::Build(e, "Content/PanelFormationEnemy");
            });
            c.Child("TeamTabs", [](TreeBuilder& t) {
                // Shares the x and the width of the own team's panel, so the tabs stand straight
                // above it.
                Centred(t, {-270, 290}, {420, 50});
                t.Add<FormationButtonManeger>();
                t.Child("Group", [](TreeBuilder& g) {
                    g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    // One tab is built here, and the manager is given both this tab and the group
                    // that holds it. At x -150 and 80 wide it covers -190 to -110, near the left
                    // end of the 420 wide group.
                    g.Child("Tab", [](TreeBuilder& tab) {
                        Centred(tab, {-150, 0}, {80, 50});
                        // The tab's own image only takes the touches; its looks are On and Off.
                        tab.Add<engine::Image>(
                               [](engine::Image& image) { image.SetColor(engine::Color::clear()); })
                            .Add<engine::Button>()
                            .Add<FormationButton>();
                        // On and Off have the same place and size, so changing a tab's state swaps
                        // the picture without moving anything.
                        FaceChild(tab, "On", {0, 0}, {80, 50}, Faces::kTabOn);
                        FaceChild(tab, "Off", {0, 0}, {80, 50}, Faces::kTabOff);
                        TextChild(tab, "TextNumber", {0, 0}, {80, 50}, 24);
                        FaceChild(tab, "Notify", {32, 18}, {16, 16}, Faces::kDot);
                        const std::string at = "Content/TeamTabs/Group/Tab";
                        tab.Ref(&FormationButton::txtNumber, at + "/TextNumber")
                            .Ref(&FormationButton::imgeOn, at + "/On")
                            .Ref(&FormationButton::imgOff, at + "/Off")
                            .Ref(&FormationButton::notify, at + "/Notify");
                        ClickTo(tab, at, &FormationButton::Onclick);
                    });
                });
                t.Ref(&FormationButtonManeger::tf_GroupButton, "Content/TeamTabs/Group")
                    .Ref(&FormationButtonManeger::tbutton, "Content/TeamTabs/Group/Tab");
            });
            // The two aura boxes look alike but carry different components, AuraNew here and
            // BoxAuraInBattle for the enemy. That is why FactionRow is a template and why each box
            // binds its own click method.
            c.Child("Aura", [](TreeBuilder& a) {
                Centred(a, {-250, -100}, {300, 50});
                Faces::Add(a, Faces::kCell, true);
                a.Add<engine::Button>().Add<AuraNew>();
                FactionRow<AuraNew>(a, "Content/Aura", "LBL_AURA");
                ClickTo(a, "Content/Aura", &AuraNew::OnClickInformationNewAura);
            });
            c.Child("AuraEnemy", [](TreeBuilder& a) {
                Centred(a, {200, -100}, {300, 50});
                Faces::Add(a, Faces::kCell, true);
                a.Add<engine::Button>().Add<BoxAuraInBattle>();
                FactionRow<BoxAuraInBattle>(a, "Content/AuraEnemy", "LBL_AURA_ENEMY");
                ClickTo(a, "Content/AuraEnemy", &BoxAuraInBattle::OnClickInformationNewAura);
            });
            c.Child("PetHead", [](TreeBuilder& p) {
                Centred(p, {-520, 70}, {80, 80});
                // An empty slot until the team has a pet: a tap picks one.
                Faces::Add(p, Faces::kSlot, true);
                // The slot itself is the button. The pet's image inside takes no touches, so a tap
                // still reaches the slot once a pet is shown.
                p.Add<engine::Button>().Add<PetHeadUI>();
                // Shown once the team has a pet (PetHeadUI::SetPetId).
                p.Child("ImagePet", [](engine::TreeBuilder& i) {
                    Centred(i, {0, 0}, {72, 72});
                    i.Active(false);
                    i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
                });
                p.Ref(&PetHeadUI::m_ImagePet, "Content/PetHead/ImagePet");
                ClickTo(p, "Content/PetHead", &PetHeadUI::OnClick);
            });
            TextChild(c, "TextPower", {-270, 255}, {300, 30}, 24);
            // This copy stays in the content when the hero box is not shown. The other copy
            // belongs to the box and moves with it.
            ActionArea(c, "Content/ButtonAction", {460, -100}, "");
            // Hidden at first. The popup gets both the node, to show it, and the text inside, to
            // fill it.
            c.Child("Timer", [](TreeBuilder& t) {
                Centred(t, {0, -150}, {160, 40});
                t.Active(false);
                TextChild(t, "TextTimer", {0, 0}, {160, 40}, 26);
            });
            c.Child("Pin", [](TreeBuilder& pin) {
                Centred(pin, {300, 290}, {40, 40});
                pin.Add<engine::Image>([](engine::Image& image) {
                    image.SetRaycastTarget(false);
                    image.SetSprite(Utils::LoadSprite("IconCurrency", "icon_pin"));
                });
            });
            TextChild(c, "TextEnergy", {460, -152}, {120, 30}, 20);
            // The two flags have no caption. They share one click method and are told apart by the
            // number bound to them further down.
            ButtonChild(c, "FlagGuildLeft", {-520, 240}, {50, 60});
            ButtonChild(c, "FlagGuildRight", {520, 180}, {50, 60});
            ButtonChild(c, "ButtonShowHero", {-490, -100}, {140, 56}, "TextShowHero");
            ButtonChild(c, "ButtonClear", {-20, -95}, {120, 60}, "TextClear");
            ButtonChild(c, "ButtonClose", {530, 290}, {56, 56});
            // Has the same x as BoxHero and lies 295 below the box's centre. The popup gets a
            // reference to each of the two nodes.
            ImageChild(c, "PointShowBoxHero", {0, -520}, {10, 10});
            c.Child("BoxHero", [](TreeBuilder& box) {
                Centred(box, {0, -225}, {1136, 190});
                Faces::Add(box, Faces::kPanel, true);
                box.Child("PanelHeroList", [](TreeBuilder& list) {
                    list.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    list.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<FormationHeroList>();
                    const std::string at = "Content/BoxHero/PanelHeroList";
                    // Each faction tab says its faction's name (two lines where the name has two words).
                    const std::vector<TabTemplates::Tab> factions{
                        {"TabLight", FormationHeroList::TAB_BTN_LIGHT, -225, "LBL_LIGHT"},
                        {"TabDark", FormationHeroList::TAB_BTN_DARK, -135, "LBL_DARK"},
                        {"TabShadow", FormationHeroList::TAB_BTN_SHADOW, -45, "LBL_SHADOW"},
                        {"TabForest", FormationHeroList::TAB_BTN_FOREST, 45, "LBL_FOREST"},
                        {"TabAbyss", FormationHeroList::TAB_BTN_ABYSS, 135, "LBL_ABYSS"},
                        {"TabFortress", FormationHeroList::TAB_BTN_FORTRESS, 225, "LBL_FORTRESS"}};
                    // The tabs are 90 apart and 86 wide, which leaves gaps of 4. The outer edges
                    // fall at -225 - 43 = -268 and at 268, inside the bar's 540. The tab ids are
                    // the constants of FormationHeroList, the tab listener on this node.
                    TabTemplates::TabBarChild(list, at + "/TabFaction", {-200, 70}, {540, 40}, {86, 40},
                                              factions);
                    // The tab bar makes the Text nodes, so their size is set afterwards through
                    // their paths. A tab without a Text makes its link report false.
                    for (const TabTemplates::Tab& tab : factions)
                        list.Link(at + "/TabFaction/" + tab.name + "/Text", [](engine::SceneObject* target) {
                            auto* text = target->Get<engine::Text>();
                            if (text) text->SetFontSize(16);
                            return text != nullptr;
                        });
                    // Covers exactly the rectangle of the tab bar, has no content of its own and
                    // starts hidden.
                    list.Child("PanelFilter", [](TreeBuilder& f) {
                        Centred(f, {-200, 70}, {540, 40});
                        f.Active(false);
                    });
                    // The view is 135 high and a cell 130, so one row fits and the rest of the
                    // heroes are reached by scrolling sideways.
                    RevealTemplates::BuildScrollView(
                        list, at + "/List", {-110, -25}, {900, 135}, RevealTemplates::ScrollAxis::Horizontal,
                        [](TreeBuilder& content) {
                            // Starts with no size, pinned to the top left corner, where the cells
                            // count their positions from.
                            content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
                        },
                        [at](TreeBuilder& view) {
                            // The vertical start axis with a constraint of 1 puts one cell in each
                            // column, which gives a single row. Cells repeat every 100 + 8 = 108,
                            // so eight of them take 856 of the view's 900 and part of a ninth
                            // shows at the edge.
                            view.Add<GridPoolGroup>([](GridPoolGroup& g) {
                                g.m_CellSize = kCellSize;
                                g.m_Spacing = {8, 0};
                                g.m_StartAxis = UIHelperEnum::StartAxis::Vertical;
                                g.m_ConstraintCount = 1;
                                // The cell template has to be registered by the time this runs.
                                g.m_CellPrefabs = {engine::Resources::LoadTemplate(kCellTemplatePath)};
                            });
                            view.Ref(&GridPoolGroup::m_ScrollRect, at + "/List");
                        });
                    // The List node carries both the grid and the scroll view, so two members of
                    // different types share one path.
                    list.Ref(&FormationHeroList::m_PoolHeroes, at + "/List")
                        .Ref(&FormationHeroList::m_GoScrollView, at + "/List")
                        .Ref(&FormationHeroList::m_TabClass, at + "/TabFaction")
                        .Ref(&FormationHeroList::m_PanelFilter, at + "/PanelFilter");
                });
                // Positions here count from the centre of the box: {460, -25} in a box at y -225
                // is y -250 in the content, below the first copy at -100.
                ActionArea(box, "Content/BoxHero/ButtonAction2", {460, -25}, "2");
                ButtonChild(box, "ButtonHideHero", {530, 70}, {50, 40});
            });
        });
        // The two copies of the action area have equal child names, so a prefix is all that
        // separates the members from their counterparts ending in 2.
        const std::string a1 = "Content/ButtonAction/";
        const std::string a2 = "Content/BoxHero/ButtonAction2/";
        // Each pair ties a popup member to a node by its path from the root. A member ending in 2
        // must take the a2 path, or the popup would update one copy twice and leave the other
        // stale.
        b.Ref(&Popup::m_GoContent, "Content")
            .Ref(&Popup::m_PanelHeroList, "Content/BoxHero/PanelHeroList")
            .Ref(&Popup::m_PanelFormation, "Content/PanelFormation")
            .Ref(&Popup::m_PanelFormationEnemy, "Content/PanelFormationEnemy")
            .Ref(&Popup::m_FormaitonManeger, "Content/TeamTabs")
            .Ref(&Popup::m_Aura, "Content/Aura")
            .Ref(&Popup::m_Aura2, "Content/AuraEnemy")
            .Ref(&Popup::m_PetHeadUI, "Content/PetHead")
            .Ref(&Popup::m_TxtPower, "Content/TextPower")
            .Ref(&Popup::m_TxtAction, a1 + "TextAction")
            .Ref(&Popup::m_TxtAction2, a2 + "TextAction")
            .Ref(&Popup::go_Attack, a1 + "Attack")
            .Ref(&Popup::go_Next, a1 + "Next")
            .Ref(&Popup::go_Attack2, a2 + "Attack")
            .Ref(&Popup::go_Next2, a2 + "Next")
            .Ref(&Popup::m_ImgCostPvp, a1 + "IconPvp")
            .Ref(&Popup::m_ImgCostPvp2, a2 + "IconPvp")
            .Ref(&Popup::m_GoCostPve, a1 + "IconPve")
            .Ref(&Popup::m_GoCostPve2, a2 + "IconPve")
            .Ref(&Popup::m_TxtCost, a1 + "TextCost")
            .Ref(&Popup::m_TxtCost2, a2 + "TextCost")
            .Ref(&Popup::m_GoBoxFormationHero, "Content/BoxHero")
            .Ref(&Popup::m_GoPointShowBoxHero, "Content/PointShowBoxHero")
            .Ref(&Popup::m_GoButtonAction, "Content/ButtonAction")
            .Ref(&Popup::m_BtnShowHero, "Content/ButtonShowHero")
            .Ref(&Popup::m_GoTimer, "Content/Timer")
            .Ref(&Popup::m_TxtTimer, "Content/Timer/TextTimer")
            .Ref(&Popup::m_GoPin, "Content/Pin")
            .Ref(&Popup::m_TxtEnergy, "Content/TextEnergy")
            .Ref(&Popup::m_ImgGuildSkillLeft, "Content/FlagGuildLeft")
            .Ref(&Popup::m_ImgGuildSkillRight, "Content/FlagGuildRight");
        // These methods take no argument and go through ClickTo; the flags need a fixed number, 0
        // for left and 1 for right, and go through ClickWith.
        ClickTo(b, "Content/ButtonShowHero", &Popup::OnClickShowHeroList);
        ClickTo(b, "Content/BoxHero/ButtonHideHero", &Popup::OnClickHideHeroList);
        ClickTo(b, "Content/ButtonClear", &Popup::OnClikcClear);
        ClickTo(b, "Content/ButtonClose", &Popup::ClosePopup);
        ClickWith(b, "Content/FlagGuildLeft", &Popup::OnClickDetailGuildSkill, 0);
        ClickWith(b, "Content/FlagGuildRight", &Popup::OnClickDetailGuildSkill, 1);
        // The text nodes carry the names given to ButtonChild above. The close and hide buttons
        // were given no such name and get no caption.
        Caption(b, "Content/ButtonShowHero/TextShowHero", "LBL_HEROES");
        Caption(b, "Content/ButtonClear/TextClear", "LBL_CLEAR");
    });
}

}  // namespace

// Has to run before the popup is built from its template path.
void RegisterAll() {
    RegisterCell();
    RegisterPopup();
}

}  // namespace LineUpTemplates
