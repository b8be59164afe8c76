#pragma once
// One offer of a chest shop: its goods, its price and the buy button (which tells the shop, event 24).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class DataCellShopChest;
class GameItem;

class CellShopChest : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/CellShopChest";
    static constexpr const char* kChestAtlas = "BraveTrial";
    static constexpr float kItemScale = 0.8f;
    static void RegisterTemplate();

    void SetData(const DataCellShopChest& data, int64_t level);
    void OpenChestOfCell();

    engine::Ref<engine::SceneObject> m_BtnOpen;
    engine::Ref<engine::Text> m_TxtCoin;
    engine::Ref<engine::SceneObject> m_parent;
    engine::Ref<engine::Image> m_ImageCoin;
    engine::Ref<engine::Image> m_ImageChest;
    int64_t numberCost = 0;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItem;
    int64_t levelChest = 0;
    int64_t indexCell = 0;
};
