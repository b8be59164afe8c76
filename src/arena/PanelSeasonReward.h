#pragma once
// The season arena reward panel: the player's current rank and the season reward table.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PanelSeasonReward : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PanelSeasonReward";

    void FillData(int currRank);
    static void RegisterTemplate();

    engine::Ref<engine::Text> m_TextCurrRank;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_RewardTable;
    engine::Ref<engine::SceneObject> m_RowTemplate;
};
