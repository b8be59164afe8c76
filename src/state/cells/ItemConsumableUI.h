#pragma once
// The consumable view of an item cell: the icon by key, a short count ("12.35K", "1.5M") and a check or
// lock mark.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemConsumable;

class ItemConsumableUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemConsumable>)>;

    // Empty count for a negative number.
    void SetItemConsumable(std::shared_ptr<ItemConsumable> item);
    // 0: the lock mark, 1: no mark, 2: the green tick; other values change nothing. Needs m_ImageCheck.
    void SetCheckOrLock(int typeCheck);
    // The item picture; both forms take the resource look-up's grey material.
    void SetItemGrayScale(bool on);
    void SetItemGrayScaleInScrollview(bool on);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick();

    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::Image> m_ImageCheck;  // may be absent
    engine::Ref<engine::Text> m_TextNumber;
    std::shared_ptr<ItemConsumable> m_ItemConsumable;
    ClickCallback m_ClickCallback;
};
