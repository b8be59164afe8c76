#pragma once
// One of the player's teams in the older line-up editor: a caption ("{label} {index + 1}") and six
// hero heads. It takes drags, drops, right clicks and hovering, lights its highlight while dragged or
// hovered, and reports each through its events with itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class CellTeam;
class CellTeamData;
class HeroHeadUI;

// The seven events a team cell raises, each with the cell; the editor has the same seven and every
// cell's are forwarded to it.
struct CellTeamEvents {
    using CellEvent = engine::Event<CellTeam*>;

    CellEvent OnBeginDragEvent;
    CellEvent OnEndDragEvent;
    CellEvent OnDragEvent;
    CellEvent OnDropEvent;
    CellEvent OnPointerEnterEvent;
    CellEvent OnPointerExitEvent;
    CellEvent OnRightClickEvent;
};

class CellTeam : public engine::Behaviour,
                 public CellTeamEvents,
                 public engine::DragBeginReceiver,
                 public engine::DragReceiver,
                 public engine::DragEndReceiver,
                 public engine::DropReceiver,
                 public engine::ClickReceiver,
                 public engine::PointerEnterReceiver,
                 public engine::PointerExitReceiver {
public:
    // The caption word becomes the translation of "LBL_LINEUP".
    void Awake() override;
    // A cell switched off in the middle of a drag ends the drag first.
    void OnDisable() override;

    // Keeps the data; head i shows slot i's hero (an empty-slot hero where the slot holds nothing)
    // without a health bar; the cell shows.
    void SetData(std::shared_ptr<CellTeamData> data);

    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDrop(const engine::PointerEvent& e) override;
    // Only the right button counts.
    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

    engine::Ref<engine::Text> m_LableTeamIndex;
    engine::Ref<engine::SceneObject> go_IndexTeam;
    std::vector<engine::Ref<HeroHeadUI>> m_ListHeadUI;
    engine::Ref<engine::Image> m_imgActive;
    std::string lable = "Team";
    int indexTeam = 0;
    std::shared_ptr<CellTeamData> m_data;
    bool isDragging = false;

private:
    void SetHighlight(bool on);
    void EndDrag();
};
