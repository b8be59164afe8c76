#pragma once
// A cell of the forge grid: the piece with its count and a red dot when enough material is held.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class ItemEquipment;
class ItemEquipmentUI;

class CellItemForge : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Forge/CellItemForge";

    // Shows the piece with its count, and the red dot when canForge.
    void SetItem(std::shared_ptr<ItemEquipment> item, bool canForge);
    void SetClickCallback(std::function<void(std::shared_ptr<ItemEquipment>)> callback);

    static void RegisterTemplate();

    engine::Ref<ItemEquipmentUI> m_ItemEquipmentUI;
    engine::Ref<engine::SceneObject> m_GoNotify;
};
