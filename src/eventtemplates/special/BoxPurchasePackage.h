#pragma once
// One pack box of the two-package panel: banner, rewards, VIP experience, price and purchases left, and
// the buy button. After a paid purchase it asks for the reward push (116) until it arrives, then tells
// the panel (m_PurchaseSuccessCb), which reloads its detail.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "eventtemplates/special/PackageDetail.h"
#include "frame/base/MonoEventHandler.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class GameItem;

class BoxPurchasePackage : public MonoEventHandler {
public:
    static constexpr float kItemScale = 0.8f;
    static constexpr const char* kButtonGray = "Images/Common/button_gray";

    std::function<void()> m_PurchaseSuccessCb;
    engine::Ref<engine::Image> m_ImageBanner;
    engine::Ref<engine::Text> m_TextVipExp;
    engine::Ref<engine::Text> m_TextButtonAction;
    engine::Ref<engine::Image> m_ImageButtonPurchase;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::SceneObject> m_TfItemContainer;
    std::vector<engine::Ref<GameItem>> m_LstGoGameItem;
    PackageDetail m_PackageDetail;
    // timeRefresh and stopUpdateBonus of the reward poll.
    RewardPushPoll m_Poll;

    void Awake() override;
    void Update() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;

    void SetBoxData(PackageDetail detail);
    void BuyPack();
    void StartUpdateBonus();

private:
    // The button's own look, put back when a pack is on sale again.
    std::shared_ptr<const engine::Sprite> m_ButtonSprite;
    engine::Color m_ButtonTextColor;
};
