#include "net/proto/PbMethodSerializer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "net/proto/FieldTables.h"

namespace pbdson {

namespace {

// ---- What a field table entry points at.

template <class T>
struct OptionalOf {
    using type = void;
};
template <class T>
struct OptionalOf<std::optional<T>> {
    using type = T;
};
template <class T>
struct VectorOf {
    using type = void;
};
template <class T>
struct VectorOf<std::vector<T>> {
    using type = T;
};

template <class P>
struct MemberPointer;
template <class C, class V>
struct MemberPointer<V C::*> {
    using Class = C;
    using Value = V;
};

template <class F>
using ClassOf = typename MemberPointer<std::remove_const_t<decltype(F::member)>>::Class;
template <class F>
using ValueOf = typename MemberPointer<std::remove_const_t<decltype(F::member)>>::Value;

template <class T>
inline constexpr bool kIsMessage = std::is_base_of_v<Message, T>;
template <class T>
inline constexpr bool kIsInteger = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;
template <class T>
inline constexpr bool kIsNumber = kIsInteger<T> || std::is_same_v<T, float>;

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

template <class M>
void WriteMessage(const M& message, WireWriter& writer);

void WriteString(uint32_t number, const std::string& text, WireWriter& writer) {
    writer.WriteTag(number, WireType::LengthDelimited);
    writer.WriteLengthDelimited({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

template <class T>
void WriteNested(uint32_t number, const T& message, WireWriter& writer) {
    writer.WriteTag(number, WireType::LengthDelimited);
    const size_t mark = writer.BeginBlock();
    WriteMessage(message, writer);
    writer.EndBlock(mark);
}

template <class E>
void WriteElement(uint32_t number, const E& value, WireWriter& writer) {
    if constexpr (kIsInteger<E>) {
        // Negative int32 values are sign-extended to ten bytes, as int64 ones.
        writer.WriteTag(number, WireType::Varint);
        writer.WriteVarint(static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (std::is_same_v<E, float>) {
        writer.WriteTag(number, WireType::Fixed32);
        writer.WriteFixed32(std::bit_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<E, std::string>) {
        WriteString(number, value, writer);
    } else {
        static_assert(kIsMessage<E>, "unsupported element type");
        WriteNested(number, value, writer);
    }
}

template <class F, class M>
void WriteField(const M& message, WireWriter& writer) {
    constexpr auto number = static_cast<uint32_t>(F::number);
    using V = ValueOf<F>;
    const V& value = message.*(F::member);
    if constexpr (kIsInteger<V>) {
        if (value != 0) WriteElement(number, value, writer);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (value) {
            writer.WriteTag(number, WireType::Varint);
            writer.WriteVarint(1);
        }
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!value.empty()) WriteString(number, value, writer);
    } else if constexpr (std::is_same_v<V, std::optional<Bytes>>) {
        if (value) {
            writer.WriteTag(number, WireType::LengthDelimited);
            writer.WriteLengthDelimited(*value);
        }
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        if (value) WriteNested(number, *value, writer);
    } else {
        using E = typename VectorOf<V>::type;
        static_assert(kIsNumber<E> || std::is_same_v<E, std::string> || kIsMessage<E>,
                      "unsupported field type");
        for (const E& element : value) WriteElement(number, element, writer);
    }
}

template <class M, class... F>
void WriteFields(const M& message, WireWriter& writer, Fields<F...>) {
    (WriteField<F>(message, writer), ...);
}

template <class M>
void WriteMessage(const M& message, WireWriter& writer) {
    WriteFields(message, writer, typename FieldTable<M>::type{});
    if (const Bytes* unknown = message.GetUnknownFields()) writer.WriteRaw(*unknown);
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
    while (!reader.AtEnd()) list.push_back(ReadNumber<E>(reader, element, where));
    reader.LeaveBlock(enclosing);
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
        value = ReadText(reader);
    } else if constexpr (std::is_same_v<V, std::optional<Bytes>>) {
        // Later occurrences are appended to the value already held.
        ExpectLengthDelimited(where, reader, type);
        const auto bytes = reader.ReadLengthDelimited();
        if (!value) value.emplace();
        value->insert(value->end(), bytes.begin(), bytes.end());
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        if (!value) value.emplace();
        ReadNested(*value, reader, type, where);
    } else {
        using E = typename VectorOf<V>::type;
        if constexpr (kIsNumber<E>) {
            if (type == WireType::LengthDelimited) {
                ReadPacked(value, reader, where);
            } else {
                value.push_back(ReadNumber<E>(reader, type, where));
            }
        } else if constexpr (std::is_same_v<E, std::string>) {
            ExpectLengthDelimited(where, reader, type);
            value.emplace_back(ReadText(reader));
        } else {
            value.emplace_back();
            ReadNested(value.back(), reader, type, where);
        }
    }
}

template <class M>
using FieldReader = void (*)(M&, WireReader&, WireType);

// The read routine of a type dispatches on the field number through this array, built at compile time.
template <class M, class... F>
constexpr auto MakeReaders(Fields<F...>) {
    constexpr size_t size = static_cast<size_t>(std::max({0, F::number...})) + 1;
    std::array<FieldReader<M>, size> readers{};
    ((readers[F::number] = &ReadField<F, M>), ...);
    return readers;
}

template <class M>
void ReadMessage(M& message, WireReader& reader, uint32_t endGroup) {
    static constexpr auto readers = MakeReaders<M>(typename FieldTable<M>::type{});
    while (!reader.AtEnd()) {
        const size_t start = reader.position();
        const WireReader::Tag tag = reader.ReadTag();
        if (tag.type == WireType::EndGroup) {
            if (endGroup != 0 && tag.number == endGroup) return;
            throw ProtoError(std::string(kTypeNames[M::kTypeKey]) +
                             ": end-group tag without its start at byte " + std::to_string(start));
        }
        if (tag.number < readers.size() && readers[tag.number] != nullptr) {
            readers[tag.number](message, reader, tag.type);
            continue;
        }
        reader.SkipValue(tag);
        const auto raw = reader.Slice(start, reader.position());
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

template <class T>
std::unique_ptr<Message> CreateAny() {
    return std::make_unique<T>();
}

template <class... T>
std::array<TypeEntry, sizeof...(T)> MakeEntries(TypeList<T...>) {
    return {TypeEntry{&typeid(T), &WriteAny<T>, &ReadAny<T>, &CreateAny<T>}...};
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
    const auto& map = KnownTypesMap();
    const auto it = map.find(std::type_index(type));
    return it == map.end() ? -1 : it->second;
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
    Entries()[key].read(*message, reader);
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
        WireReader reader(bytes);
        Deserialize(key, message, reader);
        return true;
    } catch (const std::exception& e) {
        Report(error, std::string(kTypeNames[key]) + ": " + e.what());
        return false;
    }
}

}  // namespace pbdson
