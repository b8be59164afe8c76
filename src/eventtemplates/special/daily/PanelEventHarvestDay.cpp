#include "eventtemplates/special/daily/PanelEventHarvestDay.h"

#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/daily/CellEventHarvestDay.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "requests/DataSender.h"

namespace {

constexpr int kDetail = SpEventServiceDefine::SV_LOAD_EVENT_HARVEST_DAY;
using Line = std::shared_ptr<const DataEvenHarvestDay>;

}  // namespace

std::vector<Line> PanelEventHarvestDay::ReadDetail(const std::string& strJson) {
    std::vector<Line> lines;
    const nlohmann::json root = engine::ReadJson(strJson);
    namespace R = EventJsonReader;
    const nlohmann::json* list = R::Array(root, "list");
    if (!list) return lines;
    for (const nlohmann::json& row : *list) {
        if (!row.is_object()) continue;
        std::vector<accumulatedRewardList> steps;
        if (const nlohmann::json* rows = R::Array(row, "accumulatedRewardList"))
            for (const nlohmann::json& step : *rows) {
                if (!step.is_object()) continue;
                // The reward text is kept as it came; it is read as a number list when shown.
                steps.emplace_back(R::Int(step, "id"), R::Int(step, "sum"), R::Text(step, "sumDesc"),
                                   R::Int(step, "threshold"), R::Text(step, "thresholdDesc"),
                                   R::Text(step, "reward"), std::string(), std::string());
            }
        lines.push_back(std::make_shared<const DataEvenHarvestDay>(
            R::Text(row, "image"), R::Text(row, "title"), R::Text(row, "desc"), R::Text(row, "imgType"),
            R::Int(row, "sum"), R::Text(row, "sumDesc"), std::move(steps)));
    }
    return lines;
}

void PanelEventHarvestDay::Awake() {
    SpEventPanelBase::Awake();
    listItem.clear();
    if (m_PoolItem)
        m_PoolItem->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellEventHarvestDay>() : nullptr;
            const Line* line = item.As<Line>();
            if (cell && line) cell->SetData(*line);
        });
}

void PanelEventHarvestDay::LoadEventDetail(const std::string& url) {
    engine::Debug::Log("------- Load harvest day detail: " + url);
    m_UrlEventDetail = url;
    Send(kDetail, m_UrlEventDetail);
}

void PanelEventHarvestDay::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    if (serviceId == DataSender::SERVICE_ERRROR_NETWORK) {
        if (IsMyReply(FailedServiceId(data))) Answered(kDetail);
        return;
    }
    if (serviceId != kDetail || !IsMyReply(kDetail)) return;
    Answered(kDetail);
    ShowDetail(data ? std::string(data->begin(), data->end()) : std::string());
}

void PanelEventHarvestDay::ShowDetail(const std::string& strJson) {
    std::vector<Line> lines = ReadDetail(strJson);
    if (lines.empty()) {
        engine::Debug::LogWarning("---- Harvest day detail holds no quest line; the panel is left as it was");
        return;
    }
    listItem = std::move(lines);
    const DataEvenHarvestDay& first = *listItem.front();
    if (m_TextTiltle) m_TextTiltle->SetText(first.m_Desc);
    if (m_ImgTiltle) m_ImgTiltle->SetSprite(ResourceHelper::LoadEventSprite(first.m_Image, true));
    if (m_PoolItem) m_PoolItem->setAdapter(std::vector<PoolItem>(listItem.begin(), listItem.end()), true);
}
