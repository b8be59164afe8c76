/*
 * Places hero figures at the positions of the slot objects under tf_monter. Init walks the list
 * and calls SetHero for each entry, which hides the slot's own first child and creates a figure at
 * the position given by GetSlotPosition.
 */
#include "modes/tower/PanelMonter.h"

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/CanvasHeroPrefab.h"
#include "state/models/HeroModel.h"

void PanelMonter::Init(const std::vector<std::shared_ptr<HeroModel>>* lstMonter) {
    if (!tf_monter) return;
    // A null list hides every slot; otherwise the shorter of list and slots sets how many are
    // filled.
    if (!lstMonter) {
        for (int i = 0; i < tf_monter->childCount(); ++i) tf_monter->GetChild(i)->SetActive(false);
        return;
    }
    for (size_t i = 0; i < lstMonter->size() && static_cast<int>(i) < tf_monter->childCount(); ++i) {
        tf_monter->GetChild(static_cast<int>(i))->SetActive(true);
        SetHero((*lstMonter)[i], static_cast<int>(i));
    }
}

void PanelMonter::SetHero(std::shared_ptr<HeroModel> heroModel, int slotIndex) {
    engine::Debug::Log("--------Add hreo to slot: " + std::to_string(slotIndex));
    if (tf_monter && slotIndex >= 0 && slotIndex < tf_monter->childCount()) {
        engine::SceneObject* slot = tf_monter->GetChild(slotIndex);
        if (slot->childCount() > 0) slot->GetChild(0)->SetActive(false);
    }
    // The figure is created with the panel's object, not the slot, so it has to be given the
    // slot's anchored position explicitly.
    engine::SceneObject* go =
        Utils::LoadPrefabAndInstantiate(HeroPrefabDragDrop::kTemplatePath, sceneObject());
    auto* figure = go ? go->Get<HeroPrefabDragDrop>() : nullptr;
    if (!figure) return;
    go->transform()->SetAnchoredPosition(GetSlotPosition(slotIndex));
    figure->m_SlotIndex = slotIndex;
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    // The sorting index falls as the slot rises: slot 0 gets 19 and slot 4 gets 15.
    figure->SetHeroModel(std::move(heroModel), false, kTopSortingIndex - slotIndex,
                         canvas ? canvas->sortingLayer() : std::string());
}

engine::Vec2 PanelMonter::GetSlotPosition(int slotIndex) const {
    const int count = tf_monter ? tf_monter->childCount() : 0;
    if (slotIndex < 0 || slotIndex >= count) {
        engine::Debug::Log("----- Hero slot index exceed number slot: " + std::to_string(slotIndex) + "/" +
                           std::to_string(count));
        // An index out of range is logged and yields the origin, so SetHero still creates its
        // figure there.
        return {0, 0};
    }
    return tf_monter->GetChild(slotIndex)->transform()->anchoredPosition();
}
