#pragma once
// Parts the built-in panel templates of the event host share.
namespace engine {
class TreeBuilder;
}  // namespace engine

namespace KvTemplateParts {

// A child "Scroll" filling the panel: a vertical scroll view whose content ("Scroll/Viewport/Content")
// stacks its children from the top, 10 apart, and grows with them.
void StackedScroll(engine::TreeBuilder& b);

}  // namespace KvTemplateParts
