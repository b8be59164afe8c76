/*
 * Shows the lottery panel as a scrolling column with a banner and one row per target hero.
 * Selecting the event or a bonus update asks for the detail; the reply travels from ProcessKEvent
 * to ParseEventDetail, which reads the rows into m_Rows, empties the content and builds banner and
 * cells anew. Each cell then fills itself from its row through SetCellData. The cell template must
 * be registered before a detail arrives, since the cells are loaded by path.
 */
#include "eventtemplates/host/KvHeroLotteryEvent.h"

#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "items/ItemTemplates.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/models/HeroModel.h"

namespace {

int g_starter = 0;
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Splits a packed id: 11005 gives key 11 with 5 stars, and 12000 gives key 12 with 0 stars, which
// SetCellData treats like -1. The test is strictly above 1000, so 1000 itself is a plain key.
void KvHeroLotteryReward::SetHeroId(int64_t id) {
    if (id > 1000) {
        m_HeroKeyTarget = static_cast<int>(id / 1000);
        m_NumberStar = static_cast<int>(id % 1000);
    } else {
        m_HeroKeyTarget = static_cast<int>(id);
        m_NumberStar = -1;
    }
    engine::Debug::Log("----- convert hero " + std::to_string(id) + " -> " + std::to_string(m_HeroKeyTarget) +
                       " + " + std::to_string(m_NumberStar));
}

// Head and rewards are filled independently: with an unknown hero the captions and rewards are
// still set.
void KvCellHeroLottery::SetCellData(const KvHeroLotteryReward& row) {
    SetText(m_TextLimitCap, I2LanguagesHelper::GetTranslation("LBL_ARCHIVE") + ":");
    SetText(m_TextLimit, row.m_StrLimitDesc);
    // An unknown hero leaves the head as the template has it.
    if (auto hero = DbManager::GetInstance().GetHeroModelCopy(row.m_HeroKeyTarget)) {
        hero->m_Level = 0;
        if (row.m_NumberStar > 0) hero->SetStar(row.m_NumberStar);
        if (m_GameItemHeroTarget) m_GameItemHeroTarget->SetItem(ModelObject(hero), false);
    }
    // If the reward data gives no preview, the list stays empty and the fill still runs, so
    // m_RewardCells is replaced either way.
    std::vector<ModelObject> models;
    if (auto preview = BonusModel::ParseBonusPreview(row.m_ListRewardData))
        models = preview->ToListModelObject(false);
    m_RewardCells =
        EventUtils::FillListItemModelToListGameItem2(models, m_TfRewards.get(), kRewardScale, false);
    // Runs after the fill, because the result depends on how much content there is.
    EventUtils::DisableScrollViewIfContentNotFull(m_ScrollRect.get());
}

int KvHeroLotteryEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

// The base call comes first, so that the headline is handed over before the detail request is
// sent.
void KvHeroLotteryEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    ReloadEvent();
}

void KvHeroLotteryEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

// A bonus update is not read as a detail; it only triggers a new request, whatever its data.
// Detail replies without data are ignored, leaving the shown rows.
void KvHeroLotteryEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    if (serviceId == kUpdateBonusAction) {
        ReloadEvent();
        return;
    }
    if (serviceId != SV_LOAD_EVENT_DETAIL() || !data) return;
    const std::string text(data->begin(), data->end());
    engine::Debug::Log(text);
    ParseEventDetail(text);
}

// The new rows are collected aside and moved into m_Rows only after the root check, so a reply
// that is no object keeps the old display. A missing list gives no rows, and the banner is still
// built. Without a content object the rows are stored but nothing is drawn.
void KvHeroLotteryEvent::ParseEventDetail(const std::string& json) {
    const nlohmann::json root = engine::ReadJson(json);
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Hero lottery detail is no object");
        return;
    }
    std::vector<KvHeroLotteryReward> rows;
    if (const nlohmann::json* list = EventJsonReader::Array(root, "accumulatedRewardList"))
        for (const nlohmann::json& entry : *list) {
            KvHeroLotteryReward row;
            row.m_StrLimitDesc = EventJsonReader::Text(entry, "sumDesc");
            row.SetHeroId(EventJsonReader::Long(entry, "id"));
            row.m_ListRewardData = EventUtils::ParseListJSONLong(EventJsonReader::Text(entry, "reward"));
            rows.push_back(std::move(row));
        }
    m_Rows = std::move(rows);
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    // Goes from the last child to the first, so a removal cannot move one not yet visited.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i));
    // The banner is created before the cells, so it precedes them among the children and the
    // layout group places it above them.
    if (engine::SceneObject* bannerGo = GenBanner(content))
        if (auto* banner = bannerGo->Get<KvBannerEvent>()) {
            banner->InitBanner();
            banner->SetBannerImage(EventJsonReader::Text(root, "image"));
            banner->SetTextBanner(EventJsonReader::Text(root, "imgTxt"));
        }
    auto cellPrefab = engine::Resources::LoadTemplate(KvCellHeroLottery::kTemplatePath);
    if (!cellPrefab) return;
    for (const KvHeroLotteryReward& row : m_Rows) {
        engine::SceneObject* go = engine::Instantiate(cellPrefab, content);
        if (!go) continue;
        go->SetActive(true);
        if (auto* cell = go->Get<KvCellHeroLottery>()) cell->SetCellData(row);
    }
}

void KvCellHeroLottery::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& row) {
        row.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {840, 150});
        Faces::Add(row, Faces::kCell);
        row.Add<KvCellHeroLottery>();
        // The preferred size repeats the rect above, because the panel's column lays its rows out
        // by preferred size.
        row.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(840);
            e.SetPreferredHeight(150);
        });
        ItemTemplates::GameItemChild(row, "GameItemHero", {-340, 0});
        TextChild(row, "TextLimitCap", {-160, 40}, {200, 32}, 20);
        TextChild(row, "TextLimit", {60, 40}, {240, 32}, 20);
        RevealTemplates::BuildScrollView(row, "ScrollRewards", {90, -20}, {600, 100},
                                         RevealTemplates::ScrollAxis::Horizontal, [](TreeBuilder& rewards) {
                                             rewards.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 100});
                                             // The item wrappers keep their own size, with room at the row's
                                             // ends for an item drawn a little larger.
                                             RevealTemplates::RowOfCells(rewards, 6, 4);
                                         });
        row.Ref(&KvCellHeroLottery::m_TextLimitCap, "TextLimitCap")
            .Ref(&KvCellHeroLottery::m_TextLimit, "TextLimit")
            .Ref(&KvCellHeroLottery::m_GameItemHeroTarget, "GameItemHero")
            .Ref(&KvCellHeroLottery::m_ScrollRect, "ScrollRewards")
            .Ref(&KvCellHeroLottery::m_TfRewards, "ScrollRewards/Viewport/Content");
    });
}

void KvHeroLotteryEvent::RegisterTemplate() {
    using engine::TreeBuilder;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<KvHeroLotteryEvent>();
        RevealTemplates::BuildScrollView(
            b, "ScrollView", {0, 0}, {860, 540}, RevealTemplates::ScrollAxis::Vertical,
            [](TreeBuilder& content) {
                content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& l) {
                    l.SetSpacing(8);
                    l.SetChildAlignment(engine::TextAnchor::UpperCenter);
                    // Without forced expansion the rows keep their 840 by 150 size instead of
                    // being stretched over the column.
                    l.SetChildForceExpandWidth(false);
                    l.SetChildForceExpandHeight(false);
                });
                // The content starts with zero height and grows to the preferred height of its
                // children, which gives the scroll view its range.
                content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                    f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                });
            });
        // ParseEventDetail empties and refills exactly this object, so nothing permanent may be
        // placed in it.
        b.Ref(&KvHeroLotteryEvent::m_TfScrollContent, "ScrollView/Viewport/Content");
    });
}
