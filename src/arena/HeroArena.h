#pragma once
// A rival row of the plain arenas: the rival's hero figure, name, power and points, and a challenge
// mark (the player's own row carries its own mark instead).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ArenaPlayer;
class CanvasHero;

class HeroArena : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/HeroArena";
    // Shown when the avatar id names no hero.
    static constexpr int kDefaultHeroKey = 190;

    void SetHeroArena(std::shared_ptr<ArenaPlayer> player);
    void Click_Hero();
    void Click_Fight();
    void Hide();
    static void RegisterTemplate();

    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_Point;
    engine::Ref<engine::SceneObject> m_GoChallenge;
    engine::Ref<engine::SceneObject> m_GoOwn;
    std::shared_ptr<ArenaPlayer> m_Player;
    std::function<void()> cb_HeroClick;
    std::function<void(int64_t userId)> cb_FightClick;
};
