#pragma once
// One advice row of the suggestion popup: its text and, for a row with a place to go, a Go button
// that opens that place.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class DropPositon;

class ItemSuggest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Suggest/ItemSuggest";
    static void RegisterTemplate();

    ItemSuggest();
    ~ItemSuggest() override;

    // Shows the label; the Go button only for a position id other than 0.
    void InitData(const std::string& label, int idPos);
    void GoClick();

    engine::Ref<engine::SceneObject> m_BtnGo;
    engine::Ref<engine::Text> m_Label;
    int idPosDrop = 0;
    std::unique_ptr<DropPositon> pos;
};
