/*
 * Answers which layout roles a component's dynamic type plays, caching the dynamic_cast results in
 * a small table per thread, so no lock is needed.
 */
#include "engine/LayoutKind.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace engine {

// The component must not be null. The reference points into the cache, and a call for another type
// that shares the slot overwrites it, so read the flags before asking about another component.
const LayoutKind& LayoutKindOf(Component* c) {
    // Direct-mapped by the type's address; a clash only means working the kind out again.
    struct Slot {
        const std::type_info* type = nullptr;
        LayoutKind kind;
    };
    thread_local std::array<Slot, 256> slots;
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % slots.size()];
    if (slot.type == type) return slot.kind;
    slot.type = type;
    slot.kind.behaviour = dynamic_cast<Behaviour*>(c) != nullptr;
    slot.kind.element = dynamic_cast<LayoutElement*>(c) != nullptr;
    slot.kind.text = dynamic_cast<Text*>(c) != nullptr;
    slot.kind.image = dynamic_cast<Image*>(c) != nullptr;
    slot.kind.group = dynamic_cast<LayoutGroup*>(c) != nullptr;
    slot.kind.fitter = dynamic_cast<ContentSizeFitter*>(c) != nullptr;
    return slot.kind;
}

}  // namespace engine
