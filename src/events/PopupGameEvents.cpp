#include "events/PopupGameEvents.h"

#include <map>

#include "content/ResourceHelper.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "state/models/ModelObject.h"

int PopupGameEvents::m_IdTab = [] {
    engine::RegisterShutdownHook([] { PopupGameEvents::m_IdTab = 0; });
    return 0;
}();
int PopupGameEvents::m_IdTabEvent = -1;

// Least forms until the host lands: the panels reach the host only through these.
namespace {
std::map<int, std::pair<std::string, PopupGameEvents::PanelLoader>>& PanelTable() {
    static std::map<int, std::pair<std::string, PopupGameEvents::PanelLoader>> table;
    return table;
}
}  // namespace

void PopupGameEvents::RegisterPanel(int templateId, std::string templatePath, PanelLoader load) {
    PanelTable()[templateId] = {std::move(templatePath), std::move(load)};
}

PopupGameEvents* PopupGameEvents::Find() { return engine::SceneObject::FindFirst<PopupGameEvents>(); }

void PopupGameEvents::Start() { BaseScene::Start(); }

void PopupGameEvents::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
}

void PopupGameEvents::RefreshEvent() { isRefresh = true; }

std::shared_ptr<engine::Sprite> PopupGameEvents::LoadEventSprite(const std::string& path) {
    if (path.empty() || !engine::Resources::IsSafePath(path)) return nullptr;
    return engine::Resources::TryLoad<engine::Sprite>(path);
}

void PopupGameEvents::LoadEventSkeleton(engine::CanvasSkeleton* skeletonGraphic, const std::string& path) {
    if (skeletonGraphic && !path.empty() && engine::Resources::IsSafePath(path))
        ResourceHelper::LoadEventSkeleton(*skeletonGraphic, path);
}

std::string PopupGameEvents::GetPathIconMaterial(const std::shared_ptr<ModelObject>& item) {
    return item && item->Item() ? "Images/Item/" + std::to_string(item->Item()->m_ItemKey) : "";
}
