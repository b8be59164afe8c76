#pragma once
// The built-in templates of the labyrinth floor: the world root with its camera, slots, figures,
// potions, the portal, boss tags and ground pieces.
namespace engine {
class SceneObject;
}

namespace MFFloorTemplates {

void RegisterAll();

// A copy of the stored template under parent; null when it is not registered.
engine::SceneObject* Make(const char* path, engine::SceneObject* parent);

}  // namespace MFFloorTemplates
