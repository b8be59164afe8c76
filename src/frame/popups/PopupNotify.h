#pragma once
// The login notice: when it starts it shows the notice the login reply carried and marks it shown.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class PopupNotify : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupNotify";

    // A new notice under the top canvas (the template loaded on every call); null when it is missing.
    static PopupNotify* ShowUp();
    static void RegisterTemplate();

    // GameContext::m_Notice into m_Content; GameContext::isShowNotice = true.
    void Start() override;

    engine::Ref<engine::Text> m_Content;
};
