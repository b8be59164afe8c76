/*
 * Runs the level cycle through one shared state that the drawer, the enemies and the hit test
 * poll. MakeLevel builds with the state at none and ends at waitDraw; the drawer's callback,
 * OnDrawn, moves it to onPlayIdle and releases the enemies and the character. A hit or the
 * countdown sets done and calls EndGameHandle, whose popup callbacks lead back to MakeLevel.
 */
#include "lua/savedog/GameSaveDogControll.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lua/savedog/CheckCollision.h"
#include "lua/savedog/EnemyPool.h"
#include "lua/savedog/LinesDrawer.h"
#include "lua/savedog/SDPopupEndGame.h"

GameSaveDogState GameSaveDogControll::mainGameState = GameSaveDogState::none;

namespace {
// The comma expression registers the hook during static initialisation and yields true for the
// constant. The hook resets the static state, which would otherwise outlive the controller.
const bool kResetOnShutdown =
    (engine::RegisterShutdownHook([] { GameSaveDogControll::mainGameState = GameSaveDogState::none; }), true);
}

void GameSaveDogControll::SetState(GameSaveDogState state) { mainGameState = state; }

// The field is a world of its own, seen through its own camera: wherever it is placed (under a
// scene's content rectangle), it stands at the world's origin.
void GameSaveDogControll::Awake() {
    if (sceneObject()->parent()) sceneObject()->SetParent(nullptr);
    sceneObject()->transform()->SetPosition({0, 0, 0});
}

void GameSaveDogControll::Start() {
    (void)kResetOnShutdown;
    SetState(GameSaveDogState::waitDraw);
    // Must precede MakeLevel, which ignores a level above maxLevel; at the initial 0, level 1
    // would be refused.
    maxLevel = 10;
    MakeLevel(1);
}

void GameSaveDogControll::MakeLevel(int level) {
    if (auto* text = textCountTime.get()) text->SetText(" ");
    // Past the last level the number stays: after level 10, a request for 11 builds level 10
    // again.
    if (level <= maxLevel) currLevel = level;
    StopCountTime();
    // Neither waitDraw nor onPlayIdle, so drawing, enemies and hit tests stand still while the
    // level is rebuilt.
    SetState(GameSaveDogState::none);
    ClearChar();
    GenCharracter();
    if (auto* drawer = LineDrawer.get()) {
        drawer->InitGame();
        drawer->SetEndrawCallback([this] { OnDrawn(); });
    } else {
        engine::Debug::LogError("GameSaveDogControll: no line drawer");
    }
    SetState(GameSaveDogState::waitDraw);
    engine::Debug::Log("GameSaveDog: level " + std::to_string(currLevel) + ", state waitDraw");
}

void GameSaveDogControll::ClearChar() {
    for (auto& ch : listCharr)
        if (ch) engine::Destroy(ch.get());
    listCharr.clear();
}

void GameSaveDogControll::GenCharracter() {
    listCharr.clear();
    engine::SceneObject* ch = charPrefab ? engine::Instantiate(charPrefab, sceneObject()) : nullptr;
    if (!ch) {
        engine::Debug::LogError("GameSaveDogControll: no character template");
        return;
    }
    ch->transform()->SetLocalPosition({0, 0, 0});
    // Without gravity the character hangs in place until OnDrawn sets the scale to 1.
    if (auto* body = ch->Get<engine::Rigidbody2D>()) body->SetGravityScale(0);
    target = engine::Ref<engine::SceneObject>(ch);
    listCharr.emplace_back(ch);
    if (auto* check = ch->FindInChildren<CheckCollision>(true))
        check->SetCollisionCallback([this](int layer) { OnHit(layer); });
}

void GameSaveDogControll::OnDrawn() {
    // Comes first because the spawn and countdown coroutines both act only in onPlayIdle.
    SetState(GameSaveDogState::onPlayIdle);
    engine::Debug::Log("GameSaveDog: state onPlayIdle");
    SpawnEnemy();
    for (auto& ch : listCharr)
        if (ch)
            if (auto* body = ch->Get<engine::Rigidbody2D>()) body->SetGravityScale(1);
    StopCountTime();
    // With countTimeOnPlay off no countdown starts here, and so its win is not reached.
    if (countTimeOnPlay) m_CountTime = StartCoroutine(CountTime());
}

void GameSaveDogControll::StopCountTime() {
    StopCoroutine(m_CountTime);
    m_CountTime = {};
}

void GameSaveDogControll::SpawnEnemy() {
    for (auto* pool : {poolLeft.get(), poolRight.get()}) {
        if (!pool) {
            engine::Debug::LogError("GameSaveDogControll: an enemy pool is missing");
            continue;
        }
        // Set before spawning, as each enemy receives the pool's target when it is created. A
        // missing pool is logged and the other one still spawns.
        pool->SetTarget(target.get());
        pool->SpawnEnemy(pool == poolLeft.get() ? kEnemiesLeft : kEnemiesRight);
    }
}

void GameSaveDogControll::OnHit(int layer) {
    // Stops the countdown first, so a level that was just lost cannot also be won; the done state
    // then keeps CheckCollision from reporting again.
    StopCountTime();
    SetState(GameSaveDogState::done);
    PlayHurstAnim(layer);
    engine::Debug::Log("GameSaveDog: hit on layer " + std::to_string(layer) + ", state done");
    EndGameHandle(false);
}

void GameSaveDogControll::PlayHurstAnim(int layerCollision) {
    if (layerCollision == 15 || layerCollision == 5) SetState(GameSaveDogState::done);
}

void GameSaveDogControll::ShowTime() {
    if (auto* text = textCountTime.get()) text->SetText(std::to_string(static_cast<int>(time_Attack)));
}

// Shows 10, then counts down once a second to 0, ten waits in all. A state change during a wait
// ends the loop, and the test after it keeps that case from counting as a win.
engine::Routine GameSaveDogControll::CountTime() {
    co_await engine::WaitForEndOfFrame{};
    time_Attack = kCountdownSeconds;
    ShowTime();
    while (time_Attack > 0 && mainGameState == GameSaveDogState::onPlayIdle) {
        co_await engine::WaitForSeconds{1};
        time_Attack -= 1;
        ShowTime();
    }
    if (time_Attack <= 0.1f && mainGameState == GameSaveDogState::onPlayIdle) {
        SetState(GameSaveDogState::done);
        engine::Debug::Log("GameSaveDog: countdown over, state done");
        EndGameHandle(true);
    }
}

void GameSaveDogControll::EndGameHandle(bool isWin) {
    if (auto* pool = poolLeft.get()) pool->ClearEnemy();
    if (auto* pool = poolRight.get()) pool->ClearEnemy();
    // The popup's callbacks run later, when the controller may be gone, so they hold a reference
    // and test it instead of capturing this.
    engine::Ref<GameSaveDogControll> self(this);
    SDPopupEndGame::ShowUp(
        isWin, [] {},
        [self] {
            if (self) self->MakeLevel(self->currLevel);
        },
        [self] {
            if (self) self->MakeLevel(self->currLevel + 1);
        });
    engine::Debug::Log(std::string("GameSaveDog: ") + (isWin ? "WIN" : "LOSE"));
}
