/*
 * Shows one row of the points-per-hour table, choosing its look from the rank text: a medal for
 * places 1 to 3, a plain tag for another single place, and neither for a range. Build lays out the
 * template, Clone copies it with its own node references, and Awake loads the sprite tables that
 * SetData then reads. Each reference is tested before use, so a layout may leave parts out.
 */
#include "arena/CellAllStarsPointPerHour.h"

#include <string>

#include "arena/CellTopArena.h"
#include "content/DbTableRecords.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpriteTable.h"

namespace {

// Scales byte channels to the 0 to 1 range: 255 becomes 1.0 and 107 about 0.42.
engine::Color ToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace

void CellAllStarsPointPerHour::Awake() {
    if (!m_SpriteTagRank)
        m_SpriteTagRank = engine::Resources::Load<SpriteTable>(CellTopArena::kTagRankTablePath);
    if (!m_SpriteCellRank)
        m_SpriteCellRank = engine::Resources::Load<SpriteTable>(CellTopArena::kCellRankTablePath);
}

void CellAllStarsPointPerHour::SetData(const AllStarsPointPerHour& row) {
    if (m_TextRank) m_TextRank->SetText(row.m_RankRange);
    const auto place = DialogTemplates::ParseNumber(row.m_RankRange);
    // place is tested before it is read, since a text that is no single number leaves it empty.
    const bool medal = place && *place >= 1 && *place <= 3;
    engine::Color32 colour = kOtherColour;
    int background = kOrdinaryCellSprite;
    // The medal image stands in for both the number and its tag. Place 2 gives index 1, which
    // picks the second tag sprite, the second cell background and the second of kPlaceColours.
    if (medal) {
        const int index = *place - 1;
        if (m_TextRank) m_TextRank->sceneObject()->SetActive(false);
        if (m_GoRankTag) m_GoRankTag->SetActive(false);
        if (m_ImageTopRank) {
            m_ImageTopRank->sceneObject()->SetActive(true);
            if (m_SpriteTagRank) m_ImageTopRank->SetSprite(m_SpriteTagRank->GetSprite(index));
        }
        background = index;
        colour = kPlaceColours[index];
    } else if (place) {
        if (m_GoRankTag) m_GoRankTag->SetActive(true);
        if (m_ImageTopRank) m_ImageTopRank->sceneObject()->SetActive(false);
    } else if (m_GoRankTag) {
        // A range of places.
        m_GoRankTag->SetActive(false);
    }
    // Cell sprites 0 to 2 belong to the medal places; other rows use kOrdinaryCellSprite, which is
    // 3.
    if (m_ImageCell && m_SpriteCellRank) m_ImageCell->SetSprite(m_SpriteCellRank->GetSprite(background));
    if (m_TextPoint) {
        m_TextPoint->SetColor(ToColor(colour));
        m_TextPoint->SetText(I2LanguagesHelper::GetTranslationFormat(
            "MSG_CALL_ALL_STAR_POINT_PER_HOUR_ADD_SCORE", {std::to_string(row.m_PointPerHour)}));
    }
}

void CellAllStarsPointPerHour::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<CellAllStarsPointPerHour>();
    // Dropping the final "/" gives the cell's own node: "Cell/" becomes "Cell". For "" the size
    // minus one wraps to the largest size_t, and substr then returns the whole empty string, which
    // is the root.
    b.Ref(&CellAllStarsPointPerHour::m_ImageCell, path.substr(0, path.size() - 1))
        .Ref(&CellAllStarsPointPerHour::m_TextRank, path + "TextRank")
        .Ref(&CellAllStarsPointPerHour::m_GoRankTag, path + "RankTag")
        .Ref(&CellAllStarsPointPerHour::m_ImageTopRank, path + "ImageTopRank")
        .Ref(&CellAllStarsPointPerHour::m_TextPoint, path + "TextPoint");
    ImageChild(b, "RankTag", {-250, 0}, {72, 72});
    b.Child("ImageTopRank", [](engine::TreeBuilder& i) {
        Centred(i, {-250, 0}, {84, 84});
        // Starts hidden; SetData shows it for a medal place.
        i.Active(false);
        i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
    });
    TextChild(b, "TextRank", {-250, 0}, {160, 40}, 24);
    TextChild(b, "TextPoint", {100, 0}, {440, 40}, 24);
}

// The five node references are remapped to the copy. The sprite tables are shared pointers to
// const data, so the source and its copies can go on using the same ones.
std::unique_ptr<engine::Component> CellAllStarsPointPerHour::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<CellAllStarsPointPerHour>(*this);
    map.Remap(copy->m_TextRank);
    map.Remap(copy->m_GoRankTag);
    map.Remap(copy->m_ImageTopRank);
    map.Remap(copy->m_ImageCell);
    map.Remap(copy->m_TextPoint);
    return copy;
}
