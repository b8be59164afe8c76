#pragma once
// A row of the all-stars knock-out rewards: the round's title and its reward items.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class CloneMap;
class Component;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class AllStarsKnockOutRewards;
class BonusModel;

class CellAllStarsKnockOutRewards : public engine::Behaviour {
public:
    // The reward strip's own background is switched off.
    void Start() override;
    // Rows are copies of the popup's in-scene cell template.
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    void SetData(const AllStarsKnockOutRewards& row);
    // A text and a reward strip on node b at path ("" or ending in "/"); the strip's items, one per reward.
    template <class T>
    static void Build(engine::TreeBuilder& b, const std::string& path);
    static void FillStrip(engine::SceneObject* strip, const BonusModel* rewards);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_Rewards;
};
