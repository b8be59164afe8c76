// The built-in templates of the special event popup, its panels and the travel board.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/ButtonTabEvent.h"
#include "events/special/PopupSpecialEvent.h"
#include "events/special/SpecialEventPanels.h"
#include "events/travel/NodeControl.h"
#include "events/travel/PanelTravelEvent.h"
#include "events/travel/PathEditor.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "state/cells/ItemBonusShow.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// LoadEventData walks the buttons, not the trips: with two trips the third button is hidden, and a
// trip past the third gets no button.
constexpr int kTrips = 3;
constexpr int kChests = 3;
constexpr int kPathNodes = 11;
// Nodes start at x = -1, so the eleventh stands at -1 + 0.2 * 10 = 1 and the path spans -1 to 1.
// Changing the node count or the spacing alone moves the end of the path.
constexpr float kNodeSpacing = 0.2f;

// Wires the object at path into a list field of the root's C.
template <class C, class T>
void LinkInto(TreeBuilder& b, std::vector<engine::Ref<T>> C::*field, const std::string& path) {
    // Paths are relative to the builder passed in, so the root is taken from b here and its
    // component is looked up only when the link runs.
    engine::SceneObject* root = b.object();
    b.Link(path, [root, field](engine::SceneObject* target) {
        C* owner = root->Get<C>();
        if (!owner) return false;
        // A SceneObject is the target itself, not a component on it. The compile-time branch keeps
        // Get from being instantiated for that type.
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            (owner->*field).emplace_back(target);
        } else {
            // A missing component adds nothing to the list, so a later entry would take its index.
            // Callers link in index order for the same reason.
            T* t = target->Get<T>();
            if (!t) return false;
            (owner->*field).emplace_back(t);
        }
        return true;
    });
}

// A button child whose click calls fn on the root's C.
template <class C>
void ClickTo(TreeBuilder& b, const std::string& path, std::function<void(C&)> fn) {
    engine::SceneObject* root = b.object();
    b.Link(path, [root, fn](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        if (!button) return false;
        // The owner is found once, when the link runs, and tested again at each click, so a click
        // with no owner does nothing.
        engine::Ref<C> owner(root->Get<C>());
        button->onClick.AddListener([owner, fn] {
            if (owner) fn(*owner.get());
        });
        return true;
    });
}

// The bonus line is registered ahead of the board because the board's set-up loads it by path.
void RegisterTravel() {
    engine::Templates::Register(PanelTravelEvent::kItemBonusShowPath, [](TreeBuilder& item) {
        Centred(item, {0, 0}, {300, 60});
        item.Add<ItemBonusShow>();
        item.Ref(&ItemBonusShow::m_TextName, "TextName");
        TextChild(item, "TextName", {0, 0}, {300, 60}, 24);
    });
    // One controller is captured by the board's builder and shared by the boards it builds. Its
    // clips take their names from the constants that PlayCharac is given, so a renamed state must
    // change in both places.
    auto controller = std::make_shared<engine::AnimatorController>(
        "TravelCharacter", std::vector<std::shared_ptr<engine::AnimationClip>>{
                               std::make_shared<engine::AnimationClip>(PanelTravelEvent::ANIM_IDLE, 1.f, true),
                               std::make_shared<engine::AnimationClip>(PanelTravelEvent::ANIM_MOVE, 0.5f, true)});
    engine::Templates::Register(PanelTravelEvent::kTemplatePath, [controller](TreeBuilder& b) {
        using P = PanelTravelEvent;
        // Anchors from corner to corner with a zero size make the panel fill the parent it is put
        // under. The loaded bonus template is what ShowBonus later instantiates.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>().Add<P>([](P& p) {
            p.m_ItemBonusShow = engine::Resources::LoadTemplate(P::kItemBonusShowPath);
        });
        // An empty path means the root itself, which carries the background image. The other paths
        // name children added further down, so renaming a child means changing its path here too.
        b.Ref(&P::m_BgrEvent, "")
            .Ref(&P::m_BgrTrip, "Board")
            .Ref(&P::m_Avatar, "Board/Avatar")
            .Ref(&P::m_ImgItem, "Board/ImgItem")
            .Ref(&P::m_NumberMaterial, "Board/NumberMaterial")
            .Ref(&P::m_Path, "Board/Path")
            .Ref(&P::m_Charac, "Board/Charac")
            .Ref(&P::m_TrfBonus, "Bonus")
            .Ref(&P::m_PanelChooseWay, "PanelChooseWay");
        b.Child("Board", [&](TreeBuilder& board) {
            Centred(board, {0, 0}, {760, 420});
            board.Add<engine::Image>();
            ImageChild(board, "Avatar", {-320, 160}, {72, 72});
            ImageChild(board, "ImgItem", {220, -170}, {40, 40});
            TextChild(board, "NumberMaterial", {270, -170}, {60, 36}, 22);
            board.Child("Path", [](TreeBuilder& path) {
                Centred(path, {0, 0}, {760, 420});
                path.Add<PathEditor>();
                for (int i = 0; i < kPathNodes; ++i)
                    path.Child("Node" + std::to_string(i), [i](TreeBuilder& node) {
                        Centred(node, {-1.f + kNodeSpacing * static_cast<float>(i), 0}, {4, 4});
                        node.Add<NodeControl>([i](NodeControl& n) {
                            // With eleven nodes, numbers 0, 5 and 10 become check points.
                            n.m_TypeNode = i % 5 == 0 ? TYPE_NODE::check_point : TYPE_NODE::nomal;
                        });
                    });
                engine::SceneObject* root = path.object();
                // The link on the empty path reaches the path's own object. It comes after the
                // loop so that the nodes are already there when createPath runs.
                path.Link("", [root](engine::SceneObject*) {
                    if (auto* editor = root->Get<PathEditor>()) editor->createPath();
                    return true;
                });
            });
            board.Child("Charac", [&](TreeBuilder& charac) {
                // Starts at the same x as Node0, the beginning of the path.
                Centred(charac, {-1, 0}, {60, 80});
                charac.Add<engine::Image>();
                // The animator sits on a child, which is why PlayCharac searches the character's
                // children for it.
                charac.Child("Body", [&](TreeBuilder& body) {
                    Centred(body, {0, 0}, {60, 80});
                    body.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
                });
            });
            for (int i = 0; i < kChests; ++i) {
                const std::string name = "Chest" + std::to_string(i);
                board.Child(name, [i](TreeBuilder& chest) {
                    // The three chests stand at x = -200, 0 and 200.
                    Centred(chest, {-200.f + 200.f * static_cast<float>(i), 150}, {72, 72});
                    chest.Add<engine::Image>().Add<engine::Button>();
                    TextChild(chest, "Text", {0, -48}, {140, 28}, 18);
                });
                // Linked through b, not board, because the list belongs to the panel on the root;
                // the path therefore begins with "Board/". The chest's place in m_ListChest and
                // the number given to ChestClick are both i, which is also its index in the trip's
                // reward list.
                LinkInto(b, &P::m_ListChest, "Board/" + name);
                ClickTo<P>(b, "Board/" + name, [i](P& p) { p.ChestClick(i); });
            }
            ButtonChild(board, "ButtonMove", {300, -170}, {120, 56}, "Text");
            ButtonChild(board, "ButtonBack", {-330, -170}, {80, 56}, "Text");
            ButtonChild(board, "ButtonHelp", {330, 170}, {48, 48});
        });
        FrameTemplates::BindClick(b, "Board/ButtonMove", &P::MoveClick);
        FrameTemplates::BindClick(b, "Board/ButtonBack", &P::BackClick);
        FrameTemplates::BindClick(b, "Board/ButtonHelp", &P::HelpClick);
        // ShowBonus adds its lines under this object, and the vertical layout stacks them without
        // positions of their own.
        b.Child("Bonus", [](TreeBuilder& bonus) {
            Centred(bonus, {0, 60}, {300, 300});
            bonus.Add<engine::VerticalLayoutGroup>();
        });
        b.Child("PanelChooseWay", [&](TreeBuilder& choose) {
            Centred(choose, {0, 0}, {760, 420});
            choose.Add<engine::Image>();
            for (int i = 0; i < kTrips; ++i) {
                const std::string name = "ButtonTrip" + std::to_string(i);
                // The buttons stand at x = -240, 0 and 240. No click is bound here: LoadEventData
                // replaces the listeners each time an event is loaded.
                ButtonChild(choose, name, {-240.f + 240.f * static_cast<float>(i), 0}, {200, 260});
                LinkInto(b, &P::m_ListButtonChooses, "PanelChooseWay/" + name);
            }
        });
    });
}

// The day cell is registered before the panel, since the panel's pool group loads it by path.
void RegisterCheckin() {
    engine::Templates::Register(ItemSpecialCheckin::kTemplatePath, [](TreeBuilder& b) {
        // This size must stay equal to the pool group's m_CellSize below, or the cells would
        // overlap or leave gaps.
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {110, 150}).Add<engine::Image>().Add<ItemSpecialCheckin>();
        b.Ref(&ItemSpecialCheckin::m_ImgItem, "ImgItem")
            .Ref(&ItemSpecialCheckin::m_Number, "Number")
            .Ref(&ItemSpecialCheckin::m_Label, "Label")
            .Ref(&ItemSpecialCheckin::m_ImgDone, "ImgDone");
        TextChild(b, "Label", {0, 55}, {100, 28}, 18);
        ImageChild(b, "ImgItem", {0, 0}, {72, 72});
        TextChild(b, "Number", {0, -50}, {100, 28}, 18);
        ImageChild(b, "ImgDone", {30, -30}, {36, 36});
    });
    engine::Templates::Register(PanelSpecialCheckin::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelSpecialCheckin;
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>().Add<P>();
        b.Ref(&P::m_Bgr, "").Ref(&P::m_PoolGroup, "ListDay").Ref(&P::m_ButtonCheckIn, "ButtonCheckIn");
        RevealTemplates::BuildScrollView(
            b, "ListDay", {0, 20}, {740, 170}, RevealTemplates::ScrollAxis::Horizontal,
            [](TreeBuilder& content) { content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}); },
            [](TreeBuilder& view) {
                view.Add<HorizontalPoolGroup>([](HorizontalPoolGroup& g) {
                    // With the 8 spacing, cells in a row start every 118 units: six take 6 * 110 +
                    // 5 * 8 = 700 of the view's 740, and further days need scrolling.
                    g.m_CellSize = {110, 150};
                    g.m_Spacing = {8, 0};
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(ItemSpecialCheckin::kTemplatePath)};
                });
                view.Ref(&HorizontalPoolGroup::m_ScrollRect, "ListDay");
            });
        ButtonChild(b, "ButtonCheckIn", {0, -150}, {200, 64}, "Text");
        FrameTemplates::BindClick(b, "ButtonCheckIn", &P::CheckinClick);
    });
}

void RegisterPack() {
    engine::Templates::Register(PanelSpecialPack::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelSpecialPack;
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>().Add<P>();
        b.Ref(&P::m_Bgr, "").Ref(&P::m_TitleLeft, "TitleLeft").Ref(&P::m_TitleRight, "TitleRight");
        TextChild(b, "TitleLeft", {-190, 180}, {340, 36}, 22);
        TextChild(b, "TitleRight", {190, 180}, {340, 36}, 22);
        for (int i = 0; i < P::kPacks; ++i) {
            const std::string pack = "Pack" + std::to_string(i);
            // Pack0 is centred at -190 and Pack1 at 190, each under the title with the same x.
            const float x = -190.f + 380.f * static_cast<float>(i);
            b.Child(pack, [x, pack](TreeBuilder& p) {
                Centred(p, {x, 0}, {340, 320});
                TextChild(p, "TxtVIPBonus", {0, 120}, {300, 30}, 20);
                TextChild(p, "TxtLimit", {0, 85}, {300, 30}, 18);
                // This path is counted from the template's root, hence the pack prefix, unlike the
                // plain child names given to TextChild and ButtonChild beside it.
                RevealTemplates::BuildScrollView(
                    p, pack + "/ScrollRewards", {0, 0}, {300, 110}, RevealTemplates::ScrollAxis::Horizontal,
                    [](TreeBuilder& content) {
                        // The width starts at 0 because the size fitter sets it from the layout
                        // group's preferred width, so the scroll range follows the number of
                        // reward cells. The height stays fixed at 100.
                        content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 100});
                        content.Add<engine::HorizontalLayoutGroup>(
                            [](engine::HorizontalLayoutGroup& g) { g.SetSpacing(6); });
                        content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                            f.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                        });
                    });
                ButtonChild(p, "ButtonBuy", {0, -110}, {200, 64}, "TxtCost");
            });
            // Each pass links one entry into each of the six lists, so the index given to
            // ButtonActionClick picks the right text, limit, cost and cells.
            LinkInto(b, &P::m_TxtVIPBonus, pack + "/TxtVIPBonus");
            LinkInto(b, &P::m_TxtLimit, pack + "/TxtLimit");
            LinkInto(b, &P::m_TxtCost, pack + "/ButtonBuy/TxtCost");
            // Viewport and Content are made by BuildScrollView, so this path depends on the names
            // used there.
            LinkInto(b, &P::m_TfRewards, pack + "/ScrollRewards/Viewport/Content");
            LinkInto(b, &P::m_ScrollRect, pack + "/ScrollRewards");
            LinkInto(b, &P::m_Buttons, pack + "/ButtonBuy");
            ClickTo<P>(b, pack + "/ButtonBuy", [i](P& p) { p.ButtonActionClick(i); });
        }
    });
}

}  // namespace

// Registers the panels along with the popup, so one call makes the whole tree of templates
// available by path.
void PopupSpecialEvent::RegisterTemplates() {
    RegisterTravel();
    RegisterCheckin();
    RegisterPack();
    // The first builder works on the dialog's root and the second on its Content child, so what
    // the second calls "Bgr0" is "Content/Bgr0" to the first.
    RegisterDialog<PopupSpecialEvent>(
        kTemplatePath, {1100, 640},
        [](TreeBuilder& b) {
            b.Ref(&PopupSpecialEvent::m_Bgr_0, "Content/Bgr0")
                .Ref(&PopupSpecialEvent::m_Bgr_1, "Content/Bgr1")
                .Ref(&PopupSpecialEvent::m_ImgTitle, "Content/ImgTitle")
                .Ref(&PopupSpecialEvent::m_TitleEvent, "Content/TitleEvent")
                .Ref(&PopupSpecialEvent::m_TimeCountDown, "Content/TimeCountDown")
                .Ref(&PopupSpecialEvent::m_PanelContent, "Content/PanelContent")
                .Ref(&PopupSpecialEvent::m_GoScrollTabContent, "Content/ListEvent");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSpecialEvent::ClosePopup);
        },
        [](TreeBuilder& c) {
            ImageChild(c, "Bgr0", {0, 0}, {1100, 640});
            ImageChild(c, "Bgr1", {130, -20}, {800, 560});
            ImageChild(c, "ImgTitle", {0, 290}, {420, 72});
            TextChild(c, "TitleEvent", {0, 290}, {420, 48}, 28);
            TextChild(c, "TimeCountDown", {380, 250}, {300, 32}, 20);
            // The list's path is given from the dialog's root even though c is already Content.
            // The tab cells are 220 by 90 in a list 230 wide, which leaves room for one column.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListEvent", {-420, -20}, {230, 540}, {220, 90},
                                                  ButtonTabEvent::kTemplatePath);
            c.Child("PanelContent", [](TreeBuilder& p) { Centred(p, {130, -20}, {780, 460}); });
            ButtonChild(c, "ButtonClose", {530, 300}, {56, 56});
        });
}
