#pragma once
// The first form of the tool battle scene: the tool heroes, one team of six against an enemy line-up,
// swap and deletions, the older tool hero panel, and one test battle at a time after a price question,
// replayed at once. No workspace, relics, team picker or batches; it shares the saved line-ups with the
// newer scene.
#include "tools/ToolFormationDynamicV2.h"

class ToolFormationDynamic : public ToolFormationDynamicV2 {
public:
    static constexpr const char* kSceneNameV1 = "ToolBattle";
    static constexpr const char* kTemplatePathV1 = "Prefabs/ToolBattle/ToolBattle";

    static void RegisterTemplate();
    static void RegisterScene();

    void Awake() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Asks "You will need {0} pelk ..." with the last status's price; OK sends the older 824.
    void AttackClick() override;
    void EquipmentClick() override;
    // Also slides the hero list in when the team on show has no tool hero and no tutorial step runs.
    void UpDateUI() override;

protected:
    bool AsksWipeWhenEmpty() const override { return false; }
    int HeroListOrderOffset() const override { return 50; }

private:
    void OnImportedOnly(const engine::Bytes* data);
    void OnReplay(const engine::Bytes* data);
};
