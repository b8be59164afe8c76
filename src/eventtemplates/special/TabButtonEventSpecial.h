#pragma once
// A tab of the special-event popup: the shared tab with the event's icon.
#include <memory>

#include "engine/Ref.h"
#include "frame/widgets/TabButton.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class TabButtonEventSpecial : public TabButton {
public:
    engine::Ref<engine::Image> m_ImageIconEvent;

    void SetImageEvent(std::shared_ptr<const engine::Sprite> sprite);

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
