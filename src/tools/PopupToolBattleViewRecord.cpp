/*
 * Lists the battles of one team with their results and lets each be replayed. LoadRecord reduces
 * the battles to small value records, counts the wins and gives the records to the grid, whose
 * callback from Awake fills the cells. A tap on a cell sends a request with the battle's id and
 * the replay kind. The reply comes in separately through ProcessKEvent, which parses it and loads
 * the battle scene, so nothing in the cell waits for it.
 */
#include "tools/PopupToolBattleViewRecord.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/PopupId.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "tools/TestEditorTemplates.h"

namespace {

constexpr engine::Color kWinColour{0, 0, 1, 1};
constexpr engine::Color kLoseColour{1, 0, 0, 1};

// The replies whose battle record the popup replays.
constexpr int kReplayReplies[] = {DataSender::BATTLE_RELIC_TEST, DataSender::BATTLE_REPLAY_WITH_MONGO,
                                  DataSender::BATTLE_TEST_REPLAY_NEW, DataSender::BATTLE_TEST_REPLAY};

}  // namespace

// Keeps its own copy of the record, so a later tap needs nothing from the popup's list except the
// replay kind.
void CellToolBattleViewRecord::SetData(const ToolBattleTestViewRecord& record, int typeInput) {
    m_Record = record;
    m_Type = typeInput;
    if (m_Image) {
        m_Image->SetSprite(Utils::LoadSprite(m_AtlasName, record.m_Win ? "attack_win" : "attack_lose"));
        // Has to follow SetSprite, because the native size is that of the sprite just set.
        m_Image->SetNativeSize();
    }
    if (m_TextResult) {
        m_TextResult->SetText(record.m_Win ? "Win" : "Lose");
        m_TextResult->SetColor(record.m_Win ? kWinColour : kLoseColour);
    }
    // The number shown is the index from LoadRecord, so it counts from 0: the first battle reads
    // "0" and the tenth "9".
    if (m_TextName) m_TextName->SetText(std::to_string(record.id));
}

void CellToolBattleViewRecord::ButtonReplayClick() {
    engine::Debug::Log("----- Replay :" + std::to_string(m_Record.m_BattleId));
    // The kind as the popup's toggle stands at the tap.
    if (m_KindNow) m_Type = m_KindNow();
    // Without a data sender the tap is only logged and no request goes out.
    if (auto& sender = GameContext::GetIntance().dataSender)
        sender->replayBattle(m_Type, m_Record.m_BattleId);
}

PopupToolBattleViewRecord* PopupToolBattleViewRecord::ShowUp(BattleList lstBattle) {
    auto* popup = ShowPopup<PopupToolBattleViewRecord>(kTemplatePath);
    if (popup) popup->LoadRecord(lstBattle);
    return popup;
}

void PopupToolBattleViewRecord::Awake() {
    BasePopup::Awake();
    if (!m_PoolGroup) return;
    // The callbacks below hold a Ref instead of a bare this, so they can test whether the popup is
    // still there before they use it.
    engine::Ref<PopupToolBattleViewRecord> self(this);
    m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
        const auto* record = data.As<ToolBattleTestViewRecord>();
        auto* cell = go ? go->Get<CellToolBattleViewRecord>() : nullptr;
        if (!self || !record || !cell) return;
        // SetData stores the kind as it stands at binding, and the function set next asks again at
        // the tap. If the cell is bound with the toggle off and the toggle is then switched on,
        // the stored kind is 1 but the tap sends 2. Once the popup is gone the function answers 1.
        cell->SetData(*record, self->ReplayKind());
        cell->m_KindNow = [self] { return self ? self->ReplayKind() : 1; };
    });
}

// A missing toggle counts as off and gives 1.
int PopupToolBattleViewRecord::ReplayKind() const { return mOldInput && mOldInput->isOn() ? 2 : 1; }

void PopupToolBattleViewRecord::LoadRecord(const BattleList& lstBattleData) {
    // The popup keeps the list, and with it shared ownership of the battles, for as long as it
    // holds lstData.
    lstData = lstBattleData;
    std::vector<PoolItem> items;
    int wins = 0;
    for (size_t i = 0; i < lstData.size(); ++i) {
        ToolBattleTestViewRecord record;
        record.id = static_cast<int>(i);
        // A null battle still takes up a row, with battle id 0 and shown as lost, so the indexes
        // match the list. It also counts in the total: ten entries with six wins and one null give
        // "6/10".
        if (const auto& battle = lstData[i]) {
            record.m_Win = battle->m_ResultType == BattleResultType::WIN;
            record.m_BattleId = battle->battleID;
        }
        wins += record.m_Win ? 1 : 0;
        // Stored as a plain record value, the type the callback in Awake asks for. Changing one
        // without the other would leave the cells unfilled.
        items.emplace_back(record);
    }
    if (m_TextResult) m_TextResult->SetText(std::to_string(wins) + "/" + std::to_string(lstData.size()));
    if (m_PoolGroup) m_PoolGroup->setAdapter(items, true);
}

void PopupToolBattleViewRecord::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees every event first, including those this popup then ignores.
    BasePopup::ProcessKEvent(eventId, data);
    // Events outside the four replay replies must stop here, since their data would otherwise be
    // parsed as a battle result.
    if (std::find(std::begin(kReplayReplies), std::end(kReplayReplies), eventId) == std::end(kReplayReplies))
        return;
    auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    // A reply that does not parse and a result that gives no battle list both end as null, so a
    // single check covers them. The player then sees the toast and stays in this popup.
    std::shared_ptr<ListBattleData> list = result ? ListBattleData::Parse(*result, true) : nullptr;
    if (!list) {
        Toast::ShowToast(kToastUnreadable);
        return;
    }
    Utils::LoadBattleScene(list, kSceneBack, PopupId::PopupHistoryBattleTest);
}

void PopupToolBattleViewRecord::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void CellToolBattleViewRecord::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {760, 44});
        b.Add<engine::Image>().Add<CellToolBattleViewRecord>();
        ImageChild(b, "ImageResult", {-320, 0}, {40, 40});
        TextChild(b, "TextName", {-220, 0}, {100, 40}, 24);
        TextChild(b, "TextResult", {0, 0}, {200, 40}, 24);
        ButtonChild(b, "ButtonReplay", {300, 0}, {140, 40}, "TextReplay");
        b.Ref(&CellToolBattleViewRecord::m_Image, "ImageResult")
            .Ref(&CellToolBattleViewRecord::m_TextName, "TextName")
            .Ref(&CellToolBattleViewRecord::m_TextResult, "TextResult");
        FrameTemplates::BindClick(b, "ButtonReplay", &CellToolBattleViewRecord::ButtonReplayClick);
        TestEditorTemplates::FixedCaption(b, "ButtonReplay", "Replay");
    });
}

void PopupToolBattleViewRecord::RegisterTemplate() {
    using namespace DialogTemplates;
    // Registered ahead of the dialog, whose grid setup loads this cell template by path.
    CellToolBattleViewRecord::RegisterTemplate();
    RegisterDialog<PopupToolBattleViewRecord>(
        kTemplatePath, {820, 600},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupToolBattleViewRecord::m_PoolGroup, "Content/ListBattle")
                .Ref(&PopupToolBattleViewRecord::m_TextResult, "Content/TextResult")
                .Ref(&PopupToolBattleViewRecord::mOldInput, "Content/ToggleOldRecord");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupToolBattleViewRecord::ButtonCloseClick);
            TestEditorTemplates::FixedCaption(b, "Content/ButtonClose", "X", 28);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {380, 270}, {56, 56});
            TextChild(c, "TextResult", {-200, 250}, {200, 50}, 30);
            c.Child("ToggleOldRecord", [](engine::TreeBuilder& t) {
                Centred(t, {200, 250}, {56, 56});
                // Starts switched off, so ReplayKind gives 1 until the developer changes it.
                // Setting it without notifying keeps this setup from raising the toggle's change
                // event.
                t.Add<engine::Image>().Add<engine::Toggle>(
                    [](engine::Toggle& toggle) { toggle.SetIsOnWithoutNotify(false); });
            });
            RevealTemplates::BuildScrollView(
                c, "Content/ListBattle", {0, -30}, {780, 480}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](engine::TreeBuilder& list) {
                    list.Add<GridPoolGroup>([](GridPoolGroup& g) {
                        // The same size as the cell template's Rect, so change both together. Ten
                        // rows need 10 * 44 + 9 * 4 = 476, which just fits the 480 high view.
                        g.m_CellSize = {760, 44};
                        g.m_Spacing = {0, 4};
                        g.m_CellPrefabs = {
                            engine::Resources::LoadTemplate(CellToolBattleViewRecord::kTemplatePath)};
                    });
                    list.Ref(&GridPoolGroup::m_ScrollRect, "Content/ListBattle");
                });
        });
}
