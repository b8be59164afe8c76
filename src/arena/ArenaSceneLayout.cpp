// The arena hub's built-in layout: five arena boxes, each with its enter button, caption, time and
// description, the last-season buttons of the point arenas, and the back button.
#include <string>

#include "arena/ArenaScene.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// One row of kBoxes. The box number is the index into ArenaScene's per-box arrays, and name is
// both the child's name and the path prefix of its bindings, so it must differ from row to row.
struct BoxLayout {
    ArenaScene::Box box;
    const char* name;
    engine::Vec2 position;
    const char* titleKey;
    void (ArenaScene::*enter)();
    void (ArenaScene::*topLast)();  // null: no last-season button (the newbie forms have none shown)
};

// The two crystal crown forms share a place (one of them shows); both trial forms may show at once.
const BoxLayout kBoxes[] = {
    {ArenaScene::CRYSTAL,
     "BoxCrystalCrown",
     {-420, 20},
     "LBL_ARENA_CRYSTAL_CROWN",
     &ArenaScene::OnButtonDonDauClick,
     &ArenaScene::ButtonTopLastCrystalClick},
    {ArenaScene::CRYSTAL_NEWBIE,
     "BoxCrystalCrownNewbie",
     {-420, 20},
     "LBL_ARENA_CRYSTAL_CROWN_NEWBIE",
     &ArenaScene::OnButtonDonDauNewbieClick,
     nullptr},
    {ArenaScene::TRIAL,
     "BoxTrialOfChampion",
     {-140, 20},
     "LBL_ARENA_TRIAL_OF_CHAMPION",
     &ArenaScene::OnButtonLienDauClick,
     &ArenaScene::ButtonTopLastTrialClick},
    {ArenaScene::TRIAL_NEWBIE,
     "BoxTrialOfNewbie",
     {140, 20},
     "LBL_ARENA_TRIAL_OF_NEWBIE",
     &ArenaScene::OnButtonLienDauNewbieClick,
     nullptr},
    {ArenaScene::ALL_STARS,
     "BoxAllStars",
     {420, 20},
     "LBL_ARENA_ALL_STARS",
     &ArenaScene::OnButtonVoDauClick,
     nullptr},
};

// Stores a found component in the scene's reference and reports whether there was one; a null
// component leaves the field as it was.
template <class T>
bool Wire(T* component, engine::Ref<T>& field) {
    if (!component) return false;
    field = engine::Ref<T>(component);
    return true;
}

// Builds one box in three steps: the nodes, a link that hands their components to the ArenaScene
// above, then the clicks and captions, bound by path. Node names occur in all three, so renaming a
// node means changing its FindChild call and its paths too.
void BuildBox(TreeBuilder& b, const BoxLayout& layout) {
    const std::string root = layout.name;
    b.Child(root, [&layout](TreeBuilder& box) {
        Centred(box, layout.position, {270, 480});
        Faces::Add(box, Faces::kPanel);
        // Two lines: the longer titles (the newbie forms, Vietnamese) wrap.
        TextChild(box, "TextTitle", {0, 200}, {250, 60}, 24);
        TextChild(box, "TextDesc", {0, 90}, {250, 160}, 20);
        TextChild(box, "TextCaption", {0, -20}, {250, 32}, 20);
        TextChild(box, "TextTime", {0, -55}, {250, 36}, 24);
        ButtonChild(box, "ButtonEnter", {0, -130}, {200, 70}, "Text");
        // The button is made under the same condition that guards its bindings at the end of
        // BuildBox; the two tests must stay in step.
        if (layout.topLast) ButtonChild(box, "ButtonTopLast", {0, -205}, {200, 50}, "Text");
        if (layout.box == ArenaScene::CRYSTAL)
            box.Child("RedDotLeague", [](TreeBuilder& dot) {
                Centred(dot, {90, -105}, {24, 24});
                Faces::Add(dot, Faces::kDot);
            });
    });
    // The link lambda takes the box number by value, so it needs nothing of the layout row when it
    // runs.
    const ArenaScene::Box index = layout.box;
    b.Link(root, [index](engine::SceneObject* target) {
        auto* scene = target->FindInParents<ArenaScene>();
        // With no ArenaScene among the parents there is nowhere to store the references, so the
        // link reports false.
        if (!scene) return false;
        scene->m_GoBox[index] = engine::Ref<engine::SceneObject>(target);
        auto text = [target](const char* name) {
            engine::SceneObject* o = target->FindChild(name);
            return o ? o->Get<engine::Text>() : nullptr;
        };
        engine::SceneObject* enter = target->FindChild("ButtonEnter");
        // The test of enter comes first, so a missing button gives false and is not dereferenced.
        bool ok = enter && Wire(enter->Get<engine::Button>(), scene->m_Button[index]);
        // Wire stands left of && so that it runs even when ok is already false: a missing enter
        // button still leaves the caption, time and description wired, and the result stays false.
        ok = Wire(text("TextCaption"), scene->m_TextCaption[index]) && ok;
        ok = Wire(text("TextTime"), scene->m_TextTime[index]) && ok;
        ok = Wire(text("TextDesc"), scene->m_TextDesc[index]) && ok;
        // The last-season button is optional. A box without one, such as a newbie form, leaves its
        // reference unset and does not turn ok to false.
        if (index <= ArenaScene::TRIAL_NEWBIE)
            if (engine::SceneObject* top = target->FindChild("ButtonTopLast"))
                scene->m_GoButtonTopLast[index] = engine::Ref<engine::SceneObject>(top);
        if (index == ArenaScene::CRYSTAL)
            scene->m_GoRedDotLeague = engine::Ref<engine::SceneObject>(target->FindChild("RedDotLeague"));
        return ok;
    });
    FrameTemplates::BindClick(b, root + "/ButtonEnter", layout.enter);
    FrameTemplates::BindCaption(b, root + "/TextTitle", layout.titleKey);
    FrameTemplates::BindCaption(b, root + "/ButtonEnter/Text", "LBL_ARENA_ENTER");
    // Boxes without a last-season handler have no ButtonTopLast node, so the two bindings below
    // must not be reached for them.
    if (!layout.topLast) return;
    FrameTemplates::BindCaption(b, root + "/ButtonTopLast/Text", "LBL_ARENA_TOP_LAST_SEASON");
    FrameTemplates::BindClick(b, root + "/ButtonTopLast", layout.topLast);
}

// Puts ArenaScene on the root before the boxes are added as its children, since each box's link
// looks for it among its parents.
void Layout(TreeBuilder& b) {
    // The root starts inactive; the scene builder in RegisterScene switches it on once the tree is
    // built and named.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<ArenaScene>();
    for (const BoxLayout& layout : kBoxes) BuildBox(b, layout);
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    FrameTemplates::BindClick(b, "ButtonBack", &ArenaScene::ButtonBackClick);
    FrameTemplates::BindCaption(b, "ButtonBack/Text", "LBL_BACK");
}

}  // namespace

// Registers the layout under kLayoutPath and a scene builder that instantiates that same path, so
// the two calls must keep using one key.
void ArenaScene::RegisterScene() {
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        // The name is set before activation, so code that runs when the root becomes active
        // already finds it as "Canvas".
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
