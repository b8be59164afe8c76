#include "guild/war/WarTemplates.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroesLineup.h"
#include "state/cells/ItemCellTemplates.h"

namespace WarTemplates {
namespace {

// The size a hero head's parts are built for.
constexpr float kHeadDesign = 100;

}  // namespace

void LineupChild(engine::TreeBuilder& parent, const std::string& at, const std::string& name,
                 engine::Vec2 position, float headSize) {
    const std::string path = at.empty() ? name : at + "/" + name;
    parent.Child(name, [&](engine::TreeBuilder& row) {
        DialogTemplates::Centred(row, position, {(headSize + 8) * kLineupHeads, headSize});
        row.Add<HeroesLineup>();
        for (int i = 0; i < kLineupHeads; ++i) {
            const std::string head = "Head" + std::to_string(i);
            const std::string headAt = path + "/" + head;
            row.Child(head, [&](engine::TreeBuilder& h) {
                const float x = (static_cast<float>(i) - (kLineupHeads - 1) / 2.f) * (headSize + 8);
                // The head's parts are drawn for a head of kHeadDesign: scaled down to headSize whole, so
                // neighbours keep apart.
                const float scale = headSize / kHeadDesign;
                DialogTemplates::Centred(h, {x, 0}, {kHeadDesign, kHeadDesign});
                h.Scale({scale, scale, 1});
                ItemCellTemplates::BuildHeroHeadView(h, headAt);
                // A hero kept secret reads as a question mark on its head.
                h.Child("HeadHidden", [](engine::TreeBuilder& hidden) {
                    DialogTemplates::Centred(hidden, {0, 0}, {kHeadDesign, kHeadDesign});
                    hidden.Active(false);
                    hidden.Add<engine::Text>([](engine::Text& text) {
                        text.SetText("?");
                        text.SetFontSize(40);
                        text.SetAlignment(engine::TextAnchor::MiddleCenter);
                        text.SetRaycastTarget(false);
                    });
                });
                h.Ref(&HeroHeadUI::m_GoHeadHidden, headAt + "/HeadHidden");
                // A head kept secret is given no picture: its question mark stands on a plain ground.
                h.Link(headAt + "/ImageHead", [](engine::SceneObject* target) {
                    auto* image = target->Get<engine::Image>();
                    if (image) Faces::Set(*image, Faces::kFrameBack);
                    return image != nullptr;
                });
            });
            row.Link(headAt, [](engine::SceneObject* target) {
                auto* lineup = target->FindInParents<HeroesLineup>();
                auto* clickable = target->Get<HeroHeadClickable>();
                if (!lineup || !clickable) return false;
                lineup->m_LstGoHeroHead.emplace_back(clickable);
                return true;
            });
        }
    });
}

}  // namespace WarTemplates
