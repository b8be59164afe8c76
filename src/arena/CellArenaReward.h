#pragma once
// The rows of the static arena reward popup: a table row (rank text, medal, reward) and the row of the
// reward the player's current rank earns.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class CloneMap;
class Component;
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class BonusModel;
class GameItemWrapper;
class SpriteTable;

class CellArenaReward : public engine::Behaviour {
public:
    static constexpr int kDefaultFrame = 3;

    // Takes the sprite tables from the server table's paths unless the layout gave them.
    void Awake() override;
    // The reward strip's own background is switched off.
    void Start() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    // A text reading as a whole number 1 to 3 gets that medal and frame.
    void SetData(const std::string& textRank, const BonusModel* bonus);
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::SceneObject> m_TagRankDefault;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::SceneObject> m_TransformRewards;
    std::shared_ptr<const SpriteTable> m_tagRank;
    std::shared_ptr<const SpriteTable> m_FrameRank;
    std::vector<engine::Ref<GameItemWrapper>> m_Items;
};

class CellArenaPossibleReward : public engine::Behaviour {
public:
    static constexpr float kItemScale = 0.85f;

    void Start() override;
    // The text and the reward's items at scale 0.85.
    void SetData(const std::string& text, const BonusModel& bonus);
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Text> m_TextReward;
    engine::Ref<engine::SceneObject> m_TransformRewards;
    std::vector<engine::Ref<GameItemWrapper>> m_Items;
};
