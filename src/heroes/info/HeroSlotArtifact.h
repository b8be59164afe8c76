#pragma once
// The artifact slot of the equipment tab: the worn artifact's cell and a red dot lit when the bag holds
// an unused artifact of a greater type, or of the same type with more stars.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace engine {
class SceneObject;
}
class ItemArtifact;
class ItemArtifactUI;

class HeroSlotArtifact : public engine::Behaviour {
public:
    static constexpr float kCheckInterval = 0.2f;

    HeroSlotArtifact();

    void Update() override;

    void SetItemArtifact(int64_t heroId, std::shared_ptr<ItemArtifact> item);
    // The same without changing the owner.
    void SetItemArtifactV2(std::shared_ptr<ItemArtifact> item);
    void SetSlotClickCallback(std::function<void(HeroSlotArtifact*)> cb) { m_OnClickCb = std::move(cb); }
    void OnSlotClick();
    void CheckBetterItem();

    engine::Ref<ItemArtifactUI> m_ArtifactUI;
    engine::Ref<engine::SceneObject> m_GoItemArtifact;
    engine::Ref<engine::SceneObject> m_GoNotification;
    int64_t m_HeroId = -1;
    std::shared_ptr<ItemArtifact> m_ItemArtifact;
    std::function<void(HeroSlotArtifact*)> m_OnClickCb;
    ActionRepeatTimer m_TimerCheckBetterItem;
};
