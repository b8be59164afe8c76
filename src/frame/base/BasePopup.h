#pragma once
// Base of every popup. Created, a popup sorts itself above every popup opened before it since the last
// scene load (sorting orders 101, 201, 301, ...: StaticData::m_LayerOrderCurrent climbs by 100) and
// takes its open/close animation (TweenPopup) when it has content. ClosePopup hides it through the
// animation, or destroys it at once without one.
//
// A popup class opens through a class-level ShowUp: ShowPopup<T>(path) loads its template, instantiates
// it under CanvasHelper::GetCanvas() and returns its T, which ShowUp then fills.
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Types.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Canvas;
}
class TweenPopup;

class BasePopup : public MonoEventHandler {
public:
    // Creation: MonoEventHandler's, then the sorting (when m_SetToLast), then the animation. Subclasses
    // that extend it call it first.
    void Awake() override;
    // MonoEventHandler's start, then the popup sound.
    void Start() override;
    // Through the hide animation when there are a tween and content, else at once.
    virtual void ClosePopup();

    // Moves the popup's own canvas (if any) to that sorting layer.
    void ForceJumpSortingLayer(const std::string& sortingLayerName);
    // Adds offset to the content's anchored position.
    void SetContentOffset(engine::Vec2 offset);
    // Scales the content from 0.7 to 1 in 0.1 s and plays the popup sound.
    void PopContentUp();

    // The part that animates; may be absent.
    engine::Ref<engine::SceneObject> m_GoContent;
    // The popup object's canvas that carries its sorting; added at creation when the template has none.
    engine::Ref<engine::Canvas> m_CanvasOverride;
    bool m_SetToLast = true;
    engine::Ref<TweenPopup> tween;

    // The template at path instantiated under CanvasHelper::GetCanvas() (a root without a canvas), and
    // its T; null when the template is missing (logged) or has no T.
    template <class T>
    static T* ShowPopup(std::string_view path) {
        engine::SceneObject* go = InstantiatePopup(path);
        if (!go) return nullptr;
        T* popup = go->Get<T>();
        if (!popup)
            engine::Debug::LogError("---- Popup template without its component: " + std::string(path));
        return popup;
    }

protected:
    void AddTween();

private:
    static engine::SceneObject* InstantiatePopup(std::string_view path);
    void SetSortingToLast();
};
