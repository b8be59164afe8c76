#pragma once
// The event library's reward helpers: a JSON array of reward numbers as a preview reward list, and
// reward lists shown as item cells that are reused from one fill to the next.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class BonusModel;
class GameItem;

class LibEvent {
public:
    // An empty model for an empty, missing or unreadable array.
    static std::shared_ptr<BonusModel> ConverJsonArrayToBonusModel(const std::string& jsonArray);
    // One cell ("Prefabs/ItemInfo/GameItem") per display model under parent: the cells of items first,
    // new ones added as needed, those left over hidden. The item cells have no background of their own,
    // so activeBG changes nothing here.
    static void ShowListGameItem(const std::vector<std::shared_ptr<BonusModel>>& rewards,
                                 engine::SceneObject* parent, std::vector<engine::Ref<GameItem>>& items,
                                 bool activeBG);
};
