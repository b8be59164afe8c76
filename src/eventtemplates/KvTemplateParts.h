#pragma once
// Parts the built-in panel templates of the event host share.
#include <string>

namespace engine {
class TreeBuilder;
}  // namespace engine

namespace KvTemplateParts {

// A child "Scroll" filling the panel: a vertical scroll view whose content ("Scroll/Viewport/Content")
// stacks its children from the top, 10 apart, and grows with them.
void StackedScroll(engine::TreeBuilder& b);

// Gives the progress bar at node slider (at path from the template root, built by
// FrameTemplates::ProgressBarFill) the house track and fill faces.
void BarFaces(engine::TreeBuilder& slider, const std::string& path);

}  // namespace KvTemplateParts
