/*
 * Shows a tower boss with its rewards, attempts and stars, and starts the battle against it. Awake
 * collects the reward cells and stars from the template, and SetData then fills them, so it has to
 * come after Awake. The overview text arrives separately: Start requests it and ProcessKEvent
 * writes it when the reply comes.
 */
#include "modes/tower/PopupTowerBoss.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/ModePlay.h"
#include "frame/popups/DialogTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"
#include "state/models/LineupData.h"

namespace {

// SetData pairs this many cells with the three star bonuses, so a change here also needs a change
// to its array of rewards.
constexpr int kRewardCells = 3;
constexpr int kStars = 3;

}  // namespace

PopupTowerBoss* PopupTowerBoss::ShowUp(std::shared_ptr<TowerBossInfo> bossInfo) {
    auto* popup = ShowPopup<PopupTowerBoss>(kTemplatePath);
    if (popup) popup->SetData(std::move(bossInfo));
    return popup;
}

void PopupTowerBoss::Awake() {
    BasePopup::Awake();
    // Emptied first so that a repeated Awake cannot list the same cells twice. Only children that
    // carry a GameItem are added, in child order, which ties the first cell to the first star's
    // bonus.
    m_ListGameItemReward.clear();
    if (m_GroupRewards)
        for (int i = 0; i < m_GroupRewards->childCount(); ++i)
            if (auto* cell = m_GroupRewards->GetChild(i)->Get<GameItem>())
                m_ListGameItemReward.emplace_back(cell);
    m_ListGoStar.clear();
    if (m_GroupStars)
        for (int i = 0; i < m_GroupStars->childCount(); ++i)
            m_ListGoStar.emplace_back(m_GroupStars->GetChild(i));
}

void PopupTowerBoss::Start() {
    BasePopup::Start();
    if (m_DataSender) m_DataSender->RequestHelpText(kHelpKey);
}

void PopupTowerBoss::SetData(std::shared_ptr<TowerBossInfo> bossInfo) {
    _bossInfo = std::move(bossInfo);
    // With no info the widgets keep what they showed before.
    if (!_bossInfo) return;
    const TowerBossInfo& info = *_bossInfo;
    std::shared_ptr<HeroModel> boss;
    // The boss is the first hero of the lineup. Without one the name is blanked and the skeleton
    // is left as it was.
    if (info.m_BossLineup && !info.m_BossLineup->m_ListHeroModel.empty())
        boss = info.m_BossLineup->m_ListHeroModel.front();
    if (m_TextHeroName) m_TextHeroName->SetText(boss ? boss->m_HeroName : std::string());
    if (boss && m_SkeletonHero) ResourceHelper::LoadHeroSkeleton(*m_SkeletonHero, boss->m_HeroKey);
    // Cells and bonuses are matched by position, so with any number of cells other than three none
    // is filled. A missing bonus leaves its own cell untouched.
    if (m_ListGameItemReward.size() == kRewardCells) {
        const std::shared_ptr<BonusModel> rewards[kRewardCells] = {info.m_BonusStar1, info.m_BonusStar2,
                                                                   info.m_BonusStar3};
        for (size_t k = 0; k < kRewardCells; ++k)
            if (m_ListGameItemReward[k] && rewards[k])
                m_ListGameItemReward[k]->SetItem(rewards[k]->GetFirstGameItem(), false);
    }
    if (m_TextAttempts)
        m_TextAttempts->SetText(std::to_string(info.m_CountAttempt) + "/" +
                                std::to_string(info.m_TotalAttempt));
    // Star indices start at 0, so with 2 stars achieved the objects 0 and 1 are on and object 2 is
    // off.
    for (size_t i = 0; i < m_ListGoStar.size(); ++i)
        if (m_ListGoStar[i]) m_ListGoStar[i]->SetActive(static_cast<int>(i) < info.m_StarAchieved);
    // The number of stars is used as an index into _listStarProgress. A count outside the list,
    // including a negative one, shows a full bar instead of reading past its ends.
    if (m_SliderProgress) {
        const bool inList =
            info.m_StarAchieved >= 0 && info.m_StarAchieved < static_cast<int>(_listStarProgress.size());
        m_SliderProgress->SetValue(inList ? _listStarProgress[static_cast<size_t>(info.m_StarAchieved)]
                                          : 1.f);
    }
    // Both buttons are built at the same spot, so just one of them should be active at a time.
    if (m_GoButtonAttack) m_GoButtonAttack->SetActive(true);
    if (m_GoButtonAttackIa) m_GoButtonAttackIa->SetActive(false);
}

void PopupTowerBoss::ButtonAttackClick() {
    if (m_DataSender) m_DataSender->ModePlay(ModePlay::MODE_TOWER_BOSS, 0);
}

void PopupTowerBoss::ButtonCloseClick() { ClosePopup(); }

void PopupTowerBoss::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::REQUEST_HELP_TEXT) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // The overview is the second string of the reply, so a reply with fewer than two is ignored.
    if (!reply || reply->aString().size() < 2) return;
    if (m_TextOverview) m_TextOverview->SetText(reply->aString()[1]);
}

void PopupTowerBoss::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first callback binds members and clicks by paths that begin with "Content/", and the
    // second builds the widgets those paths name. Renaming a widget in one means renaming it in
    // the other.
    RegisterDialog<PopupTowerBoss>(
        kTemplatePath, {760, 540},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTowerBoss::m_SliderProgress, "Content/SliderProgress")
                .Ref(&PopupTowerBoss::m_TextOverview, "Content/TextOverview")
                .Ref(&PopupTowerBoss::m_TextAttempts, "Content/TextAttempts")
                .Ref(&PopupTowerBoss::m_GoButtonAttack, "Content/ButtonAttack")
                .Ref(&PopupTowerBoss::m_GoButtonAttackIa, "Content/ButtonAttackInactive")
                .Ref(&PopupTowerBoss::m_SkeletonHero, "Content/SkeletonHero")
                .Ref(&PopupTowerBoss::m_TextHeroName, "Content/TextHeroName")
                .Ref(&PopupTowerBoss::m_GroupRewards, "Content/Rewards")
                .Ref(&PopupTowerBoss::m_GroupStars, "Content/Stars");
            FrameTemplates::BindClick(b, "Content/ButtonAttack", &PopupTowerBoss::ButtonAttackClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTowerBoss::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextHeroName", {-220, 220}, {280, 40}, 26);
            c.Child("SkeletonHero", [](engine::TreeBuilder& s) {
                Centred(s, {-220, 40}, {260, 300});
                s.Add<engine::CanvasSkeleton>();
            });
            TextChild(c, "TextOverview", {160, 140}, {400, 160}, 20);
            TextChild(c, "TextAttempts", {160, 40}, {200, 36}, 24);
            c.Child("SliderProgress", [](engine::TreeBuilder& s) {
                Centred(s, {160, -20}, {360, 24});
                s.Add<engine::Slider>();
            });
            c.Child("Stars", [](engine::TreeBuilder& stars) {
                Centred(stars, {160, -60}, {360, 40});
                // The stars stand 120 apart around the centre, at x -120, 0 and 120. They are
                // added from left to right because Awake keeps the child order and SetData lights
                // them from the first.
                for (int i = 0; i < kStars; ++i)
                    ImageChild(stars, "Star" + std::to_string(i), {-120.f + 120.f * static_cast<float>(i), 0},
                               {36, 36});
            });
            c.Child("Rewards", [](engine::TreeBuilder& rewards) {
                Centred(rewards, {160, -130}, {360, 100});
                for (int i = 0; i < kRewardCells; ++i) {
                    const std::string name = "Reward" + std::to_string(i);
                    rewards.Child(name, [&](engine::TreeBuilder& cell) {
                        Centred(cell, {-120.f + 120.f * static_cast<float>(i), 0}, {96, 96});
                        // The cell builder is given the full path from the root, although the cell
                        // itself is added relative to its parent; for the second cell this is
                        // "Content/Rewards/Reward1".
                        ItemCellTemplates::BuildGameItem(cell, "Content/Rewards/" + name);
                    });
                }
            });
            ButtonChild(c, "ButtonAttack", {160, -220}, {200, 56}, "Text");
            ButtonChild(c, "ButtonAttackInactive", {160, -220}, {200, 56}, "Text");
            ButtonChild(c, "ButtonClose", {350, 240}, {56, 56});
        });
}
