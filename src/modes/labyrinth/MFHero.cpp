/*
 * Moves a labyrinth figure along a queue of points and keeps its scene object in line with it. The
 * position held here is the one that counts: SyncView copies it to the view, and the view is never
 * read back for it. SetListDestination fills the queue, TakeNextPoint starts each leg, and Step
 * has to be called with the elapsed time for the figure to advance. The methods that change the
 * figure's look do nothing to parts the view lacks.
 */
#include "modes/labyrinth/MFHero.h"

#include <cmath>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "modes/labyrinth/MFFloorTemplates.h"

void MFHero::SetView(engine::SceneObject* go) {
    m_Go = engine::Ref<engine::SceneObject>(go);
    SyncView();
}

void MFHero::SetPosition(engine::Vec2 position) {
    m_Position = position;
    SyncView();
}

void MFHero::SyncView() {
    if (m_Go) m_Go->transform()->SetPosition({m_Position.x, m_Position.y, 0});
}

void MFHero::SetMFObjectSortingOrder(int sortingOrder) {
    engine::SceneObject* mesh = m_Go ? m_Go->FindChild("Mesh") : nullptr;
    auto* renderer = mesh ? mesh->Get<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::Debug::Log("---- Null meshrender hero MF");
    } else {
        // The mesh goes one above the given order and the effect two above: 10 gives 11 and 12.
        // The shadow keeps its own order.
        renderer->SetSortingOrder(sortingOrder + 1);
    }
    if (engine::SceneObject* effect = m_Go ? m_Go->FindChild("Effect") : nullptr)
        if (auto* r = effect->Get<engine::SpriteRenderer>()) r->SetSortingOrder(sortingOrder + 2);
}

// The tag goes at once in both cases. The figure stays for kDeathSeconds when a character steps
// in, leaving time for its death, and otherwise goes without delay.
void MFHero::DestroySlotObject(bool characterStepInTo) {
    if (m_GoTagBoss) engine::Destroy(m_GoTagBoss.get());
    m_GoTagBoss = nullptr;
    if (characterStepInTo) m_Animation = ANIM_DEAD;
    if (m_Go) engine::Destroy(m_Go.get(), characterStepInTo ? kDeathSeconds : 0.0f);
}

// Built from the stored position plus the anchor's local offset: with the template's 1.45, a
// figure at (2, 3) has its tag at (2, 4.45). Without an anchor the figure's own point serves.
engine::Vec2 MFHero::GetTagPosition() const {
    engine::SceneObject* tag = m_Go ? m_Go->FindChild("PointTag") : nullptr;
    if (!tag) return m_Position;
    return {m_Position.x + tag->transform()->localPosition().x,
            m_Position.y + tag->transform()->localPosition().y};
}

void MFHero::FaceLeft() {
    m_FaceRight = false;
    Face(-1);
}

void MFHero::FaceRight() {
    m_FaceRight = true;
    Face(1);
}

void MFHero::Face(float sign) {
    // The mesh keeps the size its picture is drawn at; only its facing turns.
    if (engine::SceneObject* mesh = m_Go ? m_Go->FindChild("Mesh") : nullptr) {
        const engine::Vec3 scale = mesh->transform()->localScale();
        // Taking the absolute value first makes repeated calls harmless: facing left turns both
        // 0.8 and -0.8 into -0.8.
        mesh->transform()->SetLocalScale({sign * std::abs(scale.x), scale.y, scale.z});
    }
}

void MFHero::SetBase(const char* picture) {
    engine::SceneObject* shadow = m_Go ? m_Go->FindChild("Shadow") : nullptr;
    auto* renderer = shadow ? shadow->Get<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    renderer->SetSprite(engine::Resources::TryLoad<engine::Sprite>(picture));
    // The new picture may have another size, so the scale is worked out again to fill the same
    // base.
    MFFloorTemplates::FitPicture(shadow, MFFloorTemplates::kBaseSize);
}

void MFHero::SetHeroKey(int heroKey) {
    // A key of zero or less is ignored, so the earlier key and picture stay. The picture is set
    // only on a view that is already there; SetView does not load it afterwards.
    if (heroKey <= 0) return;
    m_HeroKey = heroKey;
    engine::SceneObject* mesh = m_Go ? m_Go->FindChild("Mesh") : nullptr;
    if (auto* renderer = mesh ? mesh->Get<engine::SpriteRenderer>() : nullptr) {
        renderer->SetSprite(ResourceHelper::LoadHeroHeadSprite(heroKey));
        MFFloorTemplates::FitPicture(mesh, MFFloorTemplates::kFigureSize);
    }
}

void MFHero::PlayEffectSpawn() {
    engine::Debug::Log("------ Play hero eff spawn");
    m_PlayedEffect = "Cast";
}

void MFHero::MoveTo(engine::Vec2 point) { SetListDestination({point}); }

void MFHero::SetListDestination(const std::vector<engine::Vec2>& points) {
    // New points join the end of the queue, behind those still waiting. An empty list with nothing
    // waiting leads straight to the arrival callback and Stop.
    m_LstPointDestination.insert(m_LstPointDestination.end(), points.begin(), points.end());
    TakeNextPoint();
}

void MFHero::TakeNextPoint() {
    if (m_LstPointDestination.empty()) {
        if (m_ReachDestinationCallback) m_ReachDestinationCallback();
        Stop();
        return;
    }
    m_State = STATE_MOVE;
    m_PointDestination = m_LstPointDestination.front();
    m_LstPointDestination.pop_front();
    m_PointOrigin = m_Position;
    const float dx = m_PointDestination.x - m_PointOrigin.x;
    const float dy = m_PointDestination.y - m_PointOrigin.y;
    m_Distance = std::sqrt(dx * dx + dy * dy);
    m_Travelled = 0;
    if (m_Distance > 0) {
        m_Animation = ANIM_RUN_2;
        // The step is scaled to a length of SPEED_VALUE whatever the distance: from (0, 0) to (3,
        // 4) the distance is 5 and the velocity is 0.6 and 0.8 of it. The zero case is kept apart
        // because it would divide by zero.
        m_Velocity = {dx * SPEED_VALUE / m_Distance, dy * SPEED_VALUE / m_Distance};
        m_FaceRight = dx >= 0;
    } else {
        // Already there: the point is reached at once.
        m_Velocity = {0, 0};
        TakeNextPoint();
    }
}

void MFHero::Stop() {
    m_Animation = ANIM_IDLE;
    m_LstPointDestination.clear();
    m_Velocity = {0, 0};
    m_State = STATE_IDLE;
}

void MFHero::Step(float deltaTime) {
    if (m_State != STATE_MOVE) return;
    m_Position = {m_Position.x + m_Velocity.x * deltaTime, m_Position.y + m_Velocity.y * deltaTime};
    m_Travelled += SPEED_VALUE * deltaTime;
    // Arrival is judged by distance covered, not by comparing positions, which a large step could
    // jump past. With 5.1 covered of 5 the figure is set exactly on the point and the extra 0.1 is
    // dropped, so no error builds up over the legs.
    if (m_Travelled >= m_Distance) {
        m_Position = m_PointDestination;
        TakeNextPoint();
    }
    SyncView();
}
