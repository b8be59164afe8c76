/*
 * Shows the boss with its guards, HP and countdown, and starts the three actions against it.
 * ShowUp opens the popup and FillData copies the boss into it; the later steps work from that copy
 * and from the monsters made of it. Battle goes through the line-up popup to AttackIsland, the
 * sweep first asks for a number and then goes the same way to AutoAttackIsland. Both destroy this
 * popup once the line-up is confirmed. The callbacks run later, so they hold a Ref to the popup
 * and test it before use.
 */
#include "campaign/raid/PopupBossIsland.h"

#include <cmath>

#include "campaign/CelestialModel.h"
#include "campaign/raid/IslandRaid.h"
#include "campaign/raid/PopupInvitationList.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/MonsterModel.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A countdown that has run out or gone negative reads as zero.
std::string TimerText(int64_t seconds) {
    return seconds > 0 ? Timer::calculatingTimeDisplay(seconds, "hh/mm/ss") : "00:00:00";
}

}  // namespace

PopupBossIsland* PopupBossIsland::ShowUp(const IslandModel& bossInfo, const std::string& title) {
    auto* popup = ShowPopup<PopupBossIsland>(kTemplatePath);
    if (popup) popup->FillData(bossInfo, title);
    return popup;
}

// Start sets the cell binder and then hands over listBoss again, so the row is filled whether
// FillData ran before or after it.
void PopupBossIsland::Start() {
    BasePopup::Start();
    if (!panelEnemy) return;
    panelEnemy->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* head = go ? go->Get<HeroHeadUI>() : nullptr;
        const auto* monster = item.As<std::shared_ptr<MonsterModel>>();
        // The cell gets a raw pointer; the shared pointers in listBoss and in the pool items own
        // the monster.
        if (head && monster && *monster) head->SetMonsterModel(monster->get(), false);
    });
    panelEnemy->setAdapter(std::vector<PoolItem>(listBoss.begin(), listBoss.end()), true);
}

// The ratio is taken over the sums, not averaged per guard: 50 of 100 and 0 of 300 give 50 / 400 =
// 0.125. Entries must not be null, which MakeMonsters ensures.
float PopupBossIsland::HpRatio(const std::vector<std::shared_ptr<MonsterModel>>& monsters) {
    int64_t hp = 0, maxHp = 0;
    for (const auto& monster : monsters) {
        hp += monster->m_Hp;
        maxHp += monster->m_MaxHp;
    }
    // Also covers an empty list and keeps the division below from a zero maximum.
    if (hp < 1 || maxHp <= 0) return 0;
    const float ratio = static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp));
    // Keeps a sliver of the bar for a boss that is still alive: 1 HP of 1000 is 0.001 and becomes
    // 0.01, shown as 1%.
    return ratio > 0 && ratio < 0.01f ? 0.01f : ratio;
}

void PopupBossIsland::FillData(const IslandModel& boss, const std::string& title) {
    listBoss.clear();
    // A copy of its own, because Update counts this timer down and the caller's model must not
    // change with it.
    bossData = std::make_shared<IslandModel>(boss);
    SetText(txtTitle, title);
    SetText(txtStamina, std::to_string(IslandRaid::Model().m_NumberDaffodil));
    if (m_IconPrice)
        if (auto sprite = Utils::createSprite(IslandRaid::kDaffodilPicture)) m_IconPrice->SetSprite(sprite);
    m_PlayerVipNow = GameContext::GetIntance().m_LevelVIP;
    m_MonsterPower = boss.m_IslandPower;
    for (const CreepIslandModel& creep : boss.listCreep)
        engine::Debug::Log("---- boss monster: " + std::to_string(creep.m_CreepId));
    listBoss = IslandRaid::MakeMonsters(boss);
    if (panelEnemy) panelEnemy->setAdapter(std::vector<PoolItem>(listBoss.begin(), listBoss.end()), true);
    const float ratio = HpRatio(listBoss);
    // Rounds to the nearest whole percent, with halves going to the even number in the default
    // rounding mode: 0.125 gives 12%, and 0.996 gives 100% although HP is missing.
    SetText(textPercentHp, std::to_string(static_cast<int>(std::nearbyint(ratio * 100.0))) + "%");
    if (imgFill) imgFill->SetValue(ratio);
    const std::string assist = I2LanguagesHelper::GetTranslation("LBL_ASSIST") + " (" +
                               std::to_string(boss.m_Assist) + "/" + std::to_string(boss.m_MaxAssist) + ")";
    SetText(m_LabelAssist, assist);
    SetText(m_LabelAssistGray, assist);
    // Must come before the m_EnableAtk block: run after it, this line would hide the assist
    // overlay again for a boss that cannot be attacked but has assists left.
    SetActive(m_AssistGray, boss.m_Assist <= 0);
    const std::string attack = I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK");
    SetText(m_LabelAttack, attack);
    SetText(m_LabelAttackGray, attack);
    SetText(m_LabelSmash, I2LanguagesHelper::GetTranslation("MISC_2_LBL_SMASH"));
    SetText(m_LabelSmashGray, I2LanguagesHelper::GetTranslation("LBL_AUTO"));
    // Only the value 1 means the boss can be attacked. With any other value all three buttons get
    // their grey overlay, whatever the assist count.
    if (boss.m_EnableAtk != 1) {
        SetActive(m_SmashGray, true);
        SetActive(m_AtkGray, true);
        SetActive(m_AssistGray, true);
    }
    SetText(m_TimeCountdown, TimerText(boss.m_TimeCountdown.time));
}

void PopupBossIsland::Update() {
    // Once the time is used up the text is left alone; the frame that brings it to zero or below
    // has already written 00:00:00.
    if (!bossData || bossData->m_TimeCountdown.time <= 0) return;
    const int64_t pass = Timer::calculatingTimePass(bossData->m_TimeCountdown.timeNow);
    // Time is taken off only from one whole second on, so frames within the same second leave the
    // timer unchanged.
    if (pass >= 1) bossData->m_TimeCountdown = bossData->m_TimeCountdown - pass;
    SetText(m_TimeCountdown, TimerText(bossData->m_TimeCountdown.time));
}

// Builds the enemy side for the line-up popup. The vector is new but its monsters are the ones in
// listBoss, so a change made to them on either side shows on both.
std::shared_ptr<FormationEnemyData> PopupBossIsland::BossSide() {
    for (auto& monster : listBoss) monster->m_LevelShow = monster->m_Level;
    auto monsters = std::make_shared<std::vector<std::shared_ptr<MonsterModel>>>(listBoss);
    // m_MonsterPower is wider than the parameter, but FillData sets it from m_IslandPower, which
    // the readers already cast to int.
    return std::make_shared<FormationEnemyData>(monsters, static_cast<int>(m_MonsterPower), true);
}

void PopupBossIsland::BattleClick() {
    if (!bossData) return;
    // Copied out so that the confirm can send the right boss id even when this popup is gone by
    // then.
    const int id = bossData->m_IslandId;
    engine::Ref<PopupBossIsland> self(this);
    IslandRaid::OpenLineUp(BossSide(), [self, id](const std::vector<int64_t>& lineUp) {
        const auto& sender = GameContext::GetIntance().dataSender;
        if (sender) sender->AttackIsland(id, lineUp);
        // The popup may have been closed while the player was choosing the line-up, hence the
        // test.
        if (self) engine::Destroy(self->sceneObject());
        IslandRaid::DaffodilHint();
    });
}

// Runs in stages: the gate, the number picker, the line-up popup, then the request. Leaving any
// stage early sends nothing.
void PopupBossIsland::SmashCick() {
    if (!bossData) return;
    // The gate reads VIP and tower level from the session at the moment of the click, not the VIP
    // stored by FillData.
    if (!IslandRaid::CheckSweep(GameContext::GetIntance().m_LevelVIP, IslandRaid::Model().m_TowerLevel))
        return;
    // Built before the picker opens and captured by its callback, so the enemy side stays alive
    // until a number is chosen.
    auto enemy = BossSide();
    PopupSmashBoss* picker =
        PopupSmashBoss::ShowUp(IslandRaid::kDaffodilPicture, IslandRaid::Model().m_NumberDaffodil);
    if (!picker) return;
    const int id = bossData->m_IslandId;
    engine::Ref<PopupBossIsland> self(this);
    picker->SetSmashClickCallback([self, id, enemy](int number) {
        // The confirm callback needs the line-up popup, which exists only after OpenLineUp
        // returns. Both share this holder: the callback captures it empty, and the assignment
        // fills it before the player can confirm.
        auto holder = std::make_shared<engine::Ref<PopupFormationDynamic>>();
        *holder = IslandRaid::OpenLineUp(enemy, [self, id, number, holder](const std::vector<int64_t>& team) {
            const auto& sender = GameContext::GetIntance().dataSender;
            if (sender) sender->AutoAttackIsland(id, number, team);
            if (*holder) engine::Destroy((*holder)->sceneObject());
            if (self) engine::Destroy(self->sceneObject());
            IslandRaid::DaffodilHint();
        });
    });
}

// The list opens while this popup stays up. No boss id is handed over, as the assist request
// carries only the friend's id.
void PopupBossIsland::AssistClick() { PopupInvitationList::ShowUp(); }

void PopupBossIsland::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first function binds fields and clicks by path, the second builds the children under
    // Content. The paths must follow the child names used there.
    RegisterDialog<PopupBossIsland>(
        kTemplatePath, {720, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupBossIsland::txtTitle, "Content/TextTitle")
                .Ref(&PopupBossIsland::txtStamina, "Content/TextStamina")
                .Ref(&PopupBossIsland::m_IconPrice, "Content/IconPrice")
                .Ref(&PopupBossIsland::textPercentHp, "Content/TextPercentHp")
                .Ref(&PopupBossIsland::m_TimeCountdown, "Content/TextCountdown")
                .Ref(&PopupBossIsland::panelEnemy, "Content/PanelEnemy")
                .Ref(&PopupBossIsland::imgFill, "Content/HpBar")
                .Ref(&PopupBossIsland::m_LabelAttack, "Content/ButtonBattle/Text")
                .Ref(&PopupBossIsland::m_AtkGray, "Content/ButtonBattle/Gray")
                .Ref(&PopupBossIsland::m_LabelAttackGray, "Content/ButtonBattle/Gray/Text")
                .Ref(&PopupBossIsland::m_LabelSmash, "Content/ButtonSmash/Text")
                .Ref(&PopupBossIsland::m_SmashGray, "Content/ButtonSmash/Gray")
                .Ref(&PopupBossIsland::m_LabelSmashGray, "Content/ButtonSmash/Gray/Text")
                .Ref(&PopupBossIsland::m_LabelAssist, "Content/ButtonAssist/Text")
                .Ref(&PopupBossIsland::m_AssistGray, "Content/ButtonAssist/Gray")
                .Ref(&PopupBossIsland::m_LabelAssistGray, "Content/ButtonAssist/Gray/Text");
            FrameTemplates::BindClick(b, "Content/ButtonBattle", &PopupBossIsland::BattleClick);
            FrameTemplates::BindClick(b, "Content/ButtonSmash", &PopupBossIsland::SmashCick);
            FrameTemplates::BindClick(b, "Content/ButtonAssist", &PopupBossIsland::AssistClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBossIsland::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {500, 44}, 30);
            ImageChild(c, "IconPrice", {-300, 170}, {40, 40});
            TextChild(c, "TextStamina", {-240, 170}, {100, 36}, 24);
            TextChild(c, "TextCountdown", {240, 170}, {160, 36}, 24);
            c.Child("HpBar", [](engine::TreeBuilder& slider) {
                Centred(slider, {0, 110}, {500, 30});
                slider.Add<engine::Slider>();
            });
            // Centred on the same point as HpBar, so the percentage sits on the bar.
            TextChild(c, "TextPercentHp", {0, 110}, {120, 30}, 22);
            c.Child("PanelEnemy", [](engine::TreeBuilder& list) {
                constexpr engine::Vec2 kHeadSize{100, 100};
                Centred(list, {0, -20}, {680, kHeadSize.y});
                PopupEnemyInfo::BuildEnemyRow(list, "Content/PanelEnemy", kHeadSize);
            });
            struct Action {
                const char* name;
                float x;
            };
            // The three buttons differ only in name and x. Each needs the children Text, Gray and
            // Gray/Text, because the Refs above look them up by those paths.
            for (const Action& action : {Action{"ButtonBattle", -220.f}, Action{"ButtonSmash", 0.f},
                                         Action{"ButtonAssist", 220.f}}) {
                // Copied to a local so the builder function captures the plain number by value.
                const float x = action.x;
                c.Child(action.name, [x](engine::TreeBuilder& button) {
                    Centred(button, {x, -190}, {180, 64});
                    button.Add<engine::Image>().Add<engine::Button>();
                    TextChild(button, "Text", {0, 0}, {180, 60}, 22);
                    button.Child("Gray", [](engine::TreeBuilder& g) {
                        Centred(g, {0, 0}, {180, 64});
                        // Hidden from the start; FillData switches it on when the action is not
                        // available.
                        g.Active(false);
                        g.Add<engine::Image>([](engine::Image& i) { i.SetColor({0.5f, 0.5f, 0.5f, 1}); });
                        // The grey image is opaque and as large as the button, so the overlay
                        // carries a label of its own.
                        TextChild(g, "Text", {0, 0}, {180, 60}, 22);
                    });
                });
            }
            ButtonChild(c, "ButtonClose", {330, 230}, {56, 56});
        });
}
