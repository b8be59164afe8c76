#pragma once
// The special popup's roll-call panel (template 117): a daily check-in with a free reward per day and
// an extra reward per day that the event's pack unlocks; the purchase button buys the pack and the
// panel reloads its detail after a successful payment.
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "eventtemplates/special/daily/RollCallEventData.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class VerticalPoolGroup;

class PanelEventRollCall : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEventRollCall";
    static constexpr const char* kButtonGrey = "Images/Common/button_gray";
    static constexpr const char* kBoughtToast = "Đã mua gói thành công!!!";
    static constexpr float kScrollSeconds = 0.3f;

    // A detail reply read leniently; nullopt when the reply is no JSON object.
    static std::optional<RollCallEventData> ReadDetail(const std::string& strJson);
    // The last day whose free reward was received; -1 for none.
    static int LastReceivedDay(const RollCallEventData& data);

    void Awake() override;
    void LoadEventDetail(const std::string& url) override;
    void ReloadEventDetail();
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void ShowEvent();
    void ButtonHelpClick();
    void ButtonPurchaseClick();

    engine::Ref<engine::SceneObject> m_GoBoxTop;
    engine::Ref<engine::SceneObject> m_GoScrollContainer;
    engine::Ref<engine::Image> m_ImgTopBanner;
    engine::Ref<engine::Text> m_TextVipExp;
    engine::Ref<engine::Text> m_TextButtonAction;
    engine::Ref<engine::Image> m_ImageButtonPurchase;
    engine::Ref<VerticalPoolGroup> m_PoolItem;
    std::shared_ptr<RollCallEventData> m_EventData;
    std::string m_UrlEventDetail;

private:
    // The purchase button as its template made it, given back when the pack is on sale again.
    std::shared_ptr<const engine::Sprite> m_ButtonSprite;
    engine::Color m_ButtonTextColor;
    bool m_ButtonLookKept = false;
};
