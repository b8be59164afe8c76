/*
 * Lays a transparent full-screen button over the screen for a set time. ShowUp starts a coroutine
 * that destroys the popup when its wait ends.
 */
#include "frame/popups/PopupBlockTouch.h"

#include "engine/Button.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"

PopupBlockTouch* PopupBlockTouch::ShowUp(float durationBlock) {
    PopupBlockTouch* popup = ShowPopup<PopupBlockTouch>(kTemplatePath);
    if (popup) popup->SetDurationBlock(durationBlock);
    return popup;
}

// An earlier wait keeps running: 5 s followed at once by 2 s ends after 2.
void PopupBlockTouch::SetDurationBlock(float time) { StartCoroutine(DelayDestroy(time)); }

void PopupBlockTouch::OnClick() {
    // Without a callback the tap does nothing and the block runs on.
    if (!m_ActionCancelBlockCb) return;
    m_ActionCancelBlockCb();
    engine::Destroy(sceneObject());
}

engine::Routine PopupBlockTouch::DelayDestroy(float time) {
    co_await engine::WaitForSeconds{time};
    engine::Destroy(sceneObject());
}

void PopupBlockTouch::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, engine::Color::clear());
        b.Add<PopupBlockTouch>().Add<engine::Button>();
        FrameTemplates::BindClick(b, "", &PopupBlockTouch::OnClick);
    });
}
