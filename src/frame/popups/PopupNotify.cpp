/*
 * Shows the notice text held by GameContext in a panel above the other popups. ShowUp creates the
 * object under the top canvas, Start copies the text in and sets the shown flag, and the close
 * button destroys the whole object. The text and the flag live in the shared context, not in this
 * class.
 */
#include "frame/popups/PopupNotify.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/GameContext.h"

PopupNotify* PopupNotify::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    return go ? go->Get<PopupNotify>() : nullptr;
}

// The text is read once, so m_Notice must be filled before this runs; later changes do not reach
// an open notice. The flag is set even when m_Content is not bound.
void PopupNotify::Start() {
    GameContext& context = GameContext::GetIntance();
    if (m_Content) m_Content->SetText(context.m_Notice);
    context.isShowNotice = true;
}

void PopupNotify::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // Not a popup of the popup base: it sorts itself above the popups a scene opens.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<engine::Canvas>([](engine::Canvas& c) {
            // The sorting order counts only with the override on; without it the notice would sort
            // with its parent canvas.
            c.SetOverrideSorting(true);
            c.SetSortingOrder(10000);
        });
        b.Add<engine::GraphicRaycaster>().Add<PopupNotify>();
        b.Ref(&PopupNotify::m_Content, "Panel/TextContent");
        // The close control destroys the notice; the class has no close operation of its own.
        engine::SceneObject* root = b.object();
        b.Link("Panel/ButtonClose", [root](engine::SceneObject* target) {
            auto* button = target->Get<engine::Button>();
            // Returning false reports that the link could not be made, as the target carries no
            // button.
            if (!button) return false;
            engine::Ref<engine::SceneObject> notice(root);
            button->onClick.AddListener([notice] { engine::Destroy(notice.get()); });
            return true;
        });
        b.Child("Panel", [](engine::TreeBuilder& panel) {
            panel.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 520});
            Faces::Add(panel, Faces::kPanel, true);
            panel.Child("TextContent", [](engine::TreeBuilder& t) {
                // In the 760 x 520 panel this gives 696 x 408, moved down 24: 80 units stay free
                // above for the close button and 32 below.
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -24}, {-64, -112});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(22);
                    text.SetRaycastTarget(false);
                });
            });
            panel.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56});
                close.Add<engine::Image>().Add<engine::Button>();
            });
        });
    });
}
