// Every scene and popup the client can open is walked by a part of the tour, where the layout check reads
// it, or is on the short list of screens no walk can reach here, each with its reason
// (tests/data/tour/screens.txt). The tour's parts check that they open the screens the list gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "e2e/TourScreens.h"
#include "engine/Template.h"
#include "engine/TemplatePaths.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/BasePopup.h"
#include "kestrow/Startup.h"
#include "tools/DevTools.h"

namespace {

namespace fs = std::filesystem;

// The scenes and the popups (templates whose root is a popup) the start-up registered, by name.
std::set<std::string> RegisteredScreens() {
    std::set<std::string> names;
    for (const std::string& name : engine::RegisteredSceneNames()) names.insert(name);
    for (const std::string& path : engine::RegisteredTemplatePaths()) {
        const auto tpl = engine::Templates::Find(path);
        if (!tpl) continue;
        const std::unique_ptr<engine::SceneObject> root = tpl->Build();
        if (root && root->Get<BasePopup>()) names.insert(root->name());
    }
    return names;
}

class ScreenCoverageTest : public engine::testing::EngineFixture {};

TEST_F(ScreenCoverageTest, EveryScreenIsWalkedByThePartsOrUnreachableWithItsReason) {
    kestrow::StartClient({});
    const std::set<std::string> client = RegisteredScreens();
    ASSERT_GT(client.size(), 100u);
    // A developer-tools build has the tools' screens too, listed as such.
    DevTools::Register();
    const std::set<std::string> screens = RegisteredScreens();
    const e2e::tour::ScreenList list = e2e::tour::ReadScreenList();
    for (const std::string& name : screens) {
        const auto at = list.places.find(name);
        if (!client.count(name) && at != list.places.end()) {
            EXPECT_TRUE(at->second.toolsOnly) << name << " is a screen of the tools only";
        }
    }
    for (const std::string& line : list.withoutPlace) ADD_FAILURE() << "no part or reason for " << line;
    size_t walked = 0;
    for (const std::string& name : screens) {
        const auto at = list.places.find(name);
        if (at == list.places.end()) {
            ADD_FAILURE() << name << " is in no part of the tour and not listed as unreachable in "
                          << e2e::tour::ScreenListFile().string();
            continue;
        }
        if (!at->second.unreachable) ++walked;
    }
    // Every name listed is a screen the client has, and every part named is a part of the tour.
    for (const auto& [name, place] : list.places) {
        EXPECT_TRUE(screens.count(name)) << name << " is no screen of the client";
        if (place.toolsOnly) {
            EXPECT_FALSE(client.count(name)) << name << " is a screen of the client, not of the tools only";
        }
        if (!place.unreachable) {
            EXPECT_TRUE(fs::exists(e2e::tour::PartWalkFile(place.part)))
                << name << ": no part " << place.part;
        }
    }
    std::printf("%zu screens, %zu walked by the tour\n", screens.size(), walked);
}

}  // namespace
