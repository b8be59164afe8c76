#pragma once
// An empty "Home2Scene" until the home hub is built: a canvas and nothing else.
namespace Home2SceneStandIn {
// Registers the scene unless a real one is registered already.
void RegisterScene();
}  // namespace Home2SceneStandIn
