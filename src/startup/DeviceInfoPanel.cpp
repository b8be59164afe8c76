#include "startup/DeviceInfoPanel.h"

#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "state/context/Constants.h"

std::string DeviceInfoPanel::DeviceInformation() {
    std::string version = "v" + Constants::VERSION;
    if (!Constants::BUILD.empty()) version += " (" + Constants::BUILD + ")";
    // Not the device id: the guest login signs in with it.
    return "Device: " + engine::Device::model() + "\nSystem: " + engine::Device::os() +
           "\nVersion: " + version;
}

void DeviceInfoPanel::Start() {
    if (m_TextInfo) m_TextInfo->SetText(DeviceInformation());
}

void DeviceInfoPanel::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void DeviceInfoPanel::RegisterTemplate(const std::string& path) {
    FrameTemplates::RegisterOverlay(path, [](engine::TreeBuilder& b) {
        b.Add<engine::Image>([](engine::Image& dim) { dim.SetColor({0, 0, 0, 0.6f}); });
        b.Add<DeviceInfoPanel>();
        b.Ref(&DeviceInfoPanel::m_TextInfo, "Content/TextInfo");
        b.Child("Content", [](engine::TreeBuilder& content) {
            content.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 360});
            content.Add<engine::Image>();
            content.Child("TextInfo", [](engine::TreeBuilder& t) {
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, -96});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(24);
                    text.SetRaycastTarget(false);
                });
            });
            content.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56});
                close.Add<engine::Image>().Add<engine::Button>();
            });
        });
        FrameTemplates::BindClick(b, "Content/ButtonClose", &DeviceInfoPanel::ButtonCloseClick);
    });
}
