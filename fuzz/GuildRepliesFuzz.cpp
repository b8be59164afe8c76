// What the game server sends the guild home, the create-or-join popup, the applications and the hall:
// a guild (ClanInfor, 405), a guild list (ClanList, 408), the activity texts of a guild, the creation
// (400), the waiting players (401), an application's answer (402), the roll call (463) and the war
// status (2100). The first byte picks the reader, the rest is its input, handed to a bare component as
// the network controller would.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "guild/GuildActivity.h"
#include "guild/GuildMemberInfo.h"
#include "guild/GuildScene.h"
#include "guild/PopupCreateGuild.h"
#include "guild/PopupGuildApplication.h"
#include "guild/PopupGuildHall.h"
#include "guild/PopupGuildManageMember.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T, int... Ids>
void Feed(const engine::Bytes& body) {
    T* component = engine::SceneObject::CreateUi("Reader")->Add<T>();
    (component->ProcessKEvent(Ids, &body), ...);
}

// A guild as every guild screen reads it: members with rights, both orders, the activity log.
void Clan(const engine::Bytes& body) {
    auto clan = NetworkController::ParsePb<pbdson::ClanInfor>(&body);
    if (!clan) return;
    auto members = GuildMemberInfo::FromClan(*clan, GuildRole::LEADER, true);
    GuildRules::SortHall(members);
    GuildRules::SortManager(members);
    for (const auto& m : members) (void)m.GetStrOnlineTime();
    (void)GuildActivity::FromTexts(clan->activityLog());
}

void Clans(const engine::Bytes& body) {
    if (auto list = NetworkController::ParsePb<pbdson::ClanList>(&body))
        for (const auto& clan : list->clan()) (void)GuildInfo::FromClan(clan);
}

// The input as activity texts, split at each zero byte.
void ActivityTexts(const engine::Bytes& body) {
    std::vector<std::string> texts(1);
    for (uint8_t b : body) {
        if (b == 0)
            texts.emplace_back();
        else
            texts.back().push_back(static_cast<char>(b));
    }
    (void)GuildActivity::FromTexts(texts);
}

constexpr Reader kReaders[] = {
    &Clan,
    &Clans,
    &ActivityTexts,
    &Feed<GuildScene, 405, 830, 2100>,
    &Feed<PopupCreateGuild, 400, 402, 408>,
    &Feed<PopupGuildApplication, 401, 403>,
    &Feed<PopupGuildHall, 405, 463>,
    &Feed<PopupGuildManageMember, 405>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
