/*
 * Copies the layer name and order onto whichever of the two sorting components the object carries;
 * a missing one is skipped, and calling DoIt again applies fields changed since.
 */
#include "frame/base/LayerCanvasSetter.h"

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"

void LayerCanvasSetter::Start() { DoIt(); }

void LayerCanvasSetter::DoIt() {
    if (m_LayerName.empty()) return;
    if (auto* canvas = sceneObject()->Get<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayer(m_LayerName);
        canvas->SetSortingOrder(m_SortingOrder);
    }
    if (auto* group = sceneObject()->Get<engine::SortingGroup>()) {
        group->SetSortingLayer(m_LayerName);
        group->SetSortingOrder(m_SortingOrder);
    }
}
