#pragma once
// The base of pooled effect objects: scale, facing, world position and rotation. m_GoMesh is the node
// mirrored for facing, m_GoScale the node scaled (and the parent of a template effect's content).
#include "battle/screens/MonoPoolItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "frame/gates/GameDirection.h"

class BattleObject : public MonoPoolItem {
public:
    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Ref<engine::SceneObject> m_GoScale;

    void SetScale(float scale);
    void SetScaleParticleSkill(float scale);
    // Twice the extents of the object's 2D box; (1, 1) without one.
    engine::Vec2 GetSize() const;
    void SetFacingDirection(GameDirection direction);
    // The mesh turned about the vertical axis: 0 for LEFT, -180 for RIGHT.
    void SetFacingDirectionParticle(GameDirection direction);
    GameDirection GetFacingDirection() const;
    void SetPosition(engine::Vec2 point);
    engine::Vec2 GetPosition() const;
    void SetRotation(float degree);
};

class EffectInfo;

// How a template effect is faced and scaled: without particle emitters its mesh is mirrored and it is
// scaled by scaleWithoutEmitters (x, y); with emitters, needScaleParticlePrefab decides between facing,
// the emitters' scaling mode and a uniform scaleWithEmitters, or a turn about the vertical axis with
// the emitters' particles mirrored.
void ApplyEmitterRule(BattleObject& effect, const EffectInfo& info, GameDirection direction,
                      float scaleWithoutEmitters, float scaleWithEmitters);
