/*
 * Builds a full-size UI layer with a KvPool of its own and forwards play requests to it. Create
 * wires the pool into the layer as a function, Awake publishes the layer through the static
 * pointer, and AddPlayVideo asks that function for an object and hands the record to the HeroVideo
 * on it.
 */
#include "battle/video/CanvasVideo.h"

#include "battle/screens/KvPool.h"
#include "battle/skills/PlayVideo.h"
#include "battle/video/BaseVideo.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"

CanvasVideo* CanvasVideo::m_CanvasVideo = nullptr;

CanvasVideo* CanvasVideo::Create(engine::SceneObject* parent) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(CanvasHelper::CANVASVIDEO, parent);
    engine::Transform* rect = go->transform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* pool = go->Add<KvPool>();
    // Videos in use draw inside the layer; resting ones wait inactive beside them.
    engine::SceneObject* container = engine::SceneObject::CreateUi("Container", go);
    container->transform()->SetAnchorMin({0, 0});
    container->transform()->SetAnchorMax({1, 1});
    container->transform()->SetSizeDelta({0, 0});
    pool->m_TransformContainer = engine::Ref<engine::SceneObject>(container);
    pool->m_TransformPool = engine::Ref<engine::SceneObject>(engine::SceneObject::CreateUi("Rest", go));
    auto* layer = go->Add<CanvasVideo>();
    // The Ref is tested on each call, so a request that comes after the pool is gone gets null
    // instead of a dangling pointer.
    layer->m_PoolBattleCanvas = [ref = engine::Ref<KvPool>(pool)](const PlayVideo& record) {
        return ref ? ref->GetVideoSkillObject(record) : nullptr;
    };
    return layer;
}

void CanvasVideo::Awake() { m_CanvasVideo = this; }

void CanvasVideo::OnDestroy() {
    // A newer layer may already have taken the pointer; it must survive the old one's end.
    if (m_CanvasVideo == this) m_CanvasVideo = nullptr;
}

void CanvasVideo::AddPlayVideo(const PlayVideo& playVideo) {
    if (!m_PoolBattleCanvas) return;
    engine::SceneObject* go = m_PoolBattleCanvas(playVideo);
    if (auto* video = go ? go->Get<HeroVideo>() : nullptr) video->LoadVideoSkill(playVideo);
}
