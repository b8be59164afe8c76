#pragma once
// One reward of a campaign-pass row: the item, the lock over a premium reward (tapping it tells the
// player to buy the pass) and the received tick.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine
class GameItem;
class ModelObject;

class KvDauDanhTrangItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvDauDanhTrangItem";
    static constexpr const char* kLockToastVi = "Mua gói để mở khóa";
    static constexpr const char* kLockToastEn = "Buy package to unlock";

    // Puts the item cell under the item, below the lock and the tick.
    void Awake() override;
    void SetItem(const ModelObject& item);
    void SetLock(bool lockOn);
    void SetCollected(bool collected);
    void OnLockClick();

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::SceneObject> m_GoClickLock;
    engine::Ref<engine::SceneObject> m_GoTickCollected;
};
