#pragma once
// The maintenance notice: the service's message and when the maintenance ends, a go-to button for the
// address the service gave (hidden when it gave none; http and https only), and a close button that
// runs m_CloseCb and removes the popup.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PopupMaintenance : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupMaintenance";

    static PopupMaintenance* ShowUp(const std::string& msg, const std::string& endTime,
                                    const std::string& urlInfo);
    void ButtonGoToClick();
    void ButtonCloseClick();
    static void RegisterTemplate();

    engine::Ref<engine::Text> m_TextMessage;
    engine::Ref<engine::Text> m_TextEndTime;
    engine::Ref<engine::SceneObject> m_GoButtonGoTo;
    std::string m_UrlInfo;
    std::function<void()> m_CloseCb;
};
