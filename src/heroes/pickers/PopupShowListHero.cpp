/*
 * Shows a titled grid of hero heads to look at, with no picking. ShowUp sets the title, stores the
 * entries and chooses between the grid and the empty state; Start sets the cell filler, and the
 * entries reach the grid after a short wait. An entry pairs a hero with a flag that draws its head
 * in gray, and nothing here writes to the heroes.
 */
#include "heroes/pickers/PopupShowListHero.h"

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/PopupId.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "home/HubEntries.h"
#include "state/models/HeroModel.h"

namespace {

constexpr float kListDelay = 0.1f;

engine::Routine ShowLater(engine::Ref<PopupShowListHero> self) {
    co_await engine::WaitForSeconds{kListDelay};
    // One test covers both a popup closed during the wait and a template without a grid.
    if (self && self->m_PoolHeroes)
        self->m_PoolHeroes->setAdapter(
            std::vector<PoolItem>(self->m_LstAllItemHero.begin(), self->m_LstAllItemHero.end()), true);
}

}  // namespace

void PopupShowListHero::RegisterTemplate() {
    // The two null handlers leave out the OK and fusion buttons, so the dialog keeps just close,
    // summon and shop.
    HeroPickerTemplates::RegisterPicker<PopupShowListHero>(kTemplatePath, &PopupShowListHero::m_PoolHeroes,
                                                           HeroPickerTemplates::kSimpleHeadCellPath, nullptr,
                                                           nullptr);
}

PopupShowListHero* PopupShowListHero::ShowUp(const std::string& title,
                                             std::vector<ItemHeadHero> lstItemHero) {
    auto* popup = ShowPopup<PopupShowListHero>(kTemplatePath);
    if (!popup) return nullptr;
    popup->SetTitle(title);
    popup->m_LstAllItemHero = std::move(lstItemHero);
    // Both groups start inactive in the template, so this choice is what makes either one appear.
    const bool any = !popup->m_LstAllItemHero.empty();
    if (popup->m_GroupHeroes) popup->m_GroupHeroes->SetActive(any);
    if (popup->m_GroupNoHeroes) popup->m_GroupNoHeroes->SetActive(!any);
    return popup;
}

void PopupShowListHero::SetTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupShowListHero::Start() {
    BasePopup::Start();
    if (m_PoolHeroes)
        m_PoolHeroes->howToUseCellData([](engine::SceneObject* go, const PoolItem& data) {
            auto* head = go ? go->Get<HeroHeadSimpleUI>() : nullptr;
            const auto* entry = data.As<ItemHeadHero>();
            if (!head || !entry) return;
            head->SetHeroModel(entry->m_HeroModel.get());
            head->SetHeadGrayScale(entry->m_MakeGray);
        });
    StartCoroutine(ShowLater(engine::Ref<PopupShowListHero>(this)));
}

void PopupShowListHero::ButtonCloseClick() {
    auto closed = m_CloseClickCb;
    engine::Destroy(sceneObject());
    if (closed) closed();
}

void PopupShowListHero::ButtonSummonClick() { HubEntries::Go(TeleportEx::GateWayID::SummonScrollScene); }

void PopupShowListHero::ButtonShopClick() { Utils::LoadWorldScene(PopupId::PopupShopHome); }
