#pragma once
// An item fee cell of the epic star panel: the item and the held number against the needed one, or with
// only a key the player's own stack of that consumable and "----".
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine
class GameItem;
class ModelObject;

class GameItemFeeEquip : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEquipUpgrade/GameItemFeeEquip";

    void SetFee(const ModelObject& fee);
    void SetKey(int itemKey);

    static void RegisterTemplate();

    engine::Ref<GameItem> gameItem;
    engine::Ref<engine::Text> txtRemain;
};
