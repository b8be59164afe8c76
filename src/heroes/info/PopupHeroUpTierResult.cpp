/*
 * Opens a popup that blanks five stat texts, requests a tier preview for one hero and fills the
 * texts when the reply arrives. ShowUp creates the popup and hands it the hero. LoadUpgradeResult
 * keeps the hero, sends the request and shows the unlocked skill at once, since that comes from
 * the hero model and not from the reply. ProcessKEvent later passes the reply to TierPreview.
 * RegisterTemplate supplies the node tree and the wiring of the fields that these steps write to.
 */
#include "heroes/info/PopupHeroUpTierResult.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "heroes/info/TierPreview.h"
#include "requests/DataSender.h"
#include "shop/store/StoreTemplates.h"
#include "state/models/HeroModel.h"

namespace {
constexpr engine::Vec2 kContentSize{620, 520};
}  // namespace

PopupHeroUpTierResult* PopupHeroUpTierResult::ShowUp(std::shared_ptr<HeroModel> hm) {
    auto* popup = ShowPopup<PopupHeroUpTierResult>(kTemplatePath);
    if (popup) popup->LoadUpgradeResult(std::move(hm));
    return popup;
}

// A null hero leaves the popup open but unfilled, with no request sent. The hero has to be stored
// here because ProcessKEvent drops the preview reply while m_HeroModel is null.
void PopupHeroUpTierResult::LoadUpgradeResult(std::shared_ptr<HeroModel> hm) {
    if (!hm) return;
    m_HeroModel = hm;
    if (m_DataSender) m_DataSender->HeroPreviewUpgradeTier(hm->m_HeroId);
    // The braces fill TierPreview::Texts by position: level, attack, hp, armor, speed. Swapping
    // two entries still compiles but puts a number in the wrong row, and the list in ProcessKEvent
    // has to keep the same order.
    TierPreview::Clear({m_TextLevelNow.get(), m_TextAtkNow.get(), m_TextHpNow.get(), m_TextArmorNow.get(),
                        m_TextSpeedNow.get()});
    TierPreview::ShowSkillUnlock(*hm, m_ButtonSkillUnlock.get(), m_GoBoxSkill.get());
}

void PopupHeroUpTierResult::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == TierPreview::kReplyPreview && m_HeroModel)
        TierPreview::Show({m_TextLevelNow.get(), m_TextAtkNow.get(), m_TextHpNow.get(), m_TextArmorNow.get(),
                           m_TextSpeedNow.get()},
                          *m_HeroModel, data);
}

void PopupHeroUpTierResult::RegisterTemplate() {
    using namespace DialogTemplates;
    using StoreTemplates::Caption;
    RegisterDialog<PopupHeroUpTierResult>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupHeroUpTierResult::m_GoBoxSkill, "Content/BoxSkill")
                .Ref(&PopupHeroUpTierResult::m_ButtonSkillUnlock, "Content/BoxSkill/ButtonSkill");
            // A name feeds both the node paths and the translation key: "Atk" gives
            // Content/RowAtk/TextNow, Content/RowAtk/Label and HERO_LBL_STAT_Atk. The tree builder
            // below repeats the same names, so a renamed row must change in both lists.
            for (auto [field, name] : {std::pair{&PopupHeroUpTierResult::m_TextLevelNow, "Level"},
                                       std::pair{&PopupHeroUpTierResult::m_TextAtkNow, "Atk"},
                                       std::pair{&PopupHeroUpTierResult::m_TextHpNow, "Hp"},
                                       std::pair{&PopupHeroUpTierResult::m_TextArmorNow, "Armor"},
                                       std::pair{&PopupHeroUpTierResult::m_TextSpeedNow, "Speed"}}) {
                const std::string row = std::string("Content/Row") + name;
                b.Ref(field, row + "/TextNow");
                Caption(b, row + "/Label", std::string("HERO_LBL_STAT_") + name);
            }
            Caption(b, "Content/TextTitle", "HERO_LBL_TIER_UP_RESULT_TITLE");
            Caption(b, "Content/ButtonOk/Text", "HERO_BTN_OK");
            FrameTemplates::BindClick(b, "Content/ButtonOk", &PopupHeroUpTierResult::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroUpTierResult::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {500, 40}, 30);
            int i = 0;
            for (const char* name : {"Level", "Atk", "Hp", "Armor", "Speed"}) {
                // Rows are 44 high and step down by 46, so Level sits at 160, Atk at 114 and
                // Speed, with i = 4, at -24.
                const float y = 160.f - 46.f * static_cast<float>(i++);
                c.Child(std::string("Row") + name, [y](engine::TreeBuilder& row) {
                    Centred(row, {0, y}, {560, 44});
                    TextChild(row, "Label", {-140, 0}, {240, 40}, 22);
                    TextChild(row, "TextNow", {140, 0}, {240, 40}, 22);
                });
            }
            c.Child("BoxSkill", [](engine::TreeBuilder& skill) {
                Centred(skill, {0, -110}, {560, 110});
                SkillTemplates::SkillButtonChild(skill, "Content/BoxSkill/ButtonSkill", {0, 0}, "");
            });
            ButtonChild(c, "ButtonOk", {0, -215}, {200, 60}, "Text");
            ButtonChild(c, "ButtonClose", {280, 230}, {56, 56});
        });
}
