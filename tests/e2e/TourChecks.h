#pragma once
// The checks of what each tour part's features show and ask: the part's run read back by the sections of
// its walk file (a comment line of one word, "# bagwalk", names the section of the lines under it), with
// what the stand-in server recorded over the whole part. The feature checks themselves are
// TourFeatureChecks.h's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ClientWalk.h"

namespace e2e::tour {

// What a part's run left for its checks.
class PartRun {
public:
    PartRun(const std::filesystem::path& walkFile, std::string out, std::vector<int> requests,
            std::vector<std::string> calls)
        : m_out(std::move(out)), m_requests(std::move(requests)), m_calls(std::move(calls)) {
        Split(walkFile);
    }

    // All the client printed.
    const std::string& out() const { return m_out; }
    // The game actions the stand-in was asked, in order.
    const std::vector<int>& requests() const { return m_requests; }
    // The event service's GETs (paths without their query) and the store's notices ("PUT PATH?productId=
    // ID"), in the order they came.
    const std::vector<std::string>& calls() const { return m_calls; }
    // What the client printed before the walk's first step: its start up to the hub.
    const std::string& start() const { return m_start; }
    // What the client printed from the first step of the nth section named name (0: the first) up to the
    // next section's first step; the lines before the first named section are the section "".
    const std::string& section(std::string_view name, int nth = 0) const {
        for (const Section& s : m_sections)
            if (s.name == name && nth-- == 0) return s.out;
        ADD_FAILURE() << "the walk file has no section " << name;
        return m_none;
    }

private:
    struct Section {
        std::string name;
        std::string out;
    };

    // Each step prints one line as it is done.
    static bool IsStepLine(const std::string& line) {
        for (const char* start : {"walk: tap ", "walk: text ", "walk: type ", "walk: drag ", "walk: scene "})
            if (line.starts_with(start)) return true;
        return false;
    }

    void Split(const std::filesystem::path& walkFile) {
        // The section of each step, in the order of the file (the client reads it the same way: blank and
        // comment lines are no steps).
        std::vector<size_t> sectionOfStep;
        m_sections.push_back({"", ""});
        std::ifstream in(walkFile);
        for (std::string line; std::getline(in, line);) {
            const size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos) continue;
            const size_t last = line.find_last_not_of(" \t\r");
            line = line.substr(first, last - first + 1);
            if (line[0] != '#') {
                sectionOfStep.push_back(m_sections.size() - 1);
                continue;
            }
            const size_t word = line.find_first_not_of("# ");
            if (word != std::string::npos && line.find(' ', word) == std::string::npos)
                m_sections.push_back({line.substr(word), ""});
        }
        std::istringstream lines(m_out);
        size_t steps = 0;
        std::string* into = &m_start;
        for (std::string line; std::getline(lines, line);) {
            if (IsStepLine(line) && steps < sectionOfStep.size())
                into = &m_sections[sectionOfStep[steps++]].out;
            *into += line + "\n";
        }
    }

    std::string m_out;
    std::vector<int> m_requests;
    std::vector<std::string> m_calls;
    std::string m_start;
    std::vector<Section> m_sections;
    std::string m_none;
};

// A check of a feature a part walks, on the part's run.
struct FeatureCheck {
    const char* part;
    const char* what;  // the feature and what it must show
    void (*check)(const PartRun& run);
};

inline std::vector<std::string> Scenes(const std::string& out) { return LinesStarting(out, "scene: "); }
inline std::vector<std::string> Popups(const std::string& out) { return LinesStarting(out, "popup: "); }

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline long CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Each popup of names opened in out.
inline void ExpectPopups(const std::string& out, std::initializer_list<const char*> names) {
    const std::vector<std::string> popups = Popups(out);
    for (const char* name : names) EXPECT_TRUE(Has(popups, name)) << name << " did not open";
}

}  // namespace e2e::tour
