#pragma once
// Small helpers the exchange panels and their cells share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ItemModel;

namespace KvExchangeSupport {

// The colours of a count the player does not and does have.
inline constexpr const char* kColorShort = "#FF3131FF";
inline constexpr const char* kColorEnough = "#67C347";

std::string Tr(const char* key);
// The reply body as text; "" for none.
std::string BodyOf(const engine::Bytes* data);
void SetText(engine::Text* text, const std::string& value);
void Show(engine::SceneObject* go, bool on);

// The class's id block: taken from EventUtils::GenServiceEventStarter on first use, kept for the run.
int TakeBlock(int& starter);

// The reward-preview list as display models; none for an empty list.
std::vector<ModelObject> DisplayModels(const std::vector<int64_t>& numbers);
// The first item model, or the first display model, of a reward-preview list; null when it has none.
std::shared_ptr<ItemModel> FirstItemModel(const std::vector<int64_t>& numbers);
ModelObject FirstDisplayModel(const std::vector<int64_t>& numbers);

// How much of a consumable the player owns (currencies from the session's counters).
int64_t OwnedConsumable(int itemKey);

}  // namespace KvExchangeSupport
