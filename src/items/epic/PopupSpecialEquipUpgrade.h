#pragma once
// The epic equipment upgrade popup of a hero: both pieces' summary, the piece tab (attack, armor) and the
// panel tab (enhance 265, star 266). It changes the hero's own epic record in place; its close asks for
// the hero's fresh data (207) and runs the caller's callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class CurvedItem;
class HeroModel;
class PanelEpicEquipmentCoordination;
class PanelEpicEquipmentStrengthen;
class TabManager;

class PopupSpecialEquipUpgrade : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEquipUpgrade/PopupSpecialEquipUpgrade";
    static constexpr int TAB_RANK_ROLE = 1;
    static constexpr int TAB_INFO = 2;
    static constexpr int TAB_ATTACK = 0;
    static constexpr int TAB_ARMOR = 1;
    static constexpr int TAB_STRENGTHEN = 1;
    static constexpr int TAB_COODIRNATION = 2;

    static PopupSpecialEquipUpgrade* ShowUp(std::shared_ptr<HeroModel> heroModel, int typeClick,
                                            std::function<void()> cbClose);
    static void RegisterTemplate();

    void Start() override;
    void SetData(std::shared_ptr<HeroModel> hero, int piece, std::function<void()> close);
    void OnTabActive(int tabId, int buttonTabId) override;
    void ReloadData();
    void ClosePopup() override;

    // Per piece: its widgets in the summary.
    struct PieceView {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> normal;
        engine::Ref<engine::Text> percent;
        engine::Ref<CurvedItem> stars;
        engine::Ref<engine::SceneObject> notify;
    };

    engine::Ref<TabManager> tabRankRole;
    engine::Ref<TabManager> tabInfo;
    std::shared_ptr<HeroModel> heroModel;
    engine::Ref<PanelEpicEquipmentStrengthen> m_PanelStrengthen;
    engine::Ref<PanelEpicEquipmentCoordination> m_PanelCoordination;
    engine::Ref<engine::Text> m_TextTitle;
    std::string m_TitleStar = "Star";
    std::string m_TitleEnhance = "Enhance";
    engine::Ref<engine::SceneObject> m_GoFieldNguyenLieu;
    engine::Ref<engine::SceneObject> m_GoNotifyStrengthen;
    engine::Ref<engine::SceneObject> m_GoNotifyCoordination;
    PieceView m_Attack;
    PieceView m_Armor;
    int currentTabRankRole = 0;
    int currentTabInfo = 1;
    std::function<void()> cbClose;

private:
    void FillSummary();
    void ShowPanel();
    void SetTabDots();
};
