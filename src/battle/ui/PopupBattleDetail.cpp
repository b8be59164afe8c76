/*
 * Shows the damage, hurt and heal figures of a battle as one animated bar per hero and pet.
 * LoadData builds the rows of both sides once; after that a tab change only refills them through
 * FillTab. The bars of a tab share one scale, the largest figure on either side, so they can be
 * compared across teams. Each row drives its own slider and number runners from Update. Rows and
 * records are matched by index, which is why every hero record adds an entry to the cell list.
 */
#include "battle/ui/PopupBattleDetail.h"

#include <algorithm>
#include <utility>

#include "battle/record/BattlePointDetail.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "frame/widgets/SpriteTable.h"
#include "frame/widgets/TabManager.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/HeroModel.h"

namespace {

// The statistic a tab shows.
template <class Detail>
int64_t ValueOf(const Detail& d, int tab) {
    // Serves hero and pet records alike, as both have these three fields. Any other tab number
    // would read as healing, so OnTabActive filters the numbers first.
    switch (tab) {
        case PopupBattleDetail::TAB_DAMAGE:
            return d.m_PointDamage;
        case PopupBattleDetail::TAB_HURT:
            return d.m_PointHurt;
        default:
            return d.m_PointHeal;
    }
}

}  // namespace

// ---- CellDetailBattle

void CellDetailBattle::Awake() {
    m_SliderRunner.emplace(m_Slider, DURATION_RUNNER);
    m_TextRunner.emplace(m_TextValue, DURATION_RUNNER);
}

void CellDetailBattle::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_SliderRunner) m_SliderRunner->UpdateSliderRunner(dt);
    if (m_TextRunner) m_TextRunner->UpdateTextRunner(dt);
}

void CellDetailBattle::SetHeroModel(const HeroBattlePointDetail& hm) {
    // One row template carries both a hero head and a pet head; each setter hides the other kind,
    // so the two never show together.
    if (m_PetHeadUI) m_PetHeadUI->sceneObject()->SetActive(false);
    if (m_HeroHeadUI) {
        m_HeroHeadUI->sceneObject()->SetActive(true);
        m_HeroHeadUI->SetHeroModel(hm.m_HeroModel.get(), false);
    }
    if (m_NameCat) m_NameCat->SetText(hm.m_HeroModel ? hm.m_HeroModel->m_HeroName : std::string());
}

void CellDetailBattle::SetPetModel(const PetModel& pm) {
    if (m_HeroHeadUI) m_HeroHeadUI->sceneObject()->SetActive(false);
    if (m_PetHeadUI) {
        m_PetHeadUI->sceneObject()->SetActive(true);
        m_PetHeadUI->SetPetId(pm.m_PetId, pm.m_Tier);
    }
}

// Starts the bar and the number from 0 towards the new value. The pace follows the ratio: 300 of
// 1200 gives 0.25 and so a quarter of DURATION_RUNNER, while the largest figure takes the whole of
// it.
void CellDetailBattle::SetDataSlider(int /*type*/, int64_t value, int64_t maxValue, bool isEven) {
    if (m_ImageForgegroundSlider && m_lstprogress)
        m_ImageForgegroundSlider->SetSprite(
            m_lstprogress->GetSprite(isEven ? PROGRESS_GREEN : PROGRESS_PUPLE));
    // Data may arrive before Awake has run, and both runners are dereferenced below. Testing one
    // is enough, because Awake makes them together.
    if (!m_SliderRunner) Awake();
    // Reset before the early returns, so a row with nothing to show on this tab does not keep the
    // figures of the previous one.
    m_SliderRunner->SetSliderValue(0);
    m_TextRunner->SetTextValue(0);
    // The largest figure is below 1 when nobody scored on this tab; stopping here also avoids a
    // division by zero.
    if (maxValue < 1) return;
    // Divided as doubles because a float holds whole numbers exactly only up to about 16.7
    // million; just the small ratio is narrowed.
    const float ratio = static_cast<float>(static_cast<double>(value) / static_cast<double>(maxValue));
    const float pace = ratio * DURATION_RUNNER;
    // A zero pace would divide by zero inside the runners; the value is 0 then and already shown.
    if (pace <= 0) return;
    m_SliderRunner->SetDurationPace(pace);
    m_TextRunner->SetDurationPace(pace);
    m_SliderRunner->RunSliderValue(ratio);
    m_TextRunner->RunTextValue(value);
}

void CellDetailBattle::SetBackgroundColor(const std::string& path) {
    if (m_ImageBgr) m_ImageBgr->SetSprite(engine::Resources::Load<engine::Sprite>(path));
}

// ---- PopupBattleDetail

PopupBattleDetail* PopupBattleDetail::ShowUp(std::shared_ptr<BattlePointDetail> battlePointDetail) {
    // A null detail opens no popup, which lets a battle row pass on whatever it holds.
    if (!battlePointDetail) return nullptr;
    auto* popup = ShowPopup<PopupBattleDetail>(kTemplatePath);
    if (popup) popup->LoadData(std::move(battlePointDetail));
    return popup;
}

void PopupBattleDetail::Awake() {
    BasePopup::Awake();
    // The cast picks the ITabListener part of this popup, the interface through which tab changes
    // reach OnTabActive.
    if (m_TabManager) m_TabManager->m_Listener = static_cast<ITabListener*>(this);
}

// Rows are appended to the groups and cell lists, so this is meant to run once per popup.
void PopupBattleDetail::LoadData(std::shared_ptr<BattlePointDetail> battlePoint) {
    m_BattlePointDetail = std::move(battlePoint);
    if (!m_BattlePointDetail) return;
    const BattlePointDetail& detail = *m_BattlePointDetail;

    auto addRows = [](const std::shared_ptr<const engine::Template>& prefab,
                      const engine::Ref<engine::SceneObject>& group,
                      const std::vector<std::shared_ptr<HeroBattlePointDetail>>& heroes,
                      const std::shared_ptr<PetBattlePointDetail>& pet,
                      std::vector<engine::Ref<CellDetailBattle>>& cells,
                      engine::Ref<CellDetailBattle>& petCell) {
        if (!prefab) return;
        auto make = [&]() -> CellDetailBattle* {
            engine::SceneObject* go = engine::Instantiate(prefab, group.get());
            go->SetActive(true);
            return go->Get<CellDetailBattle>();
        };
        for (const auto& hero : heroes) {
            CellDetailBattle* cell = make();
            if (cell && hero) cell->SetHeroModel(*hero);
            // Added even when the record is null or the row has no CellDetailBattle, so that cell
            // i keeps belonging to hero i.
            cells.emplace_back(cell);
        }
        // The pet's row comes after the heroes and is kept apart from their list, so it does not
        // disturb the index pairing.
        if (pet) {
            CellDetailBattle* cell = make();
            if (cell && pet->m_PetModel) cell->SetPetModel(*pet->m_PetModel);
            petCell = engine::Ref<CellDetailBattle>(cell);
        }
    };
    addRows(m_PrefabCellAttacker, m_GoGroupAttacker, detail.m_LstBattlePointAttacker,
            detail.m_PetBattlePointAttacker, m_LstCellAttacker, m_CellPetAttacker);
    engine::Debug::Log("------- Number hero attacker " +
                       std::to_string(detail.m_LstBattlePointAttacker.size()) + " pet attacker " +
                       std::to_string(detail.m_PetBattlePointAttacker ? 1 : 0));
    addRows(m_PrefabCellDefender, m_GoGroupDefender, detail.m_LstBattlePointDefender,
            detail.m_PetBattlePointDefender, m_LstCellDefender, m_CellPetDefender);
    engine::Debug::Log("------- Number hero defender " +
                       std::to_string(detail.m_LstBattlePointDefender.size()) + " pet defender " +
                       std::to_string(detail.m_PetBattlePointDefender ? 1 : 0));

    if (m_TabManager) m_TabManager->SetTabActive(TAB_DAMAGE);
    // Called directly so that the rows are filled even when there is no tab manager.
    FillTab(TAB_DAMAGE);
}

void PopupBattleDetail::OnTabActive(int /*tabId*/, int buttonTabId) {
    // Relies on TAB_DAMAGE being the lowest and TAB_HEAL the highest tab number; a new tab has to
    // lie between them or widen this test.
    if (buttonTabId < TAB_DAMAGE || buttonTabId > TAB_HEAL) return;
    FillTab(buttonTabId);
}

void PopupBattleDetail::FillTab(int tab) {
    if (!m_BattlePointDetail) return;
    const BattlePointDetail& detail = *m_BattlePointDetail;
    // Pets take no damage worth showing: on the hurt tab they neither count for the scale nor show a value.
    const bool petsCount = tab != TAB_HURT;
    // With heroes at 500 and 1000 and a pet at 1200, the damage scale is 1200 and the first bar
    // fills to about 0.42. On the hurt tab the pet is left out and the largest hero figure sets
    // the scale.
    int64_t scale = 0;
    for (const auto* side : {&detail.m_LstBattlePointAttacker, &detail.m_LstBattlePointDefender})
        for (const auto& hero : *side)
            if (hero) scale = std::max(scale, ValueOf(*hero, tab));
    if (petsCount)
        for (const auto* pet : {&detail.m_PetBattlePointAttacker, &detail.m_PetBattlePointDefender})
            if (*pet) scale = std::max(scale, ValueOf(**pet, tab));

    auto fillSide = [&](const std::vector<std::shared_ptr<HeroBattlePointDetail>>& heroes,
                        const std::vector<engine::Ref<CellDetailBattle>>& cells,
                        const engine::Ref<CellDetailBattle>& petCell,
                        const std::shared_ptr<PetBattlePointDetail>& pet) {
        // Bounded by both lists, and rows without a cell or a record are passed over. Even
        // positions get the green bar and odd ones the purple, which tells neighbours apart.
        for (size_t i = 0; i < cells.size() && i < heroes.size(); ++i)
            if (cells[i] && heroes[i])
                cells[i]->SetDataSlider(tab, ValueOf(*heroes[i], tab), scale, i % 2 == 0);
        // On the hurt tab the pet gets 0, which clears its bar and number and starts no run.
        if (petCell && pet) petCell->SetDataSlider(tab, petsCount ? ValueOf(*pet, tab) : 0, scale, true);
    };
    fillSide(detail.m_LstBattlePointAttacker, m_LstCellAttacker, m_CellPetAttacker,
             detail.m_PetBattlePointAttacker);
    fillSide(detail.m_LstBattlePointDefender, m_LstCellDefender, m_CellPetDefender,
             detail.m_PetBattlePointDefender);
}

void PopupBattleDetail::ButtonCloseClick() { ClosePopup(); }
