/*
 * Turns raw event data into what the event screens show: request URLs, id blocks, prices,
 * countdown texts and item cells. The methods are static and keep one piece of state between them,
 * the id block counter, which a shutdown hook sets back to zero. URLs are resolved first and have
 * their placeholders filled afterwards. Cell rows either reuse the caller's list through
 * ReusedCells or are built anew in a cleared container. Countdowns are advanced by one method and
 * worded by another, both treating zero or less as over.
 */
#include "events/EventUtils.h"

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "events/GameItemWrapper.h"
#include "events/HttpEventLoader.h"
#include "events/ReusedCells.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/timers/Timer.h"
#include "frame/timers/TimeStruct.h"
#include "frame/utils/JSONHelper.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"

int EventUtils::_countGenService = 0;

namespace {

// The comma expression drops the hook call's result and yields true, so initialising this constant
// is what registers the hook.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { EventUtils::_countGenService = 0; }), true);

// A scroll view without a viewport of its own is measured by its own transform, so callers always
// get something to measure.
engine::Transform* ViewportOf(engine::ScrollView& scroll) {
    return scroll.viewport ? scroll.viewport.get() : scroll.sceneObject()->transform();
}

}  // namespace

void EventUtils::RegisterTemplate() { GameItemWrapper::RegisterTemplate(); }

std::string EventUtils::ReplaceUrlEventCommonParameters(const std::string& urlRaw) {
    // An empty result from ResolveUrl goes back at once, before any session value is filled in.
    const GameContext& context = GameContext::GetIntance();
    std::string url = HttpEventLoader::ResolveUrl(context.m_UrlBase, urlRaw);
    if (url.empty()) return url;
    HttpEventLoader::FillPlaceholders(url, {{PARAM_USER_ID_PLACE_HOLDER, std::to_string(context.m_UserId)},
                                            {PARAM_SERVER_ID_PLACE_HOLDER, context.m_IdServer}});
    return url;
}

std::string EventUtils::ReplaceUrlEventParametersWithEventId(const std::string& urlRaw, int eventId) {
    std::string url = ReplaceUrlEventCommonParameters(urlRaw);
    HttpEventLoader::FillPlaceholders(url, {{PARAM_EVENT_ID_PLACE_HOLDER, std::to_string(eventId)}});
    return url;
}

// The counter is raised before use, so the first block is 10000 + 100 * 1 = 10100. Blocks lie 100
// apart, which keeps a screen's few ids clear of the next block.
int EventUtils::GenServiceEventStarter() {
    ++_countGenService;
    return SERVICE_STARTER_VALUE + 100 * _countGenService;
}

std::string EventUtils::GetIapPriceLocalized(const std::string& productId) {
    if (productId.empty()) return {};
    const DbManager& db = DbManager::GetInstance();
    if (auto item = db.GetInfoIAPByProductId(productId)) return item->m_StrLocalizedPrice;
    // For "a.b.gem1" the suffix is "gem1"; an id without a dot is looked up whole. An id ending in
    // a dot leaves no suffix and gives an empty price.
    const size_t dot = productId.rfind('.');
    const std::string suffix = dot == std::string::npos ? productId : productId.substr(dot + 1);
    if (suffix.empty()) return {};
    if (auto item = db.GetInfoIAPBySuffix(suffix)) return item->m_StrLocalizedPrice;
    return {};
}

void EventUtils::FillListItemModelToListGameItem(const std::vector<ModelObject>& lstItemModel,
                                                 std::vector<engine::Ref<GameItem>>& lstGoGameItem,
                                                 engine::SceneObject* tfItemContainer, float gameItemScale) {
    // The first callback scales a cell, the second puts a model in it. Depth scale stays 1.
    ReusedCells::Fill(
        lstItemModel, lstGoGameItem, tfItemContainer, GameItem::kTemplatePath,
        [gameItemScale](GameItem& cell) {
            cell.sceneObject()->transform()->SetLocalScale({gameItemScale, gameItemScale, 1});
        },
        [](GameItem& cell, const ModelObject& model) { cell.SetItem(model, false); });
}

void EventUtils::FillListItemModelToListGameItem2(
    const std::vector<ModelObject>& lstItemModel,
    std::vector<engine::Ref<GameItemWrapper>>& lstGoGameItemWrapper, engine::SceneObject* tfItemContainer,
    float gameItemScale) {
    ReusedCells::Fill(
        lstItemModel, lstGoGameItemWrapper, tfItemContainer, GameItemWrapper::kTemplatePath,
        [gameItemScale](GameItemWrapper& cell) { cell.SetScale(gameItemScale); },
        [](GameItemWrapper& cell, const ModelObject& model) { cell.SetItem(model, false, false); });
}

// Unlike the overload above, this one keeps no cells between calls, so references from an earlier
// call no longer stand for the container's content.
std::vector<engine::Ref<GameItem>> EventUtils::FillListItemModelToListGameItem2(
    const std::vector<ModelObject>& lstItemModel, engine::SceneObject* tfItemContainer, float gameItemScale,
    bool checkOn) {
    std::vector<engine::Ref<GameItem>> cells;
    if (!tfItemContainer) return cells;
    // Clearing comes before the template is loaded, so a missing template leaves the container
    // empty.
    CanvasHelper::ClearChild(tfItemContainer);
    auto tpl = engine::Resources::LoadTemplate(GameItemWrapper::kTemplatePath);
    if (!tpl) return cells;
    for (const ModelObject& model : lstItemModel) {
        engine::SceneObject* go = engine::Instantiate(tpl, tfItemContainer);
        auto* wrapper = go ? go->Get<GameItemWrapper>() : nullptr;
        // Skipped cells make the result shorter than lstItemModel, so don't pair the two by index.
        if (!wrapper || !wrapper->m_GameItem) continue;
        wrapper->SetScale(gameItemScale);
        wrapper->SetItem(model, false, checkOn);
        cells.push_back(wrapper->m_GameItem);
    }
    return cells;
}

std::vector<int64_t> EventUtils::ParseListJSONLong(const std::string& jArrLong) {
    return JSONHelper::ParseArrayLong(jArrLong);
}

void EventUtils::DisableScrollViewIfContentNotFull(engine::ScrollView* scrollRect) {
    if (!scrollRect || !scrollRect->content) return;
    // The width read next is only current once the layout is rebuilt. Equal widths switch
    // scrolling off.
    engine::Layout::RebuildNow(scrollRect->content.get());
    scrollRect->SetEnabled(scrollRect->content->rect().width > ViewportOf(*scrollRect)->rect().width);
}

void EventUtils::CenterContentToScrollView(engine::ScrollView* scrollRect) {
    if (!scrollRect || !scrollRect->content) return;
    engine::Transform* content = scrollRect->content.get();
    const float viewWidth = ViewportOf(*scrollRect)->rect().width;
    scrollRect->SetEnabled(content->rect().width > viewWidth);
    const float contentWidth = content->sizeDelta().x;
    // A 600 wide view with 400 wide content puts it at x = 100; wider content keeps its position.
    if (viewWidth > contentWidth) content->SetAnchoredPosition({(viewWidth - contentWidth) / 2, 0});
}

std::string EventUtils::EndCountdownText(const TimeStruct& timeRemain) {
    if (timeRemain <= 0) return "00:00:00";
    return Timer::calculatingTimeDisplay(timeRemain.time, "hh/mm/ss", "", "", "") + " " +
           UIText::StringColor(I2LanguagesHelper::GetTranslation("LBL_END"), "ffffff");
}

bool EventUtils::TickCountdown(TimeStruct& timeRemain) {
    if (timeRemain <= 0) return false;
    const int64_t pass = Timer::calculatingTimePass(timeRemain.timeNow);
    // Under a whole second nothing is subtracted and the stamp stays, so the part second still
    // counts next time. With 10 left and 3 passed, 7 remain.
    if (pass < 1) return false;
    timeRemain = timeRemain - pass;
    return true;
}
