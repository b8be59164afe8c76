/*
 * Carries a badge purchase from the quantity popup to the counters and switches the badge icons.
 * OpenPurchase changes no count itself: the gems and badges move only when ApplyPurchase reads the
 * reply.
 */
#include "modes/trial/TrialBadges.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/popups/PopupBuyItem.h"
#include "modes/trial/BadgeInfo.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace TrialBadges {

std::optional<std::vector<int64_t>> ReadReply(int actionId, const engine::Bytes* data, size_t count) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // An undecodable payload and a short list are refused alike, so callers may index 0 to count -
    // 1 unchecked. With count 2, a list of one value is refused.
    if (!reply || reply->aLong().size() < count) {
        engine::Debug::LogWarning("---- Brave trial reply " + std::to_string(actionId) + " of " +
                                  std::to_string(reply ? reply->aLong().size() : 0) + " values, " +
                                  std::to_string(count) + " expected: nothing changed");
        return std::nullopt;
    }
    return reply->aLong();
}

void OpenPurchase(const BadgeInfo& info) {
    PopupBuyItem* popup =
        PopupBuyItem::ShowUp(ResourceHelper::LoadItemConsumableSprite(KEY_COIN), info.feeBuy,
                             GameContext::GetIntance().m_Gem, ShopCurrencyType::GEM, kMaxBuy, "");
    if (!popup) return;
    // Captures nothing: info may be gone by the time the player confirms, and the sender is looked
    // up at that moment.
    popup->m_BuyClickCb = [](int number) {
        if (auto sender = GameContext::GetIntance().dataSender) sender->BraveNewBuyBadge(number);
    };
}

bool ApplyPurchase(const engine::Bytes* data, BadgeInfo& info) {
    auto v = ReadReply(DataSender::BRAVE_NEW_BUY_BADGE, data, 2);
    if (!v) return false;
    // Both values are new totals, not amounts to add: {120, 7} leaves 120 gems and 7 badges.
    GameContext::GetIntance().m_Gem = (*v)[0];
    info.number = (*v)[1];
    return true;
}

void ShowIcons(std::initializer_list<engine::Image*> icons) {
    auto sprite = ResourceHelper::LoadItemConsumableSprite(KEY_COIN);
    for (engine::Image* icon : icons) {
        // Null entries are skipped, so callers can pass image slots that are not set.
        if (!icon) continue;
        icon->SetSprite(sprite);
        icon->sceneObject()->SetActive(true);
    }
}

void HideIcons(std::initializer_list<engine::Image*> icons) {
    for (engine::Image* icon : icons)
        if (icon) icon->sceneObject()->SetActive(false);
}

}  // namespace TrialBadges
