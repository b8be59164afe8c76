#pragma once
// The trial's badge purse and blessing turns, as the status reply's eight values give them. One object
// per status reply, shared by the scene and the altar popups, which change it in place.
#include <cstdint>
#include <optional>
#include <vector>

class BadgeInfo {
public:
    static constexpr int kValueCount = 8;

    // The eight values in order; nullopt (logged) when the list is shorter.
    static std::optional<BadgeInfo> FromValues(const std::vector<int32_t>& values);

    int64_t number = 0;     // badges owned
    int64_t feeBuy = 0;     // gems per badge
    int64_t feeBless = 0;   // badges per blessing
    int64_t feeHeal = 0;    // badges per healing
    int64_t feeRevive = 0;  // badges per revival
    int64_t bless1 = 0;     // rage turns
    int64_t bless2 = 0;     // rock turns
    int64_t bless3 = 0;     // storm turns
};
