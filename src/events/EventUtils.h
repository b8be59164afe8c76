#pragma once
// Shared helpers of the event screens: the event host's scene, item cells from item models, and
// number lists sent as JSON array texts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
}
class GameItem;

class EventUtils {
public:
    // The cell the fill below makes: an item cell with a check mark ("ImgCheck").
    static constexpr const char* kGameItemWrapperPath = "Prefabs/KvEvent/GameItemWrapper";

    // The newer event host's scene name.
    static std::string GetNameSceneEvent() { return "KvEventSCene"; }

    static void RegisterTemplate();

    // Empties the container and fills it with one cell per item model at the scale, check marks shown
    // when checkOn; returns the cells (none without a container or the cell template).
    static std::vector<engine::Ref<GameItem>> FillListItemModelToListGameItem2(
        const std::vector<ModelObject>& lstItemModel, engine::SceneObject* tfItemContainer,
        float gameItemScale, bool checkOn);
    // The numbers of a JSON array text; an empty list for a text that does not parse or is no array.
    static std::vector<int64_t> ParseListJSONLong(const std::string& jArrLong);
};
