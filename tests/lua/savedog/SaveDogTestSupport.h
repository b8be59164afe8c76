#pragma once
// The draw-a-line game's tests: a physics world that records every query (shape, mask) and answers
// with colliders the test places, and a fixture that opens the built-in play field.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "lua/savedog/EnemyControll.h"
#include "lua/savedog/EnemyPool.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/SDPopupEndGame.h"
#include "lua/savedog/SaveDogPhysics.h"
#include "lua/savedog/SaveDogTemplates.h"

namespace savedogtest {

struct Query {
    enum Kind { Circle, Box, Ray, Line } kind;
    engine::Vec2 a, b;  // origin and direction (end for a line)
    float size = 0;     // radius, cast distance or box width
    float angle = 0;
    uint32_t mask = 0;
    bool hit = false;
};

class RecordingPhysics : public SaveDogPhysics {
public:
    // answer(query) names what the query touches; it counts only when its layer is in the mask.
    std::function<engine::Collider2D*(const Query&)> answer;
    std::function<engine::Vec2(const Query&)> hitPoint;
    std::vector<Query> queries;

    engine::Hit2D CircleCast(engine::Vec2 o, float r, engine::Vec2 d, float dist, uint32_t mask) override {
        return Record({Query::Circle, o, d, r, dist, mask});
    }
    engine::Hit2D BoxCast(engine::Vec2 o, engine::Vec2 size, float angle, engine::Vec2 d, float dist,
                          uint32_t mask) override {
        Query q{Query::Box, o, d, size.x, angle, mask};
        (void)dist;
        return Record(q);
    }
    engine::Hit2D Raycast(engine::Vec2 o, engine::Vec2 d, float dist, uint32_t mask) override {
        return Record({Query::Ray, o, d, dist, 0, mask});
    }
    engine::Hit2D Linecast(engine::Vec2 a, engine::Vec2 b, uint32_t mask) override {
        return Record({Query::Line, a, b, 0, 0, mask});
    }

    std::vector<Query> Of(Query::Kind kind) const {
        std::vector<Query> out;
        for (const Query& q : queries)
            if (q.kind == kind) out.push_back(q);
        return out;
    }

private:
    engine::Hit2D Record(Query q) {
        engine::Hit2D hit;
        if (engine::Collider2D* c = answer ? answer(q) : nullptr) {
            const int layer = c->sceneObject()->layer();
            if (q.mask & (1u << layer)) {
                hit.collider = c;
                hit.point = hitPoint ? hitPoint(q) : q.a;
            }
        }
        q.hit = static_cast<bool>(hit);
        queries.push_back(q);
        return hit;
    }
};

// Enemies of the pool not destroyed or marked for it.
inline int Alive(const EnemyPool* pool) {
    int n = 0;
    for (const auto& e : pool->enemyControlls)
        if (e && !e.IsDestroying()) ++n;
    return n;
}

// End popups on the screen (not closed), oldest first.
inline std::vector<SDPopupEndGame*> Popups() {
    std::vector<SDPopupEndGame*> out;
    for (auto* p : engine::SceneObject::FindAll<SDPopupEndGame>())
        if (!engine::Ref<SDPopupEndGame>(p).IsDestroying()) out.push_back(p);
    return out;
}

inline SDPopupEndGame* Popup() {
    auto popups = Popups();
    return popups.empty() ? nullptr : popups.back();
}

class SaveDogFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        physics = std::make_shared<RecordingPhysics>();
        SaveDogPhysics::Use(physics);
        SaveDogTemplates::RegisterAll();
    }

    // The play field, started (level 1 built, waiting for a drawing).
    GameSaveDogControll* OpenField() {
        engine::SceneObject* field =
            engine::Instantiate(engine::Templates::Find(SaveDogTemplates::kPlayField));
        RunFrames(1);
        return field ? field->Get<GameSaveDogControll>() : nullptr;
    }

    // A collider on a layer, for the recorder's answers.
    static engine::Collider2D* Thing(const char* name, int layer) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->SetLayer(layer);
        return o->Add<engine::CircleCollider2D>();
    }

    engine::Vec2 Screen(engine::Vec2 world) const {
        return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    void PressWorld(engine::Vec2 w) {
        PressAt(Screen(w));
        RunFrames(1);
    }
    void MoveWorld(engine::Vec2 w) {
        MoveTo(Screen(w));
        RunFrames(1);
    }
    void ReleaseNow() {
        Release();
        RunFrames(1);
    }
    void Tap(engine::Vec2 w = {3, 3}) {
        PressWorld(w);
        ReleaseNow();
    }

    static GameSaveDogState State() { return GameSaveDogControll::mainGameState; }

    std::shared_ptr<RecordingPhysics> physics;
};

}  // namespace savedogtest
