#pragma once
// A floor's detail: title and power, the enemy heads of one or two teams, the win reward and an attack
// button (hidden whenever the tower screen opens it).
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroHeadClickable;
class TowerLevelInfo;

class PopupTowerLevelInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupTowerLevelInfo";
    // The content's height over one team of heads, and over two.
    static constexpr float kHeightOneTeam = 213.f;
    static constexpr float kHeightTwoTeams = 273.f;
    static constexpr float kPixelsPerUnit = 64.f;
    static constexpr int kHeadsPerRow = 6;

    static PopupTowerLevelInfo* ShowUp(std::shared_ptr<TowerLevelInfo> lvInfo);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void LoadTowerLevel(std::shared_ptr<TowerLevelInfo> levelInfo);
    void FillMonsterIdToListHeroHead(const std::vector<int>& lstMonsterId,
                                     const std::vector<engine::Ref<HeroHeadClickable>>& lstGoHeroHead,
                                     int heroLevel);
    void ShowButtonAttack(bool showAttack);
    void ButtonBackClick();
    void ButtonCloseClick();

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextPower;
    std::vector<engine::Ref<HeroHeadClickable>> m_LstGoHeroHead;
    std::vector<engine::Ref<HeroHeadClickable>> m_LstGoHeroHead2;
    engine::Ref<engine::SceneObject> m_BoxHeroHead1;
    engine::Ref<engine::SceneObject> m_BoxHeroHead2;
    engine::Ref<engine::SceneObject> m_GroupReward;
    engine::Ref<engine::SceneObject> m_GoButtonAttack;

private:
    void PlaceContent();
    float m_ContentHeight = 0;
};
