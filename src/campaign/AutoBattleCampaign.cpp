/*
 * Lays out a small battle show and fills it with hero units on request. Build makes the slots,
 * points and pool and links them into the component; Start then hides the two points, whose
 * transforms still serve as coordinates. DelayInitPlayerHeroes starts a routine that puts one unit
 * under each hero slot, and DoChainBattleAction plays a list of actions. Effects, action chains
 * and loot all go through static helpers of AutoCampaign.
 */
#include "campaign/AutoBattleCampaign.h"

#include <utility>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "battle/units/BattleHero.h"
#include "campaign/AutoCampaign.h"
#include "campaign/CampaignShowTemplates.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/widgets/SpineWorldObject.h"

engine::Ref<AutoBattleCampaign> AutoBattleCampaign::m_Instace;

using CampaignShowTemplates::Join;

namespace {

// The list comes as a member pointer, so one helper serves both heroes and bosses. Each linked
// object is appended, which makes its index in the list the order of linking.
void AddToList(engine::TreeBuilder& b, const std::string& path,
               std::vector<engine::Ref<engine::SceneObject>> AutoBattleCampaign::*list) {
    b.Link(path, [show = b.object(), list](engine::SceneObject* target) {
        auto* self = show->Get<AutoBattleCampaign>();
        if (!self) return false;
        (self->*list).emplace_back(target);
        return true;
    });
}

}  // namespace

void AutoBattleCampaign::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<AutoBattleCampaign>();
    for (int i = 0; i < AutoCampaign::MAX_HERO; ++i)
        b.Child("Hero" + std::to_string(i), [](engine::TreeBuilder&) {});
    b.Child("Boss0", [](engine::TreeBuilder&) {});
    b.Child("PointHeroStart", [](engine::TreeBuilder& p) { p.Position({-2.5f, 0, 0}); });
    b.Child("PointHeroBoss", [](engine::TreeBuilder& p) { p.Position({2.5f, 0, 0}); });
    b.Child("Pool", [](engine::TreeBuilder& p) {
        p.Add<KvPool>();
        p.Child("Container", [](engine::TreeBuilder&) {});
        p.Child("Rest", [](engine::TreeBuilder&) {});
    });
    b.Ref(&AutoBattleCampaign::m_GoPointHeroStart, Join(path, "PointHeroStart"))
        .Ref(&AutoBattleCampaign::m_GoPointHeroBoss, Join(path, "PointHeroBoss"))
        .Ref(&AutoBattleCampaign::m_PoolObject, Join(path, "Pool"));
    // Linked in ascending order because InitPlayerHeroesRoutine pairs slot i with key i.
    for (int i = 0; i < AutoCampaign::MAX_HERO; ++i)
        AddToList(b, Join(path, "Hero" + std::to_string(i)), &AutoBattleCampaign::m_ListTfHeroes);
    AddToList(b, Join(path, "Boss0"), &AutoBattleCampaign::m_ListTfBoss);
}

void AutoBattleCampaign::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { Build(b, ""); });
}

void AutoBattleCampaign::Start() {
    m_Instace = engine::Ref<AutoBattleCampaign>(this);
    if (m_GoPointHeroStart) {
        m_GoPointHeroStart->SetActive(false);
        // This is the world position, while the routine below places units from the local one; the
        // two differ once the show itself is moved.
        const engine::Vec3 p = m_GoPointHeroStart->transform()->position();
        m_PointHeroAutoNow = {p.x, p.y};
    }
    if (m_GoPointHeroBoss) m_GoPointHeroBoss->SetActive(false);
}

void AutoBattleCampaign::OnDestroy() {
    if (m_Instace.get() == this) m_Instace = {};
}

void AutoBattleCampaign::DelayInitPlayerHeroes(const std::vector<int>& lstAutoHeroKey) {
    StartCoroutine(InitPlayerHeroesRoutine(lstAutoHeroKey));
}

// The keys are taken by value: the routine outlives the call that starts it, and the caller's
// vector may be gone after the first wait.
engine::Routine AutoBattleCampaign::InitPlayerHeroesRoutine(std::vector<int> lstAutoHeroKey) {
    co_await engine::NextFrame{};
    // With Build's start point at (-2.5, 0) the places come out as (-2.5, 0), (-5, 1.5) and (-5,
    // -1.5).
    const engine::Vec3 start =
        m_GoPointHeroStart ? m_GoPointHeroStart->transform()->localPosition() : engine::Vec3{};
    // The wedge: the first at the start point, the second up and the third down behind it.
    const engine::Vec3 places[] = {
        start, {start.x - 2.5f, start.y + 1.5f, 0}, {start.x - 2.5f, start.y - 1.5f, 0}};
    auto unitTpl = engine::Resources::LoadTemplate(BattleHero::PATH_TEMPLATE);
    auto emerge = engine::Resources::LoadTemplate(PATH_HERO_EMERGE);
    std::vector<engine::Ref<SpineWorldObject>> effects;
    // The shortest of keys, slots and places sets the count, so a fourth key is ignored.
    for (size_t i = 0; i < lstAutoHeroKey.size() && i < m_ListTfHeroes.size() && i < std::size(places); ++i) {
        engine::SceneObject* parent = m_ListTfHeroes[i].get();
        engine::SceneObject* go = unitTpl && parent ? engine::Instantiate(unitTpl, parent) : nullptr;
        BattleHero* unit = go ? go->Get<BattleHero>() : nullptr;
        // A failed unit leaves its place empty, since places go by key index. m_ListGoAutoHero
        // then has fewer entries than there were keys, and its indexes no longer match the slots.
        if (!unit) continue;
        unit->SetHeroInfo(DbBattleHeroes::GetInstance().GetHeroInfo(lstAutoHeroKey[i], true));
        unit->SetPoolObject(m_PoolObject.get());
        go->transform()->SetLocalPosition(places[i]);
        if (engine::SceneObject* effect = emerge ? engine::Instantiate(emerge, parent) : nullptr) {
            effect->transform()->SetLocalPosition(places[i == 0 ? 0 : i - 1]);
            effect->SetActive(false);
            effects.emplace_back(effect->Get<SpineWorldObject>());
        }
        m_ListGoAutoHero.emplace_back(unit);
    }
    // Started after the loop so that the effects begin together, with the units already in place.
    AutoCampaign::PlayEmergeEffects(effects);
}

void AutoBattleCampaign::BossDropLoot() {
    // An empty boss list passes null, for which DropLootAt does nothing.
    AutoCampaign::DropLootAt(m_ListGoAutoBoss.empty() ? nullptr : m_ListGoAutoBoss.front().get());
}

void AutoBattleCampaign::DoChainBattleAction(BattleAction::ActionList lstBa) {
    StartCoroutine(AutoCampaign::PlayChain(std::move(lstBa), [this] { BossDropLoot(); }));
}
