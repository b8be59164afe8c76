#pragma once
// The help guide: topics on the left and, for the chosen topic, rows of advice whose Go buttons open
// the place in the game where the advice can be followed. All of it comes from "db_cfg_suggest".
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

class SuggestModel;
class VerticalPoolGroup;

class PopupSuggest : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Suggest/PopupSuggest";

    // On the canvas; null when the template is missing.
    static PopupSuggest* ShowUp();
    // The popup and its two cells.
    static void RegisterTemplate();

    // Selects the topic and lists its rows; the selected topic again changes nothing.
    void TabOnClick(int tabId);
    void ButtonCloseClicked();

    void Start() override;

    engine::Ref<VerticalPoolGroup> m_ScrollTab;
    engine::Ref<VerticalPoolGroup> m_ScrollItem;
    int currTab = -1;
    std::vector<std::shared_ptr<SuggestModel>> m_ListSuggest;
};
