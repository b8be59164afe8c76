/*
 * Shows the raid challenges of three villages behind one tab bar, with the kVillages table tying
 * each tab to its raid type, help text, portrait and unlock level. Awake sets the covers over
 * villages that are not open yet, and Start selects the remembered tab. OnTabActive is the centre:
 * it redraws the tabs, the info button and the portrait, and has the embedded list load the
 * village's raid. RegisterTemplate builds the tree, and its node names must agree with the paths
 * used for references and clicks.
 */
#include "startup/PopupEventRaid.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/ModePlay.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "modes/CellRaidChallenge.h"
#include "modes/PopupListRaidChallenge.h"
#include "modes/RaidChallengeInfo.h"
#include "requests/DataSender.h"
#include "state/context/StaticData.h"

// Static, so the choice outlasts a single popup object. ClosePopup sets it back to the Rain
// village.
int PopupEventRaid::LastTab = PopupEventRaid::TAB_RAIN_VILLAGE;

namespace {

// One village's settings. The last three fields are pointers to members, so a loop can reach the
// matching node of a given popup with this->*v.on instead of a branch per village.
struct Village {
    int tab;
    int raidType;
    const char* helpKey;
    const char* portrait;
    int unlockCampaign;
    engine::Ref<engine::SceneObject> PopupEventRaid::*on;
    engine::Ref<engine::SceneObject> PopupEventRaid::*off;
    engine::Ref<engine::SceneObject> PopupEventRaid::*cover;
};

// Adding a village takes a row here, its three node fields in the class, and its tab and cover in
// the template.
const std::array<Village, 3> kVillages = {{
    {PopupEventRaid::TAB_RAIN_VILLAGE, 0, "key_help_gold_challenge", "Images/Misc/rain_village", 220,
     &PopupEventRaid::m_TabRainOn, &PopupEventRaid::m_TabRainOff, &PopupEventRaid::m_BtnBlockRain},
    {PopupEventRaid::TAB_SAND_VILLAGE, 1, "key_help_hero_challenge", "Images/Misc/sand_village", 25,
     &PopupEventRaid::m_TabSandOn, &PopupEventRaid::m_TabSandOff, &PopupEventRaid::m_BtnBlockSand},
    {PopupEventRaid::TAB_MISTINESS_VILLAGE, 2, "key_help_spirit_challenge", "Images/Misc/mistiness_village",
     30, &PopupEventRaid::m_TabMistinessOn, &PopupEventRaid::m_TabMistinessOff,
     &PopupEventRaid::m_BtnBlockMistiness},
}};

// Null for a tab without a row; the callers then do nothing.
const Village* VillageOf(int tab) {
    for (const Village& v : kVillages)
        if (v.tab == tab) return &v;
    return nullptr;
}

}  // namespace

PopupEventRaid* PopupEventRaid::ShowUp() { return ShowPopup<PopupEventRaid>(kTemplatePath); }

void PopupEventRaid::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupEventRaid> self(this);
    for (const Village& v : kVillages) {
        engine::SceneObject* cover = (this->*v.cover).get();
        if (!cover) continue;
        // Decided once, when the popup wakes: a campaign level cleared while it is open does not
        // lift the cover. With an unlock level of 25, the Sand cover stays off if IsOpen accepts
        // the last campaign level for 25.
        cover->SetActive(!RaidChallengeInfo::IsOpen(v.unlockCampaign, StaticData::m_LastCampaignLevelId));
        if (auto* button = cover->Get<engine::Button>()) {
            const int tab = v.tab;
            button->onClick.AddListener([self, tab] {
                // The Ref is tested because the listener belongs to the button and could be called
                // after the popup is gone.
                if (self) self->CoverClick(tab);
            });
        }
    }
}

void PopupEventRaid::Start() {
    BasePopup::Start();
    if (m_TabManager) {
        // The cast picks the listener base of this class explicitly. The listener is set before
        // the tab is activated, so the manager already knows whom to tell.
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->SetTabActive(LastTab);
    }
    // Called directly, so the content is filled even without a tab manager. The first argument is
    // a mere placeholder here, as OnTabActive ignores it.
    OnTabActive(m_TabManager ? m_TabManager->m_TabId : 0, LastTab);
}

void PopupEventRaid::CoverClick(int tab) {
    // The cover takes the press in the tab's place, and the toast names the campaign level to
    // clear.
    if (const Village* v = VillageOf(tab))
        Toast::ShowToast(Utils::GetTextRequireClearCampagin(v->unlockCampaign));
}

void PopupEventRaid::OnTabActive(int, int buttonTabId) {
    const Village* village = VillageOf(buttonTabId);
    if (!village) return;
    // Rules are requested just for a raid type the list has none for, so going back to a village
    // whose rules are there sends nothing.
    if (m_PopupListRaidChallenge && !m_PopupListRaidChallenge->HasRule(village->raidType) && m_DataSender)
        m_DataSender->ModePlay(ModePlay::MODE_RAID, village->raidType);
    // Stored after the lookup succeeded, so an unknown tab is not remembered for the next opening.
    LastTab = buttonTabId;
    for (const Village& v : kVillages) {
        // A tab has two nodes, one for the selected look and one for the other. Comparing with the
        // chosen id leaves one village on and the other two off.
        if (auto& on = this->*v.on) on->SetActive(v.tab == buttonTabId);
        if (auto& off = this->*v.off) off->SetActive(v.tab != buttonTabId);
    }
    if (m_BtnInfor) {
        // Listeners add up, so the previous village's must go first. Otherwise, after visiting
        // Rain, Sand and Mistiness, one press would open three help texts.
        m_BtnInfor->onClick.RemoveAllListeners();
        const std::string key = village->helpKey;
        m_BtnInfor->onClick.AddListener([key] { PopupHelp::showYourselfWithKey(key); });
    }
    if (m_MainAvatar)
        if (auto sprite = Utils::createSprite(village->portrait)) m_MainAvatar->SetSprite(sprite);
    if (m_PopupListRaidChallenge) m_PopupListRaidChallenge->LoadData(village->raidType);
}

void PopupEventRaid::ClosePopup() {
    // The next opening therefore starts at the Rain village. A popup destroyed without coming
    // through here leaves the last tab remembered.
    LastTab = TAB_RAIN_VILLAGE;
    BasePopup::ClosePopup();
}

void PopupEventRaid::ButtonHelp() { PopupHelp::showYourselfWithKey("key_help_event_raid"); }

void PopupEventRaid::ButtonBeliClick() {
    // Goes through the tab manager as a click on the tab would, so the manager's own state
    // follows. Without a manager the button does nothing.
    if (m_TabManager) m_TabManager->OnTabClick(TAB_RAIN_VILLAGE);
}

void PopupEventRaid::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list's pool loads this row template by its path further down, so it has to be registered
    // before the popup is built.
    CellRaidChallenge::RegisterTemplate();
    // Shared by the pool's cells and the scroll view's width, so a row fills the list exactly.
    // Four rows with their gaps need 4 * 110 + 3 * 8 = 464, a little more than the view's height
    // of 460.
    constexpr engine::Vec2 kCellSize{640, 110};
    RegisterDialog<PopupEventRaid>(
        kTemplatePath, {900, 600},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupEventRaid::m_TabManager, "Content/TabVillage")
                .Ref(&PopupEventRaid::m_ButtonBeli, "Content/ButtonBeli")
                .Ref(&PopupEventRaid::m_BtnInfor, "Content/BtnInfor")
                .Ref(&PopupEventRaid::m_MainAvatar, "Content/MainAvatar")
                .Ref(&PopupEventRaid::m_PopupListRaidChallenge, "Content/ListRaidChallenge")
                .Ref(&PopupEventRaid::m_TabRainOn, "Content/TabVillage/TabRain/On")
                .Ref(&PopupEventRaid::m_TabRainOff, "Content/TabVillage/TabRain/Off")
                .Ref(&PopupEventRaid::m_TabSandOn, "Content/TabVillage/TabSand/On")
                .Ref(&PopupEventRaid::m_TabSandOff, "Content/TabVillage/TabSand/Off")
                .Ref(&PopupEventRaid::m_TabMistinessOn, "Content/TabVillage/TabMistiness/On")
                .Ref(&PopupEventRaid::m_TabMistinessOff, "Content/TabVillage/TabMistiness/Off")
                .Ref(&PopupEventRaid::m_BtnBlockRain, "Content/BtnBlockRain")
                .Ref(&PopupEventRaid::m_BtnBlockSand, "Content/BtnBlockSand")
                .Ref(&PopupEventRaid::m_BtnBlockMistiness, "Content/BtnBlockMistiness");
            struct Click {
                const char* path;
                // Pointers to methods of the popup itself. The list's own buttons are bound
                // separately at the end, because their methods belong to another component.
                void (PopupEventRaid::*method)();
            };
            static constexpr Click kClicks[] = {
                {"Content/ButtonClose", &PopupEventRaid::ClosePopup},
                {"Content/ButtonHelp", &PopupEventRaid::ButtonHelp},
                {"Content/ButtonBeli", &PopupEventRaid::ButtonBeliClick},
            };
            for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
            struct Caption {
                const char* path;
                const char* key;
            };
            static constexpr Caption kCaptions[] = {
                {"Content/ButtonClear/Text", "MISC_2_LBL_SMASH"},
                {"Content/ButtonBuyTurn/Text", "LBL_EVENT_RAID_BUY_TURN"},
                {"Content/ButtonBeli/Text", "LBL_EVENT_RAID_RAIN_VILLAGE"},
                {"Content/ButtonHelp/Text", "LBL_HELP"},
                {"Content/BtnInfor/Text", "LBL_EVENT_RAID_INFO"},
            };
            for (const Caption& caption : kCaptions)
                FrameTemplates::BindCaption(b, caption.path, caption.key);
            // The two small corner buttons take their captions at a small size, so they fit in both
            // languages.
            for (const char* path : {"Content/ButtonHelp/Text", "Content/BtnInfor/Text"})
                b.Link(path, [](engine::SceneObject* target) {
                    auto* text = target->Get<engine::Text>();
                    if (text) text->SetFontSize(16);
                    // Tells the link whether the target had the text it needs.
                    return text != nullptr;
                });
        },
        [kCellSize](engine::TreeBuilder& c) {
            // Each tab names its village; a village not open is veiled by its cover.
            TabTemplates::TabBarChild(
                c, "Content/TabVillage", {0, 260}, {600, 56}, {180, 50},
                {{"TabRain", TAB_RAIN_VILLAGE, -200, "LBL_EVENT_RAID_RAIN_VILLAGE"},
                 {"TabSand", TAB_SAND_VILLAGE, 0, "LBL_EVENT_RAID_SAND_VILLAGE"},
                 {"TabMistiness", TAB_MISTINESS_VILLAGE, 200, "LBL_EVENT_RAID_MISTINESS_VILLAGE"}});
            for (const char* tab : {"TabRain", "TabSand", "TabMistiness"})
                c.Link(std::string("Content/TabVillage/") + tab + "/Text", [](engine::SceneObject* target) {
                    auto* text = target->Get<engine::Text>();
                    if (text) text->SetFontSize(18);  // a village's name on one line in both languages
                    return text != nullptr;
                });
            struct Cover {
                const char* name;
                float x;
            };
            // The x values, the height of 260 and the size 180 by 50 repeat those of the tabs
            // above, so a moved tab needs its cover moved with it.
            for (const Cover& cover :
                 {Cover{"BtnBlockRain", -200}, Cover{"BtnBlockSand", 0}, Cover{"BtnBlockMistiness", 200}}) {
                c.Child(cover.name, [&cover](engine::TreeBuilder& block) {
                    Centred(block, {cover.x, 260}, {180, 50});
                    // Black at 0.6 alpha dims the tab without hiding its name. The Button is what
                    // Awake looks for to attach the toast.
                    block.Add<engine::Image>([](engine::Image& i) {
                             i.SetColor({0, 0, 0, 0.6f});
                         })
                        .Add<engine::Button>();
                });
            }
            ImageChild(c, "MainAvatar", {-340, 80}, {180, 240});
            // Filled by the list component, not by the popup; the reference to it is set further
            // down.
            TextChild(c, "TextBattleRemain", {-340, -100}, {180, 40}, 24);
            ButtonChild(c, "ButtonBuyTurn", {-340, -160}, {160, 56}, "Text");
            ButtonChild(c, "ButtonClear", {-340, -230}, {160, 56}, "Text");
            ButtonChild(c, "ButtonBeli", {-340, 200}, {160, 40}, "Text");
            ButtonChild(c, "BtnInfor", {400, 260}, {56, 56}, "Text");
            ButtonChild(c, "ButtonHelp", {330, 260}, {56, 56}, "Text");
            ButtonChild(c, "ButtonClose", {460, 290}, {56, 56});
            // The list is the scroll view itself, so the tutorial finds its rows under
            // "Content/ListRaidChallenge/Viewport/Content".
            const std::string at = "Content/ListRaidChallenge";
            RevealTemplates::BuildScrollView(
                c, at, {100, -40}, {kCellSize.x, 460}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    // Stretched across the viewport's width and pinned to its top edge, with the
                    // pivot in the top left corner, so added height extends downwards.
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [&at, kCellSize](engine::TreeBuilder& view) {
                    view.Add<VerticalPoolGroup>([kCellSize](VerticalPoolGroup& g) {
                        g.m_CellSize = kCellSize;
                        g.m_Spacing = {0, 8};
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellRaidChallenge::kTemplatePath)};
                    });
                    // The pool sits on the scroll view's own node, so its scroll reference is the
                    // path of that same node.
                    view.Ref(&VerticalPoolGroup::m_ScrollRect, at);
                    view.Add<PopupListRaidChallenge>();
                    // The list also drives nodes outside itself: the remaining-battles text and
                    // the clear button are its siblings under Content, hence the full paths.
                    view.Ref(&PopupListRaidChallenge::m_PoolGroup, at)
                        .Ref(&PopupListRaidChallenge::m_TextBattleRemain, "Content/TextBattleRemain")
                        .Ref(&PopupListRaidChallenge::m_GoButtonClear, "Content/ButtonClear")
                        .Ref(&PopupListRaidChallenge::Content, at + "/Viewport/Content");
                });
            // The list's own buttons sit beside it in the popup.
            struct ListClick {
                const char* path;
                void (PopupListRaidChallenge::*method)();
            };
            static constexpr ListClick kListClicks[] = {
                {"Content/ButtonClear", &PopupListRaidChallenge::OnSmashClick},
                {"Content/ButtonBuyTurn", &PopupListRaidChallenge::ButtonBuyTurnClick},
            };
            // Each button looks for the list at link time. The method is captured by value, so the
            // listener does not depend on the loop variable.
            for (const ListClick& click : kListClicks)
                c.Link(click.path, [method = click.method](engine::SceneObject* target) {
                    auto* button = target->Get<engine::Button>();
                    // From "Content/ButtonClear" the parent is Content, where ListRaidChallenge is
                    // a direct child. Moving the button to another parent would break this search.
                    auto* list =
                        target->parent() ? target->parent()->FindChild("ListRaidChallenge") : nullptr;
                    auto* raid = list ? list->Get<PopupListRaidChallenge>() : nullptr;
                    // Without the button or the list component, no listener is added and the link
                    // reports failure.
                    if (!button || !raid) return false;
                    engine::Ref<PopupListRaidChallenge> ref(raid);
                    button->onClick.AddListener([ref, method] {
                        // The list is held through a Ref and tested at the press, since the button
                        // could outlive it.
                        if (ref) (ref.get()->*method)();
                    });
                    return true;
                });
        });
}
