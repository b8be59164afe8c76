#include "eventtemplates/special/MapTempateEventWithPrefab.h"

namespace {

constexpr const char* kFolder = "Prefabs/SpecialEvent2/";

struct Row {
    int templateId;
    const char* panel;
};
constexpr Row kRows[] = {
    {4, "PanelEventFeast"},          {17, "PanelEventHarvestDay"},   {215, "PanelEvent2PackVertical"},
    {117, "PanelEventRollCall"},     {115, "PanelEvent2Package"},    {121, "PanelEventMiniGame"},
    {19, "PanelEventXmaxGift"},      {217, "PanelEventXmasSanta"},   {20, "PanelEventXmasWish"},
    {14, "PanelEventXmasPuppet"},    {315, "PanelEventXmasPackage"},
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
