#pragma once
// The login scene's device-information view: the device's model and system, and the client's
// version and build, over everything until its close button is pressed.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class DeviceInfoPanel : public engine::Behaviour {
public:
    // A root of its own (it is opened at the scene root): a canvas above every popup.
    static void RegisterTemplate(const std::string& path);
    // "Device: ...", "System: ...", "Version: v... (build)", one a line.
    static std::string DeviceInformation();

    void Start() override;
    void ButtonCloseClick();

    engine::Ref<engine::Text> m_TextInfo;
};
