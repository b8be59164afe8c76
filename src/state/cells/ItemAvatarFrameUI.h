/*
 * Declares a cell view that keeps one shared avatar-frame item, so that a tap can hand the same
 * item to whoever set the callback.
 */
#pragma once
// The avatar-frame view of an item cell: the frame over its background.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
class ItemAvatarFrame;

class ItemAvatarFrameUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemAvatarFrame>)>;

    // A null item is kept but leaves the pictures unchanged.
    void SetItemAvatarFrame(std::shared_ptr<ItemAvatarFrame> itemAvatarFrame);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    // Does nothing until a callback is set.
    void OnItemClick();

    engine::Ref<engine::Image> m_ImageAvatarFrame;
    engine::Ref<engine::Image> m_ImageAvatarFrameBgr;
    std::shared_ptr<ItemAvatarFrame> m_ItemAvtFrame;
    ClickCallback m_ClickCallback;
};
