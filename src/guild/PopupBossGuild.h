#pragma once
// The guild boss popup: the start tab (sign-up or fights, with the guild's damage progress) and the
// top-damage tab. The guild home opens it, and so does the guild scene after a boss fight (popup id 7).
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

class PanelBossGuildStart;
class PanelBossTopDamage;
class TabManager;

class PopupBossGuild : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupBossGuild";
    static constexpr int TAB_BUTTON_BATTLE = 1;
    static constexpr int TAB_BUTTON_TOP_DAMAGE = 2;

    static PopupBossGuild* ShowUp();
    static void RegisterTemplate();
    // The first popup opened since the last reset.
    static engine::Ref<PopupBossGuild> instance;
    static void ResetStatics();

    void Start() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonCloseClick();

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<PanelBossGuildStart> m_PanelBossStart;
    engine::Ref<PanelBossTopDamage> m_PanelBossTopDmg;
};
