#pragma once
// The guild-war log popup. This form only opens; the log comes with the war screens.
#include "frame/base/BasePopup.h"

#include <cstdint>
#include <string>

class PopupGuildWarLog : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildWarLog";

    // The first visible log row, kept while the game runs; the guild home resets it.
    static int IndexScrollTo;
    static PopupGuildWarLog* ShowUp(int64_t clanId1, int flagClan1, const std::string& clanName1,
                                    int64_t clanId2, int flagClan2, const std::string& clanName2);

    static void RegisterTemplate();
};
