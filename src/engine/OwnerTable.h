#pragma once
// Engine internal: what the routines, timers and tweens keep per owner key, in one flat table (open
// addressing, linear probing): finding an owner's entry is one hash and a short probe in an array of
// keys, with no node per owner to allocate or free. The null key is a key like any other. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine::detail {

// A list whose first N elements live in the list itself: an owner's one routine or timer needs no
// allocation of its own.
template <typename T, size_t N = 1>
class InlineList {
public:
    InlineList() = default;
    InlineList(InlineList&& other) noexcept { *this = std::move(other); }
    InlineList& operator=(InlineList&& other) noexcept {
        for (size_t i = 0; i < N; ++i) m_inline[i] = std::exchange(other.m_inline[i], T{});
        m_more = std::exchange(other.m_more, {});
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](size_t i) { return i < N ? m_inline[i] : m_more[i - N]; }
    const T& operator[](size_t i) const { return i < N ? m_inline[i] : m_more[i - N]; }
    T& back() { return (*this)[m_size - 1]; }

    void push_back(T value) {
        if (m_size < N)
            m_inline[m_size] = std::move(value);
        else
            m_more.push_back(std::move(value));
        ++m_size;
    }
    void pop_back() {
        if (m_size > N)
            m_more.pop_back();
        else
            m_inline[m_size - 1] = T{};
        --m_size;
    }
    // Keeps the order of the rest.
    void EraseAt(size_t i) {
        for (; i + 1 < m_size; ++i) (*this)[i] = std::move((*this)[i + 1]);
        pop_back();
    }
    // The last element takes the place of element i.
    void SwapOut(size_t i) {
        if (i + 1 < m_size) (*this)[i] = std::move(back());
        pop_back();
    }
    // The index of the first element equal to value, or size().
    template <typename U>
    size_t IndexOf(const U& value) const {
        size_t i = 0;
        while (i < m_size && !((*this)[i] == value)) ++i;
        return i;
    }

private:
    T m_inline[N]{};
    std::vector<T> m_more;
    size_t m_size = 0;
};

// An allocator for the engine's many small records of one size (a routine's task, a tween's state):
// freed blocks are kept on a list and handed out again, so records that come and go by the thousand
// stay together and leave no holes among the scene's objects. The blocks are never given back.
// Blocks of one at a time come from the pool (allocate_shared asks no more).
#if defined(__SANITIZE_ADDRESS__)
#define KESTROW_POOLS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROW_POOLS_OFF 1
#endif
#endif

template <typename T>
struct PooledAllocator {
    using value_type = T;
    PooledAllocator() = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(size_t n) {
        // Under the address sanitizer every record has a heap block of its own, so a use after free shows.
        if (kOff || n != 1 || Closed()) return static_cast<T*>(::operator new(n * sizeof(T)));
        Pool& pool = Blocks();
        if (!pool.free) pool.Grow();
        Block* b = pool.free;
        pool.free = b->next;
        return reinterpret_cast<T*>(b);
    }
    void deallocate(T* p, size_t n) {
        if (kOff || n != 1) return ::operator delete(p);
        if (Closed()) return;  // freed at exit after the pool: its memory went with it
        Pool& pool = Blocks();
        Block* b = reinterpret_cast<Block*>(p);
        b->next = pool.free;
        pool.free = b;
    }
    template <typename U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }

private:
#ifdef KESTROW_POOLS_OFF
    static constexpr bool kOff = true;
#else
    static constexpr bool kOff = false;
#endif
    union Block {
        Block* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    struct Pool {
        static constexpr size_t kPerChunk = 256;
        Pool() = default;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        // Records can outlive the pool at exit (a static handle's live state): their chunks stay
        // mapped until the process ends, and what is freed after this point is not taken back.
        ~Pool() {
            Closed() = true;
            for (auto& chunk : chunks) static_cast<void>(chunk.release());
        }
        Block* free = nullptr;
        std::vector<std::unique_ptr<Block[]>> chunks;
        void Grow() {
            chunks.push_back(std::make_unique<Block[]>(kPerChunk));
            Block* chunk = chunks.back().get();
            // Handed out in address order.
            for (size_t i = kPerChunk; i-- > 0;) {
                chunk[i].next = free;
                free = &chunk[i];
            }
        }
    };
    static Pool& Blocks() {
        static Pool pool;
        return pool;
    }
    // Set once the pool is gone at exit, when other statics' destructors may still free records.
    static bool& Closed() {
        static bool closed = false;
        return closed;
    }
};

template <typename V>
class OwnerTable {
public:
    // The entry of key, or null. Valid until the next Insert or Erase.
    V* Find(const void* key) {
        if (!key) return m_hasNull ? &m_null : nullptr;
        if (m_count == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & m_mask) {
            if (m_keys[i] == key) return &m_values[i].value;
            if (!m_keys[i]) return nullptr;
        }
    }

    bool contains(const void* key) { return Find(key) != nullptr; }
    bool empty() const { return m_count == 0 && !m_hasNull; }

    // The entry of key, made empty when missing. Valid until the next Insert or Erase.
    V& Insert(const void* key) {
        if (!key) {
            m_hasNull = true;
            return m_null;
        }
        if ((m_count + 1) * 4 > m_keys.size() * 3) Grow();
        size_t i = Home(key);
        for (; m_keys[i]; i = (i + 1) & m_mask)
            if (m_keys[i] == key) return m_values[i].value;
        m_keys[i] = key;
        ++m_count;
        return m_values[i].value;
    }

    // Takes the entry out (its value is moved out and returned).
    V Erase(const void* key) {
        if (!key) {
            m_hasNull = false;
            return std::exchange(m_null, V{});
        }
        if (m_count == 0) return V{};
        size_t i = Home(key);
        for (; m_keys[i] != key; i = (i + 1) & m_mask)
            if (!m_keys[i]) return V{};
        V out = std::exchange(m_values[i].value, V{});
        // Backward shift: later entries of the probe run move up, so no tombstone is left.
        for (size_t j = (i + 1) & m_mask; m_keys[j]; j = (j + 1) & m_mask) {
            const size_t home = Home(m_keys[j]);
            // j's entry may fill the hole at i unless its home lies cyclically in (i, j].
            if (((j - home) & m_mask) >= ((j - i) & m_mask)) {
                m_keys[i] = m_keys[j];
                m_values[i].value = std::exchange(m_values[j].value, V{});
                i = j;
            }
        }
        m_keys[i] = nullptr;
        --m_count;
        return out;
    }

    // fn(key, value) on every entry; fn must not insert or erase.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        if (m_hasNull) fn(static_cast<const void*>(nullptr), m_null);
        for (size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i]) fn(m_keys[i], m_values[i].value);
    }

    void Clear() {
        m_keys.clear();
        m_values.clear();
        m_mask = 0;
        m_count = 0;
        m_hasNull = false;
        m_null = V{};
    }

private:
    size_t Home(const void* key) const {
        // Fibonacci hashing of the address; the low bits of an aligned address say little.
        const auto bits = reinterpret_cast<uintptr_t>(key) * uint64_t{0x9E3779B97F4A7C15};
        return static_cast<size_t>(bits >> 32) & m_mask;
    }

    void Grow() {
        std::vector<const void*> oldKeys = std::move(m_keys);
        std::vector<Value> oldValues = std::move(m_values);
        const size_t size = oldKeys.empty() ? 16 : oldKeys.size() * 2;
        m_keys.assign(size, nullptr);
        m_values = std::vector<Value>(size);
        m_mask = size - 1;
        m_count = 0;
        for (size_t i = 0; i < oldKeys.size(); ++i)
            if (oldKeys[i]) Insert(oldKeys[i]) = std::move(oldValues[i].value);
    }

    // Keys apart from the values: a probe, hit or miss, reads a few keys from one cache line, and only
    // a hit reads its value.
    // (Wrapped, so a table of bools is not a vector<bool>.)
    struct Value {
        V value{};
    };
    std::vector<const void*> m_keys;
    std::vector<Value> m_values;
    size_t m_mask = 0;
    size_t m_count = 0;
    bool m_hasNull = false;
    V m_null{};
};

}  // namespace engine::detail
