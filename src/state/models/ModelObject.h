#pragma once
// What reward lists and item cells pass around: an item model of any kind or a hero. Empty when it
// holds neither. Callers dispatch on the class with As<T>(), in whatever order they test.
#include <memory>
#include <type_traits>
#include <utility>

#include "state/items/ItemModel.h"
#include "state/models/HeroModel.h"

class ModelObject {
public:
    ModelObject() = default;
    ModelObject(std::nullptr_t) {}  // NOLINT: an empty object converts like null
    template <class T, std::enable_if_t<std::is_base_of_v<ItemModel, T>, int> = 0>
    ModelObject(std::shared_ptr<T> item) : m_Item(std::move(item)) {}  // NOLINT: any item model
    template <class T, std::enable_if_t<std::is_base_of_v<HeroModel, T>, int> = 0>
    ModelObject(std::shared_ptr<T> hero) : m_Hero(std::move(hero)) {}  // NOLINT: any hero

    explicit operator bool() const { return m_Item || m_Hero; }
    bool operator==(const ModelObject& o) const { return m_Item == o.m_Item && m_Hero == o.m_Hero; }

    // The object as T, or null when it is not one.
    template <class T>
    std::shared_ptr<T> As() const {
        if constexpr (std::is_base_of_v<HeroModel, T>) {
            return std::dynamic_pointer_cast<T>(m_Hero);
        } else {
            return std::dynamic_pointer_cast<T>(m_Item);
        }
    }
    const std::shared_ptr<ItemModel>& Item() const { return m_Item; }
    const std::shared_ptr<HeroModel>& Hero() const { return m_Hero; }

private:
    std::shared_ptr<ItemModel> m_Item;
    std::shared_ptr<HeroModel> m_Hero;
};
