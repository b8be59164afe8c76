// The layout check over small screens built from templates: it names an off-screen button, two
// overlapping buttons, a clipped caption, a word broken inside, a button without caption or picture and a
// popup without a way out, and passes a screen where everything fits (shades, badges, scrolled rows and
// closing controls as its rules allow). Texts measure with the headless metrics: 0.5 x size a letter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Mask.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/testing/UiTesting.h"
#include "render/LayoutCheck.h"
#include "render/Screenshot.h"

namespace {

using engine::TreeBuilder;
using engine::Vec2;

// A rectangle placed from the parent's lower-left corner.
void Place(TreeBuilder& b, Vec2 at, Vec2 size) { b.Rect({0, 0}, {0, 0}, {0, 0}, at, size); }

void Caption(TreeBuilder& b, const std::string& text, int size = 20) {
    b.Child("Text", [text, size](TreeBuilder& t) {
        t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Text>([text, size](engine::Text& c) {
            c.SetText(text);
            c.SetFontSize(size);
            c.SetAlignment(engine::TextAnchor::MiddleCenter);
            c.SetRaycastTarget(false);
        });
    });
}

// An image whose named picture did not load (drawn hatched, without a caption of the renderer's).
void Unloaded(engine::Image& image) { image.SetSprite(nullptr); }

// A button of an image without its picture and, unless empty, a caption.
void ButtonAt(TreeBuilder& b, const std::string& name, Vec2 at, Vec2 size, const std::string& caption) {
    b.Child(name, [=](TreeBuilder& bt) {
        Place(bt, at, size);
        bt.Add<engine::Image>(Unloaded).Add<engine::Button>();
        if (!caption.empty()) Caption(bt, caption);
    });
}

// A full-screen dim shade.
void Shade(TreeBuilder& b) {
    b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>([](engine::Image& i) {
        i.SetColor({0, 0, 0, 0.6f});
    });
}

class LayoutCheckTest : public engine::testing::UiFixture {
protected:
    // The screen: a full-screen canvas, built.
    engine::SceneObject* Build(const std::function<void(TreeBuilder&)>& build) {
        engine::Templates::Register("Tests/Screen", [build](TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                .Add<engine::Canvas>()
                .Add<engine::GraphicRaycaster>();
            build(b);
        });
        engine::SceneObject* root = engine::Instantiate(engine::Templates::Find("Tests/Screen"));
        RunFrames(2);
        return root;
    }

    // "KIND | PATHS" of each finding; the fixtures' images have no pictures, which only the cases of
    // that rule look at (pictures).
    std::vector<std::string> Found(std::vector<std::string> popups = {}, bool pictures = false) {
        render::LayoutScope scope;
        for (const std::string& p : popups) scope.popups.push_back(Find(p));
        std::vector<std::string> found;
        for (const render::LayoutFinding& f : render::CheckLayout(scope)) {
            if (f.kind == "no picture" && !pictures) continue;
            found.push_back(f.kind + " | " + f.paths);
            lines.push_back(f.Line());
        }
        return found;
    }

    std::string Lines() const {
        std::string all;
        for (const std::string& l : lines) all += "\n  " + l;
        return all;
    }

    std::vector<std::string> lines;
};

TEST_F(LayoutCheckTest, AScreenWhereEverythingFitsHasNoFinding) {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f});
    Build([sprite](TreeBuilder& b) {
        ButtonAt(b, "ButtonShop", {20, 20}, {200, 60}, "Shop");
        ButtonAt(b, "ButtonBag", {230, 20}, {200, 60}, "Bag");  // 10 apart: touching is not overlapping
        // A card with a badge button in its corner (a quarter of it at most) and a picture button.
        b.Child("Card", [sprite](TreeBuilder& card) {
            Place(card, {500, 200}, {200, 200});
            card.Add<engine::Image>().Add<engine::Button>();
            Caption(card, "Hero");
            card.Child("IconRedDot", [](TreeBuilder& dot) {
                Place(dot, {170, 170}, {24, 24});
                dot.Add<engine::Image>();
            });
        });
        ButtonAt(b, "ButtonInfo", {660, 360}, {36, 36}, "i");
        b.Child("ButtonPicture", [sprite](TreeBuilder& bt) {
            Place(bt, {800, 20}, {80, 80});
            bt.Add<engine::Image>([sprite](engine::Image& i) { i.SetSprite(sprite); }).Add<engine::Button>();
        });
        // A list whose rows run past its viewport along the axis it scrolls.
        b.Child("List", [](TreeBuilder& list) {
            Place(list, {20, 300}, {300, 200});
            list.Add<engine::Image>().Add<engine::Mask>().Add<engine::ScrollView>(
                [](engine::ScrollView& s) { s.SetHorizontal(false); });
            list.Ref(&engine::ScrollView::content, "Content");
            list.Child("Content", [](TreeBuilder& content) {
                content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
                for (int i = 0; i < 6; ++i)
                    content.Child("Row" + std::to_string(i), [i](TreeBuilder& row) {
                        row.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -100.f * static_cast<float>(i) - 10},
                                 {-20, 80});
                        row.Add<engine::Image>().Add<engine::Button>();
                        Caption(row, "Row " + std::to_string(i));
                    });
            });
        });
        // A popup over the screen: its shade swallows the taps meant for what lies under it.
        b.Child("PopupReward", [](TreeBuilder& popup) {
            Shade(popup);
            popup.Child("Content", [](TreeBuilder& content) {
                Place(content, {368, 170}, {400, 300});
                content.Add<engine::Image>();
                ButtonAt(content, "ButtonClaim", {100, 20}, {200, 60}, "Claim");
                ButtonAt(content, "ButtonClose", {350, 250}, {44, 44}, "X");
            });
        });
    });
    EXPECT_TRUE(Found({"Screen(Clone)/PopupReward"}).empty()) << Lines();
    // And what lies under the popup's shade fits as well.
    Find("Screen(Clone)/PopupReward")->SetActive(false);
    EXPECT_TRUE(Found().empty()) << Lines();
}

TEST_F(LayoutCheckTest, NamesAButtonOffTheScreenWithItsBoxAndThePartShown) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "ButtonRedeem", {1130, 300}, {160, 60}, "Redeem");
        ButtonAt(b, "ButtonBack", {-200, 580}, {80, 50}, "Back");
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"off screen | Screen(Clone)/ButtonRedeem",
                                                 "off screen | Screen(Clone)/ButtonBack"}))
        << Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("control 1130,300 160x60; screen 0,0 1136x640, 6x60 inside"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("none of it inside"), std::string::npos) << lines[1];
}

TEST_F(LayoutCheckTest, NamesTwoButtonsOnOneSpotButNotABadgeOrAChildOnAButton) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "Tab1", {100, 500}, {160, 60}, "Heroes");
        ButtonAt(b, "Tab10", {100, 500}, {160, 60}, "Items");
        ButtonAt(b, "ButtonCheckIn", {400, 500}, {200, 60}, "Check in");
        ButtonAt(b, "ButtonRewards", {560, 510}, {200, 60}, "Rewards");
        b.Child("ButtonHero", [](TreeBuilder& hero) {
            Place(hero, {100, 100}, {200, 200});
            hero.Add<engine::Image>().Add<engine::Button>();
            Caption(hero, "Hero");
            ButtonAt(hero, "ButtonLevelUp", {0, 0}, {200, 200}, "Up");  // its own child: set on it
        });
        ButtonAt(b, "ButtonInfo", {260, 260}, {40, 40}, "i");  // a corner badge on the hero
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"overlap | Screen(Clone)/Tab1 and Screen(Clone)/Tab10",
                                                 "overlap | Screen(Clone)/ButtonCheckIn and "
                                                 "Screen(Clone)/ButtonRewards"}))
        << Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("100,500 160x60 and 100,500 160x60 share 160x60"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("share 40x50"), std::string::npos) << lines[1];
}

TEST_F(LayoutCheckTest, NamesAClippedCaptionAWordBrokenInsideAndATextPastItsBox) {
    Build([](TreeBuilder& b) {
        b.Child("ButtonTrial", [](TreeBuilder& bt) {
            Place(bt, {100, 100}, {100, 30});
            bt.Add<engine::Image>().Add<engine::Button>();
            Caption(bt, "Trial of Champion");  // "Trial of" / "Champion": 48 high in 30
        });
        b.Child("ButtonDictionary", [](TreeBuilder& bt) {
            Place(bt, {300, 100}, {50, 60});
            bt.Add<engine::Image>().Add<engine::Button>();
            Caption(bt, "Heroes");  // 60 wide in 50
        });
        b.Child("TextTicker", [](TreeBuilder& t) {
            Place(t, {500, 100}, {100, 30});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetText("A long chat line");  // 16 letters: 160 wide
                text.SetFontSize(20);
                text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
            });
        });
        b.Child("TextFits", [](TreeBuilder& t) {
            Place(t, {700, 100}, {100, 60});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetText("Trial of Champion");  // two lines, 48 high in 60
                text.SetFontSize(20);
            });
        });
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"clipped | Screen(Clone)/ButtonTrial/Text",
                                                 "wraps inside a word | Screen(Clone)/ButtonDictionary/Text",
                                                 "runs past its box | Screen(Clone)/TextTicker"}))
        << Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(
        lines[0].find("\"Trial of Champion\" shows 1 of 2 lines (\"Trial of\"), needs 48 high; font 20, "
                      "box 100x30"),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"Heroes\" is 60 wide; font 20, box 50x60"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("160 wide; font 20, box 100x30"), std::string::npos) << lines[2];
}

TEST_F(LayoutCheckTest, NamesAButtonWithoutCaptionOrPictureButNotATileTheRendererCaptions) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "ButtonCampaign", {100, 100}, {160, 60}, "");
        ButtonAt(b, "ButtonBlank", {300, 100}, {160, 60}, "  ");
        b.Child("ButtonHidden", [](TreeBuilder& bt) {  // its text is there but does not show
            Place(bt, {500, 100}, {160, 60});
            bt.Add<engine::Image>(Unloaded).Add<engine::Button>();
            Caption(bt, "Detail");
        });
        b.Child("ButtonSweepAll", [](TreeBuilder& bt) {  // names no picture: a tile with its name
            Place(bt, {700, 100}, {160, 60});
            bt.Add<engine::Image>().Add<engine::Button>();
        });
    });
    Find("Screen(Clone)/ButtonHidden/Text")->SetActive(false);
    EXPECT_EQ(Found(), (std::vector<std::string>{"no caption | Screen(Clone)/ButtonCampaign",
                                                 "no caption | Screen(Clone)/ButtonBlank",
                                                 "no caption | Screen(Clone)/ButtonHidden"}))
        << Lines();

    // Another rule of the renderer's captions, given.
    render::LayoutScope scope;
    scope.drawsCaption = [](const engine::Image& image) {
        return image.sceneObject()->name() == "ButtonCampaign";
    };
    std::vector<std::string> found;
    for (const auto& f : render::CheckLayout(scope))
        if (f.kind == "no caption") found.push_back(f.paths);
    EXPECT_EQ(found, (std::vector<std::string>{"Screen(Clone)/ButtonBlank", "Screen(Clone)/ButtonHidden",
                                               "Screen(Clone)/ButtonSweepAll"}));
}

// A tile's caption is its name in words, written as large as fits; one that does not fit its tile even
// at the smallest size is cut at both ends ("fo Curr L"), which the fonts measure.
TEST_F(LayoutCheckTest, NamesATileWhoseCaptionDoesNotFitIt) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    Build([](TreeBuilder& b) {
        for (auto [name, x, size] : {std::tuple{"ButtonInfoCurrentLevel", 100.f, Vec2{40, 30}},
                                     std::tuple{"ButtonInfoNextLevel", 300.f, Vec2{200, 60}},
                                     std::tuple{"ButtonSweepAll", 600.f, Vec2{160, 60}}})
            b.Child(name, [x = x, size = size](TreeBuilder& bt) {
                Place(bt, {x, 100}, size);
                bt.Add<engine::Image>().Add<engine::Button>();
            });
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"clipped | Screen(Clone)/ButtonInfoCurrentLevel"}))
        << Lines();
    EXPECT_NE(Lines().find("\"Info Current Level\" does not fit"), std::string::npos) << Lines();
}

// An image drawn hatched is a finding, whether its picture did not load or it was never given one; a
// plain tile of a button, a shade over the whole screen, an invisible click area, a real picture and
// what lies under a popup's shade or off every limit are not.
TEST_F(LayoutCheckTest, NamesAnImageDrawnWithoutItsPicture) {
    auto sprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f});
    Build([sprite](TreeBuilder& b) {
        b.Child("Background", [](TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>();
        });
        auto image = [&b](const std::string& name, Vec2 at, std::function<void(engine::Image&)> setup) {
            b.Child(name, [=](TreeBuilder& i) {
                Place(i, at, {80, 80});
                i.Add<engine::Image>(setup);
            });
        };
        image("IconHero", {100, 400}, Unloaded);
        image("Frame", {200, 400}, {});
        image("IconReal", {300, 400}, [sprite](engine::Image& i) { i.SetSprite(sprite); });
        image("IconAway", {2000, 400}, Unloaded);
        b.Child("ButtonSweepAll", [](TreeBuilder& bt) {
            Place(bt, {400, 400}, {160, 60});
            bt.Add<engine::Image>().Add<engine::Button>();
        });
        b.Child("ButtonFigure", [](TreeBuilder& bt) {
            Place(bt, {600, 400}, {160, 160});
            bt.Add<engine::Image>([](engine::Image& i) { i.SetColor({1, 1, 1, 0}); }).Add<engine::Button>();
        });
    });
    EXPECT_EQ(Found({}, true), (std::vector<std::string>{"no picture | Screen(Clone)/IconHero",
                                                         "no picture | Screen(Clone)/Frame"}))
        << Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("box 100,400 80x80, a picture named and not loaded"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("no picture given"), std::string::npos) << lines[1];

    // Under a popup's shade the scene's pictures are not looked at; the popup's own are.
    engine::SceneObject* root = Find("Screen(Clone)");
    engine::DestroyImmediate(root);
    lines.clear();
    Build([](TreeBuilder& b) {
        b.Child("IconHero", [](TreeBuilder& i) {
            Place(i, {100, 400}, {80, 80});
            i.Add<engine::Image>(Unloaded);
        });
        b.Child("PopupShop", [](TreeBuilder& popup) {
            Shade(popup);
            popup.Child("IconPack", [](TreeBuilder& i) {
                Place(i, {500, 300}, {80, 80});
                i.Add<engine::Image>(Unloaded);
            });
        });
    });
    EXPECT_EQ(Found({"Screen(Clone)/PopupShop"}, true),
              (std::vector<std::string>{"no picture | Screen(Clone)/PopupShop/IconPack"}))
        << Lines();
}

// The caption rule reads what is drawn: a tab whose On and Off faces cover its tile, with no picture
// and no text, shows nothing though the tile under them would have a caption.
TEST_F(LayoutCheckTest, ATabWhoseFacesHaveNoPictureAndNoCaptionShowsNothing) {
    auto tab = [](TreeBuilder& b, const std::string& name, float x, const std::string& caption) {
        b.Child(name, [=](TreeBuilder& t) {
            Place(t, {x, 500}, {120, 60});
            t.Add<engine::Image>().Add<engine::Toggle>();
            for (const char* face : {"Off", "On"})
                t.Child(face, [](TreeBuilder& f) {
                    f.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>(Unloaded);
                });
            if (!caption.empty()) Caption(t, caption);
        });
    };
    Build([&](TreeBuilder& b) {
        tab(b, "TabFaction1", 100, "");
        tab(b, "TabFaction2", 300, "Light");
        b.Child("TabPlain", [](TreeBuilder& t) {  // a tile: the renderer writes its name on it
            Place(t, {500, 500}, {120, 60});
            t.Add<engine::Image>().Add<engine::Toggle>();
        });
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"no caption | Screen(Clone)/TabFaction1"})) << Lines();
    EXPECT_NE(lines.back().find("a control that shows nothing"), std::string::npos) << Lines();
}

// A face drawn nine-sliced round a tab (a panel, a frame) says nothing itself: a tab of faces alone
// still needs a caption, while one showing a whole picture (an icon) reads.
TEST_F(LayoutCheckTest, ATabOfNineSlicedFacesAloneShowsNothing) {
    auto face = std::make_shared<engine::Sprite>(
        *engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f}));
    face->SetBorder({2, 2, 2, 2});
    auto icon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f});
    Build([&](TreeBuilder& b) {
        for (auto [name, x, sliced] :
             {std::tuple{"TabFaces", 100.f, true}, std::tuple{"TabIcon", 300.f, false}})
            b.Child(name, [&, x = x, sliced = sliced](TreeBuilder& t) {
                Place(t, {x, 500}, {120, 60});
                t.Add<engine::Image>([&](engine::Image& image) {
                    image.SetSprite(sliced ? face : icon);
                    image.SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
                });
                t.Add<engine::Toggle>();
            });
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"no caption | Screen(Clone)/TabFaces"})) << Lines();
}

// A slot card shows what another object draws over it (a line-up figure with its name), but not what is
// drawn under it, nor a text beside it or one much larger than it that only passes over it.
TEST_F(LayoutCheckTest, AControlShowsWhatIsDrawnOverItOnItsBox) {
    auto textAt = [](TreeBuilder& b, const std::string& name, Vec2 at, Vec2 size) {
        b.Child(name, [=](TreeBuilder& t) {
            Place(t, at, size);
            t.Add<engine::Text>([](engine::Text& c) {
                c.SetText("Fern");
                c.SetFontSize(20);
                c.SetRaycastTarget(false);
            });
        });
    };
    Build([&](TreeBuilder& b) {
        textAt(b, "Under", {720, 340}, {120, 30});
        ButtonAt(b, "Slot", {100, 300}, {160, 120}, "");
        ButtonAt(b, "SlotEmpty", {400, 300}, {160, 120}, "");
        ButtonAt(b, "SlotCovered", {700, 300}, {160, 120}, "");
        ButtonAt(b, "SlotBeside", {100, 100}, {160, 120}, "");
        ButtonAt(b, "SlotUnderBanner", {400, 100}, {160, 120}, "");
        b.Child("Figures", [&](TreeBuilder& f) {
            f.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            textAt(f, "Name", {120, 340}, {120, 30});
            textAt(f, "Beside", {230, 110}, {200, 30});
            textAt(f, "Banner", {180, 0}, {600, 320});
        });
    });
    EXPECT_EQ(Found(),
              (std::vector<std::string>{
                  "no caption | Screen(Clone)/SlotEmpty", "no caption | Screen(Clone)/SlotCovered",
                  "no caption | Screen(Clone)/SlotBeside", "no caption | Screen(Clone)/SlotUnderBanner"}))
        << Lines();
}

TEST_F(LayoutCheckTest, NamesAPopupWithoutAWayOutButNotOneWithACloseOrAShadeToTap) {
    Build([](TreeBuilder& b) {
        b.Child("PopupEnemyIsland", [](TreeBuilder& popup) {
            Shade(popup);
            ButtonAt(popup, "ButtonSweep", {300, 100}, {160, 60}, "Sweep");
            ButtonAt(popup, "ButtonBattle", {600, 100}, {160, 60}, "Battle");
        });
        b.Child("PopupTapShade", [](TreeBuilder& popup) {
            Shade(popup);
            popup.Add<engine::Button>();  // a tap on the shade closes it
            ButtonAt(popup, "ButtonClaim", {300, 300}, {160, 60}, "Claim");
        });
        b.Child("PopupInfo", [](TreeBuilder& popup) {
            Shade(popup);
            ButtonAt(popup, "BtnOK", {600, 300}, {160, 60}, "OK");
        });
        b.Child("PopupEffect", [](TreeBuilder& popup) { Shade(popup); });  // no control: it ends by itself
    });
    Find("Screen(Clone)/PopupEnemyIsland")->MoveToLast();
    EXPECT_EQ(Found({"Screen(Clone)/PopupEnemyIsland", "Screen(Clone)/PopupTapShade",
                     "Screen(Clone)/PopupInfo", "Screen(Clone)/PopupEffect"}),
              (std::vector<std::string>{"no way out | Screen(Clone)/PopupEnemyIsland"}))
        << Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" > PopupEnemyIsland | no way out"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("2 controls (ButtonSweep, ButtonBattle)"), std::string::npos) << lines[0];
}

TEST_F(LayoutCheckTest, WhatLiesUnderAPopupsShadeIsNotLookedAt) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "ButtonUnder", {300, 300}, {160, 60}, "");  // captionless, but under the shade
        ButtonAt(b, "ButtonOffUnder", {1100, 100}, {160, 60}, "Off");
        b.Child("PopupOver", [](TreeBuilder& popup) {
            Shade(popup);
            ButtonAt(popup, "ButtonClose", {300, 300}, {160, 60}, "Close");  // on the button below
        });
    });
    EXPECT_TRUE(Found({"Screen(Clone)/PopupOver"}).empty()) << Lines();
    // Without the popup the same buttons are looked at.
    Find("Screen(Clone)/PopupOver")->SetActive(false);
    EXPECT_EQ(Found(), (std::vector<std::string>{"no caption | Screen(Clone)/ButtonUnder",
                                                 "off screen | Screen(Clone)/ButtonOffUnder"}))
        << Lines();
}

// A menu of the screen itself (no popup) on a full-screen shade that closes it when tapped: what lies
// under its box cannot be tapped while it shows, so the two do not overlap; without the shade they do.
TEST_F(LayoutCheckTest, WhatLiesUnderAMenuOnItsOwnTapShadeIsNotLookedAt) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "ButtonUnder", {300, 300}, {160, 60}, "Hero");
        b.Child("PanelMenu", [](TreeBuilder& menu) {
            Shade(menu);
            menu.Add<engine::Button>();
            menu.Child("Box", [](TreeBuilder& box) {
                Place(box, {280, 250}, {200, 160});
                box.Add<engine::Image>(Unloaded);
                ButtonAt(box, "ButtonSort", {10, 50}, {180, 60}, "Sort");
            });
        });
    });
    EXPECT_TRUE(Found().empty()) << Lines();
    // A shade that lets taps through hides nothing.
    Find("Screen(Clone)/PanelMenu")->Get<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Found(), (std::vector<std::string>{
                           "overlap | Screen(Clone)/ButtonUnder and Screen(Clone)/PanelMenu/Box/ButtonSort"}))
        << Lines();
}

TEST_F(LayoutCheckTest, ARowScrolledAwayIsNotLookedAtButOneWiderThanItsViewportIs) {
    Build([](TreeBuilder& b) {
        b.Child("List", [](TreeBuilder& list) {
            Place(list, {20, 300}, {300, 200});
            list.Add<engine::Image>().Add<engine::Mask>().Add<engine::ScrollView>(
                [](engine::ScrollView& s) { s.SetHorizontal(false); });
            list.Ref(&engine::ScrollView::content, "Content");
            list.Child("Content", [](TreeBuilder& content) {
                content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
                // Far below the viewport (and the screen): scrolled away.
                ButtonAt(content, "RowFar", {10, 100}, {280, 80}, "");
                // Across the axis it does not scroll, past the viewport's right edge.
                ButtonAt(content, "RowWide", {10, 1900}, {400, 80}, "Wide");
            });
        });
    });
    EXPECT_EQ(Found(), (std::vector<std::string>{"outside viewport | Screen(Clone)/List/Content/RowWide"}))
        << Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("viewport Screen(Clone)/List 20,300 300x200"), std::string::npos) << lines[0];
}

// The recorder checks at the screenshot moments: a scene load and each opening the watcher reports, once
// settled and standing still, each finding written once a run.
TEST_F(LayoutCheckTest, TheRecorderChecksEachOpeningOnceStillAndWritesEachFindingOnce) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kestrow-layout-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    engine::SceneManager::Register("Home", [](engine::SceneBuilder& scene) {
        engine::SceneObject* canvas = scene.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        for (const char* name : {"ButtonOff", "ButtonSliding"}) {
            engine::SceneObject* button = engine::SceneObject::CreateUi(name, canvas);
            engine::Transform* t = button->transform();
            t->SetAnchorMin({0, 0});
            t->SetAnchorMax({0, 0});
            t->SetPivot({0, 0});
            t->SetSizeDelta({120, 60});
            t->SetAnchoredPosition(std::string(name) == "ButtonOff" ? Vec2{1100, 100} : Vec2{300, -400});
            button->Add<engine::Image>();
            button->Add<engine::Button>();
            engine::SceneObject* caption = engine::SceneObject::CreateUi("Text", button);
            caption->Add<engine::Text>()->SetText("Go");
        }
    });
    std::vector<std::string> opened;
    render::LayoutCheckRecorder recorder(
        file.string(), [&] { return std::exchange(opened, {}); }, [] { return render::LayoutScope{}; }, 0.5f);
    engine::SceneManager::LoadScene("Home");
    RunFrames(1);
    // The sliding button comes in over a second, well past the half second the check waits.
    for (int frame = 0; frame < 64; ++frame) {
        Find("Canvas/ButtonSliding")
            ->transform()
            ->SetAnchoredPosition({300, -400 + 500 * (frame + 1) / 64.f});
        RunFrames(1);
    }
    EXPECT_EQ(recorder.checks(), 0) << "checked while the button was still coming in";
    RunFrames(2);
    EXPECT_EQ(recorder.checks(), 1);
    opened.push_back("PopupAgain");
    RunFor(1);
    EXPECT_EQ(recorder.checks(), 2);

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        text.str(),
        "# checked Home\n"
        "Home | off screen | Canvas/ButtonOff | control 1100,100 120x60; screen 0,0 1136x640, 36x60 inside\n"
        "# checked PopupAgain\n");
    std::filesystem::remove(file);
}

// Moves its object one pixel to the right every frame, as a scroll that never stops would.
class Drifter : public engine::Behaviour {
public:
    void Update() override {
        engine::Transform* t = transform();
        t->SetAnchoredPosition(t->anchoredPosition() + Vec2{1, 0});
    }
};

class LayoutRecorderTest : public LayoutCheckTest {
protected:
    // A recorder writing to a file of the test's own, told of one opening named "PopupSlide".
    void StartRecorder() {
        ASSERT_TRUE(drawing.ok());
        std::filesystem::remove(file);
        opened = {"PopupSlide"};
        recorder = std::make_unique<render::LayoutCheckRecorder>(
            file.string(), [this] { return std::exchange(opened, {}); }, [] { return render::LayoutScope{}; },
            0.5f);
    }
    // The file, but for the fixtures' own "no picture" findings.
    std::string Written() const {
        std::ifstream in(file);
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (line.find(" | no picture | ") == std::string::npos) text += line + "\n";
        return text;
    }
    void TearDown() override {
        recorder.reset();
        std::filesystem::remove(file);
        LayoutCheckTest::TearDown();
    }

    render::testing::DrawingScope drawing;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kestrow-layout-settle-" + std::to_string(::getpid()) + ".txt");
    std::vector<std::string> opened;
    std::unique_ptr<render::LayoutCheckRecorder> recorder;
};

// The panel passes a clean place (nothing wrong for many frames in a row) on its way to where its button
// lies over another, overshooting on the way as a springy ease does; a pulsing badge that never stops
// does not hold the check.
TEST_F(LayoutRecorderTest, APanelSlidingThroughACleanPlaceIsCheckedAtRestWhereItOverlaps) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "ButtonFixed", {600, 300}, {120, 60}, "Fixed");
        ButtonAt(b, "ButtonPulse", {100, 500}, {120, 60}, "Pulse");
        b.Child("Panel", [](TreeBuilder& panel) {
            Place(panel, {0, 0}, {1136, 640});
            ButtonAt(panel, "ButtonSlide", {100, 300}, {120, 60}, "Slide");
        });
    });
    engine::tween::Scale(Find("Screen(Clone)/ButtonPulse")->transform(), 1.1f, 0.25f)
        .SetLoops(-1, engine::LoopType::PingPong);
    engine::tween::AnchoredMove(Find("Screen(Clone)/Panel")->transform(), {460, 0}, 1.5f)
        .SetEase(engine::Ease::OutBack);
    StartRecorder();
    RunFor(1);
    EXPECT_TRUE(recorder->Pending()) << "checked mid-slide:\n" << Written();
    EXPECT_EQ(recorder->checks(), 0);
    RunFor(1);
    EXPECT_FALSE(recorder->Pending());
    ASSERT_EQ(recorder->checks(), 1);
    const std::string written = Written();
    EXPECT_TRUE(written.starts_with("# checked PopupSlide\n")) << written;
    EXPECT_NE(written.find("| overlap | Screen(Clone)/ButtonFixed and Screen(Clone)/Panel/ButtonSlide | "),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("not settled"), std::string::npos) << written;
}

TEST_F(LayoutRecorderTest, AScreenThatNeverComesToRestIsCheckedAfterTheBoundAndSaysWhatMoved) {
    Build([](TreeBuilder& b) {
        b.Child("ButtonDrift", [](TreeBuilder& bt) {
            Place(bt, {100, 300}, {120, 60});
            bt.Add<engine::Image>(Unloaded).Add<engine::Button>().Add<Drifter>();
            Caption(bt, "Drift");
        });
    });
    StartRecorder();
    RunFor(8);
    EXPECT_EQ(recorder->checks(), 0);
    RunFor(1);
    ASSERT_EQ(recorder->checks(), 1);
    const std::string written = Written();
    EXPECT_NE(written.find("| not settled | Screen(Clone)/ButtonDrift | still moving after 8."),
              std::string::npos)
        << written;
}

// An element destroyed while the screen settles (a toast that ends) is only a change: what went away
// is never read again.
TEST_F(LayoutRecorderTest, AnElementThatGoesAwayWhileTheScreenSettlesIsNotReadAgain) {
    Build([](TreeBuilder& b) {
        for (int i = 0; i < 10; ++i)
            ButtonAt(b, "ButtonGone" + std::to_string(i), {10.f + 100 * i, 500}, {80, 40}, "x");
        ButtonAt(b, "ButtonMoving", {100, 300}, {120, 60}, "Moving");
    });
    engine::tween::AnchoredMove(Find("Screen(Clone)/ButtonMoving")->transform(), {300, 300}, 1);
    StartRecorder();
    RunFor(0.7f);
    ASSERT_TRUE(recorder->Pending());
    for (int i = 0; i < 10; ++i) engine::Destroy(Find("Screen(Clone)/ButtonGone" + std::to_string(i)));
    RunFor(0.5f);
    EXPECT_EQ(recorder->checks(), 1);
    EXPECT_EQ(Written(), "# checked PopupSlide\n");
}

// A popup that closes slides its content away and is destroyed as the slide ends; it is still drawn on
// that frame, where nothing moves any more, so the screen is settled only once it has gone.
TEST_F(LayoutRecorderTest, APopupDestroyedThisFrameKeepsTheScreenUnsettled) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "ButtonStay", {100, 300}, {120, 60}, "Stay");
        b.Child("PopupClosing", [](TreeBuilder& popup) {
            Place(popup, {0, 1300}, {1136, 640});
            ButtonAt(popup, "ButtonClose", {900, 500}, {120, 60}, "Close");
        });
    });
    EXPECT_EQ(render::TakeScreenState().moving, "");
    engine::Destroy(Find("Screen(Clone)/PopupClosing"));
    EXPECT_EQ(render::TakeScreenState().moving, "Screen(Clone)/PopupClosing");
    RunFrames(1);
    EXPECT_EQ(render::TakeScreenState().moving, "");
}

// A panel a tab switches in opens no popup and loads no scene: the check after the tap reads it. A step
// that leaves the screen as a check already saw it is not checked again.
TEST_F(LayoutRecorderTest, APanelATabSwitchesInIsCheckedAfterTheTap) {
    Build([](TreeBuilder& b) {
        ButtonAt(b, "TabBuff", {100, 500}, {120, 60}, "Buff");
        b.Child("PanelBuff", [](TreeBuilder& panel) {
            Place(panel, {0, 0}, {1136, 400});
            panel.Active(false);
            ButtonAt(panel, "ButtonSkill4", {1100, 200}, {120, 60}, "Skill");
        });
    });
    engine::SceneObject* panel = Find("Screen(Clone)/PanelBuff");
    Find("Screen(Clone)/TabBuff")->Get<engine::Button>()->onClick.AddListener([panel] {
        panel->SetActive(true);
    });
    StartRecorder();
    RunFor(1);
    ASSERT_EQ(recorder->checks(), 1);
    EXPECT_EQ(Written(), "# checked PopupSlide\n");

    ASSERT_TRUE(Click("Screen(Clone)/TabBuff"));
    recorder->AskAfterStep("tap Screen(Clone)/TabBuff");
    EXPECT_TRUE(recorder->Pending());
    RunFor(1);
    EXPECT_FALSE(recorder->Pending());
    ASSERT_EQ(recorder->checks(), 2);
    const std::string written = Written();
    EXPECT_NE(written.find("# checked after tap Screen(Clone)/TabBuff\n"), std::string::npos) << written;
    EXPECT_NE(written.find("| off screen | Screen(Clone)/PanelBuff/ButtonSkill4 | "), std::string::npos)
        << written;

    // The same tap again changes nothing on the screen: no second check.
    ASSERT_TRUE(Click("Screen(Clone)/TabBuff"));
    recorder->AskAfterStep("tap Screen(Clone)/TabBuff");
    RunFor(1);
    EXPECT_FALSE(recorder->Pending());
    EXPECT_EQ(recorder->checks(), 2);
    EXPECT_EQ(Written(), written);
}

}  // namespace
