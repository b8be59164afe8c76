#pragma once
// Other players' clears of the current floor in a recycling list, each with its replay button.
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/tower/TowerHistoryLog.h"

class CellTowerHistory;
class VerticalPoolGroup;

class PopupTowerHistory : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupTowerHistory";

    static PopupTowerHistory* ShowUp(const std::vector<TowerHistoryLog>& lstLog);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void LoadData(const std::vector<TowerHistoryLog>& lstLog);
    void ButtonCloseClick();

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<CellTowerHistory> m_CellTemplate;
};
