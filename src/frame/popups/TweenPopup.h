#pragma once
// The open and close animation of a popup's content: a move from far above or a scale from nothing
// (show), and back (hide), on game time. The tweens report their end by name to this object
// ("ProcessCallbackShow", "ProcessCallbackHide"). A hide without a callback destroys the popup's object.
#include <any>
#include <array>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Transform;
}

// A callback taking one value (the data handed over with it).
using OnPublicDataCallback = std::function<void(const std::any& data)>;

enum class TweenEnum { LocalPosition = 0, Scale = 1 };

class TweenPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_RectContent;
    TweenEnum m_TypeShow = TweenEnum::LocalPosition;
    TweenEnum m_TypeHide = TweenEnum::LocalPosition;
    bool m_ShowOnStart = false;
    engine::Ease m_EaseTypeShow = engine::Ease::InOutQuart;
    engine::Ease m_EaseTypeHide = engine::Ease::InBack;
    // Start, shown and hidden positions and scales.
    std::array<engine::Vec3, 3> pos = {engine::Vec3{0, 1136, 0}, engine::Vec3{0, 0, 0},
                                       engine::Vec3{0, 1136, 0}};
    std::array<engine::Vec3, 3> scale = {engine::Vec3{0, 0, 0}, engine::Vec3{1, 1, 1}, engine::Vec3{0, 0, 0}};
    float duration = 0.3f;
    OnPublicDataCallback tweenCompleteCallback;
    std::any data;

    void Awake() override;
    // Shows when m_ShowOnStart.
    void Start() override;

    // From the start value to the shown one; cb(data) at the end when cb is set.
    void onShow(OnPublicDataCallback cb = {}, std::any data = {});
    // To the hidden value; at the end cb(data) with a callback, else the object is destroyed.
    void onHide(OnPublicDataCallback cb = {}, std::any data = {});
    void onCloseUI();
    void ProcessCallbackShow();
    void ProcessCallbackHide();

    // The content's anchored position ((0, 0) without content).
    engine::Vec2 anchoredPosition() const;

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

private:
    void Play(TweenEnum type, const engine::Vec3& position, const engine::Vec3& scaleTo, engine::Ease ease,
              const char* doneReceiver);
};
