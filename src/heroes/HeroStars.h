#pragma once
// The star row of heroes (1-5 and 6-10 as rows of five, 11-15 as a number) and the quality frame.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine

class HeroStars : public engine::Behaviour {
public:
    // The star picture of the rows.
    static constexpr const char* kStarSprite = "Images/Common/icon_star";

    // A "Stars" child of b centred at position: two rows of five stars of starSize, wired to their
    // HeroStars; path is b's path from the template root ("" or "A/B/").
    static void Build(engine::TreeBuilder& b, const std::string& path, engine::Vec2 position, float starSize);

    // The count is clamped to 1..15 first.
    void SetStarNew(int heroStar);

    engine::Ref<engine::SceneObject> m_GroupStar1;
    engine::Ref<engine::SceneObject> m_GroupStar6;
    engine::Ref<engine::SceneObject> m_GroupStarE;  // may be absent
    std::vector<engine::Ref<engine::SceneObject>> m_LstStar1;
    std::vector<engine::Ref<engine::SceneObject>> m_LstStar6;
    engine::Ref<engine::Text> m_TextStarE;  // may be absent
};

class HeroQuality : public engine::Behaviour {
public:
    // Only frame q - 1 on; all off for a value outside the list.
    void SetQuality(int heroQuality);

    std::vector<engine::Ref<engine::SceneObject>> m_GoImgQuality;  // entry i is quality i + 1
};
