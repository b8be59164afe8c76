// Server codes <-> client enumerations: one table per mapping, read both ways.
#include <array>

#include "frame/utils/Utils.h"

namespace {

// One row of a mapping. Codes and values are each unique within a table, which is what lets
// FromServer and ToServer undo each other for listed entries.
template <class E>
struct Code {
    int64_t server;
    E value;
};

constexpr std::array kClasses{
    Code<HeroClass>{1, HeroClass::MAGE},     Code<HeroClass>{2, HeroClass::WARRIOR},
    Code<HeroClass>{3, HeroClass::SUPPORT},  Code<HeroClass>{4, HeroClass::RANGER},
    Code<HeroClass>{5, HeroClass::ASSASSIN},
};

constexpr std::array kFactions{
    Code<HeroFaction>{1, HeroFaction::SHADOW},   Code<HeroFaction>{2, HeroFaction::ABYSS},
    Code<HeroFaction>{3, HeroFaction::FORTRESS}, Code<HeroFaction>{4, HeroFaction::FOREST},
    Code<HeroFaction>{5, HeroFaction::DARK},     Code<HeroFaction>{6, HeroFaction::LIGHT},
};

// Server guild positions; a member is 0 on the way in, and every unlisted role goes out as 0.
constexpr std::array kGuildPositions{
    Code<GuildRole>{0, GuildRole::MEMBER},
    Code<GuildRole>{1, GuildRole::ELDER},
    Code<GuildRole>{2, GuildRole::CO_LEADER},
    Code<GuildRole>{3, GuildRole::LEADER},
};

// Scans the table for the code and hands back otherwise when no row has it, so an unknown code
// from the server becomes a defined value instead of an unchecked cast.
template <class E, size_t N>
E FromServer(const std::array<Code<E>, N>& table, int64_t server, E otherwise) {
    for (const auto& c : table)
        if (c.server == server) return c.value;
    return otherwise;
}

// The same scan from the client side. A value that is added to an enumeration but not to its table
// silently goes out as otherwise.
template <class E, size_t N>
int64_t ToServer(const std::array<Code<E>, N>& table, E value, int64_t otherwise) {
    for (const auto& c : table)
        if (c.value == value) return c.server;
    return otherwise;
}

}  // namespace

namespace Utils {

HeroClass ParseClass(int64_t cls) { return FromServer(kClasses, cls, HeroClass::UNKNOWN); }

HeroFaction ParseFaction(int64_t cls) { return FromServer(kFactions, cls, HeroFaction::UNKNOWN); }

// The narrowing cast loses nothing, as the result is a table code from 1 to 6 or -1.
int ParseFactionToInt(HeroFaction faction) { return static_cast<int>(ToServer(kFactions, faction, -1)); }

GuildRole GetGuildRoleFromServerPosition(int guildPosition) {
    return FromServer(kGuildPositions, guildPosition, GuildRole::NONE);
}

// Not a full inverse of GetGuildRoleFromServerPosition: NONE goes out as 0, which reads back as
// MEMBER.
int ToGuildServerPositionFromRole(GuildRole role) {
    return static_cast<int>(ToServer(kGuildPositions, role, 0));
}

// Applying it twice restores LEFT and RIGHT, but any other value ends as LEFT.
GameDirection ReverseDirection(GameDirection direction) {
    return direction == GameDirection::RIGHT ? GameDirection::LEFT : GameDirection::RIGHT;
}

}  // namespace Utils
