#pragma once
// What a walk run with --layout-check FILE found, read back: the screens and popups the check ran for and
// its findings ("SCREEN | KIND | PATHS | NUMBERS"), against the known findings of
// tests/data/tour/layout-findings.txt (each under its cause). The tour checks its parts in English with
// them, the layout tour in Vietnamese and the developer tool screens.
//
// KESTROW_LAYOUT_FINDINGS=DIR keeps each run's findings as DIR/<case>.txt (to rebuild the known list).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientWalk.h"
#include "LinesWithCauses.h"
#include "TourScreens.h"

namespace e2e::tour {

inline std::filesystem::path KnownFile() {
    return std::filesystem::path(KESTROW_TEST_DATA) / "tour/layout-findings.txt";
}

// The known findings by key.
inline Known ReadKnown() { return ReadWithCauses(KnownFile()); }

// "SCREEN | KIND | PATHS | NUMBERS" -> "SCREEN | KIND | PATHS"; empty for a line of another form.
inline std::string KeyOf(const std::string& line) {
    size_t at = 0;
    for (int field = 0; field < 3; ++field) {
        at = line.find(" | ", at);
        if (at == std::string::npos) return {};
        if (field < 2) at += 3;
    }
    return line.substr(0, at);
}

struct Findings {
    std::set<std::string> checked;  // what the check ran for ("# checked NAME")
    std::vector<std::string> lines;
};

inline Findings ReadFindings(const std::filesystem::path& file) {
    Findings found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("# checked "))
            found.checked.insert(line.substr(10));
        else if (!line.empty())
            found.lines.push_back(line);
    }
    return found;
}

// The findings whose keys the known list lacks, one a line.
inline std::string NewFindings(const Findings& found, const Known& known, size_t& count) {
    std::string listed;
    count = 0;
    for (const std::string& line : found.lines) {
        if (known.causes.count(KeyOf(line))) continue;
        ++count;
        listed += "\n  " + line;
    }
    return listed;
}

// Keeps the findings file as <case>.txt under KESTROW_LAYOUT_FINDINGS, when it is set.
inline void Keep(const std::filesystem::path& file, const std::string& name) {
    const char* dir = std::getenv("KESTROW_LAYOUT_FINDINGS");
    if (!dir || !*dir) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(file, std::filesystem::path(dir) / (name + ".txt"),
                               std::filesystem::copy_options::overwrite_existing, ec);
}

// Each scene and popup the run opened was checked, and every finding is a known one.
inline void ExpectCheckedAndKnown(const std::string& out, const std::filesystem::path& file) {
    const Findings found = ReadFindings(file);
    for (const char* start : {"scene: ", "popup: "})
        for (const std::string& name : LinesStarting(out, start))
            EXPECT_TRUE(found.checked.count(name)) << name << " opened but was not checked";
    size_t count = 0;
    const std::string listed = NewFindings(found, ReadKnown(), count);
    EXPECT_EQ(count, 0u) << count << " findings not in " << KnownFile().string() << ":" << listed;
}

// The part opened every screen the tour's list of screens gives it.
inline void ExpectScreensOfPartOpened(const std::string& part, const std::string& out) {
    std::set<std::string> opened;
    for (const char* start : {"scene: ", "popup: "})
        for (const std::string& name : LinesStarting(out, start)) opened.insert(name);
    for (const std::string& name : ScreensOfPart(part))
        EXPECT_TRUE(opened.count(name)) << name << ": " << ScreenListFile().string() << " gives it to "
                                        << part << ", which did not open it";
}

// A ctest case name of a part's name ("pets-bag" -> "pets_bag").
inline std::string CaseName(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace e2e::tour
