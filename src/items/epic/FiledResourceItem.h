#pragma once
// A fee slot of the epic upgrade panels: the needed number and the item's icon, coloured by whether the
// player holds that many; with only a key (the piece at its maximum) the icon and "----".
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class Text;
class TreeBuilder;
}  // namespace engine
class ModelObject;

class FiledResourceItem : public engine::Behaviour {
public:
    static constexpr engine::Color kEnough{88 / 255.f, 48 / 255.f, 43 / 255.f};  // #58302B
    static constexpr engine::Color kShort{183 / 255.f, 53 / 255.f, 38 / 255.f};  // #B73526
    static constexpr const char* kNoNumber = "----";

    void SetFee(const ModelObject& fee);
    void SetKey(int itemKey);

    // Fills the slots from a fee list: at the maximum each number is a key, else the list is a reward
    // preview; slots beyond the list are hidden.
    static void FillRow(const std::vector<engine::Ref<FiledResourceItem>>& slots,
                        const std::vector<int64_t>& fee, bool atMaximum);
    // A slot node named name at position, wired as a FiledResourceItem.
    static void Build(engine::TreeBuilder& parent, const std::string& at, const std::string& name,
                      engine::Vec2 position);

    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Image> icon;
};
