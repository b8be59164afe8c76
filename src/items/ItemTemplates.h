#pragma once
// The item screens' built-in templates: one registration for the app, and the pieces several of them
// share (the where-to-get-it panel, the recycling item grid).
#include <string>

#include "engine/Types.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine

namespace ItemTemplates {

// Every template and scene of the item screens.
void RegisterAll();

// A panel named after the last part of at, with a show tween and a vertical scroll view of rows
// ("<at>/ScrollView/Viewport/Content").
void BuildDropPanel(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position, engine::Vec2 size);
// A scroll view named after the last part of at carrying a GridPoolGroup of item cells (the template at
// cellPath), columns cells a row.
void BuildItemGrid(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position, engine::Vec2 size,
                   const std::string& cellPath, int columns);

// Shows panel and plays its show tween with the scroll view above container off until the tween ends.
void ShowPanelWithScrollOff(engine::SceneObject* panel, engine::SceneObject* container);

}  // namespace ItemTemplates
