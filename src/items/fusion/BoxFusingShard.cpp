/*
 * Shows a shard recipe with one output and two inputs, lets the player set the number of batches,
 * and sends the fusing request. Loading a recipe stores the held counts; from then on the field,
 * the plus and minus buttons and the load itself all go through SetNumberItemOut, which works out
 * the costs and redraws the texts. The fuse button compares those stored costs and counts, so it
 * relies on SetNumberItemOut having run for the number in the field.
 */
#include "items/fusion/BoxFusingShard.h"

#include <climits>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShardUI.h"
#include "state/context/GameContext.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

// A missing entry or a negative number counts as none held. A number above INT_MAX is capped
// before the cast, which could otherwise turn it into a wrong or negative int.
int HeldOf(int key) {
    auto held = PlayerInventory::GetInstance().GetItemShard(key);
    if (!held || held->m_Number < 0) return 0;
    return held->m_Number > INT_MAX ? INT_MAX : static_cast<int>(held->m_Number);
}

}  // namespace

void BoxFusingShard::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    // The prefix for paths from the root of the tree: path "Box" gives "Box/ItemOutPut", an empty
    // path gives "ItemOutPut".
    const std::string at = path.empty() ? "" : path + "/";
    b.Add<BoxFusingShard>();
    struct Cell {
        const char* name;
        const char* text;
        engine::Vec2 position;
    };
    for (const Cell& c :
         {Cell{"ItemOutPut", "TextOutput", {0, 150}}, Cell{"ItemInput_1", "TextInput_1", {-120, -10}},
          Cell{"ItemInput_2", "TextInput_2", {120, -10}}}) {
        b.Child(c.name, [&](engine::TreeBuilder& cell) {
            ItemCellTemplates::BuildShardView(cell, at + c.name);
            Centred(cell, c.position, {110, 110});
        });
        TextChild(b, c.text, {c.position.x, c.position.y - 75}, {200, 30}, 22);
    }
    b.Child("FieldNumItemOutput", [&](engine::TreeBuilder& in) {
        Centred(in, {0, -130}, {160, 56});
        in.Add<engine::Image>().Add<engine::InputField>();
        TextChild(in, "Text", {0, 0}, {150, 50}, 26);
        in.Ref(&engine::InputField::textComponent, at + "FieldNumItemOutput/Text");
    });
    ButtonChild(b, "ButtonMinus", {-130, -130}, {64, 56}, "Text");
    ButtonChild(b, "ButtonPlus", {130, -130}, {64, 56}, "Text");
    ButtonChild(b, "ButtonFusing", {0, -210}, {220, 64}, "Text");
    b.Ref(&BoxFusingShard::m_ItemOutPut, at + "ItemOutPut")
        .Ref(&BoxFusingShard::m_ItemInput_1, at + "ItemInput_1")
        .Ref(&BoxFusingShard::m_ItemInput_2, at + "ItemInput_2")
        .Ref(&BoxFusingShard::m_TextOutput, at + "TextOutput")
        .Ref(&BoxFusingShard::m_TextInput_1, at + "TextInput_1")
        .Ref(&BoxFusingShard::m_TextInput_2, at + "TextInput_2")
        .Ref(&BoxFusingShard::m_FieldNumItemOutput, at + "FieldNumItemOutput");
    b.Link(at + "FieldNumItemOutput", [](engine::SceneObject* go) {
        auto* field = go->Get<engine::InputField>();
        // The box is looked up among the field's parents, and the link reports failure when either
        // is missing. The listener tests its Ref again, since it runs much later.
        engine::Ref<BoxFusingShard> box(go->FindInParents<BoxFusingShard>());
        if (!field || !box) return false;
        field->onValueChanged.AddListener([box](const std::string&) {
            if (box) box->FieldNumItemOutChanged();
        });
        return true;
    });
    FrameTemplates::BindClick(b, at + "ButtonMinus", &BoxFusingShard::ButtonMinusClick);
    FrameTemplates::BindClick(b, at + "ButtonPlus", &BoxFusingShard::ButtonPlusClick);
    FrameTemplates::BindClick(b, at + "ButtonFusing", &BoxFusingShard::ButtonFusingClick);
}

void BoxFusingShard::ShowCells(bool on) {
    for (const auto& cell : {m_ItemOutPut, m_ItemInput_1, m_ItemInput_2})
        if (cell) cell->sceneObject()->SetActive(on);
}

void BoxFusingShard::LoadFusingShardData(std::shared_ptr<ItemShard> itemOuput,
                                         std::shared_ptr<ItemShard> itemInput1,
                                         std::shared_ptr<ItemShard> itemInput2) {
    // One missing piece empties the whole box. The null output is also what makes
    // ButtonFusingClick do nothing.
    if (!itemOuput || !itemInput1 || !itemInput2) {
        m_ItemShardOutput = nullptr;
        ShowCells(false);
        return;
    }
    m_ItemShardOutput = itemOuput;
    // The held counts are read once per load and must be set before SetNumberItemOut, which draws
    // them against the costs.
    m_NumberItemInputInBag_1 = HeldOf(itemInput1->m_ItemKey);
    m_NumberItemInputInBag_2 = HeldOf(itemInput2->m_ItemKey);
    ShowCells(true);
    if (m_ItemOutPut) m_ItemOutPut->SetItemShard(itemOuput, false, false);
    if (m_ItemInput_1) m_ItemInput_1->SetItemShard(itemInput1, false, false);
    if (m_ItemInput_2) m_ItemInput_2->SetItemShard(itemInput2, false, false);
    SetNumberItemOut(1);
}

void BoxFusingShard::SetNumberItemOut(int numItemOut) {
    // Set without notifying, because the field's listener leads back here through
    // FieldNumItemOutChanged.
    if (m_FieldNumItemOutput) m_FieldNumItemOutput->SetTextWithoutNotify(std::to_string(numItemOut));
    const int key = m_ItemShardOutput ? m_ItemShardOutput->m_ItemKey : -1;
    if (IsFourStarOutput(key)) {
        // Costs grow with the batches: a list entry of 10 and 3 batches give 30. The totals are
        // kept in members for the check in ButtonFusingClick.
        m_InputCost_1 = numItemOut * m_LstCostShard4Star[0];
        m_InputCost_2 = numItemOut * m_LstCostShard4Star[1];
        m_OutputNum = numItemOut * m_LstNumItemOut[0];
    } else if (IsFiveStarOutput(key)) {
        m_InputCost_1 = numItemOut * m_LstCostShard5Star[0];
        m_InputCost_2 = numItemOut * m_LstCostShard5Star[1];
        m_OutputNum = numItemOut * m_LstNumItemOut[1];
    }
    SetSliderItemInput(m_OutputNum, m_InputCost_1, m_InputCost_2, m_NumberItemInputInBag_1,
                       m_NumberItemInputInBag_2);
}

void BoxFusingShard::SetSliderItemInput(int numOutput, int numInputCostPerItem_1, int numInputCostPerItem_2,
                                        int numItemInventory_1, int numItemInventory_2) {
    // A count of 0 makes both costs 0, so the texts keep their last values.
    if (numInputCostPerItem_1 < 1 || numInputCostPerItem_2 < 1) return;
    auto show = [](const engine::Ref<engine::Text>& text, int held, int total) {
        if (!text) return;
        text->SetText(std::to_string(held) + "/" + std::to_string(total));
        // Holding exactly the cost is enough: 30/30 gets kEnough, 29/30 gets kShort.
        text->SetColor(held >= total ? kEnough : kShort);
    };
    show(m_TextInput_1, numItemInventory_1, numInputCostPerItem_1);
    show(m_TextInput_2, numItemInventory_2, numInputCostPerItem_2);
    if (m_TextOutput) m_TextOutput->SetText(std::to_string(numOutput));
}

void BoxFusingShard::FieldNumItemOutChanged() {
    // An empty field is left alone, so the player can clear it and type a new number without a 1
    // jumping in.
    if (!m_FieldNumItemOutput || m_FieldNumItemOutput->text().empty()) return;
    const auto typed = DialogTemplates::ParseNumber(m_FieldNumItemOutput->text());
    // Text that is no number gives 1, -5 gives 1, and anything above kMaxBatches is cut to it; the
    // corrected number is then written back to the field.
    int count = typed.value_or(1);
    if (count < 0) count = 1;
    if (count > kMaxBatches) count = kMaxBatches;
    SetNumberItemOut(count);
}

void BoxFusingShard::ButtonPlusClick() {
    const auto typed =
        m_FieldNumItemOutput ? DialogTemplates::ParseNumber(m_FieldNumItemOutput->text()) : std::nullopt;
    int count = typed.value_or(1);
    // Steps up from a number that was read: 1 becomes 2, and kMaxBatches stays. Unreadable text
    // becomes 1, without the step.
    if (typed && count >= 1 && count < kMaxBatches) ++count;
    SetNumberItemOut(count);
}

void BoxFusingShard::ButtonMinusClick() {
    const auto typed =
        m_FieldNumItemOutput ? DialogTemplates::ParseNumber(m_FieldNumItemOutput->text()) : std::nullopt;
    int count = typed.value_or(1);
    // Stops at 1: 2 becomes 1, and 1 stays.
    if (typed && count >= 2 && count <= kMaxBatches) --count;
    SetNumberItemOut(count);
}

void BoxFusingShard::ButtonFusingClick() {
    if (!m_ItemShardOutput) return;
    const auto typed =
        m_FieldNumItemOutput ? DialogTemplates::ParseNumber(m_FieldNumItemOutput->text()) : std::nullopt;
    if (!typed) {
        Toast::ShowToast(kInvalidNumberToast);
        return;
    }
    // Both inputs must cover their total cost for all batches, not for a single one.
    const bool enough =
        m_NumberItemInputInBag_1 >= m_InputCost_1 && m_NumberItemInputInBag_2 >= m_InputCost_2;
    // With a count of 0 the costs are 0 and the enough test passes, so the check for at least 1 is
    // what keeps such a request from being sent.
    if (*typed >= 1 && enough) {
        engine::Debug::Log("------ Fusing card " + std::to_string(m_ItemShardOutput->m_ItemKey) + " x" +
                           std::to_string(*typed));
        if (auto sender = GameContext::GetIntance().dataSender)
            sender->FusingCard(m_ItemShardOutput->m_ItemKey, *typed);
        return;
    }
    if (!enough) Toast::ShowToast(kNotEnoughToast);
}
