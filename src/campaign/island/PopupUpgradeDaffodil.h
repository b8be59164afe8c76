/*
 * Declares the farm popup, whose texts all come from one shared building record. LoadInfoBuilding
 * has to run before the yield texts or the upgrade button have anything to work with. After that
 * the popup follows server replies through ProcessKEvent and repaints itself from the same record.
 */
#pragma once
// The daffodil farm's popup: what waits and its storage, collect (426), the current and next yield
// and the upgrade of the farm (415).
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class BuildingModel;

class PopupUpgradeDaffodil : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupUpgradeDaffodil";

    static PopupUpgradeDaffodil* ShowUp();
    static void RegisterTemplate();
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Update() override;
    void LoadInfoBuilding(std::shared_ptr<BuildingModel> building);
    // Empty without a building or below level 1.
    std::string GetTextInfo1() const;
    // Empty without a building or when the table has no row for a further level.
    std::string GetTextInfo2() const;
    void UpgradeClick();
    void GetDaffodil();
    void EffectUpgrade();
    void CloseClick();

    engine::Ref<engine::Slider> m_SliderOutput;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_TexrCurrLvl;
    engine::Ref<engine::Text> m_TextNextLvl;
    engine::Ref<engine::Text> m_TextLock;
    engine::Ref<engine::Text> m_TextOutput;
    engine::Ref<engine::Text> m_ReqGold;
    engine::Ref<engine::Text> m_ReqStone;
    engine::Ref<engine::SceneObject> m_Lock;
    engine::Ref<engine::SceneObject> m_ButtonGray;
    engine::Ref<engine::SceneObject> m_BtnInfoCurrLvl;
    engine::Ref<engine::SceneObject> m_BtnInfoNextLvl;
    engine::Ref<engine::Image> m_IconBuildCurr;
    engine::Ref<engine::Image> m_IconBuildNext;
    engine::Ref<engine::Text> m_TextInfo1;
    engine::Ref<engine::Text> m_TextInfo2;
    engine::Ref<engine::SceneObject> m_SpineBuildUp1;
    engine::Ref<engine::SceneObject> m_SpineBuildUp2;
    int typeMode = 1;
    // Read by Update in every frame: false shows the grey button.
    bool isCheckUpgrade = true;
    std::shared_ptr<BuildingModel> buildModel;
    // The translated start of both yield lines, empty until LoadInfoBuilding fills it.
    std::string MSG_UPGRADE_DAFFODIL;
};
