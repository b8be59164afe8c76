#pragma once
// Which part of the tour opens each scene and popup of the client, or why no walk can reach it here
// (tests/data/tour/screens.txt). Each name stands under a line that says where it is walked:
//   # part NAME            a part of the tour (tests/data/tour/NAME.walk) opens it
//   # tools: REASON        a developer-tools build only; the layout tour's tool walks check it
//   # unreachable: REASON  no walk can open it here
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "LinesWithCauses.h"

namespace e2e::tour {

inline std::filesystem::path ScreenListFile() {
    return std::filesystem::path(KESTROW_TEST_DATA) / "tour/screens.txt";
}
inline std::filesystem::path PartWalkFile(const std::string& part) {
    return std::filesystem::path(KESTROW_TEST_DATA) / "tour" / (part + ".walk");
}

struct ScreenPlace {
    std::string part;    // the tour's part that opens it; empty when unreachable
    std::string reason;  // why no part opens it
    bool unreachable = false, toolsOnly = false;
};

struct ScreenList {
    std::map<std::string, ScreenPlace> places;
    std::vector<std::string> withoutPlace;  // names under no line, or under one of another form
};

inline ScreenList ReadScreenList() {
    const Known lines = ReadWithCauses(ScreenListFile());
    ScreenList list;
    list.withoutPlace = lines.withoutCause;
    for (const auto& [name, cause] : lines.causes) {
        ScreenPlace place;
        if (cause.starts_with("part ")) {
            place.part = cause.substr(5);
        } else if (cause.starts_with("tools: ") || cause.starts_with("unreachable: ")) {
            place.unreachable = true;
            place.toolsOnly = cause.starts_with("tools: ");
            place.reason = cause.substr(cause.find(": ") + 2);
        } else {
            list.withoutPlace.push_back(name + " (under \"# " + cause + "\")");
            continue;
        }
        list.places[name] = place;
    }
    return list;
}

// The screens the list gives to a part.
inline std::vector<std::string> ScreensOfPart(const std::string& part) {
    std::vector<std::string> names;
    for (const auto& [name, place] : ReadScreenList().places)
        if (place.part == part) names.push_back(name);
    return names;
}

}  // namespace e2e::tour
