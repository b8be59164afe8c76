#pragma once
// An opponent hero's sheet in three tabs: total points, skills, and the gems it wears, which the server
// sends on request (906).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroModel;
class ItemGemUI;
class SkillInfor;
class TabManager;

class PopupSkillDetailEnemy : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupSkillDetailEnemy";
    static constexpr int TAP_MANAGER = 0;
    static constexpr int TAP_TOTAL = 0;
    static constexpr int TAP_SKILL_INFOR = 1;
    static constexpr int TAP_GEM_INFOR = 2;

    // Under the battle canvas, with the hero; null when the template is missing.
    static PopupSkillDetailEnemy* ShowUp(std::shared_ptr<HeroModel> heroModel);
    static void RegisterTemplate();

    void Init(std::shared_ptr<HeroModel> hero) { m_HeroModel = std::move(hero); }
    void SetClickCloseCallback(std::function<void(PopupSkillDetailEnemy*)> cb) {
        m_ClickCallback = std::move(cb);
    }
    // Closes as a popup does, then tells the opener.
    void ClosePopup() override;
    void Start() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<TabManager> m_TabManager;
    std::shared_ptr<HeroModel> m_HeroModel;
    std::function<void(PopupSkillDetailEnemy*)> m_ClickCallback;
    engine::Ref<engine::SceneObject> m_BoxTotalPointDetail;
    engine::Ref<engine::SceneObject> m_BoxSkillDetail;
    engine::Ref<engine::SceneObject> m_BoxGemDetail;
    std::vector<engine::Ref<SkillInfor>> m_LstSkillButton;
    std::vector<engine::Ref<ItemGemUI>> m_LstGemItem;
    std::vector<engine::Ref<engine::Text>> m_LstTxtGemDetail;

private:
    void ShowBox(int tab);
    void ShowSkills();
    void AskGems();
};
