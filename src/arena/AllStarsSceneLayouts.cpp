// The built-in layouts of the all-stars league scene and the knock-out bracket scene.
#include <string>

#include "arena/AllStarHeroArena.h"
#include "arena/AllStarsBoards.h"
#include "arena/AllStarsLeagueScene.h"
#include "arena/AllStarsMatchViews.h"
#include "arena/AllStarsResultScene.h"
#include "arena/PanelPlayerAllStarsLeagueInfo.h"
#include "arena/PanelTopAllStarsPlayer.h"
#include "arena/PopupAllStarBet.h"
#include "arena/PopupAllStarBetHistory.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/TextCountdown.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Only registers: the lambda runs when the scene is built. It keeps the layout pointer and not a
// copy of the text, so the string must live as long as the registration, as a constant path does.
void RegisterLayoutScene(const char* scene, const char* layout) {
    engine::SceneManager::Register(scene, [layout](engine::SceneBuilder& builder) {
        engine::SceneObject* root = builder.Instantiate(layout);
        // Without a root the scene stays empty instead of failing.
        if (!root) return;
        root->SetName("Canvas");
        // Root leaves the template inactive, so the built copy has to be switched on here or
        // nothing would show.
        root->SetActive(true);
    });
}

void Root(TreeBuilder& b) {
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>();
}

// Fields are tied to objects by path, counted from the root of the template even inside nested
// Child calls. A renamed child therefore needs the same change in its Ref, Link, BindClick and
// Build path.
void LeagueLayout(TreeBuilder& b) {
    using S = AllStarsLeagueScene;
    Root(b);
    b.Add<S>();
    // Names children that are added further down, so these strings must match the Child names
    // below.
    b.Ref(&S::m_PanelInfo, "PanelPlayerAllStarsLeagueInfo")
        .Ref(&S::m_PanelTop, "PanelTopAllStarsPlayer")
        .Ref(&S::m_PanelRank, "PanelRank");
    b.Child("PanelPlayerAllStarsLeagueInfo", [](TreeBuilder& p) {
        Centred(p, {-380, 120}, {480, 320});
        PanelPlayerAllStarsLeagueInfo::Build(p, "PanelPlayerAllStarsLeagueInfo/");
    });
    b.Child("PanelTopAllStarsPlayer", [](TreeBuilder& p) {
        Centred(p, {340, 60}, {560, 580});
        PanelTopAllStarsPlayer::Build(p, "PanelTopAllStarsPlayer/");
    });
    b.Child("PanelRank", [](TreeBuilder& p) { Centred(p, {0, 0}, {560, 580}); });
    // Takes the outer builder b along because the links below start from the root object, which
    // carries the scene component, while r stands on the Rivals node.
    b.Child("Rivals", [&b](TreeBuilder& r) {
        Centred(r, {-100, -230}, {1200, 300});
        for (int i = 0; i < S::kRivalRows; ++i) {
            const std::string name = "Rival" + std::to_string(i);
            r.Child(name, [&](TreeBuilder& row) {
                // Rows are 200 apart and 190 wide, which leaves a gap of 10: row 0 is centred at
                // -500, row 1 at -300, row 2 at -100.
                Centred(row, {-500.f + 200.f * static_cast<float>(i), 0}, {190, 300});
                AllStarHeroArena::Build(row, "Rivals/" + name + "/");
            });
            // Captures the owner by value and looks up both components inside the callback; it
            // returns false when either is missing.
            b.Link("Rivals/" + name, [owner = b.object()](engine::SceneObject* target) {
                auto* scene = owner->Get<S>();
                auto* row = target->Get<AllStarHeroArena>();
                if (!scene || !row) return false;
                // Appends instead of writing to slot i, so the list follows the order in which the
                // links run.
                scene->m_LstHeroAllStarsArena.emplace_back(row);
                return true;
            });
        }
    });
    struct Click {
        const char* name;
        engine::Vec2 at;
        const char* key;
        void (S::*method)();
    };
    static constexpr Click kClicks[] = {
        {"ButtonBack", {-560, 310}, "LBL_BACK", &S::ButtonBackClick},
        {"ButtonHelp", {560, 310}, "LBL_HELP", &S::HelpClick},
        {"ButtonRefresh", {520, -60}, "LBL_REFRESH", &S::ButtonRefestClick},
    };
    // The button is created first; its click and caption are then attached by path, for example
    // "ButtonBack" and "ButtonBack/Text".
    for (const Click& click : kClicks) {
        ButtonChild(b, click.name, click.at, {120, 56}, "Text");
        FrameTemplates::BindClick(b, click.name, click.method);
        FrameTemplates::BindCaption(b, std::string(click.name) + "/Text", click.key);
    }
}

void CountdownChild(TreeBuilder& b, const char* name, engine::Vec2 at) {
    b.Child(name, [at, name](TreeBuilder& t) {
        Centred(t, at, {200, 32});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(20);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            // Keeps the text out of hit tests, so a press on the countdown reaches the tab under
            // it.
            text.SetRaycastTarget(false);
        });
        t.Add<TextCountdown>();
        t.Ref(&TextCountdown::m_TextTime, name);
    });
}

// Builds a board with a row of match boxes. Board has to derive from AllStarsBoxBoard, since the
// link looks the component up by that base to reach m_Boxes. The path is that of the frame and
// ends in "/"; box 2 of the top four thus becomes "BoxAllStars/AllStarsTop4/Box2".
template <class Board>
void BoxBoard(TreeBuilder& frame, const std::string& name, int boxes, const std::string& path) {
    frame.Child(name, [&](TreeBuilder& board) {
        Centred(board, {0, 0}, {1100, 440});
        board.Add<Board>();
        for (int i = 0; i < boxes; ++i) {
            const std::string box = "Box" + std::to_string(i);
            board.Child(box, [&](TreeBuilder& bx) {
                // Splits the 1100 of the board evenly. Four boxes are 275 wide with centres at
                // -412.5, -137.5, 137.5 and 412.5; a single box takes the full width, centred at
                // 0.
                const float width = 1100.f / static_cast<float>(boxes);
                Centred(bx, {-550.f + width * (static_cast<float>(i) + 0.5f), 0}, {width, 420});
                BoxArenaPlayIn::Build(bx, path + name + "/" + box + "/");
            });
            board.Link(path + name + "/" + box, [owner = board.object()](engine::SceneObject* target) {
                auto* mine = owner->Get<AllStarsBoxBoard>();
                auto* boxView = target->Get<BoxArenaPlayIn>();
                if (!mine || !boxView) return false;
                // The position of a box in m_Boxes comes from the order of the links, so the loop
                // must go on counting upwards.
                mine->m_Boxes.emplace_back(boxView);
                return true;
            });
        }
    });
}

void ResultLayout(TreeBuilder& b) {
    using S = AllStarsResultScene;
    Root(b);
    b.Add<S>();
    // One tab and the scene fields its parts fill. The member pointers let a single loop wire all
    // four tabs.
    struct Stage {
        const char* name;
        float x;
        engine::Ref<engine::SceneObject> S::*on;
        engine::Ref<engine::SceneObject> S::*off;
        engine::Ref<engine::SceneObject> S::*border;
        engine::Ref<engine::Text> S::*status;
        engine::Ref<TextCountdown> S::*countdown;
    };
    // In screen order, left to right, 280 apart. The stage arrays of the result scene use another
    // order, which does no harm because each row here names its own fields.
    static const Stage kStages[] = {
        {"TabTop8", -420, &S::m_BtnOnTop8, &S::m_BtnOffTop8, &S::m_BorderTabPoint, &S::m_TextNotOpenTop8,
         &S::m_CountDownRound16},
        {"TabQuaterFinal", -140, &S::m_BtnOnQuaterFinal, &S::m_BtnOffQuaterFinal, &S::m_BorderTabQuater,
         &S::m_TextNotOpenQuaterFinal, &S::m_CountDownQuaterFinal},
        {"TabSemiFinal", 140, &S::m_BtnOnSemiFinal, &S::m_BtnOffSemiFinal, &S::m_BorderTabSemi,
         &S::m_TextNotOpenSemiFinal, &S::m_CountDownSemiFinal},
        {"TabFinal", 420, &S::m_BtnOnFinal, &S::m_BtnOffFinal, &S::m_BorderTabFinal, &S::m_TextNotOpenFinal,
         &S::m_CountDownFinal},
    };
    for (const Stage& stage : kStages) {
        const std::string tab = stage.name;
        // The tab name is the prefix of each path, for example "TabFinal/On", and the child names
        // must equal those created in the lambda below.
        b.Ref(stage.on, tab + "/On")
            .Ref(stage.off, tab + "/Off")
            .Ref(stage.border, tab + "/Border")
            .Ref(stage.status, tab + "/TextStatus")
            .Ref(stage.countdown, tab + "/Countdown");
        b.Child(tab, [&](TreeBuilder& t) {
            Centred(t, {stage.x, 280}, {260, 110});
            // The button sits on the tab node itself, so one click binding serves whichever of the
            // On and Off pictures is showing.
            t.Add<engine::Image>().Add<engine::Button>();
            ImageChild(t, "On", {0, 0}, {260, 110});
            ImageChild(t, "Off", {0, 0}, {260, 110});
            // 6 larger than the tab each way, so it stands out by 3 on every side.
            ImageChild(t, "Border", {0, 0}, {266, 116});
            TextChild(t, "TextStatus", {0, 20}, {240, 30}, 20);
            CountdownChild(t, "Countdown", {0, -20});
        });
    }
    // These fields hold the whole tab objects, unlike the On and Off fields, which hold pictures
    // inside them.
    b.Ref(&S::m_BtnQuaterFinal, "TabQuaterFinal")
        .Ref(&S::m_BtnSemiFinal, "TabSemiFinal")
        .Ref(&S::m_BtnFinal, "TabFinal");
    // The top-eight tab calls its handler directly, which checks the match count itself. The other
    // three go through functions that run whatever the current stage has bound.
    FrameTemplates::BindClick(b, "TabTop8", &S::ButtonTop8Click);
    FrameTemplates::BindClick(b, "TabQuaterFinal", &S::TabQuaterFinalClick);
    FrameTemplates::BindClick(b, "TabSemiFinal", &S::TabSemiFinalClick);
    FrameTemplates::BindClick(b, "TabFinal", &S::TabFinalClick);

    b.Ref(&S::m_TitleStage, "TextTitleStage").Ref(&S::m_SliderStage, "SliderStage");
    TextChild(b, "TextTitleStage", {0, 200}, {600, 40}, 28);
    b.Child("SliderStage", [](TreeBuilder& s) {
        Centred(s, {0, 165}, {1000, 16});
        s.Add<engine::Slider>([](engine::Slider& slider) {
            // The stages set values from 0.3 to 1.0 as shares of the whole bar, so this range and
            // StageRow::bar must change together.
            slider.SetMinValue(0);
            slider.SetMaxValue(1);
        });
    });
    struct Bet {
        const char* name;
        float x;
        engine::Ref<engine::SceneObject> S::*field;
        void (S::*click)();
    };
    static constexpr Bet kBets[] = {
        {"ButtonBet1", -200, &S::m_ButtonBet_1, &S::ButtonBet1Click},
        {"ButtonBet2", 0, &S::m_ButtonBet_2, &S::ButtonBet2Click},
        {"ButtonBet3", 200, &S::m_ButtonBet_3, &S::ButtonBet3Click},
    };
    // The field lets a stage show or hide the button, while the click shows the toast text the
    // stage has put in the matching slot of m_BetToastKeys.
    for (const Bet& bet : kBets) {
        ButtonChild(b, bet.name, {bet.x, -335}, {90, 44});
        b.Ref(bet.field, bet.name);
        FrameTemplates::BindClick(b, bet.name, bet.click);
    }
    // The count must equal the size of m_ImgPlayerNull. Names count from 1 and slots from 0:
    // "ImgPlayerNull1" at x -500 fills slot 0, and "ImgPlayerNull6" at 500 fills slot 5.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "ImgPlayerNull" + std::to_string(i + 1);
        ImageChild(b, name, {-500.f + 200.f * static_cast<float>(i), -250}, {60, 60});
        // C++ has no member pointer to a single array element, so a link does here what Ref does
        // for plain fields. The index is captured by value because the loop goes on counting.
        b.Link(name, [owner = b.object(), i](engine::SceneObject* target) {
            auto* scene = owner->Get<S>();
            if (!scene) return false;
            scene->m_ImgPlayerNull[static_cast<size_t>(i)] = engine::Ref<engine::SceneObject>(target);
            return true;
        });
    }
    b.Ref(&S::m_PopupAllStarTop8, CellAllStarsTop8::kBoardName)
        .Ref(&S::m_BoxAllStars, "BoxAllStars")
        .Ref(&S::m_AllStarsTop4, "BoxAllStars/AllStarsTop4")
        .Ref(&S::m_AllStarsTop2, "BoxAllStars/AllStarsTop2")
        .Ref(&S::m_AllStarsFinal, "BoxAllStars/AllStarsFinal")
        .Ref(&S::m_AllStarsBattleResultInfor, "AllStarBattleResultInfor");
    // The same constant names the child, the Ref above and the start of the list path, so the
    // three cannot drift apart.
    b.Child(CellAllStarsTop8::kBoardName, [](TreeBuilder& t) {
        Centred(t, {0, -70}, {660, 440});
        t.Add<PopupAllStarsTop8>();
        t.Ref(&PopupAllStarsTop8::m_PoolGroup, std::string(CellAllStarsTop8::kBoardName) + "/ListMatch");
        // Takes the full path of the list, not the bare child name that the other helpers get.
        VerticalPoolGroupTemplates::ListChild(t, std::string(CellAllStarsTop8::kBoardName) + "/ListMatch",
                                              {0, 0}, {640, 440}, {620, 170},
                                              CellAllStarsTop8::kTemplatePath);
    });
    // The three boards lie at the same place in this frame, and ShowBoxBoard leaves at most one of
    // them active. The frame is 1140 by 460 around boards of 1100 by 440, a margin of 20 at the
    // sides and 10 above and below.
    b.Child("BoxAllStars", [](TreeBuilder& frame) {
        Centred(frame, {0, -70}, {1140, 460});
        frame.Add<engine::Image>();
        BoxBoard<PopupAllStarsTop4>(frame, "AllStarsTop4", 4, "BoxAllStars/");
        BoxBoard<PopupAllStarsTop2>(frame, "AllStarsTop2", 2, "BoxAllStars/");
        BoxBoard<PopupAllStarsFinal>(frame, "AllStarsFinal", 1, "BoxAllStars/");
    });
    b.Child("AllStarBattleResultInfor", [](TreeBuilder& r) {
        Centred(r, {0, -40}, {900, 560});
        AllStarBattleResultInfor::Build(r, "AllStarBattleResultInfor/");
    });
    ButtonChild(b, "ButtonClose", {580, 320}, {64, 64});
    FrameTemplates::BindClick(b, "ButtonClose", &S::ButtonClose);
}

}  // namespace

// The layout is registered under the same path that the scene builder later instantiates. The
// objects are created only when the scene is built.
void AllStarsLeagueScene::RegisterScene() {
    PopupAllStarBetHistory::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, LeagueLayout);
    RegisterLayoutScene(kSceneName, kLayoutPath);
}

// Besides its own layout, this registers the templates of two views used with the bracket, the
// top-eight cell and the bet popup, so that they are known before the scene is built.
void AllStarsResultScene::RegisterScene() {
    CellAllStarsTop8::RegisterTemplate();
    PopupAllStarBet::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, ResultLayout);
    RegisterLayoutScene(kSceneName, kLayoutPath);
}
