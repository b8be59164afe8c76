#pragma once
// A floating text: a copy of the stored template "Prefabs/Common/TextEffect", whose own animation
// does the rest.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace engine {
class SceneObject;
}

class TextEffect : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/TextEffect";

    void SetText(std::string text);
    // A copy of the template under go (local placement kept) showing text; null when the template is
    // missing (logged).
    static TextEffect* ShowUp(std::string text, engine::SceneObject* go);

    engine::Ref<engine::Text> m_Text;
};
