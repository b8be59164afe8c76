#pragma once
// The tool relic popup of one side of a test battle: every relic row with the side's count, typed
// counts stored in the side's relic set, a search folded like the developer types it and an in-use
// filter. It lives in the scene's layout and is shown and hidden.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine
class MFRelicInfo;
class RelicTest;
class VerticalPoolGroup;

class PopupRelics : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/PopupRelics";

    static void RegisterTemplate();

    engine::Ref<VerticalPoolGroup> m_PoolRelics;
    engine::Ref<engine::InputField> mSearch;
    std::shared_ptr<RelicTest> relics;
    engine::Ref<engine::Toggle> toggRelicUse;

    void Awake() override;
    void show(bool isShow);
    void searchRelic();
    void searchRelic(const std::string& heroName);
    void RelicChange(int relicID, int number);
    // The side's count of a relic: the first entry of its id, or 0.
    int CountOf(int relicId) const;
    void ButtonCloseClick() { show(false); }

private:
    void ShowRows(const std::vector<std::shared_ptr<const MFRelicInfo>>& rows);
};
