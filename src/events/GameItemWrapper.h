#pragma once
// The sized holder of one item cell that the event rows make ("Prefabs/KvEvent/GameItemWrapper"): its
// side follows the cell's scale, so layouts space scaled cells by their real size.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
class TreeBuilder;
}  // namespace engine
class GameItem;
class ModelObject;

class GameItemWrapper : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/GameItemWrapper";
    // The side of an unscaled item cell.
    static constexpr float SIZE_ORIGIN = 92.0f;

    static void RegisterTemplate();

    // Takes its own rectangle; nothing else happens when created or each frame.
    void Awake() override;

    void SetItem(const ModelObject& itemModel, bool grayScale, bool checkOn);
    void SetScale(float scale);

    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<GameItem> m_GameItem;
};
