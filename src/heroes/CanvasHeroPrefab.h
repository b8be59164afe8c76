#pragma once
// Hero figures with their label: CanvasHeroPrefab stands on a sorting canvas of its own (arenas,
// line-ups, result screens); HeroPrefabDragDrop is the draggable figure of the formation panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"
#include "frame/widgets/DragDropBehavior.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine
class CanvasHero;
class HeroBattleInfo;
class HeroDetail;
class HeroModel;

class CanvasHeroPrefab : public DragDropBehavior {
public:
    using ClickCallback = std::function<void(CanvasHeroPrefab*)>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/CanvasHeroPrefab";
    static constexpr const char* kBossTemplatePath = "Prefabs/Common/CanvasSpineBossPrefab";

    // The figure on a sorting canvas of its own, with its shadow canvas, holder and label.
    static void RegisterTemplate();

    engine::Ref<engine::SceneObject> go_hero;
    engine::Ref<HeroDetail> heroDetail;
    engine::Ref<engine::Canvas> m_Shadow;
    engine::Ref<CanvasHero> m_HeroPrefab;
    int64_t m_heroKey = -1;
    engine::Ref<engine::SceneObject> m_go;
    ClickCallback m_ClickCallback;

    // A gene-dressed figure of the model with its label.
    void SetHeroModel(std::shared_ptr<HeroModel> model, int indexSorting, const std::string& layerName);
    // The skeleton of the description's hero key.
    void SetHeroSpine(std::shared_ptr<HeroBattleInfo> hero, int indexSorting, const std::string& layerName);
    // The hero's template figure (arenas); dead pose below 1% HP.
    void SetHero(std::shared_ptr<HeroModel> hi, int sortLayer, const std::string& nameCanvas);
    void SetHeroCharracterBySpineKey(int spineKey, int sortLayer, const std::string& nameCanvas);
    void SetFacingDirection(GameDirection direction);
    void SetScale(float v);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick() override;

private:
    // Canvas and sorting group on the layer, both at order.
    void SetMyCanvas(int order, const std::string& layer);
    // Canvas at order, sorting group one above.
    void SetSpineCanvas(int order, const std::string& layer);
    void ClearHolder();
    engine::SceneObject* PlaceFigure(engine::SceneObject* figure);
};

class HeroPrefabDragDrop : public DragDropBehavior {
public:
    using ClickCallback = std::function<void(HeroPrefabDragDrop*)>;
    using DropCallback = std::function<void(HeroPrefabDragDrop*, engine::Vec2)>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/HeroPrefabDragDrop";

    // The draggable figure of the formation panel with its label.
    static void RegisterTemplate();

    int m_SlotIndex = -1;
    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<HeroDetail> m_herodetail;
    ClickCallback m_ClickCallback;
    DropCallback m_DropCallback;
    engine::Ref<CanvasHero> m_HeroPrefab;

    void Start() override;
    void SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar, int indexSorting,
                      const std::string& layerName);
    void SetSortLayer(int index);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void SetDropCallback(DropCallback callback) { m_DropCallback = std::move(callback); }
    void OnItemClick() override;
    void OnItemDrop(engine::Vec2 dropPosition) override;
};
