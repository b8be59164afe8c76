#pragma once
// One group of the draw-a-line game's enemies: they leave 0.2 s apart, each for the pool's waypoint
// and then its own spawn point, and chase the pool's target.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Template;
}
class EnemyControll;

class EnemyPool : public engine::Behaviour {
public:
    static constexpr int kEnemyLayer = 5;
    static constexpr float kSpawnSpacing = 0.2f;
    static constexpr const char* kSelfTestFile = "test.txt";

    // Capped at the number of spawn points; a pool without spawn points spawns nothing. Replaces a
    // spawn still in progress.
    void SpawnEnemy(int numb);
    engine::Routine OnSpawnEnemy(int numB);
    // Destroys the enemies and stops those still to leave.
    void ClearEnemy();
    void SetNumbEnemy(int numEnemy) { numbEnemy = numEnemy; }
    void SetTarget(engine::SceneObject* newTarget) { target = engine::Ref<engine::SceneObject>(newTarget); }
    // Storage self-test (not part of play): appends "Test" to "test.txt" in the data folder and logs
    // the file.
    void WriteString();

    // Set in the template.
    std::vector<engine::Ref<engine::SceneObject>> enemySpawnTf;
    engine::Ref<engine::SceneObject> currMovePoint;
    std::shared_ptr<const engine::Template> enemyPrefab;

    engine::Ref<engine::SceneObject> target;
    int numbEnemy = 5;
    std::vector<engine::Ref<EnemyControll>> enemyControlls;

private:
    // The enemies still to leave; clearing the pool or a new spawn stops it.
    engine::RoutineHandle m_Spawning;
};
