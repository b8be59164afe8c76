#pragma once
// A reward cell with the item's name that removes itself after fading out.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class GameItem;
class ItemModel;

class ItemBonusShow : public engine::Behaviour {
public:
    // The item in colour and its name.
    void FillData(const std::shared_ptr<ItemModel>& item);
    // Starts the fade: percent falls by 0.05 a frame and the cell's object is destroyed at 0.
    void HiddenAllUI();
    void Update() override;

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::Text> m_TextName;
    bool m_StartEffect = false;
    float percent = 1.f;
};
