#pragma once
// The hero screen: one hero's picture, name, faction and stars with five tabs (level and tier,
// equipment, awakening, gems, special equipment). The tabs send the upgrade requests; this screen
// receives every reply, asks for the hero's fresh record (207) and reloads with the stat changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"
#include "heroes/info/HeroNotificationChecker.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine
namespace pbdson {
class PbHero;
}
enum class ChatCategory;
class HeroListNewScene;
class HeroModel;
class HeroSpineInfo;
class PanelHeroAwaken;
class PanelHeroEquipment;
class PanelHeroESkill;
class PanelHeroGem;
class PanelHeroList;
class PanelHeroPoint;
class PanelSpecialEquip;
class TabManager;

class PanelHeroInfo : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PanelHeroInfo";
    static constexpr int TAB_HERO_POINT = 1;
    static constexpr int TAB_HERO_EQUIPMENT = 2;
    static constexpr int TAB_HERO_AWAKEN = 3;
    static constexpr int TAB_HERO_GEM = 4;
    static constexpr int TAB_SPECIAL_EQUIP = 5;
    static constexpr int kTabCount = 5;
    static constexpr int kDefaultItemKeyResetHero = 600652;
    // The guidance buttons inside the level and equipment tabs, found by name under the tab objects.
    static constexpr const char* kLevelUpButtonName = "ButtonLevelUp";
    static constexpr const char* kQuickEquipButtonName = "ButtonQuickEquip";
    static constexpr const char* kRankUpButtonName = "ButtonRankUp";

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using Vectors = std::vector<std::vector<int64_t>>;

    // The stat texts of a refresh: rising and falling.
    struct PointChange {
        std::vector<std::string> rising;
        std::vector<std::string> falling;
    };

    // The open screen; null when none.
    static PanelHeroInfo* Instance;

    // On the top canvas with the browsing list (may be null) and the hero; null when the template is
    // missing.
    static PanelHeroInfo* ShowUp(std::shared_ptr<HeroModel> heroModel,
                                 std::shared_ptr<HeroList> lstHeroModel);
    static void RegisterTemplate();
    // The labels of the stats that changed from before to the server's record.
    static PointChange ComputePointChange(const HeroModel& before, const pbdson::PbHero& pbHero);
    // A rise of diff goes to up as the translated label, " +" and the number, a fall to down as the
    // label, " " and the signed number ("%" after either when percent); no change adds nothing.
    static void AddPointChangeToList(float diff, const std::string& label, std::vector<std::string>& up,
                                     std::vector<std::string>& down, bool percent);

    void SetListHeroModel(std::shared_ptr<HeroList> list);
    void LoadHeroModel(std::shared_ptr<HeroModel> model, bool loadSpine);
    // Sends 207 for the shown hero.
    void ReloadHeroInfo();
    void OnHeroHeadClick(std::shared_ptr<HeroModel> model);
    void OnTabActive(int tabId, int buttonTabId) override;

    void ButtonNextClick();
    void ButtonPrevClick();
    void ButtonLockedClick();
    void ButtonNoLockClick();
    void ButtonShareClick();
    void BoxShareBackgroundClick();
    void ButtonShareToWorldClick();
    void ButtonShareToGuildClick();
    void ButtonBagClick();
    void OnButtonBackClick();
    void OnClickResetHero();
    // The e-skill row of a hero of 10 stars or more, over the tabs, with its own close button.
    void ButtonESkillClick();
    void ButtonCloseESkillClick();

    void HideAllTabContent();
    void ShowPanelHeroPoint();
    void ShowPanelEquipment();
    void ShowPanelHeroAwaken();
    void ShowPanelGem();
    void ShowPanelSpecialEquip();
    void SetActiveNotifyGerma();
    // Decodes the epic equipment reply into the shown hero's record; false (logged) when short.
    bool ParseDataEpicEquip(const Vectors& list);
    void CheckForPointChange(std::shared_ptr<HeroModel> before, const pbdson::PbHero* pbHero);

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::shared_ptr<HeroModel> currentHeroModel;
    std::shared_ptr<HeroModel> m_CurrentHeroModelClone;
    std::shared_ptr<HeroList> m_LstHeroModel;
    bool m_DestroyWhenClickBack = true;
    std::function<void(bool)> m_ClickBackCallback;
    HeroListNewScene* mScene = nullptr;
    int m_CurrentTabActive = -1;
    bool m_HasAwakenHero = false;
    std::unordered_map<int, std::shared_ptr<engine::Sprite>> m_DickSpriteBgr;
    HeroNotificationChecker _notiChecker;
    int m_ItemKeyResetHero = kDefaultItemKeyResetHero;
    int m_NumItemResetNeed = 1;

    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::SceneObject> m_GoPanelHeroPoint;
    engine::Ref<engine::SceneObject> m_GoPanelEquipment;
    engine::Ref<engine::SceneObject> m_GoPanelHeroAwaken;
    engine::Ref<engine::SceneObject> m_GoPanelGem;
    engine::Ref<engine::SceneObject> m_GoPanelSpecialEquip;
    engine::Ref<PanelHeroPoint> m_PanelHeroPoint;
    engine::Ref<PanelHeroEquipment> m_PanelHeroEquipment;
    engine::Ref<PanelHeroAwaken> m_PanelHeroAwaken;
    engine::Ref<PanelHeroGem> m_PanelHeroGem;
    engine::Ref<PanelSpecialEquip> m_PanelSpecialEquip;
    engine::Ref<engine::SceneObject> m_GoNotifyGerma;
    engine::Ref<PanelHeroList> m_PanelHeroList;
    engine::Ref<HeroSpineInfo> m_HeroSpineInfo;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_GoBoxShare;
    engine::Ref<engine::SceneObject> m_GoButtonLocked;
    engine::Ref<engine::SceneObject> m_GoButtonNoLock;
    engine::Ref<engine::SceneObject> m_GoButtonNext;
    engine::Ref<engine::SceneObject> m_GoButtonPrev;
    engine::Ref<engine::SceneObject> m_GoButtonReset;
    engine::Ref<engine::SceneObject> m_GoButtonESkill;
    engine::Ref<engine::SceneObject> m_GoBoxESkill;
    engine::Ref<PanelHeroESkill> m_PanelHeroESkill;
    engine::Ref<engine::SceneObject> m_GoEffectUpgrade;
    engine::Ref<engine::SceneObject> m_GoNotifyPoint;
    engine::Ref<engine::SceneObject> m_GoNotifyEquipment;
    engine::Ref<engine::SceneObject> m_GoNotifyBreakThrough;
    engine::Ref<engine::SceneObject> m_GoNotifyAwaken;
    engine::Ref<engine::SceneObject> m_GoNotifyGem;
    engine::Ref<engine::SceneObject> m_GoNotifyEnable;
    engine::Ref<engine::SceneObject> m_GoNotifySpecialEquip;
    engine::Ref<engine::Button> m_BtnHeroInfor;
    engine::Ref<engine::Button> m_BtnHeroEquip;
    engine::Ref<engine::Button> m_BtnHeroLevelUp;
    engine::Ref<engine::Button> m_BtnHeroesQuickEquip;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::Button> m_BtnHeroRankUp;

private:
    void OnTabs();
    void UpdateArrows();
    // Index of the shown hero in the browsing list; -1 when absent.
    int IndexOfShownHero() const;
    void ShowOnly(const engine::Ref<engine::SceneObject>& content);
    void LoadBackground(const HeroModel& model);
    // The tab buttons' guidance targets, found by name once the tabs are built.
    void FindGuidanceButtons();
    // 207 for the id (the copy's when 0 is not given).
    void RequestHero(int64_t heroId);
    void SendShare(ChatCategory category);
    void PlayUpgradeEffect();
    void ApplyEpicFlags(const std::vector<int64_t>& flags);
    // Completes tutorial step 112 on the hero list scene when it is current.
    void DoneQuickEquipTutorial();
    void OnReply207(const engine::Bytes* data);
    void OnReply470(const engine::Bytes* data);
    void OnReply471(const engine::Bytes* data);
    void OnReplyEpic(int eventId, const engine::Bytes* data);
    void OnReplyGemList(const engine::Bytes* data);
};
