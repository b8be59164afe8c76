// The hero screen's stored template: the picture block, the tab bar with its notices, the five tab
// contents (each tab builds its own widgets), the side buttons, the share box and the hidden hero list.
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/PanelHeroList.h"
#include "heroes/info/HeroSpineInfo.h"
#include "heroes/info/PanelHeroAwaken.h"
#include "heroes/info/PanelHeroESkill.h"
#include "heroes/info/PanelHeroEquipment.h"
#include "heroes/info/PanelHeroGem.h"
#include "heroes/info/PanelHeroInfo.h"
#include "heroes/info/PanelHeroPoint.h"
#include "heroes/info/PanelSpecialEquip.h"
#include "shop/store/StoreTemplates.h"

namespace {

using engine::TreeBuilder;
using Dots = std::vector<const char*>;
using Member = engine::Ref<engine::SceneObject> PanelHeroInfo::*;

// One tab: its button (position = id - 1) with the notices lit on it, and its content object.
struct TabRow {
    // Also the id given to the TabButton and the source of the button's place: BuildTabBar puts
    // the middle id, 3, at the bar's centre, so the ids have to stay 1 to kTabCount for the row to
    // fill the bar.
    int id;
    // These names end up in object paths. TabPoint, TabEquipment and the five content names are
    // spelled out again where the typed fields are bound below, so a rename has to be made in both
    // places.
    const char* button;
    const char* content;
    // Runs on the content object itself, so the tab's component lands beside its rect and can be
    // bound through the content's own path.
    void (*build)(TreeBuilder&);
    Member contentRef;
    std::vector<std::pair<const char*, Member>> dots;
    const char* caption;  // a text key
};

// Built on the first call and kept, since the bar and the contents both walk it and must agree on
// ids, names and fields.
const std::vector<TabRow>& Tabs() {
    static const std::vector<TabRow> rows = {
        {PanelHeroInfo::TAB_HERO_POINT,
         "TabPoint",
         "PanelHeroPoint",
         &PanelHeroPoint::BuildTab,
         &PanelHeroInfo::m_GoPanelHeroPoint,
         {{"NotifyPoint", &PanelHeroInfo::m_GoNotifyPoint}},
         "HERO_TAB_POINT"},
        {PanelHeroInfo::TAB_HERO_EQUIPMENT,
         "TabEquipment",
         "PanelHeroEquipment",
         &PanelHeroEquipment::BuildTab,
         &PanelHeroInfo::m_GoPanelEquipment,
         {{"NotifyEquipment", &PanelHeroInfo::m_GoNotifyEquipment}},
         "HERO_TAB_EQUIPMENT"},
        {PanelHeroInfo::TAB_HERO_AWAKEN,
         "TabAwaken",
         "PanelHeroAwaken",
         &PanelHeroAwaken::BuildTab,
         &PanelHeroInfo::m_GoPanelHeroAwaken,
         {{"NotifyAwaken", &PanelHeroInfo::m_GoNotifyAwaken},
          {"NotifyBreakThrough", &PanelHeroInfo::m_GoNotifyBreakThrough},
          {"NotifyEnable", &PanelHeroInfo::m_GoNotifyEnable}},
         "HERO_TAB_AWAKEN"},
        {PanelHeroInfo::TAB_HERO_GEM,
         "TabGem",
         "PanelHeroGem",
         &PanelHeroGem::BuildTab,
         &PanelHeroInfo::m_GoPanelGem,
         {{"NotifyGem", &PanelHeroInfo::m_GoNotifyGem}},
         "HERO_TAB_GEM"},
        {PanelHeroInfo::TAB_SPECIAL_EQUIP,
         "TabSpecialEquip",
         "PanelSpecialEquip",
         &PanelSpecialEquip::BuildTab,
         &PanelHeroInfo::m_GoPanelSpecialEquip,
         {{"NotifySpecialEquip", &PanelHeroInfo::m_GoNotifySpecialEquip}},
         "HERO_TAB_SPECIAL_EQUIP"},
    };
    return rows;
}

constexpr engine::Vec2 kTabSize{100, 60};
// Ends with a slash while kTabBar and kTabs do not; code that joins a child to those two adds the
// slash itself. Paths run from the root of the template, not from the builder at hand.
constexpr const char* kContent = "Content/";
constexpr const char* kTabBar = "Content/TabBar";
constexpr const char* kTabs = "Content/Tabs";

void Dot(TreeBuilder& parent, const char* name, engine::Vec2 at) {
    parent.Child(name, [at](TreeBuilder& d) {
        DialogTemplates::Centred(d, at, {20, 20});
        d.Active(false);
        Faces::Add(d, Faces::kDot);
    });
}

// Two builders work side by side: c receives the new objects under Content, while root holds
// PanelHeroInfo and records which path each of its fields points to. The lambdas borrow locals by
// reference, so they depend on Child running them before it returns.
void BuildTabBar(TreeBuilder& c, TreeBuilder& root) {
    c.Child("TabBar", [&](TreeBuilder& bar) {
        DialogTemplates::Centred(bar, {300, 260}, {kTabSize.x * PanelHeroInfo::kTabCount, kTabSize.y});
        bar.Add<TabManager>();
        for (const TabRow& tab : Tabs()) {
            const std::string path = std::string(kTabBar) + "/" + tab.button;
            // Id 1 gives (1 - 3) * 100 = -200 and id 5 gives 200, so five buttons 100 wide exactly
            // fill the 500 wide bar. The 3 is the middle of five and has to change along with
            // kTabCount.
            const float x = (static_cast<float>(tab.id) - 3) * kTabSize.x;
            bar.Child(tab.button, [&](TreeBuilder& t) {
                DialogTemplates::Centred(t, {x, 0}, kTabSize);
                t.Add<engine::Image>().Add<engine::Button>();
                t.Add<TabButton>([id = tab.id](TabButton& b) { b.m_ButtonTabId = id; });
                t.Ref(&TabButton::m_GoOn, path + "/On").Ref(&TabButton::m_GoOff, path + "/Off");
                // Two faces of equal size lie on the same spot, one for each state. face is
                // captured as a copy of its own because C++17 lambdas cannot capture a structured
                // binding directly.
                for (auto [look, face] : {std::pair{"On", Faces::kTabOn}, std::pair{"Off", Faces::kTabOff}})
                    t.Child(look, [&, face = face](TreeBuilder& f) {
                        DialogTemplates::Centred(f, {0, 0}, kTabSize);
                        Faces::Add(f, face);
                    });
                DialogTemplates::TextChild(t, "Text", {0, 0}, kTabSize, 22);
                FrameTemplates::BindCaption(t, path + "/Text", tab.caption);
                // The first dot's centre is 10 inside the right and top edges: x = 50 - 10 = 40, y
                // = 30 - 10 = 20. A step of 22 leaves a gap of 2 between dots 20 wide, so the
                // three on the awakening tab sit at 40, 18 and -4.
                float dotX = kTabSize.x / 2 - 10;
                for (const auto& [name, member] : tab.dots) {
                    Dot(t, name, {dotX, kTabSize.y / 2 - 10});
                    root.Ref(member, path + "/" + name);
                    dotX -= 22;
                }
            });
            TabTemplates::ListInBar(bar, path);
        }
    });
    // These fields reach two of the tab buttons by literal name, as typed Button references to
    // objects the loop has just made.
    root.Ref(&PanelHeroInfo::m_TabManager, kTabBar)
        .Ref(&PanelHeroInfo::m_BtnHeroInfor, std::string(kTabBar) + "/TabPoint")
        .Ref(&PanelHeroInfo::m_BtnHeroEquip, std::string(kTabBar) + "/TabEquipment");
}

// Lays the five contents on top of each other in one area, each filling it, so a tab is shown by
// activating one and hiding the rest.
void BuildTabContents(TreeBuilder& c, TreeBuilder& root) {
    c.Child("Tabs", [&](TreeBuilder& tabs) {
        DialogTemplates::Centred(tabs, {300, -40}, {540, 500});
        for (const TabRow& tab : Tabs()) {
            tabs.Child(tab.content, [&](TreeBuilder& t) {
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                // The level and tier tab is the one open at the start; without this all five
                // contents would show through each other until a tab is chosen.
                t.Active(tab.id == PanelHeroInfo::TAB_HERO_POINT);
                tab.build(t);
            });
            // The row's field takes the object, for showing and hiding; the bindings after the
            // loop take the component on that same object, for calling into the tab. The component
            // types differ, so they cannot come from the table's Member column.
            root.Ref(tab.contentRef, std::string(kTabs) + "/" + tab.content);
        }
    });
    const std::string at = std::string(kTabs) + "/";
    root.Ref(&PanelHeroInfo::m_PanelHeroPoint, at + "PanelHeroPoint")
        .Ref(&PanelHeroInfo::m_PanelHeroEquipment, at + "PanelHeroEquipment")
        .Ref(&PanelHeroInfo::m_PanelHeroAwaken, at + "PanelHeroAwaken")
        .Ref(&PanelHeroInfo::m_PanelHeroGem, at + "PanelHeroGem")
        .Ref(&PanelHeroInfo::m_PanelSpecialEquip, at + "PanelSpecialEquip");
}

// A button child of the content bound to the screen's method, its object kept when member is given.
void SideButton(TreeBuilder& c, TreeBuilder& root, const char* name, engine::Vec2 at,
                void (PanelHeroInfo::*click)(), Member member = nullptr) {
    DialogTemplates::ButtonChild(c, name, at, {72, 72});
    const std::string path = std::string(kContent) + name;
    FrameTemplates::BindClick(root, path, click);
    if (member) root.Ref(member, path);
}

void BuildShareBox(TreeBuilder& c, TreeBuilder& root) {
    // Covers the whole content while open, so a press beside the two share buttons lands on
    // Background and reaches BoxShareBackgroundClick.
    c.Child("BoxShare", [](TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        box.Child("Background", [](TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            bg.Add<engine::Image>([](engine::Image& i) {
                  i.SetColor({0, 0, 0, 0.3f});
              }).Add<engine::Button>();
        });
        DialogTemplates::ButtonChild(box, "ButtonShareWorld", {-400, 120}, {200, 60}, "Text");
        DialogTemplates::ButtonChild(box, "ButtonShareGuild", {-400, 50}, {200, 60}, "Text");
    });
    const std::string box = std::string(kContent) + "BoxShare";
    root.Ref(&PanelHeroInfo::m_GoBoxShare, box);
    FrameTemplates::BindClick(root, box + "/Background", &PanelHeroInfo::BoxShareBackgroundClick);
    FrameTemplates::BindClick(root, box + "/ButtonShareWorld", &PanelHeroInfo::ButtonShareToWorldClick);
    FrameTemplates::BindClick(root, box + "/ButtonShareGuild", &PanelHeroInfo::ButtonShareToGuildClick);
    // Captions are set through links: the lookup of the key waits until the target is resolved,
    // and the callback returns false when the target has no Text. key is a plain copy of the
    // literal's pointer, so it outlives the loop entry.
    for (const auto& entry : {std::pair{"/ButtonShareWorld/Text", "LBL_HERO_SHARE_WORLD"},
                              std::pair{"/ButtonShareGuild/Text", "LBL_HERO_SHARE_GUILD"}}) {
        const char* key = entry.second;
        root.Link(box + entry.first, [key](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
            return text != nullptr;
        });
    }
}

// The e-skill row over the tab area, on a shade that closes it.
void BuildESkillBox(TreeBuilder& c, TreeBuilder& root) {
    c.Child("BoxESkill", [](TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        box.Child("Background", [](TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            bg.Add<engine::Image>([](engine::Image& i) {
                  i.SetColor({0, 0, 0, 0.6f});
              }).Add<engine::Button>();
        });
        box.Child("PanelHeroESkill", [](TreeBuilder& e) {
            DialogTemplates::Centred(e, {0, 0}, {760, 260});
            PanelHeroESkill::BuildTab(e);
        });
        DialogTemplates::ButtonChild(box, "ButtonClose", {440, 200}, {140, 60}, "Text");
    });
    // The opener belongs to Content and not to the box, because a child of the inactive box would
    // be hidden with it.
    DialogTemplates::ButtonChild(c, "ButtonESkill", {-90, 100}, {120, 60}, "Text");
    const std::string button = std::string(kContent) + "ButtonESkill";
    root.Ref(&PanelHeroInfo::m_GoButtonESkill, button);
    FrameTemplates::BindClick(root, button, &PanelHeroInfo::ButtonESkillClick);
    StoreTemplates::Caption(root, button + "/Text", "LBL_ESKILL_TITLE");
    const std::string box = std::string(kContent) + "BoxESkill";
    StoreTemplates::Caption(root, box + "/ButtonClose/Text", "LBL_CLOSE");
    root.Ref(&PanelHeroInfo::m_GoBoxESkill, box)
        .Ref(&PanelHeroInfo::m_PanelHeroESkill, box + "/PanelHeroESkill");
    FrameTemplates::BindClick(root, box + "/Background", &PanelHeroInfo::ButtonCloseESkillClick);
    FrameTemplates::BindClick(root, box + "/ButtonClose", &PanelHeroInfo::ButtonCloseESkillClick);
}

}  // namespace

// Has to run before the first ShowUp, which returns null without this template. The callback
// describes the tree from the root inwards, with the component added first so that the Refs have a
// PanelHeroInfo to fill in.
void PanelHeroInfo::RegisterTemplate() {
    HeroSpineInfo::RegisterTemplates();
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<PanelHeroInfo>();
        b.Child("ImageBackground", [](TreeBuilder& bg) {
            FrameTemplates::FullScreenImage(bg, {0.15f, 0.15f, 0.2f, 1});
        });
        b.Ref(&PanelHeroInfo::m_ImageBgr, "ImageBackground").Ref(&PanelHeroInfo::m_GoContent, "Content");
        b.Child("Content", [&](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            c.Child("HeroSpineInfo", [](TreeBuilder& s) {
                DialogTemplates::Centred(s, {-280, -20}, {500, 560});
                HeroSpineInfo::Build(s, "Content/HeroSpineInfo");
            });
            b.Ref(&PanelHeroInfo::m_HeroSpineInfo, "Content/HeroSpineInfo");
            BuildTabBar(c, b);
            BuildTabContents(c, b);
            Dot(c, "NotifyGerma", {-20, 180});
            b.Ref(&PanelHeroInfo::m_GoNotifyGerma, "Content/NotifyGerma");
            c.Child("PanelHeroList", [](TreeBuilder& l) {
                DialogTemplates::Centred(l, {0, -260}, {1000, 120});
                l.Active(false);
                l.Add<PanelHeroList>();
            });
            b.Ref(&PanelHeroInfo::m_PanelHeroList, "Content/PanelHeroList");
            SideButton(c, b, "ButtonBack", {-520, 270}, &PanelHeroInfo::OnButtonBackClick);
            b.Ref(&PanelHeroInfo::m_BtnBack, "Content/ButtonBack");
            SideButton(c, b, "ButtonPrev", {-500, -20}, &PanelHeroInfo::ButtonPrevClick,
                       &PanelHeroInfo::m_GoButtonPrev);
            SideButton(c, b, "ButtonNext", {-60, -20}, &PanelHeroInfo::ButtonNextClick,
                       &PanelHeroInfo::m_GoButtonNext);
            // Locked and NoLock occupy the same spot, so one of the two has to be inactive at a
            // time; the template leaves that choice to the running screen.
            SideButton(c, b, "ButtonLocked", {-520, 180}, &PanelHeroInfo::ButtonLockedClick,
                       &PanelHeroInfo::m_GoButtonLocked);
            SideButton(c, b, "ButtonNoLock", {-520, 180}, &PanelHeroInfo::ButtonNoLockClick,
                       &PanelHeroInfo::m_GoButtonNoLock);
            SideButton(c, b, "ButtonShare", {-520, 100}, &PanelHeroInfo::ButtonShareClick);
            SideButton(c, b, "ButtonReset", {-520, -180}, &PanelHeroInfo::OnClickResetHero,
                       &PanelHeroInfo::m_GoButtonReset);
            SideButton(c, b, "ButtonBag", {-520, -260}, &PanelHeroInfo::ButtonBagClick);
            BuildShareBox(c, b);
            BuildESkillBox(c, b);
            c.Child("EffectUpgrade", [](TreeBuilder& fx) {
                DialogTemplates::Centred(fx, {-280, 0}, {300, 300});
                fx.Active(false);
                // Neither plays on activation nor loops, so the effect is one burst that has to be
                // started by code each time.
                fx.Add<engine::ParticleSystem>([](engine::ParticleSystem& p) {
                    p.SetPlayOnAwake(false);
                    p.SetLoop(false);
                });
            });
            b.Ref(&PanelHeroInfo::m_GoEffectUpgrade, "Content/EffectUpgrade");
        });
    });
}
