#pragma once
// The reuse rule of the event rows: cell i shows model i; missing cells are made from the template
// under the container (made runs once on each new cell); cells past the models are hidden. Cells are
// never destroyed, so the list only grows. Cells destroyed elsewhere are dropped first.
#include <vector>

#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "state/models/ModelObject.h"

namespace ReusedCells {

template <class T, class MadeFn, class FillFn>
void Fill(const std::vector<ModelObject>& models, std::vector<engine::Ref<T>>& cells,
          engine::SceneObject* container, const char* templatePath, MadeFn&& made, FillFn&& fill) {
    std::erase_if(cells, [](const engine::Ref<T>& c) { return !c; });
    auto tpl = engine::Resources::LoadTemplate(templatePath);
    for (size_t i = 0; i < models.size(); ++i) {
        if (i >= cells.size()) {
            engine::SceneObject* go = tpl && container ? engine::Instantiate(tpl, container) : nullptr;
            T* cell = go ? go->Get<T>() : nullptr;
            if (!cell) return;
            made(*cell);
            cells.emplace_back(cell);
        }
        cells[i]->sceneObject()->SetActive(true);
        fill(*cells[i], models[i]);
    }
    for (size_t i = models.size(); i < cells.size(); ++i) cells[i]->sceneObject()->SetActive(false);
}

}  // namespace ReusedCells
