// The built-in layouts of both trial scenes and the registration of every trial popup.
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/BoxHideAtFirst.h"
#include "modes/ModePictures.h"
#include "modes/trial/BraveTrialScene.h"
#include "modes/trial/BraveTrialSceneNew.h"
#include "modes/trial/BraveTrialStage.h"
#include "modes/trial/BraveTrialStageNew.h"
#include "modes/trial/GroupBottomLeft.h"
#include "modes/trial/HeroRevival.h"
#include "modes/trial/PopupAlstarsOfTrial.h"
#include "modes/trial/PopupBravePlayer.h"
#include "modes/trial/PopupBravePlayerNew.h"
#include "modes/trial/PopupBraveReward.h"
#include "modes/trial/PopupExtraReward.h"
#include "modes/trial/PopupIdolOfBlessing.h"
#include "modes/trial/PopupIdolOfHealing.h"
#include "modes/trial/PopupIdolOfRevival.h"
#include "modes/trial/PopupInfomation.h"
#include "modes/trial/PopupShopChest.h"
#include "modes/trial/PopupShowListReward.h"
#include "modes/trial/PopupTrialChest.h"
#include "modes/trial/StageExtraReward.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Used for the background and for both grounds above it; the night picture is set by the scene,
// not by the layout.
constexpr const char* kDayGround = "Images/Background/bgr_bravetrial";

// An image child with a house face, taking no touches.
void FaceChild(TreeBuilder& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
               std::string_view face) {
    parent.Child(name, [=](TreeBuilder& i) {
        Centred(i, position, size);
        Faces::Add(i, face);
    });
}

// Slot k of n along a winding path across the screen.
engine::Vec2 SlotPosition(int k, int n) {
    // The slots spread evenly from -480 to 480. With 15 slots the step is about 68.6, so slot 1 is
    // at -480, slot 8 at 0 and slot 15 at 480. The division by n - 1 means n has to be at least 2.
    const float x = -480.f + 960.f * static_cast<float>(k - 1) / static_cast<float>(n - 1);
    // Even slots sit above the middle line and odd ones below it, which makes the path wind.
    const float y = (k % 2 == 0) ? 60.f : -60.f;
    return {x, y};
}

// Builds one path and one stage slot for each k, for either scene. Scene must have m_LstGroupPath
// and m_LstGoStage, and Slot must have the head, death and number fields and OnClick. The equal
// number of paths and slots is what the new scene's LayoutStages checks before it shows anything.
template <class Scene, class Slot>
void Ladder(TreeBuilder& b, int slots) {
    b.Child("Ladder", [slots](TreeBuilder& ladder) {
        ladder.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        for (int k = 1; k <= slots; ++k) {
            const engine::Vec2 at = SlotPosition(k, slots);
            const std::string path = "Path" + std::to_string(k);
            // The path to the stage, then the stage; a beaten stage shows a tick over its head.
            FaceChild(ladder, path, {at.x - 30, at.y}, {40, 12}, Faces::kBarFill);
            // Children are named relative to their parent, but links and refs use the path from
            // the layout's root, hence the Ladder prefix.
            ladder.Link("Ladder/" + path, [](engine::SceneObject* target) {
                auto* scene = target->FindInParents<Scene>();
                if (!scene) return false;
                // The link appends, so the order in which links run becomes the index:
                // LayoutStages takes entry 0 as stage 1.
                scene->m_LstGroupPath.emplace_back(target);
                return true;
            });
            const std::string name = "Stage" + std::to_string(k);
            const std::string stage = "Ladder/" + name;
            ladder.Child(name, [&](TreeBuilder& s) {
                Centred(s, at, {80, 80});
                // Slot is added to the same object as the button, so the click binding below and
                // the link that looks up Slot both find it at this path.
                s.Add<engine::Image>().Add<engine::Button>().Add<Slot>();
                ImageChild(s, "ImageHead", {0, 0}, {70, 70});
                FaceChild(s, "Death", {0, 0}, {60, 60}, Faces::kCheck);
                TextChild(s, "TextStage", {0, -50}, {60, 28}, 20);
                s.Ref(&Slot::m_ImageHead, stage + "/ImageHead")
                    .Ref(&Slot::m_GoDeath, stage + "/Death")
                    .Ref(&Slot::m_TextStage, stage + "/TextStage");
                FrameTemplates::BindClick(s, stage, &Slot::OnClick);
            });
            ladder.Link(stage, [](engine::SceneObject* target) {
                auto* scene = target->FindInParents<Scene>();
                auto* slot = target->Get<Slot>();
                // Without the scene above it or the slot on it, nothing is appended and the link
                // returns false.
                if (!scene || !slot) return false;
                scene->m_LstGoStage.emplace_back(slot);
                return true;
            });
        }
    });
}

void CountDownBox(TreeBuilder& b, const std::string& box) {
    // The point the box hides to lies at height 420, beyond the top edge of a ground 640 high,
    // which ends at 320.
    b.Child("PointHide", [](TreeBuilder& p) { Centred(p, {0, 420}, {10, 10}); });
    b.Child("BoxCountDown", [&box](TreeBuilder& c) {
        Centred(c, {0, 260}, {360, 90});
        c.Add<engine::Image>().Add<engine::Button>().Add<BoxHideAtFirst>();
        // The box argument is the root path of the object to show and hide. Both layouts pass
        // BoxCountDown, so the widget acts on the very object it sits on.
        c.Ref(&BoxHideAtFirst::m_GoBoxObjects, box).Ref(&BoxHideAtFirst::m_GoPointHide, "PointHide");
        TextChild(c, "TextStatus", {0, 20}, {340, 32}, 22);
        TextChild(c, "TextCountDown", {0, -20}, {340, 32}, 24);
    });
}

// Builds one blessing button with its lit and veiled pictures on top of each other;
// GroupBottomLeft gets refs to both. The paths start with GroupBottomLeft, so the icon has to be
// built directly under a root child of that name, and the name must be unique there.
void BlessingIcon(TreeBuilder& g, const std::string& name, float x, const char* titleKey,
                  void (GroupBottomLeft::*click)()) {
    g.Child(name, [&](TreeBuilder& i) {
        Centred(i, {x, 0}, {70, 70});
        i.Add<engine::Image>().Add<engine::Button>();
        ImageChild(i, "On", {0, 0}, {60, 60});
        // A blessing with no turns left is veiled.
        FaceChild(i, "Off", {0, 0}, {60, 60}, Faces::kVeil);
        TextChild(i, "TextTurn", {0, -45}, {60, 24}, 20);
        // The blessing's name over its picture, so it reads with no turns left too.
        TextChild(i, "TextName", {0, 0}, {78, 24}, 14);
        FrameTemplates::BindCaption(i, "GroupBottomLeft/" + name + "/TextName", titleKey);
        // The explanation opens above the icon, under this parent.
        i.Child("Info", [](TreeBuilder& p) { Centred(p, {0, 60}, {10, 10}); });
        FrameTemplates::BindClick(i, "GroupBottomLeft/" + name, click);
    });
}

void GroupBlessings(TreeBuilder& b) {
    b.Child("GroupBottomLeft", [](TreeBuilder& g) {
        Centred(g, {-420, -260}, {260, 90});
        g.Add<GroupBottomLeft>();
        // The centres are 80 apart and the icons 70 wide, which leaves a gap of 10 between them.
        BlessingIcon(g, "Rage", -80, "LBL_BRAVE_TRIAL_TITLE_RAGE", &GroupBottomLeft::RageClick);
        BlessingIcon(g, "Rock", 0, "LBL_BRAVE_TRIAL_TITLE_ROCK", &GroupBottomLeft::RockClick);
        BlessingIcon(g, "Storm", 80, "LBL_BRAVE_TRIAL_TITLE_STORM", &GroupBottomLeft::StormClick);
        // The icon fields go by effect and the objects by blessing: strength belongs to Rage,
        // health to Rock and speed to Storm. Each path must match a name given to BlessingIcon
        // above.
        g.Ref(&GroupBottomLeft::numberTurnRage, "GroupBottomLeft/Rage/TextTurn")
            .Ref(&GroupBottomLeft::numberTurnRock, "GroupBottomLeft/Rock/TextTurn")
            .Ref(&GroupBottomLeft::numberTurnStorm, "GroupBottomLeft/Storm/TextTurn")
            .Ref(&GroupBottomLeft::iconStrength, "GroupBottomLeft/Rage/On")
            .Ref(&GroupBottomLeft::iconStrengthOff, "GroupBottomLeft/Rage/Off")
            .Ref(&GroupBottomLeft::iconHealth, "GroupBottomLeft/Rock/On")
            .Ref(&GroupBottomLeft::iconHealthOff, "GroupBottomLeft/Rock/Off")
            .Ref(&GroupBottomLeft::iconSpeed, "GroupBottomLeft/Storm/On")
            .Ref(&GroupBottomLeft::iconSpeedOff, "GroupBottomLeft/Storm/Off")
            .Ref(&GroupBottomLeft::goRage, "GroupBottomLeft/Rage/Info")
            .Ref(&GroupBottomLeft::goRock, "GroupBottomLeft/Rock/Info")
            .Ref(&GroupBottomLeft::goStorm, "GroupBottomLeft/Storm/Info");
    });
}

struct Caption {
    const char* path;
    const char* key;
};

// Each caption is set by a link, so the text is translated when the link runs and not when the
// layout is declared.
void Captions(TreeBuilder& b, std::initializer_list<Caption> captions) {
    for (const Caption& caption : captions)
        b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
            // A path whose object has no Text makes the link return false.
            return text != nullptr;
        });
}

void NewLayout(TreeBuilder& b) {
    using S = BraveTrialSceneNew;
    // The root is built inactive, and RegisterLayout switches it on after the whole tree has been
    // instantiated.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<S>();
    // The day ground; night mode swaps in its own.
    b.Child("Background", [](TreeBuilder& bg) {
        // Anchors from 0 to 1 with no offsets stretch the background over its whole parent.
        bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        bg.Add<engine::Image>([](engine::Image& i) {
            // The picture covers the screen, so it must not take the touches meant for the scene.
            i.SetRaycastTarget(false);
            ModePictures::Set(i, kDayGround);
        });
    });
    // The day ground, still or animated, over the background.
    ModePictures::Child(b, "BgrTrial", {0, 0}, {1136, 640}, kDayGround);
    // Same place and size as the still ground. LayoutStages turns one of the two on and the other
    // off, so they are not seen together.
    ModePictures::Child(b, "SpineTrial", {0, 0}, {1136, 640}, kDayGround);
    // The scene's own constant sets the number of slots, and LayoutStages compares the last slot
    // with the same constant to find the end of the night ladder.
    Ladder<S, BraveTrialStageNew>(b, S::kSlots);
    // One marker for every third stage: 15 slots give five, over stages 3, 6, 9, 12 and 15.
    for (int m = 1; m <= S::kSlots / 3; ++m) {
        const std::string name = "Marker" + std::to_string(m);
        // The marker sits 70 above its stage. For the first one that is stage 3, at about -343 and
        // -60, so the marker is at height 10.
        const engine::Vec2 at = SlotPosition(3 * m, S::kSlots);
        b.Child(name, [&](TreeBuilder& marker) {
            Centred(marker, {at.x, at.y + 70}, {50, 50});
            // A gift box: the extra reward of the stage under it.
            marker
                .Add<engine::Image>(
                    [](engine::Image& i) { ModePictures::Set(i, "Images/BraveTrial/extra_reward"); })
                .Add<engine::Button>()
                .Add<StageExtraReward>();
            // Hidden at first because the marker has no stage yet; LayoutStages shows it and gives
            // it its stage in the same step.
            marker.Active(false);
            FrameTemplates::BindClick(marker, name, &StageExtraReward::OnClick);
        });
        b.Link(name, [](engine::SceneObject* target) {
            auto* scene = target->FindInParents<S>();
            auto* marker = target->Get<StageExtraReward>();
            if (!scene || !marker) return false;
            // LayoutStages finds a marker by its index, k / 3 - 1, so the markers have to be
            // appended from first to last.
            scene->m_LstExtraReward.emplace_back(marker);
            return true;
        });
    }
    // The stage to play next is ringed.
    FaceChild(b, "ArrowFocus", {0, 0}, {92, 92}, Faces::kSelect);
    b.Child("NightTransition", [](TreeBuilder& n) {
        // Inactive until OnStatus meets the first night stage. The scene destroys it after the
        // transition, so it can be shown once for each loaded scene.
        n.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        // It fills the screen, so with touches on it would block the buttons while it plays.
        n.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
    });
    CountDownBox(b, "BoxCountDown");
    GroupBlessings(b);
    ButtonChild(b, "ButtonChest", {480, -260}, {120, 80}, "Text");
    ButtonChild(b, "ButtonAltar", {330, -260}, {140, 80}, "Text");
    ButtonChild(b, "ButtonShop", {480, 180}, {100, 64}, "Text");
    ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    // The field's type decides what is linked: Background gives its Image, whose sprite the scene
    // swaps at night, while the two grounds and the transition are linked as whole objects to be
    // switched on and off.
    b.Ref(&S::bgrBraveTrial, "Background")
        .Ref(&S::bgrTrial, "BgrTrial")
        .Ref(&S::spineTrial, "SpineTrial")
        .Ref(&S::spineLoadNightMode, "NightTransition")
        .Ref(&S::m_GoButtonChest, "ButtonChest")
        .Ref(&S::m_SpineArrowFocus, "ArrowFocus")
        .Ref(&S::m_BoxHideCountDown, "BoxCountDown")
        .Ref(&S::m_TextCountDown, "BoxCountDown/TextCountDown")
        .Ref(&S::m_TextStatus, "BoxCountDown/TextStatus");
    // Pairs a button's root path with the scene method it calls, so that one loop can bind them
    // all.
    struct Click {
        const char* path;
        void (S::*method)();
    };
    // The countdown box is a button as well: a click on it calls ShowBoxCountDown, as the opening
    // reply does.
    static constexpr Click kClicks[] = {
        {"ButtonChest", &S::ButtonChestClick}, {"ButtonAltar", &S::ButtonAlstarOfTrialClick},
        {"ButtonShop", &S::ButtonShopClick},   {"ButtonHelp", &S::HelpClick},
        {"ButtonBack", &S::ButtonBackClick},   {"BoxCountDown", &S::ShowBoxCountDown},
    };
    // Every path here must name an object built above that carries a Button.
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    Captions(b, {{"ButtonChest/Text", "LBL_BRAVE_TRIAL_CHEST"},
                 {"ButtonAltar/Text", "LBL_BRAVE_TRIAL_ALTAR"},
                 {"ButtonShop/Text", "LBL_HOME_2_SCENE_SHOP"},
                 {"ButtonHelp/Text", "LBL_HELP"},
                 {"ButtonBack/Text", "LBL_BACK"}});
}

// Shares the ladder, the countdown box and the caption helpers with the new layout but has ten
// slots, one background and no markers, blessings or altar.
void OlderLayout(TreeBuilder& b) {
    using S = BraveTrialScene;
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<S>();
    ImageChild(b, "Background", {0, 0}, {1136, 640});
    // With 10 slots the same width gives a step of about 106.7 between stages.
    Ladder<S, BraveTrialStage>(b, S::kSlots);
    // The stage to play next is ringed.
    FaceChild(b, "ArrowFocus", {0, 0}, {92, 92}, Faces::kSelect);
    CountDownBox(b, "BoxCountDown");
    b.Child("ButtonChest", [](TreeBuilder& c) {
        Centred(c, {480, -260}, {120, 80});
        // The chest has an Animator beside its button, since the scene plays states on it; it is
        // built by hand because it has no text child.
        c.Add<engine::Image>().Add<engine::Button>().Add<engine::Animator>();
    });
    ButtonChild(b, "ButtonShop", {480, 180}, {100, 64}, "Text");
    ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    // The chest button and its animator are linked from one path, because both sit on the same
    // object.
    b.Ref(&S::m_GoButtonChest, "ButtonChest")
        .Ref(&S::m_AnimatorChest, "ButtonChest")
        .Ref(&S::m_SpineArrowFocus, "ArrowFocus")
        .Ref(&S::m_BoxHideCountDown, "BoxCountDown")
        .Ref(&S::m_TextCountDown, "BoxCountDown/TextCountDown");
    struct Click {
        const char* path;
        void (S::*method)();
    };
    static constexpr Click kClicks[] = {
        {"ButtonChest", &S::ButtonChestClick},  {"ButtonShop", &S::ButtonShopClick},
        {"ButtonHelp", &S::HelpClick},          {"ButtonBack", &S::ButtonBackClick},
        {"BoxCountDown", &S::ShowBoxCountDown},
    };
    // The methods belong to the older scene, so its table cannot be shared with the new layout
    // even where the paths are the same.
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    Captions(b, {{"ButtonShop/Text", "LBL_HOME_2_SCENE_SHOP"},
                 {"ButtonHelp/Text", "LBL_HELP"},
                 {"ButtonBack/Text", "LBL_BACK"}});
}

// Both scenes call this, so either can be registered alone and still have its popups. When both
// are registered, every popup template is registered twice.
void RegisterPopups() {
    PopupBravePlayerNew::RegisterTemplate();
    PopupBravePlayer::RegisterTemplate();
    PopupAlstarsOfTrial::RegisterTemplate();
    HeroRevival::RegisterTemplate();
    PopupIdolOfRevival::RegisterTemplate();
    PopupIdolOfHealing::RegisterTemplate();
    PopupIdolOfBlessing::RegisterTemplate();
    PopupInfomation::RegisterTemplate();
    PopupTrialChest::RegisterTemplate();
    PopupShopChest::RegisterTemplate();
    PopupShowListReward::RegisterTemplate();
    PopupExtraReward::RegisterTemplate();
    PopupBraveReward::RegisterTemplate();
}

// Ties a layout to a scene name: the layout is stored under its path, and loading the scene by
// name instantiates that path.
void RegisterLayout(const char* path, const char* sceneName, void (*layout)(TreeBuilder&)) {
    engine::Templates::Register(path, layout);
    // The callback runs later and keeps only the path pointer, so the path must outlive this call;
    // both callers pass a static constant.
    engine::SceneManager::Register(sceneName, [path](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(path);
        // If the layout cannot be instantiated the scene is left without a root.
        if (!root) return;
        root->SetName("Canvas");
        // Undoes the inactive state the layouts give their root; without this line the scene would
        // load but stay hidden.
        root->SetActive(true);
    });
}

}  // namespace

// Has to run before the scene is first loaded by name. The battle hands back the same kSceneName,
// so the return trip depends on this registration too.
void BraveTrialSceneNew::RegisterScene() {
    RegisterPopups();
    RegisterLayout(kLayoutPath, kSceneName, &NewLayout);
}

// Uses its own path and scene name, so both trials can be registered side by side.
void BraveTrialScene::RegisterScene() {
    RegisterPopups();
    RegisterLayout(kLayoutPath, kSceneName, &OlderLayout);
}
