#pragma once
// The attack popup of a scouted boss (the player's own or a friend's): stamina, the boss's HP and its
// heroes, a battle or a smash of several attacks at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"

class LineupData;

class PopupAtkBossScout : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/PopupAtkBossScout";
    // The battle callback gets the chosen line-up; the smash callback gets the count, then the line-up.
    using LineupCallback = std::function<void(const std::vector<int64_t>&)>;

    static PopupAtkBossScout* ShowUp(std::shared_ptr<LineupData> lineupBoss, int currStamina, int limitLevelAtkBoss);
    static void RegisterTemplate();
    void SetAtkCallback(LineupCallback callback);
    void SetSmashCallback(LineupCallback callback);

    LineupCallback battleCallback;
    LineupCallback smashCallback;
};
