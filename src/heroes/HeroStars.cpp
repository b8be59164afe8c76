/*
 * Builds and drives a star display for counts of 1 to 15. Build creates two rows of five and links
 * them to a HeroStars; SetStarNew then shows one group at a time and sets the stars or the number
 * in it. HeroQuality makes a similar choice among quality frames, with one frame per value.
 */
#include "heroes/HeroStars.h"

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"

namespace {
constexpr int kStarsPerRow = 5;
constexpr int kMaxStar = 15;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Switches the rest of the row off as well, so going from 4 stars to 2 leaves none behind.
void LightRow(const std::vector<engine::Ref<engine::SceneObject>>& stars, int lit) {
    for (size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], static_cast<int>(i) < lit);
}
}  // namespace

void HeroStars::Build(engine::TreeBuilder& b, const std::string& path, engine::Vec2 position,
                      float starSize) {
    b.Child("Stars", [=](engine::TreeBuilder& s) {
        s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {starSize * kStarsPerRow, starSize});
        s.Add<HeroStars>();
        for (const char* group : {"Star1", "Star6"}) {
            s.Child(group, [=](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                for (int i = 0; i < kStarsPerRow; ++i)
                    g.Child("Star" + std::to_string(i), [=](engine::TreeBuilder& star) {
                        // Index 2 is the middle star: with starSize 20 the centres lie at -40,
                        // -20, 0, 20 and 40, and each star is 18 wide, which leaves a gap of 2.
                        star.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {(static_cast<float>(i) - 2) * starSize, 0},
                                  {starSize * 0.9f, starSize * 0.9f});
                        star.Add<engine::Image>([](engine::Image& image) {
                            image.SetSprite(engine::Resources::TryLoad<engine::Sprite>(kStarSprite));
                            image.SetRaycastTarget(false);
                        });
                    });
                // The row's parent is the "Stars" object that carries the HeroStars. The lists
                // take the row's child order, which LightRow relies on to light stars from the
                // left.
                g.Link(path + "Stars/" + group, [group](engine::SceneObject* row) {
                    auto* stars = row->parent()->Get<HeroStars>();
                    if (!stars) return false;
                    const bool first = std::string(group) == "Star1";
                    (first ? stars->m_GroupStar1 : stars->m_GroupStar6) =
                        engine::Ref<engine::SceneObject>(row);
                    auto& list = first ? stars->m_LstStar1 : stars->m_LstStar6;
                    for (int i = 0; i < row->childCount(); ++i) list.emplace_back(row->GetChild(i));
                    return true;
                });
            });
        }
    });
}

void HeroStars::SetStarNew(int heroStar) {
    const int count = std::clamp(heroStar, 1, kMaxStar);
    const int row = (count - 1) / kStarsPerRow;  // 0: 1-5, 1: 6-10, 2: 11-15
    SetActive(m_GroupStar1, row == 0);
    SetActive(m_GroupStar6, row == 1);
    SetActive(m_GroupStarE, row == 2);
    // A count of 8 falls in row 1 and lights 8 - 5 = 3 stars of the second group; 13 falls in row
    // 2 and shows the number 3.
    if (row == 0) LightRow(m_LstStar1, count);
    if (row == 1) LightRow(m_LstStar6, count - kStarsPerRow);
    if (row == 2 && m_TextStarE) m_TextStarE->SetText(std::to_string(count - 2 * kStarsPerRow));
}

void HeroQuality::SetQuality(int heroQuality) {
    // Quality 3 turns on entry 2 alone; 0 looks for entry -1 and matches nothing.
    for (size_t i = 0; i < m_GoImgQuality.size(); ++i)
        SetActive(m_GoImgQuality[i], static_cast<int>(i) == heroQuality - 1);
}
