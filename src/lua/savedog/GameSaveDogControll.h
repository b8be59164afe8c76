#pragma once
// The draw-a-line game's controller: builds each level (the character hanging at the field's origin,
// a fresh drawer), starts play when the stroke is drawn, ends the level on a hit or after the
// countdown, and offers replay or the next level in the end popup.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lua/savedog/GameSaveDogState.h"

namespace engine {
class Template;
class Text;
}  // namespace engine
class EnemyPool;
class LinesDrawer;

class GameSaveDogControll : public engine::Behaviour {
public:
    static constexpr int kEnemiesLeft = 6;
    static constexpr int kEnemiesRight = 4;
    static constexpr float kCountdownSeconds = 10;

    // One game at a time.
    static GameSaveDogState mainGameState;
    static void SetState(GameSaveDogState state);

    void Awake() override;
    void Start() override;

    void MakeLevel(int level);
    void EndGameHandle(bool isWin);
    void SpawnEnemy();
    void ClearChar();
    void GenCharracter();
    void PlayHurstAnim(int layerCollision);
    engine::Routine CountTime();
    void GenGround() {}
    void GenEnemy() {}
    void GenTrap() {}
    void GenMap() {}

    engine::Ref<EnemyPool> poolLeft;
    engine::Ref<EnemyPool> poolRight;
    engine::Ref<engine::SceneObject> target;
    std::vector<engine::Ref<engine::SceneObject>> listCharr;
    std::shared_ptr<const engine::Template> charPrefab;
    engine::Ref<LinesDrawer> LineDrawer;
    int currLevel = 0;
    int maxLevel = 0;
    float time_Attack = kCountdownSeconds;
    engine::Ref<engine::Text> textCountTime;
    // Set in the template: start the countdown when play begins.
    bool countTimeOnPlay = false;

private:
    void OnDrawn();
    void OnHit(int layer);
    void ShowTime();
    void StopCountTime();

    // The countdown of the level in play; a level's end or a new level stops it.
    engine::RoutineHandle m_CountTime;
};
