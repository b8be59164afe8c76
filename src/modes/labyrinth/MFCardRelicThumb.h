#pragma once
// A held relic's thumbnail in the bag; a tap opens the relic alone.
#include <memory>

#include "modes/labyrinth/MFRelicView.h"

class MFCardRelicThumb : public MFRelicView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/MFCardRelicThumb";

    static void RegisterTemplate();

    void OnClick();

    std::shared_ptr<MFRelicInfo> _relicInfo;

protected:
    bool ShowsEnemyAllyText() const override { return true; }
};
