#pragma once
// A hidden developer panel of the "TestScene": switches the client to the main network in English and
// tries a font size on its sample text.
#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Text;
}

class GroupTestFont : public MonoEventHandler {
public:
    static constexpr int kTestFontSize = 40;

    engine::Ref<engine::Text> m_TextTest;

    void Start() override;
    void ButtonEnClick();
    void ButtonViClick();
    void ButtonSetSizeClick();
};
