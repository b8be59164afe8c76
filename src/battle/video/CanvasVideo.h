#pragma once
// Plays skill videos on top of the battle, each on a video object from the battle pool.
#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}
class KvPool;
class PlayVideo;

class CanvasVideo : public engine::Behaviour {
public:
    // The battle pool's GetVideoSkillObject: an object in use for the record's clip, or null.
    using VideoObjectSource = std::function<engine::SceneObject*(const PlayVideo&)>;

    // The live instance; null once it is destroyed.
    static CanvasVideo* m_CanvasVideo;

    VideoObjectSource m_PoolBattleCanvas;

    // The battle's video layer: "CanvasVideo" stretched over parent (the battle canvas), with a pool of its
    // own whose skill videos play in it.
    static CanvasVideo* Create(engine::SceneObject* parent);

    void Awake() override;
    void OnDestroy() override;
    // Nothing is shown when the pool gives no video object.
    void AddPlayVideo(const PlayVideo& playVideo);
};
