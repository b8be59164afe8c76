#pragma once
// Outside JSON read in one pass into a flat index of views into a padded copy of the text: one small
// node per value, strings and numbers left where they are (a string with escapes unescaped in place), no
// per-value allocation. The index is walked in place by Value; a document deeper than kMaxJsonDepth or
// malformed anywhere is refused as a whole, as ReadJson refuses it. Values read as ReadJson's tree does:
// numbers as integers, unsigned integers or decimals by the text's form, an object's last member of a
// repeated key wins and its members iterate by key, dump() writes the compact text byte for byte as that tree
// does, a byte order mark at the start is skipped and a NUL byte ends the text.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/JsonReader.h"

namespace engine::jsonindex {

class Document;

// One value of a parsed document; valid while its document lives.
class Value {
public:
    enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    // Walks an array's elements, an object's members by key (one per key), a scalar once itself.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = const Value*;
        using reference = const Value&;

        const_iterator() = default;
        const Value& operator*() const { return m_slot ? **m_slot : *m_node; }
        const Value* operator->() const { return &**this; }
        const_iterator& operator++() {
            if (m_slot)
                ++m_slot;
            else
                m_node += m_node->m_span;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const const_iterator& other) const {
            return m_node == other.m_node && m_slot == other.m_slot;
        }

    private:
        friend class Value;
        const Value* m_node = nullptr;
        const Value* const* m_slot = nullptr;
    };
    using iterator = const_iterator;

    Kind kind() const { return m_kind; }
    bool is_null() const { return m_kind == Kind::Null; }
    bool is_boolean() const { return m_kind == Kind::Boolean; }
    bool is_number() const {
        return m_kind == Kind::Integer || m_kind == Kind::Unsigned || m_kind == Kind::Float;
    }
    bool is_number_integer() const { return m_kind == Kind::Integer || m_kind == Kind::Unsigned; }
    bool is_number_unsigned() const { return m_kind == Kind::Unsigned; }
    bool is_number_float() const { return m_kind == Kind::Float; }
    bool is_string() const { return m_kind == Kind::String; }
    bool is_array() const { return m_kind == Kind::Array; }
    bool is_object() const { return m_kind == Kind::Object; }

    // Elements of an array, distinct keys of an object, 0 for null, 1 for any other value.
    size_t size() const;
    bool empty() const { return size() == 0; }
    // An array's element; throws std::out_of_range when this is no array or i is past its end.
    const Value& operator[](size_t i) const;
    const_iterator begin() const;
    const_iterator end() const;

    // The member's key when this value sits in an object.
    std::string_view key() const { return m_key; }
    // A string's content (empty for anything else).
    std::string_view str() const { return m_kind == Kind::String ? m_text : std::string_view(); }
    bool boolean() const { return m_kind == Kind::Boolean && m_bool; }
    int64_t integer() const {
        if (m_kind == Kind::Object) return 0;
        return m_kind == Kind::Unsigned ? static_cast<int64_t>(m_number.u) : m_number.i;
    }
    uint64_t unsignedInteger() const {
        if (m_kind == Kind::Object) return 0;
        return m_kind == Kind::Integer ? static_cast<uint64_t>(m_number.i) : m_number.u;
    }
    // Any number as a double; 0 for anything else.
    double number() const;
    // The member of an object with this key (the last when repeated); null when absent or no object.
    const Value* member(std::string_view key) const;

    // The value as T (bool, int64_t, uint64_t, double, std::string); a kind that does not match reads
    // false, 0 or "".
    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, bool>)
            return boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            return std::string(str());
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(number());
        else if constexpr (std::is_unsigned_v<T>)
            return static_cast<T>(unsignedInteger());
        else
            return static_cast<T>(integer());
    }

    // The value in compact JSON: keys sorted, strings escaped, numbers as the old reader wrote them.
    std::string dump() const;

    // Equal kinds and contents (numbers compared by value, objects member by member).
    friend bool operator==(const Value& a, const Value& b);

private:
    friend class Document;
    friend class Builder;
    friend std::vector<const Value*> MembersAsWritten(const Value& object);
    // An object's own fields: its members by key (an index into its document's orders, made when first
    // walked) and the offset of its last member.
    struct ObjectSlots {
        int32_t order;
        uint32_t last;
    };
    union Number {
        int64_t i;
        uint64_t u;
        double d;
        ObjectSlots object;
    };

    const std::vector<const Value*>& Members() const;

    Kind m_kind = Kind::Null;
    bool m_bool = false;
    uint32_t m_count = 0;  // an array's elements, an object's members as written
    uint32_t m_span = 1;   // nodes of this value with everything inside it
    uint32_t m_back = 0;   // in an object: nodes back to the member before it (0 for the first)
    std::string_view m_key;
    std::string_view m_text;     // a string's content, a number's text
    mutable Number m_number{0};  // a number's value; an object's ObjectSlots
    const Document* m_doc = nullptr;
};

// A parsed document, or a value inside one that keeps its document alive. Converts to the value.
class Json {
public:
    Json();  // null
    explicit Json(const Value& inside);
    static Json array();

    const Value& value() const { return *m_value; }
    operator const Value&() const { return *m_value; }
    const Value& operator*() const { return *m_value; }
    const Value* operator->() const { return m_value; }

    bool is_null() const { return m_value->is_null(); }
    bool is_boolean() const { return m_value->is_boolean(); }
    bool is_number() const { return m_value->is_number(); }
    bool is_number_integer() const { return m_value->is_number_integer(); }
    bool is_number_unsigned() const { return m_value->is_number_unsigned(); }
    bool is_number_float() const { return m_value->is_number_float(); }
    bool is_array() const { return m_value->is_array(); }
    bool is_object() const { return m_value->is_object(); }
    bool is_string() const { return m_value->is_string(); }
    std::string_view str() const { return m_value->str(); }
    const Value* member(std::string_view key) const { return m_value->member(key); }
    template <class T>
    T get() const {
        return m_value->get<T>();
    }
    size_t size() const { return m_value->size(); }
    bool empty() const { return m_value->empty(); }
    const Value& operator[](size_t i) const { return (*m_value)[i]; }
    Value::const_iterator begin() const { return m_value->begin(); }
    Value::const_iterator end() const { return m_value->end(); }
    std::string dump() const { return m_value->dump(); }

    friend bool operator==(const Json& a, const Json& b) { return *a.m_value == *b.m_value; }

private:
    friend class Document;
    std::shared_ptr<const Document> m_doc;
    const Value* m_value;
};

// The document in the text; null and the reason on bad JSON or one nested deeper than kMaxJsonDepth.
std::optional<Json> Read(std::string_view text, std::string* error = nullptr);

// An object's members in the order of the text, a repeated key each time; empty for anything else.
std::vector<const Value*> MembersAsWritten(const Value& object);

// A number's text as the old reader wrote it ("12", "-3", "12.5", "1e+20", "100.0").
std::string NumberText(const Value& number);

}  // namespace engine::jsonindex
