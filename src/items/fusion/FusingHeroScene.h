#pragma once
// The hero fusion screen: the targets that can be made, by faction, for normal fusion (every released
// five-star hero with a linked four-star form) and SS fusion (the server's targets), and the fusing
// stage with the selected target. The material check also drives the five-star fusion red dot.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"
#include "frame/widgets/ITabListener.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;
class FusingStage;
class GridPoolGroup;
class HeroHeadClickable;
class HeroModel;
class PanelInfoFuseSS;
class TabManager;

class FusingHeroScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "FusingHeroScene";
    static constexpr const char* kLayoutPath = "Prefabs/FusingHero/FusingHeroScene";
    static constexpr const char* kCellPath = "Prefabs/FusingHero/HeroHeadFusing";
    static constexpr int TAB_FORTRESS = 1;
    static constexpr int TAB_ABYSS = 2;
    static constexpr int TAB_FOREST = 3;
    static constexpr int TAB_SHADOW = 4;
    static constexpr int TAB_DARK = 5;
    static constexpr int TAB_LIGHT = 6;
    static constexpr int TAB_ALL = 7;
    static constexpr int FUSE_NORMAL = 100;
    static constexpr int FUSE_SS = 101;
    static constexpr float kBlockSeconds = 1.5f;
    static constexpr float kBoxSlideDelay = 0.1f;
    static constexpr float kBoxSlideSeconds = 0.5f;
    static constexpr float kWindowSoundDelay = 0.4f;
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    // The scene, its layout, the grid's cell and the flying picture.
    static void RegisterScene();

    // True when every slot of the hero key's recipe can be filled, slot by slot, with distinct owned
    // heroes (heroes taken by one slot are not offered to the next); false without a recipe.
    static bool CheckIfEnoughMatterialHeroToFused(int heroKeyToFuse);
    // Lights or clears the five-star fusion red dot from the player's four-star heroes.
    static void CheckCanFuseHero5StarToNotify();
    // The faction of a faction tab id, UNKNOWN for any other.
    static HeroFaction FactionOfTab(int buttonTabId);
    // An SS target still open whose every consumed hero key the player owns often enough.
    static bool CheckNotifyFuseSS(int64_t heroKey);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void OnHeroHeadClick(HeroHeadClickable* goHead);
    void LoadHeroModel(std::shared_ptr<HeroModel> hm);
    void LoadFuseSS();
    void ButtonBackClick();
    void HelpClick();
    engine::Routine DelayShowBonus(std::shared_ptr<BonusModel> bm, float delay);
    engine::Routine DelayMoveBoxHeroesToScreen(float delay);
    engine::Routine DelayPlaySoundWindowSlide(float delay);

    // The target list of the current type.
    HeroList& TargetList();
    // The grid's cell showing that hero key, or null.
    HeroHeadClickable* CellOfKey(int64_t heroKey) const;

    engine::Ref<TabManager> m_TabMngFaction;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    HeroList m_LstHeroModelCanFuse;
    HeroList m_LstHeroModelCanFuse_SS;
    engine::Ref<GridPoolGroup> m_PoolGrid;
    engine::Ref<FusingStage> m_FusingStage;
    engine::Ref<engine::SceneObject> m_GoPointHideBoxHero;
    engine::Ref<engine::SceneObject> m_GoBoxHeroes;
    engine::Ref<engine::Text> m_TextTitle;
    std::shared_ptr<HeroModel> currentHeroClick;
    HeroList m_LstHeroModelFilter;
    engine::Ref<engine::Image> m_ImgBackButton;
    engine::Ref<engine::Button> m_BtnTabWindClass;
    engine::Ref<engine::Button> m_BtnFuse;
    engine::Ref<TabManager> m_TabMngTypeFusing;
    engine::Ref<PanelInfoFuseSS> m_PanelInfoFuseSS;
    int m_TypeFuse = FUSE_NORMAL;

private:
    void BindCell(HeroHeadClickable& head, const std::shared_ptr<HeroModel>& hero) const;
    void OnFused(int eventId, const engine::Bytes* data);
    void ClickFactionTabOne();
    void MarkType(int type);
    void SetType(int type);
    static bool Contains(const HeroList& list, int64_t heroKey);
};
