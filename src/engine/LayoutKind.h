#pragma once
// What layout asks of a component (a behaviour, a layout element, a text, ...), worked out once per
// dynamic type: a dynamic_cast walks the type's bases comparing their names on every call, and layout
// asks it of every component of every rectangle it visits.
namespace engine {

class Component;

struct LayoutKind {
    bool behaviour = false;
    bool element = false;
    bool text = false;
    bool image = false;
    bool group = false;
    bool fitter = false;
};

const LayoutKind& LayoutKindOf(Component* component);

}  // namespace engine
