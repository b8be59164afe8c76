/*
 * Builds an effect inside a pooled container and links the effect's timed callback to it, so that
 * the callback can return the container. Sorting applies to the container's group, which is
 * fetched or added on first use; the setters therefore work before Start.
 */
#include "battle/units/PrefabsEffect.h"

#include "battle/BattleResourceHelper.h"
#include "battle/units/PrefabEffectCallBack.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"

engine::SortingGroup& PrefabsEffect::EnsureSortingGroup() {
    if (!sortingGroup) {
        auto* group = sceneObject()->Get<engine::SortingGroup>();
        if (!group) group = sceneObject()->Add<engine::SortingGroup>();
        sortingGroup = engine::Ref<engine::SortingGroup>(group);
    }
    return *sortingGroup;
}

void PrefabsEffect::Start() { EnsureSortingGroup(); }

void PrefabsEffect::SetLayerOrder(int orderInLayer) { EnsureSortingGroup().SetSortingOrder(orderInLayer); }

void PrefabsEffect::SetSortingLayer(const std::string& sortingLayer) {
    EnsureSortingGroup().SetSortingLayer(sortingLayer);
}

bool PrefabsEffect::LoadPrefabEffect(const std::string& m_PathPrefab, const std::string& keyToPool) {
    // The pool key is stored before loading, so it is set even when the load fails.
    m_ItemIdentity = keyToPool;
    engine::SceneObject* effect = BattleResourceHelper::LoadEffectSkillPrefab(m_PathPrefab, m_GoScale.get());
    if (!effect) return false;
    // A camera found under the container selects the camera form of the callback. Without a
    // matching callback nothing is linked, yet the result is still true.
    if (sceneObject()->FindInChildren<engine::Camera>(true)) {
        if (auto* cb = effect->FindInChildren<PrefabCameraEffectCallBack>(true)) {
            cb->mCallBack = engine::Ref<PrefabsEffect>(this);
        }
    } else if (auto* cb = effect->FindInChildren<PrefabEffectCallBack>(true)) {
        cb->mCallBack = engine::Ref<PrefabsEffect>(this);
    }
    return true;
}
