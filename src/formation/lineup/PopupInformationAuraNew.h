#pragma once
// What a team's factions earn: the team's faction row and five explanation rows, the row of the aura
// tier it reaches highlighted. The UI bus event 27 closes every such popup at once.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/base/IR7UIEventHandler.h"
#include "state/models/HeroFaction.h"

namespace engine {
class SceneObject;
}
class AuraNew;

class PopupInformationAuraNew : public BasePopup, public IR7UIEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupInformationAuraNew";
    static constexpr engine::Color kHighlight{17 / 255.f, 168 / 255.f, 35 / 255.f, 1};  // #11A823

    static PopupInformationAuraNew* ShowPopup(const std::vector<HeroFaction>& lstHeroFaction, int count);
    static void RegisterTemplate();

    // The aura a team reaches (the largest group of ABYSS, FOREST, FORTRESS, SHADOW or DARK, plus every
    // LIGHT) and the row that explains it: 3 -> 0; 4 -> 2 with a group of exactly two, else 1;
    // 5 -> 3; 6 -> 4; any other aura -> -1 (none).
    static int AuraOf(const std::vector<HeroFaction>& factions);
    static int RowOf(const std::vector<HeroFaction>& factions);

    void Start() override;
    void OnDestroy() override;
    void LoadData(const std::vector<HeroFaction>& lstHeroFaction, int count);
    void ClosePopup() override;
    void ProcessR7Event(const R7EventData& eventData) override;

    std::vector<engine::Ref<engine::SceneObject>> lstContent;
    engine::Ref<AuraNew> m_AuraNew;
    std::function<void()> callback;
};
