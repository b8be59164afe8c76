#pragma once
// Which stored panel shows a special event of a template: "Prefabs/SpecialEvent2/" and the panel's name.
#include <map>
#include <string>

class MapTempateEventWithPrefab {
public:
    static MapTempateEventWithPrefab& Instance();
    // The panel path of a template; empty for a template this client has no panel for.
    std::string GetPathPanelEventPrefab(int eventTemplateId) const;
    // Whether the template's panel is driven by its scripts (it then comes only from the verified
    // script bundle or the built-in copy).
    static bool IsScriptDriven(int eventTemplateId);
    // The built-in script a script-driven panel carries: "_Pack2/EventLua/SpecialEvent2/" + panel name.
    static constexpr const char* kScriptFolder = "_Pack2/EventLua/SpecialEvent2/";

    std::map<int, std::string> m_DictEventTemplatePrefab;

private:
    MapTempateEventWithPrefab();
};
