#pragma once
// Builders shared by the built-in templates of the home menu's boxes and rows, and the reward slots
// every row has: one container per slot, each holding a "GameItem" cell.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}
class BonusModel;

namespace HomeWidgets {

// A slider child (0 to 1) at position from the parent's centre, taking no touches.
void SliderChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size);
// count containers "Reward0", "Reward1", ... in a row from position, each with a "GameItem" cell, wired
// in order into field of the template root's component C (at rootPath + name).
template <class C>
void RewardSlots(engine::TreeBuilder& parent, const std::string& rootPath, int count, engine::Vec2 position,
                 std::vector<engine::Ref<engine::SceneObject>> C::*field);
// A scroll list with a recycling list of type G; path is the list's path from the template root.
template <class G>
void PoolListChild(engine::TreeBuilder& parent, const std::string& name, const std::string& path,
                   engine::Vec2 position, engine::Vec2 size, bool horizontal, engine::Vec2 cellSize,
                   const std::string& cellTemplate);

// Shows slot i with preview item i of the reward (in the slot's "GameItem"), hides the slots beyond.
void ShowRewards(const std::vector<engine::Ref<engine::SceneObject>>& slots, const BonusModel* reward);
// Lays the reward's items out under container as GameItem cells at that scale, reusing the cells of
// lstGoGameItem and adding cells as needed; cells beyond the items are hidden.
void LayOutRewardItems(const BonusModel* reward, std::vector<engine::Ref<engine::SceneObject>>& lstGoGameItem,
                       engine::SceneObject* container, float gameItemScale);
// progress / goal, 0 when the goal is below 1.
float ProgressOf(int progress, int goal);

void BuildGameItemSlot(engine::TreeBuilder& slot, engine::Vec2 position, const std::string& at);
void BuildPoolList(engine::TreeBuilder& list, const std::string& path, bool horizontal);

template <class C>
void RewardSlots(engine::TreeBuilder& parent, const std::string& rootPath, int count, engine::Vec2 position,
                 std::vector<engine::Ref<engine::SceneObject>> C::*field) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "Reward" + std::to_string(i);
        parent.Child(name, [&](engine::TreeBuilder& slot) {
            BuildGameItemSlot(slot, {position.x + 90.f * static_cast<float>(i), position.y},
                              rootPath + name + "/GameItem");
        });
    }
    // Wired from the root so the slots keep their order.
    for (int i = 0; i < count; ++i) {
        parent.Link(rootPath + "Reward" + std::to_string(i), [field](engine::SceneObject* target) {
            engine::SceneObject* root = target;
            while (root->parent()) root = root->parent();
            C* owner = root->Get<C>();
            if (!owner) return false;
            (owner->*field).emplace_back(target);
            return true;
        });
    }
}

template <class G>
void PoolListChild(engine::TreeBuilder& parent, const std::string& name, const std::string& path,
                   engine::Vec2 position, engine::Vec2 size, bool horizontal, engine::Vec2 cellSize,
                   const std::string& cellTemplate) {
    parent.Child(name, [=](engine::TreeBuilder& list) {
        list.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        BuildPoolList(list, path, horizontal);
        list.template Add<G>([=](G& g) {
            g.m_CellSize = cellSize;
            g.m_Spacing = {8, 8};
            g.m_CellPrefabs = {engine::Templates::Find(cellTemplate)};
        });
        list.Ref(&G::m_ScrollRect, path);
    });
}

}  // namespace HomeWidgets
