#pragma once
// Redeems a typed gift code through web service 2000: the code trimmed, upper-cased and escaped into
// the event's redemption URL with the session. The reply's "desc" is toasted and the input cleared.
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine
class GiftCodeEventData;

class PanelGiftCode : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelGiftCode";
    static constexpr int EVENT_GIFT_CODE = 2000;

    // The code as it is sent: blanks trimmed, upper case; nullopt for a blank code.
    static std::optional<std::string> CleanCode(const std::string& typed);
    // The redemption URL for a clean code; empty when the URL is refused.
    static std::string RedeemUrl(const std::string& urlAction, const std::string& code);
    void LoadEvent(std::shared_ptr<GiftCodeEventData> gameEvent);
    void OnButtonActionClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // The service's answer to a redemption: its "desc" toasted, the input cleared.
    void TakeReply(const engine::Bytes* data);

    engine::Ref<engine::InputField> inputGiftCode;
    engine::Ref<engine::Image> imageBanner;
    std::shared_ptr<GiftCodeEventData> giftCodeEvent;
};
