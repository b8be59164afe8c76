#pragma once
// What the altar and its idols share: the badge icon, the badge purchase (657) and the bounded reading
// of their replies.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Image;
}
class BadgeInfo;

namespace TrialBadges {

// The badge: consumable 57.
inline constexpr int KEY_COIN = 57;
// The most badges one purchase asks for.
inline constexpr int kMaxBuy = 500;

// The reply's numbers when it holds at least count of them; nullopt, logged with its id, otherwise.
std::optional<std::vector<int64_t>> ReadReply(int actionId, const engine::Bytes* data, size_t count);
// The quantity popup for badges (at most 500 and what the gems pay for); its confirmation sends 657.
void OpenPurchase(const BadgeInfo& info);
// Reply 657 into the gem counter and the badge count; false (nothing changed) for a short reply.
bool ApplyPurchase(const engine::Bytes* data, BadgeInfo& info);
// The badge sprite on every given icon, shown.
void ShowIcons(std::initializer_list<engine::Image*> icons);
// The icons hidden (when a popup is made).
void HideIcons(std::initializer_list<engine::Image*> icons);

}  // namespace TrialBadges
