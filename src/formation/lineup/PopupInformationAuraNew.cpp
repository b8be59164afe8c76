/*
 * Explains the faction bonus of a line-up and highlights the one row that applies to it. ShowPopup
 * creates the popup and passes the factions to LoadData, which feeds the icon strip and asks RowOf
 * for the row; RowOf in turn rests on the count from AuraOf. The row number ties everything
 * together: it is the index in lstContent, the number in the node name and the suffix of the text
 * key, so all three must change together. The popup closes by its button or by an event from the
 * UI event controller.
 */
#include "formation/lineup/PopupInformationAuraNew.h"

#include <algorithm>
#include <array>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/lineup/AuraNew.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"

namespace {

// RowOf returns 0 to 4, so five rows cover each result it can give.
constexpr int kRows = 5;
constexpr int kSlots = 6;

}  // namespace

// LIGHT heroes count towards whichever other faction has the most members. Three ABYSS, two FOREST
// and one LIGHT give 3 + 1 = 4; six LIGHT give 0 + 6 = 6. An empty list gives 0, and UNKNOWN is
// never counted.
int PopupInformationAuraNew::AuraOf(const std::vector<HeroFaction>& factions) {
    const auto countOf = [&](HeroFaction f) {
        return static_cast<int>(std::count(factions.begin(), factions.end(), f));
    };
    const std::array others = {countOf(HeroFaction::ABYSS), countOf(HeroFaction::FOREST),
                               countOf(HeroFaction::FORTRESS), countOf(HeroFaction::SHADOW),
                               countOf(HeroFaction::DARK)};
    return *std::max_element(others.begin(), others.end()) + countOf(HeroFaction::LIGHT);
}

// Totals of 3, 5 and 6 each have one row, while 4 is split over two. A total below 3 has no row
// and gives -1, which callers must check before indexing.
int PopupInformationAuraNew::RowOf(const std::vector<HeroFaction>& factions) {
    const auto countOf = [&](HeroFaction f) {
        return static_cast<int>(std::count(factions.begin(), factions.end(), f));
    };
    switch (AuraOf(factions)) {
        case 3:
            return 0;
        case 4: {
            // At a total of 4, a faction other than LIGHT with exactly two heroes selects row 2.
            // Four ABYSS with two FOREST land there; four ABYSS with one FOREST and one DARK find
            // no pair and take row 1.
            for (HeroFaction f : {HeroFaction::ABYSS, HeroFaction::FOREST, HeroFaction::FORTRESS,
                                  HeroFaction::SHADOW, HeroFaction::DARK})
                if (countOf(f) == 2) return 2;
            return 1;
        }
        case 5:
            return 3;
        case 6:
            return 4;
        default:
            return -1;
    }
}

// Gives null when the prefab cannot be created or carries no such component, so the caller has to
// test the result before setting a callback on it.
PopupInformationAuraNew* PopupInformationAuraNew::ShowPopup(const std::vector<HeroFaction>& lstHeroFaction,
                                                            int count) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvasNew());
    auto* popup = go ? go->Get<PopupInformationAuraNew>() : nullptr;
    if (popup) popup->LoadData(lstHeroFaction, count);
    return popup;
}

void PopupInformationAuraNew::Start() {
    BasePopup::Start();
    R7UIEventController::Instance().RegisterHandler(this);
}

// Undoes the registration made in Start. The controller was handed this object's address and must
// not be left with it after the object is destroyed.
void PopupInformationAuraNew::OnDestroy() {
    R7UIEventController::Instance().RemoveHandler(this);
    BasePopup::OnDestroy();
}

void PopupInformationAuraNew::LoadData(const std::vector<HeroFaction>& lstHeroFaction, int count) {
    // The strip gets the full list with its empty slots, so the entries keep their positions.
    if (m_AuraNew) m_AuraNew->SetData(lstHeroFaction, count);
    // A copy without the empty slots: the opener's list keeps its six entries.
    std::vector<HeroFaction> heroes;
    std::copy_if(lstHeroFaction.begin(), lstHeroFaction.end(), std::back_inserter(heroes),
                 [](HeroFaction f) { return f != HeroFaction::UNKNOWN; });
    const int row = RowOf(heroes);
    // No row is coloured when the total earns none or the row's node is missing. A highlight is
    // never taken back here, so the method expects a freshly created popup whose rows still have
    // their normal colour.
    if (row < 0 || row >= static_cast<int>(lstContent.size()) || !lstContent[row]) return;
    if (auto* text = lstContent[row]->Get<engine::Text>()) text->SetColor(kHighlight);
}

void PopupInformationAuraNew::ClosePopup() {
    BasePopup::ClosePopup();
    if (callback) callback();
}

// Destroys the node directly instead of going through ClosePopup, so closing by this event does
// not run the callback.
void PopupInformationAuraNew::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId == R7EventId::CLOSE_AURA_NEW) engine::Destroy(sceneObject());
}

void PopupInformationAuraNew::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupInformationAuraNew>(
        kTemplatePath, {640, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupInformationAuraNew::m_AuraNew, "Content/AuraNew");
            // Rows are linked in ascending order because lstContent is indexed with RowOf's
            // result; the row for 0 has to be pushed first.
            for (int row = 0; row < kRows; ++row)
                b.Link("Content/Row" + std::to_string(row),
                       [owner = b.object()](engine::SceneObject* target) {
                           auto* popup = owner->Get<PopupInformationAuraNew>();
                           if (!popup) return false;
                           popup->lstContent.emplace_back(target);
                           return true;
                       });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupInformationAuraNew::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            c.Child("AuraNew", [](engine::TreeBuilder& a) {
                a.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 190}, {420, 64});
                a.Add<AuraNew>();
                for (int i = 0; i < kSlots; ++i) {
                    const std::string name = "Faction" + std::to_string(i);
                    // Centres go from -175 to 175 in steps of 70. Icons 56 wide leave 14 between
                    // them, and the outer edges at 203 fit the strip's half width of 210.
                    ImageChild(a, name, {-175 + i * 70.f, 0}, {56, 56});
                    a.Link("Content/AuraNew/" + name, [owner = a.object()](engine::SceneObject* target) {
                        auto* box = owner->Get<AuraNew>();
                        auto* image = target->Get<engine::Image>();
                        if (!box || !image) return false;
                        box->lstFaction.emplace_back(image);
                        return true;
                    });
                }
            });
            for (int row = 0; row < kRows; ++row) {
                const std::string name = "Row" + std::to_string(row);
                // Rows sit at y = 110, 54, -2, -58 and -114; a height of 50 at a step of 56 leaves
                // 6 between them.
                TextChild(c, name, {0, 110 - row * 56.f}, {580, 50}, 20);
                c.Link("Content/" + name, [row](engine::SceneObject* target) {
                    if (auto* text = target->Get<engine::Text>())
                        text->SetText(I2LanguagesHelper::GetTranslation("AURA_ROW_" + std::to_string(row)));
                    return true;
                });
            }
            ButtonChild(c, "ButtonClose", {290, 230}, {56, 56}, "TextClose");
            c.Link("Content/ButtonClose/TextClose", [](engine::SceneObject* target) {
                // At a size that fits the small button whole in both languages.
                if (auto* text = target->Get<engine::Text>()) {
                    text->SetText(I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
                    text->SetFontSize(18);
                }
                return true;
            });
        });
}
