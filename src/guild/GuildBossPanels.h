#pragma once
// The panels of the guild boss popup: the start tab (the sign-up panel before fights are possible, the
// battle panel while they are) and the top-damage tab with the guild's damage progress.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "guild/GuildContributeData.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class Slider;
class Text;
class TreeBuilder;
}  // namespace engine
class CanvasHero;
class HeroModel;
class SpineObject;
class TextCountdown;
class VerticalPoolGroup;

// Shows the monster's battle look on the figure; false (figure hidden, logged) when it has none.
std::shared_ptr<HeroModel> ShowBossFigure(int bossId, CanvasHero* figure);

class PanelBossSignUp : public MonoEventHandler {
public:
    static constexpr int GUILD_BOSS_SIGN_UP = 0;
    static constexpr int GUILD_BOSS_OPEN_BOSS = 1;
    static constexpr int GUILD_BOSS_BATTLE_BOSS = 2;
    static constexpr engine::Color kClosedTint{0.8627451f, 0.8627451f, 0.8627451f, 1};

    void Awake() override;
    // 515: the boss opened.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void SetSignUpStatus(int bossId, int countDownTime, int status);
    // Asks before spending the shrine's coins.
    void ButtonSignUpClick();
    void ButtonHelpClick();

    engine::Ref<TextCountdown> textcountDown;
    engine::Ref<engine::SceneObject> m_goButtonSignUp;
    engine::Ref<CanvasHero> m_Boss;
    engine::Ref<engine::SceneObject> m_SpineEff;
    engine::Ref<engine::Image> m_ColorBgr;
    engine::Ref<engine::Text> m_TextNotifySignUp;
    int bossId = -1;
};

class PanelBossBattle : public MonoEventHandler {
public:
    static constexpr int GUILD_PRAY_BOSS = 2;
    static constexpr int kEnemySlots = 7;
    static constexpr int kBossSlot = 4;

    // 514: the fight's record, replayed, back to the guild home with this popup.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void SetBossBattleData(int countTime, int bossId, int turnLeft, int totalTurn, int priceCost);
    // Opens the line-up popup against the boss.
    void ButtonBattleClick();
    void ButtonGiftClick();
    void ButtonHelpClick();

    engine::Ref<engine::Text> feeAtk;
    engine::Ref<engine::Text> txtNumAttack;
    engine::Ref<TextCountdown> textcountDown;
    engine::Ref<engine::SceneObject> m_GoNumberAttack;
    engine::Ref<engine::Text> m_Notify;
    engine::Ref<engine::SceneObject> m_GoFeeAtk;
    engine::Ref<engine::Button> m_buttonBattle;
    engine::Ref<engine::HorizontalLayoutGroup> m_LayoutButtonAttack;
    engine::Ref<CanvasHero> m_HeroBoss;
    int bossId = -1;
    std::vector<std::shared_ptr<HeroModel>> listMonster;
    int m_BossPower = 0;

private:
    void ShowFights(int64_t turnLeft, int64_t totalTurn);
};

class PanelBossTopDamage : public MonoEventHandler {
public:
    static constexpr int SHOW_CELL_TOTAL_DMG = 1;
    static constexpr int HIDE_CELL_TOTAL_DMG = 0;
    static constexpr engine::Vec2 kListSizeFull{762.2f, 435.5f};
    static constexpr engine::Vec2 kListSizeWithTotal{762.2f, 309};
    // The flag of the guild the hall showed last; -1 none.
    static int GuildId;
    static void ResetStatics() { GuildId = -1; }

    void Start() override;
    // 512: the ranking, last user first.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void SetTopDamageStatus(int64_t show, int64_t damage, int64_t total, int64_t multiplier);
    // Ranks from the count down to 1 in reply order, then reversed.
    static std::vector<TopDamageBoss> ReadRanking(const engine::Bytes* data);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::Text> numberMultiplier;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Slider> sliderValue;
    engine::Ref<engine::Image> m_GuildAvatar;
    engine::Ref<engine::SceneObject> m_BoxData;
    engine::Ref<engine::SceneObject> m_BoxNone;
    engine::Ref<engine::SceneObject> m_CellTotalDmg;
    engine::Ref<engine::SceneObject> m_GoScroll;
    int guildAvatarId = 1;
    int m_ShownGuildFlag = -1;
    std::vector<TopDamageBoss> m_Ranking;
};

class PanelBossGuildStart : public MonoEventHandler {
public:
    static constexpr int GUILD_BOSS_SIGN_UP = 0;
    static constexpr int GUILD_BOSS_OPEN_BOSS = 1;
    static constexpr int GUILD_BOSS_BATTLE_BOSS = 2;

    void Start() override;
    // 511: the boss's state.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonHelpClick();

    engine::Ref<PanelBossSignUp> m_panelBossSignUp;
    engine::Ref<PanelBossBattle> m_panelBossBattle;
    engine::Ref<PanelBossTopDamage> m_panelBossTopDamage;
};

namespace GuildBossPanels {
// The start and top-damage panels under the popup's content (paths from the template root).
void BuildStart(engine::TreeBuilder& content);
void BuildTopDamage(engine::TreeBuilder& content);
}  // namespace GuildBossPanels
