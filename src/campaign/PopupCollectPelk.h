#pragma once
// The token claim: the player's NFT heroes by faction tab, several picked at once, and a claim of their
// energy in one of three sizes (1001). The server answers with the energy used and its limit, each
// hero's energy left and the tokens given, shown with the opening box.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace pbdson {
class ListCommonVector;
}
class GridPoolGroup;
class HeroModel;
class SpineObject;
class TabManager;
enum class HeroFaction : int;

class PopupCollectPelk : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CampaignNew/PopupCollectPelk";
    static constexpr int TAB_FORTRESS = 1;
    static constexpr int TAB_ABYSS = 2;
    static constexpr int TAB_FOREST = 3;
    static constexpr int TAB_SHADOW = 4;
    static constexpr int TAB_DARK = 5;
    static constexpr int TAB_LIGHT = 6;
    static constexpr const char* kBoxSpine = "Spine/Campaign/BoxReward";
    static constexpr float kBlockSeconds = 1.5f;
    static constexpr float kRewardDelay = 1.5f;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    // A 1001 reply read by position; missing numbers read 0.
    struct ClaimReply {
        int used = 0;
        int limit = 0;
        std::vector<int64_t> reward;                        // received form
        std::vector<std::pair<int64_t, int64_t>> energies;  // hero id, energy left
    };
    static ClaimReply ReadClaim(const pbdson::ListCommonVector& reply);
    // The faction a tab shows; any other tab of 0 or more shows the abyss.
    static HeroFaction TabFaction(int tabId);

    static PopupCollectPelk* ShowUp(int value, int maxValue, HeroFaction bonusFaction);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadData(int value, int maxValue, HeroFaction bonusFaction);
    void OnTabActive(int tabId, int buttonTabId) override;
    void OnHeroClick(std::shared_ptr<HeroModel> heroModel);
    void ButtonClaimX10();
    void ButtonClaimX100();
    void ButtonClaimX1000();
    void ButtonHelp();
    void ButtonCloseClick();
    void OpenSpine();

    engine::Ref<GridPoolGroup> m_PoolGrid;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_CellTemplate;
    engine::Ref<engine::Text> m_TextValuePelk;
    engine::Ref<engine::Image> m_ImgBonusFaction;
    engine::Ref<SpineObject> m_SpineBoxReward;
    int m_CurrIdTab = -1;
    HeroList m_ListHeroNFTInventory;
    HeroList m_ListHeroNFTFilter;
    std::shared_ptr<HeroModel> m_HeroModel;
    std::vector<int64_t> m_ListHeroIdClaim;
    int m_Value = 0;
    int m_MaxValue = 0;
    HeroFaction m_BonusFaction;
    HeroList m_ListHeroModelClaim;

private:
    void Claim(int size);
    void ShowFilter();
    void ShowClaim(const engine::Bytes* data);
};
