#pragma once
// The developer tools' entry points in the rest of the client. Every hook is empty unless the developer
// tools' registration (DevTools::Register, linked only into developer-tools builds and tests) filled it,
// so a player build reaches no tool through here. Emptied by every engine shutdown.
#include <functional>
#include <memory>
#include <vector>

class BattleHero;
class HeroBattleInfo;
class ListBattleData;
class TeamCachedInfor;

class DevHooks {
public:
    using BattleList = std::vector<std::shared_ptr<ListBattleData>>;
    using TeamList = std::vector<std::shared_ptr<TeamCachedInfor>>;

    // Opens the batch battle records of a tool group (the scene base's return after a replay).
    std::function<void(const BattleList&, const TeamList&)> showBattleRecords;
    // The login screen's battle-test control: opens the first battle test scene.
    std::function<void()> openBattleTest;
    // The chat's battle-settings command: opens the test battle settings popup.
    std::function<void()> openBattleTestSettings;

    // Binds the unit's developer editor to the description it was just built from.
    std::function<void(BattleHero&, const std::shared_ptr<HeroBattleInfo>&)> bindHeroEditor;

    static DevHooks& Get();
};
