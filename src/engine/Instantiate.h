#pragma once
// Instantiation of stored templates and copies of in-scene objects. The copy is attached (under parent,
// or as a root of the active scene), then gets Awake/OnEnable when active in the hierarchy. The root
// copy is named source name + "(Clone)"; children keep their names.
#include <memory>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Types.h"

namespace engine {

// keepWorld: the template's placement is taken as world placement; else as local under parent.
SceneObject* Instantiate(const std::shared_ptr<const Template>& tpl, SceneObject* parent = nullptr,
                         bool keepWorld = false);
// Placed in the world at position with rotation rotZ degrees about z.
SceneObject* Instantiate(const std::shared_ptr<const Template>& tpl, Vec3 position, float rotZ,
                         SceneObject* parent = nullptr);
// Copies source and its subtree: each component through Clone (one that cannot be cloned is skipped
// with a warning); Refs into the subtree are remapped to the copies; active flags are kept.
SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr, bool keepWorld = false);

}  // namespace engine
