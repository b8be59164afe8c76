#pragma once
// The rank tiers of an arena with its help text.
#include <string>

#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class TabManager;

class PopupRankDetail : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupRankDetail";
    static constexpr int TAB_HELP = 1;
    static constexpr int TAB_RANK = 2;
    static constexpr const char* KEY_HELP_CRYSTAL_CROWN = "help_crystal_crown";
    static constexpr const char* KEY_HELP_CRYSTAL_CROWN_NEWBIE = "help_crystal_crown_newbie";
    static constexpr const char* KEY_HELP_TRIAL_CHAMPION = "help_trial_champion";
    static constexpr const char* KEY_HELP_TRIAL_CHAMPION_NEWBIE = "help_trial_champion_newbie";

    static PopupRankDetail* ShowUp(const std::string& key, ArenaType arenaType);
    void Init(const std::string& key, ArenaType arenaType);
    static void RegisterTemplate();

    // Binds the grid's cells to the tier rows.
    void Awake() override;
    // Listens to the tab bar and opens the help tab.
    void Start() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ShowTab(int tab);
    // Reply 96 to this popup's key: its second text with its line breaks.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick() { ClosePopup(); }

    std::string m_Key;
    ArenaType m_ArenaType = ArenaType::UNKNOW;
    int CurrentTabOpen = -1;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_BoxHelp;
    engine::Ref<engine::Text> content_lb;
    engine::Ref<engine::SceneObject> m_BoxRank;
    engine::Ref<GridPoolGroup> m_GridPool;
};
