#pragma once
// An enemy line-up before a fight or a sweep: title, stamina cost, remaining health of the line-up,
// the reward, and the sweep and battle buttons. Sweep runs its callback and stays open; battle runs
// its callback and closes.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Sprite;
class Text;
class TreeBuilder;
}  // namespace engine
class BonusModel;
class HorizontalPoolGroup;
class MonsterModel;

class PopupEnemyInfo : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using EnemyList = std::vector<std::shared_ptr<MonsterModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupEnemyInfo";
    static constexpr const char* kGameItemPath = "Prefabs/ItemInfo/GameItem";
    static constexpr const char* kGrayButtonPath = "Images/Common/btn_gray_sm";
    // One cell of the enemy row: a hero head.
    static constexpr const char* kEnemyHeadPath = "Prefabs/Common/PopupEnemyInfoHead";

    // percentHp -1: the health comes from the enemies.
    static PopupEnemyInfo* ShowUp(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                                  std::shared_ptr<const engine::Sprite> imgTypePrice,
                                  const std::string& title = "", float percentHp = -1);
    // A title written as a literal would otherwise pick the allowAttack form.
    static PopupEnemyInfo* ShowUp(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                                  std::shared_ptr<const engine::Sprite> imgTypePrice, const char* title,
                                  float percentHp = -1) {
        return ShowUp(listEnemy, currStamina, bonus, std::move(imgTypePrice), std::string(title), percentHp);
    }
    // Then EnableAttack(allowAttack).
    static PopupEnemyInfo* ShowUp(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                                  std::shared_ptr<const engine::Sprite> imgTypePrice, bool allowAttack,
                                  const std::string& title = "", float percentHp = -1);
    static void RegisterTemplate();
    // A sideways-scrolling row of enemy heads (cells of headSize) on node list, whose path is path; the
    // caller places the node.
    static void BuildEnemyRow(engine::TreeBuilder& list, const std::string& path, engine::Vec2 headSize);

    void FillData(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                  std::shared_ptr<const engine::Sprite> imgTypePrice, const std::string& title,
                  float percentHp);
    // false greys out and disables both buttons; true changes nothing.
    void EnableAttack(bool checkBattle);

    void SmashCick();
    void BattleClick();
    // The popup's way out without a choice: closes it, running neither callback.
    void CloseClick();

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtStamina;
    engine::Ref<engine::Text> textPercentHp;
    engine::Ref<engine::Text> m_TextTitleReward;
    engine::Ref<engine::Slider> imgFill;
    engine::Ref<HorizontalPoolGroup> panelEnemy;
    Callback smashCallback;
    Callback battleCallback;
    engine::Ref<engine::SceneObject> m_GroupReward;
    engine::Ref<engine::SceneObject> m_SmashGray;
    engine::Ref<engine::SceneObject> m_BattleGray;
    engine::Ref<engine::SceneObject> m_PanelReward;
    engine::Ref<engine::Image> m_IconPrice;
    engine::Ref<engine::Button> btnSmash;
    engine::Ref<engine::Button> btnBattle;
    engine::Ref<engine::Text> txtBtnSmash;
    engine::Ref<engine::Text> txtBtnBattle;

private:
    void ShowEnemies(const EnemyList& listEnemy);
    void ShowHealth(const EnemyList& listEnemy, float percentHp);
    void ShowReward(const BonusModel* bonus);
};
