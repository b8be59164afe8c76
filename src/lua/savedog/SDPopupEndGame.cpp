/*
 * Opens the end popup from one of two templates and wires its three buttons to the caller's
 * actions. The four-argument ShowUp opens and fills in one go; the other leaves the popup unfilled
 * until the caller runs SetData or SetButtonAction. Every widget is looked up through its
 * reference first, so a template lacking one is still usable.
 */
#include "lua/savedog/SDPopupEndGame.h"

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"

namespace {

// Null comes back when the template is missing, when nothing was instantiated, or when the object
// carries no popup component; only the last case is logged here.
SDPopupEndGame* Open(const char* path) {
    auto tpl = Utils::LoadPrefab(path);
    if (!tpl) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvasNew());
    SDPopupEndGame* popup = go ? go->Get<SDPopupEndGame>() : nullptr;
    if (go && !popup) engine::Debug::LogError("SDPopupEndGame: the template has no popup");
    return popup;
}

}  // namespace

SDPopupEndGame* SDPopupEndGame::ShowUp(bool isWin, Action funcClose, Action funcRefresh, Action funcNext) {
    SDPopupEndGame* popup = Open(kTemplate);
    if (popup) popup->SetData(isWin, std::move(funcClose), std::move(funcRefresh), std::move(funcNext));
    return popup;
}

SDPopupEndGame* SDPopupEndGame::ShowUp() { return Open(kTemplateUnfilled); }

void SDPopupEndGame::SetData(bool isWin, Action funcClose, Action funcRefresh, Action funcNext) {
    if (auto* text = textState.get()) text->SetText(isWin ? "WIN" : "LOSE");
    if (auto* next = buttonNextLevel.get()) next->sceneObject()->SetActive(isWin);
    SetButtonAction(std::move(funcClose), std::move(funcRefresh), std::move(funcNext));
}

// Old listeners are removed before the new one is added, so filling a popup twice replaces the
// actions instead of running both on a click. Called alone, it leaves the text and the visibility
// of the next-level button as they were.
void SDPopupEndGame::SetButtonAction(Action funcClose, Action funcRefresh, Action funcNext) {
    engine::Ref<engine::SceneObject> self(sceneObject());
    if (auto* close = buttonClose.get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([funcClose] {
            if (funcClose) funcClose();
        });
    }
    if (auto* replay = buttonReplay.get()) {
        replay->onClick.RemoveAllListeners();
        replay->onClick.AddListener([self, funcRefresh] {
            // The popup goes first and the action follows, and the action runs even if the object
            // is already gone. The lambda owns copies of what it needs and does not touch the
            // component.
            if (self) engine::Destroy(self.get());
            if (funcRefresh) funcRefresh();
        });
    }
    if (auto* next = buttonNextLevel.get()) {
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener([self, funcNext] {
            if (self) engine::Destroy(self.get());
            if (funcNext) funcNext();
        });
    }
}
