/*
 * Blocks touches from ShowLoading until HideLoading is called or the timeout runs out. Update does
 * the counting, and only while the panel is showing. The component sits on the root and switches a
 * child on and off, so hiding the block does not deactivate the component's own object.
 */
#include "frame/popups/PanelLoadingInstant.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"

engine::SceneObject* PanelLoadingInstant::GenPanelLoading() { return Gen(kTemplatePath); }

engine::SceneObject* PanelLoadingInstant::GenPanelLoadingFk() { return Gen(kTemplatePathFk); }

engine::SceneObject* PanelLoadingInstant::Gen(const char* path) {
    engine::SceneObject* canvas = Utils::FindCanvas();
    if (!canvas) return nullptr;
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(path, canvas);
    if (go) go->SetName("PanelLoadingInstant");
    return go;
}

// Calling this while the panel is already showing restarts the count with the new timeout.
void PanelLoadingInstant::ShowLoading(float timeOut) {
    sceneObject()->MoveToLast();
    Utils::SetGoActiveState(m_GoBlockAction.get(), true);
    m_CountTimeOut = 0;
    LOADING_TIME_OUT = timeOut;
    m_OnShowing = true;
}

void PanelLoadingInstant::HideLoading() {
    m_OnShowing = false;
    Utils::SetGoActiveState(m_GoBlockAction.get(), false);
}

void PanelLoadingInstant::Update() {
    if (!m_OnShowing) return;
    m_CountTimeOut += engine::Time::deltaTime();
    // The comparison is strict: with a timeout of 5 and frames of 1 s, the panel is still up at 5
    // and hides on the sixth frame.
    if (m_CountTimeOut > LOADING_TIME_OUT) HideLoading();
}

std::unique_ptr<engine::Component> PanelLoadingInstant::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<PanelLoadingInstant>(*this);
    // Without this the clone would switch the source's block instead of its own.
    map.Remap(copy->m_GoBlockAction);
    return copy;
}

void PanelLoadingInstant::RegisterTemplates() {
    for (const char* path : {kTemplatePath, kTemplatePathFk}) {
        FrameTemplates::RegisterOverlay(path, [](engine::TreeBuilder& b) {
            b.Add<PanelLoadingInstant>();
            b.Ref(&PanelLoadingInstant::m_GoBlockAction, "BlockAction");
            b.Child("BlockAction", [](engine::TreeBuilder& block) {
                FrameTemplates::FullScreenImage(block, engine::Color::clear());
                // Starts inactive, so a new instance lets touches through until ShowLoading.
                block.Active(false);
            });
        });
    }
}
