/*
 * Disables the one referenced image at start, if it is set; a clone passes its reference through
 * the clone map.
 */
#include "frame/widgets/AutoDisableComponent.h"

#include "engine/Image.h"

void AutoDisableComponent::Start() {
    if (m_Image) m_Image->SetEnabled(false);
}

std::unique_ptr<engine::Component> AutoDisableComponent::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<AutoDisableComponent>(*this);
    map.Remap(copy->m_Image);
    return copy;
}
