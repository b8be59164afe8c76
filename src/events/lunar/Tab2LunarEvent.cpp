/*
 * Fills the exchange tab from a server reply and runs the exchange round trip. RequestData asks
 * for the tab; the reply reaches Tab2LunarEvent::ProcessKEvent, which fills the header, passes the
 * rows to the panel and then shows the content. A tap travels from the cell to the panel and on to
 * LunarListRows::Exchange. The panel's reply handler reveals the reward and raises
 * EventRequestData, to which the tab listens while enabled. Handlers share one event stream and
 * pick out their replies by service id. GetDataTab has to store m_dataTab before the request, the
 * countdown and the row parsing can use it.
 */
#include "events/lunar/Tab2LunarEvent.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/LibEvent.h"
#include "events/lunar/LunarListRows.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

DataTabLunarEvent Tab2LunarEvent::m_dataTab;

namespace {

namespace S = DefineAllSeviceLunarEvent;
namespace R = EventJsonReader;
using Json = nlohmann::json;

// The constant exists for its initialiser: the comma expression registers the hook and then yields
// true. The hook returns the static tab data to its default value at shutdown.
const bool kReset = (engine::RegisterShutdownHook([] { Tab2LunarEvent::m_dataTab = {}; }), true);

// A null payload becomes empty text, so callers need no check of their own.
std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }
std::string Words(const std::string& text) { return ServerLocalization::Instance().BuildMessage(text); }

// The reply of an exchange or purchase: its reward applied and revealed, or its error toasted.
void ShowReward(const Json& reply) {
    // A failed reply leaves before the reward is parsed, so nothing is applied for it.
    if (!R::Succeeded(reply)) {
        Toast::ShowToast(R::Text(reply, "desc"));
        return;
    }
    // Parsing also applies the reward, so it must happen once per reply and comes before the test
    // for something to show.
    auto received = BonusModel::ParseBonusReceived(R::LongArrayText(reply, "detail"), true);
    if (received && !received->ToListModelObject(false).empty()) PopupShowBonusEffect::ShowUp(received);
}

}  // namespace

namespace LunarButtonLook {
// Also used by the shop rows of tab 3. Button and caption are checked separately, so a cell may
// lack either one.
void Apply(const engine::Ref<engine::Image>& button, const engine::Ref<engine::Text>& caption, bool active) {
    if (button)
        button->SetSprite(engine::Resources::TryLoad<engine::Sprite>(active ? "Images/Common/btn_yellow_md"
                                                                            : "Images/Common/button_gray"));
    if (!caption) return;
    // Channels are written on a 0 to 255 scale. The f suffix keeps the division fractional: 109 /
    // 255.f is about 0.43, while whole numbers would give 0.
    caption->SetColor(active ? engine::Color{109 / 255.f, 57 / 255.f, 1 / 255.f, 1}
                             : engine::Color{50 / 255.f, 50 / 255.f, 50 / 255.f, 1});
    if (auto* outline = caption->sceneObject()->Get<engine::Outline>()) {
        outline->SetEnabled(active);
        outline->SetEffectColor({216 / 255.f, 183 / 255.f, 75 / 255.f, 1});
    }
}
}  // namespace LunarButtonLook

// ---- Row cell

void CellTab2LunarEvent::SetData(const DefineDataType2& row) {
    if (m_TextButton) m_TextButton->SetText(row.m_ButtonLabel);
    if (m_TextLimit) m_TextLimit->SetText(row.m_SumDesc);
    // Kept in the cell because ExchangeButtonClick runs later, without the row at hand.
    m_Remain = row.m_Remain;
    m_id = row.m_Id;
    auto from = LibEvent::ConverJsonArrayToBonusModel(std::optional<std::vector<int64_t>>(row.m_FromItem));
    auto to = LibEvent::ConverJsonArrayToBonusModel(std::optional<std::vector<int64_t>>(row.m_ToItem));
    LibEvent::ShowListGameItem({from}, m_GoParentFrom.get(), m_ListGoGameItemFrom, true);
    LibEvent::ShowListGameItem({to}, m_GoParentTo.get(), m_ListGoGameItemTo, true);
    // Exactly 0 means spent. A value of 3 or of -1 gives the active look, in line with the test in
    // ExchangeButtonClick.
    LunarButtonLook::Apply(m_ImgButtonAttack, m_TextAttack, m_Remain != 0);
    // The plus joins several price items: a count of 2 shows it, a count of 1 hides it.
    if (m_Plus) m_Plus->SetActive(LibEvent::GetNumberItemFromJsonArray({from}) > 1);
}

void CellTab2LunarEvent::ExchangeButtonClick() {
    // The grey look does not block taps, so a spent row has to be stopped here, before a request
    // is made.
    if (m_Remain == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BAN_DA_HET_LUOT_DOI"));
        return;
    }
    if (m_TabItemClick) m_TabItemClick(m_id);
}

void CellTab2LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != S::SV_CELL_TAB2_LUNAR) return;
    const Json reply = engine::ReadJson(Body(data));
    // ShowReward already toasts the text of a failed reply, so the toast below is limited to
    // success and each reply gives one toast.
    ShowReward(reply);
    if (R::Succeeded(reply)) Toast::ShowToast(R::Text(reply, "desc"));
}

// ---- List panel

void PanelCenterTab2LunarEvent::OnEnable() {
    MonoEventHandler::OnEnable();
    // Cleared on each enabling, so a reload mark from an earlier showing does not carry over.
    CheckReLoad = false;
}

void PanelCenterTab2LunarEvent::ShowList(const std::vector<DefineDataType2>& list) {
    LunarListRows::Show<CellTab2LunarEvent>(*this, list);
}

void PanelCenterTab2LunarEvent::OnTabItemClick(int id) {
    // The service id passed here is the one ProcessKEvent below waits for; the two must stay the
    // same.
    LunarListRows::Exchange(*this, id, S::SV_PANEL_TAB2_LUNAR);
}

void PanelCenterTab2LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != S::SV_PANEL_TAB2_LUNAR) return;
    // The reward is applied before the reload is asked for. The reload follows a failed exchange
    // too, so the rows are brought up to date whatever the status.
    ShowReward(engine::ReadJson(Body(data)));
    EventRequestData.Invoke();
}

// ---- Tab 2

void Tab2LunarEvent::OnEnable() {
    LunarEventDefineTab::OnEnable();
    // The id is kept because OnDisable needs it to remove this same listener.
    m_Listener = LunarListRows::Listen(*this);
}

void Tab2LunarEvent::OnDisable() {
    // Without the removal, each reopening would leave one more listener behind, and a single
    // exchange would reload the tab several times.
    if (m_GoPanelShowList) m_GoPanelShowList->EventRequestData.RemoveListener(m_Listener);
    LunarEventDefineTab::OnDisable();
}

void Tab2LunarEvent::GetDataTab(const DataTabLunarEvent& data) { m_dataTab = data; }

void Tab2LunarEvent::RequestData() { RequestTab(S::SV_GET_LUNAR_EVENT_TAB2, m_dataTab); }

void Tab2LunarEvent::Update() { Countdown(m_dataTab, m_TimeRemain); }

void Tab2LunarEvent::HelpClick() { PopupHelp::showYourself(m_DescHelp); }

void Tab2LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    LunarEventDefineTab::ProcessKEvent(eventId, data);
    if (eventId != S::SV_GET_LUNAR_EVENT_TAB2) return;
    const std::string json = Body(data);
    // The same text is parsed twice, first for the header and then for the rows. The content is
    // activated last, so a first opening does not show unfilled widgets.
    ParseData(json);
    if (m_GoPanelShowList) m_GoPanelShowList->ShowList(ParseListItem(json));
    if (m_GoContent) m_GoContent->SetActive(true);
}

void Tab2LunarEvent::ParseData(const std::string& json) {
    const Json root = engine::ReadJson(json);
    if (m_TextTiltle) m_TextTiltle->SetText(Words(R::Text(root, "title")));
    m_DescHelp = Words(R::Text(root, "desc"));
    // One consumable per part; parts beyond the coin widgets are not shown, and widgets without a coin
    // are hidden.
    std::stringstream parts(R::Text(root, "itemId"));
    std::string part;
    // The loop runs over the widgets, not the parts. With two widgets, "a;b;c" leaves c unread,
    // while "a" alone makes the second getline fail and hides the second widget.
    for (size_t i = 0; i < m_Coin.size(); ++i) {
        bool shown = false;
        if (std::getline(parts, part, ';')) {
            auto coin = LibEvent::ConvertJsonArrayToOneItemConsumable(part);
            // A part without a usable item still takes up its widget, so later coins keep their
            // positions.
            if (coin && coin->m_ItemKey != -1) {
                shown = true;
                if (m_Coin[i].m_IndexValue)
                    m_Coin[i].m_IndexValue->SetText(std::to_string(
                        PlayerInventory::GetInstance().GetNumberItemConsumable(coin->m_ItemKey)));
                if (m_Coin[i].m_ImgBG)
                    m_Coin[i].m_ImgBG->SetSprite(ResourceHelper::LoadItemConsumableSprite(coin->m_ItemKey));
            }
        }
        // Set in both directions, so a widget hidden by one reply can return with the next.
        if (m_Coin[i].m_ImgBG) m_Coin[i].m_ImgBG->sceneObject()->SetActive(shown);
    }
}

std::vector<DefineDataType2> Tab2LunarEvent::ParseListItem(const std::string& json) const {
    std::vector<DefineDataType2> rows;
    const Json root = engine::ReadJson(json);
    // Without a list the pointer is null and the result is an empty vector.
    if (const Json* list = R::Array(root, "list"))
        for (const Json& r : *list) {
            DefineDataType2 row;
            row.m_Id = R::Int(r, "id");
            // The event id comes from the stored tab data, not from the row's JSON.
            row.m_EventID = m_dataTab.m_Id;
            row.m_FromItem = R::LongArrayText(r, "fromItem");
            row.m_ToItem = R::LongArrayText(r, "toItem");
            row.m_SumDesc = Words(R::Text(r, "sumDesc"));
            row.m_ButtonLabel = Words(R::Text(r, "buttonLabel"));
            row.m_Remain = R::Int(r, "remain");
            row.m_UrlNext = R::Text(r, "urlNext");
            rows.push_back(std::move(row));
        }
    return rows;
}
