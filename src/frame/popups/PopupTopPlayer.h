#pragma once
// The leaderboard popup of several modes. Opened with a ranking type, it asks the game server for that
// ranking, lists one row per player and shows the player's own row in a cell above the list. The
// list (124, or 347/348 for last seasons) and the own row (125) may arrive in either order; a later
// reply replaces the list.
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}
class CellTopPlayer;
class VerticalPoolGroup;

class PopupTopPlayer : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupTopPlayer";

    // Ranking types; 1 and other values show an empty title and ask for nothing.
    static constexpr int TOP_CAMPAINGN = 0;
    static constexpr int TOP_DUNGEON = 2;
    static constexpr int TOP_TOWER = 3;
    static constexpr int TOP_GUILD_MILL = 4;
    static constexpr int TOP_CRYSTAL_CROWN_LAST_SEASON = 5;
    static constexpr int TOP_TRIAL_CHAMPION_LAST_SEASON = 6;
    static constexpr int TOP_TOWER2 = 7;

    // Opens the popup on the top canvas and loads topType; null when the template is missing.
    static PopupTopPlayer* ShowUp(int topType);
    // The popup and its list cell (CellTopPlayer::RegisterTemplate).
    static void RegisterTemplate();

    // Keeps the type, sets its title and sends its request.
    void LoadData(int topType);
    void ButtonCloseClicked();

    // The base's start, then the own row hidden and the list's cells wired to CellTopPlayer::SetData.
    void Start() override;
    // 124: the ranking; 125: the own row; 347, 348: last season's list, own row first.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<CellTopPlayer> m_PrefabCellTop;
    int m_TopType = TOP_CAMPAINGN;

private:
    void ShowRanking(const engine::Bytes* data);
    void ShowMyRow(const engine::Bytes* data);
    void ShowLastSeason(const engine::Bytes* data);
};
