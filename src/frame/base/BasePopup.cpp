/*
 * Gives a popup its place in the drawing order and its opening and closing effects. Awake sorts it
 * and hands its content to a TweenPopup, Start adds the sound, and ClosePopup leaves the closing
 * to that tween when there is one. Content and tween are optional, so the methods that need them
 * check first. The order counter lives in StaticData and is shared by the popups that sort
 * themselves last.
 */
#include "frame/base/BasePopup.h"

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/TweenPopup.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/StaticData.h"

namespace {
constexpr const char* kPopupSound = "_Sfx/popup_1";
}

void BasePopup::Awake() {
    MonoEventHandler::Awake();
    if (m_SetToLast) SetSortingToLast();
    AddTween();
}

void BasePopup::Start() {
    MonoEventHandler::Start();
    SoundManager::GetInstance().PlaySound(kPopupSound);
}

void BasePopup::ClosePopup() {
    // The content is tested too, because the tween works on the content's transform.
    if (tween && m_GoContent)
        tween->onCloseUI();
    else
        engine::Destroy(sceneObject());
}

void BasePopup::ForceJumpSortingLayer(const std::string& sortingLayerName) {
    if (auto* canvas = sceneObject()->Get<engine::Canvas>()) canvas->SetSortingLayer(sortingLayerName);
}

void BasePopup::SetContentOffset(engine::Vec2 offset) {
    if (!m_GoContent) return;
    engine::Transform* rt = m_GoContent->transform();
    // Offsets add up: two calls with (0, 10) move the content by 20.
    rt->SetAnchoredPosition(rt->anchoredPosition() + offset);
}

void BasePopup::PopContentUp() {
    if (!m_GoContent) return;
    engine::Transform* rt = m_GoContent->transform();
    // The tween is given only its end value, so the starting scale has to be set first.
    rt->SetLocalScale({0.7f, 0.7f, 0.7f});
    engine::tween::Scale(rt, 1.f, 0.1f).SetEase(engine::Ease::Linear);
    SoundManager::GetInstance().PlaySound(kPopupSound);
}

void BasePopup::AddTween() {
    if (!m_GoContent) return;
    TweenPopup* t = sceneObject()->Get<TweenPopup>();
    // A TweenPopup already on the template is reused with its own settings; one is added only when
    // none is there.
    if (!t) t = sceneObject()->Add<TweenPopup>();
    if (!t) {
        engine::Debug::LogError("Can't add tween ");
        return;
    }
    tween = t;
    t->m_RectContent = m_GoContent->transform();
    t->m_ShowOnStart = true;
}

engine::SceneObject* BasePopup::InstantiatePopup(std::string_view path) {
    return Utils::LoadPrefabAndInstantiate(path, CanvasHelper::GetCanvas());
}

void BasePopup::SetSortingToLast() {
    engine::SceneObject* self = sceneObject();
    // Looked up before anything is added, so the popup's own new canvas is not what it finds.
    engine::Canvas* above = self->FindInParents<engine::Canvas>();
    // A canvas assigned beforehand wins, then one already on the object; a new one is the last
    // resort.
    if (!m_CanvasOverride) {
        engine::Canvas* own = self->Get<engine::Canvas>();
        m_CanvasOverride = own ? own : self->Add<engine::Canvas>();
    }
    // Without a canvas above there is no layer to copy, so the counter is left as it is.
    if (!above) return;
    engine::Canvas* canvas = m_CanvasOverride.get();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(above->sortingLayer());
    if (!self->Get<engine::GraphicRaycaster>()) self->Add<engine::GraphicRaycaster>();
    // Raised before it is read, so this popup lands above the last order given out here; closing a
    // popup does not lower it.
    StaticData::m_LayerOrderCurrent += 100;
    canvas->SetSortingOrder(StaticData::m_LayerOrderCurrent);
}
