#pragma once
// A floating text: a copy of the stored template "Prefabs/Common/TextEffect", whose own animation
// (a rise and fade of kSeconds) does the rest; the copy then goes.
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
    static constexpr float kSeconds = 1.2f;
    static constexpr float kRise = 80;

    // The built-in template: the text in a child, the rise and fade started with the copy.
    static void RegisterTemplate();

    void SetText(std::string text);
    // A copy of the template under go (local placement kept) showing text; null when the template is
    // missing (logged).
    static TextEffect* ShowUp(std::string text, engine::SceneObject* go);

    engine::Ref<engine::Text> m_Text;
};
