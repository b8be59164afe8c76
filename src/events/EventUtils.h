#pragma once
// Shared helpers of the event screens: URLs with the session's values, web-service id blocks, store
// prices, rows of item cells from item models, number lists sent as JSON array texts, and scroll views
// fitted to their content.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "state/models/ModelObject.h"

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine
class GameItem;
class GameItemWrapper;
class TimeStruct;

class EventUtils {
public:
    static constexpr const char* PARAM_USER_ID_PLACE_HOLDER = "{userId}";
    static constexpr const char* PARAM_SERVER_ID_PLACE_HOLDER = "{serverId}";
    static constexpr const char* PARAM_EVENT_ID_PLACE_HOLDER = "{eventId}";
    static constexpr int SERVICE_STARTER_VALUE = 10000;
    // The id blocks handed out this run; only a new run (engine shutdown) starts again.
    static int _countGenService;

    // The newer event host's scene name.
    static std::string GetNameSceneEvent() { return "KvEventSCene"; }

    // The cell templates of the rows below.
    static void RegisterTemplate();

    // "{userId}" and "{serverId}" filled, relative to the session's event root (empty when refused).
    static std::string ReplaceUrlEventCommonParameters(const std::string& urlRaw);
    static std::string ReplaceUrlEventParametersWithEventId(const std::string& urlRaw, int eventId);

    // The time left as "hh:mm:ss" and the white "end" word; "00:00:00" once it is over.
    static std::string EndCountdownText(const TimeStruct& timeRemain);
    // Takes the whole seconds passed since its stamp off a running countdown; true when it changed.
    static bool TickCountdown(TimeStruct& timeRemain);

    // 10100, 10200, ... in call order: a screen class takes s .. s + 3 as its web-service ids.
    static int GenServiceEventStarter();

    // The localized price of the store product, by id, else by the part after its last "."; "".
    static std::string GetIapPriceLocalized(const std::string& productId);

    // Cells are reused from lstGoGameItem (made under the container, scaled, when missing); cells past
    // the models are hidden.
    static void FillListItemModelToListGameItem(const std::vector<ModelObject>& lstItemModel,
                                                std::vector<engine::Ref<GameItem>>& lstGoGameItem,
                                                engine::SceneObject* tfItemContainer, float gameItemScale);
    static void FillListItemModelToListGameItem2(
        const std::vector<ModelObject>& lstItemModel,
        std::vector<engine::Ref<GameItemWrapper>>& lstGoGameItemWrapper, engine::SceneObject* tfItemContainer,
        float gameItemScale);
    // Empties the container and fills it with one wrapped cell per item model at the scale, done marks
    // shown when checkOn; returns the cells (none without a container or the cell template).
    static std::vector<engine::Ref<GameItem>> FillListItemModelToListGameItem2(
        const std::vector<ModelObject>& lstItemModel, engine::SceneObject* tfItemContainer,
        float gameItemScale, bool checkOn);
    // The numbers of a JSON array text; an empty list for a text that does not parse or is no array.
    static std::vector<int64_t> ParseListJSONLong(const std::string& jArrLong);

    // Scrolling only when the content is wider than the viewport (after a layout rebuild).
    static void DisableScrollViewIfContentNotFull(engine::ScrollView* scrollRect);
    // The same without the rebuild; narrower content is centred in the viewport.
    static void CenterContentToScrollView(engine::ScrollView* scrollRect);
};
