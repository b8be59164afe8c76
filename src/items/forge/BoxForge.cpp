/*
 * Lets the player choose how many of one item to forge from another and sends the request.
 * LoadForgeData works out the largest possible count from the bag and the recipe, and
 * SetNumItemOut shows a chosen count with its gold and material needs. The number field itself
 * holds the chosen count: the plus, minus and forge buttons parse it again on each click. Build
 * creates the widgets under a given path and binds them to the box.
 */
#include "items/forge/BoxForge.h"

#include <algorithm>
#include <string>

#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/info/InfoTabWidgets.h"
#include "items/PopupItemInfo.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/context/GameContext.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"

namespace {

// Red marks a gold cost that cannot be paid, grey a lack of material, and green a need that is
// met.
constexpr engine::Color kRed{255 / 255.f, 80 / 255.f, 80 / 255.f};
constexpr engine::Color kGreen{126 / 255.f, 255 / 255.f, 80 / 255.f};
constexpr engine::Color kGrey{177 / 255.f, 177 / 255.f, 177 / 255.f};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value, engine::Color color) {
    if (!text) return;
    text->SetText(value);
    text->SetColor(color);
}

// The skeleton is loaded on the first play, when it has no state yet. If it still has none after
// loading, the effect is skipped.
void PlayOnce(const engine::Ref<SpineObject>& effect, const char* animation) {
    if (!effect || !effect->m_SkeletonGraphic) return;
    if (!effect->m_SkeletonGraphic->state()) effect->LoadSpine(BoxForge::kEffectPath);
    if (effect->m_SkeletonGraphic->state()) effect->PlayAnimationOnce(animation, "");
}

}  // namespace

void BoxForge::Start() {
    // Iterates over pointers so that the members themselves are tested, not copies of them.
    for (const auto* cell : {&m_ItemInput, &m_ItemOutput}) {
        if (!*cell) continue;
        (*cell)->SetClickCallback([](std::shared_ptr<ItemEquipment> item) {
            if (item) PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
        });
        (*cell)->SetEmpty();
    }
}

void BoxForge::LoadForgeData(std::shared_ptr<ItemEquipment> itemInput,
                             std::shared_ptr<ItemEquipment> itemOutput) {
    // Dropping m_Output is what disables forging, since ButtonForgeClick returns without it.
    if (!itemInput || !itemOutput) {
        m_Output.reset();
        if (m_ItemInput) m_ItemInput->SetEmpty();
        if (m_ItemOutput) m_ItemOutput->SetEmpty();
        return;
    }
    m_Output = itemOutput;
    auto held = PlayerInventory::GetInstance().GetItemEquipment(itemInput->m_ItemKey);
    // The count comes from the bag's own entry, not from the itemInput passed in. No entry or a
    // negative unused count gives 0.
    numberItemInBag = held ? static_cast<int>(std::max<int64_t>(0, held->GetNumberUnused())) : 0;
    if (m_ItemInput) m_ItemInput->SetItemEquipment(itemInput, false);
    if (m_ItemOutput) m_ItemOutput->SetItemEquipment(itemOutput, false);
    // At least 1, because the next line divides by it.
    m_MaterialPerItem = std::max(1, itemOutput->m_MaterialNumber);
    // Whole items only: 10 in the bag at 3 each gives 3, unless kMaxForgeAtOnce is lower.
    m_NumItemOutMax = std::min(numberItemInBag / m_MaterialPerItem, kMaxForgeAtOnce);
    m_GoldCostPerItem = itemOutput->m_CostForge;
    // Shows the need for a single item first, which stays visible when nothing can be forged. With
    // 2 in the bag at 3 each the maximum is 0, the call from SetNumItemOut returns early on a need
    // of 0, and a grey "2/3" remains.
    SetSliderItemInput(numberItemInBag, m_MaterialPerItem);
    SetNumItemOut(m_NumItemOutMax);
}

void BoxForge::SetNumItemOut(int numItemOut) {
    // Written without notifying, so setting the number from code does not come back as a change of
    // the field.
    if (m_FieldNumItemOutput) m_FieldNumItemOutput->SetTextWithoutNotify(std::to_string(numItemOut));
    // Widened before multiplying, so that a large count times the cost does not overflow an int.
    const int64_t gold = static_cast<int64_t>(numItemOut) * m_GoldCostPerItem;
    // A cost below 1 is red too, so a count of 0 never looks payable.
    const bool short_ = GameContext::GetIntance().m_Gold < gold || gold < 1;
    SetText(m_TextGoldCost, Utils::FormatK(gold, false), short_ ? kRed : kGreen);
    SetSliderItemInput(numberItemInBag, numItemOut * m_MaterialPerItem);
}

void BoxForge::SetSliderItemInput(int numItemInputCost, int numMaterialPerItem) {
    if (numMaterialPerItem < 1) return;
    SetText(m_TextNumberItemInput,
            std::to_string(numItemInputCost) + "/" + std::to_string(numMaterialPerItem),
            numItemInputCost < numMaterialPerItem ? kGrey : kGreen);
}

// An empty field is left alone. Text that is no number, is negative or is above the maximum
// becomes the maximum, while 0 is accepted: with a maximum of 3, "7" and "-2" give 3 and "0" stays
// 0.
void BoxForge::FieldNumItemOutChanged() {
    if (!m_FieldNumItemOutput || m_FieldNumItemOutput->text().empty()) return;
    const auto n = DialogTemplates::ParseNumber(m_FieldNumItemOutput->text());
    if (!n || *n > m_NumItemOutMax || (*n < 0 && m_NumItemOutMax >= 0)) {
        SetNumItemOut(m_NumItemOutMax);
        return;
    }
    SetNumItemOut(*n);
}

// Unreadable text jumps to the maximum; at the maximum a click changes nothing.
void BoxForge::ButtonPlusClick() {
    const auto n =
        m_FieldNumItemOutput ? DialogTemplates::ParseNumber(m_FieldNumItemOutput->text()) : std::nullopt;
    if (!n) {
        SetNumItemOut(m_NumItemOutMax);
    } else if (*n < m_NumItemOutMax) {
        SetNumItemOut(*n + 1);
    }
}

void BoxForge::ButtonMinusClick() {
    const auto n =
        m_FieldNumItemOutput ? DialogTemplates::ParseNumber(m_FieldNumItemOutput->text()) : std::nullopt;
    if (!n) {
        // Stepping down stops at 1: 2 becomes 1, and 1 or 0 stays as it is.
        SetNumItemOut(m_NumItemOutMax);
    } else if (*n >= 2) {
        SetNumItemOut(*n - 1);
    }
}

void BoxForge::ButtonForgeClick() {
    if (!m_Output) return;
    const auto n =
        m_FieldNumItemOutput ? DialogTemplates::ParseNumber(m_FieldNumItemOutput->text()) : std::nullopt;
    // Text that cannot be read and a count of 0 get different messages; 0 is what the field holds
    // when the bag lacks material for even one item.
    if (!n) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NUMBER_ERROR"));
        return;
    }
    if (*n <= 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE"));
        return;
    }
    // Gold and material are the server's to check; the colours only warn.
    if (auto& sender = GameContext::GetIntance().dataSender) sender->ItemForge(m_Output->m_ItemKey, *n);
}

void BoxForge::PlayEffectMerge() {
    PlayOnce(m_EffectIn, "Slot_in");
    PlayOnce(m_Effectout_1, "Slot_out");
    PlayOnce(m_Effectout_2, "Slot_out");
}

void BoxForge::Build(engine::TreeBuilder& b, const std::string& at) {
    using namespace DialogTemplates;
    // An empty path gives no prefix, so names do not begin with a slash; "A" gives "A/ItemInput".
    const std::string root = at.empty() ? "" : at + "/";
    auto cell = [&](const std::string& name, engine::Vec2 position) {
        b.Child(name, [&](engine::TreeBuilder& c) {
            ItemCellTemplates::BuildEquipmentView(c, root + name);
            Centred(c, position, {120, 120});
        });
    };
    auto effect = [&](const std::string& name, engine::Vec2 position) {
        b.Child(name, [&](engine::TreeBuilder& s) {
            Centred(s, position, {200, 200});
            // The effects lie over the item cells at the same positions, so they must not take the
            // clicks meant for the cells.
            s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) { k.SetRaycastTarget(false); });
            s.Add<SpineObject>();
            // Both Refs point at the effect's own object, which carries the skeleton and the
            // SpineObject together.
            s.Ref(&SpineObject::m_SkeletonGraphic, root + name).Ref(&SpineObject::m_GoMesh, root + name);
        });
    };
    Faces::Add(b, Faces::kPanel, true);
    cell("ItemInput", {-150, 120});
    cell("ItemOutput", {150, 120});
    effect("EffectIn", {-150, 120});
    effect("EffectOut1", {150, 120});
    effect("EffectOut2", {150, 120});
    TextChild(b, "TextNumberItemInput", {-150, 35}, {200, 36});
    infotab::Button(b, "ButtonMinus", {-120, -50}, {60, 60}, "-");
    infotab::Button(b, "ButtonPlus", {120, -50}, {60, 60}, "+");
    b.Child("InputNumber", [&](engine::TreeBuilder& in) {
        Centred(in, {0, -50}, {150, 56});
        Faces::Add(in, Faces::kField, true);
        in.Add<engine::InputField>();
        TextChild(in, "Text", {0, 0}, {140, 50}, 26);
        in.Ref(&engine::InputField::textComponent, root + "InputNumber/Text");
    });
    TextChild(b, "TextGoldCost", {0, -120}, {220, 40});
    infotab::Button(b, "ButtonForge", {0, -200}, {220, 64}, I2LanguagesHelper::GetTranslation("LBL_FORGE"));
    // The box goes on the root object itself, above the input field, which is why the link below
    // can find it with FindInParents.
    b.Add<BoxForge>();
    b.Ref(&BoxForge::m_ItemInput, root + "ItemInput")
        .Ref(&BoxForge::m_ItemOutput, root + "ItemOutput")
        .Ref(&BoxForge::m_EffectIn, root + "EffectIn")
        .Ref(&BoxForge::m_Effectout_1, root + "EffectOut1")
        .Ref(&BoxForge::m_Effectout_2, root + "EffectOut2")
        .Ref(&BoxForge::m_TextNumberItemInput, root + "TextNumberItemInput")
        .Ref(&BoxForge::m_TextGoldCost, root + "TextGoldCost")
        .Ref(&BoxForge::m_FieldNumItemOutput, root + "InputNumber");
    FrameTemplates::BindClick(b, root + "ButtonMinus", &BoxForge::ButtonMinusClick);
    FrameTemplates::BindClick(b, root + "ButtonPlus", &BoxForge::ButtonPlusClick);
    FrameTemplates::BindClick(b, root + "ButtonForge", &BoxForge::ButtonForgeClick);
    b.Link(root + "InputNumber", [](engine::SceneObject* target) {
        auto* field = target->Get<engine::InputField>();
        engine::Ref<BoxForge> box(target->FindInParents<BoxForge>());
        if (!field || !box) return false;
        // Listens for the end of editing, not for each keystroke, so a half-typed number is not
        // replaced by the maximum.
        field->onEndEdit.AddListener([box](const std::string&) {
            if (box) box->FieldNumItemOutChanged();
        });
        return true;
    });
}
