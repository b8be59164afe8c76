#pragma once
// The amulet picker of the tool equipment tab: a grid of the amulets up to id 10, the chosen amulet with
// its name, every effect line of it with one chosen, and a use button handing the choice on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class ScrollView;
class SceneObject;
class Text;
}  // namespace engine
class EffectElemet;
class HeroStoneModel;
class HeroStoneUI;
class PointModel;

class PopupAmuletAll : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/PopupAmuletAll";
    static constexpr const char* kCellPath = "Prefabs/ToolBattle/CellAmulet";
    static constexpr int kMaxAmuletId = 10;
    // The chosen amulet and the chosen line inside it (null when it has none).
    using UseCallback = std::function<void(std::shared_ptr<HeroStoneModel>, const PointModel*)>;

    static void RegisterTemplate();
    static PopupAmuletAll* ShowUp();

    void Start() override;
    // Added to those already set.
    void SetCallBacKButtonUse(UseCallback cb) { action.push_back(std::move(cb)); }
    void ClickAmulet(std::shared_ptr<HeroStoneModel> amulet);
    void ShowLstEffect();
    void Use();
    void Close() { ClosePopup(); }

    engine::Ref<engine::SceneObject> pool;
    engine::Ref<HeroStoneUI> curentAmulet;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> effect;
    engine::Ref<engine::ScrollView> scrollOfEffect;
    engine::Ref<engine::SceneObject> containerEffect;
    std::vector<UseCallback> action;
    std::shared_ptr<HeroStoneModel> stone;
    const PointModel* pointModel = nullptr;
    std::vector<engine::Ref<EffectElemet>> lstEffectElement;
    std::vector<std::shared_ptr<HeroStoneModel>> m_Amulets;

private:
    void SelectLine(const PointModel* line);
    // Green on the chosen amulet's cell, white on the others.
    void RedrawCells();
};
