#pragma once
// A title and a text about a level of an island building, mine or technology.
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}

class PopupInfoBuilding : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupInfoBuilding";

    static PopupInfoBuilding* ShowUp(const std::string& title, const std::string& content);
    static void RegisterTemplate();
    void InitPopup(const std::string& title, const std::string& content);
    void CloseClick();

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Content;
};
