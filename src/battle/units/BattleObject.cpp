/*
 * Places, scales and turns an effect by writing to its transforms. Facing has no field of its own:
 * SetFacingDirection puts it in the sign of the mesh node's x scale and GetFacingDirection reads
 * it back from there. ApplyEmitterRule builds on these setters to fit an effect with or without
 * particle emitters. A missing mesh or scale node makes the setters that use it do nothing.
 */
#include "battle/units/BattleObject.h"

#include <cmath>

#include "battle/skills/EffectInfo.h"
#include "engine/Collider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"

// Sets z back to 1, unlike SetScaleParticleSkill, which scales depth too.
void BattleObject::SetScale(float scale) {
    if (engine::SceneObject* go = m_GoScale.get()) go->transform()->SetLocalScale({scale, scale, 1});
}

void BattleObject::SetScaleParticleSkill(float scale) {
    if (engine::SceneObject* go = m_GoScale.get()) go->transform()->SetLocalScale({scale, scale, scale});
}

engine::Vec2 BattleObject::GetSize() const {
    auto* box = sceneObject()->Get<engine::Collider2D>();
    if (!box) return {1, 1};
    const engine::Rect bounds = box->bounds();
    return {bounds.width, bounds.height};
}

void BattleObject::SetFacingDirection(GameDirection direction) {
    engine::SceneObject* go = m_GoMesh.get();
    if (!go) return;
    engine::Vec3 scale = go->transform()->localScale();
    // The sign is dropped first, so repeated calls do not flip the mesh back and forth: an x of -2
    // becomes 2 for LEFT and stays -2 for RIGHT.
    scale.x = std::fabs(scale.x);
    if (direction == GameDirection::RIGHT) scale.x = -scale.x;
    go->transform()->SetLocalScale(scale);
}

// Leaves the x scale alone, so GetFacingDirection does not notice this turn. Directions other than
// LEFT and RIGHT change nothing.
void BattleObject::SetFacingDirectionParticle(GameDirection direction) {
    engine::SceneObject* go = m_GoMesh.get();
    if (!go) return;
    engine::Vec3 angles = go->transform()->localEulerAngles();
    if (direction == GameDirection::LEFT) {
        angles.y = 0;
    } else if (direction == GameDirection::RIGHT) {
        angles.y = -180;
    } else {
        return;
    }
    go->transform()->SetLocalEulerAngles(angles);
}

// Without a mesh node the answer is LEFT.
GameDirection BattleObject::GetFacingDirection() const {
    engine::SceneObject* go = m_GoMesh.get();
    return go && go->transform()->localScale().x < 0 ? GameDirection::RIGHT : GameDirection::LEFT;
}

void BattleObject::SetPosition(engine::Vec2 point) { transform()->SetPosition({point.x, point.y, 0}); }

engine::Vec2 BattleObject::GetPosition() const {
    const engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

void BattleObject::SetRotation(float degree) { transform()->SetEulerAngles({0, 0, degree}); }

void ApplyEmitterRule(BattleObject& effect, const EffectInfo& info, GameDirection direction,
                      float scaleWithoutEmitters, float scaleWithEmitters) {
    auto emitters = effect.sceneObject()->FindAllInChildren<engine::ParticleSystem>(true);
    if (emitters.empty()) {
        effect.SetFacingDirection(direction);
        effect.SetScale(scaleWithoutEmitters);
        return;
    }
    // The calls on the effect itself are repeated for each emitter. They write absolute values, so
    // the outcome is the same for one emitter or five.
    for (engine::ParticleSystem* emitter : emitters) {
        if (info.needScaleParticlePrefab) {
            effect.SetFacingDirection(direction);
            switch (info.m_ParticleScalingMode) {
                case ParticleScalingMode::HIERARCHY:
                    emitter->SetScalingMode(engine::ParticleScalingMode::Hierarchy);
                    break;
                case ParticleScalingMode::LOCAL:
                    emitter->SetScalingMode(engine::ParticleScalingMode::Local);
                    break;
                case ParticleScalingMode::SHAPE:
                    emitter->SetScalingMode(engine::ParticleScalingMode::Shape);
                    break;
                // The emitter keeps the scaling mode it came with.
                case ParticleScalingMode::DEFAULT:
                    break;
            }
            effect.SetScaleParticleSkill(scaleWithEmitters);
            continue;
        }
        effect.SetFacingDirectionParticle(direction);
        const engine::ParticleRenderMode mode = emitter->renderMode();
        if (mode != engine::ParticleRenderMode::Billboard && mode != engine::ParticleRenderMode::Stretched)
            continue;
        // Written for LEFT as well, as zeros, so a reused effect that last faced RIGHT loses its
        // old flip. For RIGHT, billboards flip on x and stretched particles on y.
        engine::Vec3 flip{0, 0, 0};
        if (direction == GameDirection::RIGHT) {
            if (mode == engine::ParticleRenderMode::Billboard)
                flip.x = 1;
            else
                flip.y = 1;
        }
        emitter->SetFlip(flip);
    }
}
