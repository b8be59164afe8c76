#include "modes/trial/PopupInfomation.h"

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "modes/trial/InformationBraveTrail.h"

namespace {
// Where the box opens from its blessing icon: above it and to its right, so the whole box is on screen
// and its close button clear of the ladder's stages.
constexpr engine::Vec2 kOffset{130, 170};
constexpr engine::Vec2 kSize{380, 280};
}  // namespace

PopupInfomation* PopupInfomation::ShowUp(const InformationBraveTrail& data, engine::SceneObject* parent) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl || !parent) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, parent);
    auto* popup = go ? go->Get<PopupInfomation>() : nullptr;
    if (!popup) return nullptr;
    go->transform()->SetAnchoredPosition(kOffset);
    // The icon the box opens on is drawn last among its neighbours, so the box lies over them.
    if (engine::SceneObject* icon = parent->parent()) icon->MoveToLast();
    popup->SetData(data);
    return popup;
}

void PopupInfomation::SetData(const InformationBraveTrail& data) {
    if (title) title->SetText(data.title);
    if (desc1) desc1->SetText(data.desc1);
    if (desc2) desc2->SetText(data.desc2);
    const bool grey = data.turn < 1;
    if (bgr) {
        bgr->sceneObject()->SetActive(grey);
        // The blessing's grey picture; the veil stays where the content lacks it.
        if (auto sprite = grey ? Utils::LoadSprite(data.nameAtlas, data.nameImage) : nullptr)
            bgr->SetSprite(sprite);
    }
    if (skeleton) {
        skeleton->sceneObject()->SetActive(!grey);
        if (!grey) Utils::LoadSpineSkeletonCanvas(skeleton.get(), data.urlSkeleton, data.nameAni, true);
    }
}

void PopupInfomation::ClosePopup() {
    if (cbClick) cbClick();
    BasePopup::ClosePopup();
}

void PopupInfomation::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The root holds the box's place; its content is the popup's animated part.
        Centred(b, kOffset, kSize);
        b.Add<PopupInfomation>([](PopupInfomation& p) { p.m_SetToLast = false; });
        b.Ref(&PopupInfomation::m_GoContent, "Content")
            .Ref(&PopupInfomation::title, "Content/TextTitle")
            .Ref(&PopupInfomation::desc1, "Content/TextDesc1")
            .Ref(&PopupInfomation::desc2, "Content/TextDesc2")
            .Ref(&PopupInfomation::bgr, "Content/ImageGrey")
            .Ref(&PopupInfomation::skeleton, "Content/Skeleton");
        b.Child("Content", [](engine::TreeBuilder& c) {
            Centred(c, {0, 0}, kSize);
            Faces::Add(c, Faces::kPanel, true);
            TextChild(c, "TextTitle", {0, 105}, {320, 36}, 26);
            c.Child("ImageGrey", [](engine::TreeBuilder& i) {
                Centred(i, {0, 40}, {90, 90});
                Faces::Add(i, Faces::kVeil);
            });
            c.Child("Skeleton", [](engine::TreeBuilder& s) {
                Centred(s, {0, 40}, {90, 90});
                s.Add<engine::CanvasSkeleton>();
            });
            TextChild(c, "TextDesc1", {0, -40}, {350, 50}, 18);
            TextChild(c, "TextDesc2", {0, -95}, {350, 50}, 18);
            ButtonChild(c, "ButtonClose", {165, 115}, {40, 40});
        });
        FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupInfomation::ClosePopup);
    });
}
