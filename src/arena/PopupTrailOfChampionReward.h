#pragma once
// The trial of champion's season rewards with the player's current daily standing; the table is built
// once per popup. Opened by a caller with the rank.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PopupTrailOfChampionReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupRewardTrailOfChampion";

    // A rank above 0 becomes the current rank; then the popup is filled.
    static PopupTrailOfChampionReward* ShowUp(int rank);
    static void RegisterTemplate();

    void InitData(int rank);
    void FillData();
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::Text> m_Rank;
    engine::Ref<engine::Text> m_TitleReward;
    engine::Ref<engine::SceneObject> m_PreItemReward;
    engine::Ref<engine::SceneObject> m_PanelReward;
    int currRank = 999999;
};
