#include "startup/HandTutorial.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"
#include "startup/PanelTutorialKeyHole.h"

namespace {

// Half size is the hand's drawn size; LoadHand's scale replaces only x.
constexpr float kHandScale = 0.5f;

PanelTutorialKeyHole* InstantiateKeyHole(const char* path, engine::SceneObject* parent) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(path, parent);
    return go ? go->Get<PanelTutorialKeyHole>() : nullptr;
}

void RotateHand(PanelTutorialKeyHole& mask, float rotateParent) {
    if (rotateParent != 0 && mask.m_Hand) mask.m_Hand->transform()->SetLocalEulerAngles({0, 0, rotateParent});
}

void HandChild(engine::TreeBuilder& b) {
    b.Child("Hand", [](engine::TreeBuilder& h) {
        h.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120}).Active(false);
        h.Add<engine::Image>([](engine::Image& image) {
            image.SetSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Tutorial/hand"));
            image.SetRaycastTarget(false);
        });
    });
}

// A mask reaching far past any screen around the control it is centred on.
void MaskRoot(engine::TreeBuilder& b, bool takesTouches) {
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6000, 6000});
    b.Add<engine::Image>([takesTouches](engine::Image& image) { image.SetRaycastTarget(takesTouches); });
}

}  // namespace

engine::SceneObject* HandTutorial::LoadHand(engine::Button* parent, float rotateParent, float scale,
                                            int darkLevel, std::function<void()> m_RunClickCompleteCb,
                                            bool clickClose) {
    if (!parent) return nullptr;
    PanelTutorialKeyHole* mask = InstantiateKeyHole(kKeyHoleNewPath, parent->sceneObject());
    if (!mask) return nullptr;
    mask->SetAlphaValue(darkLevel);
    if (mask->m_Hand) mask->m_Hand->SetActive(true);
    if (mask->m_Button) {
        mask->m_Button->onClick.AddListener([target = engine::Ref<engine::Button>(parent),
                                             self = engine::Ref<engine::SceneObject>(mask->sceneObject()),
                                             callback = std::move(m_RunClickCompleteCb), clickClose] {
            if (target) {
                target->SetInteractable(true);
                target->onClick.Invoke();
            }
            if (callback) callback();
            if (clickClose && self) engine::Destroy(self.get());
        });
    }
    RotateHand(*mask, rotateParent);
    if (scale != 0 && mask->m_Hand) mask->m_Hand->transform()->SetLocalScale({scale, kHandScale, kHandScale});
    parent->SetInteractable(false);
    mask->transform()->SetAnchoredPosition({0, 0});
    return mask->sceneObject();
}

engine::SceneObject* HandTutorial::LoadHandWithAction(engine::Button* parent, float rotateParent, float scale,
                                                      std::function<void()> m_RunClickCompleteCb,
                                                      bool clickClose) {
    return LoadHand(parent, rotateParent, scale, PanelTutorialKeyHole::ALPHA_LESS_DARK,
                    std::move(m_RunClickCompleteCb), clickClose);
}

engine::SceneObject* HandTutorial::LoadHandSuggest(engine::SceneObject* parent, float rotateParent,
                                                   float /*scale*/,
                                                   std::function<void()> m_RunClickCompleteCb, bool isTopUp) {
    if (!parent) return nullptr;
    PanelTutorialKeyHole* mask = InstantiateKeyHole(kKeyHoleNewPath, parent);
    if (!mask) return nullptr;
    if (mask->m_ImageKeyHole) {
        mask->m_ImageKeyHole->SetColor(engine::Color(1, 1, 1, 0));
        mask->m_ImageKeyHole->SetRaycastTarget(false);
    }
    if (mask->m_Hand) mask->m_Hand->SetActive(true);
    if (mask->m_Button) mask->m_Button->SetEnabled(false);
    if (isTopUp)
        if (auto* canvas = mask->sceneObject()->Get<engine::Canvas>()) canvas->SetOverrideSorting(true);
    mask->touchDownClose = true;
    mask->m_RunClickCompleteCb = std::move(m_RunClickCompleteCb);
    RotateHand(*mask, rotateParent);
    mask->transform()->SetAnchoredPosition({0, 0});
    return mask->sceneObject();
}

engine::SceneObject* HandTutorial::LoadHand(engine::Transform* parent, bool withKeyHole, int darkLevel) {
    if (!parent) return nullptr;
    engine::SceneObject* hand = Utils::LoadPrefabAndInstantiate(kHandPath, parent->sceneObject());
    if (!hand) return nullptr;
    if (withKeyHole) {
        if (PanelTutorialKeyHole* mask = InstantiateKeyHole(kKeyHolePath, hand)) {
            mask->SetAlphaValue(darkLevel);
            // Kept level when the parent is turned.
            const float parentZ = parent->localEulerAngles().z;
            if (parentZ != 0) mask->transform()->SetLocalEulerAngles({0, 0, -parentZ});
        }
    }
    hand->transform()->SetAnchoredPosition({0, 0});
    return hand;
}

engine::SceneObject* HandTutorial::LoadHandDrag(engine::Transform* parent) {
    if (!parent) return nullptr;
    engine::SceneObject* hand = Utils::LoadPrefabAndInstantiate(kHandDragPath, parent->sceneObject());
    if (hand) hand->transform()->SetAnchoredPosition({0, 0});
    return hand;
}

void HandTutorial::RegisterTemplates() {
    auto hand = [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<HandTutorial>();
    };
    engine::Templates::Register(kHandPath, hand);
    engine::Templates::Register(kHandDragPath, hand);
    // Under a plain hand the mask only darkens: the scene handles the tap on the control itself.
    engine::Templates::Register(kKeyHolePath, [](engine::TreeBuilder& b) {
        MaskRoot(b, false);
        b.Add<PanelTutorialKeyHole>();
        b.Ref(&PanelTutorialKeyHole::m_ImageKeyHole, "");
    });
    engine::Templates::Register(kKeyHoleNewPath, [](engine::TreeBuilder& b) {
        MaskRoot(b, true);
        b.Add<engine::Canvas>()
            .Add<engine::GraphicRaycaster>()
            .Add<engine::Button>()
            .Add<PanelTutorialKeyHole>();
        b.Ref(&PanelTutorialKeyHole::m_ImageKeyHole, "")
            .Ref(&PanelTutorialKeyHole::m_Button, "")
            .Ref(&PanelTutorialKeyHole::m_GrapRay, "")
            .Ref(&PanelTutorialKeyHole::m_Hand, "Hand");
        HandChild(b);
    });
}
