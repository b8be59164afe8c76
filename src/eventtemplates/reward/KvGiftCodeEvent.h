#pragma once
// The event host's gift-code panel (template 24): the detail gives the background and the redemption
// URL; the typed code goes to the service trimmed, in capitals and escaped, and the reply's reward is
// shown (and booked) by the base, with its "desc" toasted on success.
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
}  // namespace engine

class KvGiftCodeEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvGiftCodeEvent";

    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_EXCHANGE_GIFT_CODE() { return SV_STARTER() + 2; }

    // The code as it is sent: blanks trimmed at both ends, upper case; nullopt for a blank code.
    static std::optional<std::string> CleanCode(const std::string& typed);
    // The event root + urlAction with "{code}" (escaped) then "{sessionId}" filled; empty when the URL
    // is refused or there is none.
    static std::string RedeemUrl(const std::string& urlAction, const std::string& code);
    // The success toast's text: "desc" when the reply is an object whose "status" is present and 0.
    static std::optional<std::string> SuccessToast(const std::string& strJson);

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void InitContent();
    void ReloadEvent();
    void ParseEventDetail(const std::string& json);
    void OnButtonActionClick();

    engine::Ref<engine::SceneObject> m_GroupGiftCode;
    engine::Ref<engine::InputField> m_InputGiftCode;
    engine::Ref<engine::Image> m_ImageBackground;
    std::string _urlAction;
};
