// Loading of BattleArena: the record taken from the scene hand-over once, the background, and each
// battle's units and skill visuals built one per step behind the loading panel.
#include <algorithm>
#include <string>

#include "battle/record/BattleData.h"
#include "battle/record/DbBattlePets.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "battle/record/PetBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/screens/KvPool.h"
#include "battle/sides/BattleSide.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/ui/BoardBattleVs.h"
#include "battle/ui/BoxAuraInBattle.h"
#include "battle/ui/PanelDebugPoint.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "battle/units/PetRageBar.h"
#include "content/DbManager.h"
#include "content/PanelPrepareScene.h"
#include "content/ResourceHelper.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "formation/ModePlay.h"
#include "formation/PetModel.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "state/context/Constants.h"
#include "state/context/StaticData.h"
#include "tools/BattleTestConfig.h"

namespace {

// Marks a slot without a hero. Aura both fills with this value and counts it, so no real faction
// may use it.
constexpr int kUnknownFaction = 999;

// True for an empty string as well, since the search then finds nothing either.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Six factions by slot and the aura count: 6 when every slot holds a hero, else 0.
void Aura(const std::vector<std::shared_ptr<HeroBattleInfo>>& team, std::vector<int>& factions, int& count) {
    // Overwrites all six entries, so nothing of the previous battle's team stays behind.
    factions.assign(6, kUnknownFaction);
    for (const auto& hero : team)
        if (hero && hero->m_BattleSlotIndex >= 0 && hero->m_BattleSlotIndex < 6)
            factions[hero->m_BattleSlotIndex] = static_cast<int>(hero->m_Faction);
    // With heroes on slots 0 to 4, entry 5 keeps the marker and the count is 0; only a sixth hero
    // on slot 5 turns it into 6. If two heroes share a slot, the later one's faction stands and
    // the other slot remains open.
    count = std::count(factions.begin(), factions.end(), kUnknownFaction) == 0 ? 6 : 0;
}

// Modes 8, 9, 25, 26 and values outside 0..28 keep the scene's background and no skip mode.
bool KeepsMode(int mode) {
    return mode >= 0 && mode <= 28 && mode != 8 && mode != 9 && mode != 25 && mode != 26;
}

}  // namespace

// Takes what the previous scene left in StaticData, picks the first battle, sets the background
// and hands over to DelayLoadBattle. Both hand-over pointers are cleared once taken, so a later
// load cannot pick them up again. Called without a new record, it keeps the battles, result info
// and mode already held and starts again from battle 0.
void BattleArena::LoadBattle() {
    if (StaticData::m_BattleTestConfig) {
        _configTest = StaticData::m_BattleTestConfig;
        StaticData::m_BattleTestConfig = nullptr;
    }
    m_HasShowPopupBattleEnd = false;
    InitBattleField();
    // This local copy keeps the record alive for the mode and replay checks below, after the
    // shared pointer has been cleared.
    std::shared_ptr<ListBattleData> record = StaticData::m_ListBattleData;
    if (record) {
        m_LstBattleData = record->m_LstBattleData;
        // Built from the whole record, so it covers the match and not a single battle.
        m_BattleResultInfo = std::make_shared<BattleResultInfo>(*record);
        m_BattleResultInfo->m_BattleId = record->battleID;
        StaticData::m_ListBattleData = nullptr;
    }
    m_CurrentBattleData = nullptr;
    if (!m_LstBattleData.empty()) {
        engine::Debug::Log("------- Num battle :" + std::to_string(m_LstBattleData.size()));
        m_CurrentBattleIndex = 0;
        m_CurrentBattleData = m_LstBattleData[0];
    }
    if (record) {
        m_IsReplay = record->m_IsReplay;
        engine::Debug::Log("=========================== Battle Mode: " + ModePlayName(record->m_Mode));
        const int mode = static_cast<int>(record->m_Mode);
        // For a mode that is not kept, m_SaveModeToCheckSkip stays as it was; on a fresh arena
        // that is -1, which has no skip rule.
        if (KeepsMode(mode)) {
            if (record->m_Mode == ModePlay::MODE_CAMPAIGN) {
                if (bgrRenderer)
                    bgrRenderer->SetSprite(ResourceHelper::LoadBattleModeBackground(ModePlay::MODE_CAMPAIGN));
            } else {
                LoadRandomBackground();
            }
            m_SaveModeToCheckSkip = mode;
        }
    }
    // Also started without battle data: the routine then clears the field, may generate a test
    // battle, and closes the loading panel in any case.
    StartCoroutine(DelayLoadBattle(m_CurrentBattleData));
}

// Each of the backgrounds 1, 2 and 3 stands twice in the list, which gives them equal weight. The
// chosen id is kept in m_BackgroundId even when there is no renderer to show it.
void BattleArena::LoadRandomBackground() {
    // Drawn over the whole list, so the sixth entry can come up too.
    int id = kBackgrounds[Utils::RandomInt(0, static_cast<int>(std::size(kBackgrounds)))];
    // Replaces the draw completely: with this flag set the id is fixed by the language, 3 for
    // English and 1 otherwise.
    if (StaticData::m_IsFkGame) id = Constants::DEFAULT_LANGUAGE == Language::EN ? 3 : 1;
    m_BackgroundId = id;
    if (bgrRenderer) bgrRenderer->SetSprite(ResourceHelper::LoadRandomBattleBackground(id));
}

// Clears the old battle, counts the work, then builds one unit or skill visual per step so that
// the panel can move between them. The battle data is taken by value because the routine outlives
// its caller across the waits. The order matters: units first, then skill visuals, then the sides
// and the drawing order, which need the finished units, and last the replay loop.
engine::Routine BattleArena::DelayLoadBattle(std::shared_ptr<BattleData> battleData) {
    PanelPrepareScene* panel = PanelPrepareScene::ShowUp();
    // The panel is held through a Ref and tested at each use, because it may be gone after any of
    // the waits.
    engine::Ref<PanelPrepareScene> panelRef(panel);
    m_HasShowPopupNextBattle = false;
    // Resets the speed the previous battle ran at; m_TimeScaleAfterLoad is applied only at the
    // end.
    engine::Time::SetTimeScale(1);
    m_BeIndex = 0;
    m_SkipBattle = false;
    m_LoopStarted = false;

    // The previous battle goes (its routines were stopped by whoever started this load).
    for (auto* pet : {&m_GoPet1, &m_GoPet2}) {
        if (*pet) engine::Destroy(pet->get());
        *pet = nullptr;
    }
    for (auto* team : {&m_LstGoHero1, &m_LstGoHero2}) {
        // Units are taken down through their own DestroyHero, while the pets above are destroyed
        // as scene objects.
        for (const auto& go : *team)
            if (go)
                if (auto* hero = go->Get<BattleHero>()) hero->DestroyHero();
        team->clear();
    }
    if (m_PoolBattleObject) m_PoolBattleObject->ClearPool();
    // Emptied together with the teams, so lookups during the load find no unit of the previous
    // battle.
    m_LstAllHeroScript.clear();

    // A developer run without a record plays a generated battle.
    if (_configTest || engine::Application::isEditor()) {
        if (!battleData) {
            // The generated battle is held by this routine's parameter only; without a test
            // configuration the weapon id passed is -1.
            battleData = BattleData::GenTestBattleData(_configTest ? _configTest->m_WeaponId : -1);
            DbManager::GetInstance().LoadSplashDb();
        }
        if (m_PanelDebugPoint) m_PanelDebugPoint->SetBattleData(*battleData);
    }
    engine::Debug::Log(std::string("-------- Load battle data: ") + (battleData ? "True" : "False"));
    std::vector<std::shared_ptr<HeroBattleInfo>> team1, team2;
    if (battleData) {
        team1 = battleData->m_LstHeroInfo_T1;
        team2 = battleData->m_LstHeroInfo_T2;
        engine::Debug::Log("-------- Num hero team 1,2: " + std::to_string(team1.size()) + ", " +
                           std::to_string(team2.size()));
        Aura(team1, m_AuraFactions1, m_AuraCount1);
        Aura(team2, m_AuraFactions2, m_AuraCount2);
        if (auraNew1) auraNew1->SetData(m_AuraFactions1, m_AuraCount1);
        if (auraNew2) auraNew2->SetData(m_AuraFactions2, m_AuraCount2);
    }
    // Loaded once for all units. If a template is missing, no object is made, yet the steps below
    // still run and the progress adds up as planned.
    auto heroTemplate = engine::Resources::LoadTemplate(BattleHero::PATH_TEMPLATE);
    auto petTemplate = engine::Resources::LoadTemplate(BattlePet::PATH_TEMPLATE);

    // The pets that take part: a model and a battle description.
    struct PetEntry {
        std::shared_ptr<PetModel> model;
        std::shared_ptr<PetBattleInfo> info;
        int team;
    };
    // Filled before any counting, because a pet without a model or description must take no step
    // and show no rage bar.
    std::vector<PetEntry> pets;
    if (battleData)
        for (auto [model, team] :
             {std::pair{battleData->m_PetModel_T1, 1}, std::pair{battleData->m_PetModel_T2, 2}})
            if (model)
                if (auto info = DbBattlePets::GetInstance().GetPetInfo(model->m_PetId, true))
                    pets.push_back({model, info, team});

    // Null heroes are left out here just as the building loop skips them; if the two disagreed,
    // the progress would end short of or beyond its share.
    int units = static_cast<int>(pets.size());
    for (const auto* team : {&team1, &team2})
        units += static_cast<int>(
            std::count_if(team->begin(), team->end(), [](const auto& h) { return h != nullptr; }));
    // Collected up front, since the delay and the shares need the totals. Entries are copied and
    // not compared, so two heroes with the same effect account for two steps.
    std::vector<EffectInfo> effects;
    std::vector<SkillObjectInfo> objects;
    for (const auto* team : {&team1, &team2})
        for (const auto& hero : *team) {
            if (!hero) continue;
            for (const auto& e : hero->GetHeroSpineSkillEffectInfo())
                if (e) effects.push_back(*e);
            for (const auto& o : hero->GetHeroSpineSkillObjectInfo())
                if (o) objects.push_back(*o);
        }
    for (const auto& pet : pets)
        if (auto skill = pet.info->m_Skill) {
            for (const auto& e : skill->GetListSpineEffectInfo())
                if (e) effects.push_back(*e);
            for (const auto& o : skill->GetListSpineSkillObjectInfo())
                if (o) objects.push_back(*o);
        }

    // An empty battle has nothing to spread the load over: no step then, and no share to divide.
    const int steps = units + static_cast<int>(effects.size() + objects.size());
    // The waits add up to about 1.5 seconds whatever the size of the battle, and the bar gives 0.4
    // to units and 0.6 to visuals. With 12 heroes, 2 pets and 26 visuals there are 40 steps of
    // 0.0375 s; a unit moves the bar by about 0.029 and a visual by about 0.023.
    const float stepDelay = steps > 0 ? 1.5f / static_cast<float>(steps) : 0;
    const float unitShare = units > 0 ? 0.4f / static_cast<float>(units) : 0;
    const float visualShare =
        effects.size() + objects.size() > 0 ? 0.6f / static_cast<float>(effects.size() + objects.size()) : 0;
    m_LoadStepDelay = stepDelay;
    float progress = 0;
    // Adds to the local progress and shows the sum; the panel receives absolute values, not
    // increments.
    auto step = [&](float share) {
        progress += share;
        if (panelRef) panelRef->RunToValue(progress);
    };

    engine::SceneObject* container = m_GoHeroesContainer.get();
    for (auto [team, id, list] :
         {std::tuple{&team1, 1, &m_LstGoHero1}, std::tuple{&team2, 2, &m_LstGoHero2}}) {
        for (const auto& info : *team) {
            if (!info) continue;
            engine::SceneObject* go = heroTemplate ? engine::Instantiate(heroTemplate, container) : nullptr;
            if (go) {
                go->SetName(info->m_HeroName + "_" + std::to_string(info->m_BattleSlotIndex));
                // Written before SetHeroInfo, so the unit already finds its team in the info it
                // receives. The info belongs to the battle data, which keeps the value.
                info->m_TeamId = id;
                if (auto* hero = go->Get<BattleHero>()) {
                    hero->SetHeroInfo(info);
                    hero->SetPoolObject(m_PoolBattleObject.get());
                    hero->SetSkillDebugInfo("Team:" + std::to_string(id) +
                                            ",Slot:" + std::to_string(info->m_BattleSlotIndex) +
                                            ",Name:" + info->m_HeroName);
                }
                list->emplace_back(go);
            }
            // Counted even when no object could be made, to stay in line with the total above.
            step(unitShare);
            co_await engine::WaitForSeconds{stepDelay};
        }
    }

    // Both bars are hidden first and only the teams with a pet show theirs again, so a bar from
    // the previous battle does not remain.
    for (auto* bar : {&m_PetRageBar1, &m_PetRageBar2})
        if (*bar) (*bar)->Hide();
    for (const auto& pet : pets) {
        engine::Ref<PetRageBar>& bar = pet.team == 1 ? m_PetRageBar1 : m_PetRageBar2;
        if (bar) {
            bar->Show();
            bar->SetValue(0);
        }
        engine::SceneObject* go = petTemplate ? engine::Instantiate(petTemplate, container) : nullptr;
        if (go) {
            go->SetName(pet.model->m_PetName + (pet.team == 1 ? "_T1" : "_T2"));
            pet.info->m_TeamId = pet.team;
            // The maximum rage comes from the pet's model and the team from the entry; both go
            // into the info before SetPetInfo passes it on.
            pet.info->m_RageMax = pet.model->mp_RageMax;
            if (auto* unit = go->Get<BattlePet>()) {
                unit->SetPetInfo(pet.info, pet.model->m_Tier);
                if (unit->m_Skill) {
                    unit->m_Skill->m_PoolBattleObject = m_PoolBattleObject;
                    unit->m_Skill->m_SkillBattleDebugInfo = pet.team == 1 ? "Pet 1" : "Pet 2";
                }
                // Each pet gets its own team's bar, which may be null when the scene has none.
                unit->m_PetRageBar = bar;
                unit->HidePet();
            }
            (pet.team == 1 ? m_GoPet1 : m_GoPet2) = engine::Ref<engine::SceneObject>(go);
        }
        step(unitShare);
        co_await engine::WaitForSeconds{stepDelay};
    }

    // Warms the pool: each visual is fetched once and handed straight back, so the cost of a first
    // fetch falls behind the panel instead of in the middle of a fight.
    for (const auto& effect : effects) {
        if (m_PoolBattleObject)
            if (engine::SceneObject* go = m_PoolBattleObject->GetSkillEffect(effect))
                m_PoolBattleObject->PoolObject(go);
        step(visualShare);
        co_await engine::WaitForSeconds{stepDelay};
    }
    for (const auto& object : objects) {
        if (m_PoolBattleObject)
            if (engine::SceneObject* go = m_PoolBattleObject->GetSkillObject(object))
                m_PoolBattleObject->PoolObject(go);
        step(visualShare);
        co_await engine::WaitForSeconds{stepDelay};
    }

    // Needs the complete team lists and pets. The left side gets team 1 facing RIGHT, the right
    // side team 2 facing LEFT, which is the pairing the point getters of the arena rely on.
    if (m_BattleSideLeff) m_BattleSideLeff->SetHeroes(GameDirection::RIGHT, m_LstGoHero1, m_GoPet1);
    if (m_BattleSideRight) m_BattleSideRight->SetHeroes(GameDirection::LEFT, m_LstGoHero2, m_GoPet2);
    for (const auto* side : {&m_BattleSideLeff, &m_BattleSideRight})
        if (*side) (*side)->SetHeroPlaceHolderVisibility(Constants::DEBUG_BATTLE);
    // Team 1 is added before team 2, and the stable sort that follows keeps that order for units
    // of equal height. Objects without a BattleHero are left out.
    for (const auto* team : {&m_LstGoHero1, &m_LstGoHero2})
        for (const auto& go : *team)
            if (go)
                if (auto* hero = go->Get<BattleHero>()) m_LstAllHeroScript.emplace_back(hero);
    SortOrderAllHeroes();
    // While units move the drawing order follows their heights, five times a game second.
    m_ActionRepeatSortHero =
        std::make_unique<ActionRepeatTimer>(0.2f, [self = engine::Ref<BattleArena>(this)] {
            if (self) self->SortOrderAllHeroes();
        });

    // Brings the bar to its end even when the shares did not, as in a battle without visuals,
    // where units alone reach only 0.4.
    if (panelRef) panelRef->RunToValue(1);
    co_await engine::WaitForSeconds{0.2f};
    if (panelRef) panelRef->ClosePanel();

    // The flag is set before the names are checked, so the board gets a single chance per arena:
    // later battles of the match skip it, even if the first load had no names to show.
    if (!m_HasShowBoardVs) {
        m_HasShowBoardVs = true;
        const std::string name1 = m_BattleResultInfo && m_BattleResultInfo->m_AttackerInfo
                                      ? m_BattleResultInfo->m_AttackerInfo->m_PlayerName
                                      : std::string();
        const std::string name2 = m_BattleResultInfo && m_BattleResultInfo->m_DefenderInfo
                                      ? m_BattleResultInfo->m_DefenderInfo->m_PlayerName
                                      : std::string();
        // Both names must be present. The board then costs 0.2 s before it and 2.2 s after it,
        // ahead of the first event.
        if (!IsBlank(name1) && !IsBlank(name2)) {
            co_await engine::WaitForSeconds{0.2f};
            BoardBattleVs::ShowUp(name1, name2);
            co_await engine::WaitForSeconds{2.2f};
        }
    }

    engine::Time::SetTimeScale(m_TimeScaleAfterLoad);
    // In these cases the battle stands ready but its loop is not started from here, and
    // m_LoopStarted is still false as set at the top.
    if (m_PauseBattle || Constants::DEBUG_BATTLE || !battleData) co_return;
    StartLoopOrEnd();
}
