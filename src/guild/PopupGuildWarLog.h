#pragma once
// The guild-war battle log (2106): one row per attack with both players, their guilds and the stars won,
// each with a replay (97) that comes back to the war scene with the log reopened.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/war/GuildWarData.h"

class VerticalPoolGroup;

class PopupGuildWarLog : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildWarLog";
    static constexpr size_t kPointResultNumbers = 4;

    // The first visible log row, kept while the game runs; the guild home resets it.
    static int IndexScrollTo;
    static PopupGuildWarLog* ShowUp(int64_t clanId1, int flagClan1, const std::string& clanName1,
                                    int64_t clanId2, int flagClan2, const std::string& clanName2);
    static void RegisterTemplate();

    // Stores the two guilds and asks the log.
    void LoadWarLog(int64_t clanId1, int flagClan1, const std::string& clanName1, int64_t clanId2,
                    int flagClan2, const std::string& clanName2);
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick();
    // The smallest row index among the visible cells, or -1.
    int FirstVisibleIndex() const;

    int64_t m_ClanId1 = 1;
    int64_t m_ClanId2 = 2;
    int m_FlagClan1 = 1;
    int m_FlagClan2 = 2;
    std::string m_ClanName1;
    std::string m_ClanName2;
    std::vector<GuildWarLog> m_Logs;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;

private:
    void OnLog(const engine::Bytes* data);
    void OnReplay(const engine::Bytes* data);
};
