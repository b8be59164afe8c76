#pragma once
// The helper's speech box of a tutorial step. This form shows the step's texts one per tap and, after
// the last, calls m_RunTextCompleteCb with the step's action id and closes; the helper's look and the
// typing effect come with the tutorial screens.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class TutorialActionNPCSay;

class PanelTutorial : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PanelTutorial";

    // The box under the top canvas showing the step's first text; null without the template.
    static PanelTutorial* ShowPanelTutorial(std::shared_ptr<TutorialActionNPCSay> step);
    // The box's tap: the next text, or the end after the last one.
    void OnClick();
    static void RegisterTemplate();

    std::function<void(int)> m_RunTextCompleteCb;
    engine::Ref<engine::Text> m_TextContent;

private:
    void ShowText();

    std::shared_ptr<TutorialActionNPCSay> m_Step;
    size_t m_TextIndex = 0;
};
