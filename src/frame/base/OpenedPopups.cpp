/*
 * Reports each live popup once, by comparing the popups found now with the references kept from
 * earlier calls.
 */
#include "frame/base/OpenedPopups.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "frame/base/BasePopup.h"

std::vector<std::string> OpenedPopups::TakeNew() {
    // Closed popups leave null references; dropping them keeps the list from growing.
    std::erase_if(m_seen, [](const engine::Ref<BasePopup>& r) { return !r; });
    std::vector<std::string> names;
    for (BasePopup* p : engine::SceneObject::FindAll<BasePopup>()) {
        if (std::any_of(m_seen.begin(), m_seen.end(), [p](const auto& r) { return r.get() == p; })) continue;
        m_seen.emplace_back(p);
        std::string name = p->sceneObject()->name();
        // The cut runs to the end: "PopupShop(Clone)" becomes "PopupShop".
        if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
        names.push_back(name);
    }
    return names;
}
