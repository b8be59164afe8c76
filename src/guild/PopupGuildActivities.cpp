/*
 * Shows a guild's activity log as a scrolling list of pooled rows. ShowUp opens the popup and
 * passes the entries to LoadActivities, which copies them into m_Activities and hands them to the
 * pool as PoolItems. The pool gives each row and its item to the callback set in Awake, and that
 * callback has the CellGuildActivity write the texts. RegisterTemplate registers the row template
 * along with the dialog, whose list refers to it by path.
 */
#include "guild/PopupGuildActivities.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "guild/GuildTemplates.h"

namespace {
constexpr engine::Vec2 kCellSize{700, 90};
}

void CellGuildActivity::SetActivity(const GuildActivity& activity) {
    if (m_TextDate) m_TextDate->SetText(activity.m_StrDateTime);
    std::string lines;
    // Puts a line break between lines but not after the last: "a" and "b" become "a\nb". An empty
    // log gives an empty string, which still has to be written to clear what a reused row showed
    // before.
    for (size_t i = 0; i < activity.m_LstLog.size(); ++i) {
        if (i > 0) lines += "\n";
        lines += activity.m_LstLog[i];
    }
    // Log lines name players: shown as plain text.
    PlayerText::SetPlain(m_TextLog.get(), lines);
}

void CellGuildActivity::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& row) {
        row.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        row.Add<engine::Image>([](engine::Image& i) {
               i.SetRaycastTarget(false);
               Faces::Set(i, Faces::kCell);
           })
            .Add<CellGuildActivity>();
        // These paths start at the row, which is the root of its own template, so they have no
        // "Content/" prefix.
        row.Ref(&CellGuildActivity::m_TextDate, "TextDate").Ref(&CellGuildActivity::m_TextLog, "TextLog");
        // The date covers x -350 to -150 and the log x -140 to 340, inside a row that reaches 350
        // on either side.
        TextChild(row, "TextDate", {-250, 0}, {200, 80}, 20);
        TextChild(row, "TextLog", {100, 0}, {480, 80}, 22);
    });
}

PopupGuildActivities* PopupGuildActivities::ShowUp(const std::vector<GuildActivity>& activities) {
    auto* popup = ShowPopup<PopupGuildActivities>(kTemplatePath);
    if (popup) popup->LoadActivities(&activities);
    return popup;
}

void PopupGuildActivities::Awake() {
    BasePopup::Awake();
    // Turns off just the Image component, so the list's background goes while the list object
    // stays active.
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
    if (m_PoolActivity)
        m_PoolActivity->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            // A row without the cell component, or an item of another type, is left as it is.
            auto* cell = go->Get<CellGuildActivity>();
            const auto* activity = item.As<GuildActivity>();
            if (cell && activity) cell->SetActivity(*activity);
        });
}

void PopupGuildActivities::LoadActivities(const std::vector<GuildActivity>* activities) {
    if (!activities) return;
    // Copied first because the caller's vector may be short-lived, as in TestLog. The copy is kept
    // even when there is no pool to show it.
    m_Activities = *activities;
    if (!m_PoolActivity) return;
    std::vector<PoolItem> rows(m_Activities.begin(), m_Activities.end());
    m_PoolActivity->setAdapter(rows, true);
}

void PopupGuildActivities::TestLog() {
    std::vector<GuildActivity> sample;
    // Entry j gets j lines, so the sample has a one-line row and a two-line row.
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
    CellGuildActivity::RegisterTemplate();
    RegisterDialog<PopupGuildActivities>(
        kTemplatePath, {800, 600},
        [](engine::TreeBuilder& b) {
            // This ref and m_PoolActivity name the same node: one takes the scene object, the
            // other its pool component.
            b.Ref(&PopupGuildActivities::m_GoScrollView, "Content/ListActivity")
                .Ref(&PopupGuildActivities::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupGuildActivities::m_PoolActivity, "Content/ListActivity");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildActivities::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_ACTIVITY");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 260}, {600, 44}, 30);
            GuildTemplates::GlyphButton(c, "ButtonClose", {370, 270}, {56, 56}, Faces::kClose);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListActivity", {0, -30}, {kCellSize.x, 500},
                                                  kCellSize, CellGuildActivity::kTemplatePath);
        });
}
