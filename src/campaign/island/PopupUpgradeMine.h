/*
 * Declares the mine popup, which works on a single shared mine record for as long as it is open.
 * ShowUp is the way in, as it both opens the popup and passes the mine to InitPopup. Without a
 * mine the click methods that need one do nothing.
 */
#pragma once
// The popup of a pit with a mine: what it holds and produces, collect (416), upgrade when the player
// can pay (415) and dismantle after a question (414).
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
class MineModel;

class PopupUpgradeMine : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupUpgradeMine";

    static PopupUpgradeMine* ShowUp(std::shared_ptr<MineModel> mine);
    static void RegisterTemplate();
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Can be called again at any time to repaint; a null mine is ignored and the old one stays.
    void InitPopup(std::shared_ptr<MineModel> mine);
    // Needs no open popup; the overload below supplies the type of the mine shown.
    static std::string FormInfoMine(int type, int level);
    std::string FormInfoMine(int level) const;
    // Gives -1 while no mine is set.
    int GetMineId() const;
    void InfoLvlCurrClick();
    void InfoLvlNextClick();
    void GetMine();
    void UpgradeMine();
    void DestroyMine();
    void EffectUpgrade();
    void CloseClick();

    engine::Ref<engine::Slider> m_SliderOutput;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_TextOutput;
    engine::Ref<engine::Text> m_ReqGold;
    engine::Ref<engine::Text> m_ReqStone;
    engine::Ref<engine::Text> m_CurrLvl;
    engine::Ref<engine::Text> m_NextLvl;
    engine::Ref<engine::Text> m_TextLock;
    engine::Ref<engine::Text> m_LabelAction_1;
    engine::Ref<engine::Text> m_LabelAction_2;
    engine::Ref<engine::SceneObject> m_Lock;
    engine::Ref<engine::Image> m_IconBuildCurr;
    engine::Ref<engine::Image> m_IconBuildNext;
    engine::Ref<engine::Image> m_IconResouce;
    engine::Ref<engine::Text> m_TextMine1;
    engine::Ref<engine::Text> m_TextMine2;
    engine::Ref<engine::SceneObject> m_SpineBuildUp1;
    engine::Ref<engine::SceneObject> m_SpineBuildUp2;
    // The record is shared with the caller, so new levels and emptied stock show up there as well.
    std::shared_ptr<MineModel> m_Data;
    bool isCheckUpgrade = true;
    // These two flags choose the toasts in UpgradeMine when the upgrade cannot be paid.
    bool notEnougnGold = false;
    bool notEnougnStone = false;
};
