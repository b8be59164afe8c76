#include "engine/JsonIndex.h"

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

// The padded copy of the text one document reads from (strings with escapes are unescaped in it, in
// place); kept for the next document once this one is gone.
struct ParserSlot {
    std::vector<char> buffer;
    std::vector<Value> nodes;
};

namespace {

// Nodes kept in a slot for the next document at most (128 KiB, below where the allocator maps memory of
// its own); a larger room is given back.
constexpr size_t kKeptNodes = size_t{1} << 11;
// A document holding more spare room than this (and four times its nodes) gives it back.
constexpr size_t kSpareNodes = size_t{1} << 14;

// Zero bytes after the text: the parser reads a few bytes ahead (eight at a time in strings) and takes a
// zero byte for the end (a NUL already ends the text).
constexpr size_t kPadding = 64;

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
        // A slot that grew for a large table keeps its buffer; a few are enough for nested cells.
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
    // The nodes' room comes from the slot and goes back to it (up to a bound), as the text's does.
    Document() : m_slot(Pool().Take()), m_nodes(std::move(m_slot->nodes)) { m_nodes.clear(); }
    ~Document() {
        if (m_nodes.capacity() <= kKeptNodes) m_slot->nodes = std::move(m_nodes);
        Pool().Give(std::move(m_slot));
    }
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

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may follow a number or a literal: a blank, a separator, a closing bracket or the end.
constexpr bool EndsToken(char c) {
    return IsBlankJson(c) || c == ',' || c == ']' || c == '}' || c == ':' || c == '\0';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits (the zero bytes past the end are no digit).
bool ReadHex4(const char* p, uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = HexValue(p[i]);
        if (h < 0) return false;
        out = out * 16 + static_cast<uint32_t>(h);
    }
    return true;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at p (its first byte 0x80 or above), 0 when it is none:
// no overlong form, no surrogate, nothing past U+10FFFF.
size_t Utf8Length(const char* p) {
    const auto b0 = static_cast<unsigned char>(p[0]);
    const auto b1 = static_cast<unsigned char>(p[1]);
    if (b0 >= 0xC2 && b0 <= 0xDF) return IsContinuation(p[1]) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned char low = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = b0 == 0xED ? 0x9F : 0xBF;
        return b1 >= low && b1 <= high && IsContinuation(p[2]) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned char low = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = b0 == 0xF4 ? 0x8F : 0xBF;
        return b1 >= low && b1 <= high && IsContinuation(p[2]) && IsContinuation(p[3]) ? 4 : 0;
    }
    return 0;
}

char* WriteUtf8(char* w, uint32_t cp) {
    if (cp < 0x80) {
        *w++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *w++ = static_cast<char>(0xC0 | (cp >> 6));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *w++ = static_cast<char>(0xE0 | (cp >> 12));
        *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | (cp >> 18));
        *w++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return w;
}

}  // namespace

// Fills a document's nodes in one pass over the padded text, checking every value as it goes (the first
// fault in the text's order is the one reported).
class Builder {
public:
    Builder(Document& doc, char* text, std::string* error)
        : m_doc(doc), m_nodes(doc.m_nodes), m_p(text), m_error(error) {}

    bool Root() {
        SkipBlanks();
        if (*m_p == '\0') return Fail("parse error: empty document");
        if (!Any(1, {})) return false;
        SkipBlanks();
        if (*m_p != '\0') return Fail("parse error: syntax error: unexpected content after the value");
        return true;
    }

private:
    bool Fail(std::string_view why) {
        if (m_error) *m_error = std::string(why);
        return false;
    }

    void SkipBlanks() {
        while (IsBlankJson(*m_p)) ++m_p;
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

    // A value at the cursor (blanks before it skipped); depth is that of a container opened here.
    bool Any(int depth, std::string_view key) {
        switch (*m_p) {
            case '[':
                return Array(depth, key);
            case '{':
                return Object(depth, key);
            case '"': {
                std::string_view text;
                if (!String(text)) return false;
                Push(Value::Kind::String, key).m_text = text;
                return true;
            }
            case 't':
                return Literal("true", key, Value::Kind::Boolean, true);
            case 'f':
                return Literal("false", key, Value::Kind::Boolean, false);
            case 'n':
                return Literal("null", key, Value::Kind::Null, false);
            case '\0':
                return Fail("parse error: syntax error: unexpected end of the text");
            default:
                if (*m_p == '-' || IsDigit(*m_p)) return Number(key);
                return Fail("parse error: syntax error: unexpected character");
        }
    }

    bool Array(int depth, std::string_view key) {
        if (Deep(depth)) return false;
        ++m_p;
        const size_t at = m_nodes.size();
        Push(Value::Kind::Array, key);
        uint32_t count = 0;
        SkipBlanks();
        if (*m_p == ']') {
            ++m_p;
        } else {
            for (;;) {
                if (!Any(depth + 1, {})) return false;
                ++count;
                SkipBlanks();
                if (*m_p == ',') {
                    ++m_p;
                    SkipBlanks();
                    continue;
                }
                if (*m_p == ']') {
                    ++m_p;
                    break;
                }
                return Fail("parse error: syntax error: expected ',' or ']'");
            }
        }
        Close(at, count);
        return true;
    }

    bool Object(int depth, std::string_view key) {
        if (Deep(depth)) return false;
        ++m_p;
        const size_t at = m_nodes.size();
        Push(Value::Kind::Object, key).m_number.object = {-1, 0};
        uint32_t count = 0;
        size_t previous = 0;
        SkipBlanks();
        if (*m_p == '}') {
            ++m_p;
        } else {
            for (;;) {
                if (*m_p != '"') return Fail("parse error: syntax error: expected a key");
                std::string_view name;
                if (!String(name)) return false;
                SkipBlanks();
                if (*m_p != ':') return Fail("parse error: syntax error: expected ':' after a key");
                ++m_p;
                SkipBlanks();
                const size_t here = m_nodes.size();
                if (!Any(depth + 1, name)) return false;
                if (count) m_nodes[here].m_back = static_cast<uint32_t>(here - previous);
                previous = here;
                ++count;
                SkipBlanks();
                if (*m_p == ',') {
                    ++m_p;
                    SkipBlanks();
                    continue;
                }
                if (*m_p == '}') {
                    ++m_p;
                    break;
                }
                return Fail("parse error: syntax error: expected ',' or '}'");
            }
        }
        Close(at, count);
        if (count) m_nodes[at].m_number.object.last = static_cast<uint32_t>(previous - at);
        return true;
    }

    void Close(size_t at, uint32_t count) {
        m_nodes[at].m_count = count;
        m_nodes[at].m_span = static_cast<uint32_t>(m_nodes.size() - at);
    }

    bool Literal(std::string_view word, std::string_view key, Value::Kind kind, bool flag) {
        if (std::memcmp(m_p, word.data(), word.size()) != 0 || !EndsToken(m_p[word.size()]))
            return Fail("parse error: syntax error: invalid literal");
        m_p += word.size();
        Push(kind, key).m_bool = flag;
        return true;
    }

    // A string at the opening quote: its content, unescaped in place where it holds escapes.
    bool String(std::string_view& out) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHigh = 0x8080808080808080ULL;
        auto hasZero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
        char* const start = ++m_p;
        char* p = start;
        // Plain bytes, eight at a time: no quote, backslash, control character or byte past ASCII.
        for (;;) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\')) |
                ((word - kOnes * 0x20) & ~word & kHigh) | (word & kHigh))
                break;
            p += 8;
        }
        char* w = nullptr;  // where unescaped bytes go, once an escape was seen
        for (;;) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') break;
            if (c >= 0x80) {
                const size_t n = Utf8Length(p);
                if (!n) return Fail("parse error: invalid string: ill-formed UTF-8 byte");
                if (w) {
                    std::memmove(w, p, n);
                    w += n;
                }
                p += n;
                continue;
            }
            if (c < 0x20) {
                if (c == 0) return Fail("parse error: invalid string: missing closing quote");
                return Fail("parse error: invalid string: control character must be escaped");
            }
            if (c != '\\') {
                if (w) *w++ = *p;
                ++p;
                continue;
            }
            if (!w) w = p;
            switch (p[1]) {
                case '"':
                case '\\':
                case '/':
                    *w++ = p[1];
                    p += 2;
                    continue;
                case 'b':
                    *w++ = '\b';
                    p += 2;
                    continue;
                case 'f':
                    *w++ = '\f';
                    p += 2;
                    continue;
                case 'n':
                    *w++ = '\n';
                    p += 2;
                    continue;
                case 'r':
                    *w++ = '\r';
                    p += 2;
                    continue;
                case 't':
                    *w++ = '\t';
                    p += 2;
                    continue;
                case 'u': {
                    uint32_t unit = 0;
                    if (!ReadHex4(p + 2, unit))
                        return Fail("parse error: invalid string: '\\u' must be followed by 4 hex digits");
                    p += 6;
                    if (unit >= 0xDC00 && unit <= 0xDFFF)
                        return Fail(
                            "parse error: invalid string: surrogate U+DC00..U+DFFF must follow "
                            "U+D800..U+DBFF");
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        uint32_t low = 0;
                        if (p[0] != '\\' || p[1] != 'u' || !ReadHex4(p + 2, low) || low < 0xDC00 ||
                            low > 0xDFFF)
                            return Fail(
                                "parse error: invalid string: surrogate U+D800..U+DBFF must be followed by "
                                "U+DC00..U+DFFF");
                        p += 6;
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    }
                    w = WriteUtf8(w, unit);
                    continue;
                }
                default:
                    return Fail("parse error: invalid string: forbidden character after backslash");
            }
        }
        out = std::string_view(start, static_cast<size_t>((w ? w : p) - start));
        m_p = p + 1;
        return true;
    }

    // A number by JSON's grammar, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, then what ends a token.
    bool Number(std::string_view key) {
        const char* const first = m_p;
        const char* p = m_p;
        bool decimal = false;
        if (*p == '-') ++p;
        if (*p == '0') {
            ++p;
        } else if (IsDigit(*p)) {
            while (IsDigit(*p)) ++p;
        } else {
            return Fail("parse error: syntax error: invalid number");
        }
        if (*p == '.') {
            decimal = true;
            ++p;
            if (!IsDigit(*p)) return Fail("parse error: syntax error: invalid number");
            while (IsDigit(*p)) ++p;
        }
        if (*p == 'e' || *p == 'E') {
            decimal = true;
            ++p;
            if (*p == '+' || *p == '-') ++p;
            if (!IsDigit(*p)) return Fail("parse error: syntax error: invalid number");
            while (IsDigit(*p)) ++p;
        }
        if (!EndsToken(*p)) return Fail("parse error: syntax error: invalid literal");
        m_p += p - first;
        const std::string_view token(first, static_cast<size_t>(p - first));
        if (!decimal) {
            if (*first == '-') {
                int64_t i = 0;
                if (std::from_chars(first, p, i).ec == std::errc()) {
                    Value& v = Push(Value::Kind::Integer, key);
                    v.m_number.i = i;
                    v.m_text = token;
                    return true;
                }
            } else {
                uint64_t u = 0;
                if (std::from_chars(first, p, u).ec == std::errc()) {
                    Value& v = Push(Value::Kind::Unsigned, key);
                    v.m_number.u = u;
                    v.m_text = token;
                    return true;
                }
            }
        }
        double d = 0;
        const auto result = std::from_chars(first, p, d);
        if (result.ec == std::errc::result_out_of_range) d = std::strtod(std::string(token).c_str(), nullptr);
        if (!std::isfinite(d)) return Fail("number overflow parsing '" + std::string(token) + "'");
        Value& v = Push(Value::Kind::Float, key);
        v.m_number.d = d;
        v.m_text = token;
        return true;
    }

    Document& m_doc;
    std::vector<Value>& m_nodes;
    char* m_p;
    std::string* m_error;
};

std::shared_ptr<const Document> Document::Read(std::string_view text, std::string* error) {
    // A byte order mark at the very start is skipped, as the old reader did.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // A NUL byte ends the text, as it did for the old reader (one inside a text leaves it unclosed).
    text = text.substr(0, text.find('\0'));
    auto doc = std::make_shared<Document>();
    ParserSlot& slot = *doc->m_slot;
    slot.buffer.resize(text.size() + kPadding);
    if (!text.empty()) std::memcpy(slot.buffer.data(), text.data(), text.size());
    std::memset(slot.buffer.data() + text.size(), 0, kPadding);
    // One value in twelve bytes or more in a table (so a table rarely grows its room while it is read);
    // a sparse text gives the spare room back below.
    doc->m_nodes.reserve(text.size() / 12 + 4);
    Builder builder(*doc, slot.buffer.data(), error);
    if (!builder.Root()) return nullptr;
    const size_t used = doc->m_nodes.size();
    if (doc->m_nodes.capacity() > std::max(used * 4, used + kSpareNodes)) doc->m_nodes.shrink_to_fit();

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
    // Compared in place (keys are short): the length first, then byte by byte.
    const size_t size = key.size();
    const char* const wanted = key.data();
    for (const Value* p = this + m_number.object.last;; p -= p->m_back) {
        if (p->m_key.size() == size) {
            const char* const have = p->m_key.data();
            size_t i = 0;
            while (i < size && have[i] == wanted[i]) ++i;
            if (i == size) return p;
        }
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
