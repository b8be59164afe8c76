#pragma once
// The contribution shrine: the guild's coin fund, two donations of Pelk tokens (100 and 1000) and the
// members' contribution ranking with the player's own row.
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildContributeData.h"

namespace engine {
class Text;
}
class CellGuildTopContribute;
class VerticalPoolGroup;

class PopupGuildContribute : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildContribute";
    static constexpr const char* kPopupName = "PopupGuildContribute(Clone)";
    static constexpr float kBlockSeconds = 0.7f;

    static PopupGuildContribute* ShowUp();
    static void RegisterTemplate();

    // Shows the guild's coin fund (StaticData::m_TotalGuildCoinOfYourGuild); the guild home calls it
    // again on every 830 reply.
    void Init();

    void Start() override;
    // 831 the donation's reward, 832 the ranking.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonDonate1Click() { Donate(m_PriceDonateType1); }
    void ButtonDonate2Click() { Donate(m_PriceDonateType2); }
    void ButtonHelpClick();
    void ButtonCloseClick();

    // Rows numbered 1, 2, ... in reply order.
    static std::vector<GuildContributeData> ReadRanking(const engine::Bytes* data);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::Text> m_ContributionCount;
    engine::Ref<CellGuildTopContribute> m_CellMe;
    engine::Ref<engine::SceneObject> m_ScrollData;
    engine::Ref<engine::SceneObject> m_GoTexEmpty;
    int m_PriceDonateType1 = 100;
    int m_PriceDonateType2 = 1000;
    std::vector<GuildContributeData> m_Ranking;

private:
    void Donate(int pelk);
    void OnDonate(const engine::Bytes* data);
    void OnRanking(const engine::Bytes* data);
};
