#pragma once
// One material slot of the artifact upgrade: empty, or holding an amount of one artifact at one star;
// a tap on its cell gives the material back.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class TreeBuilder;
}  // namespace engine
class ItemArtifact;
class ItemArtifactUI;

class SlotArtifactMaterial : public engine::Behaviour {
public:
    void Start() override;
    // The slot shows and holds the artifact (its m_Number is the amount).
    void SetItemArtifactUI(std::shared_ptr<ItemArtifact> artifact);
    void ClearSlot();
    // Shows the held amount again after it changed.
    void Refresh();
    void OnCellClick();

    // A slot node at position; at is its path from the template root.
    static void Build(engine::TreeBuilder& parent, const std::string& at, const std::string& name, float x,
                      float y);

    engine::Ref<ItemArtifactUI> m_ItemArtifactUI;
    bool m_SlotEmpty = true;
    std::shared_ptr<ItemArtifact> m_ItemArtifact;
    std::function<void(SlotArtifactMaterial&)> m_MaterialReturnCb;
};
