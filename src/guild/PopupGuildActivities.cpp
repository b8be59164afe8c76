#include "guild/PopupGuildActivities.h"

#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Layout.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/LayoutGroup.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/popups/RevealTemplates.h"

void CellGuildActivity::SetActivity(const GuildActivity& activity) {
    if (m_TextDate) m_TextDate->SetText(activity.m_StrDateTime);
    std::string lines;
    for (size_t i = 0; i < activity.m_LstLog.size(); ++i) {
        if (i > 0) lines += "\n";
        lines += activity.m_LstLog[i];
    }
    // Log lines name players: shown as plain text.
    PlayerText::SetPlain(m_TextLog.get(), lines);
}

PopupGuildActivities* PopupGuildActivities::ShowUp(const std::vector<GuildActivity>& activities) {
    auto* popup = ShowPopup<PopupGuildActivities>(kTemplatePath);
    if (popup) popup->LoadActivities(&activities);
    return popup;
}

void PopupGuildActivities::Awake() {
    BasePopup::Awake();
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
}

void PopupGuildActivities::Start() {
    BasePopup::Start();
    if (m_GoCellActivity) m_GoCellActivity->SetActive(false);
}

void PopupGuildActivities::LoadActivities(const std::vector<GuildActivity>* activities) {
    if (!activities || !m_GoCellActivity || !m_TransformContent) return;
    int index = 0;
    for (const GuildActivity& activity : *activities) {
        engine::SceneObject* row = engine::Instantiate(*m_GoCellActivity, m_TransformContent.get());
        if (!row) continue;
        row->SetName("Activity" + std::to_string(index++));
        row->SetActive(true);
        if (auto* cell = row->Get<CellGuildActivity>()) cell->SetActivity(activity);
    }
    if (m_TransformContent->transform()) engine::Layout::RebuildNow(m_TransformContent->transform());
}

void PopupGuildActivities::TestLog() {
    std::vector<GuildActivity> sample;
    for (int j = 1; j <= 2; ++j) {
        GuildActivity activity;
        activity.m_StrDateTime = "Date  " + std::to_string(j);
        for (int i = 0; i < j; ++i) activity.m_LstLog.push_back("activity " + std::to_string(i));
        sample.push_back(std::move(activity));
    }
    LoadActivities(&sample);
}

void PopupGuildActivities::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildActivities>(
        kTemplatePath, {800, 600},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildActivities::m_GoScrollView, "Content/ScrollActivity")
                .Ref(&PopupGuildActivities::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupGuildActivities::m_TransformContent, "Content/ScrollActivity/Viewport/Content")
                .Ref(&PopupGuildActivities::m_GoCellActivity, "Content/ScrollActivity/Viewport/Content/CellActivity");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildActivities::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_ACTIVITY");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 260}, {600, 44}, 30);
            ButtonChild(c, "ButtonClose", {370, 270}, {56, 56});
            RevealTemplates::BuildScrollView(
                c, "Content/ScrollActivity", {0, -30}, {720, 500}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) { g.SetSpacing(8); });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                        f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                    content.Child("CellActivity", [](engine::TreeBuilder& row) {
                        row.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {700, 90});
                        row.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); })
                            .Add<CellGuildActivity>();
                        const std::string at = "Content/ScrollActivity/Viewport/Content/CellActivity/";
                        row.Ref(&CellGuildActivity::m_TextDate, at + "TextDate")
                            .Ref(&CellGuildActivity::m_TextLog, at + "TextLog");
                        TextChild(row, "TextDate", {-250, 0}, {200, 80}, 20);
                        TextChild(row, "TextLog", {100, 0}, {480, 80}, 22);
                    });
                },
                {});
        });
}
