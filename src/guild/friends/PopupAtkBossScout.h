#pragma once
// The attack popup of a scouted boss (the player's own or a friend's): stamina, the boss's HP and its
// heroes, a battle or a smash of several attacks at once. Each button shows once its callback is set;
// the popup closes once a callback has been served, or when the player closes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class HorizontalPoolGroup;
class LineupData;

class PopupAtkBossScout : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/PopupAtkBossScout";
    static constexpr const char* kStaminaIcon = "Images/Friend/icon_stamina";
    static constexpr int kNoLevelLimit = 999;
    // The battle callback gets the chosen line-up; the smash callback gets the count, then the line-up.
    using LineupCallback = std::function<void(const std::vector<int64_t>&)>;

    static PopupAtkBossScout* ShowUp(std::shared_ptr<LineupData> lineupBoss, int currStamina, int limitLevelAtkBoss);
    static void RegisterTemplate();
    void SetAtkCallback(LineupCallback callback);
    void SetSmashCallback(LineupCallback callback);

    void FillData(std::shared_ptr<LineupData> lineupBoss, int currStamina, int limitLevelAtkBoss);
    void Update() override;
    // The line-up popup against the boss; its confirm hands the line-up to the battle callback.
    void BattleClick();
    // The count picker (1 up to the stamina), then the line-up popup; its confirm hands the count and
    // the line-up to the smash callback.
    void SmashClick();
    void CloseClick();

    LineupCallback battleCallback;
    LineupCallback smashCallback;
    std::shared_ptr<LineupData> _lineupBoss;

    engine::Ref<engine::Text> m_TextStamina;
    engine::Ref<engine::Slider> m_SliderHp;
    engine::Ref<engine::Text> m_TextPercentHp;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<HorizontalPoolGroup> m_EnemyRow;
    engine::Ref<engine::SceneObject> m_ButtonSmash;
    engine::Ref<engine::SceneObject> m_ButtonAttack;

private:
    void ShowStamina();
    void OpenLineup(int count);
};
