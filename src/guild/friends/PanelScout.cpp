/*
 * Shows one of three faces of a tab, a running wait, a free search or a found boss, as the
 * server's status dictates. FillData asks for that status, ProcessKEvent receives the reply,
 * ReadScoutStatus decodes it and ShowStatus picks the face by the number of vectors. The methods
 * share timeRefresh, _bossLineup and m_ActionKey: with a lineup set, a press attacks or claims;
 * with none, it scouts once the wait has run out. Scouting, battles and smashes go out through
 * Sender, and their replies come back to ProcessKEvent.
 */
#include "guild/friends/PanelScout.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "battle/record/ListBattleData.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/PopupId.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "heroes/CanvasHero.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/models/BossObject.h"
#include "state/models/HeroModel.h"
#include "state/models/LineupData.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr engine::Vec2 kPanelSize{800, 520};
// One tick is 100 nanoseconds; Update divides tick differences by this to get whole seconds.
constexpr int64_t kTicksPerSecond = 10'000'000;
// Where the boss's numbers start in the first vector. With {5, 80, ...} the stamina is 5, the
// level limit 80, and the boss is read from the third number on.
constexpr size_t kBossPowerIndex = 2;
constexpr int kSlots = 6;
constexpr const char* kScoutKey = "MSG_TITLE_SCOUT";
constexpr const char* kAttackKey = "LBL_TITLE_ATTACK";
constexpr const char* kClaimKey = "LBL_RECEIVE";

// Takes scene objects and components alike. The branch not chosen is discarded at compile time, so
// W needs only the calls of its own branch. An unbound reference is skipped.
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if constexpr (std::is_same_v<W, engine::SceneObject>) {
        if (w) w->SetActive(on);
    } else {
        if (w) w->sceneObject()->SetActive(on);
    }
}

constexpr const char* kSearchIcon = "Images/Friend/icon_search";

std::string Countdown(int64_t seconds) { return Timer::calculatingTimeDisplay(seconds, "hh/mm/ss"); }

std::shared_ptr<engine::AnimatorController> SearchController() {
    // The second clip is named by kSearchState because Scout plays it by that name.
    return std::make_shared<engine::AnimatorController>(
        "ScoutSearch",
        std::vector{std::make_shared<engine::AnimationClip>("idle", 1.f, true),
                    std::make_shared<engine::AnimationClip>(PanelScout::kSearchState, 1.f, true)});
}

}  // namespace

// Decodes without touching the panel. The vector count is kept so that ShowStatus can tell an
// empty list (0) from a wait (1) and a boss (2 or more); vectors after the second are ignored, and
// fields that were not read keep their defaults.
std::unique_ptr<PanelScout::ScoutStatus> PanelScout::ReadScoutStatus(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return nullptr;
    auto status = std::make_unique<ScoutStatus>();
    const auto& vectors = list->aVector();
    status->vectors = static_cast<int>(vectors.size());
    if (vectors.size() == 1) {
        const auto& numbers = vectors[0].aLong();
        // An empty vector counts as no wait, which ShowStatus turns into the ready state.
        status->waitSeconds = numbers.empty() ? 0 : numbers[0];
    } else if (vectors.size() >= 2) {
        const auto& numbers = vectors[0].aLong();
        status->stamina = static_cast<int>(Utils::GetListValue(numbers, 0));
        status->limitLevelAtkBoss = static_cast<int>(Utils::GetListValue(numbers, 1));
        const BossObject boss = BossObject::FromNumbers(numbers, kBossPowerIndex);
        status->boss = boss.ToLineupData();
        // A boss without a monster group is shown as a dead one (six empty slots).
        if (!status->boss) {
            std::vector<std::shared_ptr<HeroModel>> slots;
            for (int i = 0; i < kSlots; ++i) slots.push_back(HeroModel::GenNullHeroModel());
            // The lineup must not stay null in a boss status: ShowBoss would return at once, and
            // ActionClick would take the panel to be in its scouting state.
            status->boss = std::make_shared<LineupData>(boss.power, std::move(slots));
        }
        status->reward = vectors[1].aLong();
    }
    return status;
}

void PanelScout::Awake() {
    MonoEventHandler::Awake();
    // The icon is also shown while waiting or ready, so its animation stays off until Scout
    // enables it.
    if (m_SearchIcon) m_SearchIcon->SetEnabled(false);
}

// Prefers the panel's own sender and falls back to the game-wide one. The result can be null, so
// callers test it.
DataSender* PanelScout::Sender() {
    if (m_DataSender) return m_DataSender.get();
    return GameContext::GetIntance().dataSender.get();
}

void PanelScout::FillData() {
    // Cleared before the request, so a press made before the reply arrives cannot open the attack
    // popup for the old boss.
    _bossLineup = nullptr;
    if (DataSender* sender = Sender()) sender->GetScoutStatus();
}

void PanelScout::HelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

// Clears what belongs to a single state before another is drawn. The two action buttons are left
// alone, so a status with no vectors leaves them as they were.
void PanelScout::HideAll() {
    if (m_SearchIcon) m_SearchIcon->sceneObject()->SetActive(false);
    Show(m_GroupCountdown, false);
    Show(m_GroupReward, false);
    Show(m_HeroPicture, false);
    Show(m_SliderHp, false);
    // Old reward cells go here, or ShowReward would add the new ones behind them. Counting down
    // keeps the remaining indexes valid even if a destroyed child leaves the list at once.
    if (m_RewardContainer)
        for (int i = m_RewardContainer->childCount() - 1; i >= 0; --i)
            engine::Destroy(m_RewardContainer->GetChild(i));
}

// Reached from Update when the wait runs out and from ShowStatus when there was none, so both end
// in the same ready state.
void PanelScout::ShowCountdownOver() {
    Show(m_GroupCountdown, false);
    Show(m_ButtonAct, true);
    Show(m_GreyButtonAct, false);
}

void PanelScout::ShowStatus(const ScoutStatus& status) {
    HideAll();
    if (status.vectors == 0) return;
    if (status.vectors == 1) {
        // A null lineup is what sends ActionClick down the scouting path.
        _bossLineup = nullptr;
        if (m_SearchIcon) m_SearchIcon->sceneObject()->SetActive(true);
        timeRefresh = TimeStruct(status.waitSeconds);
        if (timeRefresh > 0) {
            Show(m_GroupCountdown, true);
            if (m_TextCountdown) m_TextCountdown->SetText(Countdown(timeRefresh.time));
            Show(m_GreyButtonAct, true);
            Show(m_ButtonAct, false);
        } else {
            ShowCountdownOver();
        }
        if (m_TextAct) m_TextAct->SetText(I2LanguagesHelper::GetTranslation(kScoutKey));
        m_ActionKey = kScoutKey;
        return;
    }
    Show(m_GroupReward, true);
    Show(m_ButtonAct, true);
    Show(m_GreyButtonAct, false);
    // Ends a wait left from an earlier status, so Update stays idle while a boss is shown.
    timeRefresh = TimeStruct(0);
    // The friend book is shared: OpenAttackPopup and the attack popup read the stamina from there,
    // not from this status.
    if (auto book = GameContext::GetIntance().m_UserFriend) book->numberStamina = status.stamina;
    limitLevelAtkBoss = status.limitLevelAtkBoss;
    _bossLineup = status.boss;
    engine::Debug::Log("------ Scout boss: stamina " + std::to_string(status.stamina) + ", level limit " +
                       std::to_string(status.limitLevelAtkBoss));
    ShowBoss();
    // Has to be set before ShowReward, which reads the member and draws nothing when it is null.
    bonusKillBoss = BonusModel::ParseBonusPreview(status.reward);
    ShowReward();
}

void PanelScout::ShowBoss() {
    if (!_bossLineup) return;
    if (auto hero = _bossLineup->GetFirstHeroModel(); hero && m_HeroPicture)
        m_HeroPicture->SetHeroInforUnity(*hero);
    const int percent = _bossLineup->GetPercentHp();
    engine::Debug::Log("------ Scout boss HP: " + std::to_string(percent) + "%");
    // Anything under one percent counts as dead: 0 offers the claim, 1 still offers the attack.
    if (percent < 1) {
        m_ActionKey = kClaimKey;
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_BOSS_KILLED"));
    } else {
        m_ActionKey = kAttackKey;
    }
    if (m_TextAct) m_TextAct->SetText(I2LanguagesHelper::GetTranslation(m_ActionKey));
    Show(m_SliderHp, true);
    Show(m_HeroPicture, true);
    if (m_TextPercentHp) m_TextPercentHp->SetText(std::to_string(percent) + "%");
    // The slider is fed a fraction, so 45 percent becomes 0.45.
    if (m_SliderHp) m_SliderHp->SetValue(static_cast<float>(percent) / 100.f);
}

// Adds one cell for each item of the preview. It relies on HideAll having emptied the container
// earlier in ShowStatus.
void PanelScout::ShowReward() {
    if (!bonusKillBoss || !m_RewardContainer) return;
    for (const ModelObject& item : bonusKillBoss->ToListModelObject(false)) {
        engine::SceneObject* cell =
            Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, m_RewardContainer.get());
        if (GameItem* gameItem = cell ? cell->Get<GameItem>() : nullptr) gameItem->SetItem(item, false);
    }
}

// Counts the wait down in whole seconds by the clock, not by frames. With 10 seconds left and
// 25,000,000 ticks passed, 2 seconds are taken off and 8 remain. Less than a full second changes
// nothing.
void PanelScout::Update() {
    if (!(timeRefresh > 0)) return;
    const int64_t passed = (Timer::LocalNowTicks() - timeRefresh.timeNow) / kTicksPerSecond;
    if (passed < 1) return;
    timeRefresh = timeRefresh - passed;
    // A long gap between two calls can overshoot: 5 seconds left and 8 passed gives -3, which is
    // displayed as 0 before the button is released below.
    if (m_TextCountdown) m_TextCountdown->SetText(Countdown(std::max<int64_t>(0, timeRefresh.time)));
    if (timeRefresh <= 0) ShowCountdownOver();
}

void PanelScout::ActionClick() {
    if (_bossLineup) {
        // This compares pointers, not text. It works because ShowBoss assigns these same
        // constants; a key with equal spelling from elsewhere need not match.
        if (m_ActionKey == kAttackKey) {
            OpenAttackPopup();
        } else if (m_ActionKey == kScoutKey) {
            Scout();
        } else if (DataSender* sender = Sender()) {
            // Claiming a dead boss sends the same request as scouting, but without the search
            // animation.
            sender->GetScout();
        }
        return;
    }
    if (timeRefresh > 0) return;
    Scout();
}

// Plays the search first and sends the request when it ends. m_Searching stays set for that time,
// so a second press cannot queue another request.
void PanelScout::Scout() {
    if (m_Searching) return;
    m_Searching = true;
    // The touch block lasts 2 seconds and the search 1.8, so input stays blocked for about 0.2
    // seconds after the request is sent.
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (m_SearchIcon) {
        m_SearchIcon->sceneObject()->SetActive(true);
        // Awake left the animator off, so it has to be enabled before it can play.
        m_SearchIcon->SetEnabled(true);
        m_SearchIcon->Play(kSearchState, true);
    }
    After(kSearchSeconds, [this] {
        m_Searching = false;
        if (m_SearchIcon) m_SearchIcon->SetEnabled(false);
        if (DataSender* sender = Sender()) sender->GetScout();
    });
}

// The popup only collects the lineup; the requests are sent from here. Setting the two callbacks
// is also what makes its attack and smash buttons appear.
void PanelScout::OpenAttackPopup() {
    auto book = GameContext::GetIntance().m_UserFriend;
    PopupAtkBossScout* popup =
        PopupAtkBossScout::ShowUp(_bossLineup, book ? book->numberStamina : 0, limitLevelAtkBoss);
    if (!popup) return;
    // The popup may outlive this panel, so the callbacks hold a Ref and test it before using the
    // panel.
    engine::Ref<PanelScout> self(this);
    popup->SetAtkCallback([self](const std::vector<int64_t>& lineup) {
        if (self)
            if (DataSender* sender = self->Sender()) sender->FightBossScout(lineup);
    });
    // The first number is the count of attacks and the hero ids follow, as
    // PopupAtkBossScout::OpenLineup builds it.
    popup->SetSmashCallback([self](const std::vector<int64_t>& countAndLineup) {
        if (self)
            if (DataSender* sender = self->Sender()) sender->SmashBossScout(countAndLineup);
    });
}

void PanelScout::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::FRIEND_SCOUT_STATUS:
            if (auto status = ReadScoutStatus(data)) ShowStatus(*status);
            return;
        case DataSender::FRIEND_FIGHT_BOSS: {
            // A battle reply that cannot be read leaves the player on this panel; the scene
            // changes only once a battle was built.
            auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
            if (!result) return;
            auto battle = ListBattleData::Parse(*result, true);
            if (!battle) return;
            battle->SetShowBattleTotalDamage();
            Utils::LoadBattleScene(std::move(battle), "", PopupId::PopupFriend);
            return;
        }
        // Both replies are a flat list of numbers describing the bonus. The effect popup is
        // skipped when no item has an amount above zero.
        case DataSender::FRIEND_GET_SCOUT:
        case DataSender::FRIEND_SMASH_BOSS: {
            if (!data) return;
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
            if (bonus && bonus->HasGreaterThanZeroItem()) PopupShowBonusEffect::ShowUp(bonus);
            // Cleared for a scouting or claim reply that could be parsed, even when it brought no
            // bonus; a smash leaves the flag alone.
            if (eventId == DataSender::FRIEND_GET_SCOUT)
                if (auto book = GameContext::GetIntance().m_UserFriend) book->haveScout = false;
            return;
        }
        default:
            return;
    }
}

void PanelScout::RegisterTemplate() {
    using namespace DialogTemplates;
    // Made once and captured by the builders, so the panels built from this template share one
    // controller.
    auto controller = SearchController();
    engine::Templates::Register(kTemplatePath, [controller](engine::TreeBuilder& p) {
        Centred(p, {0, -40}, kPanelSize);
        p.Add<PanelScout>();
        // These paths name the children built further down, so a renamed child must be renamed
        // here too.
        p.Ref(&PanelScout::m_SearchIcon, "SearchIcon")
            .Ref(&PanelScout::m_GroupCountdown, "GroupCountdown")
            .Ref(&PanelScout::m_TextCountdown, "GroupCountdown/TextCountdown")
            .Ref(&PanelScout::m_ButtonAct, "ButtonAct")
            .Ref(&PanelScout::m_GreyButtonAct, "GreyButtonAct")
            .Ref(&PanelScout::m_TextAct, "ButtonAct/Text")
            .Ref(&PanelScout::m_HeroPicture, "HeroPicture")
            .Ref(&PanelScout::m_SliderHp, "SliderHp")
            .Ref(&PanelScout::m_TextPercentHp, "SliderHp/TextPercentHp")
            .Ref(&PanelScout::m_GroupReward, "GroupReward")
            .Ref(&PanelScout::m_RewardContainer, "GroupReward/RewardContainer");
        FrameTemplates::BindClick(p, "ButtonAct", &PanelScout::ActionClick);
        FrameTemplates::BindClick(p, "ButtonHelp", &PanelScout::HelpClick);
        // The grey button appears only during a wait, so its caption is fixed, while the active
        // button's text follows m_ActionKey. It gets no click binding here.
        FrameTemplates::BindCaption(p, "GreyButtonAct/Text", kScoutKey);
        FrameTemplates::BindCaption(p, "GroupReward/TextTitle", "LBL_TITLE_REWARD");
        p.Child("SearchIcon", [controller](engine::TreeBuilder& s) {
            Centred(s, {0, 60}, {200, 200});
            // A magnifier, shown while the scout searches.
            s.Add<engine::Image>([](engine::Image& i) {
                i.SetRaycastTarget(false);
                i.SetSprite(Utils::createSprite(kSearchIcon));
            });
            s.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
            s.Active(false);
        });
        // The picture shares its centre with the search icon, as the health bar does with the
        // countdown. They would overlap if ShowStatus did not hide the old state first.
        p.Child("HeroPicture", [](engine::TreeBuilder& h) {
            Centred(h, {0, 60}, {220, 220});
            CanvasHero::Build(h, "HeroPicture/");
            h.Active(false);
        });
        p.Child("GroupCountdown", [](engine::TreeBuilder& g) {
            Centred(g, {0, -90}, {400, 40});
            TextChild(g, "TextCountdown", {0, 0}, {400, 40}, 24);
            g.Active(false);
        });
        p.Child("SliderHp", [](engine::TreeBuilder& s) {
            Centred(s, {0, -90}, {420, 26});
            s.Add<engine::Image>().Add<engine::Slider>();
            FrameTemplates::ProgressBarFill(s, "SliderHp");
            TextChild(s, "TextPercentHp", {0, 0}, {120, 26}, 20);
            s.Active(false);
        });
        p.Child("GroupReward", [](engine::TreeBuilder& g) {
            Centred(g, {250, 60}, {260, 300});
            TextChild(g, "TextTitle", {0, 130}, {240, 36}, 22);
            g.Child("RewardContainer", [](engine::TreeBuilder& c) {
                Centred(c, {0, -20}, {240, 240});
                // Two cells and their gap take 96 + 8 + 96 = 200 of the 240 units of width; a
                // third column would need 304, so the rewards run in two columns.
                c.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
                    grid.SetCellSize({96, 96});
                    grid.SetSpacing({8, 8});
                });
            });
            g.Active(false);
        });
        // Both action buttons wait for the first scout status.
        for (const char* name : {"ButtonAct", "GreyButtonAct"})
            p.Child(name, [](engine::TreeBuilder& bt) {
                // Both buttons have the same place and size, so swapping which one is active looks
                // like one button turning grey.
                Centred(bt, {0, -180}, {240, 64});
                bt.Add<engine::Image>().Add<engine::Button>();
                TextChild(bt, "Text", {0, 0}, {240, 64}, 24);
                bt.Active(false);
            });
        GuildTemplates::GlyphButton(p, "ButtonHelp", {370, 230}, {50, 50}, Faces::kHelp);
    });
}
