#include "heroes/HeroStars.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace {
constexpr int kStarsPerRow = 5;
constexpr int kMaxStar = 15;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void LightRow(const std::vector<engine::Ref<engine::SceneObject>>& stars, int lit) {
    for (size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], static_cast<int>(i) < lit);
}
}  // namespace

void HeroStars::SetStarNew(int heroStar) {
    const int count = std::clamp(heroStar, 1, kMaxStar);
    const int row = (count - 1) / kStarsPerRow;  // 0: 1-5, 1: 6-10, 2: 11-15
    SetActive(m_GroupStar1, row == 0);
    SetActive(m_GroupStar6, row == 1);
    SetActive(m_GroupStarE, row == 2);
    if (row == 0) LightRow(m_LstStar1, count);
    if (row == 1) LightRow(m_LstStar6, count - kStarsPerRow);
    if (row == 2 && m_TextStarE) m_TextStarE->SetText(std::to_string(count - 2 * kStarsPerRow));
}

void HeroQuality::SetQuality(int heroQuality) {
    for (size_t i = 0; i < m_GoImgQuality.size(); ++i)
        SetActive(m_GoImgQuality[i], static_cast<int>(i) == heroQuality - 1);
}
