/*
 * Declares two behaviours whose public lists are filled from outside and read through lookups: one
 * pairs names with scene objects, the other holds assets and objects by position. Scene objects
 * are held by Ref and handed out as raw pointers, while assets are shared_ptr, so a caller can
 * keep an asset alive but must not assume the same of an object.
 */
#pragma once
// Components templates carry for their scripts: named objects, and lists of assets by index.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine {
// Declared only: shared_ptr members can be held and passed on without the full types.
class AudioClip;
class Font;
class Sprite;
}  // namespace engine

// Names need not be unique, and m_GameObject may be empty.
struct GameObjectItem {
    engine::Ref<engine::SceneObject> m_GameObject;
    std::string name;
};

class GOComponentHolder : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    engine::SceneObject* GetGameObject(const std::string& itemName) const;
    // Missing objects are listed as null.
    std::vector<engine::SceneObject*> GetGameObjects(const std::string& itemName) const;
    // Unset objects are left out, so positions need not match m_ListHolder.
    std::vector<engine::SceneObject*> GetAllGameObject() const;
    engine::Component* GetItemComponent(const std::string& itemName, const std::string& componentName) const;
    // The body calls go->Get<T>(), which is why SceneObject.h is included in full here.
    template <typename T>
    T* GetItemComponent(const std::string& itemName) const {
        engine::SceneObject* go = GetGameObject(itemName);
        return go ? go->Get<T>() : nullptr;
    }
    // Items without an object are skipped, so the result can be shorter than that of
    // GetGameObjects.
    std::vector<engine::Component*> GetItemsComponent(const std::string& itemName,
                                                      const std::string& componentName) const;
    void PrintOut() const;

    std::vector<GameObjectItem> m_ListHolder;
};

class ResourceHolder : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    std::shared_ptr<const engine::Sprite> GetSprite(int index) const;
    std::shared_ptr<const engine::AudioClip> GetAudioClip(int index) const;
    std::shared_ptr<const engine::Font> GetFont(int index) const;
    engine::SceneObject* GetGameObject(int index) const;

    std::vector<std::shared_ptr<const engine::Sprite>> m_ListSprite;
    std::vector<std::shared_ptr<const engine::AudioClip>> m_ListAudioClip;
    std::vector<std::shared_ptr<const engine::Font>> m_ListFont;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGameObject;
};
