/*
 * Registers list panel templates and links template ids to the code that fills their panels.
 * RegisterListPanel describes the tree of a panel type T, which must have the members
 * m_BoxEventInfo and m_PoolGroup. PanelRow registers the other half: when a detail arrives, it
 * finds the panel on the object, checks the detail's type and calls the given load operation.
 */
#pragma once
// What the built-in event panel templates share: the list panel's tree and the template-table row.
#include <functional>
#include <memory>
#include <string>

#include "engine/LayoutElement.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/PopupGameEvents.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"

namespace EventPanelBuild {

constexpr engine::Vec2 kPanelSize{720, 1000};
// The width is also the width of the list, so a 540 wide row fills the list from edge to edge.
constexpr engine::Vec2 kRowSize{540, 160};

// A list panel: the header on top, the recycling list of rows below it.
template <class T>
inline void RegisterListPanel(const char* path, const char* const* rowPaths, size_t rowCount,
                              std::function<void(engine::TreeBuilder&)> extra = {}) {
    // Captures by value, but for rowPaths that copies the pointer and not the array. The array
    // must therefore live as long as the registered template.
    engine::Templates::Register(path, [=](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize).Add<T>();
        b.Ref(&T::m_BoxEventInfo, "BoxGameEventInfo").Ref(&T::m_PoolGroup, "ListRewards");
        BoxGameEventInfo::BuildChild(b, "BoxGameEventInfo");
        // Reads the first path without looking at rowCount, so at least one row path is required.
        VerticalPoolGroupTemplates::ListChild(b, "ListRewards", {0, -110}, {kRowSize.x, 760}, kRowSize,
                                              rowPaths[0]);
        b.Link("ListRewards", [rowPaths, rowCount](engine::SceneObject* list) {
            auto* pool = list->Get<VerticalPoolGroup>();
            if (!pool) return false;
            // PanelAccumulatedEvent looks for this element on the list when it sets the height for
            // a sub event.
            list->Add<engine::LayoutElement>();
            // Replaces whatever the list held with all row templates in the order given;
            // RowTemplateOf counts on that order.
            pool->m_CellPrefabs.clear();
            for (size_t i = 0; i < rowCount; ++i)
                pool->m_CellPrefabs.push_back(engine::Resources::LoadTemplate(rowPaths[i]));
            return true;
        });
        // Runs last, so the extra step can refer to the header and list children by name.
        if (extra) extra(b);
    });
}

// A template-table row: the panel of that template filled by its load operation.
template <class Panel, class Detail, class Load>
inline void PanelRow(int templateId, const char* path, Load load) {
    PopupGameEvents::RegisterPanel(templateId, path,
                                   [load](engine::SceneObject* go, std::shared_ptr<GameEventData> detail,
                                          const std::string&, bool refresh) {
                                       auto* panel = go ? go->Get<Panel>() : nullptr;
                                       auto typed = std::dynamic_pointer_cast<Detail>(detail);
                                       // A detail of another type turns into null in the cast, and
                                       // the load is skipped; load operations can rely on a
                                       // non-null detail.
                                       if (panel && typed) load(*panel, std::move(typed), refresh);
                                   });
}

}  // namespace EventPanelBuild
