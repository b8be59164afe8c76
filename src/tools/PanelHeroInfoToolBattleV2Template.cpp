// The stored templates of both tool hero panels: the picture block, the tab bar (the newer panel adds the
// gene tab), the tab contents, the side buttons, the share box and the hidden hero head list.
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/PanelHeroList.h"
#include "heroes/info/HeroSpineInfo.h"
#include "heroes/info/PanelHeroAwaken.h"
#include "heroes/info/PanelHeroPoint.h"
#include "heroes/info/WornItemTemplates.h"
#include "tools/PanelHeroChangeGenToolBattleV2.h"
#include "tools/PanelHeroEquipmentToolBattleV2.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/PopupAmuletAll.h"

namespace {

using engine::TreeBuilder;
using Panel = PanelHeroInfoToolBattleV2;
using V1 = PanelHeroInfoToolBattle;
using Member = engine::Ref<engine::SceneObject> Panel::*;
using DotMember = engine::Ref<engine::SceneObject> V1::*;

// One row ties a tab's button to its content. The two names also serve as path parts,
// "Content/TabBar/" plus button and "Content/Tabs/" plus content, so renaming one changes the
// paths bound from it.
struct TabRow {
    int id;
    const char* button;
    const char* content;
    void (*build)(TreeBuilder&);
    Member contentRef;
    std::vector<std::pair<const char*, DotMember>> dots;  // the older panel's red dots
};

// The bar's buttons in position order: position 1 (awakening) hides for a hero of 4 stars or fewer.
std::vector<TabRow> Tabs(bool v2) {
    // Row order matters beyond layout: LoadHeroModel hides awakening by its position, so a row
    // inserted before it would make another button disappear.
    std::vector<TabRow> rows = {
        {Panel::TAB_HERO_POINT,
         "TabPoint",
         "PanelHeroPoint",
         &PanelHeroPoint::BuildTab,
         &Panel::m_GoPanelPoint,
         {{"NotifyTabPoint", &V1::m_GoNotifyTabPoint}}},
        {Panel::TAB_HERO_AWAKEN,
         "TabAwaken",
         "PanelHeroAwaken",
         &PanelHeroAwaken::BuildTab,
         &Panel::m_GoPanelAwaken,
         {{"NotifyTabAwaken", &V1::m_GoNotifyTabAwaken},
          {"NotifyTabBreakThrough", &V1::m_GoNotifyTabBreakThrough},
          {"NotifyTabEnable", &V1::m_GoNotifyTabEnable}}},
    };
    // Genes take position 2 and push equipment to 3; in the older panel equipment sits at 2. The
    // tab ids stay the same in both, so OnTabActive needs no distinction.
    if (v2) {
        rows.push_back({Panel::TAB_HERO_CHANGE_GEN,
                        "TabChangeGen",
                        "PanelChangeGen",
                        &PanelHeroChangeGenToolBattleV2::BuildTab,
                        &Panel::m_GoPanelChangeGen,
                        {}});
        rows.push_back({Panel::TAB_HERO_EQUIPMENT,
                        "TabEquipment",
                        "PanelHeroEquipment",
                        &PanelHeroEquipmentToolBattleV2::BuildTab,
                        &Panel::m_GoPanelEquipment,
                        {}});
    } else {
        // Same id, names and content member as the newer row, but a different builder fills the
        // tab.
        rows.push_back({Panel::TAB_HERO_EQUIPMENT,
                        "TabEquipment",
                        "PanelHeroEquipment",
                        &PanelHeroEquipmentToolBattle::BuildTab,
                        &Panel::m_GoPanelEquipment,
                        {{"NotifyTabEquipment", &V1::m_GoNotifyTabEquipment}}});
    }
    return rows;
}

constexpr engine::Vec2 kTabSize{120, 60};

// Starts hidden until code switches it on. Raycasts are off so that a dot lying over a button does
// not take its clicks.
void Dot(TreeBuilder& parent, const char* name, engine::Vec2 at) {
    parent.Child(name, [at](TreeBuilder& d) {
        DialogTemplates::Centred(d, at, {20, 20});
        d.Active(false);
        d.Add<engine::Image>([](engine::Image& i) {
            i.SetColor({0.9f, 0.1f, 0.1f, 1});
            i.SetRaycastTarget(false);
        });
    });
}

// Children are added under c, the Content node, while references are bound on root with paths that
// start at the panel's root.
void BuildTabs(TreeBuilder& c, TreeBuilder& root, bool v2) {
    const std::vector<TabRow> rows = Tabs(v2);
    c.Child("TabBar", [&](TreeBuilder& bar) {
        DialogTemplates::Centred(bar, {300, 260}, {kTabSize.x * static_cast<float>(rows.size()), kTabSize.y});
        bar.Add<TabManager>();
        for (size_t i = 0; i < rows.size(); ++i) {
            const TabRow& tab = rows[i];
            const std::string path = std::string("Content/TabBar/") + tab.button;
            // Centres the row on the bar. Four tabs give x = -180, -60, 60 and 180; three give
            // -120, 0 and 120.
            const float x = (static_cast<float>(i) - static_cast<float>(rows.size() - 1) / 2) * kTabSize.x;
            bar.Child(tab.button, [&](TreeBuilder& t) {
                DialogTemplates::Centred(t, {x, 0}, kTabSize);
                t.Add<engine::Image>().Add<engine::Button>();
                // The id is copied into the lambda, so it does not depend on the local rows, which
                // end with this function.
                t.Add<TabButton>([id = tab.id](TabButton& b) { b.m_ButtonTabId = id; });
                t.Ref(&TabButton::m_GoOn, path + "/On").Ref(&TabButton::m_GoOff, path + "/Off");
                DialogTemplates::ImageChild(t, "On", {0, 0}, kTabSize);
                DialogTemplates::ImageChild(t, "Off", {0, 0}, kTabSize);
                // Leaves only this button's lambda. The shared rows list dots for both panels, but
                // their members belong to the older class and cannot be bound on the newer
                // component.
                if (v2) return;
                // Dots run leftwards from the right edge: the awakening tab's three land at x =
                // 50, 28 and 6, all at y = 20.
                float dotX = kTabSize.x / 2 - 10;
                for (const auto& dot : tab.dots) {
                    Dot(t, dot.first, {dotX, kTabSize.y / 2 - 10});
                    root.Ref(dot.second, path + "/" + dot.first);
                    dotX -= 22;
                }
            });
            TabTemplates::ListInBar(bar, path);
        }
    });
    root.Ref(&Panel::m_Tab, "Content/TabBar");
    c.Child("Tabs", [&](TreeBuilder& tabs) {
        DialogTemplates::Centred(tabs, {300, -40}, {540, 500});
        for (const TabRow& tab : rows) {
            tabs.Child(tab.content, [&](TreeBuilder& t) {
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                // Only the point content starts visible, which agrees with what Start shows when
                // no hero has been loaded.
                t.Active(tab.id == Panel::TAB_HERO_POINT);
                tab.build(t);
            });
            // Binds the content's scene object, which the Show and Hide methods switch on and off.
            root.Ref(tab.contentRef, std::string("Content/Tabs/") + tab.content);
        }
    });
    // These are the components on the same nodes, which LoadHeroModel feeds with the hero. The
    // literal paths must match the content names in Tabs.
    root.Ref(&Panel::m_PanelHeroPoint, "Content/Tabs/PanelHeroPoint")
        .Ref(&Panel::m_PanelHeroAwaken, "Content/Tabs/PanelHeroAwaken")
        .Ref(&Panel::m_PanelHeroEquipment, "Content/Tabs/PanelHeroEquipment");
    // The older tree has no such node, so its reference stays unset and the null checks in the
    // panel code skip it.
    if (v2) root.Ref(&Panel::m_PanelChangeGen, "Content/Tabs/PanelChangeGen");
}

// The member is passed only for buttons that the panel shows and hides later, namely the arrows
// and the lock pair. Others leave it null and get just their click bound.
void SideButton(TreeBuilder& c, TreeBuilder& root, const char* name, engine::Vec2 at, void (Panel::*click)(),
                Member member = nullptr) {
    DialogTemplates::ButtonChild(c, name, at, {72, 72});
    const std::string path = std::string("Content/") + name;
    FrameTemplates::BindClick(root, path, click);
    if (member) root.Ref(member, path);
}

void BuildShareBox(TreeBuilder& c, TreeBuilder& root) {
    // Stays hidden until ButtonShareClick opens it.
    c.Child("BoxShare", [](TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        // Fills the whole box and is itself a button, so a click beside the two share buttons
        // closes the box.
        box.Child("Background", [](TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            bg.Add<engine::Image>([](engine::Image& i) {
                  i.SetColor({0, 0, 0, 0.3f});
              }).Add<engine::Button>();
        });
        DialogTemplates::ButtonChild(box, "ButtonShareWorld", {-400, 120}, {200, 60}, "Text");
        DialogTemplates::ButtonChild(box, "ButtonShareGuild", {-400, 50}, {200, 60}, "Text");
    });
    const std::string box = "Content/BoxShare";
    root.Ref(&Panel::m_GoBoxShare, box);
    FrameTemplates::BindClick(root, box + "/Background", &Panel::BoxShareBackgroundClick);
    FrameTemplates::BindClick(root, box + "/ButtonShareWorld", &Panel::ButtonShareToWorldClick);
    FrameTemplates::BindClick(root, box + "/ButtonShareGuild", &Panel::ButtonShareToGuildClick);
    WornItemTemplates::Caption(root, box + "/ButtonShareWorld/Text", "LBL_HERO_SHARE_WORLD");
    WornItemTemplates::Caption(root, box + "/ButtonShareGuild/Text", "LBL_HERO_SHARE_GUILD");
}

}  // namespace

void Panel::BuildTemplate(TreeBuilder& b, bool v2) {
    b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The older class derives from the newer one, so the Panel members bound below exist on
    // whichever component is added.
    if (v2)
        b.Add<Panel>();
    else
        b.Add<V1>();
    b.Child("ImageBackground", [](TreeBuilder& bg) {
        FrameTemplates::FullScreenImage(bg, {0.15f, 0.15f, 0.2f, 1});
    });
    // "Content" is bound before that child is added on the next line: a path may name a node that
    // is built later.
    b.Ref(&Panel::m_ImageBgr, "ImageBackground").Ref(&Panel::m_GoContent, "Content");
    b.Child("Content", [&](TreeBuilder& c) {
        c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        c.Child("HeroSpineInfo", [](TreeBuilder& s) {
            DialogTemplates::Centred(s, {-280, -20}, {500, 560});
            HeroSpineInfo::Build(s, "Content/HeroSpineInfo");
        });
        b.Ref(&Panel::m_HeroSpineInfo, "Content/HeroSpineInfo");
        BuildTabs(c, b, v2);
        // Both panels have this dot. SetActiveNotifyGerma switches it from the clone's m_CanGerma,
        // not through the notification checker.
        Dot(c, "NotifyGerma", {-20, 180});
        b.Ref(&Panel::m_GoNotifyGerma, "Content/NotifyGerma");
        // This dot hangs directly under Content because no row in Tabs stands for that tab. Its
        // member exists only in the older class.
        if (!v2) {
            Dot(c, "NotifyTabSpecialEquip", {-20, 150});
            b.Ref(&V1::m_GoNotifyTabSpecialEquip, "Content/NotifyTabSpecialEquip");
        }
        c.Child("PanelHeroList", [](TreeBuilder& l) {
            DialogTemplates::Centred(l, {0, -260}, {1000, 120});
            // Hidden from the start, and SetListHeroModel hides it again whenever a new list is
            // set.
            l.Active(false);
            l.Add<PanelHeroList>();
        });
        b.Ref(&Panel::m_PanelHeroList, "Content/PanelHeroList");
        SideButton(c, b, "ButtonBack", {-520, 270}, &Panel::OnButtonBackClick);
        SideButton(c, b, "ButtonClose", {560, 300}, &Panel::ClosePopup);
        SideButton(c, b, "ButtonPrev", {-500, -20}, &Panel::ButtonPrevClick, &Panel::m_GoButtonPrev);
        SideButton(c, b, "ButtonNext", {-60, -20}, &Panel::ButtonNextClick, &Panel::m_GoButtonNext);
        // Shares its position with ButtonNoLock below. That works because LoadHeroModel shows only
        // one of the pair, so moving one means moving the other.
        SideButton(c, b, "ButtonLocked", {-520, 180}, &Panel::ButtonLockedClick, &Panel::m_GoButtonLocked);
        SideButton(c, b, "ButtonNoLock", {-520, 180}, &Panel::ButtonNoLockClick, &Panel::m_GoButtonNoLock);
        SideButton(c, b, "ButtonShare", {-520, 100}, &Panel::ButtonShareClick);
        SideButton(c, b, "ButtonBag", {-520, -260}, &Panel::ButtonBagClick);
        BuildShareBox(c, b);
        c.Child("ParticleEffectHeroUp", [](TreeBuilder& fx) {
            DialogTemplates::Centred(fx, {-280, 0}, {300, 300});
            // OnEnable hides this object again each time the panel is enabled.
            fx.Active(false);
        });
        b.Ref(&Panel::m_ParticleEffectHeroUp, "Content/ParticleEffectHeroUp");
    });
}

// Stores the builder under the same path that ShowUp opens. The flag passed to BuildTemplate
// selects both the component class and the set of tabs.
void Panel::RegisterTemplate() {
    HeroSpineInfo::RegisterTemplates();
    PopupAmuletAll::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) { BuildTemplate(b, true); });
}

// Registers the shared pieces itself, so the older panel does not rely on the newer one having
// been registered.
void V1::RegisterTemplate() {
    HeroSpineInfo::RegisterTemplates();
    PopupAmuletAll::RegisterTemplate();
    // Needs its own constant, because the inherited kTemplatePath names the newer panel's
    // template.
    engine::Templates::Register(kTemplatePathV1, [](TreeBuilder& b) { BuildTemplate(b, false); });
}
