#pragma once
// A rival row of the all-stars league: the rival's hero figure, level, name, power and points, and a
// challenge mark (the player's own row carries its own mark instead).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ArenaPlayer;
class CanvasHero;

class AllStarHeroArena : public engine::Behaviour {
public:
    // Shown when the avatar id names no hero.
    static constexpr int kDefaultHeroKey = 190;

    void SetHeroArena(std::shared_ptr<ArenaPlayer> player);
    void Click_Hero();
    void Click_Fight();
    void Hide();
    // Builds a row on node b, at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::Text> m_Power;
    engine::Ref<engine::Text> m_UserName;
    engine::Ref<engine::Text> m_Rank;
    engine::Ref<engine::Text> m_Level;
    engine::Ref<engine::SceneObject> go_Challange;
    engine::Ref<engine::SceneObject> go_IsMe;
    std::shared_ptr<ArenaPlayer> m_ArenaPlayer;
    std::function<void()> cb_HeroClick;
    std::function<void(int64_t userId, int points)> cb_FightClick;
};
