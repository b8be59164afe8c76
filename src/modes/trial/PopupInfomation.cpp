#include "modes/trial/PopupInfomation.h"

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "modes/trial/InformationBraveTrail.h"

PopupInfomation* PopupInfomation::ShowUp(const InformationBraveTrail& data, engine::SceneObject* parent) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl || !parent) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, parent);
    auto* popup = go ? go->Get<PopupInfomation>() : nullptr;
    if (popup) popup->SetData(data);
    return popup;
}

void PopupInfomation::SetData(const InformationBraveTrail& data) {
    if (title) title->SetText(data.title);
    if (desc1) desc1->SetText(data.desc1);
    if (desc2) desc2->SetText(data.desc2);
    const bool grey = data.turn < 1;
    if (bgr) {
        bgr->sceneObject()->SetActive(grey);
        if (grey) bgr->SetSprite(Utils::LoadSprite(data.nameAtlas, data.nameImage));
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
        Centred(b, {0, 160}, {360, 260});
        b.Add<engine::Image>().Add<PopupInfomation>([](PopupInfomation& p) { p.m_SetToLast = false; });
        b.Ref(&PopupInfomation::m_GoContent, "")
            .Ref(&PopupInfomation::title, "TextTitle")
            .Ref(&PopupInfomation::desc1, "TextDesc1")
            .Ref(&PopupInfomation::desc2, "TextDesc2")
            .Ref(&PopupInfomation::bgr, "ImageGrey")
            .Ref(&PopupInfomation::skeleton, "Skeleton");
        TextChild(b, "TextTitle", {0, 100}, {320, 36}, 26);
        ImageChild(b, "ImageGrey", {0, 30}, {90, 90});
        b.Child("Skeleton", [](engine::TreeBuilder& s) {
            Centred(s, {0, 30}, {90, 90});
            s.Add<engine::CanvasSkeleton>();
        });
        TextChild(b, "TextDesc1", {0, -40}, {320, 40}, 20);
        TextChild(b, "TextDesc2", {0, -80}, {320, 40}, 20);
        ButtonChild(b, "ButtonClose", {160, 110}, {40, 40});
        FrameTemplates::BindClick(b, "ButtonClose", &PopupInfomation::ClosePopup);
    });
}
