/*
 * Converts lists of heroes, monsters and campaign levels to and from a compact tagged binary form
 * and a JSON form. The Fields tables name the members of each record type, and both forms are
 * driven by them: Put and Get handle the bytes through Writer and Reader, ToJ and FromJ handle the
 * JSON. These functions choose their branch by member type at compile time and call themselves for
 * nested lists and records. Failures while reading are thrown as DecodeError and turned into
 * nullopt plus a message by ReadList and ListFromJson, so a caller gets a complete list or none.
 */
#include "content/BinaryTable.h"

#include <bit>
#include <chrono>
#include <concepts>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "content/TableJson.h"
#include "heroes/EpicEquipment.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace BinaryTable {
namespace {

using tablejson::Json;
using tablejson::Value;
// Written in declaration order.
using OJson = nlohmann::ordered_json;

// The numbers are stored in the data, so changing one makes existing tables unreadable. They run
// from 1 to 10 without a gap, and ReadTag relies on that range; a new tag also needs a case in
// Reader::Skip and in TagName.
enum class Tag : uint8_t {
    Bool = 1,
    Int32 = 2,
    Int64 = 3,
    Float32 = 4,
    Float64 = 5,
    Text = 6,
    List = 7,
    Record = 8,
    Null = 9,
    Duration = 10,
};

constexpr char kMagic[3] = {'K', 'T', 'B'};
// Stored as the fourth byte, right after the three magic bytes. ReadList accepts this value alone,
// so raising it shuts out tables written before.
constexpr uint8_t kVersion = 1;
// Durations are stored in units of which 10000 make a millisecond, in both forms: 1500 ms becomes
// 15000000.
constexpr int64_t kTicksPerMillisecond = 10000;

// The one exception type that ReadList and ListFromJson catch. Others, such as a failed
// allocation, pass through to the caller.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives the wording used in mismatch messages; nothing in the data depends on it.
const char* TagName(Tag tag) {
    switch (tag) {
        case Tag::Bool:
            return "flag";
        case Tag::Int32:
            return "32-bit integer";
        case Tag::Int64:
            return "64-bit integer";
        case Tag::Float32:
            return "32-bit float";
        case Tag::Float64:
            return "64-bit float";
        case Tag::Text:
            return "text";
        case Tag::List:
            return "list";
        case Tag::Record:
            return "record";
        case Tag::Null:
            return "null";
        case Tag::Duration:
            return "duration";
    }
    return "unknown";
}

// ---- Field tables: each record's members in declaration order, by name.

template <class T, class M>
struct FieldDef {
    // Part of both formats: this text, not the C++ identifier, is what is written and looked up.
    // Changing it cuts the link to existing data.
    const char* name;
    // A member pointer, applied as obj.*member, so one table serves reading and writing.
    M T::*member;
};

// Lets the compiler deduce record and member type from the pointer, so a table line needs only the
// name and the address.
template <class T, class M>
constexpr FieldDef<T, M> F(const char* name, M T::*member) {
    return {name, member};
}

// Declared without a body on purpose: a type counts as a record only when a specialisation below
// gives it a table.
template <class T>
struct Fields;

// The order of a table sets the order of writing in both forms. Reading goes by name, so lines may
// be moved without making older data unreadable. A member left out of its table is neither saved
// nor loaded, and names are kept exactly as spelled, as in "maxLeveUpgrade".
template <>
struct Fields<EpicEquipment> {
    // Written in front of each binary record and compared on reading, so renaming it makes
    // existing binary tables fail. The JSON form doesn't store it and uses it only in error paths.
    static constexpr const char* kClass = "EpicEquipment";
    static auto List() {
        using E = EpicEquipment;
        return std::tuple(
            F("isLock", &E::isLock), F("listFeeUpgradeAssetAttack", &E::listFeeUpgradeAssetAttack),
            F("listFeeUpgradeItemAttack", &E::listFeeUpgradeItemAttack),
            F("listFeeEnhanceAttack", &E::listFeeEnhanceAttack),
            F("listFeeEnhanceArmor", &E::listFeeEnhanceArmor),
            F("listFeeUpgradeItemArmor", &E::listFeeUpgradeItemArmor),
            F("listFeeUpGradeAssetArmor", &E::listFeeUpGradeAssetArmor), F("attackLevel", &E::attackLevel),
            F("attackNormal", &E::attackNormal), F("attackTier", &E::attackTier),
            F("attackPercent", &E::attackPercent), F("armorLevel", &E::armorLevel),
            F("armorNormal", &E::armorNormal), F("armorTier", &E::armorTier),
            F("armorPercent", &E::armorPercent), F("nextAttackNormal", &E::nextAttackNormal),
            F("nextAttackPercent", &E::nextAttackPercent), F("nextArmorNormal", &E::nextArmorNormal),
            F("nextArmorPercent", &E::nextArmorPercent),
            F("haveNotifyUpgradeArmor", &E::haveNotifyUpgradeArmor),
            F("haveNotifyEnhanceArmor", &E::haveNotifyEnhanceArmor),
            F("haveNotifyUpgradeATK", &E::haveNotifyUpgradeATK),
            F("haveNotifyEnhanceATK", &E::haveNotifyEnhanceATK), F("maxLevelEnhance", &E::maxLevelEnhance),
            F("maxLeveUpgrade", &E::maxLeveUpgrade));
    }
};

// The table for the rows of a hero list. Its first member, epicEquipment, is a nested value that
// goes through the EpicEquipment table. The type of a new member has to be one that Put, Get, ToJ
// and FromJ all handle, or the build stops at their static_assert.
template <>
struct Fields<HeroModel> {
    static constexpr const char* kClass = "HeroModel";
    static auto List() {
        using H = HeroModel;
        return std::tuple(
            F("epicEquipment", &H::epicEquipment), F("genEar", &H::genEar), F("genHat", &H::genHat),
            F("genMouth", &H::genMouth), F("genTail", &H::genTail), F("genEye", &H::genEye),
            F("genWeapon", &H::genWeapon), F("bodyColor", &H::bodyColor), F("shirtID", &H::shirtID),
            F("m_IsHeroNFT", &H::m_IsHeroNFT), F("m_BreedNum", &H::m_BreedNum),
            F("m_MaxBreedNum", &H::m_MaxBreedNum), F("m_HeroKey", &H::m_HeroKey), F("m_HeroId", &H::m_HeroId),
            F("m_SpineKey", &H::m_SpineKey), F("m_HeroName", &H::m_HeroName), F("m_HeroDesc", &H::m_HeroDesc),
            F("m_Class", &H::m_Class), F("m_Faction", &H::m_Faction), F("m_HeroVillage", &H::m_HeroVillage),
            F("m_Stamina", &H::m_Stamina), F("m_WeaponKey", &H::m_WeaponKey), F("m_ArmorKey", &H::m_ArmorKey),
            F("m_ShoesKey", &H::m_ShoesKey), F("m_AccessoryKey", &H::m_AccessoryKey),
            F("m_GemSlot1Key", &H::m_GemSlot1Key), F("m_GemSlot2Key", &H::m_GemSlot2Key),
            F("m_GemSlot3Key", &H::m_GemSlot3Key), F("m_GemSlot4Key", &H::m_GemSlot4Key),
            F("m_Release", &H::m_Release), F("m_ArtifactKey", &H::m_ArtifactKey),
            F("m_ArtifactStar", &H::m_ArtifactStar), F("m_StoneId", &H::m_StoneId),
            F("m_StoneIndex", &H::m_StoneIndex), F("m_Quality", &H::m_Quality), F("m_Star", &H::m_Star),
            F("m_Level", &H::m_Level), F("m_MaxLevel", &H::m_MaxLevel), F("m_Tier", &H::m_Tier),
            F("m_MaxTier", &H::m_MaxTier), F("mp_Attack", &H::mp_Attack), F("mp_Hp", &H::mp_Hp),
            F("mp_Armor", &H::mp_Armor), F("mp_Speed", &H::mp_Speed),
            F("m_ListLevelGerma", &H::m_ListLevelGerma), F("m_CanGerma", &H::m_CanGerma),
            F("mp_PowerFromServer", &H::mp_PowerFromServer), F("mp_SkillDamage", &H::mp_SkillDamage),
            F("mp_Precision", &H::mp_Precision), F("mp_Block", &H::mp_Block), F("mp_Crit", &H::mp_Crit),
            F("mp_CritDamage", &H::mp_CritDamage), F("mp_ArmorBreak", &H::mp_ArmorBreak),
            F("mp_ControlImmune", &H::mp_ControlImmune), F("mp_ReduceDamage", &H::mp_ReduceDamage),
            F("mp_HolyDamage", &H::mp_HolyDamage), F("m_ExtraTag", &H::m_ExtraTag),
            F("mp_AttackScale", &H::mp_AttackScale), F("mp_HpScale", &H::mp_HpScale),
            F("mp_ArmorScale", &H::mp_ArmorScale), F("mp_SpeedScale", &H::mp_SpeedScale),
            F("mp_HpMax", &H::mp_HpMax), F("mp_Rage", &H::mp_Rage), F("mp_RageMax", &H::mp_RageMax),
            F("m_LockedInList", &H::m_LockedInList), F("m_LockedCrystalCrown", &H::m_LockedCrystalCrown),
            F("m_LockedTrialChampion", &H::m_LockedTrialChampion),
            F("m_LockedAllStarsLeague", &H::m_LockedAllStarsLeague), F("m_ListSkillId", &H::m_ListSkillId),
            F("lstMaxPoint", &H::lstMaxPoint), F("m_Number", &H::m_Number), F("m_Selected", &H::m_Selected),
            F("m_ParentID_1", &H::m_ParentID_1), F("m_ParentID_2", &H::m_ParentID_2),
            F("m_TimeCreatedMiliseconds", &H::m_TimeCreatedMiliseconds), F("m_TimeAdult", &H::m_TimeAdult),
            F("m_ListIndexESkillActive", &H::m_ListIndexESkillActive),
            F("m_IDClickHeroToShowSkillDetail", &H::m_IDClickHeroToShowSkillDetail),
            F("m_teamID", &H::m_teamID));
    }
};

template <>
struct Fields<MonsterModel> {
    static constexpr const char* kClass = "MonsterModel";
    static auto List() {
        using M = MonsterModel;
        return std::tuple(F("m_MonsterId", &M::m_MonsterId), F("m_HeroLink", &M::m_HeroLink),
                          F("m_Level", &M::m_Level), F("m_LevelShow", &M::m_LevelShow),
                          F("m_Star", &M::m_Star), F("m_Hp", &M::m_Hp), F("m_MaxHp", &M::m_MaxHp),
                          F("m_percentHp", &M::m_percentHp), F("m_Faction", &M::m_Faction),
                          F("m_Power", &M::m_Power));
    }
};

// No list functions exist for this type or for CampaignBeatingLevelReward; their tables serve
// where such a value sits inside another record.
template <>
struct Fields<CampaignEnemyTeam> {
    static constexpr const char* kClass = "CampaignEnemyTeam";
    static auto List() {
        return std::tuple(F("m_LstMonsterId", &CampaignEnemyTeam::m_LstMonsterId),
                          F("m_LstMonsterPosition", &CampaignEnemyTeam::m_LstMonsterPosition));
    }
};

template <>
struct Fields<CampaignBeatingLevelReward> {
    static constexpr const char* kClass = "CampaignBeatingLevelReward";
    static auto List() {
        using R = CampaignBeatingLevelReward;
        return std::tuple(F("m_Exp", &R::m_Exp), F("m_Gold", &R::m_Gold), F("m_Spirit", &R::m_Spirit),
                          F("m_ItemId", &R::m_ItemId), F("m_ItemShardId", &R::m_ItemShardId));
    }
};

template <>
struct Fields<CampaignLevelInfo> {
    static constexpr const char* kClass = "CampaignLevelInfo";
    static auto List() {
        using C = CampaignLevelInfo;
        return std::tuple(
            F("m_LevelId", &C::m_LevelId), F("m_RequireLevel", &C::m_RequireLevel),
            F("lstTeamMonster", &C::lstTeamMonster), F("m_LstItemEquipmentKey", &C::m_LstItemEquipmentKey),
            F("m_LstItemConsumableKey", &C::m_LstItemConsumableKey),
            F("m_LstItemShardHeroKey", &C::m_LstItemShardHeroKey),
            F("m_LstItemShardArtifactKey", &C::m_LstItemShardArtifactKey),
            F("m_LstArtifactKey", &C::m_LstArtifactKey), F("m_powerLimit", &C::m_powerLimit),
            F("m_powerMonster", &C::m_powerMonster), F("m_GoldPer5s", &C::m_GoldPer5s),
            F("m_ExpPer5s", &C::m_ExpPer5s), F("m_SpiritPer5s", &C::m_SpiritPer5s),
            F("m_StageName", &C::m_StageName), F("m_IsLocked", &C::m_IsLocked), F("m_OnAuto", &C::m_OnAuto),
            F("m_DisableClick", &C::m_DisableClick), F("m_OnTutorial", &C::m_OnTutorial),
            F("m_IsLastestStage", &C::m_IsLastestStage), F("m_Background", &C::m_Background),
            F("m_IslandName", &C::m_IslandName), F("m_RewardBeatingLevel", &C::m_RewardBeatingLevel));
    }
};

// For a type without a table Fields<T> is incomplete, which makes the concept false instead of an
// error. A specialisation has to stand before the first place that tests its type.
template <class T>
concept Record = requires {
    Fields<T>::kClass;
};

// The field table, made once.
template <Record T>
const auto& FieldsOf() {
    // Built on the first call for each record type and kept until the program ends, so references
    // to it may be held.
    static const auto fields = Fields<T>::List();
    return fields;
}

// These two traits let the if constexpr chains recognise vectors and shared pointers of whatever
// element type.
template <class V>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class V>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

// Enums travel as 32-bit integers, so only those of exactly four bytes qualify; another size
// matches no branch and fails to compile.
template <class V>
constexpr bool kEnum = std::is_enum_v<V> && sizeof(V) == 4;

// ---- Writing.

class Writer {
public:
    // The output so far. The methods only append, so the order of calls is the order of the bytes.
    Bytes out;

    void Tag_(Tag tag) { out.push_back(static_cast<uint8_t>(tag)); }
    // Writes seven bits per byte, lowest first, with the top bit set while more follow. For 300
    // the first byte is 0xAC (the low seven bits 0x2C plus 0x80) and the rest, 300 >> 7 = 2, gives
    // 0x02. Values below 128 take one byte, and 0 still writes one.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<uint8_t>(v));
    }
    // Writes the lowest byte first by shifting, so the result doesn't depend on the machine's byte
    // order: a 32-bit 258 becomes 02 01 00 00. Callers pass unsigned values, signed ones being
    // cast beforehand.
    template <class U>
    void Fixed(U v) {
        for (size_t i = 0; i < sizeof(U); ++i)
            out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    // Puts the length in bytes, then the characters, with no terminator and no tag. Class and
    // member names are written like this; a text value gets its tag from Put first.
    void RawText(std::string_view text) {
        Varint(text.size());
        for (char c : text) out.push_back(static_cast<uint8_t>(c));
    }
};

// Declared ahead because PutRecord and Put call each other.
template <class V>
void Put(Writer& w, const V& value);

// Layout: record tag, class name, member count, then for each member its name and its tagged
// value. Names are repeated in each record, which is what lets a reader accept another order and
// skip members it doesn't know.
template <Record T>
void PutRecord(Writer& w, const T& obj) {
    w.Tag_(Tag::Record);
    w.RawText(Fields<T>::kClass);
    const auto& fields = FieldsOf<T>();
    // The count comes from the table's type, so it can't drift from the members written below.
    w.Varint(std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>);
    std::apply(
        [&](const auto&... f) {
            // The fold over the comma operator runs from left to right, which keeps the table
            // order in the output.
            auto one = [&](const auto& field) {
                w.RawText(field.name);
                Put(w, obj.*(field.member));
            };
            (one(f), ...);
        },
        fields);
}

// Writes a tag and then the value. The branch is picked from V alone, so a member's C++ type
// decides its form in the data; changing int32_t to int64_t in a model changes the tag, and Get
// then refuses the old data.
template <class V>
void Put(Writer& w, const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        w.Tag_(Tag::Bool);
        w.out.push_back(value ? 1 : 0);
    } else if constexpr (std::is_same_v<V, int32_t>) {
        w.Tag_(Tag::Int32);
        w.Fixed(static_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<V, int64_t>) {
        w.Tag_(Tag::Int64);
        w.Fixed(static_cast<uint64_t>(value));
    } else if constexpr (kEnum<V>) {
        // Shares the tag with int32_t, so a member can change between the two types without
        // affecting stored data.
        w.Tag_(Tag::Int32);
        w.Fixed(static_cast<uint32_t>(static_cast<int32_t>(value)));
    } else if constexpr (std::is_same_v<V, float>) {
        // Copies the bit pattern instead of converting the number, so the value read back is bit
        // for bit the same, negative zero included.
        w.Tag_(Tag::Float32);
        w.Fixed(std::bit_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<V, double>) {
        w.Tag_(Tag::Float64);
        w.Fixed(std::bit_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<V, std::string>) {
        w.Tag_(Tag::Text);
        w.RawText(value);
    } else if constexpr (std::is_same_v<V, std::chrono::milliseconds>) {
        w.Tag_(Tag::Duration);
        const int64_t ms = value.count();
        const int64_t limit = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
        // Keeps the multiplication below from overflowing: the limit is 922337203685477 ms either
        // way, and longer durations are stored as that limit.
        const int64_t clamped = ms > limit ? limit : (ms < -limit ? -limit : ms);
        w.Fixed(static_cast<uint64_t>(clamped * kTicksPerMillisecond));
    } else if constexpr (IsVector<V>::value) {
        w.Tag_(Tag::List);
        w.Varint(value.size());
        // The cast turns the proxy that std::vector<bool> yields into a real bool, so that Put
        // sees a type it knows.
        for (const auto& element : value) Put(w, static_cast<const typename V::value_type&>(element));
    } else if constexpr (IsSharedPtr<V>::value) {
        // A set pointer is written as the object itself with no marker, so a pointer to a record
        // and a record held by value give the same bytes.
        if (!value)
            w.Tag_(Tag::Null);
        else
            Put(w, *value);
    } else if constexpr (Record<V>) {
        PutRecord(w, value);
    } else {
        // The condition depends on V, so it fails only when the chain is compiled for a type that
        // none of the branches takes.
        static_assert(sizeof(V) == 0, "BinaryTable: unsupported member type");
    }
}

// ---- Reading.

class Reader {
public:
    // Keeps pointers into the caller's bytes and copies nothing, so the span has to outlive the
    // reader.
    explicit Reader(std::span<const uint8_t> bytes) : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    size_t Remaining() const { return static_cast<size_t>(m_end - m_p); }
    // Tests the end before moving; the other methods likewise compare with Remaining before they
    // advance, so m_p never passes m_end.
    uint8_t Byte() {
        if (m_p == m_end) throw DecodeError("unexpected end of data");
        return *m_p++;
    }
    Tag ReadTag() {
        const uint8_t b = Byte();
        // Checked before the cast, so code that receives a Tag can rely on its being one of the
        // named values.
        if (b < 1 || b > 10) throw DecodeError("unknown type tag " + std::to_string(b));
        return static_cast<Tag>(b);
    }
    // The reverse of Writer::Varint: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300. The shift goes
    // 0, 7, up to 63, so ten bytes are the most it reads; if the tenth still announces another,
    // the length is refused.
    uint64_t Varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = Byte();
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        throw DecodeError("malformed length");
    }
    // A count of values that each take at least one byte.
    size_t Count() {
        const uint64_t n = Varint();
        // Refusing here keeps callers from reserving memory for a made-up count: 1000 elements
        // can't fit when 10 bytes remain, because each needs at least its tag.
        if (n > Remaining()) throw DecodeError("count " + std::to_string(n) + " beyond the data");
        return static_cast<size_t>(n);
    }
    // Reads the lowest byte first, matching Writer::Fixed. Signed numbers and floats are recovered
    // by the caller from the unsigned result.
    template <class U>
    U Fixed() {
        if (Remaining() < sizeof(U)) throw DecodeError("unexpected end of data");
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<uint64_t>(m_p[i]) << (8 * i);
        m_p += sizeof(U);
        return static_cast<U>(v);
    }
    // A view into the bytes, valid while they are.
    std::string_view RawView() {
        const uint64_t n = Varint();
        // Compared while still 64 bits wide, before the narrowing cast and the pointer step.
        if (n > Remaining()) throw DecodeError("text length beyond the data");
        std::string_view text(reinterpret_cast<const char*>(m_p), static_cast<size_t>(n));
        m_p += n;
        return text;
    }
    std::string RawText() { return std::string(RawView()); }
    // Bounds the recursion, as nested lists and records in the data lead to nested calls. Each
    // Enter needs its Leave on the normal path; after an exception the count no longer matters,
    // because ReadList gives up its reader.
    void Enter() {
        if (++m_depth > kMaxDepth) throw DecodeError("nested deeper than " + std::to_string(kMaxDepth));
    }
    void Leave() { --m_depth; }

    // Steps over a value whose tag has already been read, without storing it. It has to use up
    // exactly as many bytes as Put wrote, or the next member name would be read from the wrong
    // place.
    void Skip(Tag tag) {
        switch (tag) {
            case Tag::Bool:
                Byte();
                break;
            case Tag::Int32:
            case Tag::Float32:
                // Float bits have the same width as the integer, so one read covers both tags; the
                // 64-bit group below works the same way.
                Fixed<uint32_t>();
                break;
            case Tag::Int64:
            case Tag::Float64:
            case Tag::Duration:
                Fixed<uint64_t>();
                break;
            case Tag::Text:
                RawView();
                break;
            case Tag::Null:
                break;
            case Tag::List: {
                Enter();
                const size_t n = Count();
                for (size_t i = 0; i < n; ++i) Skip(ReadTag());
                Leave();
                break;
            }
            case Tag::Record: {
                Enter();
                // The class name is passed over unchecked, so a member holding a record type
                // unknown to this program can still be skipped.
                RawView();
                const size_t n = Count();
                for (size_t i = 0; i < n; ++i) {
                    RawView();
                    Skip(ReadTag());
                }
                Leave();
                break;
            }
        }
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
    // Counts the lists and records open at the moment.
    int m_depth = 0;
};

// Where a value sits, built into text only for an error message.
struct Path {
    // Points to the caller's Path. The links are temporaries that live as long as the nested call,
    // so no path may be kept after it returns.
    const Path* parent = nullptr;
    std::string_view member;  // empty for a list element
    size_t index = 0;

    // Builds the text from the root down. A root "HeroModel", then index 3, then member
    // "epicEquipment" gives "HeroModel[3].epicEquipment".
    std::string Text() const {
        std::string head = parent ? parent->Text() : std::string();
        if (!member.empty()) return head.empty() ? std::string(member) : head + "." + std::string(member);
        return head + "[" + std::to_string(index) + "]";
    }
};

[[noreturn]] void Mismatch(const Path& path, const char* expected, Tag found) {
    throw DecodeError(path.Text() + ": expected " + expected + ", found " + TagName(found));
}

void Expect(Tag found, Tag expected, const Path& path) {
    if (found != expected) Mismatch(path, TagName(expected), found);
}

// Declared ahead because GetMember and GetRecord need it for nested values.
template <class V>
void Get(Reader& r, Tag tag, V& out, const Path& path);

// A record's member names, and which member a name is.
template <Record T>
class MemberIndex {
public:
    // One index per record type, made on first use and shared by the reads that follow.
    static const MemberIndex& Instance() {
        static const MemberIndex index;
        return index;
    }
    size_t size() const { return m_names.size(); }
    // Members mostly come in declaration order, so the one after the previous is tried first.
    std::optional<size_t> Find(std::string_view name, size_t hint) const {
        // A match here saves the hash lookup. A hint equal to the table size, left by the last
        // member, simply falls through to the map.
        if (hint < m_names.size() && m_names[hint] == name) return hint;
        auto it = m_byName.find(name);
        if (it == m_byName.end()) return std::nullopt;
        return it->second;
    }

private:
    MemberIndex() {
        std::apply([&](const auto&... f) { (m_names.push_back(f.name), ...); }, FieldsOf<T>());
        // The views point at the string literals in the field table, so they stay valid for the
        // rest of the program.
        for (size_t i = 0; i < m_names.size(); ++i) m_byName.emplace(m_names[i], i);
    }
    std::vector<std::string_view> m_names;
    std::unordered_map<std::string_view, size_t> m_byName;
};

// Reads into the member at position `which` of the record's field table.
template <Record T>
void GetMember(Reader& r, Tag tag, T& obj, size_t which, const Path& path) {
    // The members have different types, so a position known only at run time can't index the
    // tuple. The fold asks each field in turn and the || stops at the first true: for which = 2
    // the first two return false and the third reads its value.
    std::apply(
        [&](const auto&... f) {
            size_t i = 0;
            auto one = [&](const auto& field) {
                if (i++ != which) return false;
                Get(r, tag, obj.*(field.member), path);
                return true;
            };
            (one(f) || ...);
        },
        FieldsOf<T>());
}

// Fills obj from a record whose tag has been read. Members missing from the data keep the value
// obj came with, unknown ones are skipped, and a name that appears twice takes its last value.
template <Record T>
void GetRecord(Reader& r, Tag tag, T& obj, const Path& path) {
    Expect(tag, Tag::Record, path);
    r.Enter();
    const std::string_view cls = r.RawView();
    // Tested before any member is read, so a monster table given to the hero reader fails with
    // both class names in the message.
    if (cls != Fields<T>::kClass)
        throw DecodeError(path.Text() + ": expected class " + Fields<T>::kClass + ", found " +
                          std::string(cls));
    const size_t n = r.Count();
    const MemberIndex<T>& index = MemberIndex<T>::Instance();
    size_t hint = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::string_view name = r.RawView();
        const Tag memberTag = r.ReadTag();
        if (auto which = index.Find(name, hint)) {
            GetMember(r, memberTag, obj, *which, Path{&path, name, 0});
            // After member 4 the next guess is 5. An unknown member leaves the hint as it was, so
            // the guess is right again for the known one behind it.
            hint = *which + 1;
        } else {
            r.Skip(memberTag);
        }
    }
    r.Leave();
}

// The caller has already read the tag, which has to be exactly the one Put uses for V. Nothing is
// widened: a stored 32-bit integer is refused for an int64_t member.
template <class V>
void Get(Reader& r, Tag tag, V& out, const Path& path) {
    if constexpr (std::is_same_v<V, bool>) {
        Expect(tag, Tag::Bool, path);
        const uint8_t b = r.Byte();
        // Only the two bytes that Put writes are accepted.
        if (b > 1) throw DecodeError(path.Text() + ": bad flag value");
        out = b == 1;
    } else if constexpr (std::is_same_v<V, int32_t>) {
        Expect(tag, Tag::Int32, path);
        out = static_cast<int32_t>(r.Fixed<uint32_t>());
    } else if constexpr (std::is_same_v<V, int64_t>) {
        Expect(tag, Tag::Int64, path);
        out = static_cast<int64_t>(r.Fixed<uint64_t>());
    } else if constexpr (kEnum<V>) {
        Expect(tag, Tag::Int32, path);
        out = static_cast<V>(static_cast<int32_t>(r.Fixed<uint32_t>()));
    } else if constexpr (std::is_same_v<V, float>) {
        Expect(tag, Tag::Float32, path);
        out = std::bit_cast<float>(r.Fixed<uint32_t>());
    } else if constexpr (std::is_same_v<V, double>) {
        Expect(tag, Tag::Float64, path);
        out = std::bit_cast<double>(r.Fixed<uint64_t>());
    } else if constexpr (std::is_same_v<V, std::string>) {
        Expect(tag, Tag::Text, path);
        out = r.RawText();
    } else if constexpr (std::is_same_v<V, std::chrono::milliseconds>) {
        Expect(tag, Tag::Duration, path);
        // Whole milliseconds only: 15000000 gives 1500 ms, and a remainder below 10000 units is
        // dropped toward zero.
        out = std::chrono::milliseconds(static_cast<int64_t>(r.Fixed<uint64_t>()) / kTicksPerMillisecond);
    } else if constexpr (IsVector<V>::value) {
        Expect(tag, Tag::List, path);
        r.Enter();
        const size_t n = r.Count();
        // Collected apart and moved over at the end, so out still has its old content if an
        // element throws.
        V list;
        list.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            typename V::value_type element{};
            // An empty member name marks a list element, so Path prints the index.
            Get(r, r.ReadTag(), element, Path{&path, {}, i});
            list.push_back(std::move(element));
        }
        out = std::move(list);
        r.Leave();
    } else if constexpr (IsSharedPtr<V>::value) {
        // Null is accepted for shared pointers alone; for another member type the tag check
        // refuses it.
        if (tag == Tag::Null) {
            out = nullptr;
            return;
        }
        // Needs a default constructor, since the object is made first and filled afterwards.
        auto value = std::make_shared<typename V::element_type>();
        Get(r, tag, *value, path);
        out = std::move(value);
    } else if constexpr (Record<V>) {
        GetRecord(r, tag, out, path);
    } else {
        static_assert(sizeof(V) == 0, "BinaryTable: unsupported member type");
    }
}

// Writes magic, version, list tag, count and rows; an empty list is the six bytes 4B 54 42 01 07
// 00. Null rows are left out, so three rows with an empty one in the middle come back as two, and
// positions in the list may shift.
template <Record T>
Bytes WriteList(const std::vector<std::shared_ptr<T>>& rows) {
    Writer w;
    for (char c : kMagic) w.out.push_back(static_cast<uint8_t>(c));
    w.out.push_back(kVersion);
    w.Tag_(Tag::List);
    size_t count = 0;
    // Counted in a pass of its own because the number stands before the rows and has to match
    // those written.
    for (const auto& row : rows) count += row ? 1 : 0;
    w.Varint(count);
    for (const auto& row : rows) {
        if (row) PutRecord(w, *row);
    }
    // The move is spelled out because returning a member of a local object would otherwise copy
    // the bytes.
    return std::move(w.out);
}

// The reverse of WriteList. The rows reach the caller only after the last byte has been accounted
// for; an early failure discards those already read.
template <Record T>
std::optional<std::vector<std::shared_ptr<T>>> ReadList(std::span<const uint8_t> bytes, std::string* error) {
    try {
        // The size test comes first, so neither the comparison nor the version byte is read beyond
        // the data.
        if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 3) != 0)
            throw DecodeError("not a binary table");
        if (bytes[3] != kVersion) throw DecodeError("unknown version " + std::to_string(bytes[3]));
        Reader r(bytes.subspan(4));
        const Tag tag = r.ReadTag();
        // Starts the path for error messages with the class name, so row 0 appears as
        // "HeroModel[0]".
        const Path root{nullptr, Fields<T>::kClass, 0};
        Expect(tag, Tag::List, root);
        r.Enter();
        const size_t n = r.Count();
        std::vector<std::shared_ptr<T>> rows;
        rows.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            auto row = std::make_shared<T>();
            GetRecord(r, r.ReadTag(), *row, Path{&root, {}, i});
            rows.push_back(std::move(row));
        }
        r.Leave();
        // Leftover bytes mean that count and content disagree, so the table is refused even though
        // its rows could be read.
        if (r.Remaining() != 0) throw DecodeError("trailing bytes after the table");
        return rows;
    } catch (const DecodeError& e) {
        // The error pointer is optional, and on success its text is left as it was.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// ---- The member form in JSON.

template <class V>
OJson ToJ(const V& value);

// Writes every member in its table, defaults included. The ordered JSON type keeps the keys in
// table order, so two exports can be compared line by line.
template <Record T>
OJson RecordToJ(const T& obj) {
    OJson out = OJson::object();
    std::apply([&](const auto&... f) { ((out[f.name] = ToJ(obj.*(f.member))), ...); }, FieldsOf<T>());
    return out;
}

// The JSON has no tags: the integer widths, enums and durations all become plain numbers, and
// FromJ relies on the member's type to tell them apart.
template <class V>
OJson ToJ(const V& value) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                  std::is_same_v<V, std::string>) {
        return OJson(value);
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        // A float is widened first, so 0.1f appears as 0.10000000149011612; narrowing that again
        // gives the same float.
        return OJson(static_cast<double>(value));
    } else if constexpr (kEnum<V>) {
        return OJson(static_cast<int32_t>(value));
    } else if constexpr (std::is_same_v<V, std::chrono::milliseconds>) {
        return OJson(value.count() * kTicksPerMillisecond);
    } else if constexpr (IsVector<V>::value) {
        OJson out = OJson::array();
        for (const auto& element : value)
            out.push_back(ToJ(static_cast<const typename V::value_type&>(element)));
        return out;
    } else if constexpr (IsSharedPtr<V>::value) {
        // As in the binary form, a set pointer leaves no trace of being one.
        return value ? ToJ(*value) : OJson(nullptr);
    } else if constexpr (Record<V>) {
        return RecordToJ(value);
    } else {
        static_assert(sizeof(V) == 0, "BinaryTable: unsupported member type");
    }
}

// The JSON side's way to fail: position first, then the reason, in the same DecodeError.
[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
    throw DecodeError(path + ": " + what);
}

template <class I>
I IntegerOf(const Value& j, const std::string& path) {
    if (!j.is_number_integer()) Refuse(path, "expected an integer");
    // Large unsigned values get a branch of their own because they would turn negative when read
    // as int64_t.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max()))
            Refuse(path, "out of range");
        return static_cast<I>(j.get<uint64_t>());
    }
    const int64_t v = j.get<int64_t>();
    // Refuses instead of wrapping: 3000000000 for an int32_t member is out of range.
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) Refuse(path, "out of range");
    return static_cast<I>(v);
}

template <class V>
void FromJ(const Value& j, V& out, const std::string& path);

// Stricter than GetRecord: an unknown key is an error here, so a misspelled member name can't be
// lost unnoticed. Missing keys are allowed and leave the member at its default.
template <Record T>
void RecordFromJ(const Value& j, T& obj, const std::string& path) {
    if (!j.is_object()) Refuse(path, "expected an object");
    const auto& fields = FieldsOf<T>();
    for (const Value& value : j) {
        // A named copy: lambdas may not capture structured bindings everywhere yet.
        const std::string key(value.key());
        bool matched = false;
        std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    // Once a field has matched, the rest of the fold does nothing, so a key fills
                    // one member.
                    if (matched || key != field.name) return;
                    matched = true;
                    FromJ(value, obj.*(field.member), path + "." + key);
                };
                (one(f), ...);
            },
            fields);
        if (!matched) Refuse(path, "unknown member \"" + key + "\"");
    }
}

template <class V>
void FromJ(const Value& j, V& out, const std::string& path) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) Refuse(path, "expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
        out = IntegerOf<V>(j, path);
    } else if constexpr (kEnum<V>) {
        // Goes through the int32_t range check first, as that is the form ToJ writes.
        out = static_cast<V>(IntegerOf<int32_t>(j, path));
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        if (!j.is_number()) Refuse(path, "expected a number");
        out = static_cast<V>(j.get<double>());
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) Refuse(path, "expected a text");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<V, std::chrono::milliseconds>) {
        // Expects the stored unit, not milliseconds: 15000000 gives 1500 ms, and 1500 would give
        // 0.
        out = std::chrono::milliseconds(IntegerOf<int64_t>(j, path) / kTicksPerMillisecond);
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) Refuse(path, "expected an array");
        // As in Get, out is replaced only once all elements have been read.
        V list;
        list.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename V::value_type element{};
            FromJ(j[i], element, path + "[" + std::to_string(i) + "]");
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsSharedPtr<V>::value) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        auto value = std::make_shared<typename V::element_type>();
        FromJ(j, *value, path);
        out = std::move(value);
    } else if constexpr (Record<V>) {
        RecordFromJ(j, out, path);
    } else {
        static_assert(sizeof(V) == 0, "BinaryTable: unsupported member type");
    }
}

// Leaves out null rows just as WriteList does, so both forms of a list hold the same records. The
// text is indented by two spaces.
template <Record T>
std::string ListToJson(const std::vector<std::shared_ptr<T>>& rows) {
    OJson out = OJson::array();
    for (const auto& row : rows) {
        if (row) out.push_back(RecordToJ(*row));
    }
    return out.dump(2);
}

template <Record T>
std::optional<std::vector<std::shared_ptr<T>>> ListFromJson(std::string_view text, std::string* error) {
    try {
        std::string parseError;
        auto doc = tablejson::TryParse(text, &parseError);
        // Passes the parser's own message on through the same catch as the other errors.
        if (!doc) throw DecodeError(parseError);
        if (!doc->is_array()) throw DecodeError("expected an array of records");
        std::vector<std::shared_ptr<T>> rows;
        rows.reserve(doc->size());
        for (size_t i = 0; i < doc->size(); ++i) {
            auto row = std::make_shared<T>();
            // The row number goes into the path, so a text in the third hero's level reads
            // "HeroModel[2].m_Level: expected an integer".
            RecordFromJ((*doc)[i], *row, std::string(Fields<T>::kClass) + "[" + std::to_string(i) + "]");
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (const DecodeError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

// The row type is deduced from the list passed in, so the writers need no explicit template
// argument.
Bytes WriteHeroes(const HeroList& heroes) { return WriteList(heroes); }
Bytes WriteMonsters(const MonsterList& monsters) { return WriteList(monsters); }
Bytes WriteCampaign(const CampaignList& levels) { return WriteList(levels); }

// Bytes say nothing about the C++ type, so the readers have to name it; data of another class is
// then refused by GetRecord.
std::optional<HeroList> ReadHeroes(std::span<const uint8_t> bytes, std::string* error) {
    return ReadList<HeroModel>(bytes, error);
}
std::optional<MonsterList> ReadMonsters(std::span<const uint8_t> bytes, std::string* error) {
    return ReadList<MonsterModel>(bytes, error);
}
std::optional<CampaignList> ReadCampaign(std::span<const uint8_t> bytes, std::string* error) {
    return ReadList<CampaignLevelInfo>(bytes, error);
}

std::string HeroesToJson(const HeroList& heroes) { return ListToJson(heroes); }
std::string MonstersToJson(const MonsterList& monsters) { return ListToJson(monsters); }
std::string CampaignToJson(const CampaignList& levels) { return ListToJson(levels); }

// Since the JSON has no class name, a wrong kind of list is noticed only through its unknown keys
// or unfitting values.
std::optional<HeroList> HeroesFromJson(std::string_view json, std::string* error) {
    return ListFromJson<HeroModel>(json, error);
}
std::optional<MonsterList> MonstersFromJson(std::string_view json, std::string* error) {
    return ListFromJson<MonsterModel>(json, error);
}
std::optional<CampaignList> CampaignFromJson(std::string_view json, std::string* error) {
    return ListFromJson<CampaignLevelInfo>(json, error);
}

}  // namespace BinaryTable
