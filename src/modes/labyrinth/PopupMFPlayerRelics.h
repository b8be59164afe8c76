/*
 * Both ShowUp and ShowListRelic take shared relic records; the bag button of PopupMFSelectRelic
 * opens this popup with just the ids that have a table row, so its list can be empty but holds no
 * null.
 */
#pragma once
// The relics the player holds, as a grid of thumbnails.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/MFRelicInfo.h"

namespace engine {
class SceneObject;
}
class GridPoolGroup;

class PopupMFPlayerRelics : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFPlayerRelics";

    static void RegisterTemplate();
    // Under the top canvas.
    static PopupMFPlayerRelics* ShowUp(const std::vector<std::shared_ptr<MFRelicInfo>>& lstRelicInfo);

    void Awake() override;
    void ShowListRelic(const std::vector<std::shared_ptr<MFRelicInfo>>& lstRelicInfo);
    void ButtonCloseClick();

    engine::Ref<GridPoolGroup> m_PoolCard;
    engine::Ref<engine::SceneObject> m_GoBoxRelics;
    engine::Ref<engine::SceneObject> m_GoBoxNoRelics;
    // Empty until a caller assigns it; the bag button of PopupMFSelectRelic leaves it unset.
    std::function<void()> m_CloseCb;
};
