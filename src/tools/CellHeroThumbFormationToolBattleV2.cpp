/*
 * Builds the thumb cell of the tools' hero lists and gives it a remove button. One generic builder
 * lays out the tree and links the references for two cell classes, so both prefabs stay alike
 * except for their component and path. The cell's owner sets a handler and switches the button
 * with RemoveOn; a press then comes back through RemoveClick with the hero the thumb holds.
 */
#include "tools/CellHeroThumbFormationToolBattleV2.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroThumbUI.h"

void CellHeroThumbFormationToolBattleV2::RemoveOn(bool removeOn) {
    if (m_GoRemove) m_GoRemove->SetActive(removeOn);
}

// Does nothing until a handler has been set and the thumb reference is linked. The hero pointer is
// passed on as it is, so the handler gets null when the thumb holds no hero.
void CellHeroThumbFormationToolBattleV2::RemoveClick() {
    if (remove && m_HeroThumbClickAble) remove(m_HeroThumbClickAble->m_HeroModel);
}

namespace {

// A mark over the thumb, hidden until the thumb or the cell shows it.
void HiddenMark(engine::TreeBuilder& parent, const char* name) {
    parent.Child(name, [](engine::TreeBuilder& m) {
        DialogTemplates::Centred(m, {0, 10}, {48, 48});
        // Without this the mark would take the press meant for the thumb's button beneath it.
        m.Active(false).Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
    });
}

template <class Cell>
void RegisterCell(const char* path) {
    using namespace DialogTemplates;
    engine::Templates::Register(path, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {120, 150});
        b.Add<Cell>();
        b.Child("Thumb", [](engine::TreeBuilder& t) {
            Centred(t, {0, 10}, {110, 130});
            t.Add<engine::Image>().Add<engine::Button>().Add<HeroThumbUI>().Add<HeroThumbClickAble>();
            ImageChild(t, "ImageThumb", {0, 0}, {100, 120});
            TextChild(t, "TextLevel", {-30, 50}, {50, 24}, 18);
            TextChild(t, "TextName", {0, -50}, {110, 24}, 16);
            TextChild(t, "TextStamina", {30, 50}, {50, 24}, 18);
            ImageChild(t, "NFT", {40, -30}, {24, 24});
            for (const char* mark : {"ThumbCheck", "ThumbLock", "ThumbDeath"}) HiddenMark(t, mark);
            // Paths run from the template's root even inside the child's builder, hence the
            // "Thumb/" prefix.
            t.Ref(&HeroThumbClickAble::m_HeroThumbUI, "Thumb")
                .Ref(&HeroThumbUI::m_ImgThumbHero, "Thumb/ImageThumb")
                .Ref(&HeroThumbUI::m_TxtLevel, "Thumb/TextLevel")
                .Ref(&HeroThumbUI::m_TxtHeroName, "Thumb/TextName")
                .Ref(&HeroThumbUI::m_TxtStamina, "Thumb/TextStamina")
                .Ref(&HeroThumbUI::m_GoNFTIcon, "Thumb/NFT")
                .Ref(&HeroThumbUI::m_GoCheck, "Thumb/ThumbCheck")
                .Ref(&HeroThumbUI::m_GoLock, "Thumb/ThumbLock")
                .Ref(&HeroThumbUI::m_GoDeath, "Thumb/ThumbDeath");
            FrameTemplates::BindClick(t, "Thumb", &HeroThumbClickAble::OnHeroClick);
        });
        b.Child("CheckTeam", [](engine::TreeBuilder& c) {
            Centred(c, {-40, 55}, {36, 36});
            TextChild(c, "TextTeamIndex", {0, 0}, {36, 36}, 20);
        });
        HiddenMark(b, "Check");
        HiddenMark(b, "Lock");
        ButtonChild(b, "ButtonRemove", {40, 55}, {40, 40});
        b.Ref(&Cell::m_HeroThumbClickAble, "Thumb")
            .Ref(&Cell::m_TxtTeamIndex, "CheckTeam/TextTeamIndex")
            .Ref(&Cell::m_GoCheckTeam, "CheckTeam")
            .Ref(&Cell::m_GoCheck, "Check")
            .Ref(&Cell::m_GoLock, "Lock")
            .Ref(&Cell::m_GoRemove, "ButtonRemove");
        // One method pointer serves both cells, since the older cell derives from the V2 class and
        // inherits RemoveClick.
        FrameTemplates::BindClick(b, "ButtonRemove", &CellHeroThumbFormationToolBattleV2::RemoveClick);
    });
}

}  // namespace

void CellHeroThumbFormationToolBattleV2::RegisterTemplate() {
    RegisterCell<CellHeroThumbFormationToolBattleV2>(kTemplatePath);
}
// kTemplatePath is this class's own constant here and hides the base's. Without this method a call
// on the older cell would reach the base's and register the V2 path again.
void CellHeroThumbFormationToolBattle::RegisterTemplate() {
    RegisterCell<CellHeroThumbFormationToolBattle>(kTemplatePath);
}
