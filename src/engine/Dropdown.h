#pragma once
// A choice among options. A click opens the list: Show() makes "Dropdown List" under the root canvas,
// on its own canvas sorted above everything (override sorting, order 30000) with a raycaster, one
// "Item <i>: <text>" toggle per option below the dropdown; picking an item sets the value and hides
// the list. Hide() destroys it. A click on the dropdown while the list is open hides it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Selectable.h"

namespace engine {

class Image;
class SceneObject;
class Sprite;
class Text;

class Dropdown : public Selectable, public ClickReceiver {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };
    static constexpr int kListSortingOrder = 30000;

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& options() const { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // Clamped to the options (0 without any); onValueChanged(value) runs when it changes.
    int value() const { return m_value; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    Event<int> onValueChanged;

    // Shows the chosen option on the caption (wired by templates).
    Ref<Text> captionText;
    Ref<Image> captionImage;
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_list); }
    // The open list (null when hidden).
    SceneObject* list() const { return m_list.get(); }

    void OnPointerClick(const PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    void Set(int v, bool notify);
    void OnItemPicked(int index);

    std::vector<OptionData> m_options;
    int m_value = 0;
    Ref<SceneObject> m_list;
};

}  // namespace engine
