#pragma once
// The guild's war history popup. This form only opens; the history comes with the war screens.
#include "frame/base/BasePopup.h"

#include <cstdint>

class PopupGuildWarHistory : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildWarHistory";

    // The first visible history row, kept while the game runs.
    static int IndexScrollTo;
    static PopupGuildWarHistory* ShowUp(int64_t clanId, bool showWarningNoWar);

    static void RegisterTemplate();
};
