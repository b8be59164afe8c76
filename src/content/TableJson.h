#pragma once
// JSON of the static tables and of the other outside documents read by the same lenient rules.
// A text is read once through simdjson's On-Demand parser into a flat index of views into the parser's
// own buffers: one small node per value, strings and numbers left where they are, no per-value
// allocation. The index is walked in place by Value; a document deeper than kMaxDepth or malformed
// anywhere is refused as a whole. Values read as the old tree did: numbers as integers, unsigned
// integers or decimals by the text's form, an object's last member of a repeated key wins and its
// members iterate by key, dump() writes the compact text byte for byte as before.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/JsonReader.h"

namespace tablejson {

// Deeper documents are refused (the one limit of every reader of outside JSON).
inline constexpr int kMaxDepth = engine::kMaxJsonDepth;

// A table text that cannot be used; its message becomes the step failure.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    bool is_number() const { return m_kind == Kind::Integer || m_kind == Kind::Unsigned || m_kind == Kind::Float; }
    bool is_number_integer() const { return m_kind == Kind::Integer || m_kind == Kind::Unsigned; }
    bool is_number_unsigned() const { return m_kind == Kind::Unsigned; }
    bool is_number_float() const { return m_kind == Kind::Float; }
    bool is_string() const { return m_kind == Kind::String; }
    bool is_array() const { return m_kind == Kind::Array; }
    bool is_object() const { return m_kind == Kind::Object; }

    // Elements of an array, distinct keys of an object, 0 for null, 1 for any other value.
    size_t size() const;
    bool empty() const { return size() == 0; }
    // An array's element; throws TableError when this is no array or i is past its end.
    const Value& operator[](size_t i) const;
    const_iterator begin() const;
    const_iterator end() const;

    // The member's key when this value sits in an object.
    std::string_view key() const { return m_key; }
    // A string's content (empty for anything else).
    std::string_view str() const { return m_kind == Kind::String ? m_text : std::string_view(); }
    bool boolean() const { return m_kind == Kind::Boolean && m_bool; }
    int64_t integer() const { return m_kind == Kind::Unsigned ? static_cast<int64_t>(m_number.u) : m_number.i; }
    uint64_t unsignedInteger() const { return m_kind == Kind::Integer ? static_cast<uint64_t>(m_number.i) : m_number.u; }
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
    union Number {
        int64_t i;
        uint64_t u;
        double d;
    };

    const std::vector<const Value*>& Members() const;

    Kind m_kind = Kind::Null;
    bool m_bool = false;
    uint32_t m_count = 0;  // an array's elements, an object's members as written
    uint32_t m_span = 1;   // nodes of this value with everything inside it
    mutable int32_t m_order = -1;  // an object's members by key, made when first walked
    std::string_view m_key;
    std::string_view m_text;  // a string's content, a number's text
    Number m_number{0};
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

// Null and the reason on bad JSON or one nested deeper than kMaxDepth.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
// As TryParse; throws TableError.
Json Parse(std::string_view text);
// The table's rows: the text must be a JSON array (of anything); throws TableError otherwise.
Json ParseRows(std::string_view text, std::string_view table);

// A cell holding a JSON array written as text (an array value is taken as it is), parsed with the
// depth limit. A missing, null, empty or blank cell gives no array; anything else that is not a JSON
// array throws TableError (for tables where a malformed cell fails the load).
std::optional<Json> NestedArray(const Value& row, std::string_view key);
// The same for a cell holding a JSON object.
std::optional<Json> NestedObject(const Value& row, std::string_view key);

// ---- Values inside parsed arrays and objects, by the same rules as cells.
int ValueInt(const Value& value, int fallback = 0);
int64_t ValueLong(const Value& value, int64_t fallback = 0);
double ValueDouble(const Value& value, double fallback = 0);
std::string ValueText(const Value& value);

// A member of an object; null when the object lacks it.
const Value* MemberOf(const Value& object, std::string_view key);
// A member read by ValueInt / ValueText; 0 or "" when absent.
int MemberInt(const Value& object, std::string_view key);
std::string MemberText(const Value& object, std::string_view key);

// The elements as whole numbers (by ValueInt / ValueLong); not an array gives an empty list.
std::vector<int> IntList(const Value& array);
std::vector<int64_t> LongList(const Value& array);

// An object's members in the order of the text, a repeated key each time; empty for anything else.
std::vector<const Value*> MembersAsWritten(const Value& object);

// A number's text as the old reader wrote it ("12", "-3", "12.5", "1e+20", "100.0").
std::string NumberText(const Value& number);

}  // namespace tablejson
