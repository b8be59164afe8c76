/*
 * Runs one island on the raid map: its camp or ruin picture, its countdown and the way into a
 * fight. InitData has to supply the model before a click or the timer does anything useful.
 * IslandClick then prepares the monsters and their power, which SingleBattle and SmashAttack both
 * reuse through EnemySide. Either path ends in a line-up popup whose confirmation sends the attack
 * to the server.
 */
#include "campaign/raid/IslandController.h"

#include <string>

#include "campaign/CelestialModel.h"
#include "campaign/raid/IslandRaid.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "modes/ModePictures.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/MonsterModel.h"

namespace {

// Zero and negative times both show as "00:00:00", so an overdue countdown never displays a minus
// sign.
void ShowTimer(engine::Text* text, int64_t seconds) {
    if (text) text->SetText(seconds > 0 ? Timer::calculatingTimeDisplay(seconds, "hh/mm/ss") : "00:00:00");
}

// The tutorial's hands anywhere under the zone.
void RemoveGuideHand(engine::SceneObject* zone) {
    if (!zone) return;
    for (int i = 0; i < zone->childCount(); ++i) {
        engine::SceneObject* child = zone->GetChild(i);
        // Only names that begin with the prefix match: "HandTutorial2" is removed,
        // "MyHandTutorial" is not. Other children are searched in turn, at any depth.
        if (child->name().rfind("HandTutorial", 0) == 0)
            engine::Destroy(child);
        else
            RemoveGuideHand(child);
    }
}

}  // namespace

void IslandController::SetLocked() {
    if (m_TimeCountdown) m_TimeCountdown->SetText("");
    if (m_GoCamp) m_GoCamp->SetActive(false);
    if (m_Ruin) m_Ruin->SetActive(false);
}

void IslandController::InitData(const IslandModel& model) {
    // The controller keeps its own copy, so counting down in Update leaves the caller's model
    // unchanged.
    islandModel = std::make_shared<IslandModel>(model);
    // Only the value 1 means that the island can be attacked. Camp and ruin are set to opposite
    // states, so one of them shows at a time.
    const bool attackable = model.m_EnableAtk == 1;
    if (m_GoCamp) m_GoCamp->SetActive(attackable);
    if (m_Ruin) m_Ruin->SetActive(!attackable);
    StaticData::m_CelestialIslandBossIsDied = !attackable;
    ShowTimer(m_TimeCountdown.get(), model.m_TimeCountdown.time);
    m_PlayerVipNow = GameContext::GetIntance().m_LevelVIP;
}

void IslandController::Update() {
    // Stops the work once the time is used up. The last step still draws its text: with 1 second
    // left and 1 passed, this frame writes "00:00:00" and the next one returns here.
    if (!islandModel || islandModel->m_TimeCountdown.time <= 0) return;
    const int64_t pass = Timer::calculatingTimePass(islandModel->m_TimeCountdown.timeNow);
    if (pass >= 1) islandModel->m_TimeCountdown = islandModel->m_TimeCountdown - pass;
    ShowTimer(m_TimeCountdown.get(), islandModel->m_TimeCountdown.time);
}

// Copies the list into a new vector, so a later IslandClick that clears listBoss does not empty a
// line-up already open. The monsters themselves remain shared. It relies on IslandClick having
// filled the list and the power.
std::shared_ptr<FormationEnemyData> IslandController::EnemySide() const {
    auto monsters = std::make_shared<std::vector<std::shared_ptr<MonsterModel>>>(listBoss);
    return std::make_shared<FormationEnemyData>(monsters, static_cast<int>(m_MonsterPower), false);
}

void IslandController::IslandClick() {
    listBoss.clear();
    // The search starts at the parent, so hands placed on neighbouring objects disappear too, not
    // just those on this island.
    RemoveGuideHand(sceneObject()->parent());
    if (!islandModel) return;
    m_MonsterPower = islandModel->m_IslandPower;
    listBoss = IslandRaid::MakeMonsters(*islandModel);
    auto preview = BonusModel::ParseBonusPreview(islandModel->bonus);
    PopupEnemyInfo* popup =
        PopupEnemyInfo::ShowUp(listBoss, IslandRaid::Model().m_NumberDaffodil, preview.get(),
                               Utils::createSprite(IslandRaid::kDaffodilPicture),
                               I2LanguagesHelper::GetTranslation("LBL_CELESTIAL_SCENE_TITILE_ENEMY"), -1);
    if (!popup) return;
    popupEnemyInfo = popup;
    // The popup keeps these callbacks and may call them after the controller is gone, so they hold
    // a Ref and test it first.
    engine::Ref<IslandController> self(this);
    popup->battleCallback = [self] {
        if (self) self->SingleBattle();
    };
    popup->smashCallback = [self] {
        if (self) self->SweepClick();
    };
}

void IslandController::SingleBattle() {
    if (!islandModel) return;
    // The id is copied for the callback, which can then send the attack without the controller or
    // its model.
    const int id = islandModel->m_IslandId;
    IslandRaid::OpenLineUp(EnemySide(), [id](const std::vector<int64_t>& lineUp) {
        const auto& sender = GameContext::GetIntance().dataSender;
        if (sender) sender->AttackIsland(id, lineUp);
        IslandRaid::DaffodilHint();
    });
}

void IslandController::SweepClick() {
    // The sweep depends on the player's VIP level and the tower level; if the check fails, no
    // picker opens.
    if (!IslandRaid::CheckSweep(GameContext::GetIntance().m_LevelVIP, IslandRaid::Model().m_TowerLevel))
        return;
    SmashAttack();
}

// Chains three steps: the picker gives the number of sweeps, the line-up popup gives the team, and
// only then is the request sent. Closing either popup earlier sends nothing.
void IslandController::SmashAttack() {
    if (!islandModel) return;
    PopupSmashBoss* picker =
        PopupSmashBoss::ShowUp(IslandRaid::kDaffodilPicture, IslandRaid::Model().m_NumberDaffodil);
    if (!picker) return;
    const int id = islandModel->m_IslandId;
    // Taken now and captured, so the line-up faces the monsters that were present when the picker
    // opened.
    auto enemy = EnemySide();
    engine::Ref<IslandController> self(this);
    picker->SetSmashClickCallback([self, id, enemy](int number) {
        // The confirm callback must close the popup that OpenLineUp has yet to return. The shared
        // holder solves this: the callback captures it empty, and it is filled right after the
        // call.
        auto holder = std::make_shared<engine::Ref<PopupFormationDynamic>>();
        PopupFormationDynamic* lineUp =
            IslandRaid::OpenLineUp(enemy, [self, id, number, holder](const std::vector<int64_t>& team) {
                const auto& sender = GameContext::GetIntance().dataSender;
                if (sender) sender->AutoAttackIsland(id, number, team);
                // The controller is needed only to close the enemy popup; the request above is
                // sent even if the controller no longer exists.
                if (self && self->popupEnemyInfo) engine::Destroy(self->popupEnemyInfo->sceneObject());
                if (*holder) engine::Destroy((*holder)->sceneObject());
                IslandRaid::DaffodilHint();
            });
        *holder = lineUp;
    });
}

void IslandController::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<IslandController>();
    // These paths must match the child names added below, "ButtonIsland" with "Camp" and "Ruin",
    // and "TextCountdown"; rename them together.
    b.Ref(&IslandController::m_GoCamp, path + "ButtonIsland/Camp")
        .Ref(&IslandController::m_Ruin, path + "ButtonIsland/Ruin")
        .Ref(&IslandController::m_TimeCountdown, path + "TextCountdown");
    FrameTemplates::BindClick(b, path + "ButtonIsland", &IslandController::IslandClick);
    b.Child("ButtonIsland", [](engine::TreeBuilder& button) {
        Centred(button, {0, 0}, {160, 140});
        // The image has zero alpha, so the button itself draws nothing and the camp or ruin
        // picture is what the player sees.
        button.Add<engine::Image>([](engine::Image& i) { i.SetColor({1, 1, 1, 0}); }).Add<engine::Button>();
        ModePictures::Child(button, "Camp", {0, 0}, {150, 130}, "Images/Island/camp");
        ModePictures::Child(button, "Ruin", {0, 0}, {150, 130}, "Images/Island/ruin");
    });
    TextChild(b, "TextCountdown", {0, -85}, {160, 30}, 20);
}
