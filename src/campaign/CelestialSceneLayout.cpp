// The home island's built-in layout: the scrolled map with the tower, the three tech buildings, the
// pits and the raid zone, the daffodil counter and the island's buttons; and the popups it opens.
#include <string>
#include <string_view>
#include <type_traits>

#include "campaign/CelesMainBuilding.h"
#include "campaign/CelestialScene.h"
#include "campaign/IslandScene.h"
#include "campaign/MineController.h"
#include "campaign/TechBuildingController.h"
#include "campaign/island/PopupAgi.h"
#include "campaign/island/PopupBuyDaffodil.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "campaign/island/PopupMakeBuilding.h"
#include "campaign/island/PopupMenu.h"
#include "campaign/island/PopupMili.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "campaign/island/PopupUpgradeDaffodil.h"
#include "campaign/island/PopupUpgradeMine.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "modes/ModePictures.h"
#include "state/cells/ItemBonusShow.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Paths given to Ref and BindClick start at the layout's root, not at the object being built, so
// everything inside the map needs this prefix. The names in it must match what BuildScrollView
// makes for "Map"; the tower's entry in Layout's click table spells the same path out.
constexpr const char* kContent = "Map/Viewport/Content/";
// The two widths set how far the map scrolls: the content's x goes from 0 at the raid zone to 1136
// - 2400 = -1264 at the home buildings.
constexpr float kMapWidth = 2400.f;
constexpr float kViewWidth = 1136.f;
// The content opens on the home buildings at its right end; (0, 0) shows the raid zone at its left.
constexpr float kHomeX = kViewWidth - kMapWidth;

// A collect bubble: a button named "Progress" with its images.
void Bubble(TreeBuilder& parent, engine::Vec2 position, std::initializer_list<const char*> images) {
    // The object has to keep this name, because Building and Pit refer to it as path + "/Progress"
    // and to its fill as path + "/Progress/Fill".
    parent.Child("Progress", [&](TreeBuilder& bt) {
        Centred(bt, position, {80, 80});
        bt.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); }).Add<engine::Button>();
        // The fill shows how full the store is; the unit icon is set from the mine's kind.
        for (const char* image : images) {
            // The string_view makes this a comparison of text; comparing the const char* values
            // would compare addresses.
            if (std::string_view(image) == "IconDaffodil") {  // what the farm's bubble collects
                ModePictures::Child(bt, image, {0, 0}, {60, 60}, "Images/Island/building_daffodil");
                continue;
            }
            if (std::string_view(image) != "Fill") {
                ImageChild(bt, image, {0, 0}, {60, 60});
                continue;
            }
            bt.Child(image, [](TreeBuilder& i) {
                Centred(i, {0, 0}, {60, 60});
                Faces::Add(i, Faces::kBarFill);
            });
        }
    });
}

// A tech building's widgets at path: icon, empty lot, building, name; the farm adds its bubble.
template <class Controller>
void Building(TreeBuilder& content, const std::string& name, engine::Vec2 position, const char* picture) {
    // The full path from the layout's root, while Child takes the last name alone. For "BuildAgi"
    // it is "Map/Viewport/Content/BuildAgi", and the empty lot is that plus "/Local".
    const std::string path = std::string(kContent) + name;
    content.Child(name, [&](TreeBuilder& b) {
        Centred(b, position, {220, 220});
        b.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        b.Add<engine::Button>();
        b.template Add<Controller>();
        // These refs name children built further down, so a child renamed there must be renamed
        // here as well. m_GoBuilding and m_SkeletonBuilding use the same "Building" object, so
        // hiding the one hides the other.
        b.Ref(&Controller::m_Icon, path + "/Icon")
            .Ref(&Controller::m_Local, path + "/Local")
            .Ref(&Controller::m_GoBuilding, path + "/Building")
            .Ref(&Controller::m_SkeletonBuilding, path + "/Building")
            .Ref(&Controller::m_TextName, path + "/TextName");
        // The icon lies under the building, which covers it: kept clear.
        b.Child("Icon", [](TreeBuilder& i) {
            Centred(i, {0, 0}, {160, 160});
            i.Add<engine::Image>([](engine::Image& image) {
                // The icon takes no ray hits, so it does not catch clicks meant for the building's
                // button.
                image.SetRaycastTarget(false);
                image.SetColor(engine::Color::clear());
            });
        });
        // The empty lot a building goes on.
        b.Child("Local", [](TreeBuilder& i) {
            Centred(i, {0, 0}, {160, 80});
            Faces::Add(i, Faces::kSlot);
        });
        ModePictures::Child(b, "Building", {0, 0}, {200, 200}, picture);
        TextChild(b, "TextName", {0, -120}, {220, 32}, 20);
        // The branch not taken is dropped when the template is instantiated, so
        // TechBuildingController need not have m_Progress, m_FillProgress or m_AnimCollect. A
        // plain if would have to compile both branches for both controllers.
        if constexpr (std::is_same_v<Controller, DaffodilBuildingController>) {
            b.Ref(&Controller::m_Progress, path + "/Progress")
                .Ref(&Controller::m_FillProgress, path + "/Progress/Fill")
                .Ref(&Controller::m_AnimCollect, path + "/AnimCollect");
            Bubble(b, {0, 120}, {"Fill", "IconDaffodil"});
            b.Child("AnimCollect", [](TreeBuilder& a) {
                Centred(a, {0, 0}, {200, 200});
                a.Active(false);
            });
            // The farm has two click targets: the building itself and the collect bubble above it.
            FrameTemplates::BindClick(b, path, &DaffodilBuildingController::DaffodilClick);
            FrameTemplates::BindClick(b, path + "/Progress", &DaffodilBuildingController::GetDaffodil);
        } else {
            // A controller other than the farm's is bound to TechBuildingController's own method,
            // so a new kind with a different click handler needs its own branch.
            FrameTemplates::BindClick(b, path, &TechBuildingController::BuildClick);
        }
    });
}

// The index counts from 0 and sets both the name and the place, so kPits = 6 gives "Pit0" to
// "Pit5".
void Pit(TreeBuilder& pits, int index) {
    const std::string name = "Pit" + std::to_string(index);
    const std::string path = std::string(kContent) + "Pits/" + name;
    pits.Child(name, [&](TreeBuilder& p) {
        // Pits stand 180 apart, from -450 for index 0 to 450 for index 5, which centres six of
        // them on the row and leaves 20 between neighbours. The first offset depends on the count:
        // for n pits it is -90 * (n - 1).
        Centred(p, {-450.f + 180.f * static_cast<float>(index), 0}, {160, 160});
        p.Add<engine::Image>([](engine::Image& i) {
             i.SetColor(engine::Color::clear());
         }).Add<engine::Button>();
        p.Add<MineController>();
        using M = MineController;
        // "IconUnit" and "Fill" lie inside the bubble, "Spine" and "Image" inside "Building", so
        // their paths are one level deeper. Hiding "Progress" or "Building" hides what is in them
        // too.
        p.Ref(&M::m_IconMine, path + "/IconMine")
            .Ref(&M::m_IconUnit, path + "/Progress/IconUnit")
            .Ref(&M::m_FillProgress, path + "/Progress/Fill")
            .Ref(&M::m_GoBuilding, path + "/Building")
            .Ref(&M::m_SpineBuilding, path + "/Building/Spine")
            .Ref(&M::m_ImageBuilding, path + "/Building/Image")
            .Ref(&M::m_Progress, path + "/Progress")
            .Ref(&M::m_Local, path + "/Local")
            .Ref(&M::m_AnimCollect, path + "/AnimCollect")
            .Ref(&M::m_TextName, path + "/TextName")
            .Ref(&M::m_Decor_1, path + "/Decor1")
            .Ref(&M::m_Decor_2, path + "/Decor2");
        ModePictures::Child(p, "IconMine", {0, 0}, {140, 140}, "Images/Island/mine");
        p.Child("Local", [](TreeBuilder& i) {
            Centred(i, {0, 0}, {140, 60});
            Faces::Add(i, Faces::kSlot);
        });
        p.Child("Building", [](TreeBuilder& b) {
            Centred(b, {0, 0}, {160, 160});
            ImageChild(b, "Image", {0, 0}, {160, 160});
            // A pit's building has two forms, a still image and a spine; the image starts active
            // and the spine inactive.
            b.Child("Spine", [](TreeBuilder& s) {
                Centred(s, {0, 0}, {160, 160});
                s.Active(false);
            });
        });
        // These get a place but no picture here, and stay inactive until something switches them
        // on.
        for (const char* decor : {"Decor1", "Decor2", "AnimCollect"})
            p.Child(decor, [](TreeBuilder& d) {
                Centred(d, {0, 0}, {160, 160});
                d.Active(false);
            });
        Bubble(p, {0, 110}, {"Fill", "IconUnit"});
        TextChild(p, "TextName", {0, -110}, {200, 30}, 20);
        FrameTemplates::BindClick(p, path, &MineController::MineClick);
        FrameTemplates::BindClick(p, path + "/Progress", &MineController::CollectClick);
        // Ref fills a single field, but the scene keeps its pits in a vector, so each pit adds
        // itself. The search needs a CelestialScene on an ancestor, which Layout puts on the root.
        // If the scene or the controller is not found, the result is false and the list stays as
        // it was.
        p.Link(path, [](engine::SceneObject* target) {
            auto* scene = target->FindInParents<CelestialScene>();
            auto* mine = target->Get<MineController>();
            if (!scene || !mine) return false;
            scene->m_ListMine.emplace_back(mine);
            return true;
        });
    });
}

void MapContent(TreeBuilder& content) {
    // The content hangs on the viewport's left edge and takes its height, so its x is the scroll
    // position. Starting at -1264 shows the stretch from 1264 to 2400.
    content.Rect({0, 0}, {0, 1}, {0, 0.5f}, {kHomeX, 0}, {kMapWidth, 0});
    const std::string content_(kContent);
    content.Child("MainBuilding", [&content_](TreeBuilder& m) {
        // Positions count from the content's centre, 1200 from its left edge. The tower is thus at
        // 1200 + 650 = 1850, and with the content at -1264 it appears at 586, near the middle of
        // the 1136 wide view.
        Centred(m, {650, 120}, {240, 240});
        m.Add<engine::Image>([](engine::Image& i) {
             i.SetColor(engine::Color::clear());
         }).Add<engine::Button>();
        m.Add<CelesMainBuilding>();
        m.Ref(&CelesMainBuilding::m_SkeletonBuilding, content_ + "MainBuilding/Building")
            .Ref(&CelesMainBuilding::m_TextName, content_ + "MainBuilding/TextName");
        ModePictures::Child(m, "Building", {0, 0}, {240, 240}, "Images/Island/main_tower");
        TextChild(m, "TextName", {0, -140}, {240, 32}, 22);
    });
    // The leftmost home building covers 1290 to 1510 from the content's left edge. With this width
    // its x must stay at 46 or more, or it would reach into the raid zone, which ends at 1136.
    Building<TechBuildingController>(content, "BuildAgi", {200, 120}, "Images/Island/building_agi");
    Building<TechBuildingController>(content, "BuildMili", {420, 120}, "Images/Island/building_mili");
    Building<DaffodilBuildingController>(content, "BuildDaffodil", {900, 120},
                                         "Images/Island/building_daffodil");
    content.Child("Pits", [](TreeBuilder& pits) {
        // The row covers 1280 to 2380 from the content's left edge, so all the pits are in view
        // when the map opens.
        Centred(pits, {630, -170}, {1100, 200});
        for (int i = 0; i < CelestialScene::kPits; ++i) Pit(pits, i);
    });
    // The raid zone, a screen wide at the map's left end: the map's content at (0, 0) shows it.
    content.Child("IslandScene", [&content_](TreeBuilder& zone) {
        zone.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kViewWidth, 0});
        IslandScene::BuildLayout(zone, content_ + "IslandScene/");
    });
}

// Refs and clicks are declared by path before the objects they name are built. Nothing ties the
// two together but the text, so names must agree across this function, MapContent, Building and
// Pit.
void Layout(TreeBuilder& b) {
    // The root is built inactive; the scene function in RegisterScene names it first and then
    // activates it.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<CelestialScene>();
    const std::string content(kContent);
    using S = CelestialScene;
    b.Ref(&S::m_Map, "Map")
        .Ref(&S::m_NumberDaffodil, "GroupDaffodil/TextDaffodil")
        .Ref(&S::m_AGIBuil, content + "BuildAgi")
        .Ref(&S::m_MiliBuild, content + "BuildMili")
        .Ref(&S::m_DaffodilBuild, content + "BuildDaffodil")
        .Ref(&S::m_MainBuilding, content + "MainBuilding")
        .Ref(&S::m_TrfBonus, "TrfBonus")
        .Ref(&S::m_PointBtnBuy, "GroupDaffodil/ButtonAddDaffodil/PointBtnBuy")
        .Ref(&S::contentMap, "Map/Viewport/Content")
        .Ref(&S::m_RaidZone, content + "IslandScene");
    // Pairs an object's path with a scene method that takes no arguments. A new button needs an
    // entry in the table and an object at that path.
    struct Click {
        const char* path;
        void (S::*method)();
    };
    static constexpr Click kClicks[] = {
        {"ButtonBack", &S::BackClick},
        {"Map/Viewport/Content/MainBuilding", &S::TowerClick},
        {"GroupDaffodil/ButtonAddDaffodil", &S::AddDaffodil},
        {"ButtonSmash", &S::SmashClick},
        {"ButtonMoveToEnemy", &S::ButtonMoveToEnemy},
        {"ButtonHelp", &S::HelpClick},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);

    RevealTemplates::BuildScrollView(b, "Map", {0, 0}, {kViewWidth, 640},
                                     RevealTemplates::ScrollAxis::Horizontal, MapContent);
    // From here on the objects are children of the root and not of the map's content, so they stay
    // in place while the map scrolls.
    b.Child("GroupDaffodil", [](TreeBuilder& g) {
        Centred(g, {-300, 280}, {300, 60});
        g.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kTag); });
        TextChild(g, "TextDaffodil", {-30, 0}, {200, 48}, 24);
        g.Child("ButtonAddDaffodil", [](TreeBuilder& bt) {
            Centred(bt, {120, 0}, {48, 48});
            bt.Add<engine::Image>([](engine::Image& i) {
                  Faces::Set(i, Faces::kPlus);
              }).Add<engine::Button>();
            // An empty object that marks the button's centre, reached through m_PointBtnBuy.
            bt.Child("PointBtnBuy", [](TreeBuilder& point) { Centred(point, {0, 0}, {10, 10}); });
        });
    });
    b.Child("TrfBonus", [](TreeBuilder& t) { Centred(t, {0, 100}, {400, 400}); });
    // The last argument names the label child, which BindCaption below looks up as
    // "ButtonBack/Text".
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonSmash", {390, -280}, {160, 60}, "Text");
    FrameTemplates::BindCaption(b, "ButtonBack/Text", "LBL_BACK");
    FrameTemplates::BindCaption(b, "ButtonHelp/Text", "LBL_HELP");
    FrameTemplates::BindCaption(b, "ButtonSmash/Text", "MISC_2_LBL_SMASH");
    // The raid zone lies at the map's left end: an arrow that way.
    b.Child("ButtonMoveToEnemy", [](TreeBuilder& bt) {
        Centred(bt, {520, -280}, {72, 64});
        bt.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); }).Add<engine::Button>();
        bt.Child("Icon", [](TreeBuilder& icon) {
            Centred(icon, {0, 0}, {44, 44});
            Faces::Add(icon, Faces::kArrowLeft);
        });
    });
}

}  // namespace

void CelestialScene::RegisterScene() {
    PopupMakeBuilding::RegisterTemplate();
    PopupMenu::RegisterTemplate();
    PopupUpgradeBuilding::RegisterTemplate();
    PopupAgi::RegisterTemplate();
    PopupMili::RegisterTemplate();
    PopupInfoBuilding::RegisterTemplate();
    PopupUpgradeDaffodil::RegisterTemplate();
    PopupUpgradeMine::RegisterTemplate();
    PopupBuyDaffodil::RegisterTemplate();
    // Paths here start at the label's own root, so "TextName" needs no prefix.
    engine::Templates::Register(kItemBonusShowPath, [](TreeBuilder& item) {
        Centred(item, {0, 0}, {300, 60});
        item.Add<ItemBonusShow>();
        item.Ref(&ItemBonusShow::m_TextName, "TextName");
        TextChild(item, "TextName", {0, 0}, {300, 60}, 24);
    });
    engine::Templates::Register(kLayoutPath, Layout);
    // The function instantiates kLayoutPath, so the layout must be registered by the time the
    // scene opens. If no root comes back, the scene is left empty.
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
