#pragma once
// The new-event notice over the home screen: background, banner lines, the rewards on offer and a way to
// the event scene. The hub opens it for the first pending notice; closing it drops that notice, going to
// the event scene leaves it for the scene to take.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class ScrollView;
class SceneObject;
}  // namespace engine
class GameItem;
class HorizontalPoolGroup;
class ShopNotification;

class PopupNotifyNewEvent : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/NotifyNewEvent/PopupNotifyNewEvent";
    static constexpr const char* kRewardCellPath = "Prefabs/ItemInfo/GameItem";

    static PopupNotifyNewEvent* ShowUp(const std::shared_ptr<ShopNotification>& notifi);
    static void RegisterTemplate();

    void LoadData(const std::shared_ptr<ShopNotification>& notifi);
    void ButtonGoTo();
    void ClosePopup() override;

    engine::Ref<engine::SceneObject> m_TransformLoot;
    engine::Ref<engine::ScrollView> m_GoScrollView;
    engine::Ref<engine::Image> imgBgr;
    engine::Ref<engine::SceneObject> m_ParrentTextBanner;
};

// Holders of the notice's template, without behaviour of their own.
class NotifyNewEventItem : public engine::Behaviour {
public:
    engine::Ref<GameItem> m_GameItem;
};

class PanelRewardNewEvent : public engine::Behaviour {
public:
    engine::Ref<HorizontalPoolGroup> m_PoolReward;
};
