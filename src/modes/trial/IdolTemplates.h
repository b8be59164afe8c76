/*
 * Builds one dialog layout for both idols and ties it to the popup class T. RegisterDialog takes
 * two builders: the first links fields, clicks and captions by path, the second creates the
 * children those paths name. The two must be changed together, since a path is only a string and
 * the compiler can't notice a mismatch.
 */
#pragma once
// The built-in template of the revival and healing idols: the badge line, the price, the hero grid of
// cellPath cells, the no-hero notice and the action button.
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "items/ItemTemplates.h"
#include "modes/ModePictures.h"

namespace IdolTemplates {

// Used to build the grid and to link both scrollView and m_PoolGrid, so those two fields refer to
// the same object.
inline constexpr const char* kGrid = "Content/ScrollView";
// The trial badge the idols take as their price.
inline constexpr const char* kBadgePicture = "Images/BraveTrial/badge";

// The button and fee fields come as pointers to members because each idol names them differently.
// The other fields and the click methods are used by name, so T has to declare them exactly as
// written here.
template <class T>
void RegisterHeroIdol(const std::string& path, const std::string& cellPath,
                      engine::Ref<engine::SceneObject> T::*button, engine::Ref<engine::Text> T::*fee,
                      const char* title, const char* action) {
    using namespace DialogTemplates;
    // The builders capture by value. That copies cellPath as a string, but title and action only
    // as pointers, so their text must live as long as the builders do, as a literal does.
    RegisterDialog<T>(
        path, {760, 560},
        [=](engine::TreeBuilder& b) {
            // Paths start at the dialog's root, hence the "Content/" prefix that the child names
            // below don't carry. The two ImageCoin children differ only by their parent, so each
            // needs its full path.
            b.Ref(&T::m_ImgCoin, "Content/GroupPrice/ImageCoin")
                .Ref(&T::m_ImgCoinButton, "Content/ButtonAction/ImageCoin")
                .Ref(button, "Content/ButtonAction")
                .Ref(&T::notifyNoHero, "Content/NotifyNoHero")
                .Ref(&T::scrollView, kGrid)
                .Ref(&T::m_PoolGrid, kGrid)
                .Ref(&T::badgeNumber, "Content/GroupBadge/TextNumber")
                .Ref(fee, "Content/GroupPrice/TextFee");
            FrameTemplates::BindClick(b, "Content/ButtonAction", &T::OnClickHead);
            FrameTemplates::BindClick(b, "Content/GroupBadge/ButtonAdd", &T::ClickButtonAddBadge);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &T::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", title);
            FrameTemplates::BindCaption(b, "Content/ButtonAction/Text", action);
        },
        [=](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 250}, {500, 44}, 30);
            // The badge count stands to the left and the price to the right, 200 from the centre
            // on the same height.
            c.Child("GroupBadge", [](engine::TreeBuilder& g) {
                Centred(g, {-200, 190}, {280, 56});
                ModePictures::Child(g, "ImageBadge", {-80, 0}, {48, 48}, kBadgePicture);
                TextChild(g, "TextNumber", {0, 0}, {120, 40}, 26);
                g.Child("ButtonAdd", [](engine::TreeBuilder& bt) {
                    Centred(bt, {90, 0}, {48, 48});
                    bt.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPlus); });
                    bt.Add<engine::Button>();
                });
            });
            c.Child("GroupPrice", [](engine::TreeBuilder& g) {
                Centred(g, {200, 190}, {240, 56});
                ImageChild(g, "ImageCoin", {-60, 0}, {48, 48});
                TextChild(g, "TextFee", {20, 0}, {120, 40}, 26);
            });
            // The grid and the notice below share the centre {0, -10}; they don't overlap because
            // IdolHeroList::Draw shows one and hides the other.
            ItemTemplates::BuildItemGrid(c, kGrid, {0, -10}, {700, 320}, cellPath, 5);
            TextChild(c, "NotifyNoHero", {0, -10}, {600, 60}, 26);
            c.Child("ButtonAction", [](engine::TreeBuilder& bt) {
                Centred(bt, {0, -230}, {240, 64});
                // The Button belongs to the parent object, while its coin and caption are children
                // with paths of their own.
                bt.Add<engine::Image>().Add<engine::Button>();
                ImageChild(bt, "ImageCoin", {-80, 0}, {40, 40});
                TextChild(bt, "Text", {20, 0}, {160, 50}, 24);
            });
            ButtonChild(c, "ButtonClose", {350, 250}, {56, 56});
        });
}

}  // namespace IdolTemplates
