/*
 * Supplies the answers a component gives through its owner, with fallbacks while it is attached to
 * none.
 */
#include "engine/Component.h"

#include "engine/OwnerTable.h"
#include "engine/SceneObject.h"

namespace engine {

std::shared_ptr<detail::LiveState> detail::NewLiveState() {
    return std::allocate_shared<LiveState>(PooledAllocator<LiveState>{});
}

namespace {
// Outlives the calls, since name() returns a reference even when detached.
const std::string kNoName;
}

Transform* Component::transform() const { return m_object ? m_object->transform() : nullptr; }

const std::string& Component::name() const { return m_object ? m_object->name() : kNoName; }

std::string Component::path() const { return m_object ? m_object->path() : std::string("(detached)"); }

std::unique_ptr<Component> Component::Clone(CloneMap&) const { return nullptr; }

}  // namespace engine
