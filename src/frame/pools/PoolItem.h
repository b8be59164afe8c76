#pragma once
// One item of a recycling list: any copyable value, shared by every copy of the item. Two items are
// equal when they hold the same type and, for types with ==, equal values; for other types, the same
// stored value (an item and its copies). Models handed over as shared_ptr compare by identity: two
// pointers are equal when they point to the same model.
#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

class PoolItem {
public:
    // The empty item (null).
    PoolItem() = default;
    template <class T>
    requires(!std::same_as<std::decay_t<T>, PoolItem>)
        PoolItem(T value)  // implicit: lists are built from plain values
        : m_value(std::make_shared<const std::decay_t<T>>(std::move(value))),
          m_type(&typeid(std::decay_t<T>)),
          m_equals(&Equals<std::decay_t<T>>) {}

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }

    // The value when the item holds a T, else null.
    template <class T>
    const T* As() const {
        return m_type && *m_type == typeid(T) ? static_cast<const T*>(m_value.get()) : nullptr;
    }

    friend bool operator==(const PoolItem& a, const PoolItem& b) {
        if (!a.m_value || !b.m_value) return a.m_value == b.m_value;
        if (*a.m_type != *b.m_type) return false;
        return a.m_value == b.m_value || a.m_equals(a.m_value.get(), b.m_value.get());
    }

private:
    template <class T>
    static bool Equals(const void* a, const void* b) {
        if constexpr (std::equality_comparable<T>)
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        else
            return false;
    }

    std::shared_ptr<const void> m_value;
    const std::type_info* m_type = nullptr;
    bool (*m_equals)(const void*, const void*) = nullptr;
};
