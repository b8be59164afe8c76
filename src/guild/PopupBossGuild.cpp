/*
 * Switches one dialog between two panels and publishes the first open popup through a static
 * reference. ShowUp creates the popup from the template that RegisterTemplate sets up, so
 * registration must come first. Start then claims the static reference, makes the popup the tab
 * bar's listener and selects the battle tab. From then on a tab change arrives in OnTabActive,
 * which decides the visible panel.
 */
#include "guild/PopupBossGuild.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "guild/CellBossTopDamage.h"
#include "guild/GuildBossPanels.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupRankingRewards.h"

engine::Ref<PopupBossGuild> PopupBossGuild::instance;

namespace {
// The comma expression registers the hook during static initialisation, and the hook empties the
// static reference at engine shutdown.
const bool kInstanceReset = (engine::RegisterShutdownHook([] { PopupBossGuild::instance = {}; }), true);
}

namespace {
constexpr engine::Vec2 kContentSize{860, 660};
}

PopupBossGuild* PopupBossGuild::ShowUp() { return ShowPopup<PopupBossGuild>(kTemplatePath); }

// Clears the panel's statics too, so one call resets both; the next popup to start then claims the
// empty reference.
void PopupBossGuild::ResetStatics() {
    instance = engine::Ref<PopupBossGuild>();
    PanelBossTopDamage::ResetStatics();
}

void PopupBossGuild::Start() {
    if (!instance) instance = engine::Ref<PopupBossGuild>(this);
    BasePopup::Start();
    if (m_TabManager) {
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->SetTabActive(TAB_BUTTON_BATTLE);
    }
    // Called directly as well, so the panels are right even without a tab manager. Repeating the
    // call for the same tab leaves the same panel visible.
    OnTabActive(0, TAB_BUTTON_BATTLE);
}

void PopupBossGuild::OnTabActive(int tabId, int buttonTabId) {
    (void)tabId;
    engine::Debug::Log("------------- Tab click:" + std::to_string(buttonTabId));
    // Both panels are hidden first, so at most one shows afterwards. An id other than
    // TAB_BUTTON_BATTLE leads to the top-damage panel.
    if (m_PanelBossStart) m_PanelBossStart->sceneObject()->SetActive(false);
    if (m_PanelBossTopDmg) m_PanelBossTopDmg->sceneObject()->SetActive(false);
    if (buttonTabId == TAB_BUTTON_BATTLE) {
        if (m_PanelBossStart) m_PanelBossStart->sceneObject()->SetActive(true);
    } else if (m_PanelBossTopDmg) {
        m_PanelBossTopDmg->sceneObject()->SetActive(true);
    }
}

void PopupBossGuild::ButtonCloseClick() { ClosePopup(); }

void PopupBossGuild::RegisterTemplate() {
    using namespace DialogTemplates;
    CellBossTopDamage::RegisterTemplate();
    PopupRankingRewards::RegisterTemplate();
    RegisterDialog<PopupBossGuild>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupBossGuild::m_TabManager, "Content/TabBar")
                .Ref(&PopupBossGuild::m_PanelBossStart, "Content/PanelBossStart")
                .Ref(&PopupBossGuild::m_PanelBossTopDmg, "Content/PanelBossTopDmg");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBossGuild::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TabTemplates::TabBarChild(
                c, "Content/TabBar", {0, 290}, {600, 56}, {200, 50},
                {{"TabBattle", TAB_BUTTON_BATTLE, -110, "LBL_GUILD_BOSS_TAB_BATTLE"},
                 {"TabTopDamage", TAB_BUTTON_TOP_DAMAGE, 110, "LBL_GUILD_BOSS_TAB_TOP_DAMAGE"}});
            GuildBossPanels::BuildStart(c);
            GuildBossPanels::BuildTopDamage(c);
            GuildTemplates::GlyphButton(c, "ButtonClose", {400, 290}, {56, 56}, Faces::kClose);
        });
}
