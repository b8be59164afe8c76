#include "engine/JsonIndex.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <stdexcept>

namespace engine::jsonindex {

namespace od = simdjson::ondemand;

// The parser and the padded copy of the text one document reads from; kept for the next document
// once this one is gone (allocating a parser per nested cell would cost more than the parse).
struct ParserSlot {
    od::parser parser;
    std::vector<char> buffer;
};

namespace {

class SlotPool {
public:
    std::unique_ptr<ParserSlot> Take() {
        std::lock_guard lock(m_mutex);
        if (m_free.empty()) return std::make_unique<ParserSlot>();
        auto slot = std::move(m_free.back());
        m_free.pop_back();
        return slot;
    }
    void Give(std::unique_ptr<ParserSlot> slot) {
        std::lock_guard lock(m_mutex);
        // A slot that grew for a large table keeps its buffers; a few are enough for nested cells.
        if (m_free.size() < 8) m_free.push_back(std::move(slot));
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<ParserSlot>> m_free;
};

SlotPool& Pool() {
    static SlotPool* pool = new SlotPool();  // never destroyed: documents may outlive static teardown
    return *pool;
}

}  // namespace

class Document : public std::enable_shared_from_this<Document> {
public:
    Document() : m_slot(Pool().Take()) {}
    ~Document() { Pool().Give(std::move(m_slot)); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    static std::shared_ptr<const Document> Read(std::string_view text, std::string* error);
    static Json JsonOf(const Value& inside) {
        Json json;
        if (inside.m_doc) json.m_doc = inside.m_doc->shared_from_this();
        json.m_value = &inside;
        return json;
    }

    const std::vector<const Value*>& Order(const Value& object) const;
    const Value& Root() const { return m_nodes.front(); }

private:
    friend class Builder;
    std::unique_ptr<ParserSlot> m_slot;
    std::vector<Value> m_nodes;
    // A deque: an order handed out stays where it is while later ones are added.
    mutable std::deque<std::vector<const Value*>> m_orders;
    mutable std::mutex m_orderMutex;
};

namespace {

constexpr bool IsBlankJson(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view TrimJsonSpace(std::string_view text) {
    while (!text.empty() && IsBlankJson(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    if (i >= t.size()) return false;
    if (t[i] == '0') {
        ++i;
    } else if (IsDigit(t[i])) {
        while (i < t.size() && IsDigit(t[i])) ++i;
    } else {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (i >= t.size() || !IsDigit(t[i])) return false;
        while (i < t.size() && IsDigit(t[i])) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= t.size() || !IsDigit(t[i])) return false;
        while (i < t.size() && IsDigit(t[i])) ++i;
    }
    return i == t.size();
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHex4(const char* p, const char* end, int& out) {
    if (end - p < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = HexValue(p[i]);
        if (h < 0) return false;
        out = out * 16 + h;
    }
    return true;
}

// The raw text of a string after its opening quote: escapes well formed, surrogates in pairs, no
// control character unescaped. Returns the closing quote, or null when the string is malformed. Used for a
// document that is one string, whose token simdjson hands over with whatever follows it.
const char* CheckString(const char* p, const char* end, std::string* why) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHigh = 0x8080808080808080ULL;
    auto hasZero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    while (p < end) {
        // Eight plain bytes at a time (the text is padded, so reading past its end is safe): none is a
        // quote, a backslash or below 0x20.
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (!(hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\')) |
              ((word - kOnes * 0x20) & ~word & kHigh))) {
            p += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') return p;
        if (c < 0x20) {
            *why = "invalid string: control character must be escaped";
            return nullptr;
        }
        if (c != '\\') {
            ++p;
            continue;
        }
        if (++p >= end) break;
        switch (*p) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                ++p;
                continue;
            case 'u': {
                int unit = 0;
                if (!ReadHex4(p + 1, end, unit)) {
                    *why = "invalid string: '\\u' must be followed by 4 hex digits";
                    return nullptr;
                }
                p += 5;
                if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    *why = "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF";
                    return nullptr;
                }
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    int low = 0;
                    if (end - p < 2 || p[0] != '\\' || p[1] != 'u' || !ReadHex4(p + 2, end, low) ||
                        low < 0xDC00 || low > 0xDFFF) {
                        *why = "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF";
                        return nullptr;
                    }
                    p += 6;
                }
                continue;
            }
            default:
                *why = "invalid string: forbidden character after backslash";
                return nullptr;
        }
    }
    *why = "invalid string: missing closing quote";
    return nullptr;
}

}  // namespace

// Fills a document's nodes from one On-Demand walk over every value (so every value is checked).
class Builder {
public:
    Builder(Document& doc, std::string* error) : m_doc(doc), m_nodes(doc.m_nodes), m_error(error) {}

    bool Root(od::document& d, std::string_view body) {
        od::json_type type;
        if (auto e = d.type().get(type)) return Fail(e);
        if (type == od::json_type::array) {
            od::array a;
            if (auto e = d.get_array().get(a)) return Fail(e);
            if (!Array(a, 1, {})) return false;
        } else if (type == od::json_type::object) {
            od::object o;
            if (auto e = d.get_object().get(o)) return Fail(e);
            if (!Object(o, 1, {})) return false;
        } else {
            std::string_view token;
            if (auto e = d.raw_json_token().get(token)) return Fail(e);
            token = TrimJsonSpace(token);
            if (type == od::json_type::string) {
                std::string_view text;
                if (!StringToken(token)) return false;
                if (auto e = d.get_string().get(text)) return Fail(e);
                Push(Value::Kind::String, {}).m_text = text;
            } else if (!Scalar(token, {})) {
                return false;
            }
            // Anything after the one value is trailing content.
            const char* after = token.data() + token.size();
            const char* end = body.data() + body.size();
            for (; after < end; ++after)
                if (!IsBlankJson(*after))
                    return Fail("parse error: syntax error: unexpected content after the value");
            return true;
        }
        // Past the last token the position reads as out of bounds; a position means trailing content.
        const char* trailing = nullptr;
        if (d.current_location().get(trailing) == simdjson::SUCCESS)
            return Fail("parse error: syntax error: unexpected content after the value");
        return true;
    }

private:
    bool Fail(simdjson::error_code e) {
        return Fail(std::string("parse error: ") + simdjson::error_message(e));
    }
    bool Fail(std::string_view why) {
        if (m_error) *m_error = std::string(why);
        return false;
    }

    Value& Push(Value::Kind kind, std::string_view key) {
        Value& v = m_nodes.emplace_back();
        v.m_kind = kind;
        v.m_key = key;
        v.m_doc = &m_doc;
        return v;
    }

    bool Deep(int depth) {
        if (depth <= kMaxJsonDepth) return false;
        Fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return true;
    }

    bool Array(od::array& a, int depth, std::string_view key) {
        if (Deep(depth)) return false;
        const size_t at = m_nodes.size();
        Push(Value::Kind::Array, key);
        uint32_t count = 0;
        for (auto element : a) {
            od::value v;
            if (auto e = std::move(element).get(v)) return Fail(e);
            if (!Any(v, depth, {})) return false;
            ++count;
        }
        Close(at, count);
        return true;
    }

    bool Object(od::object& o, int depth, std::string_view key) {
        if (Deep(depth)) return false;
        const size_t at = m_nodes.size();
        Push(Value::Kind::Object, key).m_number.object = {-1, 0};
        uint32_t count = 0;
        size_t previous = 0;
        for (auto member : o) {
            od::field f;
            if (auto e = std::move(member).get(f)) return Fail(e);
            // simdjson checks the key as it unescapes it (escapes, surrogate pairs, control characters).
            std::string_view name;
            if (auto e = f.unescaped_key().get(name)) return Fail(e);
            od::value v = f.value();
            const size_t here = m_nodes.size();
            if (!Any(v, depth, name)) return false;
            if (count) m_nodes[here].m_back = static_cast<uint32_t>(here - previous);
            previous = here;
            ++count;
        }
        Close(at, count);
        if (count) m_nodes[at].m_number.object.last = static_cast<uint32_t>(previous - at);
        return true;
    }

    void Close(size_t at, uint32_t count) {
        m_nodes[at].m_count = count;
        m_nodes[at].m_span = static_cast<uint32_t>(m_nodes.size() - at);
    }

    bool StringToken(std::string_view token) {
        std::string why;
        if (token.empty() || token.front() != '"') return Fail("parse error: invalid string");
        const char* close = CheckString(token.data() + 1, token.data() + token.size(), &why);
        if (!close) return Fail("parse error: " + why);
        if (close + 1 != token.data() + token.size())
            return Fail("parse error: syntax error: unexpected content after a text");
        return true;
    }

    bool Any(od::value& v, int depth, std::string_view key) {
        od::json_type type;
        if (auto e = v.type().get(type)) return Fail(e);
        switch (type) {
            case od::json_type::array: {
                od::array a;
                if (auto e = v.get_array().get(a)) return Fail(e);
                return Array(a, depth + 1, key);
            }
            case od::json_type::object: {
                od::object o;
                if (auto e = v.get_object().get(o)) return Fail(e);
                return Object(o, depth + 1, key);
            }
            case od::json_type::string: {
                // simdjson checks the string as it unescapes it; what follows it is checked by the walk.
                std::string_view text;
                if (auto e = v.get_string().get(text)) return Fail(e);
                Push(Value::Kind::String, key).m_text = text;
                return true;
            }
            default:
                return Scalar(TrimJsonSpace(v.raw_json_token()), key);
        }
    }

    // A number, true, false or null from its text.
    bool Scalar(std::string_view token, std::string_view key) {
        if (token == "null") {
            Push(Value::Kind::Null, key);
            return true;
        }
        if (token == "true" || token == "false") {
            Push(Value::Kind::Boolean, key).m_bool = token == "true";
            return true;
        }
        if (!IsJsonNumber(token)) return Fail("parse error: syntax error: invalid literal");
        const char* first = token.data();
        const char* last = first + token.size();
        bool decimal = false;
        for (char c : token) decimal = decimal || c == '.' || c == 'e' || c == 'E';
        if (!decimal) {
            if (token.front() == '-') {
                int64_t i = 0;
                if (std::from_chars(first, last, i).ec == std::errc()) {
                    Push(Value::Kind::Integer, key).m_number.i = i;
                    m_nodes.back().m_text = token;
                    return true;
                }
            } else {
                uint64_t u = 0;
                if (std::from_chars(first, last, u).ec == std::errc()) {
                    Push(Value::Kind::Unsigned, key).m_number.u = u;
                    m_nodes.back().m_text = token;
                    return true;
                }
            }
        }
        double d = 0;
        const auto result = std::from_chars(first, last, d);
        if (result.ec == std::errc::result_out_of_range) d = std::strtod(std::string(token).c_str(), nullptr);
        if (!std::isfinite(d)) return Fail("number overflow parsing '" + std::string(token) + "'");
        Push(Value::Kind::Float, key).m_number.d = d;
        m_nodes.back().m_text = token;
        return true;
    }

    Document& m_doc;
    std::vector<Value>& m_nodes;
    std::string* m_error;
};

std::shared_ptr<const Document> Document::Read(std::string_view text, std::string* error) {
    // A byte order mark at the very start is skipped, as the old reader did.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // A NUL byte ends the text, as it did for the old reader (one inside a text leaves it unclosed).
    text = text.substr(0, text.find('\0'));
    auto doc = std::make_shared<Document>();
    ParserSlot& slot = *doc->m_slot;
    slot.buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
    if (!text.empty()) std::memcpy(slot.buffer.data(), text.data(), text.size());
    std::memset(slot.buffer.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    doc->m_nodes.reserve(text.size() / 24 + 4);
    od::document d;
    if (auto e = slot.parser.iterate(slot.buffer.data(), text.size(), slot.buffer.size()).get(d)) {
        if (error) *error = std::string("parse error: ") + simdjson::error_message(e);
        return nullptr;
    }
    Builder builder(*doc, error);
    if (!builder.Root(d, std::string_view(slot.buffer.data(), text.size()))) return nullptr;
    if (doc->m_nodes.capacity() > doc->m_nodes.size() * 2) doc->m_nodes.shrink_to_fit();
    return doc;
}

const std::vector<const Value*>& Document::Order(const Value& object) const {
    std::lock_guard lock(m_orderMutex);
    int32_t& order = object.m_number.object.order;
    if (order >= 0) return m_orders[static_cast<size_t>(order)];
    std::vector<const Value*> members;
    members.reserve(object.m_count);
    for (const Value* p = &object + 1; p < &object + object.m_span; p += p->m_span) members.push_back(p);
    // By key, the last of a repeated key kept (where the first stood: the order is by key anyway).
    std::stable_sort(members.begin(), members.end(),
                     [](const Value* a, const Value* b) { return a->m_key < b->m_key; });
    std::vector<const Value*> unique;
    unique.reserve(members.size());
    for (const Value* m : members) {
        if (!unique.empty() && unique.back()->m_key == m->m_key)
            unique.back() = m;
        else
            unique.push_back(m);
    }
    order = static_cast<int32_t>(m_orders.size());
    m_orders.push_back(std::move(unique));
    return m_orders.back();
}

// ---- Value

namespace {

const std::vector<const Value*>& EmptyOrder() {
    static const std::vector<const Value*> empty;
    return empty;
}

// Writes a double as the old reader's tree did, with its own digit generation (not always the
// shortest digits): fixed notation for decimal exponents from -4 to 15 with at least one digit after the
// point, otherwise d.ddde+XX.
std::string FloatText(double value) {
    if (!std::isfinite(value)) return "null";
    std::array<char, 64> buf{};
    char* end = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), end);
}

void DumpString(std::string_view s, std::string& out) {
    out += '"';
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void Dump(const Value& v, std::string& out) {
    switch (v.kind()) {
        case Value::Kind::Null:
            out += "null";
            return;
        case Value::Kind::Boolean:
            out += v.boolean() ? "true" : "false";
            return;
        case Value::Kind::Integer:
        case Value::Kind::Unsigned:
        case Value::Kind::Float:
            out += NumberText(v);
            return;
        case Value::Kind::String:
            DumpString(v.str(), out);
            return;
        case Value::Kind::Array: {
            out += '[';
            bool first = true;
            for (const Value& e : v) {
                if (!first) out += ',';
                first = false;
                Dump(e, out);
            }
            out += ']';
            return;
        }
        case Value::Kind::Object: {
            out += '{';
            bool first = true;
            for (const Value& m : v) {
                if (!first) out += ',';
                first = false;
                DumpString(m.key(), out);
                out += ':';
                Dump(m, out);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

const std::vector<const Value*>& Value::Members() const { return m_doc ? m_doc->Order(*this) : EmptyOrder(); }

size_t Value::size() const {
    switch (m_kind) {
        case Kind::Null:
            return 0;
        case Kind::Array:
            return m_count;
        case Kind::Object:
            return Members().size();
        default:
            return 1;
    }
}

const Value& Value::operator[](size_t i) const {
    if (!is_array() || i >= m_count)
        throw std::out_of_range("no element " + std::to_string(i) + " in the array");
    const Value* p = this + 1;
    while (i--) p += p->m_span;
    return *p;
}

Value::const_iterator Value::begin() const {
    const_iterator it;
    if (m_kind == Kind::Object) {
        it.m_slot = Members().data();
    } else if (m_kind == Kind::Array) {
        it.m_node = this + 1;
    } else if (m_kind != Kind::Null) {
        it.m_node = this;
    } else {
        it.m_node = this + 1;
    }
    return it;
}

Value::const_iterator Value::end() const {
    const_iterator it;
    if (m_kind == Kind::Object) {
        const auto& members = Members();
        it.m_slot = members.data() + members.size();
    } else {
        it.m_node = this + m_span;
    }
    return it;
}

double Value::number() const {
    switch (m_kind) {
        case Kind::Integer:
            return static_cast<double>(m_number.i);
        case Kind::Unsigned:
            return static_cast<double>(m_number.u);
        case Kind::Float:
            return m_number.d;
        default:
            return 0;
    }
}

const Value* Value::member(std::string_view key) const {
    if (m_kind != Kind::Object || m_count == 0) return nullptr;
    // From the last member back: the first match is the last of a repeated key.
    for (const Value* p = this + m_number.object.last;; p -= p->m_back) {
        if (p->m_key == key) return p;
        if (p->m_back == 0) return nullptr;
    }
}

std::string Value::dump() const {
    std::string out;
    Dump(*this, out);
    return out;
}

bool operator==(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) {
        if (a.is_number_float() || b.is_number_float()) return a.number() == b.number();
        if (a.kind() == b.kind()) return a.integer() == b.integer();
        // One signed, one unsigned: equal only when the signed one is not negative.
        const Value& s = a.kind() == Value::Kind::Integer ? a : b;
        const Value& u = a.kind() == Value::Kind::Integer ? b : a;
        return s.integer() >= 0 && static_cast<uint64_t>(s.integer()) == u.unsignedInteger();
    }
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return a.boolean() == b.boolean();
        case Value::Kind::String:
            return a.str() == b.str();
        case Value::Kind::Array:
        case Value::Kind::Object: {
            if (a.size() != b.size()) return false;
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
                if (a.is_object() && i->key() != j->key()) return false;
                if (!(*i == *j)) return false;
            }
            return true;
        }
        default:
            return false;
    }
}

// ---- Json

namespace {

const Value& NullValue() {
    static const Value null;
    return null;
}

}  // namespace

Json::Json() : m_value(&NullValue()) {}

Json::Json(const Value& inside) : Json(Document::JsonOf(inside)) {}

Json Json::array() {
    static const Json empty = *Read("[]");
    return empty;
}

std::optional<Json> Read(std::string_view text, std::string* error) {
    std::string why;
    auto doc = Document::Read(text, &why);
    if (!doc) {
        if (error) *error = why.empty() ? "not JSON" : why;
        return std::nullopt;
    }
    return Document::JsonOf(doc->Root());
}

std::vector<const Value*> MembersAsWritten(const Value& object) {
    std::vector<const Value*> out;
    if (!object.is_object()) return out;
    out.reserve(object.m_count);
    for (const Value* p = &object + 1; p < &object + object.m_span; p += p->m_span) out.push_back(p);
    return out;
}

std::string NumberText(const Value& number) {
    switch (number.kind()) {
        case Value::Kind::Integer:
            return std::to_string(number.integer());
        case Value::Kind::Unsigned:
            return std::to_string(number.unsignedInteger());
        case Value::Kind::Float:
            return FloatText(number.number());
        default:
            return std::string();
    }
}

}  // namespace engine::jsonindex
