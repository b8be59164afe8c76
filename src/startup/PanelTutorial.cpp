#include "startup/PanelTutorial.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/CanvasHelper.h"
#include "frame/FrameTemplates.h"
#include "frame/UtilsScene.h"
#include "startup/TutorialAction.h"

PanelTutorial* PanelTutorial::ShowPanelTutorial(std::shared_ptr<TutorialActionNPCSay> step) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    PanelTutorial* box = go ? go->Get<PanelTutorial>() : nullptr;
    if (!box) return nullptr;
    box->m_Step = std::move(step);
    box->m_TextIndex = 0;
    box->ShowText();
    return box;
}

void PanelTutorial::OnClick() {
    if (m_Step && m_TextIndex + 1 < m_Step->m_LstText.size()) {
        ++m_TextIndex;
        ShowText();
        return;
    }
    if (m_RunTextCompleteCb) m_RunTextCompleteCb(m_Step ? m_Step->m_ActionID : 0);
    engine::Destroy(sceneObject());
}

void PanelTutorial::ShowText() {
    if (!m_TextContent || !m_Step) return;
    m_TextContent->SetText(m_TextIndex < m_Step->m_LstText.size() ? m_Step->m_LstText[m_TextIndex] : "");
}

void PanelTutorial::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, engine::Color::clear());
        b.Add<PanelTutorial>().Add<engine::Button>();
        b.Ref(&PanelTutorial::m_TextContent, "TextContent");
        b.Child("TextContent", [](engine::TreeBuilder& text) {
            text.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 160}).Add<engine::Text>();
        });
        FrameTemplates::BindClick(b, "", &PanelTutorial::OnClick);
    });
}
