#include "battle/video/CanvasVideo.h"

#include "battle/skills/PlayVideo.h"
#include "battle/video/BaseVideo.h"
#include "engine/SceneObject.h"

CanvasVideo* CanvasVideo::m_CanvasVideo = nullptr;

void CanvasVideo::Awake() { m_CanvasVideo = this; }

void CanvasVideo::OnDestroy() {
    if (m_CanvasVideo == this) m_CanvasVideo = nullptr;
}

void CanvasVideo::AddPlayVideo(const PlayVideo& playVideo) {
    if (!m_PoolBattleCanvas) return;
    engine::SceneObject* go = m_PoolBattleCanvas(playVideo);
    if (auto* video = go ? go->Get<HeroVideo>() : nullptr) video->LoadVideoSkill(playVideo);
}
