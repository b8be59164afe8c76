#pragma once
// The SS fusion panel: the period's renewal countdown and the selected target's fused count.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class FuseHeroSSModel;
class TextCountdown;

class PanelInfoFuseSS : public engine::Behaviour {
public:
    static constexpr const char* kRefreshKey = "LBL_REFESH_AFTER";

    void ShowPanel(bool show);
    void ShowNumberInfo(bool show);
    void SetTimeCountDown(int countdown);
    // The count "fused/max", shown.
    void OnClickHeroFuse(const FuseHeroSSModel& info);

    engine::Ref<TextCountdown> m_countdowntime;
    engine::Ref<engine::Text> m_number;
    engine::Ref<engine::SceneObject> m_goNumber;
};
