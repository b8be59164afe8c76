/*
 * Lists a travel path's nodes from its root's children and can move them under a new root.
 * cloneObject moves what path_objs holds, so createPath has to run first.
 */
#include "events/travel/PathEditor.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void PathEditor::createPath() {
    path_objs.clear();
    engine::SceneObject* root = sceneObject();
    for (int i = 0; i < root->childCount(); ++i) path_objs.emplace_back(root->GetChild(i));
}

PathEditor* PathEditor::cloneObject() {
    engine::SceneObject* root = sceneObject();
    engine::SceneObject* copy = engine::Instantiate(*root, root->parent());
    if (!copy) return nullptr;
    engine::Transform* rect = copy->transform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    while (copy->childCount() > 0) engine::DestroyImmediate(copy->GetChild(copy->childCount() - 1));
    // The nodes move before the old root is destroyed, because destroying it would take its
    // remaining children along.
    for (const auto& node : path_objs)
        if (node) node->SetParent(copy);
    copy->SetName(root->name());
    auto* path = copy->Get<PathEditor>();
    if (path) path->createPath();
    engine::Destroy(root);
    return path;
}
