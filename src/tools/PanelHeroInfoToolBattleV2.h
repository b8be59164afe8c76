#pragma once
// The tool hero panel: one tool hero in the hero screen's layout (picture, stars, points, awakening,
// equipment, genes), the arrows over the heroes of the tool's first team, and the tool's own changes
// (artifact and amulet 823, genes and faction 829, lock, share) redrawn from the server's replies.
// Closing it reloads the tool battle scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"
#include "heroes/info/HeroNotificationChecker.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class TreeBuilder;
}  // namespace engine
namespace pbdson {
class PbHero;
}
enum class ChatCategory;
class HeroListNewScene;
class HeroModel;
class HeroSpineInfo;
class PanelHeroAwaken;
class PanelHeroChangeGenToolBattleV2;
class PanelHeroEquipmentToolBattleV2;
class PanelHeroList;
class PanelHeroPoint;
class TabManager;

class PanelHeroInfoToolBattleV2 : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/PanelHeroInfoToolBattleV2";
    static constexpr const char* kSceneName = "ToolBattleV2";
    static constexpr int TAB_HERO_POINT = 1;
    static constexpr int TAB_HERO_EQUIPMENT = 2;
    static constexpr int TAB_HERO_AWAKEN = 3;
    static constexpr int TAB_HERO_CHANGE_GEN = 4;
    // The reply's point values the comparison reads (indices 0-13).
    static constexpr size_t kComparedPoints = 14;
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using Vectors = std::vector<std::vector<int64_t>>;

    static PanelHeroInfoToolBattleV2* Instance;

    static void RegisterTemplate();
    static PanelHeroInfoToolBattleV2* ShowUp(std::shared_ptr<HeroModel> heroModel,
                                             const HeroList& lstHeroModel);
    // The same object once, first occurrence order kept (logged before and after).
    static HeroList Distinct(const HeroList& list);

    void SetListHeroModel(HeroList list);
    void LoadHeroModel(std::shared_ptr<HeroModel> model, bool loadSpine);
    void OnHeroHeadClick(std::shared_ptr<HeroModel> model);
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonNextClick();
    void ButtonPrevClick();
    void CheckButtonArrowVisibility();
    void HideAllTabContent();
    void ShowPanelHeroPoint();
    void ShowPanelEquipment();
    void ShowPanelHeroAwaken();
    void ShowPanelChangeGen();
    void OnButtonBackClick();
    void ClosePopup() override;
    void ButtonLockedClick();
    void ButtonNoLockClick();
    void ButtonShareClick();
    void BoxShareBackgroundClick();
    void ButtonShareToWorldClick();
    void ButtonShareToGuildClick();
    void ButtonBagClick();
    void ReloadHeroInfo();
    void SetActiveNotifyGerma();
    // The equipment tab's save: refused with a toast unless artifact, amulet, effect and index are all
    // chosen; else 823 for the shown hero.
    void SaveEquipment(int artifact, int amulet, int effect, int index);
    void CheckForPointChange(std::shared_ptr<HeroModel> before, const pbdson::PbHero* after);
    void ChangeGen(const pbdson::PbHero& pb);
    bool ParseDataEpicEquip(const Vectors& list);

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::SceneObject> m_GoPanelEquipment, m_GoPanelPoint, m_GoPanelAwaken, m_GoPanelChangeGen;
    engine::Ref<engine::SceneObject> m_GoNotifyGerma;
    engine::Ref<PanelHeroList> m_PanelHeroList;
    engine::Ref<HeroSpineInfo> m_HeroSpineInfo;
    engine::Ref<PanelHeroPoint> m_PanelHeroPoint;
    engine::Ref<PanelHeroAwaken> m_PanelHeroAwaken;
    engine::Ref<PanelHeroEquipmentToolBattleV2> m_PanelHeroEquipment;
    engine::Ref<PanelHeroChangeGenToolBattleV2> m_PanelChangeGen;
    engine::Ref<TabManager> m_Tab;
    bool m_HasAwakenHero = false;
    std::shared_ptr<HeroModel> m_CurrentHeroModelClone;
    HeroList m_LstHeroModel;
    bool m_DestroyWhenClickBack = true;
    std::function<void(bool)> m_ClickBackCallback;
    engine::Ref<engine::SceneObject> m_GoBoxShare, m_GoButtonNoLock, m_GoButtonLocked, m_GoButtonNext,
        m_GoButtonPrev;
    std::unordered_map<int, std::shared_ptr<engine::Sprite>> m_DickSpriteBgr;
    HeroListNewScene* mScene = nullptr;
    std::shared_ptr<HeroModel> currentHeroModel;
    engine::Ref<engine::SceneObject> m_ParticleEffectHeroUp;
    int m_RequireHeroLevelForUseStone = 40;
    int m_RequireLevelHeroToUnlockSpecial = 140;
    HeroNotificationChecker _notiChecker;
    int m_CurrentTabActive = -1;

protected:
    // The older panel: no gene tab, no workspace, tab red dots, the popup's own close.
    virtual bool IsV2() const { return true; }
    virtual void SetInstance(bool living);
    // The stored template of either panel (v2 with its gene tab and saved slots).
    static void BuildTemplate(engine::TreeBuilder& b, bool v2);

private:
    void OnEquipReply(const engine::Bytes* data);
    void OnGeneReply(const engine::Bytes* data);
    void LoadBackground(const HeroModel& model);
    void SendShare(ChatCategory category);
    int IndexOfShownHero() const;
};

// The older tool battle scene's hero panel.
class PanelHeroInfoToolBattle : public PanelHeroInfoToolBattleV2 {
public:
    static constexpr const char* kTemplatePathV1 = "Prefabs/ToolBattle/PanelHeroInfoToolBattle";
    static PanelHeroInfoToolBattle* Instance;

    static void RegisterTemplate();
    static PanelHeroInfoToolBattle* ShowUp(std::shared_ptr<HeroModel> heroModel,
                                           const HeroList& lstHeroModel);

    void Awake() override;

    engine::Ref<engine::SceneObject> m_GoNotifyTabPoint, m_GoNotifyTabEquipment, m_GoNotifyTabBreakThrough,
        m_GoNotifyTabAwaken, m_GoNotifyTabEnable, m_GoNotifyTabSpecialEquip;

protected:
    bool IsV2() const override { return false; }
    void SetInstance(bool living) override;
};
