#pragma once
// A row of the all-stars points-per-hour table: the places it covers and the points they earn an hour.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class CloneMap;
class Component;
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class AllStarsPointPerHour;
class SpriteTable;

class CellAllStarsPointPerHour : public engine::Behaviour {
public:
    // The points colour of places 1, 2, 3 and of every other row.
    static constexpr engine::Color32 kPlaceColours[] = {
        {107, 65, 25, 255}, {22, 17, 54, 255}, {103, 50, 22, 255}};
    static constexpr engine::Color32 kOtherColour{26, 24, 64, 255};
    static constexpr int kOrdinaryCellSprite = 3;

    // Takes the medal and background tables unless a layout gave them.
    void Awake() override;
    // Rows are copies of the popup's in-scene cell template.
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    void SetData(const AllStarsPointPerHour& row);
    // The cell on node b at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::SceneObject> m_GoRankTag;
    engine::Ref<engine::Image> m_ImageTopRank;
    engine::Ref<engine::Image> m_ImageCell;
    engine::Ref<engine::Text> m_TextPoint;
    std::shared_ptr<const SpriteTable> m_SpriteTagRank;
    std::shared_ptr<const SpriteTable> m_SpriteCellRank;
};
