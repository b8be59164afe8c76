#pragma once
// Which popups opened since the last look: the screenshot recorder asks once a drawn frame, so each
// popup gets its picture. Names are the popups' object names without "(Clone)".
#include <string>
#include <vector>

#include "engine/Ref.h"

class BasePopup;

class OpenedPopups {
public:
    std::vector<std::string> TakeNew();

private:
    std::vector<engine::Ref<BasePopup>> m_seen;
};
