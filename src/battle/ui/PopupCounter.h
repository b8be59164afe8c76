/*
 * Declares a popup with two pooled lists and the two cell behaviours that draw their rows. The
 * cells differ only in the row type they accept and in their prefab.
 */
#pragma once
// The help sheet listing every buff and every debuff a battle can show, with icon and description.
#include <functional>

#include "battle/DbBuff.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class VerticalPoolGroup;

class CellCounterHieuUng : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CellCounterHieuUng";
    // The debuff cells use this folder too. The slash at the end is needed because imgUrl is
    // appended directly.
    static constexpr const char* kIconFolder = "Images/Battle/IconBuff/";
    void SetData(const DbBuff& data);
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Desc;
};

class CellCouterDebuff : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CellCouterDebuff";
    void SetData(const DbDeBuff& data);
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Desc;
};

class PopupCounter : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupCounter";

    static PopupCounter* ShowUp();

    // Gives each list its cell-filling function.
    void Awake() override;
    // Runs m_CbOnShowPopup.
    void Start() override;
    // Can be called again to hand both lists the current DbManager rows.
    void SetAdapter();
    // Must be called before Start runs, since Start is the one place that invokes it.
    void SetShowPopupCb(std::function<void()> cb) { m_CbOnShowPopup = std::move(cb); }
    void ButtonCloseClick();

    engine::Ref<VerticalPoolGroup> m_PoolGroupBuff;
    engine::Ref<VerticalPoolGroup> m_PoolGroupDebuff;
    std::function<void()> m_CbOnShowPopup;
    // Invoked by ButtonCloseClick just before the popup is destroyed.
    std::function<void()> m_PopupCloseCb;
};
