/*
 * Keeps the state of the dungeon screen and declares the handlers that change it. The layout code
 * creates the objects, fills the public references and the three lists by path, and ties the plain
 * button handlers to their buttons. The chosen hero, the current merchant and the stage's heroes
 * stay in fields between calls, so a handler that changes one changes what the next one sees.
 * Replies arrive as raw bytes, and the boxes, heads and heroes they affect are reached through the
 * bound references.
 */
#pragma once
// The dungeon screen: a timed run through numbered stages with five chosen heroes whose health
// carries over. The player picks a living hero and sends it alone against the stage; HP potions heal
// the chosen hero, a merchant may wait at a stage, and a potion won since the last look drops on the
// stage first. The server keeps the run; every status rebuilds the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;
class ButtonLotionHp;
class CanvasHero;
class DungeonFlagPole;
class DungeonLotion;
class DungeonLotionState;
class DungeonMerchant;
class DungeonMerchantMen;
class FieldLotionBuff;
class HeroHeadClickable;
class HeroModel;
class SpineObject;
class TextCountdown;
class ToggleScript;
namespace DungeonReplies {
struct Potions;
}

// Has to sit on the layout's root object, since the links that fill the lists search upward from
// each control until they meet this component.
class DungeonScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "DungeonScene";
    // Serves as the key both when the layout is registered and when the scene instantiates it, so
    // the two uses must stay the same string.
    static constexpr const char* kLayoutPath = "Prefabs/Dungeon/DungeonScene";
    static constexpr float SCALE_FACTOR_HERO_DUNGEON = 2.0f;
    static constexpr float kBoxSlideSeconds = 0.3f;
    // The layout spaces this many heads 110 apart from x = -220, so five end at 220 inside a box
    // 560 wide. A sixth would land at 330, past the box edge at 280.
    static constexpr int kHeroesPerRun = 5;
    static constexpr const char* kAppearSpine = "Spine/Summoning/Replacement/basehero";
    static constexpr const char* kSmashPrisonSpine = "Spine/Dungeon/EffectSmash/Prison";
    static constexpr const char* kSmashRewardSpine = "Spine/Dungeon/EffectSmash/Reward";
    static constexpr const char* kPotionSpine = "Spine/Dungeon/EffectPotion";

    // The scene and its layout with the popups it opens.
    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The click table in the layout stores these handlers as pointers to methods without
    // parameters, so adding a parameter to one of them breaks its row there.
    void ButtonBattleClick();
    void ButtonSkipMerchantClick();
    void ButtonToggleSkipBattleClick();
    void ButtonTopClick();
    void HelpClick();
    void ButtonBackClick();
    void ButtonSmashedMerchantClick();
    void ButtonLotionHpClick(int lotionId, int number, const std::string& desc);
    void ButtonLotionBuffClick(const std::string& desc);
    void TestHero();

    void LoadPlayerHeroes(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel, int selectedIndex);
    void SummonPlayerHero(int slotIndex);
    void LoadStageHeroes(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel);
    void LoadPotionReward(int potionId);
    void LoadMerchantHeroes(int merchantId, std::shared_ptr<BonusModel> bonusItem,
                            std::shared_ptr<BonusModel> bonusPrize);
    void SetPotionNumber(const std::vector<int>& arrPotionNumber);
    void AddPotion(int potionIndex, int numberAdd);
    bool IsAllAllyHeroDeath() const;
    void ShowBoxLotionAndHeroes();
    void ShowBoxCountDownOpen();
    void ShowBoxCountDownClose();

    // Markers for the off-screen places of the four boxes. Only their positions matter, as they
    // draw nothing.
    engine::Ref<engine::SceneObject> m_GoPointHideBoxCountdownOpen, m_GoPointHideBoxHp, m_GoPointHideBoxBuff,
        m_GoPointHideBoxHeroes;
    engine::Ref<engine::SceneObject> m_GoButtonShowSmashedMerchant;
    engine::Ref<engine::SceneObject> m_GoBoxCountDownClose;
    engine::Vec2 m_PointBoxCountDownOpen, m_PointBoxHp, m_PointBoxBuff, m_PointBoxHeroes;
    engine::Ref<engine::SceneObject> m_GoBoxCountdownOpen;
    engine::Ref<engine::SceneObject> m_GoBoxHp, m_GoBoxBuff, m_GoBoxHeroes;
    engine::Ref<engine::SceneObject> m_GoCheckSkipBattle;
    engine::Ref<DungeonLotion> m_LotionReward;
    // Bound to the same object as m_GoCheckSkipBattle, here as its toggle component and there as
    // the object itself.
    engine::Ref<ToggleScript> m_ToggleSkipBattle;
    // Filled by the layout in child order, so index 0 is Head0 and index 4 is Head4. Reordering
    // the heads changes which index each one answers to.
    std::vector<engine::Ref<HeroHeadClickable>> m_ListHeroHead;
    engine::Ref<CanvasHero> m_HeroAlly;
    engine::Ref<CanvasHero> m_HeroStage;
    engine::Ref<DungeonMerchantMen> m_MerchantMen;
    std::vector<engine::Ref<ButtonLotionHp>> m_LstGoLotionHp;
    std::vector<engine::Ref<FieldLotionBuff>> m_LstGoLotionBuff;
    engine::Ref<DungeonFlagPole> m_FlagPole;
    engine::Ref<SpineObject> m_EffectShowHeroStage, m_EffectSmash, m_EffectCoin, m_EffectPotion;
    engine::Ref<engine::Text> m_TextStage;
    engine::Ref<TextCountdown> m_CountdownOpen;
    engine::Ref<TextCountdown> m_CountdownClose;
    // Starts at -1, which is no valid list index, so it must be checked before it is used to pick
    // a head or hero.
    int m_CurrentHeroIndex = -1;
    std::shared_ptr<DungeonMerchant> m_CurrentDungeonMerchant;
    std::vector<std::shared_ptr<HeroModel>> m_LstCurrentStageHeroModel;
    int m_LastPotionIndexUsed = -1;

private:
    void OnStatus(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void OnSelectHero();
    void OnClosed(const engine::Bytes* data);
    void OnPotionUsed(const engine::Bytes* data);
    void OnMerchantAnswered(const engine::Bytes* data);
    void OnSmashed(const engine::Bytes* data);
    void SettlePotions(const DungeonReplies::Potions& potions);
    void OnPotionPicked(int potionId);
    void ShowHeroOn(CanvasHero& canvas, const HeroModel& hero);
    void SlideBox(const engine::Ref<engine::SceneObject>& box, engine::Vec2 to);
    HeroHeadClickable* HeadOfSlot(int slot) const;
    void OpenMerchantOffer();
    void OpenStageHeroes();
    // Takes both shared pointers by value, so the routine holds its own share and the objects
    // outlive a caller that lets go of them.
    engine::Routine DelayShowSmashItem(std::shared_ptr<BonusModel> bmItems,
                                       std::shared_ptr<DungeonLotionState> potionState);
};
