/*
 * Builds and runs a scene of two panels under one tab bar: summoning by faction, and replacing a
 * hero. RegisterScene registers the hero card first, then the layout that loads this card for its
 * scrolling list, then the scene name over the layout. The Build functions fill one panel each and
 * link fields by path from the template root, so a child's name and the paths that mention it must
 * change together. At run time OnTabClick is the one place that switches panels and points the
 * help button at the matching text; Start calls it to open the orb tab.
 */
#include "shop/summon/SummonOrbScene.h"

#include <string>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/HeroStars.h"
#include "heroes/HeroThumbUI.h"
#include "heroes/PanelHeroList.h"
#include "shop/summon/BoxOrbSummon.h"
#include "shop/summon/BoxReplacement.h"
#include "shop/summon/HeroReplace.h"
#include "shop/summon/SummonLayout.h"
#include "startup/TutorialAction.h"

namespace {

using engine::TreeBuilder;

// x is the centre of the badge's cell within the orb panel. Centres are 150 apart and cells 130
// wide, which leaves gaps of 20; the outer edges at -440 and 440 stay inside the 1100-wide panel.
// A seventh badge at this spacing would need the row shifted to stay centred.
struct Badge {
    const char* name;
    HeroFaction faction;
    float x;
    const char* caption;  // the faction's name, a text key
};
// The badges the orb panel offers, left to right.
constexpr Badge kBadges[] = {
    {"BadgeAbyss", HeroFaction::ABYSS, -375, "LBL_ABYSS"},
    {"BadgeForest", HeroFaction::FOREST, -225, "LBL_FOREST"},
    {"BadgeFortress", HeroFaction::FORTRESS, -75, "LBL_FORTRESS"},
    {"BadgeShadow", HeroFaction::SHADOW, 75, "LBL_SHADOW"},
    {"BadgeDark", HeroFaction::DARK, 225, "LBL_DARK"},
    {"BadgeLight", HeroFaction::LIGHT, 375, "LBL_LIGHT"},
};

// A skeleton that takes no raycasts. In the blessing panel two of them share the centres of the
// hero cards, where they would otherwise catch the pointer meant for the cards.
void Skeleton(TreeBuilder& parent, const char* name, engine::Vec2 position) {
    parent.Child(name, [position](TreeBuilder& s) {
        DialogTemplates::Centred(s, position, {260, 260});
        s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& c) { c.SetRaycastTarget(false); });
    });
}

// p must be the object named "PanelOrb" directly under the template root, because the paths below
// spell that out.
void BuildOrbPanel(TreeBuilder& p) {
    using namespace DialogTemplates;
    p.Add<BoxOrbSummon>();
    for (const Badge& badge : kBadges) {
        const std::string at = std::string("PanelOrb/") + badge.name;
        const HeroFaction faction = badge.faction;
        // The path, faction, position and caption are captured by value, so the callback doesn't
        // depend on the loop's variables.
        p.Child(badge.name, [at, faction, x = badge.x, caption = badge.caption](TreeBuilder& c) {
            Centred(c, {x, 80}, {130, 180});
            c.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); })
                .Add<engine::Button>()
                .Add<SummonFactionSelect>([faction](SummonFactionSelect& s) { s.m_Faction = faction; });
            // The faction's badge, raised to the point when chosen.
            c.Child("Content", [faction](TreeBuilder& content) {
                Centred(content, {0, 0}, {110, 110});
                content.Add<engine::Image>([faction](engine::Image& i) {
                    i.SetSprite(ResourceHelper::LoadFactionSprite(faction, 0));
                    // The cell's own image stays the raycast target, so a tap on the badge picture
                    // reaches the button on the cell, including while the picture is raised.
                    i.SetRaycastTarget(false);
                });
            });
            // Only a position for the raise: drawn clear.
            c.Child("PointSelect", [](TreeBuilder& point) {
                // Content rests at {0, 0}, so this point stands 30 units above it.
                Centred(point, {0, 30}, {4, 4});
                point.Add<engine::Image>([](engine::Image& i) {
                    i.SetColor({1, 1, 1, 0});
                    i.SetRaycastTarget(false);
                });
            });
            // The faction's name under its badge, the chosen mark below the name.
            TextChild(c, "TextName", {0, -66}, {126, 28}, 20);
            FrameTemplates::BindCaption(c, at + "/TextName", caption);
            c.Child("ImageSelect", [](TreeBuilder& s) {
                // Ten units high and centred at -84, the mark ends at -89, just inside the cell's
                // lower edge at -90. It starts hidden, since no badge is chosen when the layout is
                // built.
                Centred(s, {0, -84}, {110, 10});
                s.Active(false);
                Faces::Add(s, Faces::kSelect);
            });
            c.Ref(&SummonFactionSelect::m_GoContent, at + "/Content")
                .Ref(&SummonFactionSelect::m_GoPointSelect, at + "/PointSelect")
                .Ref(&SummonFactionSelect::m_GoImageSelect, at + "/ImageSelect");
            FrameTemplates::BindClick(c, at, &SummonFactionSelect::OnClick);
        });
        // Registers the badge with its panel. The box is looked up from the badge through its
        // parents, which is why BoxOrbSummon has to sit on the panel above. Returning false
        // reports that the link couldn't be made, and nothing is added to the list.
        p.Link(at, [](engine::SceneObject* t) {
            auto* box = t->FindInParents<BoxOrbSummon>();
            auto* badgeSelect = t->Get<SummonFactionSelect>();
            if (!box || !badgeSelect) return false;
            box->m_ListFactionSelect.emplace_back(badgeSelect);
            return true;
        });
    }
    ButtonChild(p, "ButtonSummon1", {-150, -160}, {220, 80}, "Text");
    ButtonChild(p, "ButtonSummon10", {150, -160}, {220, 80}, "Text");
    ButtonChild(p, "ButtonInfo", {420, 200}, {56, 56});
    FrameTemplates::BindClick(p, "PanelOrb/ButtonSummon1", &BoxOrbSummon::ButtonSummon1Click);
    FrameTemplates::BindClick(p, "PanelOrb/ButtonSummon10", &BoxOrbSummon::ButtonSummon10Click);
    FrameTemplates::BindClick(p, "PanelOrb/ButtonInfo", &BoxOrbSummon::ButtonInfoClick);
}

// l is the "PanelHeroList" child of the blessing panel. It carries the PanelHeroList component,
// with the filter tabs, the scrolling row of heroes and the filter button as children.
void BuildHeroPicker(TreeBuilder& l) {
    const std::string at = "PanelBlessing/PanelHeroList";
    DialogTemplates::Centred(l, {0, -220}, {1000, 150});
    l.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPanel); }).Add<PanelHeroList>();
    // Six tabs 80 wide with centres 90 apart run from -265 to 265, inside the 540-wide bar. The
    // ids come from PanelHeroList, so the order on screen can change without affecting which
    // faction a tab selects.
    TabTemplates::TabBarChild(l, at + "/PanelFilter", {0, 100}, {540, 40}, {80, 40},
                              {{"TabLight", PanelHeroList::TAB_BTN_LIGHT, -225},
                               {"TabDark", PanelHeroList::TAB_BTN_DARK, -135},
                               {"TabShadow", PanelHeroList::TAB_BTN_SHADOW, -45},
                               {"TabForest", PanelHeroList::TAB_BTN_FOREST, 45},
                               {"TabAbyss", PanelHeroList::TAB_BTN_ABYSS, 135},
                               {"TabFortress", PanelHeroList::TAB_BTN_FORTRESS, 225}});
    RevealTemplates::BuildScrollView(
        l, at + "/ScrollView", {0, 0}, {960, 140}, RevealTemplates::ScrollAxis::Horizontal,
        [](TreeBuilder& content) {
            content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
        },
        [at](TreeBuilder& view) {
            view.Add<HorizontalPoolGroup>([](HorizontalPoolGroup& g) {
                // Must equal the card's size in RegisterHeroCard, also {110, 130}; change both
                // together or the cards will no longer match the cells they are laid out in. The
                // height also has to fit the 140-high scroll view.
                g.m_CellSize = {110, 130};
                // The card is looked up by path while the layout is being built, so its template
                // has to be registered by then. RegisterScene sees to that by calling
                // RegisterHeroCard first.
                g.m_CellPrefabs = {engine::Resources::LoadTemplate(SummonOrbScene::kHeroCardPath)};
            });
            view.Ref(&HorizontalPoolGroup::m_ScrollRect, at + "/ScrollView");
        });
    DialogTemplates::ButtonChild(l, "ButtonFilter", {470, 100}, {56, 40});
    FrameTemplates::BindClick(l, at + "/ButtonFilter", &PanelHeroList::ButtonFilterClick);
    // Two objects are linked twice: "ScrollView" serves as the pool and as a plain object, and
    // "PanelFilter" likewise backs both m_TabClass and m_PanelFilter. Moving either one means
    // updating both of its links.
    l.Ref(&PanelHeroList::m_PoolHeroes, at + "/ScrollView")
        .Ref(&PanelHeroList::m_TabClass, at + "/PanelFilter")
        .Ref(&PanelHeroList::m_PanelFilter, at + "/PanelFilter")
        .Ref(&PanelHeroList::m_GoScrollView, at + "/ScrollView")
        .Ref(&PanelHeroList::m_GoButtonShowFilter, at + "/ButtonFilter");
}

void BuildBlessingPanel(TreeBuilder& p) {
    using namespace DialogTemplates;
    // Two components share this panel, and both are linked to the same hero list at the end of
    // this function.
    p.Add<BoxReplacement>().Add<SummonReplaceScene>();
    // The cards are 260 wide and centred at -260 and 260, so their inner edges lie at -130 and
    // 130. The 220-wide replace button fits between them, from -110 to 110.
    for (const auto& slot : {std::pair{"HeroInput", -260.f}, std::pair{"HeroOutput", 260.f}}) {
        const std::string at = std::string("PanelBlessing/") + slot.first;
        const float x = slot.second;
        p.Child(slot.first, [at, x](TreeBuilder& h) {
            Centred(h, {x, 60}, {260, 400});
            HeroReplace::Build(h, at);
        });
    }
    Skeleton(p, "SpineInput", {-260, 60});
    Skeleton(p, "SpineOutput", {260, 60});
    Skeleton(p, "SpineArrow", {0, 60});
    // The cost, the replace button and the hero list stacked without touching, the list on the screen.
    TextChild(p, "TextBlessingCost", {0, -70}, {200, 36}, 24);
    p.Child("GroupActionReplace", [](TreeBuilder& g) {
        Centred(g, {0, -120}, {400, 60});
        ButtonChild(g, "ButtonReplace", {0, 0}, {220, 56}, "Text");
    });
    // Below the two hero cards: its buttons are wider than the gap between them. The hero list it
    // replaces is hidden while the player confirms.
    p.Child("GroupActionConfirm", [](TreeBuilder& g) {
        // The buttons reach from -230 to 230, across the cards' inner edges, so the group has to
        // sit lower: the cards end at 60 - 200 = -140 and the group begins at -200 + 40 = -160.
        Centred(g, {0, -200}, {500, 80});
        // The panel opens with the replace group showing and this one hidden. BoxReplacement holds
        // links to both groups.
        g.Active(false);
        ButtonChild(g, "ButtonOk", {-130, 0}, {200, 70}, "Text");
        ButtonChild(g, "ButtonCancel", {130, 0}, {200, 70}, "Text");
    });
    p.Child("PanelHeroList", BuildHeroPicker);
    FrameTemplates::BindClick(p, "PanelBlessing/GroupActionReplace/ButtonReplace",
                              &BoxReplacement::ButtonReplaceHeroClick);
    FrameTemplates::BindClick(p, "PanelBlessing/GroupActionConfirm/ButtonOk", &BoxReplacement::ButtonOkClick);
    FrameTemplates::BindClick(p, "PanelBlessing/GroupActionConfirm/ButtonCancel",
                              &BoxReplacement::ButtonCancelClick);
    p.Ref(&BoxReplacement::m_TextBlessingCost, "PanelBlessing/TextBlessingCost")
        .Ref(&BoxReplacement::m_HeroReplaceInput, "PanelBlessing/HeroInput")
        .Ref(&BoxReplacement::m_HeroReplaceOutput, "PanelBlessing/HeroOutput")
        .Ref(&BoxReplacement::m_PanelHeroList, "PanelBlessing/PanelHeroList")
        .Ref(&BoxReplacement::m_SpineInputShowUp, "PanelBlessing/SpineInput")
        .Ref(&BoxReplacement::m_SpineOutput, "PanelBlessing/SpineOutput")
        .Ref(&BoxReplacement::m_SpineArrow, "PanelBlessing/SpineArrow")
        .Ref(&BoxReplacement::m_GroupActionReplace, "PanelBlessing/GroupActionReplace")
        .Ref(&BoxReplacement::m_GroupActionConfirm, "PanelBlessing/GroupActionConfirm")
        .Ref(&SummonReplaceScene::m_PanelHero, "PanelBlessing/PanelHeroList");
}

// Registers the card that the hero list repeats. The empty path stands for the card's root, so the
// click is bound there and HeroThumbClickAble is linked to the HeroThumbUI beside it on the same
// object.
void RegisterHeroCard() {
    using namespace DialogTemplates;
    engine::Templates::Register(SummonOrbScene::kHeroCardPath, [](TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {110, 130});
        b.Add<engine::Image>().Add<engine::Button>().Add<HeroThumbUI>().Add<HeroThumbClickAble>();
        FrameTemplates::BindClick(b, "", &HeroThumbClickAble::OnHeroClick);
        ImageChild(b, "ImageThumb", {0, 10}, {90, 90});
        TextChild(b, "TextLevel", {30, -25}, {50, 24}, 16);
        TextChild(b, "TextName", {0, -55}, {100, 20}, 14);
        // Both marks lie hidden over the middle of the portrait. They take no raycasts, so a
        // marked card still receives the tap.
        for (const char* mark : {"Check", "Lock"})
            b.Child(mark, [](TreeBuilder& m) {
                Centred(m, {0, 10}, {48, 48});
                m.Active(false).Add<engine::Image>(
                    [](engine::Image& image) { image.SetRaycastTarget(false); });
            });
        b.Ref(&HeroThumbClickAble::m_HeroThumbUI, "")
            .Ref(&HeroThumbUI::m_ImgThumbHero, "ImageThumb")
            .Ref(&HeroThumbUI::m_TxtLevel, "TextLevel")
            .Ref(&HeroThumbUI::m_TxtHeroName, "TextName")
            .Ref(&HeroThumbUI::m_GoCheck, "Check")
            .Ref(&HeroThumbUI::m_GoLock, "Lock");
    });
}

}  // namespace

void SummonOrbScene::Start() {
    BaseScene::Start();
    LoadCurrentTutorial();
    // The callback keeps a Ref and tests it before use, so a tab click that arrives when the Ref
    // is empty does nothing. Capturing a bare this would give it no way to tell.
    engine::Ref<SummonOrbScene> self(this);
    if (m_TabManager) {
        m_TabManager->m_TabClickCb = [self](int t) {
            if (self) self->OnTabClick(t);
        };
        m_TabManager->SetTabActive(TAB_ORB);
    }
    // Sets up the panels and the help button even when there is no tab manager. If SetTabActive
    // has already run the callback, this second call ends in the same state, because OnTabClick
    // replaces the help listener instead of adding to it.
    OnTabClick(TAB_ORB);
}

// Any id other than TAB_ORB counts as the blessing tab, so exactly one of the two panels is made
// active.
void SummonOrbScene::OnTabClick(int t) {
    if (m_GoPanelOrb) m_GoPanelOrb->SetActive(t == TAB_ORB);
    if (m_GoPanelBlessing) m_GoPanelBlessing->SetActive(t != TAB_ORB);
    if (!btnHelp) return;
    // Without this, listeners would pile up: after orb, blessing and orb again, one press would
    // open three help popups. It also removes listeners added elsewhere, so other code can't rely
    // on its own handler staying on this button.
    btnHelp->onClick.RemoveAllListeners();
    engine::Ref<SummonOrbScene> self(this);
    const bool orb = t == TAB_ORB;
    // orb is copied, fixing the help text at the moment of the switch; the next switch installs a
    // new listener.
    btnHelp->onClick.AddListener([self, orb] {
        if (!self) return;
        if (orb)
            self->HelpSummonOrb();
        else
            self->HelpBlessing();
    });
}

void SummonOrbScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    // The summon-orb step counts as done as soon as it is received, since having this scene open
    // is enough. The base class handles the action first, and an empty pointer is passed over
    // here.
    if (tutAct && tutAct->m_ActionID == TutorialAction::ACT_SUMMON_ORB) DoneTutorialAction();
}

void SummonOrbScene::HelpSummonOrb() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_SUMMON_ORB); }
void SummonOrbScene::HelpBlessing() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_REPLACE_HERO); }
void SummonOrbScene::ButtonBackClick() { Utils::LoadHome2Scene(PopupId::PopupNone); }

void SummonOrbScene::RegisterScene() {
    using namespace DialogTemplates;
    // Comes before the layout because the layout loads the card template when it is built.
    RegisterHeroCard();
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // The root stays inactive while it is being built; RegisterSceneOver switches it on after
        // instantiating it.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<SummonOrbScene>();
        ButtonChild(b, "ButtonBack", {-520, 280}, {80, 60});
        // This button gets no fixed click binding, unlike the back button: OnTabClick attaches its
        // listener for the open tab.
        ButtonChild(b, "ButtonHelp", {520, 280}, {60, 60});
        FrameTemplates::BindClick(b, "ButtonBack", &SummonOrbScene::ButtonBackClick);
        TabTemplates::TabBarChild(b, "TabBar", {0, 280}, {400, 60}, {180, 56},
                                  {{"TabOrb", TAB_ORB, -95, "LBL_SUMMON_ORB_SCENE_TAB_ORB"},
                                   {"TabBlessing", TAB_BLESSING, 95, "LBL_SUMMON_ORB_SCENE_TAB_BLESSING"}});
        b.Child("PanelOrb", [](TreeBuilder& p) {
            Centred(p, {0, -20}, {1100, 480});
            BuildOrbPanel(p);
        });
        b.Child("PanelBlessing", [](TreeBuilder& p) {
            Centred(p, {0, -20}, {1100, 480});
            // Hidden to match the orb tab that Start opens.
            p.Active(false);
            BuildBlessingPanel(p);
        });
        b.Ref(&SummonOrbScene::m_TabManager, "TabBar")
            .Ref(&SummonOrbScene::m_GoPanelOrb, "PanelOrb")
            .Ref(&SummonOrbScene::m_GoPanelBlessing, "PanelBlessing")
            .Ref(&SummonOrbScene::btnHelp, "ButtonHelp");
        // Tab and faction captions aren't listed, as they are passed along where those widgets are
        // built. Each path here must lead to an object with a Text component, or its link reports
        // failure.
        static constexpr SummonLayout::Caption kCaptions[] = {
            {"PanelOrb/ButtonSummon1/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_1"},
            {"PanelOrb/ButtonSummon10/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_10"},
            {"PanelBlessing/GroupActionReplace/ButtonReplace/Text", "MISC_2_REPLACE_HERO_BUTTON"},
            {"PanelBlessing/GroupActionConfirm/ButtonOk/Text", "MISC_2_REPLACE_HERO_KEEP"},
            {"PanelBlessing/GroupActionConfirm/ButtonCancel/Text", "ACTION_CANCEL"},
        };
        SummonLayout::Captions(b, kCaptions);
    });
    SummonLayout::RegisterSceneOver(kSceneName, kLayoutPath);
}
