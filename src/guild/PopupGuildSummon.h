#pragma once
// The guild summon altar: two draws paid with the player's guild coins at the server's price, and the
// pool's rewards on view.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildContributeData.h"

namespace engine {
class Text;
}
class SpineObject;

class PopupGuildSummon : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildSummon";
    static constexpr const char* kNotEnoughToast = "Not enough guild coin!!";
    static constexpr float kBlockSeconds = 2.5f;
    static constexpr float kRewardDelaySeconds = 2.2f;

    static PopupGuildSummon* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    // 833 the prices, 834 the pool, 835 a draw's reward.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonSummon1Click();
    // Asks first, naming the price of the second draw.
    void ButtonSummon2Click();
    void ButtonViewRewardClick();
    void ButtonHelpClick();
    void ButtonCloseClick();
    // The confirm of the second draw for that price.
    static std::string ConfirmText(int price);

    engine::Ref<engine::Text> m_TxtPriceSummon1;
    engine::Ref<engine::Text> m_TxtPriceSummon2;
    engine::Ref<engine::Text> m_TxtNumSum1;
    engine::Ref<engine::Text> m_TxtNumSum2;
    engine::Ref<SpineObject> m_SpineObject;
    GuildSummonData m_SumData;

private:
    // Sends 835 with count when the coins pay price.
    void Summon(int count, int price);
    void OnStatus(const engine::Bytes* data);
    void OnSummon(const engine::Bytes* data);
    void OnViewReward(const engine::Bytes* data);
};
