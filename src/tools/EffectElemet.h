#pragma once
// One effect line of the amulet picker: the line's text, a check mark shown on the chosen line, and the
// callbacks its click calls with the line.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/PointModel.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class EffectElemet : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/EffectElemet";
    using Callback = std::function<void(const PointModel*)>;

    static void RegisterTemplate();

    void Awake() override;
    // Shows the line's text; the line's button calls OnClick only.
    void Set(const PointModel* point);
    void On(bool on);
    // Added to those already set.
    void SetCallBack(Callback cb) { callback.push_back(std::move(cb)); }
    const PointModel* GetPointModel() const { return pointModel; }
    void OnClick();

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::SceneObject> m_check;
    std::vector<Callback> callback;
    // The line inside the amulet shown by the picker (its place there is the line's effect and index).
    const PointModel* pointModel = nullptr;
};
