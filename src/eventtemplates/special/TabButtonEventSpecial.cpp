#include "eventtemplates/special/TabButtonEventSpecial.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

void TabButtonEventSpecial::SetImageEvent(std::shared_ptr<const engine::Sprite> sprite) {
    if (m_ImageIconEvent) m_ImageIconEvent->SetSprite(std::move(sprite));
}

std::unique_ptr<engine::Component> TabButtonEventSpecial::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<TabButtonEventSpecial>(*this);
    // The copy belongs to no bar until one takes it; its own Awake binds its button.
    copy->m_TabClickCallback = nullptr;
    map.Remap(copy->m_GoOn);
    map.Remap(copy->m_GoOff);
    map.Remap(copy->m_ImageIconEvent);
    return copy;
}
