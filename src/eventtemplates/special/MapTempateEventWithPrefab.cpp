/*
 * Maps an event template id to its panel path and tells whether scripts drive that panel. Both
 * answers come from kRows: the constructor copies the paths into the dictionary, while
 * IsScriptDriven scans the table directly.
 */
#include "eventtemplates/special/MapTempateEventWithPrefab.h"

namespace {

constexpr const char* kFolder = "Prefabs/SpecialEvent2/";

struct Row {
    int templateId;
    const char* panel;
    bool scripted;
};
// Keep the ids unique: with a duplicate, the dictionary would keep the last row but IsScriptDriven
// would answer from the first. Template 20 gives "Prefabs/SpecialEvent2/PanelEventXmasWish" and
// true.
constexpr Row kRows[] = {
    {4, "PanelEventFeast", false},         {17, "PanelEventHarvestDay", false},
    {215, "PanelEvent2PackVertical", false}, {117, "PanelEventRollCall", false},
    {115, "PanelEvent2Package", false},    {121, "PanelEventMiniGame", false},
    {19, "PanelEventXmaxGift", false},     {217, "PanelEventXmasSanta", true},
    {20, "PanelEventXmasWish", true},      {14, "PanelEventXmasPuppet", true},
    {315, "PanelEventXmasPackage", true},
};

}  // namespace

MapTempateEventWithPrefab& MapTempateEventWithPrefab::Instance() {
    static MapTempateEventWithPrefab instance;
    return instance;
}

MapTempateEventWithPrefab::MapTempateEventWithPrefab() {
    for (const Row& row : kRows) m_DictEventTemplatePrefab[row.templateId] = std::string(kFolder) + row.panel;
}

std::string MapTempateEventWithPrefab::GetPathPanelEventPrefab(int eventTemplateId) const {
    const auto it = m_DictEventTemplatePrefab.find(eventTemplateId);
    return it == m_DictEventTemplatePrefab.end() ? std::string() : it->second;
}

bool MapTempateEventWithPrefab::IsScriptDriven(int eventTemplateId) {
    for (const Row& row : kRows)
        if (row.templateId == eventTemplateId) return row.scripted;
    // An unknown template counts as not script driven; its path is empty as well.
    return false;
}
