#pragma once
// A popup that swallows every touch for a while, then removes itself. With m_ActionCancelBlockCb set, a
// tap runs it and removes the blocker at once.
#include <functional>

#include "engine/Routine.h"
#include "frame/base/BasePopup.h"

class PopupBlockTouch : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupBlockTouch";

    // Blocks for durationBlock seconds of game time; null without the template.
    static PopupBlockTouch* ShowUp(float durationBlock);

    // One more self-destruction after time seconds; the earlier one to end wins.
    void SetDurationBlock(float time);
    // The full-screen button's click.
    void OnClick();
    // Waits time seconds of game time, then destroys the popup.
    engine::Routine DelayDestroy(float time);

    static void RegisterTemplate();

    std::function<void()> m_ActionCancelBlockCb;
};
