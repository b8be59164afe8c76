#pragma once
// A skeletal animation played once over the whole screen. When it has ended the effect removes itself
// and then calls m_CloseCb. An effect whose skeleton cannot play (no skeleton data, an unknown
// animation) ends the same way a frame after it started, so a callback set right after ShowUp still
// runs.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

class SpineObject;

class PopupFullScreenEffect : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupFullScreenEffect";

    // The effect under the top canvas, started by LoadSpineEffect; null when the template is missing.
    static PopupFullScreenEffect* ShowUp(const std::string& pathSpine, const std::string& animationName,
                                         engine::Vec2 offsetSpine, float scale = 1, float timeScale = 1);
    static void RegisterTemplate();

    // Loads the skeleton at pathSpine, plays animationName once at offsetSpine (canvas position).
    void LoadSpineEffect(const std::string& pathSpine, const std::string& animationName,
                         engine::Vec2 offsetSpine, float scale, float timeScale);
    // Destroys the effect's object, then runs m_CloseCb; only the first call does anything.
    void AnimationCompleted();

    engine::Ref<SpineObject> m_SpineObject;
    Callback m_CloseCb;

private:
    // Whether the wrapper's skeleton is now playing animationName.
    bool IsPlaying(const std::string& animationName) const;
    engine::Routine EndNextFrame();

    bool m_Ended = false;
};
