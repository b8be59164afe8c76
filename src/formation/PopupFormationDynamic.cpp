/*
 * Runs the popup where the player fills the teams of a formation with heroes and a pet, then
 * confirms it. ShowUp instantiates the template and calls Init, which leads to Fill; Fill judges
 * the heroes on offer and fits the saved formation to the rule. Start then wires the panels'
 * callbacks and opens a tab. Picks, removals and clearing write to the shared m_heroformation and
 * then call UpDateUI, which redraws from it. The play mode lives in StaticData, so the caller must
 * choose the button mode before opening, and both are reset when the popup is disabled or
 * destroyed.
 */
#include "formation/PopupFormationDynamic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/ui/BoxAuraInBattle.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "formation/PetHeadUI.h"
#include "formation/lineup/AuraNew.h"
#include "formation/lineup/FormationButtonManeger.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/lineup/PanelFormationEnemy.h"
#include "formation/pets/PopupSelectPet.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {
constexpr const char* kSoundSelect = "_Sfx/select";

// A null ref is skipped here and in the two helpers below, so a template may leave out widgets
// without each caller testing for them.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }

// Modes in which an attack costs hero stamina: Init uses this to drop tired heroes,
// CalculateStamina to choose the stamina layout.
bool IsCrystalOrLeague(ModePlay mode) {
    return mode == ModePlay::MODE_CRYSTALCROWN || mode == ModePlay::MODE_ALLSTARSLEAGUE ||
           mode == ModePlay::MODE_CRYSTALCROWN_NEWBIE;
}
bool IsTrial(ModePlay mode) {
    return mode == ModePlay::MODE_TRIALOFCHAMPION || mode == ModePlay::MODE_TRIALCHAMPION_NEWBIE;
}

// Gives null both when the prefab yields no object and when the object lacks this component; only
// the second case is logged. Every ShowUp has to test the result before calling Init.
PopupFormationDynamic* Open() {
    engine::SceneObject* go =
        Utils::LoadPrefabAndInstantiate(PopupFormationDynamic::kTemplatePath, CanvasHelper::GetCanvasNew());
    PopupFormationDynamic* popup = go ? go->Get<PopupFormationDynamic>() : nullptr;
    if (go && !popup)
        engine::Debug::LogError("---- Popup template without its component: PopupFormationDynamic");
    return popup;
}

}  // namespace

// ---- Opening and filling

PopupFormationDynamic* PopupFormationDynamic::ShowUp(std::shared_ptr<HeroesFormation> teamSaved,
                                                     std::shared_ptr<FormationEnemyData> teamEnemy,
                                                     std::shared_ptr<HeroesFormationRule> formationRule,
                                                     std::shared_ptr<HeroList> lstHeroes) {
    PopupFormationDynamic* popup = Open();
    if (popup)
        popup->Init(std::move(teamSaved), std::move(teamEnemy), std::move(formationRule),
                    std::move(lstHeroes));
    return popup;
}

PopupFormationDynamic* PopupFormationDynamic::ShowUp(ModePlay mode,
                                                     std::shared_ptr<HeroesFormation> teamSaved,
                                                     std::shared_ptr<FormationEnemyData> teamEnemy,
                                                     std::shared_ptr<HeroesFormationRule> formationRule,
                                                     std::shared_ptr<HeroList> lstHeroes,
                                                     float countdownTime) {
    PopupFormationDynamic* popup = Open();
    if (popup)
        popup->Init(mode, std::move(teamSaved), std::move(teamEnemy), std::move(formationRule),
                    std::move(lstHeroes), countdownTime);
    return popup;
}

// Goes through the mode overload of ShowUp, so teams and rule are set up the same way; only the
// battle energy and its label are added afterwards.
PopupFormationDynamic* PopupFormationDynamic::ShowUpForTrial(
    ModePlay mode, std::shared_ptr<HeroesFormation> teamSaved, std::shared_ptr<FormationEnemyData> teamEnemy,
    std::shared_ptr<HeroesFormationRule> formationRule, std::shared_ptr<HeroList> lstHeroes,
    float countdownTime, float energyBattle) {
    PopupFormationDynamic* popup = ShowUp(mode, std::move(teamSaved), std::move(teamEnemy),
                                          std::move(formationRule), std::move(lstHeroes), countdownTime);
    if (popup) {
        popup->m_EnergyBattleForTrial = energyBattle;
        SetText(popup->m_TxtEnergy, Utils::FormatFloat(energyBattle, 0));
    }
    return popup;
}

// Without a mode, tired heroes are dropped from the saved teams in every case, and
// StaticData::m_ModeSave keeps the value it already had.
void PopupFormationDynamic::Init(std::shared_ptr<HeroesFormation> teamSaved,
                                 std::shared_ptr<FormationEnemyData> teamEnemy,
                                 std::shared_ptr<HeroesFormationRule> formationRule,
                                 std::shared_ptr<HeroList> lstHeroes) {
    Fill(std::move(teamSaved), std::move(teamEnemy), std::move(formationRule), std::move(lstHeroes), true);
}

void PopupFormationDynamic::Init(ModePlay mode, std::shared_ptr<HeroesFormation> teamSaved,
                                 std::shared_ptr<FormationEnemyData> teamEnemy,
                                 std::shared_ptr<HeroesFormationRule> formationRule,
                                 std::shared_ptr<HeroList> lstHeroes, float countdownTime) {
    // Stored statically because CalculateStamina reads the mode from StaticData at each refresh,
    // not from the popup.
    StaticData::m_ModeSave = mode;
    m_HasMode = true;
    m_TimeCountdown = countdownTime;
    // Read, not set: the button mode must already be in StaticData when Init runs. Tired heroes
    // leave the line-up only for ATTACK or NEXT in a crystal or league mode; with another button,
    // such as one for a defence team, they stay.
    const ModeButtonFormation button = StaticData::m_ModeButton;
    const bool dropTired = IsCrystalOrLeague(mode) &&
                           (button == ModeButtonFormation::ATTACK || button == ModeButtonFormation::NEXT);
    Fill(std::move(teamSaved), std::move(teamEnemy), std::move(formationRule), std::move(lstHeroes),
         dropTired);
}

void PopupFormationDynamic::Fill(std::shared_ptr<HeroesFormation> teamSaved,
                                 std::shared_ptr<FormationEnemyData> teamEnemy,
                                 std::shared_ptr<HeroesFormationRule> formationRule,
                                 std::shared_ptr<HeroList> lstHeroes, bool dropTired) {
    m_enemy = std::move(teamEnemy);
    // The rule object remains the caller's own, so support heroes added below stay in it after the
    // popup is gone. A null rule is replaced by a default one, which lets the code after this use
    // m_Rule without a test.
    m_Rule = formationRule ? std::move(formationRule) : std::make_shared<HeroesFormationRule>();
    m_FormationRule = m_Rule;

    PlayerInventory& inventory = PlayerInventory::GetInstance();
    HeroList offered;
    // A given list is split by ownership. With heroes 1, 2 and 3 in the list and only 1 and 3 in
    // the inventory, 1 and 3 stay in the caller's list and hero 2 becomes a support hero of the
    // rule. Null entries are dropped.
    if (lstHeroes) {
        // Heroes the player does not own are lent: they leave the caller's list for the support heroes.
        std::unordered_map<int64_t, bool> owned;
        for (const auto& hero : inventory.m_LstHeroModel)
            if (hero) owned[hero->m_HeroId] = true;
        HeroList kept;
        for (auto& hero : *lstHeroes) {
            if (!hero) continue;
            if (owned.count(hero->m_HeroId)) {
                kept.push_back(hero);
            } else {
                auto support = std::make_shared<HeroRuleModel>(hero);
                support->SetHeroSp();
                m_Rule->lstHeroSp.push_back(support);
            }
        }
        *lstHeroes = kept;
        // The caller's list must get its copy before this move, which empties kept.
        offered = std::move(kept);
    } else {
        offered = inventory.GetListHeroModel(true);
    }

    m_LstAllHeroRuleModel.clear();
    // Offered heroes come first and support heroes after them; the index built below relies on
    // that order when an id occurs twice.
    m_LstAllHeroRuleModel.reserve(offered.size() + m_Rule->lstHeroSp.size());
    for (auto& hero : offered) {
        auto judged = std::make_shared<HeroRuleModel>(hero);
        m_Rule->Judge(*judged);
        m_LstAllHeroRuleModel.push_back(std::move(judged));
    }
    // Support heroes are added without passing through Judge. Entries with no hero model are left
    // out because the loop below reads each model's id.
    for (const auto& support : m_Rule->lstHeroSp)
        if (support && support->m_HeroModel) m_LstAllHeroRuleModel.push_back(support);
    m_LstJudgedHero.clear();
    m_JudgedIndex.clear();
    for (size_t i = 0; i < m_LstAllHeroRuleModel.size(); ++i) {
        m_LstJudgedHero.push_back(m_LstAllHeroRuleModel[i]->m_HeroModel);
        // emplace keeps the first entry for an id, so an offered hero wins over a support hero
        // with the same id. The stored position is valid only as long as m_LstAllHeroRuleModel is
        // not reordered; the list and the index have to be rebuilt together.
        m_JudgedIndex.emplace(m_LstAllHeroRuleModel[i]->m_HeroModel->m_HeroId, i);
    }

    // A saved formation is edited in place, so the caller's object sees each change even if the
    // player never confirms.
    m_heroformation = teamSaved ? std::move(teamSaved) : std::make_shared<HeroesFormation>();
    // Makes the number of teams equal to the rule's. With countTeam 3, a formation saved with one
    // team gains two empty ones, and one saved with five loses its last two. A negative count is
    // taken as 0, since the cast to size_t would turn it into a huge number.
    const size_t teams = static_cast<size_t>(std::max(0, m_Rule->countTeam));
    while (m_heroformation->m_Team.size() < teams) m_heroformation->m_Team.emplace_back();
    while (m_heroformation->m_Team.size() > teams) m_heroformation->m_Team.pop_back();
    for (HeroesTeam& team : m_heroformation->m_Team) team.FitSlots();
    // Has to come after the index is built: CleanLineUp looks up every saved id in it and would
    // otherwise clear them all.
    CleanLineUp(dropTired);
}

// Empties slots by writing 0 instead of erasing them, so the remaining heroes keep their
// positions.
void PopupFormationDynamic::CleanLineUp(bool dropTired) {
    for (HeroesTeam& team : m_heroformation->m_Team)
        for (int64_t& id : team.m_LineUpHeroID) {
            if (id == 0) continue;
            std::shared_ptr<HeroRuleModel> judged = FindJudgedHero(id);
            const HeroModel* hero = judged ? judged->m_HeroModel.get() : nullptr;
            // A saved hero that is no longer on offer has no judged entry and is cleared first,
            // which also guards the reads after it. Death counts only if the rule shows HP. With
            // dropTired, a hero at stamina 0 goes and one at 1 stays.
            if (!hero || judged->IsBan() || (m_Rule->showHp && hero->IsDeath()) ||
                (dropTired && hero->m_Stamina < 1))
                id = 0;
        }
}

std::shared_ptr<HeroRuleModel> PopupFormationDynamic::FindJudgedHero(int64_t heroId) const {
    auto it = m_JudgedIndex.find(heroId);
    return it == m_JudgedIndex.end() ? nullptr : m_LstAllHeroRuleModel[it->second];
}

int PopupFormationDynamic::MaxHeroInTeam(int team) const {
    return m_Rule ? m_Rule->MaxHeroInTeam(team) : HeroesTeam::kSlots;
}

// Null when there is no formation or currTeam is out of range. The pointer leads into m_Team, so
// do not keep it across a change in the number of teams.
HeroesTeam* PopupFormationDynamic::CurrentTeam() {
    if (!m_heroformation || currTeam < 0 || currTeam >= static_cast<int>(m_heroformation->m_Team.size()))
        return nullptr;
    return &m_heroformation->m_Team[currTeam];
}

// With countTeam 3, only index 2 and above count as last; this decides between the Next button and
// the final action.
bool PopupFormationDynamic::IsLastTeam() const { return m_Rule && currTeam >= m_Rule->countTeam - 1; }

// The title reaches the labels only through OnTabActive, so call this before Start or the new text
// waits for the next tab change.
void PopupFormationDynamic::SetActionCallback(const std::string& titleAction, ActionCallback cb) {
    str_lastStringAction = titleAction;
    m_ButtonActionClickCb = std::move(cb);
}

// ---- Lifecycle

void PopupFormationDynamic::Awake() {
    BasePopup::Awake();
    // The list stays hidden until ShowBoxHero turns it on.
    if (m_PanelHeroList) m_PanelHeroList->sceneObject()->SetActive(false);
}

void PopupFormationDynamic::Start() {
    BasePopup::Start();
    // A missing rule means that no Init has run. Filling with nulls then offers the heroes from
    // the player's inventory under a default rule, with an empty formation.
    if (!m_Rule) Fill(nullptr, nullptr, nullptr, nullptr, true);
    str_continue = I2LanguagesHelper::GetTranslation("LBL_NEXT");
    // The callbacks below capture this ref and test it first, so a panel that calls back after the
    // popup is gone does nothing.
    engine::Ref<PopupFormationDynamic> self(this);
    if (m_FormaitonManeger) {
        // The tab manager shares the same formation object, so edits made here need no copying;
        // UpdateNoty in UpDateUI is enough to refresh it.
        m_FormaitonManeger->m_formation = m_heroformation;
        m_FormaitonManeger->m_CountMaxHeroInTeam = m_Rule->countMaxHeroInTeam;
        m_FormaitonManeger->callback = [self](int team) {
            if (self) self->OnTabActive(team);
        };
        m_FormaitonManeger->Init(m_Rule->countTeam, m_Rule->arrCountMaxHeroPerTeam);
    }
    if (m_PanelFormationEnemy) {
        if (m_enemy) {
            m_PanelFormationEnemy->Init(m_enemy);
            m_PanelFormationEnemy->ShowEnemy(0);
        } else {
            m_PanelFormationEnemy->Hide();
        }
    }
    if (m_PanelFormation) {
        PanelFormation& panel = *m_PanelFormation;
        panel.formationDynamic = self;
        panel.m_AllowRemoveHero = true;
        panel.SetHeroRemoveCallback([self](int64_t heroId) {
            if (self) self->HeroRemoveFromFormation(heroId);
        });
        panel.m_ShowHeroHp = m_Rule->showHp;
        panel.SetMaxHero(m_Rule->countMaxHeroInTeam);
        panel.SetListTeamMaxHero(m_Rule->arrCountMaxHeroPerTeam);
        panel.callback = [self](HeroesTeam& team) {
            // The panel may hand back its own copy of the team or the very team stored here; only
            // a copy needs writing back.
            if (HeroesTeam* current = self ? self->CurrentTeam() : nullptr)
                if (current != &team) *current = team;
        };
    }
    if (m_PanelHeroList) {
        FormationHeroList& list = *m_PanelHeroList;
        list.formationDynamic = self;
        if (auto* canvas = list.sceneObject()->Get<engine::Canvas>()) {
            const engine::Canvas* own = m_CanvasOverride.get();
            canvas->SetOverrideSorting(true);
            if (own) {
                canvas->SetSortingLayer(own->sortingLayer());
                // Puts the hero list 50 sorting steps above the popup's own canvas, in the same
                // layer: a popup at order 10 gets its list at 60.
                canvas->SetSortingOrder(own->sortingOrder() + 50);
            }
        }
        list.SetHeroClickCallback([self](std::shared_ptr<HeroModel> hero) {
            if (self) self->OnHeroHeadClick(std::move(hero));
        });
        list.SetListHero(m_Rule->showHp);
        if (m_LoadDataDoneCB) list.m_LoadDataDoneCB = m_LoadDataDoneCB;
    }
    if (m_PetHeadUI)
        m_PetHeadUI->m_PetClickCb = [self](int) {
            if (self) self->OnClickPetHead();
        };
    // Comes after the wiring because it draws through the panels set up above. It also sets
    // currTeam and the first power value.
    OnTabActive(m_heroformation->GetTeamLastIsNoFullHero());
    StartCoroutine(EndOfFirstFrame());
}

engine::Routine PopupFormationDynamic::EndOfFirstFrame() {
    co_await engine::WaitForEndOfFrame{};
    // The list is reloaded while its box may still be active, and the box is hidden only
    // afterwards.
    if (m_PanelHeroList) m_PanelHeroList->ReLoad();
    SetActive(m_GoBoxFormationHero, false);
}

void PopupFormationDynamic::Update() {
    // The visible timer object doubles as the switch for the countdown: CalculateStamina shows it
    // for attacks in the crystal, league and trial modes, and in other modes time stands still.
    if (!Shown(m_GoTimer)) return;
    m_TimeCountdown = std::max(0.f, m_TimeCountdown - engine::Time::deltaTime());
    ShowTimer();
    // Running out of time destroys the popup without confirming the formation: the action callback
    // is not called.
    if (m_TimeCountdown <= 0) engine::Destroy(sceneObject());
}

void PopupFormationDynamic::ShowTimer() {
    // Fractions are cut off and minutes are not turned into hours: 125.9 gives 02:05 and 3725
    // gives 62:05.
    const int whole = static_cast<int>(m_TimeCountdown);
    const std::string minutes = std::to_string(whole / 60);
    const std::string seconds = std::to_string(whole % 60);
    SetText(m_TxtTimer, (minutes.size() < 2 ? "0" + minutes : minutes) + ":" +
                            (seconds.size() < 2 ? "0" + seconds : seconds));
}

void PopupFormationDynamic::ResetStaticMode() {
    StaticData::m_ModeSave = ModePlay::NONE;
    StaticData::m_ModeButton = ModeButtonFormation::NONE;
}

// Disabling is enough to lose the mode. If the popup is enabled again, CalculateStamina takes its
// last branch until a mode is set once more.
void PopupFormationDynamic::OnDisable() { ResetStaticMode(); }

void PopupFormationDynamic::OnDestroy() {
    ResetStaticMode();
    BasePopup::OnDestroy();
}

void PopupFormationDynamic::ClosePopup() {
    BasePopup::ClosePopup();
    if (cbClose) cbClose();
}

// ---- Teams and refresh

void PopupFormationDynamic::OnTabActive(int teamIndex) {
    if (!m_heroformation) {
        engine::Debug::LogError("HeroFormation Null");
        return;
    }
    if (m_FormaitonManeger) m_FormaitonManeger->OnTab(teamIndex);
    // Must be set before IsLastTeam and UpDateUI, which both work from currTeam.
    currTeam = teamIndex;
    if (m_enemy && m_PanelFormationEnemy) m_PanelFormationEnemy->ShowEnemy(teamIndex);
    const bool last = IsLastTeam();
    SetText(m_TxtAction, last ? str_lastStringAction : str_continue);
    SetText(m_TxtAction2, last ? str_lastStringAction : str_continue);
    SetActive(go_Attack, last);
    SetActive(go_Attack2, last);
    // The Next buttons have to be switched before UpDateUI, because the trial branch of
    // CalculateStamina reads their state to decide whether to show the pin icon.
    SetActive(go_Next, !last);
    SetActive(go_Next2, !last);
    UpDateUI();
    if (m_PanelHeroList) m_PanelHeroList->SetContentToFirst();
}

// The single redraw after any change to a team. It also recomputes curPower, which
// ButtonActionClick checks, so an edit that skips this call would be judged by the old power.
void PopupFormationDynamic::UpDateUI() {
    HeroesTeam* team = CurrentTeam();
    if (!team) return;
    SetAuraNew();
    // The power is taken from the whole formation, not just the team on screen.
    curPower = HeroesFormation::GetPower(*m_heroformation, m_LstJudgedHero);
    SetText(m_TxtPower, Utils::FormatThreeDot(curPower));
    if (m_PanelFormation) m_PanelFormation->SetHeroFomation(*team);
    if (m_PetHeadUI) m_PetHeadUI->SetPetId(team->m_PetId, 1);
    if (m_PanelHeroList) m_PanelHeroList->ReLoad();
    if (m_FormaitonManeger) m_FormaitonManeger->UpdateNoty();
    SetAuraEnemyNew();
    CalculateStamina();
    RequestNftHeroes();
}

// Expects a current team; UpDateUI has checked that before calling.
void PopupFormationDynamic::SetAuraNew() {
    const HeroesTeam* team = CurrentTeam();
    std::vector<HeroFaction> factions;
    bool allUnknown = true;
    for (int64_t id : team->m_LineUpHeroID) {
        std::shared_ptr<HeroRuleModel> judged = id != 0 ? FindJudgedHero(id) : nullptr;
        // Empty slots and heroes without a judged entry are passed on as UNKNOWN, so the list
        // keeps one entry per slot.
        const HeroFaction faction = judged ? judged->m_HeroModel->m_Faction : HeroFaction::UNKNOWN;
        if (faction != HeroFaction::UNKNOWN) allUnknown = false;
        factions.push_back(faction);
    }
    if (m_Aura) m_Aura->SetData(std::move(factions), team->CountHero());
    // A team without a known faction, such as an empty one, opens the hero box by itself, unless a
    // tutorial action is running.
    if (allUnknown && !TutorialManager::GetInstance().GetCurrentTutorialAction()) ShowBoxHero();
}

void PopupFormationDynamic::SetAuraEnemyNew() {
    std::vector<int> factions(HeroesTeam::kSlots, static_cast<int>(HeroFaction::UNKNOWN));
    if (m_enemy) {
        // The enemy list is flat, with kSlots entries for each team. If a team had five slots,
        // team 1 would read entries 5 to 9.
        const size_t first =
            static_cast<size_t>(HeroesTeam::kSlots) * static_cast<size_t>(std::max(0, currTeam));
        const auto& heroes = *m_enemy->m_lstHeroes;
        const auto& monsters = *m_enemy->m_LstMonster;
        if (!heroes.empty()) {
            // Hero factions are read for the first three teams only; for later ones all entries
            // stay UNKNOWN. Monsters are looked at only if the hero list is empty.
            if (currTeam <= 2)
                for (size_t i = 0; i < factions.size(); ++i)
                    if (first + i < heroes.size() && heroes[first + i])
                        factions[i] = static_cast<int>(heroes[first + i]->m_Faction);
        } else if (!monsters.empty()) {
            engine::Debug::Log("----- Enemy monsters: " + std::to_string(monsters.size()));
            for (size_t i = 0; i < factions.size(); ++i) {
                if (first + i >= monsters.size() || !monsters[first + i]) continue;
                // The faction of a monster is taken from the catalogue hero it links to; without
                // such a hero the slot stays UNKNOWN.
                if (auto hero = DbManager::GetInstance().GetHeroModelCopy(monsters[first + i]->m_HeroLink))
                    factions[i] = static_cast<int>(hero->m_Faction);
            }
        }
    }
    // Worked out before the vector is moved into SetData. One unknown slot is enough to pass a
    // count of 0, so an enemy team counts only when complete.
    const bool anyUnknown =
        std::find(factions.begin(), factions.end(), static_cast<int>(HeroFaction::UNKNOWN)) != factions.end();
    if (m_Aura2) m_Aura2->SetData(std::move(factions), anyUnknown ? 0 : HeroesTeam::kSlots);
}

void PopupFormationDynamic::CalculateStamina() {
    const ModePlay mode = StaticData::m_ModeSave;
    const bool attack = StaticData::m_ModeButton == ModeButtonFormation::ATTACK;
    const HeroesTeam* team = CurrentTeam();
    const int count = team ? team->CountHero() : 0;
    // The left flag shows the player's guild and the right one the enemy's. Sprite names start at
    // 1, hence the added 1: state 0 loads sprite 1, and so does a missing enemy.
    auto flags = [this](bool on) {
        if (m_ImgGuildSkillLeft) {
            m_ImgGuildSkillLeft->sceneObject()->SetActive(on);
            if (on)
                m_ImgGuildSkillLeft->SetSprite(Utils::LoadSprite(
                    "GuildSkillLevelFlag", std::to_string(GameContext::GetIntance().m_GuildSkillState + 1)));
        }
        if (m_ImgGuildSkillRight) {
            m_ImgGuildSkillRight->sceneObject()->SetActive(on);
            if (on)
                m_ImgGuildSkillRight->SetSprite(Utils::LoadSprite(
                    "GuildSkillLevelFlag", std::to_string((m_enemy ? m_enemy->m_GuildSkillState : 0) + 1)));
        }
    };
    // The sprite is loaded only when the icon is on, so the name passed along with false is not
    // used.
    auto pvpIcon = [](const engine::Ref<engine::Image>& icon, bool on, const char* sprite) {
        if (!icon) return;
        icon->sceneObject()->SetActive(on);
        if (on) icon->SetSprite(Utils::LoadSprite("IconCurrency", sprite));
    };
    // Each branch sets both cost groups, the pin and the timer, because the widgets keep their
    // state from the previous refresh.
    if (IsCrystalOrLeague(mode) && attack) {
        pvpIcon(m_ImgCostPvp, true, "icon_stamina");
        pvpIcon(m_ImgCostPvp2, true, "icon_stamina");
        SetActive(m_GoCostPve, false);
        SetActive(m_GoCostPve2, false);
        SetActive(m_GoPin, false);
        flags(true);
        SetActive(m_GoTimer, true);
        // The cost shown is the battle's stamina shared among the heroes: a need of 30 with 5
        // heroes gives 6 each. The test for 0 keeps an empty team from dividing by zero.
        const std::string cost = count == 0 ? "0" : std::to_string(m_StaminaNeedPerBattle / count);
        SetText(m_TxtCost, cost);
        SetText(m_TxtCost2, cost);
    } else if (IsTrial(mode) && attack) {
        // The pin price appears only where Next is hidden, that is on the last team, since moving
        // to the next team costs nothing.
        pvpIcon(m_ImgCostPvp, !Shown(go_Next), "icon_pin");
        pvpIcon(m_ImgCostPvp2, !Shown(go_Next2), "icon_pin");
        SetActive(m_GoCostPve, false);
        SetActive(m_GoCostPve2, false);
        SetActive(m_GoTimer, true);
        SetText(m_TxtCost, std::to_string(m_PinNeedPerBattle));
        SetText(m_TxtCost2, std::to_string(m_PinNeedPerBattle));
        SetActive(m_GoPin, true);
        flags(true);
    } else {
        pvpIcon(m_ImgCostPvp, false, "");
        pvpIcon(m_ImgCostPvp2, false, "");
        const bool last = IsLastTeam();
        SetActive(m_GoCostPve, last);
        SetActive(m_GoCostPve2, last);
        SetActive(m_GoTimer, false);
        SetActive(m_GoPin, false);
        flags(false);
    }
    // Writes the time at once, so a timer that has just been shown does not display old text until
    // the next Update.
    if (Shown(m_GoTimer)) ShowTimer();
}

// Runs at the end of each refresh and asks for all NFT heroes in the inventory in one request, or
// sends none if there are none. The popup's own sender is preferred to the one in GameContext.
void PopupFormationDynamic::RequestNftHeroes() {
    std::vector<int64_t> ids;
    for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel)
        if (hero && hero->m_IsHeroNFT) ids.push_back(hero->m_HeroId);
    if (ids.empty()) return;
    if (m_DataSender)
        m_DataSender->HeroRequestInfo(ids);
    else if (auto* sender = GameContext::GetIntance().dataSender.get())
        sender->HeroRequestInfo(ids);
}

// ---- Picking

void PopupFormationDynamic::OnHeroHeadClick(std::shared_ptr<HeroModel> hero) {
    HeroesTeam* team = CurrentTeam();
    if (!hero || !team) return;
    const int64_t heroId = hero->m_HeroId;
    // A second click on a hero of this team takes it out again. The panel is asked first, and the
    // stored team changes only if the panel reports a removal.
    if (std::find(team->m_LineUpHeroID.begin(), team->m_LineUpHeroID.end(), heroId) !=
        team->m_LineUpHeroID.end()) {
        if (m_PanelFormation && m_PanelFormation->RemoveHeroFromFormation(heroId))
            HeroRemoveFromFormation(heroId);
        UpDateUI();
        return;
    }
    // Without a panel the slot is -1, so no hero can be added.
    const int slot = m_PanelFormation ? m_PanelFormation->GetFreeSlot() : -1;
    if (slot < 0) {
        const int maximum = MaxHeroInTeam(currTeam);
        // With no free slot, the message appears only if the team has reached its maximum, as in
        // 5/5; otherwise the click is ignored without a word.
        if (team->CountHero() < maximum) return;
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_FULL_HERO_FORMATION") + " " +
                         std::to_string(team->CountHero()) + "/" + std::to_string(maximum));
        return;
    }
    SoundManager::GetInstance().PlaySound(kSoundSelect);
    // The hero must be judged, must not already stand in the formation, for example in another
    // team, and the slot the panel names must exist in the stored line-up. If one test fails,
    // nothing is stored and the redraw puts the panel back in line with the team.
    if (FindJudgedHero(heroId) && m_heroformation->GetIndexTeam(heroId) < 0 &&
        slot < static_cast<int>(team->m_LineUpHeroID.size()))
        team->m_LineUpHeroID[slot] = heroId;
    UpDateUI();
}

void PopupFormationDynamic::HeroRemoveFromFormation(int64_t heroId) {
    SoundManager::GetInstance().PlaySound(kSoundSelect);
    if (HeroesTeam* team = CurrentTeam()) {
        auto it = std::find(team->m_LineUpHeroID.begin(), team->m_LineUpHeroID.end(), heroId);
        // The slot is set to 0 rather than erased, which would shift the heroes behind it.
        if (it != team->m_LineUpHeroID.end()) *it = 0;
    }
    UpDateUI();
}

void PopupFormationDynamic::ButtonActionClick() {
    if (!m_Rule || !m_heroformation) return;
    // The limit applies to Next as well as to the final action: with a limit of 5000, a power of
    // 4999 stops here and 5000 passes.
    if (curPower < m_Rule->limitPower) {
        Toast::ShowToast("Limit : " + std::to_string(m_Rule->limitPower));
        return;
    }
    if (!IsLastTeam()) {
        OnTabActive(currTeam + 1);
        return;
    }
    if (!m_ButtonActionClickCb) return;
    uint32_t withHero = 0;
    // Counts teams that hold a hero, not the heroes themselves: with m_minHero 1 and three teams,
    // none of the three may be empty.
    for (const HeroesTeam& team : m_heroformation->m_Team)
        if (team.CountHero() > 0) ++withHero;
    if (withHero >= m_minHero * static_cast<uint32_t>(std::max(0, m_Rule->countTeam))) {
        // Calls a copy, so the function stays alive even if it sets a new callback on this popup
        // while running. The popup is destroyed only after the call returns.
        ActionCallback cb = m_ButtonActionClickCb;
        cb(m_heroformation);
        engine::Destroy(sceneObject());
    } else {
        Toast::ShowToast(
            I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_HERO", {std::to_string(m_minHero)}));
    }
}

void PopupFormationDynamic::OnClikcClear() {
    if (!m_heroformation) return;
    // Clears every team of the formation, not just the one on screen. The redraw then finds an
    // empty team and may open the hero box.
    for (HeroesTeam& team : m_heroformation->m_Team) team.Reset();
    UpDateUI();
}

void PopupFormationDynamic::ShowBoxHero() {
    if (!m_GoBoxFormationHero) return;
    engine::SceneObject* box = m_GoBoxFormationHero.get();
    engine::Transform* t = box->transform();
    // A slide cut short (the box hidden on its way up) leaves the box where it stopped: the slide
    // always ends at the place the template gave it, never below the screen.
    if (!m_BoxHome) m_BoxHome = t->localPosition();
    box->SetActive(true);
    if (m_PanelHeroList) m_PanelHeroList->sceneObject()->SetActive(true);
    // Without a starting point the box simply appears, with no slide.
    if (!m_GoPointShowBoxHero) return;
    // Stops a slide still running, which would otherwise fight the new one over the same position.
    engine::Tweens::KillAll(t);
    const engine::Vec3 home = *m_BoxHome;
    const engine::Vec3 from = m_GoPointShowBoxHero->transform()->localPosition();
    t->SetLocalPosition(from);
    engine::tween::LocalMove(t, home, kBoxShowSeconds).SetEase(engine::Ease::OutBack);
}

void PopupFormationDynamic::OnClickShowHeroList() { ShowBoxHero(); }

void PopupFormationDynamic::OnClickHideHeroList() { SetActive(m_GoBoxFormationHero, false); }

void PopupFormationDynamic::OnClickDetailGuildSkill(int side) {
    // Side 0 is the player, any other value the enemy. The text gives the stored level itself, one
    // less than the number of the flag sprite.
    if (side == 0)
        Toast::ShowToast("Your guild skill level " +
                         std::to_string(GameContext::GetIntance().m_GuildSkillState));
    else
        Toast::ShowToast("Enemy guild skill level " +
                         std::to_string(m_enemy ? m_enemy->m_GuildSkillState : 0));
}

void PopupFormationDynamic::OnClickPetHead() {
    HeroesTeam* team = CurrentTeam();
    if (!team) return;
    // Collects the pets of the other teams for the picker. An id of 0 or below means no pet and is
    // left out.
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(m_heroformation->m_Team.size()); ++i)
        if (i != currTeam && m_heroformation->m_Team[i].m_PetId > 0)
            others.push_back(m_heroformation->m_Team[i].m_PetId);
    PopupSelectPet* picker = PopupSelectPet::ShowUp(team->m_PetId, others);
    if (!picker) return;
    engine::Ref<PopupFormationDynamic> self(this);
    // Remembers the team that opened the picker: if it was opened on team 0 and the tab has since
    // moved to 1, the pet still goes to team 0.
    const int teamIndex = currTeam;
    picker->m_PetSelectedCb = [self, teamIndex](int petId, int tier) {
        // The choice arrives later, so the popup, its formation and the team index are all checked
        // again before writing.
        if (!self || !self->m_heroformation ||
            teamIndex >= static_cast<int>(self->m_heroformation->m_Team.size()))
            return;
        self->m_heroformation->m_Team[teamIndex].m_PetId = petId;
        if (self->m_PetHeadUI) self->m_PetHeadUI->SetPetId(petId, tier);
    };
}
