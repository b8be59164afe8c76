#pragma once
// An aura icon that shows its detail while held: pressed, it calls its click action 0.15 s later unless
// released or dragged more than 10 canvas units first; releasing calls the release action. Drags go on
// to the scroll view it sits in. BoxAuraDetail shows one aura row with such an icon.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine
class LineupAuraInfo;
class SpineObject;

class ButtonLineupAura : public engine::Behaviour,
                         public engine::PointerDownReceiver,
                         public engine::PointerUpReceiver,
                         public engine::DragBeginReceiver,
                         public engine::DragReceiver,
                         public engine::DragEndReceiver {
public:
    static constexpr float kHoldDelay = 0.15f;
    static constexpr float kCancelDistance = 10;
    static constexpr const char* kSpinePath = "Spine/Aura/Team_aura";

    void Start() override;
    void SetAura(std::shared_ptr<LineupAuraInfo> info);
    void SetAuraNone();
    void SetActive();
    void SetInActive();
    bool IsActive() const;
    // Active (true) exactly when a row is set and every count equals the row's.
    bool CheckForActive(int numFortress, int numAbyss, int numForest, int numShadow, int numDark,
                        int numLight);

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    // A screen point as a canvas point: (viewport point - 0.5) x canvas size.
    engine::Vec2 ToCanvasPoint(engine::Vec2 screenPoint) const;

    engine::Ref<engine::SceneObject> m_GoAuraActive;
    engine::Ref<engine::Image> m_ImageAuraInactive;
    engine::Ref<SpineObject> m_SpineAura;
    std::function<void(std::shared_ptr<LineupAuraInfo>)> m_AuraClickCb;
    std::function<void()> m_AuraReleaseCb;
    std::shared_ptr<LineupAuraInfo> m_AuraInfo;
    engine::Vec2 mSizeCanvas;
    engine::Ref<engine::ScrollView> m_ScrollContainer;
    bool m_HasLoadSpineAura = false;
    bool m_AllowShowSpine = true;
    engine::Vec2 m_PointDown;
    bool m_CancelClick = false;
};

class BoxAuraDetail : public engine::Behaviour {
public:
    void SetAuraInfo(std::shared_ptr<LineupAuraInfo> info);
    void ShowBox();
    void HideBox();

    engine::Ref<ButtonLineupAura> m_ButtonAura;
    engine::Ref<engine::Text> m_TextAuraName;
    engine::Ref<engine::Text> m_TextDesc;
};
