/*
 * Plays the show and hide tweens of a popup's content. onShow and onHide store their callback and
 * data in the same two members and leave the tween to Play, which names the receiver to be told at
 * the end. Awake registers those receivers, and they run the stored callback.
 */
#include "frame/popups/TweenPopup.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/utils/UtilsScene.h"

void TweenPopup::Awake() {
    // These names must match the strings onShow and onHide pass to Play.
    AddReceiver("ProcessCallbackShow", [this](const engine::ReceiverArg&) { ProcessCallbackShow(); });
    AddReceiver("ProcessCallbackHide", [this](const engine::ReceiverArg&) { ProcessCallbackHide(); });
}

void TweenPopup::Start() {
    if (m_ShowOnStart) onShow();
}

void TweenPopup::onShow(OnPublicDataCallback cb, std::any data_) {
    tweenCompleteCallback = std::move(cb);
    data = std::move(data_);
    // Each show starts over from the start value: by default the content jumps to y 1136 and moves
    // to 0 in 0.3 s. A hide has no such step and leaves from wherever the content is.
    if (engine::Transform* content = m_RectContent.get()) {
        if (m_TypeShow == TweenEnum::Scale)
            content->SetLocalScale(scale[0]);
        else
            content->SetAnchoredPosition(pos[0].xy());
    }
    Play(m_TypeShow, pos[1], scale[1], m_EaseTypeShow, "ProcessCallbackShow");
}

void TweenPopup::onHide(OnPublicDataCallback cb, std::any data_) {
    // This replaces the callback of a show still running, which is then not called.
    tweenCompleteCallback = std::move(cb);
    data = std::move(data_);
    Play(m_TypeHide, pos[2], scale[2], m_EaseTypeHide, "ProcessCallbackHide");
}

void TweenPopup::onCloseUI() { onHide(); }

void TweenPopup::ProcessCallbackShow() {
    if (tweenCompleteCallback) tweenCompleteCallback(data);
}

void TweenPopup::ProcessCallbackHide() {
    if (tweenCompleteCallback)
        tweenCompleteCallback(data);
    else
        engine::Destroy(sceneObject());
}

engine::Vec2 TweenPopup::anchoredPosition() const {
    engine::Transform* content = m_RectContent.get();
    return content ? content->anchoredPosition() : engine::Vec2{};
}

std::unique_ptr<engine::Component> TweenPopup::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<TweenPopup>(*this);
    // The copied reference still names the original's content; without the remap the clone would
    // animate that one.
    map.Remap(copy->m_RectContent);
    return copy;
}

void TweenPopup::Play(TweenEnum type, const engine::Vec3& position, const engine::Vec3& scaleTo,
                      engine::Ease ease, const char* doneReceiver) {
    engine::Transform* content = m_RectContent.get();
    // Without content no tween starts, so no end is reported either.
    if (!content) return;
    // A new show or hide replaces the one still running, as a second move of one object does.
    engine::Tweens::KillAll(content);
    if (type == TweenEnum::Scale)
        Utils::tweenScale(content->sceneObject(), scaleTo, duration, ease, doneReceiver, sceneObject());
    else
        Utils::tweenPosition(content->sceneObject(), position, duration, ease, doneReceiver, sceneObject());
}
