/*
 * Looks up objects, components and assets attached to a template, by item name in
 * GOComponentHolder and by index in ResourceHolder. Name lookups scan the list in order, so
 * duplicates are allowed and the first one wins where a single result is asked for. A miss gives
 * null or an empty list rather than a log entry. Both holders clone themselves by copying and then
 * remapping object references.
 */
#include "lua/GOComponentHolder.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "lua/KvCoreUtils.h"

std::unique_ptr<engine::Component> GOComponentHolder::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<GOComponentHolder>(*this);
    // The plain copy still refers to the objects of the source; remapping points the items at
    // their counterparts in the clone.
    for (GameObjectItem& item : copy->m_ListHolder) map.Remap(item.m_GameObject);
    return copy;
}

// Stops at the first item with the name even if its object is missing, so a later item of the same
// name is not tried.
engine::SceneObject* GOComponentHolder::GetGameObject(const std::string& itemName) const {
    for (const GameObjectItem& item : m_ListHolder)
        if (item.name == itemName) return item.m_GameObject.get();
    return nullptr;
}

std::vector<engine::SceneObject*> GOComponentHolder::GetGameObjects(const std::string& itemName) const {
    std::vector<engine::SceneObject*> found;
    for (const GameObjectItem& item : m_ListHolder)
        if (item.name == itemName) found.push_back(item.m_GameObject.get());
    return found;
}

std::vector<engine::SceneObject*> GOComponentHolder::GetAllGameObject() const {
    std::vector<engine::SceneObject*> found;
    for (const GameObjectItem& item : m_ListHolder)
        if (item.m_GameObject) found.push_back(item.m_GameObject.get());
    return found;
}

engine::Component* GOComponentHolder::GetItemComponent(const std::string& itemName,
                                                       const std::string& componentName) const {
    return KvCoreUtils::FindComponent(GetGameObject(itemName), componentName);
}

std::vector<engine::Component*> GOComponentHolder::GetItemsComponent(const std::string& itemName,
                                                                     const std::string& componentName) const {
    std::vector<engine::Component*> found;
    for (const GameObjectItem& item : m_ListHolder)
        if (item.name == itemName && item.m_GameObject)
            found.push_back(KvCoreUtils::FindComponent(item.m_GameObject.get(), componentName));
    return found;
}

void GOComponentHolder::PrintOut() const {
    engine::Debug::Log("------ All components: " + std::to_string(m_ListHolder.size()));
    for (const GameObjectItem& item : m_ListHolder) {
        if (auto* go = item.m_GameObject.get())
            engine::Debug::Log(item.name + " : " + go->name());
        else
            engine::Debug::Log(item.name + " : (NULL)");
    }
}

namespace {
template <typename T>
T At(const std::vector<T>& list, int index) {
    // Indices start at 0: for a list of 3, index 2 gives the last entry, while 3 and -1 give T{},
    // an empty pointer or reference.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return T{};
    return list[static_cast<size_t>(index)];
}
}  // namespace

std::unique_ptr<engine::Component> ResourceHolder::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<ResourceHolder>(*this);
    // Assets stay shared between the copies; just the scene objects belong to a copy and need
    // remapping.
    for (auto& go : copy->m_ListGameObject) map.Remap(go);
    return copy;
}

std::shared_ptr<const engine::Sprite> ResourceHolder::GetSprite(int index) const {
    return At(m_ListSprite, index);
}
std::shared_ptr<const engine::AudioClip> ResourceHolder::GetAudioClip(int index) const {
    return At(m_ListAudioClip, index);
}
std::shared_ptr<const engine::Font> ResourceHolder::GetFont(int index) const { return At(m_ListFont, index); }
engine::SceneObject* ResourceHolder::GetGameObject(int index) const {
    return At(m_ListGameObject, index).get();
}
