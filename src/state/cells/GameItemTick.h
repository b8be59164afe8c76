#pragma once
// A cell of a pick-one list: the entry's object with a tick when picked, or a lock when it may not be
// picked.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class GameItem;
class GameItemTickData;
class PopupItemInfo;

class GameItemTick : public engine::Behaviour {
public:
    // number is not used; the signature is the one callers share with the other cells.
    void SetItem(std::shared_ptr<GameItemTickData> item, int number);
    void SetClickCb(std::function<void(int)> callback) { m_ClickCb = std::move(callback); }
    // A closed entry shows its reason as a toast; an open one opens the detail popup of its object.
    void OnClickPreview();
    // The same, and the popup's one action "LBL_SELECT" hands the entry's index to the click callback.
    void OnClick();

    engine::Ref<GameItem> m_GameItemUI;
    std::shared_ptr<GameItemTickData> m_GameItemTickData;
    engine::Ref<engine::SceneObject> m_GoTick;  // its first child carries the mark's picture
    std::function<void(int)> m_ClickCb;

private:
    PopupItemInfo* OpenPreview();
};
