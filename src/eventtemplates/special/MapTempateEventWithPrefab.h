#pragma once
// Which stored panel shows a special event of a template: "Prefabs/SpecialEvent2/" and the panel's name.
#include <map>
#include <string>

class MapTempateEventWithPrefab {
public:
    static MapTempateEventWithPrefab& Instance();
    // The panel path of a template; empty for a template this client has no panel for.
    std::string GetPathPanelEventPrefab(int eventTemplateId) const;

    std::map<int, std::string> m_DictEventTemplatePrefab;

private:
    MapTempateEventWithPrefab();
};
