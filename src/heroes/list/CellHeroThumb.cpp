/*
 * Fills one hero cell from a HeroModel and builds the widgets that the filling writes to. Build
 * adds the component and its children and wires the Refs by path; a screen then passes a hero and
 * a display mode to SetHeroModel and sets a callback, and a tap on the cell or on its portrait
 * hands the stored hero to that callback. The same Build serves the standalone template and a cell
 * nested in another layout, which differ in the path prefix they pass.
 */
#include "heroes/list/CellHeroThumb.h"

#include <tuple>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Outline.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroStars.h"
#include "heroes/PartCatUtilNew.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// This helper and the two after it skip a widget that is not wired, so a cell without
// m_TextStamina, which Build does not wire, still gets the rest of its fields.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<const engine::Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void Show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->sceneObject()->SetActive(on);
}

// A hero of the player with the key at that star.
bool PlayerOwns(int heroKey, int star) {
    // Key and star must both match: a player holding key 7 at star 3 does not own the dictionary's
    // key 7 at star 5.
    for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel)
        if (hero && hero->m_HeroKey == heroKey && hero->m_Star == star) return true;
    return false;
}

}  // namespace

void CellHeroThumb::SetHeroModel(std::shared_ptr<HeroModel> hm, int mode) {
    // Stored before the null test, so after a null fill a click passes null on;
    // HeroListNewScene::OnHeroHeadClick returns on it.
    m_HeroModel = hm;
    if (!hm) return;
    SetText(m_TextName, hm->m_HeroName);
    if (m_TextName) {
        const engine::Color outline = ResourceHelper::LoadHeroNameBorderSprite(hm->m_Faction);
        for (engine::Outline* effect : m_TextName->sceneObject()->GetAll<engine::Outline>())
            effect->SetEffectColor(outline);
    }
    SetText(m_TextLevel, std::to_string(hm->m_Level));
    SetText(m_TextStamina, std::to_string(hm->m_Stamina));

    SetSprite(m_ImageThumb, PartCatUtilNew::Instance().GetCatThumbSprite(*hm));
    SetSprite(m_ImageClass, ResourceHelper::LoadClassSprite(hm->m_Class));
    if (m_HeroStar) m_HeroStar->SetStarNew(hm->m_Star);

    // While IsSummitingStore is set the icon stays hidden even for an NFT hero.
    const bool nft = !StaticData::IsSummitingStore && hm->m_IsHeroNFT;
    Show(m_ImageNFT, nft);
    if (nft) SetSprite(m_ImageNFT, Utils::LoadSprite("HeroInfo2", "icon_nft"));

    SetSprite(m_ImageFame, ResourceHelper::LoadHeroBgrCellSprite(hm->m_Faction));
    SetSprite(m_ImgBorder, ResourceHelper::LoadHeroBorderCellSprite(hm->m_Faction));

    // Both marks are set for either result, so a cell reused for an owned hero loses them. Outside
    // the dictionary the mode test fails first and the inventory is not searched.
    const bool unowned = mode == MODE_HERO_DICTIONARY && !PlayerOwns(hm->m_HeroKey, hm->m_Star);
    Show(m_FameCheck, unowned);
    Show(m_FactionCheck, unowned);
}

void CellHeroThumb::OnClick() {
    if (m_ClickCb) m_ClickCb(m_HeroModel);
}

void CellHeroThumb::OnClickHero() {
    if (m_ClickCb) m_ClickCb(m_HeroModel);
}

void CellHeroThumb::SetCheck(bool check) {
    if (m_GoTick) m_GoTick->SetActive(check);
}

void CellHeroThumb::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<engine::Button>().Add<CellHeroThumb>();
    ImageChild(b, "ImageFame", {0, 10}, {100, 110});
    // The portrait has a button of its own on top of the root's; they are bound separately at the
    // end, to OnClickHero and OnClick.
    b.Child("ImageThumb", [](engine::TreeBuilder& t) {
        Centred(t, {0, 12}, {96, 96});
        t.Add<engine::Image>().Add<engine::Button>();
    });
    ImageChild(b, "ImgBorder", {0, 10}, {104, 114});
    ImageChild(b, "ImageClass", {-36, 52}, {26, 26});
    ImageChild(b, "ImageNFT", {36, 52}, {26, 26});
    TextChild(b, "TextLevel", {32, -28}, {50, 24}, 16);
    b.Child("TextName", [](engine::TreeBuilder& n) {
        Centred(n, {0, -52}, {110, 22});
        n.Add<engine::Text>([](engine::Text& text) {
             text.SetFontSize(14);
             text.SetAlignment(engine::TextAnchor::MiddleCenter);
             text.SetRaycastTarget(false);
         }).Add<engine::Outline>();
    });
    HeroStars::Build(b, path, {0, -34}, 14);
    // The two marks of a dictionary hero the player lacks at that star.
    for (auto [name, face, y, side] : {std::tuple{"FameCheck", Faces::kVeil, 10.f, engine::Vec2{100, 110}},
                                       std::tuple{"FactionCheck", Faces::kLock, 52.f, engine::Vec2{30, 30}}})
        b.Child(name, [&, face = face, y = y, side = side](engine::TreeBuilder& mark) {
            Centred(mark, {0, y}, side);
            Faces::Add(mark, face);
        });
    // Shown only when a screen ticks the cell.
    b.Child("Tick", [](engine::TreeBuilder& t) {
        Centred(t, {0, 10}, {48, 48});
        t.Active(false);
        Faces::Add(t, Faces::kCheck);
    });
    // Refs are looked up from the template root, hence the prefix: with path "CellHeroThumb/" the
    // portrait is "CellHeroThumb/ImageThumb", with an empty path just "ImageThumb".
    b.Ref(&CellHeroThumb::m_ImageFame, path + "ImageFame")
        .Ref(&CellHeroThumb::m_ImageThumb, path + "ImageThumb")
        .Ref(&CellHeroThumb::m_ImgBorder, path + "ImgBorder")
        .Ref(&CellHeroThumb::m_ImageClass, path + "ImageClass")
        .Ref(&CellHeroThumb::m_ImageNFT, path + "ImageNFT")
        .Ref(&CellHeroThumb::m_TextLevel, path + "TextLevel")
        .Ref(&CellHeroThumb::m_TextName, path + "TextName")
        .Ref(&CellHeroThumb::m_HeroStar, path + "Stars")
        .Ref(&CellHeroThumb::m_FameCheck, path + "FameCheck")
        .Ref(&CellHeroThumb::m_FactionCheck, path + "FactionCheck")
        .Ref(&CellHeroThumb::m_GoTick, path + "Tick");
    // The root's own path has no trailing slash: "CellHeroThumb/" gives "CellHeroThumb", and an
    // empty path stays empty.
    const std::string root = path.empty() ? "" : path.substr(0, path.size() - 1);
    FrameTemplates::BindClick(b, root, &CellHeroThumb::OnClick);
    FrameTemplates::BindClick(b, path + "ImageThumb", &CellHeroThumb::OnClickHero);
}

void CellHeroThumb::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The 120 by 150 size matches the grid's m_CellSize in HeroListNewScene; change them
        // together.
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {120, 150});
        Build(b, "");
    });
}
