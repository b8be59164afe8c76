// The dungeon screen's built-in layout and the popups it opens.
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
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
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHeadUI.h"
#include "modes/dungeon/DungeonFlagPole.h"
#include "modes/dungeon/DungeonLotion.h"
#include "modes/dungeon/DungeonMerchantMen.h"
#include "modes/dungeon/DungeonScene.h"
#include "modes/dungeon/DungeonTemplates.h"
#include "modes/dungeon/PopupDungeonBuyItem.h"
#include "modes/dungeon/PopupDungeonSmashItem.h"
#include "modes/dungeon/PopupDungeonStageHero.h"
#include "modes/dungeon/PopupSmashedMerchants.h"
#include "modes/dungeon/PopupSmashedShop.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;
using DungeonTemplates::Caption;

// Adds an effect directly under the scene root. The callback keeps name by reference, so it has to
// run before this function returns.
void Spine(TreeBuilder& b, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    b.Child(name, [&name, position, size](TreeBuilder& s) {
        Centred(s, position, size);
        // Effects play over the stage without taking its taps.
        s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& c) {
             c.SetRaycastTarget(false);
         }).Add<SpineObject>();
        // Both references point at the node itself. Paths count from the template root, so the
        // bare name works only because effects are not nested in a box.
        s.Ref(&SpineObject::m_SkeletonGraphic, name).Ref(&SpineObject::m_GoMesh, name);
    });
}

// An empty object that marks a place. The 10 by 10 size has no visible effect, as nothing on it
// draws.
void Point(TreeBuilder& b, const std::string& name, engine::Vec2 position) {
    b.Child(name, [position](TreeBuilder& p) { Centred(p, position, {10, 10}); });
}

// Fills a box that lies directly under the root, because boxName is used as the start of each
// path. The title spans y 5 to 35 and the time -32 to 0, so both fit the lower of the two boxes,
// which is 80 high.
void Countdown(TreeBuilder& box, const std::string& boxName, const char* titleKey) {
    TextChild(box, "TextTitle", {0, 20}, {300, 30}, 20);
    Caption(box, boxName + "/TextTitle", titleKey);
    box.Child("TextCountdown", [&boxName](TreeBuilder& t) {
        Centred(t, {0, -16}, {300, 32});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(24);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
        t.Add<TextCountdown>();
        // The text and the countdown share one object, so this path leads back to the node being
        // built.
        t.Ref(&TextCountdown::m_TextTime, boxName + "/TextCountdown");
    });
}

// A list field of the scene filled, in child order, by the components T of a box's children.
template <class T>
void Collect(TreeBuilder& b, const std::string& path, std::vector<engine::Ref<T>> DungeonScene::*list) {
    // Captures the list as a pointer to a member, which names the field without an instance. The
    // scene itself is found only when the link runs.
    b.Link(path, [list](engine::SceneObject* target) {
        auto* scene = target->FindInParents<DungeonScene>();
        auto* item = target->Get<T>();
        // Gives up before touching the list, so a missing component adds no empty entry. The
        // entries after it would then move down one index.
        if (!scene || !item) return false;
        (scene->*list).emplace_back(item);
        return true;
    });
}

// A side box of three potion controls T, one above the other, step apart, collected into list.
template <class T>
void PotionBox(TreeBuilder& b, const std::string& boxName, const std::string& itemName, engine::Vec2 position,
               engine::Vec2 size, engine::Vec2 itemSize, float step,
               std::vector<engine::Ref<T>> DungeonScene::*list) {
    // Captures everything by reference, including the loop values used further in, so these
    // callbacks rely on being run at once and not stored.
    b.Child(boxName, [&](TreeBuilder& box) {
        Centred(box, position, size);
        Faces::Add(box, Faces::kPanel);
        for (int i = 0; i < 3; ++i) {
            const std::string at = boxName + "/" + itemName + std::to_string(i);
            box.Child(itemName + std::to_string(i), [&](TreeBuilder& l) {
                // Starts one step above the centre and goes down. With step 80 the controls sit at
                // y 80, 0 and -80, and their height of 72 leaves gaps of 8. A step below the item
                // height would make them overlap.
                Centred(l, {0, step - step * static_cast<float>(i)}, itemSize);
                // Build joins child names straight onto this prefix, hence the closing slash, as
                // in "BoxHp/LotionHp0/". The link below needs the path without it.
                T::Build(l, at + "/");
            });
            Collect<T>(box, at, list);
        }
    });
}

void Boxes(TreeBuilder& b) {
    b.Child("BoxHeroes", [](TreeBuilder& box) {
        Centred(box, {0, -250}, {560, 110});
        Faces::Add(box, Faces::kPanel);
        for (int i = 0; i < DungeonScene::kHeroesPerRun; ++i) {
            const std::string name = "Head" + std::to_string(i);
            const std::string at = "BoxHeroes/" + name;
            box.Child(name, [&](TreeBuilder& h) {
                // Gives x = -220, -110, 0, 110 and 220. The last head is 90 wide and ends at 265,
                // within the box's half width of 280.
                Centred(h, {-220.f + 110.f * static_cast<float>(i), 0}, {90, 90});
                // Takes the path without a closing slash, unlike the Build calls. It must leave a
                // HeroHeadClickable on the head object itself, or the link below finds nothing to
                // add.
                PopupDungeonStageHero::BuildHpHead(h, at);
            });
            Collect<HeroHeadClickable>(box, at, &DungeonScene::m_ListHeroHead);
        }
    });
    PotionBox<ButtonLotionHp>(b, "BoxHp", "LotionHp", {-480, -40}, {100, 260}, {72, 72}, 80,
                              &DungeonScene::m_LstGoLotionHp);
    PotionBox<FieldLotionBuff>(b, "BoxBuff", "LotionBuff", {440, -40}, {220, 200}, {200, 52}, 60,
                               &DungeonScene::m_LstGoLotionBuff);
    b.Child("BoxCountdownOpen", [](TreeBuilder& box) {
        Centred(box, {0, 0}, {360, 90});
        // Black at 70 percent opacity keeps the countdown readable, since this box lies over the
        // middle of the stage.
        box.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0.7f}); });
        Countdown(box, "BoxCountdownOpen", "LBL_DUNGEON_OPEN_AFTER");
    });
    b.Child("BoxCountDownClose", [](TreeBuilder& box) {
        Centred(box, {0, 270}, {360, 80});
        Countdown(box, "BoxCountDownClose", "LBL_DUNGEON_CLOSE_AFTER");
    });
    // Where the side boxes wait off screen until the first status.
    Point(b, "PointHideBoxCountdownOpen", {0, 800});
    // Has the same y as BoxHp, so the way between x -480 and -800 is a straight sideways line. The
    // buff marker matches its box in y too, and the other two match theirs in x.
    Point(b, "PointHideBoxHp", {-800, -40});
    Point(b, "PointHideBoxBuff", {800, -40});
    Point(b, "PointHideBoxHeroes", {0, -600});
}

// The stage hero, the merchant, the potion reward and the appearing effect share the point (200,
// -20), so showing two of the figures together draws one over the other.
void Stage(TreeBuilder& b) {
    b.Child("HeroAlly", [](TreeBuilder& h) {
        Centred(h, {-200, -20}, {200, 240});
        CanvasHero::Build(h, "HeroAlly/");
    });
    b.Child("HeroStage", [](TreeBuilder& h) {
        Centred(h, {200, -20}, {200, 240});
        CanvasHero::Build(h, "HeroStage/");
    });
    b.Child("MerchantMen", [](TreeBuilder& m) {
        Centred(m, {200, -20}, {200, 240});
        DungeonMerchantMen::Build(m, "MerchantMen/");
    });
    b.Child("LotionReward", [](TreeBuilder& l) {
        Centred(l, {200, -20}, {120, 120});
        DungeonLotion::Build(l, "LotionReward/");
    });
    // Effects are added after the figures because later siblings on a canvas draw on top of
    // earlier ones.
    Spine(b, "EffectShowHeroStage", {200, -20}, {300, 300});
    Spine(b, "EffectSmash", {0, 0}, {600, 400});
    Spine(b, "EffectCoin", {0, 0}, {600, 400});
    Spine(b, "EffectPotion", {0, 0}, {120, 120});
    b.Child("FlagPole", [](TreeBuilder& f) {
        Centred(f, {420, -170}, {220, 70});
        f.Add<DungeonFlagPole>();
        f.Ref(&DungeonFlagPole::m_GoButtonBattle, "FlagPole/ButtonBattle")
            .Ref(&DungeonFlagPole::m_GoButtonBattleInactive, "FlagPole/ButtonBattleInactive")
            .Ref(&DungeonFlagPole::m_GoButtonSkipMerchant, "FlagPole/ButtonSkipMerchant");
        struct Face {
            const char* name;
            const char* key;
        };
        // The three buttons are stacked at one spot and are meant to show one at a time. Both
        // attack buttons use the same caption key, so swapping them leaves the wording unchanged.
        static constexpr Face kFaces[] = {{"ButtonBattle", "LBL_TITLE_ATTACK"},
                                          {"ButtonBattleInactive", "LBL_TITLE_ATTACK"},
                                          {"ButtonSkipMerchant", "LBL_DUNGEON_SKIP_MERCHANT"}};
        for (const Face& face : kFaces) {
            ButtonChild(f, face.name, {0, 0}, {200, 64}, "Text");
            Caption(f, std::string("FlagPole/") + face.name + "/Text", face.key);
        }
        // Runs on the finished button to switch it off for input. It also has no row in the click
        // table, so it only shows that an attack is not possible now.
        f.Link("FlagPole/ButtonBattleInactive", [](engine::SceneObject* target) {
            auto* button = target->Get<engine::Button>();
            if (button) button->SetInteractable(false);
            return button != nullptr;
        });
    });
    b.Child("CheckSkipBattle", [](TreeBuilder& c) {
        Centred(c, {420, -230}, {220, 44});
        // The clear image draws nothing but gives the button a surface of 220 by 44 to hit, so a
        // tap on the label counts as well as one on the mark.
        c.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); })
            .Add<engine::Button>()
            .Add<ToggleScript>();
        c.Ref(&ToggleScript::m_GoOn, "CheckSkipBattle/On").Ref(&ToggleScript::m_GoOff, "CheckSkipBattle/Off");
        // std::pair turns both literals into const char*, so the two entries have one type
        // although the words differ in length. The capture copies face because a structured
        // binding cannot be captured by name before C++20.
        for (auto [look, face] : {std::pair{"On", Faces::kCheck}, std::pair{"Off", Faces::kField}})
            c.Child(look, [face = face](TreeBuilder& i) {
                Centred(i, {-80, 0}, {36, 36});
                Faces::Add(i, face);
            });
        TextChild(c, "Text", {20, 0}, {160, 36}, 20);
        Caption(c, "CheckSkipBattle/Text", "LBL_DUNGEON_SKIP_BATTLE");
    });
}

void Layout(TreeBuilder& b) {
    // Built inactive and stretched over the whole parent. RegisterScene turns the instance on once
    // it is complete.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<DungeonScene>();
    // These paths name children that are added further down, so they are resolved after the tree
    // is built. Renaming a child means changing its path here and in the click table.
    b.Ref(&DungeonScene::m_GoPointHideBoxCountdownOpen, "PointHideBoxCountdownOpen")
        .Ref(&DungeonScene::m_GoPointHideBoxHp, "PointHideBoxHp")
        .Ref(&DungeonScene::m_GoPointHideBoxBuff, "PointHideBoxBuff")
        .Ref(&DungeonScene::m_GoPointHideBoxHeroes, "PointHideBoxHeroes")
        .Ref(&DungeonScene::m_GoButtonShowSmashedMerchant, "ButtonSmashedMerchant")
        .Ref(&DungeonScene::m_GoBoxCountDownClose, "BoxCountDownClose")
        .Ref(&DungeonScene::m_GoBoxCountdownOpen, "BoxCountdownOpen")
        .Ref(&DungeonScene::m_GoBoxHp, "BoxHp")
        .Ref(&DungeonScene::m_GoBoxBuff, "BoxBuff")
        .Ref(&DungeonScene::m_GoBoxHeroes, "BoxHeroes")
        .Ref(&DungeonScene::m_GoCheckSkipBattle, "CheckSkipBattle")
        .Ref(&DungeonScene::m_LotionReward, "LotionReward")
        .Ref(&DungeonScene::m_ToggleSkipBattle, "CheckSkipBattle")
        .Ref(&DungeonScene::m_HeroAlly, "HeroAlly")
        .Ref(&DungeonScene::m_HeroStage, "HeroStage")
        .Ref(&DungeonScene::m_MerchantMen, "MerchantMen")
        .Ref(&DungeonScene::m_FlagPole, "FlagPole")
        .Ref(&DungeonScene::m_EffectShowHeroStage, "EffectShowHeroStage")
        .Ref(&DungeonScene::m_EffectSmash, "EffectSmash")
        .Ref(&DungeonScene::m_EffectCoin, "EffectCoin")
        .Ref(&DungeonScene::m_EffectPotion, "EffectPotion")
        .Ref(&DungeonScene::m_TextStage, "TextStage")
        .Ref(&DungeonScene::m_CountdownOpen, "BoxCountdownOpen/TextCountdown")
        .Ref(&DungeonScene::m_CountdownClose, "BoxCountDownClose/TextCountdown");
    struct Click {
        const char* path;
        void (DungeonScene::*method)();
    };
    static constexpr Click kClicks[] = {
        {"FlagPole/ButtonBattle", &DungeonScene::ButtonBattleClick},
        {"FlagPole/ButtonSkipMerchant", &DungeonScene::ButtonSkipMerchantClick},
        {"CheckSkipBattle", &DungeonScene::ButtonToggleSkipBattleClick},
        {"ButtonTop", &DungeonScene::ButtonTopClick},
        {"ButtonHelp", &DungeonScene::HelpClick},
        {"ButtonBack", &DungeonScene::ButtonBackClick},
        {"ButtonSmashedMerchant", &DungeonScene::ButtonSmashedMerchantClick},
    };
    // Each row needs a path that matches its child exactly, including case. CheckSkipBattle is
    // bound on the row object, which carries the button, and not on its On or Off mark.
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);

    // Added first so that everything else draws over it, and closed to raycasts so that it never
    // takes a tap.
    b.Child("Background", [](TreeBuilder& bg) {
        bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        bg.Add<engine::Image>([](engine::Image& i) {
            i.SetRaycastTarget(false);
            i.SetColor({0.16f, 0.13f, 0.2f, 1});
        });
    });
    TextChild(b, "TextStage", {0, 200}, {300, 40}, 30);
    // The boxes come after the stage and so draw above it, which the opening countdown in the
    // centre needs.
    Stage(b);
    Boxes(b);
    // The right-hand buttons are placed by hand: the shop button covers x 240 to 360, the ranking
    // 370 to 470 and help 484 to 556. Widening one means moving its neighbours.
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    Caption(b, "ButtonBack/Text", "LBL_DUNGEON_BACK");
    ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
    Caption(b, "ButtonHelp/Text", "LBL_HELP");
    ButtonChild(b, "ButtonTop", {420, 280}, {100, 64}, "Text");
    Caption(b, "ButtonTop/Text", "LBL_DUNGEON_RANKING");
    ButtonChild(b, "ButtonSmashedMerchant", {300, 280}, {120, 64}, "Text");
    Caption(b, "ButtonSmashedMerchant/Text", "LBL_DUNGEON_MERCHANTS_SHOP");
    // The two narrow buttons take their captions a size smaller, so no word of them breaks.
    for (const char* path : {"ButtonTop/Text", "ButtonSmashedMerchant/Text"})
        b.Link(path, [](engine::SceneObject* target) {
            // The size is set through a link because ButtonChild has already made the text and is
            // given no font size.
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(20);
            return text != nullptr;
        });
}

}  // namespace

// Has to run before the scene is opened by name, as that is when the layout and popup templates
// are looked up by their keys.
void DungeonScene::RegisterScene() {
    PopupDungeonStageHero::RegisterTemplate();
    PopupDungeonSmashItem::RegisterTemplate();
    ItemPotionDungeon::RegisterTemplate();
    PopupDungeonBuyItem::RegisterTemplate();
    PopupSmashedMerchants::RegisterTemplate();
    PopupSmashedShop::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without a root there is nothing to name or activate, so the scene stays empty instead of
        // using a null pointer.
        if (!root) return;
        root->SetName("Canvas");
        // Comes last, so the components become active on a tree that is already built and named.
        root->SetActive(true);
    });
}
