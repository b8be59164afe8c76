#pragma once
// The player level-up popup: a short celebration (opening animation, sound, closing animation) that
// closes itself 3 s after it opens; closing it introduces a feature the new level opens.
#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"

class SpineObject;

class PopupLevelUp : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupLevelUp";
    static constexpr const char* kEffectPath = "Spine/Misc3/Lvlup_ruvo";
    static constexpr const char* kSound = "_Sfx/player_level_up";
    static int m_TestNewFeatureOpen;

    // Nothing while a tutorial with an id above 0 runs; else the popup under the top canvas with its
    // effect routine started.
    static PopupLevelUp* ShowUp(std::function<void()> m_CloseClickCb = {});
    static void RegisterTemplate();

    // Creation: the base's, then the English effect skeleton.
    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void Init();
    void ButtonCloseClick();

    engine::Ref<SpineObject> m_SpineEffect;
    std::function<void()> m_ChangeAvatarSuccessCb;
    std::function<void()> m_CloseClickCb;

private:
    engine::Routine RunEffect();
};
