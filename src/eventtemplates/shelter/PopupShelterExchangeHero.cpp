/*
 * Fills the exchange popup from an offer and turns the player's hero choices into a list of ids
 * for the submit callback. SetData builds the hero inputs and consumable rows and gives each input
 * a filter that asks ChosenElsewhere what the other inputs hold. ButtonSubmitClick walks the same
 * inputs again before it calls m_SubmitClickCb. SetData has to run before a submit, since it fills
 * the lists and the sufficiency flag the submit relies on.
 */
#include "eventtemplates/shelter/PopupShelterExchangeHero.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "items/fusion/HeroMaterialInput.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemMaterial.h"

// Returns null when the prefab cannot be instantiated or lacks the component, so a caller that
// sets m_SubmitClickCb on the result has to check it first.
PopupShelterExchangeHero* PopupShelterExchangeHero::ShowUp(const KvHeroExchangeElement& element) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    auto* popup = go ? go->Get<PopupShelterExchangeHero>() : nullptr;
    if (popup) popup->SetData(element);
    return popup;
}

void PopupShelterExchangeHero::SetData(const KvHeroExchangeElement& element) {
    _element = element;
    if (m_TitleReward) m_TitleReward->SetText(I2LanguagesHelper::GetTranslation("LBL_TITLE_REWARD"));
    if (m_TitleReq) m_TitleReq->SetText(I2LanguagesHelper::GetTranslation("MSG_CHOOSE_MATERIAL"));
    if (m_ActionLabel) m_ActionLabel->SetText(element.m_StrAction);
    auto reward = BonusModel::ParseBonusPreview(element.m_ListDataReward);
    EventUtils::FillListItemModelToListGameItem2(reward ? reward->ToListModelObject(false) : std::vector<ModelObject>{},
                                                 m_TfRewards.get(), 1, false);
    _listHeroMaterialInput.clear();
    _listItemMaterial.clear();
    // Starts true so that an offer without consumables passes. One short row then keeps it false
    // until the next SetData: rows true, false, true end in false.
    _hasEnoughItemMaterial = true;
    if (!m_TfRequires) return;
    engine::Ref<PopupShelterExchangeHero> self(this);
    for (const HeroMaterialRequirement& req : KvShelterMissionEvent::ReadHeroRequirements(element.m_ListDataHeroRequire)) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(HeroMaterialInput::kTemplatePath, m_TfRequires.get());
        auto* input = go ? go->Get<HeroMaterialInput>() : nullptr;
        if (!input) continue;
        input->SetHeroRequirement(req);
        // A hero taken by another requirement is not offered again.
        engine::Ref<HeroMaterialInput> inputRef(input);
        // Runs when the input asks, not here, so it sees heroes picked later. It captures Refs
        // instead of raw pointers, and a popup that is gone yields an empty filter.
        input->m_FunctionGetListHeroIdNeedFilter = [self, inputRef] {
            return self ? self->ChosenElsewhere(inputRef.get()) : std::vector<int64_t>{};
        };
        _listHeroMaterialInput.emplace_back(input);
    }
    auto items = BonusModel::ParseBonusPreview(element.m_ListDataItemRequire);
    for (const ModelObject& model : items ? items->ToListModelObject(false) : std::vector<ModelObject>{}) {
        if (!model.Item()) continue;
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kItemMaterialPath, m_TfRequires.get());
        auto* row = go ? go->Get<ItemMaterial>() : nullptr;
        if (!row) continue;
        row->SetItemRequirement(model.Item()->m_ItemKey, model.Item()->GetNumber());
        // Every row must be sufficient, not only the last one.
        _hasEnoughItemMaterial = _hasEnoughItemMaterial && row->HasEnoughMaterial();
        _listItemMaterial.emplace_back(row);
    }
}

// The asking input is left out so that its own heroes are not filtered from it: with inputs
// holding {5} and {9}, the first one gets {9}.
std::vector<int64_t> PopupShelterExchangeHero::ChosenElsewhere(const HeroMaterialInput* input) const {
    std::vector<int64_t> ids;
    for (const auto& other : _listHeroMaterialInput)
        if (other && other.get() != input)
            ids.insert(ids.end(), other->m_LstInsertedMaterialHeroId.begin(), other->m_LstInsertedMaterialHeroId.end());
    return ids;
}

void PopupShelterExchangeHero::ButtonSubmitClick() {
    if (!_hasEnoughItemMaterial) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    // Ids are joined in input order with no mark of the requirement they fill: {5, 9} and {12}
    // become {5, 9, 12}.
    std::vector<int64_t> chosen;
    for (const auto& input : _listHeroMaterialInput) {
        if (!input) continue;
        if (!input->IsHeroFillInMetTheRequirement()) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CHOOSE_MATERIAL"));
            return;
        }
        for (int64_t id : input->m_LstInsertedMaterialHeroId) {
            // Filled before the filter could see it (the same hero in two inputs): not sent twice.
            if (std::find(chosen.begin(), chosen.end(), id) != chosen.end()) {
                Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CHOOSE_MATERIAL"));
                return;
            }
            chosen.push_back(id);
        }
    }
    // Reached only when the checks above pass, so a refused submit leaves the popup open for
    // another choice. The callback is optional and runs before the popup closes.
    if (m_SubmitClickCb) m_SubmitClickCb(chosen);
    ClosePopup();
}

void PopupShelterExchangeHero::ButtonCloseClick() { ClosePopup(); }
