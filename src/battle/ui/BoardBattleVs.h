#pragma once
// Small display components of the battle screens: the versus board shown before a battle between two
// players, the speed button's four marks, and a win or lose badge placed on result templates.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
class Text;
}  // namespace engine
class SpineObject;

class BoardBattleVs : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/BattleVs";
    static constexpr const char* kSoundClang = "_Sfx/sword_clang_2";
    static constexpr float kClangDelay = 0.2f;
    static constexpr const char* kAnimationFight = "Fight";
    // How long the board stays when its skeleton has no "Fight" to end it.
    static constexpr float kBoardSeconds = 2.2f;

    // Under the scene's main canvas; null when the template or the canvas is missing.
    static BoardBattleVs* ShowUp(const std::string& playerName1, const std::string& playerName2);

    // The end of the versus animation destroys the board.
    void Start() override;
    void SetData(const std::string& playerName1, const std::string& playerName2);

    engine::Ref<engine::Text> m_TextPlayerName1;
    engine::Ref<engine::Text> m_TextPlayerName2;
    engine::Ref<SpineObject> m_SpineVs;

private:
    engine::Routine PlayClang(float delay);
    engine::Routine LeaveAfter(float seconds);
    bool HasFightAnimation() const;
};

class ButtonBattleSpeed : public engine::Behaviour {
public:
    void SetSpeed1x();
    void SetSpeed2x();
    void SetSpeed3x();
    void SetSpeed4x();

    engine::Ref<engine::SceneObject> m_GoImageX1;
    engine::Ref<engine::SceneObject> m_GoImageX2;
    engine::Ref<engine::SceneObject> m_GoImageX3;
    engine::Ref<engine::SceneObject> m_GoImageX4;

private:
    void ShowOnly(const engine::Ref<engine::SceneObject>& mark);
};

class BadgeWinLose : public engine::Behaviour {
public:
    static constexpr float kOpenDelay = 0.5f;

    void Start() override;

    engine::Ref<engine::CanvasSkeleton> m_SkeletonBadge;

private:
    engine::Routine Open();
};
