#pragma once
// A figure on the floor (the player's, or an enemy team's): walks through a queue of world points at a
// fixed speed and arrives once it has travelled the distance to its point, where it is snapped.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "modes/labyrinth/MFSlotObjectSortable.h"

namespace engine {
class SceneObject;
}

// With a view object (the "Prefabs/Vuzivadida/MFHero" template: "Mesh", "Effect", "Shadow",
// "PointTag") the figure keeps it on its position and shows its states there.
class MFHero : public MFSlotObjectSortable {
public:
    static constexpr const char* ANIM_IDLE = "C_idle";
    static constexpr const char* ANIM_RUN_2 = "C_run1_2";
    static constexpr const char* ANIM_DEAD = "C_dead";
    static constexpr float kDeathSeconds = 1.0f;

    static constexpr float SPEED_VALUE = 6.1f;
    static constexpr int STATE_IDLE = 1;
    static constexpr int STATE_MOVE = 2;

    void SetView(engine::SceneObject* go);
    engine::SceneObject* View() const { return m_Go.get(); }
    void SetPosition(engine::Vec2 position);
    engine::Vec2 GetMFObjectPosition() const override { return m_Position; }
    // Mesh n + 1, effect n + 2.
    void SetMFObjectSortingOrder(int sortingOrder) override;
    // The tag goes first; stepped on, the figure plays its death and goes 1 s later.
    void DestroySlotObject(bool characterStepInTo) override;
    // World position of the tag anchor.
    engine::Vec2 GetTagPosition() const;
    void FaceLeft();
    void FaceRight();
    // Shows that picture under the figure (an enemy's or the player's mark), at the base's size.
    void SetBase(const char* picture);
    void PlayEffectSpawn();
    // Shows the hero of that key on the picture; a key below 1 leaves it as it is.
    void SetHeroKey(int heroKey);
    int HeroKey() const { return m_HeroKey; }

    // Queues the one point.
    void MoveTo(engine::Vec2 point);
    // Appends the points to the queue and takes the next one.
    void SetListDestination(const std::vector<engine::Vec2>& points);
    void Stop();
    // One frame of walking.
    void Step(float deltaTime);

    int m_State = STATE_IDLE;
    bool m_FaceRight = true;
    // The animated model's state played last, and the effect played on the effect object.
    std::string m_Animation = ANIM_IDLE;
    std::string m_PlayedEffect;
    engine::Ref<engine::SceneObject> m_GoTagBoss;
    std::function<void()> m_ReachDestinationCallback;

private:
    void TakeNextPoint();
    void SyncView();
    void Face(float sign);

    engine::Ref<engine::SceneObject> m_Go;
    int m_HeroKey = 0;
    engine::Vec2 m_Position{0, 0};
    engine::Vec2 m_PointOrigin{0, 0};
    engine::Vec2 m_PointDestination{0, 0};
    engine::Vec2 m_Velocity{0, 0};
    float m_Distance = 0;
    float m_Travelled = 0;
    std::deque<engine::Vec2> m_LstPointDestination;
};
