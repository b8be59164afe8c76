/*
 * Lists relic rows and keeps one side's counts in a RelicTest, whose relicId and number lists
 * belong together by index. show and searchRelic choose the rows and pass them to ShowRows, which
 * hands them to the pool. The pool calls back for a cell, which takes its count from CountOf and
 * reports a changed one through RelicChange. That callback is set in show, so show has to run
 * before a search can fill cells. Counts stay in the set when the popup is hidden.
 */
#include "tools/PopupRelics.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Toggle.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/MFRelicInfo.h"
#include "tools/RelicItem.h"
#include "tools/RelicTest.h"
#include "tools/TestEditorTemplates.h"
#include "tools/VietnameseSigns.h"

namespace {

using Row = std::shared_ptr<const MFRelicInfo>;

std::vector<Row> AllRows() {
    const auto& table = DbManager::GetInstance().m_ListMfRelicInfo;
    return std::vector<Row>(table.begin(), table.end());
}

// Names are lowered and folded before the comparison; the typed text is used as it is.
bool Matches(const MFRelicInfo& row, const std::string& text) {
    if (text.empty()) return true;
    auto folded = [](const std::string& s) {
        return VietnameseSigns::RemoveSign4VietnameseString(VietnameseSigns::ToLower(s));
    };
    // The id is searched as text, so 12 finds relics 12, 112 and 120.
    return folded(row.m_StrName).find(text) != std::string::npos ||
           folded(std::to_string(row.m_RelicId)).find(text) != std::string::npos;
}

}  // namespace

void PopupRelics::Awake() {
    if (!relics) relics = std::make_shared<RelicTest>();
}

void PopupRelics::show(bool isShow) {
    sceneObject()->SetActive(isShow);
    if (!isShow || !m_PoolRelics) return;
    engine::Ref<PopupRelics> self(this);
    m_PoolRelics->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
        const Row* row = data.As<Row>();
        auto* cell = go ? go->Get<RelicItem>() : nullptr;
        // The item may hold no Row, and a Row may itself be null; either way the cell is left as
        // it is.
        if (!self || !row || !*row || !cell) return;
        cell->m_DataChange = [self](int relicId, int number) {
            if (self) self->RelicChange(relicId, number);
        };
        cell->SetRelicInfo(*row, self->CountOf((*row)->m_RelicId));
    });
    // Opening lists every row, whatever the search text and toggle still hold.
    ShowRows(AllRows());
}

void PopupRelics::ShowRows(const std::vector<Row>& rows) {
    if (!m_PoolRelics) return;
    m_PoolRelics->setAdapter(std::vector<PoolItem>(rows.begin(), rows.end()), true);
    m_PoolRelics->reloadDataToVisibleCell();
}

// Without a search field the text counts as empty, which matches every row.
void PopupRelics::searchRelic() { searchRelic(mSearch ? mSearch->text() : std::string()); }

void PopupRelics::searchRelic(const std::string& heroName) {
    const bool inUse = toggRelicUse && toggRelicUse->isOn();
    std::vector<Row> found;
    for (const Row& row : AllRows()) {
        if (!row || !Matches(*row, heroName)) continue;
        if (!inUse) {
            found.push_back(row);
            continue;
        }
        // In-use mode needs an entry with a count above 0, so a relic set back to 0 drops out
        // although its entry remains. The double bound keeps i inside both lists.
        for (size_t i = 0; relics && i < relics->relicId.size() && i < relics->number.size(); ++i)
            if (relics->relicId[i] == row->m_RelicId && relics->number[i] > 0) found.push_back(row);
    }
    ShowRows(found);
}

// Updates the first entry of the id, the one CountOf reads, or appends a new one. With relicId {7,
// 9} and number {2}, setting 9 to 5 finds index 1 without a number, cuts both lists to {7} and {2}
// and ends with {7, 9} and {2, 5}.
void PopupRelics::RelicChange(int relicID, int number) {
    if (!relics) relics = std::make_shared<RelicTest>();
    auto it = std::find(relics->relicId.begin(), relics->relicId.end(), relicID);
    const size_t at = static_cast<size_t>(it - relics->relicId.begin());
    if (it != relics->relicId.end() && at < relics->number.size()) {
        relics->number[at] = number;
        return;
    }
    // Keeps both lists the same length should they have come apart.
    relics->relicId.resize(std::min(relics->relicId.size(), relics->number.size()));
    relics->number.resize(relics->relicId.size());
    relics->relicId.push_back(relicID);
    relics->number.push_back(number);
}

int PopupRelics::CountOf(int relicId) const {
    if (!relics) return 0;
    auto it = std::find(relics->relicId.begin(), relics->relicId.end(), relicId);
    const size_t at = static_cast<size_t>(it - relics->relicId.begin());
    // An id without a matching number counts as 0, as do unknown ids.
    return it != relics->relicId.end() && at < relics->number.size() ? relics->number[at] : 0;
}

void PopupRelics::RegisterTemplate() {
    using namespace DialogTemplates;
    // ListRelics names this template for its cells.
    RelicItem::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 620});
        b.Add<engine::Image>().Add<PopupRelics>();
        VerticalPoolGroupTemplates::ListChild(b, "ListRelics", {0, -40}, {860, 500}, {840, 110},
                                              RelicItem::kTemplatePath);
        b.Child("InputSearch", [](engine::TreeBuilder& in) {
            Centred(in, {-200, 270}, {420, 56});
            in.Add<engine::Image>().Add<engine::InputField>();
            TextChild(in, "Text", {0, 0}, {400, 50}, 24);
            in.Ref(&engine::InputField::textComponent, "InputSearch/Text");
        });
        ButtonChild(b, "ButtonSearch", {80, 270}, {120, 56}, "TextSearch");
        // No handler is bound to the toggle here; its state counts at the next search.
        b.Child("ToggleRelicUse", [](engine::TreeBuilder& t) {
            Centred(t, {240, 270}, {56, 56});
            t.Add<engine::Image>().Add<engine::Toggle>(
                [](engine::Toggle& toggle) { toggle.SetIsOnWithoutNotify(false); });
        });
        ButtonChild(b, "ButtonClose", {420, 280}, {56, 56});
        b.Ref(&PopupRelics::m_PoolRelics, "ListRelics")
            .Ref(&PopupRelics::mSearch, "InputSearch")
            .Ref(&PopupRelics::toggRelicUse, "ToggleRelicUse");
        // The cast picks the overload without parameters, since the bare name fits two.
        FrameTemplates::BindClick(b, "ButtonSearch",
                                  static_cast<void (PopupRelics::*)()>(&PopupRelics::searchRelic));
        FrameTemplates::BindClick(b, "ButtonClose", &PopupRelics::ButtonCloseClick);
        TestEditorTemplates::FixedCaption(b, "ButtonSearch", "Search");
        TestEditorTemplates::FixedCaption(b, "ButtonClose", "X", 28);
    });
}
