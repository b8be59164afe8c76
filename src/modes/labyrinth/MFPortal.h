#pragma once
// The floor's portal: tapped like any clickable world object; open ("Active") once the last row is
// reached, else closed ("Idle"), each set 0.1 s after it is asked.
#include <string>

#include "engine/Ref.h"
#include "modes/labyrinth/MFSlotObjectSortable.h"
#include "modes/labyrinth/MonoClickable.h"

namespace engine {
class SpriteRenderer;
}

class MFPortal : public MonoClickable, public MFSlotObjectSortable {
public:
    static constexpr float kAnimationDelay = 0.1f;

    void SetClickCb(std::function<void()> cb) { m_ClickedCb = std::move(cb); }
    void PlayOpen();
    void PlayClose();

    engine::Vec2 GetMFObjectPosition() const override;
    // Shadow n, picture n + 1.
    void SetMFObjectSortingOrder(int sortingOrder) override;
    void DestroySlotObject(bool characterStepInTo) override;

    engine::Ref<engine::SpriteRenderer> m_Meshrender;
    engine::Ref<engine::SpriteRenderer> m_SpriteShadow;
    // The looping animation on track 0: "Idle" when made.
    std::string m_Animation = "Idle";

private:
    void SetAnimationLater(std::string name);
    engine::TimerId _animationTimer{};
};
