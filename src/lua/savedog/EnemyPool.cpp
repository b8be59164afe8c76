/*
 * Spawns a group of enemies from a coroutine and keeps references to them so they can be destroyed
 * together. SpawnEnemy caps the count and starts the coroutine, which gives each enemy its two
 * waypoints and the target. The target is read at spawn time, so SetTarget belongs before
 * SpawnEnemy. ClearEnemy stops the coroutine as well as removing the enemies.
 */
#include "lua/savedog/EnemyPool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lua/savedog/EnemyControll.h"
#include "lua/savedog/GameSaveDogControll.h"

void EnemyPool::SpawnEnemy(int numb) {
    if (enemySpawnTf.empty()) {
        engine::Debug::LogWarning("EnemyPool " + sceneObject()->name() + ": no spawn points, no enemies");
        return;
    }
    // The coroutine indexes enemySpawnTf by enemy number, so the count must not exceed its size: 6
    // asked with 4 points gives 4.
    numb = std::min(numb, static_cast<int>(enemySpawnTf.size()));
    numbEnemy = numb;
    StopCoroutine(m_Spawning);
    m_Spawning = StartCoroutine(OnSpawnEnemy(numb));
}

engine::Routine EnemyPool::OnSpawnEnemy(int numB) {
    co_await engine::WaitForEndOfFrame{};
    for (int i = 0; i < numB; ++i) {
        // Checked per enemy, since play can end during the spacing; the remaining turns then pass
        // without a spawn or a wait.
        if (GameSaveDogControll::mainGameState != GameSaveDogState::onPlayIdle) continue;
        engine::SceneObject* go = enemyPrefab ? engine::Instantiate(enemyPrefab, sceneObject()) : nullptr;
        EnemyControll* enemy = go ? go->Get<EnemyControll>() : nullptr;
        if (!enemy) {
            engine::Debug::LogError("EnemyPool: the enemy template has no EnemyControll");
            co_return;
        }
        go->SetLayer(kEnemyLayer);
        go->transform()->SetLocalPosition({0, 0, 0});
        enemyControlls.emplace_back(enemy);
        // Missing points fall back: no pool waypoint means the world origin, and a null spawn
        // point means the first waypoint again.
        const engine::Vec3 first = currMovePoint ? currMovePoint->transform()->position() : engine::Vec3{};
        const engine::SceneObject* spawn = enemySpawnTf[static_cast<size_t>(i)].get();
        const engine::Vec3 second = spawn ? spawn->transform()->position() : first;
        enemy->MoveToSpawnPoint(first, second);
        enemy->SetTarget(target.get());
        co_await engine::WaitForSeconds{kSpawnSpacing};
    }
}

void EnemyPool::ClearEnemy() {
    // Stopped before the list is emptied, so no enemy joins it afterwards.
    StopCoroutine(m_Spawning);
    m_Spawning = {};
    for (auto& enemy : enemyControlls)
        if (enemy) engine::Destroy(enemy->sceneObject());
    enemyControlls.clear();
}

void EnemyPool::WriteString() {
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath()) / kSelfTestFile;
    {
        // The inner block closes the stream, which flushes the text before the file is read back.
        std::ofstream out(file, std::ios::app);
        out << "Test\n";
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    engine::Debug::Log(text.str());
}
