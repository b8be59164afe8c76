#pragma once
// A UI scene for the reward popups: a root canvas named "Canvas", the item cell and reward popup
// templates, the cell highlight skeleton, and helpers that make rewards and read the cells as a player
// sees them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/SpineObject.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"

namespace revealtest {

inline ModelObject Consumable(int key) {
    auto item = std::make_shared<ItemConsumable>();
    item->m_ItemKey = key;
    item->m_Number = 1;
    return item;
}
inline ModelObject Hero(int star) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 100 + star;
    hero->m_Star = star;
    return hero;
}
inline ModelObject Shard(int shardType, int heroKey = -1) {
    auto shard = std::make_shared<ItemShard>();
    shard->SetShardKeyAndType(1, shardType);
    shard->m_HeroKey = heroKey;
    return shard;
}
// n consumables, with the given objects put in at the front.
inline std::shared_ptr<BonusModel> Reward(int n, std::vector<ModelObject> front = {}) {
    auto bonus = std::make_shared<BonusModel>();
    std::vector<ModelObject> items = std::move(front);
    while (static_cast<int>(items.size()) < n)
        items.push_back(Consumable(static_cast<int>(items.size()) + 1));
    bonus->SetListObjectModelExtra(std::move(items));
    return bonus;
}

// Waits resume in the first frame at or past their end, so each of `steps` waits lands within a frame.
inline void ExpectStep(float from, float to, float seconds, int steps = 1) {
    EXPECT_GE(to - from, seconds - 1e-4f);
    EXPECT_LT(to - from, seconds + steps * engine::testing::EngineFixture::kFrame);
}

}  // namespace revealtest

class RevealFixture : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        GameItem::RegisterTemplate();
        RevealTemplates::RegisterAll();
        auto highlight = engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}],
            "animations": [{"name": "Idle", "duration": 1}]})",
                                                    "Highlight");
        engine::Resources::Register<engine::SkeletonData>(
            std::string(GameItem::kHighlightSpine) + "_SkeletonData", highlight);
    }

    // The cells under a container, in order.
    static std::vector<GameItem*> CellsUnder(engine::SceneObject* container) {
        std::vector<GameItem*> cells;
        for (int i = 0; container && i < container->childCount(); ++i)
            if (auto* cell = container->GetChild(i)->Get<GameItem>()) cells.push_back(cell);
        return cells;
    }
    static bool Highlighted(const GameItem* cell) {
        return cell->m_SpineHighlight && cell->m_SpineHighlight->m_GoMesh &&
               cell->m_SpineHighlight->m_GoMesh->activeSelf();
    }
    // A pop or flip has begun on the transform: its tween runs, or it has grown past 0 in x.
    static bool Started(const engine::Transform* t) {
        return engine::Tweens::CountFor(t) > 0 || t->localScale().x > 0;
    }

    // Runs frames for up to `seconds`; after each, the first time each probe holds is kept (-1: never).
    std::vector<float> FirstTimes(const std::vector<std::function<bool()>>& probes, float seconds) {
        std::vector<float> times(probes.size(), -1);
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            RunFrames(1);
            for (size_t i = 0; i < probes.size(); ++i)
                if (times[i] < 0 && probes[i]()) times[i] = engine::Time::time();
        }
        return times;
    }
};
