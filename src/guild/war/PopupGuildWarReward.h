#pragma once
// The guild-war reward preview (2108): the rewards of a won war as item cells.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}

class PopupGuildWarReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildWarReward";
    static constexpr const char* kGameItemPath = "Prefabs/ItemInfo/GameItem";

    static PopupGuildWarReward* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick();

    engine::Ref<engine::SceneObject> m_TfRewardWin;
};
