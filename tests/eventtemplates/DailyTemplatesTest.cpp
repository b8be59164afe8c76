// The special popup finds the gift-sock, harvest-day and roll-call panels by template id: each path
// the template map gives is a built-in template whose root carries that panel, which asks for its
// detail once, at the URL the popup passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "eventtemplates/DailyPanelsTestSupport.h"
#include "eventtemplates/special/MapTempateEventWithPrefab.h"
#include "eventtemplates/special/daily/PanelEventHarvestDay.h"
#include "eventtemplates/special/daily/PanelEventRollCall.h"
#include "eventtemplates/special/daily/PanelEventXmaxGift.h"

namespace {

class DailyTemplatesTest : public dailytest::DailyPanelFixture {};

TEST_F(DailyTemplatesTest, EachTemplateIdOpensItsPanelWhichAsksForItsDetailOnce) {
    const struct {
        int templateId;
        const char* path;
        bool (*isPanel)(SpEventPanelBase*);
    } cases[] = {
        {19, PanelEventXmaxGift::kTemplatePath,
         [](SpEventPanelBase* p) { return dynamic_cast<PanelEventXmaxGift*>(p) != nullptr; }},
        {17, PanelEventHarvestDay::kTemplatePath,
         [](SpEventPanelBase* p) { return dynamic_cast<PanelEventHarvestDay*>(p) != nullptr; }},
        {117, PanelEventRollCall::kTemplatePath,
         [](SpEventPanelBase* p) { return dynamic_cast<PanelEventRollCall*>(p) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        const std::string path = MapTempateEventWithPrefab::Instance().GetPathPanelEventPrefab(c.templateId);
        EXPECT_EQ(path, c.path);
        auto tpl = engine::Resources::LoadTemplate(path);
        ASSERT_TRUE(tpl);
        engine::SceneObject* go = engine::Instantiate(tpl, canvas);
        ASSERT_NE(go, nullptr);
        auto* panel = go->Get<SpEventPanelBase>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.isPanel(panel));
        const std::string url = "http://ev.test/events/kvdaily/detail/" + std::to_string(5600 + c.templateId);
        panel->GetEventId(5600 + c.templateId);
        panel->LoadEventDetail(url);
        EXPECT_EQ(Sent(), std::vector<std::string>{url});
        engine::Destroy(go);
        RunFrames(1);
    }
}

}  // namespace
