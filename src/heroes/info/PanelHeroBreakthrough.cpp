/*
 * Lets a 4-star or 5-star hero be raised by one star at the price of other heroes. SetHeroModel
 * looks up the key of the next-star hero, loads that key's fusing recipe into the material slots
 * and has the first slot filled automatically. The slots ask the panel, through a callback, which
 * hero ids are already taken. The button gathers the ids of the filled slots and sends them behind
 * the hero's own id; removing the used heroes from the inventory is a separate call.
 */
#include "heroes/info/PanelHeroBreakthrough.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "heroes/HeroStars.h"
#include "heroes/info/HeroMaterialPanels.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "requests/DataSender.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

engine::Ref<PanelHeroBreakthrough> PanelHeroBreakthrough::Instance;

namespace {
constexpr const char* kLevelColor = "#34DB10";
}  // namespace

void PanelHeroBreakthrough::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, {640, 520});
        b.Add<engine::Image>().Add<PanelHeroBreakthrough>();
        b.Child("Current", [](engine::TreeBuilder& c) {
            // The prefix given to HeroStars::Build repeats the child's name, and the star
            // reference below is looked up as that name plus Stars; the three have to agree.
            Centred(c, {-120, 200}, {200, 30});
            HeroStars::Build(c, "Current/", {0, 0}, 20);
        });
        b.Child("Next", [](engine::TreeBuilder& c) {
            Centred(c, {120, 200}, {200, 30});
            HeroStars::Build(c, "Next/", {0, 0}, 20);
        });
        TextChild(b, "TextLevelMax", {0, 150}, {560, 36}, 24);
        TextChild(b, "TextSkill", {0, 110}, {560, 36}, 22);
        HeroMaterialPanels::BuildSlotRow(b, "Slots", kSlotCount);
        ButtonChild(b, "ButtonBreakthrough", {0, -200}, {240, 64}, "Text");
        ButtonChild(b, "ButtonClose", {300, 240}, {56, 56});
        b.Ref(&PanelHeroBreakthrough::m_HeroStarCurrent, "Current/Stars")
            .Ref(&PanelHeroBreakthrough::m_HeroStarNext, "Next/Stars")
            .Ref(&PanelHeroBreakthrough::m_TextLevelMax, "TextLevelMax")
            .Ref(&PanelHeroBreakthrough::m_TextSkill, "TextSkill")
            .Ref(&PanelHeroBreakthrough::m_LayoutSlots, "Slots");
        // Each link appends its slot to the panel's list, so Slot1 is meant to land at index 0,
        // the one AutoFillHeroToAllSlot fills. A link reports false when the panel or the slot
        // component is not found.
        for (int i = 1; i <= kSlotCount; ++i)
            b.Link("Slots/Slot" + std::to_string(i), [](engine::SceneObject* go) {
                auto* panel = go->FindInParents<PanelHeroBreakthrough>();
                auto* slot = go->Get<HeroMaterialSlot>();
                if (!panel || !slot) return false;
                panel->m_LstHeroMaterialSlot.emplace_back(slot);
                return true;
            });
        FrameTemplates::BindClick(b, "ButtonBreakthrough", &PanelHeroBreakthrough::ButtonBreakthroughClick);
        FrameTemplates::BindClick(b, "ButtonClose", &PanelHeroBreakthrough::ButtonCloseClick);
    });
}

PanelHeroBreakthrough* PanelHeroBreakthrough::Open(engine::SceneObject* parent) {
    engine::SceneObject* go = HeroMaterialPanels::InstantiatePanel(kTemplatePath, parent);
    return go ? go->Get<PanelHeroBreakthrough>() : nullptr;
}

void PanelHeroBreakthrough::Awake() {
    MonoEventHandler::Awake();
    // The callback holds a Ref and tests it before use, so a slot that asks when the panel is gone
    // gets an empty list.
    engine::Ref<PanelHeroBreakthrough> self(this);
    HeroMaterialPanels::NumberSlots(m_LstHeroMaterialSlot, 1, [self](int index) {
        return self ? self->GetListHeroIdFillInSlots(index) : std::vector<int64_t>{};
    });
}

void PanelHeroBreakthrough::Start() {
    MonoEventHandler::Start();
    Instance = engine::Ref<PanelHeroBreakthrough>(this);
}

void PanelHeroBreakthrough::OnDestroy() {
    // Another panel may have registered since; only this panel's own entry is cleared.
    if (Instance.get() == this) Instance = {};
    MonoEventHandler::OnDestroy();
}

void PanelHeroBreakthrough::SetHeroModel(std::shared_ptr<HeroModel> model) {
    m_HeroModel = std::move(model);
    // The model is stored even when it is above 5 stars, but the widgets are then left untouched.
    if (!m_HeroModel || m_HeroModel->m_Star > 5) return;
    const int star = m_HeroModel->m_Star;
    // Shows the level cap after the step, not the present one: a 4-star hero reads the cap of star
    // 5.
    if (m_TextLevelMax)
        m_TextLevelMax->SetText(I2LanguagesHelper::GetTranslation("MSG_MAX_LEVEL_2") + " " +
                                TextFormatHelper::GenCanvasColorText(
                                    std::to_string(HeroModel::GetMaxLevelByStar(star + 1)), kLevelColor));
    if (m_TextSkill)
        m_TextSkill->SetText(I2LanguagesHelper::GetTranslation(
            star == 4 ? "MSG_UPGRADE_ALL_SKILL" : "MSG_POPUP_HERO_INFO_ALL_GUILD_SKILL_TO_LEVEL_2"));
    // The slots are hidden before the recipe is looked up, so the early returns below leave no
    // slots of an earlier hero on show.
    for (const auto& slot : m_LstHeroMaterialSlot)
        if (slot) slot->sceneObject()->SetActive(false);
    if (m_HeroStarCurrent) m_HeroStarCurrent->SetStarNew(star);
    if (m_HeroStarNext) m_HeroStarNext->SetStarNew(star + 1);

    const DbManager& db = DbManager::GetInstance();
    // Only stars 4 and 5 have a lookup. A 3-star hero keeps -1 and ends at the check below, as
    // does any lookup that gives a key under 1.
    int targetKey = -1;
    if (star == 4) targetKey = db.GetKeyHero5StarFromHero4Star(m_HeroModel->m_HeroKey);
    if (star == 5) targetKey = db.GetKeyHero6StarFromHero5Star(m_HeroModel->m_HeroKey);
    if (targetKey < 1) {
        engine::Debug::Log("------ ERROR:Cannot find hero fusing using this hero: " +
                           std::to_string(m_HeroModel->m_HeroKey));
        return;
    }
    auto recipe = db.GetFusingHeroSet(targetKey);
    if (!recipe) {
        engine::Debug::LogError("------- ERROR:Data fusing corrupted");
        return;
    }
    // Slot i takes recipe entry i: a recipe of two entries fills the slots at 0 and 1 and hides
    // the one at 2.
    for (size_t i = 0; i < m_LstHeroMaterialSlot.size(); ++i) {
        HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        if (!slot) continue;
        if (i >= recipe->m_LstFusingSlotData.size()) {
            slot->sceneObject()->SetActive(false);
            continue;
        }
        slot->sceneObject()->SetActive(true);
        // A copy, because the count may be lowered below and the recipe itself must keep its
        // number. If the recipe asks for 2 heroes of this hero's key, the slot asks for 1.
        FusingHeroSlotData entry = recipe->m_LstFusingSlotData[i];
        engine::Debug::Log("------- hero key require " + std::to_string(entry.m_HeroKey) +
                           " - this hero key " + std::to_string(m_HeroModel->m_HeroKey));
        // The hero itself is one of the copies of its own key.
        if (entry.m_HeroKey == m_HeroModel->m_HeroKey) entry.m_NumberRequire -= 1;
        slot->SetFusingSlotData(&entry);
    }
    // Runs after the slots were switched on and off, so the row is laid out for the ones that stay
    // visible.
    if (m_LayoutSlots) engine::Layout::RebuildNow(m_LayoutSlots->transform());
    // Has to come after the slots received their recipe data, since it reads the first slot's
    // requirement.
    AutoFillHeroToAllSlot();
}

// Collects the ids held by the slots other than the given one, so that one hero is not offered in
// two slots; the hero being raised is passed along too.
std::vector<int64_t> PanelHeroBreakthrough::GetListHeroIdFillInSlots(int slotIndexNotCountIn) const {
    return HeroMaterialPanels::IdsOutsideSlot(m_LstHeroMaterialSlot, slotIndexNotCountIn, m_HeroModel.get());
}

// Besides setting the flag, this installs the id filter on the slots again, with the same test of
// the panel reference as in Awake.
void PanelHeroBreakthrough::SetShowNameTag(bool show) {
    engine::Ref<PanelHeroBreakthrough> self(this);
    for (const auto& slot : m_LstHeroMaterialSlot) {
        if (!slot) continue;
        slot->m_ShowNameTag = show;
        slot->m_FunctionGetListHeroIdNeedFilter = [self](int index) {
            return self ? self->GetListHeroIdFillInSlots(index) : std::vector<int64_t>{};
        };
    }
}

// Fills the slot at index 0 alone; the others are left to the player. Without a hero, a first slot
// or a requirement on it, nothing changes.
void PanelHeroBreakthrough::AutoFillHeroToAllSlot() {
    if (!m_HeroModel || m_LstHeroMaterialSlot.empty() || !m_LstHeroMaterialSlot[0]) return;
    HeroMaterialSlot& first = *m_LstHeroMaterialSlot[0];
    if (!first.m_HeroModelRequire) return;
    auto fillable = HeroMaterialPanels::FillableHeroes(*m_HeroModel);
    auto candidates = HeroMaterialPanels::FitSlot(first, fillable);
    CollectionHeroHelper::SortListHeroesByLevel(candidates);
    // The requirement is held at 0 or more before the cast, as a negative number would become a
    // huge size_t. Three required with two candidates takes 2; a requirement of 0 takes none.
    const size_t take = std::min(candidates.size(), static_cast<size_t>(std::max(0, first.m_NumHeroRequire)));
    std::vector<int64_t> ids;
    for (size_t i = 0; i < take; ++i) ids.push_back(candidates[i]->m_HeroId);
    // The ids are the first ones in the order SortListHeroesByLevel leaves; PanelHeroEnable
    // reverses that order before taking.
    first.SetListHeroIdMaterial(ids);
    if (!ids.empty())
        engine::Debug::LogError("------- Fill " + std::to_string(ids.size()) + " heroes to slot 1");
    // Both sizes are unsigned, so the difference relies on FitSlot choosing its candidates from
    // fillable.
    engine::Debug::Log("-------  Sub Count lst hero can fill: " +
                       std::to_string(fillable.size() - ids.size()));
}

void PanelHeroBreakthrough::ButtonBreakthroughClick() {
    if (!m_HeroModel) return;
    std::vector<int64_t> materials;
    // When CollectMetSlots reports false, the toast appears and nothing is sent, whatever it has
    // put into materials.
    if (!HeroMaterialPanels::CollectMetSlots(m_LstHeroMaterialSlot, materials)) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_TO_AWAKE"));
        return;
    }
    // Position carries meaning here: hero 7 with materials 12 and 15 is sent as 7, 12, 15.
    std::vector<int64_t> ids{m_HeroModel->m_HeroId};
    ids.insert(ids.end(), materials.begin(), materials.end());
    engine::Debug::Log("------ Breakthrough hero " + std::to_string(m_HeroModel->m_HeroId) + " with " +
                       std::to_string(materials.size()) + " heroes");
    if (m_DataSender) m_DataSender->HeroFuse(ids);
}

void PanelHeroBreakthrough::ButtonCloseClick() { engine::Destroy(sceneObject()); }

// The click above only sends the request; using up the heroes locally happens when a caller
// invokes this, while the slots still hold their choice.
std::vector<std::shared_ptr<ItemModel>> PanelHeroBreakthrough::DeleteMaterialHeroFromInventory() {
    return HeroMaterialPanels::DeleteMaterialHeroes(m_LstHeroMaterialSlot, m_HeroModel.get());
}
