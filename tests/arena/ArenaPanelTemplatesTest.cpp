// Every arena panel template the client registers at start builds with all its references wired
// (a wrong path would log a warning) and carries its component.
#include <gtest/gtest.h>

#include <string>

#include "arena/ArenaPanelTemplates.h"
#include "arena/ArenaTierFixture.h"
#include "arena/CellRankDetail.h"
#include "arena/CellTopArena.h"
#include "arena/HeroArena.h"
#include "arena/PanelDailyReward.h"
#include "arena/PanelSeasonReward.h"
#include "arena/PanelTopArenaPlayer.h"
#include "arena/PopupAllStarsReward.h"
#include "arena/PopupRankDetail.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"

namespace {

class ArenaPanelTemplatesTest : public FeedbackFixture {};

template <class T>
bool Has(engine::SceneObject* go) {
    return go && go->Get<T>();
}

TEST_F(ArenaPanelTemplatesTest, EachTemplateBuildsWiredWithItsComponent) {
    // The sprite tables are data; missing ones would warn.
    arenatest::RegisterSpriteTable(CellTopArena::kTagRankTablePath, "tag_");
    arenatest::RegisterSpriteTable(CellTopArena::kCellRankTablePath, "cell_");
    ArenaPanelTemplates::RegisterAll();
    struct Row {
        const char* path;
        bool (*has)(engine::SceneObject*);
    };
    const Row rows[] = {
        {CellTopArena::kTemplatePath, &Has<CellTopArena>},
        {CellRankDetail::kTemplatePath, &Has<CellRankDetail>},
        {PopupRankDetail::kTemplatePath, &Has<PopupRankDetail>},
        {PanelDailyReward::kTemplatePath, &Has<PanelDailyReward>},
        {PanelSeasonReward::kTemplatePath, &Has<PanelSeasonReward>},
        {PanelTopArenaPlayer::kTemplatePath, &Has<PanelTopArenaPlayer>},
        {HeroArena::kTemplatePath, &Has<HeroArena>},
        {PopupAllStarsReward::kTemplatePath, &Has<PopupAllStarsReward>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const size_t before = log.Lines().size();
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(row.path), canvas);
        EXPECT_TRUE(row.has(go));
        // Wired without a warning; the pictures are the data folder's, which this test runs without.
        for (size_t i = before; i < log.Lines().size(); ++i)
            if (!log.Lines()[i].text.starts_with("Resources.Load: no Sprite at ")) {
                EXPECT_NE(log.Lines()[i].type, engine::LogType::Warning) << log.Lines()[i].text;
            }
    }
}

}  // namespace
