/*
 * Declares the boss popup, whose state is set by FillData and then used by the frame update and
 * the button handlers. The boss copy drives the countdown and supplies the id for requests, while
 * the monster list feeds the guard row, the HP bar and the enemy side of the line-up.
 */
#pragma once
// The void boss: its HP, assists, countdown, and the battle (419), the sweep (420) and the friend
// assist list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/IslandModel.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class FormationEnemyData;
class HorizontalPoolGroup;
class MonsterModel;

class PopupBossIsland : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupBossIsland";

    // Returns null when the popup could not be shown; otherwise it is already filled.
    static PopupBossIsland* ShowUp(const IslandModel& bossInfo, const std::string& title);
    static void RegisterTemplate();
    // The HP ratio of the guards: 0 below one HP left, raised to 0.01 when above 0 and below it.
    static float HpRatio(const std::vector<std::shared_ptr<MonsterModel>>& monsters);

    void Start() override;
    void Update() override;
    void FillData(const IslandModel& boss, const std::string& title);
    void SmashCick();
    void BattleClick();
    void AssistClick();

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtStamina;
    engine::Ref<engine::Text> textPercentHp;
    engine::Ref<engine::Text> m_LabelAssist;
    engine::Ref<engine::Text> m_LabelAssistGray;
    engine::Ref<engine::Text> m_TimeCountdown;
    engine::Ref<engine::Text> m_LabelAttack;
    engine::Ref<engine::Text> m_LabelAttackGray;
    engine::Ref<engine::Text> m_LabelSmash;
    engine::Ref<engine::Text> m_LabelSmashGray;
    engine::Ref<engine::Slider> imgFill;
    engine::Ref<HorizontalPoolGroup> panelEnemy;
    // Overlays laid over the buttons, each with its own label, so captions are written twice.
    engine::Ref<engine::SceneObject> m_SmashGray;
    engine::Ref<engine::SceneObject> m_AssistGray;
    engine::Ref<engine::SceneObject> m_AtkGray;
    engine::Ref<engine::Image> m_IconPrice;
    // Null until FillData has run; Update and the battle and sweep clicks return early until then.
    std::shared_ptr<IslandModel> bossData;
    int m_RequirePlayerVip = 7;
    int m_RequireTowerLevel = 5;
    int m_PlayerVipNow = 0;
    // Made from bossData's creeps. Guards with an unknown id are missing, so they count neither in
    // the row nor in the HP ratio.
    std::vector<std::shared_ptr<MonsterModel>> listBoss;
    int64_t m_MonsterPower = 0;

private:
    std::shared_ptr<FormationEnemyData> BossSide();
};
