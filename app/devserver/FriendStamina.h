#pragma once
// The sample player's stamina for friend bosses, on the server's clock: one point per refresh period up
// to the maximum. The friend book's status (430) and the scout status (439) show it; boss attacks spend it.
#include <algorithm>
#include <cstdint>

struct FriendStamina {
    int stamina = 5;
    int maxStamina = 10;
    int64_t secondsPerPoint = 1800;
    int64_t lastPointAt = 0;  // server seconds when the running period began

    // Adds the points earned up to now.
    void Tick(int64_t now) {
        if (stamina >= maxStamina) {
            lastPointAt = now;
            return;
        }
        if (secondsPerPoint <= 0 || now <= lastPointAt) return;
        const int64_t points = (now - lastPointAt) / secondsPerPoint;
        stamina = static_cast<int>(std::min<int64_t>(maxStamina, stamina + points));
        lastPointAt += points * secondsPerPoint;
    }
    int64_t SecondsToNextPoint(int64_t now) {
        Tick(now);
        return stamina >= maxStamina ? 0 : secondsPerPoint - (now - lastPointAt);
    }
    // Spends count points when there are that many; false (nothing spent) otherwise.
    bool Spend(int count, int64_t now) {
        Tick(now);
        if (count < 1 || count > stamina) return false;
        if (stamina >= maxStamina) lastPointAt = now;
        stamina -= count;
        return true;
    }
};
