/*
 * Keeps options with one chosen index, mirrors the choice onto a caption, and builds the popup
 * list out of scene objects when asked. SetValue, SetValueWithoutNotify and SetOptions go through
 * Set, which clamps, refreshes the caption and then notifies if told to. A pick travels from the
 * item's toggle to OnItemPicked, which sets the value and hides the list. m_list alone marks the
 * list as open.
 */
#include "engine/Dropdown.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"

namespace engine {

// The open list and the onValueChanged listeners are left out: the copy starts closed, and its
// Hide cannot destroy the original's list.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      captionText(other.captionText),
      captionImage(other.captionImage),
      m_options(other.m_options),
      m_value(other.m_value) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    // A shorter list can push the value down, with a notification: value 4 with 3 options becomes
    // 2. The refresh afterwards is still needed, as Set returns early when the index stays while
    // its text may have changed.
    Set(m_value, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) m_options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    // The value is written directly, so going back to 0 here does not notify listeners.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }

void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    // The inner max keeps the upper bound from being -1 without options, since clamp needs low <=
    // high. With 3 options, 7 becomes 2.
    v = std::clamp(v, 0, std::max(0, static_cast<int>(m_options.size()) - 1));
    if (v == m_value) return;
    m_value = v;
    // The caption is refreshed before listeners run, so they find it matching the new value.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
    // Null when there are no options, which blanks the caption text and disables its image.
    const OptionData* option =
        m_value < static_cast<int>(m_options.size()) ? &m_options[static_cast<size_t>(m_value)] : nullptr;
    if (Text* caption = captionText.get()) caption->SetText(option ? option->text : "");
    if (Image* image = captionImage.get()) {
        image->SetSprite(option ? option->image : nullptr);
        image->SetEnabled(option && option->image);
    }
}

void Dropdown::Show() {
    if (m_list || !IsInteractable()) return;
    Canvas* own = sceneObject()->FindInParents<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!root) {
        Debug::LogWarning("Dropdown " + path() + " has no canvas above it; the list cannot open");
        return;
    }
    Transform* rootRect = root->transform();
    Transform* self = transform();
    // The dropdown's lower corners in the root canvas's space: the list hangs from them.
    auto corners = self->WorldCorners();
    Vec2 lowerLeft = rootRect->InverseTransformPoint(corners[0]).xy();
    Vec2 lowerRight = rootRect->InverseTransformPoint(corners[3]).xy();
    Vec2 upperLeft = rootRect->InverseTransformPoint(corners[1]).xy();
    float width = (lowerRight - lowerLeft).magnitude();
    // At least 1, so that the rows of a flat dropdown still have some height.
    float itemHeight = std::max(1.f, (upperLeft - lowerLeft).magnitude());
    Rect area = rootRect->rect();

    SceneObject* list = SceneObject::CreateUi("Dropdown List", root->sceneObject());
    Transform* lt = list->transform();
    lt->SetAnchorMin({0, 0});
    lt->SetAnchorMax({0, 0});
    lt->SetPivot({0, 1});
    // A dropdown 160 by 30 with 4 options gets a list 160 by 120, and its item 2 sits at y -60.
    lt->SetSizeDelta({width, itemHeight * static_cast<float>(m_options.size())});
    // The anchor is the root's lower left corner, so the offset is measured from there: with
    // area.min() (-400, -300), a corner at (-100, 50) becomes (300, 350). The top left pivot makes
    // the list grow downward.
    lt->SetAnchoredPosition(lowerLeft - area.min());
    Canvas* canvas = list->Add<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kListSortingOrder);
    list->Add<GraphicRaycaster>();
    list->Add<Image>();

    // The toggles live under the root canvas and not under the dropdown, so their listeners hold a
    // Ref and test it instead of capturing this.
    Ref<Dropdown> owner(this);
    for (size_t i = 0; i < m_options.size(); ++i) {
        int index = static_cast<int>(i);
        SceneObject* item =
            SceneObject::CreateUi("Item " + std::to_string(i) + ": " + m_options[i].text, list);
        Transform* it = item->transform();
        it->SetAnchorMin({0, 1});
        it->SetAnchorMax({1, 1});
        it->SetPivot({0.5f, 1});
        it->SetSizeDelta({0, itemHeight});
        it->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->Add<Image>();
        SceneObject* labelObject = SceneObject::CreateUi("Item Label", item);
        Transform* lbl = labelObject->transform();
        lbl->SetAnchorMin({0, 0});
        lbl->SetAnchorMax({1, 1});
        lbl->SetSizeDelta({0, 0});
        Text* label = labelObject->Add<Text>();
        label->SetText(m_options[i].text);
        // Keeps the label from taking the pointer hit meant for the item behind it.
        label->SetRaycastTarget(false);
        Toggle* toggle = item->Add<Toggle>();
        toggle->SetIsOnWithoutNotify(index == m_value);
        // The toggle's state is ignored: clicking the ticked item is a pick too, where Set finds
        // no change and the list just closes.
        toggle->onValueChanged.AddListener([owner, index](bool) {
            if (Dropdown* d = owner.get()) d->OnItemPicked(index);
        });
    }
    m_list = Ref<SceneObject>(list);
}

void Dropdown::Hide() {
    SceneObject* list = m_list.get();
    // Cleared before the destroy, so IsExpanded is already false and a nested Hide finds nothing
    // to do.
    m_list.reset();
    if (list) Destroy(list);
}

void Dropdown::OnItemPicked(int index) {
    // Listeners run while the list is still open; one that calls Hide itself makes the Hide below
    // a no-op.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(const PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() { RefreshShownValue(); }

// The list is not a child of the dropdown, so it has to be taken down explicitly.
void Dropdown::OnDisable() { Hide(); }

std::unique_ptr<Component> Dropdown::Clone(CloneMap& map) const {
    auto copy = std::make_unique<Dropdown>(*this);
    // Until remapped, the copied references still name the original's objects.
    map.Remap(copy->targetGraphic);
    map.Remap(copy->captionText);
    map.Remap(copy->captionImage);
    return copy;
}

}  // namespace engine
