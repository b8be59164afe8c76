#pragma once
// A support slot's heroes; choosing one sends 612 by its position.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFSlotData.h"

namespace engine {
class SceneObject;
}
class CellMFHeroSupport;

class PopupMFChooseSupport : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFChooseSupport";

    static void RegisterTemplate();
    // Under the canvas of the scene; the choice is enabled only when showAction.
    static PopupMFChooseSupport* ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction);

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The cells are numbered on copies of the slot's heroes: the slot keeps its hero ids.
    void LoadData(std::shared_ptr<MFSlotData> mfSlotData, bool showAction);
    void OnCellClick(int64_t heroIdx);
    void ButtonChooseClick();
    void ButtonCloseClick();

    engine::Ref<engine::SceneObject> m_PrefabCell;
    engine::Ref<engine::SceneObject> m_TfContainer;
    engine::Ref<engine::SceneObject> m_GoButtonChooseActive;
    engine::Ref<engine::SceneObject> m_GoButtonChooseInActive;
    std::function<void()> m_CloseCb;
    engine::Ref<engine::SceneObject> m_GroupAction;
    std::vector<engine::Ref<CellMFHeroSupport>> _listCellSupport;
    std::shared_ptr<MFSlotData> _mfSlotData;
    bool _showAction = false;
    int64_t m_HeroIndexPicked = -1;

private:
    void ShowChooseButton(bool usable);
};
