#include "net/proto/PbMethodSerializer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "net/proto/FieldTables.h"
#include "net/proto/FieldTraits.h"

namespace pbdson {

namespace {

using namespace fieldtraits;

// ---- Checks of the tables, at compile time.

template <class M, class... F>
constexpr bool WellFormed(Fields<F...>) {
    int previous = 0;
    bool ok = true;
    ((ok = ok && std::is_same_v<ClassOf<F>, M> && F::number > previous &&
           static_cast<uint32_t>(F::number) <= kMaxFieldNumber,
      previous = F::number),
     ...);
    return ok;
}

template <class M>
constexpr int NestingDepth();

template <class V>
constexpr int ValueDepth() {
    if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        return NestingDepth<typename OptionalOf<V>::type>();
    } else if constexpr (kIsMessage<typename VectorOf<V>::type>) {
        return NestingDepth<typename VectorOf<V>::type>();
    } else {
        return 0;
    }
}

template <class... F>
constexpr int DeepestField(Fields<F...>) {
    int depth = 0;
    ((depth = std::max(depth, ValueDepth<ValueOf<F>>())), ...);
    return depth;
}

template <class M>
constexpr int NestingDepth() {
    return 1 + DeepestField(typename FieldTable<M>::type{});
}

template <class... T>
constexpr bool AllWellFormed(TypeList<T...>) {
    return (WellFormed<T>(typename FieldTable<T>::type{}) && ...);
}

template <class... T>
constexpr bool KeysInOrder(TypeList<T...>) {
    int32_t key = 0;
    bool ok = true;
    ((ok = ok && T::kTypeKey == key++), ...);
    return ok && key == PbMethodSerializer::kTypeCount;
}

template <class... T>
constexpr int DeepestType(TypeList<T...>) {
    int depth = 0;
    ((depth = std::max(depth, NestingDepth<T>())), ...);
    return depth;
}

static_assert(AllWellFormed(KnownTypes{}),
              "a field table names another class or is not in ascending number order");
static_assert(KeysInOrder(KnownTypes{}), "type keys must be the positions in the type list");
static_assert(std::adjacent_find(kTypeNames.begin(), kTypeNames.end(),
                                 [](std::string_view a, std::string_view b) { return a >= b; }) ==
                  kTypeNames.end(),
              "type names must be in ordinal order");
// No message can contain itself (a cycle would make this evaluation recurse without end and fail to
// compile), so reading nests at most this deep whatever the input; unknown groups are skipped
// without recursion.
static_assert(DeepestType(KnownTypes{}) <= 8, "messages nest deeper than expected");

// ---- Writing.
//
// Two passes: the first adds up the size of every message, recording the size of each nested one in
// pre-order; the second writes into a buffer of exactly the total size, taking those sizes back in the
// same order for the length prefixes. One allocation, and nothing is ever moved.

// Seven bits a byte: ceil(bits / 7), as (bits * 9 + 64) / 64, which is exact up to 64 bits and needs
// no division.
constexpr size_t VarintSize(uint64_t value) {
    return (static_cast<size_t>(std::bit_width(value | 1)) * 9 + 64) / 64;
}
static_assert(VarintSize(0) == 1 && VarintSize(127) == 1 && VarintSize(128) == 2 && VarintSize(16383) == 2 &&
              VarintSize(16384) == 3 && VarintSize(~uint64_t{0} >> 1) == 9 && VarintSize(~uint64_t{0}) == 10);

constexpr uint32_t TagOf(uint32_t number, WireType type) { return number << 3 | static_cast<uint32_t>(type); }

inline uint8_t* PutVarint(uint8_t* p, uint64_t value) {
    while (value >= 0x80) {
        *p++ = static_cast<uint8_t>(value | 0x80);
        value >>= 7;
    }
    *p++ = static_cast<uint8_t>(value);
    return p;
}

inline uint8_t* PutBytes(uint8_t* p, const void* data, size_t size) {
    if (size != 0) std::memcpy(p, data, size);
    return p + size;
}

// A tag whose bytes are known at compile time.
template <uint32_t Number, WireType Type>
struct TagBytes {
    static constexpr uint32_t value = TagOf(Number, Type);
    static constexpr size_t size = VarintSize(value);
    static uint8_t* Put(uint8_t* p) {
        if constexpr (size == 1) {
            *p = static_cast<uint8_t>(value);
            return p + 1;
        } else {
            return PutVarint(p, value);
        }
    }
};

// The sizes of the nested messages in pre-order. Kept between calls and only ever grown, so that once
// warm it costs no allocation, and opening a slot is a compare and an increment.
class SizeList {
public:
    void Clear() { count_ = 0; }
    size_t Open() {
        if (count_ == slots_.size()) slots_.resize(std::max<size_t>(64, 2 * slots_.size()));
        return count_++;
    }
    void Set(size_t slot, size_t size) { slots_[slot] = size; }
    const size_t* data() const { return slots_.data(); }

private:
    std::vector<size_t> slots_;
    size_t count_ = 0;
};

template <class M>
size_t MessageSize(const M& message, SizeList& sizes);

// The size of a length-delimited value of n bytes after its tag.
constexpr size_t CountedSize(size_t n) { return VarintSize(n) + n; }

template <class T>
size_t NestedSize(const T& message, SizeList& sizes) {
    const size_t slot = sizes.Open();
    const size_t n = MessageSize(message, sizes);
    sizes.Set(slot, n);
    return CountedSize(n);
}

// The bytes of one element after its tag.
template <class E>
size_t ElementSize(const E& value, SizeList& sizes) {
    if constexpr (kIsInteger<E>) {
        // Negative int32 values are sign-extended to ten bytes, as int64 ones.
        return VarintSize(static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (std::is_same_v<E, float>) {
        return 4;
    } else if constexpr (std::is_same_v<E, std::string>) {
        return CountedSize(value.size());
    } else {
        static_assert(kIsMessage<E>, "unsupported element type");
        return NestedSize(value, sizes);
    }
}

template <class E>
constexpr WireType ElementWireType() {
    if constexpr (kIsInteger<E>) {
        return WireType::Varint;
    } else if constexpr (std::is_same_v<E, float>) {
        return WireType::Fixed32;
    } else {
        return WireType::LengthDelimited;
    }
}

template <class F, class M>
size_t FieldSize(const M& message, SizeList& sizes) {
    constexpr auto number = static_cast<uint32_t>(F::number);
    using V = ValueOf<F>;
    const V& value = message.*(F::member);
    if constexpr (kIsInteger<V>) {
        return value != 0 ? TagBytes<number, WireType::Varint>::size + ElementSize(value, sizes) : 0;
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? TagBytes<number, WireType::Varint>::size + 1 : 0;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return value.empty() ? 0
                             : TagBytes<number, WireType::LengthDelimited>::size + CountedSize(value.size());
    } else if constexpr (kIsBytes<V>) {
        return value ? TagBytes<number, WireType::LengthDelimited>::size + CountedSize(value->size()) : 0;
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        return value ? TagBytes<number, WireType::LengthDelimited>::size + NestedSize(*value, sizes) : 0;
    } else {
        using E = typename VectorOf<V>::type;
        static_assert(kIsNumber<E> || std::is_same_v<E, std::string> || kIsMessage<E>,
                      "unsupported field type");
        size_t total = value.size() * TagBytes<number, ElementWireType<E>()>::size;
        if constexpr (std::is_same_v<E, float>) {
            total += 4 * value.size();
        } else {
            for (const E& element : value) total += ElementSize(element, sizes);
        }
        return total;
    }
}

template <class M, class... F>
size_t FieldsSize(const M& message, SizeList& sizes, Fields<F...>) {
    return (size_t{0} + ... + FieldSize<F>(message, sizes));
}

template <class M>
size_t MessageSize(const M& message, SizeList& sizes) {
    size_t total = FieldsSize(message, sizes, typename FieldTable<M>::type{});
    if (const Bytes* unknown = message.GetUnknownFields()) total += unknown->size();
    return total;
}

// The second pass: p advances through the buffer, next through the sizes of the first pass.
struct Output {
    uint8_t* p;
    const size_t* next;
};

// Declared inline so that a small message (an action of a batch) is written inside its parent's loop.
template <class M>
inline void PutMessage(const M& message, Output& out);

template <class T>
void PutNested(const T& message, Output& out) {
    out.p = PutVarint(out.p, *out.next++);
    PutMessage(message, out);
}

template <class E>
void PutElement(const E& value, Output& out) {
    if constexpr (kIsInteger<E>) {
        out.p = PutVarint(out.p, static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (std::is_same_v<E, float>) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) *out.p++ = static_cast<uint8_t>(bits >> (8 * i));
    } else if constexpr (std::is_same_v<E, std::string>) {
        out.p = PutVarint(out.p, value.size());
        out.p = PutBytes(out.p, value.data(), value.size());
    } else {
        PutNested(value, out);
    }
}

template <class F, class M>
void PutField(const M& message, Output& out) {
    constexpr auto number = static_cast<uint32_t>(F::number);
    using V = ValueOf<F>;
    const V& value = message.*(F::member);
    if constexpr (kIsInteger<V>) {
        if (value == 0) return;
        out.p = TagBytes<number, WireType::Varint>::Put(out.p);
        PutElement(value, out);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!value) return;
        out.p = TagBytes<number, WireType::Varint>::Put(out.p);
        *out.p++ = 1;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (value.empty()) return;
        out.p = TagBytes<number, WireType::LengthDelimited>::Put(out.p);
        PutElement(value, out);
    } else if constexpr (kIsBytes<V>) {
        if (!value) return;
        out.p = TagBytes<number, WireType::LengthDelimited>::Put(out.p);
        out.p = PutVarint(out.p, value->size());
        out.p = PutBytes(out.p, value->data(), value->size());
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        if (!value) return;
        out.p = TagBytes<number, WireType::LengthDelimited>::Put(out.p);
        PutNested(*value, out);
    } else {
        using E = typename VectorOf<V>::type;
        for (const E& element : value) {
            out.p = TagBytes<number, ElementWireType<E>()>::Put(out.p);
            PutElement(element, out);
        }
    }
}

template <class M, class... F>
void PutFields(const M& message, Output& out, Fields<F...>) {
    (PutField<F>(message, out), ...);
}

template <class M>
inline void PutMessage(const M& message, Output& out) {
    PutFields(message, out, typename FieldTable<M>::type{});
    if (const Bytes* unknown = message.GetUnknownFields())
        out.p = PutBytes(out.p, unknown->data(), unknown->size());
}

// Appends the message's field encodings to the writer.
template <class M>
void WriteMessage(const M& message, WireWriter& writer) {
    thread_local SizeList sizes;
    sizes.Clear();
    const size_t total = MessageSize(message, sizes);
    Output out{writer.Extend(total), sizes.data()};
    PutMessage(message, out);
}

// ---- Reading.

struct Where {
    std::string_view type;
    uint32_t number;
};

[[noreturn]] void FailAt(const Where& where, const WireReader& reader, std::string_view what) {
    throw ProtoError(std::string(where.type) + " field " + std::to_string(where.number) + ": " +
                     std::string(what) + " at byte " + std::to_string(reader.position()));
}

[[noreturn]] void WrongWireType(const Where& where, const WireReader& reader, WireType type) {
    FailAt(where, reader, "wire type " + std::to_string(static_cast<int>(type)) + " not accepted");
}

void ExpectLengthDelimited(const Where& where, const WireReader& reader, WireType type) {
    if (type != WireType::LengthDelimited) WrongWireType(where, reader, type);
}

int32_t ReadInt32(WireReader& reader, WireType type, const Where& where) {
    switch (type) {
        case WireType::Varint:
            // The low 32 bits: negative values arrive sign-extended to 64 bits.
            return static_cast<int32_t>(static_cast<uint32_t>(reader.ReadVarint()));
        case WireType::Fixed32:
            return std::bit_cast<int32_t>(reader.ReadFixed32());
        case WireType::Fixed64: {
            const auto value = std::bit_cast<int64_t>(reader.ReadFixed64());
            if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
                FailAt(where, reader, "eight-byte value does not fit an int32");
            return static_cast<int32_t>(value);
        }
        default:
            WrongWireType(where, reader, type);
    }
}

int64_t ReadInt64(WireReader& reader, WireType type, const Where& where) {
    switch (type) {
        case WireType::Varint:
            return static_cast<int64_t>(reader.ReadVarint());
        case WireType::Fixed32:
            return std::bit_cast<int32_t>(reader.ReadFixed32());
        case WireType::Fixed64:
            return std::bit_cast<int64_t>(reader.ReadFixed64());
        default:
            WrongWireType(where, reader, type);
    }
}

bool ReadBool(WireReader& reader, WireType type, const Where& where) {
    if (type != WireType::Varint) WrongWireType(where, reader, type);
    const uint64_t value = reader.ReadVarint();
    if (value > 1) FailAt(where, reader, "bool value other than 0 or 1");
    return value == 1;
}

float ReadFloat(WireReader& reader, WireType type, const Where& where) {
    switch (type) {
        case WireType::Fixed32:
            return std::bit_cast<float>(reader.ReadFixed32());
        case WireType::Fixed64: {
            const auto wide = std::bit_cast<double>(reader.ReadFixed64());
            const auto narrow = static_cast<float>(wide);
            if (std::isfinite(wide) && std::isinf(narrow)) FailAt(where, reader, "double out of float range");
            return narrow;
        }
        default:
            WrongWireType(where, reader, type);
    }
}

template <class E>
E ReadNumber(WireReader& reader, WireType type, const Where& where) {
    if constexpr (std::is_same_v<E, int32_t>) {
        return ReadInt32(reader, type, where);
    } else if constexpr (std::is_same_v<E, int64_t>) {
        return ReadInt64(reader, type, where);
    } else {
        return ReadFloat(reader, type, where);
    }
}

// Packed blocks hold varints for integers and four-byte values for floats.
template <class E>
void ReadPacked(std::vector<E>& list, WireReader& reader, const Where& where) {
    constexpr WireType element = std::is_same_v<E, float> ? WireType::Fixed32 : WireType::Varint;
    const size_t enclosing = reader.EnterBlock();
    // The block tells how many elements it holds: one per four bytes, or one per final varint byte.
    const auto block = reader.Slice(reader.position(), reader.position() + reader.Remaining());
    size_t count = block.size() / 4;
    if constexpr (element == WireType::Varint)
        count = static_cast<size_t>(
            std::count_if(block.begin(), block.end(), [](uint8_t b) { return b < 0x80; }));
    reader.Charge(count * sizeof(E));
    list.reserve(list.size() + count);
    while (!reader.AtEnd()) list.push_back(ReadNumber<E>(reader, element, where));
    reader.LeaveBlock(enclosing);
}

// The elements of one repeated field nearly always arrive one after another. At the first of them
// (its tag just read) this counts how many follow in that run, looking only at tags and lengths, so
// that the list is allocated once at its final size. A malformed tail ends the count; the read that
// follows reports it.
size_t CountRun(const WireReader& reader, uint32_t number, WireType type) {
    // A group's end is found only by reading it through: no look-ahead for those.
    if (type == WireType::StartGroup || type == WireType::EndGroup) return 1;
    uint8_t tag[5];
    size_t tagSize = 0;
    for (uint32_t raw = number << 3 | static_cast<uint32_t>(type);; raw >>= 7) {
        tag[tagSize++] = static_cast<uint8_t>(raw < 0x80 ? raw : (raw | 0x80));
        if (raw < 0x80) break;
    }
    const auto rest = reader.Slice(reader.position(), reader.position() + reader.Remaining());
    const uint8_t* p = rest.data();
    const uint8_t* const end = p + rest.size();
    size_t count = 0;
    for (;;) {
        // The value after a tag.
        if (type == WireType::Varint || type == WireType::LengthDelimited) {
            uint64_t length = 0;
            int shift = 0;
            for (;; shift += 7) {
                if (p == end || shift > 63) return std::max<size_t>(count, 1);
                const uint8_t byte = *p++;
                length |= static_cast<uint64_t>(byte & 0x7F) << shift;
                if (byte < 0x80) break;
            }
            if (type == WireType::LengthDelimited) {
                if (length > static_cast<uint64_t>(end - p)) return std::max<size_t>(count, 1);
                p += length;
            }
        } else {
            const size_t width = type == WireType::Fixed32 ? 4 : 8;
            if (width > static_cast<size_t>(end - p)) return std::max<size_t>(count, 1);
            p += width;
        }
        ++count;
        if (static_cast<size_t>(end - p) < tagSize) return count;
        for (size_t i = 0; i < tagSize; ++i)
            if (p[i] != tag[i]) return count;
        p += tagSize;
    }
}

// A run that would cost more than the read may still allocate is refused before anything is reserved;
// each element is charged as it comes.
template <class E>
void ReserveOnFirst(std::vector<E>& list, const WireReader& reader, uint32_t number, WireType type) {
    if (list.capacity() != 0) return;
    const size_t run = CountRun(reader, number, type);
    reader.Require(run * sizeof(E));
    list.reserve(run);
}

std::string_view ReadText(WireReader& reader) {
    const auto bytes = reader.ReadLengthDelimited();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class M>
void ReadMessage(M& message, WireReader& reader, uint32_t endGroup);

// A nested message comes as a counted block or in group form.
template <class T>
void ReadNested(T& message, WireReader& reader, WireType type, const Where& where) {
    if (type == WireType::LengthDelimited) {
        const size_t enclosing = reader.EnterBlock();
        ReadMessage(message, reader, 0);
        reader.LeaveBlock(enclosing);
    } else if (type == WireType::StartGroup) {
        ReadMessage(message, reader, where.number);
    } else {
        WrongWireType(where, reader, type);
    }
}

template <class F, class M>
void ReadField(M& message, WireReader& reader, WireType type) {
    static constexpr Where where{kTypeNames[M::kTypeKey], static_cast<uint32_t>(F::number)};
    using V = ValueOf<F>;
    V& value = message.*(F::member);
    if constexpr (std::is_same_v<V, int32_t>) {
        value = ReadInt32(reader, type, where);
    } else if constexpr (std::is_same_v<V, int64_t>) {
        value = ReadInt64(reader, type, where);
    } else if constexpr (std::is_same_v<V, bool>) {
        value = ReadBool(reader, type, where);
    } else if constexpr (std::is_same_v<V, std::string>) {
        ExpectLengthDelimited(where, reader, type);
        const std::string_view text = ReadText(reader);
        reader.Charge(text.size());
        value = text;
    } else if constexpr (std::is_same_v<V, std::optional<Bytes>>) {
        // Later occurrences are appended to the value already held.
        ExpectLengthDelimited(where, reader, type);
        const auto bytes = reader.ReadLengthDelimited();
        reader.Charge(bytes.size());
        if (!value)
            value.emplace(bytes.begin(), bytes.end());
        else
            value->insert(value->end(), bytes.begin(), bytes.end());
    } else if constexpr (std::is_same_v<V, std::optional<SharedBytes>>) {
        // A slice of the input, unless an earlier occurrence has to be joined with this one.
        ExpectLengthDelimited(where, reader, type);
        if (!value) {
            value = reader.ReadShared();
        } else {
            const auto bytes = reader.ReadLengthDelimited();
            reader.Charge(value->size() + bytes.size());
            Bytes joined;
            joined.reserve(value->size() + bytes.size());
            joined.insert(joined.end(), value->begin(), value->end());
            joined.insert(joined.end(), bytes.begin(), bytes.end());
            value = SharedBytes(std::move(joined));
        }
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        if (!value) {
            reader.Charge(sizeof(*value));
            value.emplace();
        }
        ReadNested(*value, reader, type, where);
    } else {
        using E = typename VectorOf<V>::type;
        if constexpr (kIsNumber<E>) {
            if (type == WireType::LengthDelimited) {
                ReadPacked(value, reader, where);
            } else {
                ReserveOnFirst(value, reader, where.number, type);
                reader.Charge(sizeof(E));
                value.push_back(ReadNumber<E>(reader, type, where));
            }
        } else if constexpr (std::is_same_v<E, std::string>) {
            ExpectLengthDelimited(where, reader, type);
            ReserveOnFirst(value, reader, where.number, type);
            const std::string_view text = ReadText(reader);
            reader.Charge(sizeof(E) + text.size());
            value.emplace_back(text);
        } else {
            ReserveOnFirst(value, reader, where.number, type);
            reader.Charge(sizeof(E));
            value.emplace_back();
            ReadNested(value.back(), reader, type, where);
        }
    }
}

// The read routine of a type dispatches on the field number through one comparison per field, which
// lets the compiler inline each field's reading into it.
template <class M, class... F>
bool ReadKnownField(M& message, WireReader& reader, WireReader::Tag tag, Fields<F...>) {
    return ((tag.number == static_cast<uint32_t>(F::number) &&
             (ReadField<F, M>(message, reader, tag.type), true)) ||
            ...);
}

template <class M>
void ReadMessage(M& message, WireReader& reader, uint32_t endGroup) {
    while (!reader.AtEnd()) {
        const size_t start = reader.position();
        const WireReader::Tag tag = reader.ReadTag();
        if (tag.type == WireType::EndGroup) {
            if (endGroup != 0 && tag.number == endGroup) return;
            throw ProtoError(std::string(kTypeNames[M::kTypeKey]) +
                             ": end-group tag without its start at byte " + std::to_string(start));
        }
        if (ReadKnownField(message, reader, tag, typename FieldTable<M>::type{})) continue;
        reader.SkipValue(tag);
        const auto raw = reader.Slice(start, reader.position());
        reader.Charge(raw.size());
        Bytes& store = *message.GetUnknownFields(true);
        store.insert(store.end(), raw.begin(), raw.end());
    }
    if (endGroup != 0)
        throw ProtoError(std::string(kTypeNames[M::kTypeKey]) + ": group not closed at byte " +
                         std::to_string(reader.position()));
}

// ---- The dispatch table, by key.

struct TypeEntry {
    const std::type_info* type;
    void (*write)(const Message&, WireWriter&);
    void (*read)(Message&, WireReader&);
    void (*readFresh)(Message&, WireReader&);
    std::unique_ptr<Message> (*create)();
};

template <class T>
void WriteAny(const Message& message, WireWriter& writer) {
    WriteMessage(static_cast<const T&>(message), writer);
}

// The target changes only once the whole input has been read: a failure leaves no partial result.
template <class T>
void ReadAny(Message& message, WireReader& reader) {
    T& target = static_cast<T&>(message);
    T scratch = target;
    ReadMessage(scratch, reader, 0);
    target = std::move(scratch);
}

// Into a message made for this read alone, which is dropped on failure: no copy is needed.
template <class T>
void ReadFresh(Message& message, WireReader& reader) {
    ReadMessage(static_cast<T&>(message), reader, 0);
}

template <class T>
std::unique_ptr<Message> CreateAny() {
    return std::make_unique<T>();
}

template <class... T>
std::array<TypeEntry, sizeof...(T)> MakeEntries(TypeList<T...>) {
    return {TypeEntry{&typeid(T), &WriteAny<T>, &ReadAny<T>, &ReadFresh<T>, &CreateAny<T>}...};
}

const std::array<TypeEntry, PbMethodSerializer::kTypeCount>& Entries() {
    static const auto entries = MakeEntries(KnownTypes{});
    return entries;
}

// knownTypes: type -> key, filled once on first use and only read afterwards.
const std::unordered_map<std::type_index, int32_t>& KnownTypesMap() {
    static const auto map = [] {
        std::unordered_map<std::type_index, int32_t> m;
        m.reserve(PbMethodSerializer::kTypeCount);
        const auto& entries = Entries();
        for (int32_t key = 0; key < PbMethodSerializer::kTypeCount; ++key) m.emplace(*entries[key].type, key);
        return m;
    }();
    return map;
}

bool InRange(int32_t key) { return key >= 0 && key < PbMethodSerializer::kTypeCount; }

void CheckType(int32_t key, const Message& message) {
    if (typeid(message) == *Entries()[key].type) return;
    const std::string_view actual =
        PbMethodSerializer::TypeName(PbMethodSerializer::GetKeyImpl(typeid(message)));
    throw ProtoError("a " + std::string(actual.empty() ? "message of an unknown type" : actual) +
                     " is not a " + std::string(kTypeNames[key]));
}

void Report(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

}  // namespace

int32_t PbMethodSerializer::GetKeyImpl(const std::type_info& type) {
    // Callers mostly ask for one type many times in a row: the last answer is kept, which spares
    // hashing the type's name.
    thread_local const std::type_info* lastType = nullptr;
    thread_local int32_t lastKey = -1;
    if (&type == lastType) return lastKey;
    const auto& map = KnownTypesMap();
    const auto it = map.find(std::type_index(type));
    lastType = &type;
    lastKey = it == map.end() ? -1 : it->second;
    return lastKey;
}

std::string_view PbMethodSerializer::TypeName(int32_t key) {
    return InRange(key) ? kTypeNames[key] : std::string_view{};
}

int32_t PbMethodSerializer::KeyOfName(std::string_view name) {
    const auto it = std::lower_bound(kTypeNames.begin(), kTypeNames.end(), name);
    if (it == kTypeNames.end() || *it != name) return -1;
    return static_cast<int32_t>(it - kTypeNames.begin());
}

void PbMethodSerializer::Serialize(int32_t key, const Message* message, WireWriter& writer) {
    if (!InRange(key)) return;
    if (message == nullptr) throw ProtoError("no " + std::string(kTypeNames[key]) + " to write");
    CheckType(key, *message);
    Entries()[key].write(*message, writer);
}

std::unique_ptr<Message> PbMethodSerializer::Deserialize(int32_t key, WireReader& reader) {
    if (!InRange(key)) return nullptr;
    auto message = Entries()[key].create();
    Entries()[key].readFresh(*message, reader);
    return message;
}

void PbMethodSerializer::Deserialize(int32_t key, Message& message, WireReader& reader) {
    if (!InRange(key)) return;
    CheckType(key, message);
    Entries()[key].read(message, reader);
}

std::optional<Bytes> PbMethodSerializer::SerializeToBytes(const Message& message, std::string* error) {
    const int32_t key = GetKeyImpl(typeid(message));
    if (key < 0) {
        Report(error, "not a protocol message type");
        return std::nullopt;
    }
    try {
        WireWriter writer;
        Serialize(key, &message, writer);
        return writer.Take();
    } catch (const std::exception& e) {
        Report(error, std::string(kTypeNames[key]) + ": " + e.what());
        return std::nullopt;
    }
}

std::unique_ptr<Message> PbMethodSerializer::DeserializeBytes(int32_t key, std::span<const uint8_t> bytes,
                                                              std::string* error) {
    if (!InRange(key)) {
        Report(error, "no message type has key " + std::to_string(key));
        return nullptr;
    }
    auto message = Entries()[key].create();
    if (!ReadTopLevel(key, *message, bytes, error)) return nullptr;
    return message;
}

bool PbMethodSerializer::ReadTopLevel(int32_t key, Message& message, std::span<const uint8_t> bytes,
                                      std::string* error) {
    try {
        // Called with a new message only, which the caller drops on failure.
        CheckType(key, message);
        WireReader reader(bytes);
        Entries()[key].readFresh(message, reader);
        return true;
    } catch (const std::exception& e) {
        Report(error, std::string(kTypeNames[key]) + ": " + e.what());
        return false;
    }
}

}  // namespace pbdson
