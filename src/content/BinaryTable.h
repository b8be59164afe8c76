#pragma once
// The binary form of the hero, monster and campaign tables ("db_heroes_bin", "db_quai_bin",
// "db_vuotai_bin"): a small self-describing record encoding. Every record names its class and then
// gives its members as (name, type tag, value); lists and nested records are values of their own.
// Reading matches members by name: unknown members are skipped, missing ones keep the record's
// defaults, and anything malformed (bad header, wrong class, a member of another type, a count or
// length beyond the bytes, nesting too deep, trailing bytes) makes the whole read fail.
//
//   file   = "KTB" version(1) value                      (the value is a list of records)
//   value  = tag payload
//   tag      1 bool (1 byte) | 2 int32 | 3 int64 | 4 float32 | 5 float64 (little-endian)
//            6 text (varint length, UTF-8) | 7 list (varint count, values)
//            8 record (text class, varint count, then count x (text name, value)) | 9 null
//            10 duration (int64 count of 100-nanosecond ticks)
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CampaignLevelInfo;
class HeroModel;
class MonsterModel;

namespace BinaryTable {

using Bytes = std::vector<uint8_t>;
using HeroList = std::vector<std::shared_ptr<HeroModel>>;
using MonsterList = std::vector<std::shared_ptr<MonsterModel>>;
using CampaignList = std::vector<std::shared_ptr<CampaignLevelInfo>>;

inline constexpr int kMaxDepth = 16;

Bytes WriteHeroes(const HeroList& heroes);
Bytes WriteMonsters(const MonsterList& monsters);
Bytes WriteCampaign(const CampaignList& levels);

// Null, with the reason in error, when the bytes do not decode.
std::optional<HeroList> ReadHeroes(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<MonsterList> ReadMonsters(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<CampaignList> ReadCampaign(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The member form in JSON, for the table writer and for reading binaries back: an array with one
// object per record whose keys are the member names (a duration as its tick count). Reading refuses
// unknown keys and values of the wrong type (the reason in error); absent members keep defaults.
std::string HeroesToJson(const HeroList& heroes);
std::string MonstersToJson(const MonsterList& monsters);
std::string CampaignToJson(const CampaignList& levels);
std::optional<HeroList> HeroesFromJson(std::string_view json, std::string* error = nullptr);
std::optional<MonsterList> MonstersFromJson(std::string_view json, std::string* error = nullptr);
std::optional<CampaignList> CampaignFromJson(std::string_view json, std::string* error = nullptr);

}  // namespace BinaryTable
