#pragma once
// Asks the player to confirm freeing a hero from all its locks; sends the unlock request (247) and
// tells the opener once the server answered. Errors come back through the server link's own handling.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}

class PopupUnlockHeroConfirm : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupUnlockHeroConfirm";

    // Opens the popup on the top canvas with the message and the hero; null when the template is missing.
    static PopupUnlockHeroConfirm* ShowUp(const std::string& msg, int64_t heroIdUnlock);
    static void RegisterTemplate();

    void SetData(const std::string& message, int64_t heroIdUnlock);
    void SetTitle(const std::string& title);
    void SetUnlockSuccessCallback(std::function<void(int64_t)> callback) {
        m_HeroUnlockSuccessCb = std::move(callback);
    }
    void ButtonUnlockClicked();
    void ButtonCloseClicked();
    // 247: any reply counts as success.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextMessage;
    engine::Ref<engine::Text> m_TextTitle;
    int64_t m_HeroIdUnlock = -1;
    std::function<void(int64_t)> m_HeroUnlockSuccessCb;
};
