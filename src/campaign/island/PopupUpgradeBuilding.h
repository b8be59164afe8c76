/*
 * Declares one popup that serves several kinds of upgrade through a single set of widgets and
 * state. LoadInfoTower needs no record, LoadInfoBuilding takes a building, and LoadInfoBuilding2
 * takes a building plus a technology kind. The chosen subject stays in buildModel, typeMode and
 * techType, which outlive the load call, so clicks and server events that arrive later can refer
 * to the same subject.
 */
#pragma once
// The upgrade popup of the home island in three modes: the main tower (412), a house (415) or one of
// its technologies (424), each with its level, price, prerequisite lock and yield lines.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BuildingModel;
class TechModel;

class PopupUpgradeBuilding : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupUpgradeBuilding";

    static PopupUpgradeBuilding* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Update() override;

    void LoadInfoTower();
    void LoadInfoBuilding(std::shared_ptr<BuildingModel> building);
    void LoadInfoBuilding2(std::shared_ptr<BuildingModel> building, int typeTech);
    std::string GetTextInfo1() const;
    std::string GetTextInfo2() const;
    // Static and driven by the level alone, so it can be called without an open popup.
    static std::string FormInfoTower(int level);
    void UpgradeClick();
    void InfoLvlCurrClick();
    void InfoLvlNextClick();
    void EffectUpgrade();
    void CloseClick();

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_TexrCurrLvl;
    engine::Ref<engine::Text> m_TextNextLvl;
    engine::Ref<engine::Text> m_TextLock;
    engine::Ref<engine::Text> m_ReqGold;
    engine::Ref<engine::Text> m_ReqStone;
    engine::Ref<engine::SceneObject> m_Lock;
    engine::Ref<engine::SceneObject> m_ButtonGray;
    engine::Ref<engine::SceneObject> m_BtnInfoCurrLvl;
    engine::Ref<engine::SceneObject> m_BtnInfoNextLvl;
    engine::Ref<engine::Image> m_IconBuildCurr;
    engine::Ref<engine::Image> m_IconBuildNext;
    // Empty until someone assigns it, and calling an empty std::function throws, so test it before
    // the call.
    std::function<void(std::shared_ptr<BuildingModel>)> callbackUpgradeSuccess;
    engine::Ref<engine::Text> m_TextInfo1;
    engine::Ref<engine::Text> m_TextInfo2;
    engine::Ref<engine::SceneObject> m_SpineBuildUp1;
    engine::Ref<engine::SceneObject> m_SpineBuildUp2;
    int typeMode = 0;
    bool isCheckUpgrade = true;
    // Shared with whoever passed the building in, so a change to the record is seen by the other
    // holders too.
    std::shared_ptr<BuildingModel> buildModel;
    // The technology kind shown in technology mode (its record is buildModel's).
    int techType = -1;
    std::string TEXT_MAX_LEVEL;

private:
    // A raw pointer carries no ownership: do not delete it or keep it after buildModel changes.
    TechModel* Tech() const;
    int Level() const;
    void ShowMaximum(int level);
    void ShowLevels(int level, int64_t gold, int64_t stone);
    std::string TechInfo(int rowIndex, bool forInfoButton) const;
};
