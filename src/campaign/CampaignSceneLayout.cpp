// The code-built layout of "CampaignScene".
#include "campaign/AutoCampaign.h"
#include "campaign/CampaignScene.h"
#include "campaign/IslandCampaign.h"
#include "campaign/PopupCampaignQuickRewardTitle.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/SceneLayout.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "shop/SpinLayout.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Puts the skeleton, its SpineObject wrapper and the mesh reference on one and the same object, so
// hiding that object hides the whole figure. Both references are filled before LoadSpine runs, and
// the order should stay that way.
SpineObject* Spine(const std::string& name, SceneObject* parent, engine::Vec2 position, engine::Vec2 size,
                   const std::string& path) {
    SceneObject* go = SpinLayout::Ui(name, parent, position, size);
    auto* skeleton = go->Add<engine::CanvasSkeleton>();
    auto* spine = go->Add<SpineObject>();
    spine->m_SkeletonGraphic = Ref<engine::CanvasSkeleton>(skeleton);
    spine->m_GoMesh = Ref<SceneObject>(go);
    spine->LoadSpine(path);
    return spine;
}

// A label with a fixed 140 by 36 box and its text centred in it. Two of them placed 140 apart, at
// x -70 and 70, meet at 0 without overlapping.
engine::Text* AmountLabel(const std::string& name, SceneObject* parent, engine::Vec2 position) {
    engine::Text* text = SpinLayout::Label(name, parent, position);
    text->transform()->SetSizeDelta({140, 36});
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// The picture takes no raycasts, so it cannot catch a click meant for something beneath it.
void AmountIcon(const std::string& name, SceneObject* parent, engine::Vec2 position,
                std::shared_ptr<engine::Sprite> sprite) {
    auto* image = SpinLayout::Ui(name, parent, position, {30, 30})->Add<engine::Image>();
    image->SetRaycastTarget(false);
    image->SetSprite(std::move(sprite));
}

}  // namespace

// Only hands a builder to the scene manager under the scene's name. The builder makes the whole
// object tree, fills the scene's references and wires the buttons, and it relies on the templates
// it loads being registered by then.
void CampaignScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        using namespace SpinLayout;
        SceneObject* canvas = SceneLayout::CreateCanvas(b);
        // The scene object stays inactive while its fields are filled, so nothing that runs on
        // activation can see them half set.
        auto* scene = SceneLayout::AddInactiveScene<CampaignScene>("Scene", canvas);
        Ref<CampaignScene> ref(scene);
        // Turns a method of the scene into a click handler. The handler holds a Ref and tests it
        // on each click, so a click that arrives after the scene is gone does nothing.
        auto on = [ref](void (CampaignScene::*method)()) {
            return [ref, method] {
                if (ref) (ref.get()->*method)();
            };
        };
        // The scene's button fields refer to the object, not to the Button component, so they can
        // be used to show and hide it.
        auto keep = [](engine::Button* bt) { return Ref<SceneObject>(bt->sceneObject()); };

        // The idle show with its hero spots, boss spot, bubble and loot panel.
        SceneObject* show =
            engine::Instantiate(engine::Resources::LoadTemplate(AutoCampaign::kTemplatePath), canvas);
        // Stays empty both when the template could not be loaded and when the copy has no
        // AutoCampaign on it.
        scene->m_AutoCampaign = Ref<AutoCampaign>(show ? show->Get<AutoCampaign>() : nullptr);

        SceneObject* stage = Ui("Stages", canvas, {0, 40}, {400, 300});
        scene->m_TransformStage = Ref<SceneObject>(stage);
        // The template itself is kept, not a copy: no stage marker is placed here, only the parent
        // they can go under.
        scene->m_GoStageTemplate = engine::Resources::LoadTemplate(IslandCampaign::kTemplatePath);

        SceneObject* chest = Ui("Chest", canvas, {-380, -140}, {300, 240});
        scene->m_SpineLootChest =
            Ref<SpineObject>(Spine("SpineLootChest", chest, {0, 20}, {200, 200}, kChestSpine));
        scene->m_SpineLootSpirit =
            Ref<SpineObject>(Spine("SpineLootSpirit", chest, {0, 60}, {200, 200}, kLootSpine));
        // The two amounts side by side under the chest, each centred in its half.
        scene->m_TextAwardSpirit = Ref<engine::Text>(AmountLabel("TextAwardSpirit", chest, {-70, -100}));
        scene->m_TextAwardExp = Ref<engine::Text>(AmountLabel("TextAwardExp", chest, {70, -100}));
        // What each amount is: spirit and hero experience.
        AmountIcon("IconAwardSpirit", chest, {-114, -100}, Utils::LoadSprite("IconCurrency", "icon_spirit"));
        AmountIcon("IconAwardExp", chest, {24, -100}, Utils::LoadSprite("IconCurrency", "icon_exp"));
        scene->m_TextTimeAfk = Ref<engine::Text>(Label("TextTimeAfk", chest, {0, 110}));
        SceneObject* slider = Ui("SliderTime", chest, {0, 140}, {240, 20});
        scene->m_SliderTime = Ref<engine::Slider>(slider->Add<engine::Slider>());
        engine::Button* collect =
            Button("ButtonCollect", chest, {0, -140}, {180, 60}, on(&CampaignScene::ButtonAwardClick));
        scene->m_GoButtonCollect = keep(collect);
        // A 1 by 1 anchor on the centre of the collect button. It is a sibling of the button, so
        // moving the button means moving this too.
        scene->m_GoPointHandReward = Ref<SceneObject>(Ui("PointHandReward", chest, {0, -140}, {1, 1}));
        scene->m_GoRewardDetail = Ref<SceneObject>(Ui("RewardDetail", chest, {0, 0}, {300, 200}));

        engine::Button* battle =
            Button("ButtonBattle", canvas, {420, -220}, {200, 80}, on(&CampaignScene::ButtonBattleClick));
        scene->m_GoButtonBattle = keep(battle);
        // Here the field refers to the battle button itself; there is no separate anchor object as
        // there is for the reward.
        scene->m_GoPointHandBattle = Ref<engine::Button>(battle);
        engine::Button* back =
            Button("ButtonBack", canvas, {-510, 285}, {100, 60}, on(&CampaignScene::ButtonBackClick));
        scene->m_GoButtonBack = keep(back);
        // As a child of the back button, this anchor follows the button when it is moved or
        // hidden.
        scene->m_GoPointHandBack = Ref<SceneObject>(Ui("PointHandBack", back->sceneObject(), {0, 0}, {1, 1}));
        scene->m_GoButtonHelp =
            keep(Button("ButtonHelp", canvas, {530, 285}, {60, 60}, on(&CampaignScene::HelpClick)));
        scene->m_GoButtonTop =
            keep(Button("ButtonTop", canvas, {460, 285}, {60, 60}, on(&CampaignScene::ButtonTopClick)));
        // No field keeps this button, so the scene has no reference through which to hide it
        // later.
        Button("ButtonCollectPelk", canvas, {390, 285}, {60, 60},
               on(&CampaignScene::ButtonShowPopupCollectPelk));
        // A bare object without a Button component, switched off at once. It gives the field a
        // target but shows nothing and takes no clicks.
        scene->m_ButtonTestMap = Ref<SceneObject>(Ui("ButtonTestMap", canvas, {560, -300}, {1, 1}));
        scene->m_ButtonTestMap->SetActive(false);

        // Two rows of caption and value: the current tier at y 30, the next one at y -30.
        SceneObject* tiers = Ui("EarnPelk", canvas, {380, 200}, {360, 120});
        scene->m_TxtCapEarnNow = Ref<engine::Text>(Label("TxtCapEarnNow", tiers, {-90, 30}));
        scene->m_TxtValueEarnNow = Ref<engine::Text>(Label("TxtValueEarnNow", tiers, {90, 30}));
        scene->m_TxtCapEarnNext = Ref<engine::Text>(Label("TxtCapEarnNext", tiers, {-90, -30}));
        scene->m_TxtValueEarnNext = Ref<engine::Text>(Label("TxtValueEarnNext", tiers, {90, -30}));

        SceneObject* quick = Ui("QuickReward", canvas, {-60, -230}, {340, 160});
        Ref<PopupCampaignQuickRewardTitle> title;
        // The panel runs from -170 to 170 across and from -50 to 50 up. The close button, 40
        // square at (150, 30), therefore ends flush with the top right corner, and its lower edge
        // at 10 stays clear of the buy button, whose top is at 5.
        SceneObject* panel = Ui("PopupCampaignQuickRewardTitle", quick, {0, 40}, {340, 100});
        // Has to be assigned before the handlers below are made: each captures its own copy of the
        // Ref, and a copy taken while it was empty would leave the button dead.
        title = Ref<PopupCampaignQuickRewardTitle>(panel->Add<PopupCampaignQuickRewardTitle>());
        title->m_SetToLast = false;
        title->m_TextTimeCountDown = Ref<engine::Text>(Label("TextTimeCountDown", panel, {-100, 20}));
        title->m_PriceText = Ref<engine::Text>(Label("PriceText", panel, {40, 20}));
        title->m_DiamondIcont = Ref<SceneObject>(Ui("DiamondIcon", panel, {100, 20}, {30, 30}));
        // The quick reward's price is in gems.
        title->m_DiamondIcont->Add<engine::Image>()->SetSprite(Utils::LoadSprite("IconCurrency", "icon_gem"));
        title->m_RemainingPurchases = Ref<engine::Text>(Label("RemainingPurchases", panel, {-100, -20}));
        title->m_RewardButton =
            Ref<engine::Button>(Button("ButtonReward", panel, {100, -20}, {140, 50}, [title] {
                if (title) title->ButtonQuickAwardClick();
            }));
        // Top right, above the buy button and right of the gem icon.
        Button("ButtonClose", panel, {150, 30}, {40, 40}, [title] {
            if (title) title->ButtonCloseClick();
        });
        scene->m_PopupCampaignQuickRewardTitle = title;
        // Parented to the quick reward group and not to the panel, so it stays visible when the
        // panel is hidden. Its top at -22 lies below the panel's bottom edge at -10.
        engine::Button* open = Button("ButtonQuickReward", quick, {0, -50}, {160, 56}, [title] {
            if (title) title->ButtonQuickRewardTittleClick();
        });
        scene->m_OpenQuickRewardBtn = Ref<engine::Button>(open);
        SceneObject* lock = Ui("ImgLockQuickReward", open->sceneObject(), {60, 0}, {30, 30});
        // Without this the lock would take the clicks that land on it instead of the button
        // underneath.
        lock->Add<engine::Image>()->SetRaycastTarget(false);
        scene->m_ImgLockQuickReward = Ref<SceneObject>(lock);
        scene->m_QuickRewardNotify =
            Ref<SceneObject>(Ui("QuickRewardNotify", open->sceneObject(), {70, 25}, {16, 16}));
        // The mark starts hidden, while the lock above is left active until other code decides.
        scene->m_QuickRewardNotify->SetActive(false);
        // Must stay the last step: from here on the scene is live and expects its references to be
        // set.
        scene->sceneObject()->SetActive(true);
    });
}
