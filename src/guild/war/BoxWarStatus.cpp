/*
 * Builds the nodes of the war box and fills them from a GuildWarData. Build ties the component's
 * references to node paths and adds the children those paths name; SetStatus later writes through
 * these references. The star and attack groups are built inactive and are shown by SetStatus, so
 * their figures stay hidden until there is data for them.
 */
#include "guild/war/BoxWarStatus.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/UtilsScene.h"
#include "guild/war/GuildWarData.h"

namespace {

// The flag number completes the sprite name: flag 3 loads "guild_flag_3" from the "GuildFlag"
// atlas. An unbound image loads nothing.
void SetFlag(const engine::Ref<engine::Image>& image, int flag) {
    if (image)
        image->SetSprite(
            Utils::LoadSprite(BoxWarStatus::kFlagAtlas, BoxWarStatus::kFlagPrefix + std::to_string(flag)));
}

// "won/max" and the bar; a total of 0 or less shows an empty bar.
void SetStars(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& bar, int won,
              int max) {
    if (text) text->SetText(std::to_string(won) + "/" + std::to_string(max));
    // Both counts are cast before dividing: 15 of 45 stars fills about 0.33 of the bar, where an
    // integer division would give 0. The test on max also keeps a zero from becoming the divisor.
    if (bar) bar->SetFillAmount(max > 0 ? static_cast<float>(won) / static_cast<float>(max) : 0.f);
}

void SetAttacks(const engine::Ref<engine::Text>& text, int made, int total) {
    if (text) text->SetText(std::to_string(made) + "/" + std::to_string(total));
}

}  // namespace

void BoxWarStatus::SetStatus(const GuildWarData& warData, int warStatus) {
    engine::Debug::Log("------ War status:" + std::to_string(warStatus));
    PlayerText::SetPlain(m_TextNameAlly.get(), warData.m_ClanNameAlly);
    PlayerText::SetPlain(m_TextNameEnemy.get(), warData.m_ClanNameEnemy);
    SetFlag(m_ImageFlagAlly, warData.m_GuildFlagAlly);
    SetFlag(m_ImageFlagEnemy, warData.m_GuildFlagEnemy);
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(warData.m_TimeCountdown);
    SetStars(m_TextStarAlly, m_BarStarAlly, warData.m_NumStarAlly, warData.m_MaxStarAlly);
    SetStars(m_TextStarEnemy, m_BarStarEnemy, warData.m_NumStarEnemy, warData.m_MaxStarEnemy);
    SetAttacks(m_TextAttackAlly, warData.m_NumAttackAlly, warData.m_TotalAttackAlly);
    SetAttacks(m_TextAttackEnemy, warData.m_NumAttackEnemy, warData.m_TotalAttackEnemy);
    // Shown last, once the texts and bars hold this war's figures, so the groups do not appear
    // with their template contents.
    if (m_GroupStar) m_GroupStar->SetActive(true);
    if (m_GroupAttack) m_GroupAttack->SetActive(true);
}

// Two kinds of name are used here. Ref and Link take the full path from the template root, so they
// carry the prefix; Child takes a name relative to its builder. With path "Box/", the child
// "TextNameAlly" is referenced as "Box/TextNameAlly". A prefix that is not empty therefore has to
// end in a slash.
void BoxWarStatus::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    // These paths must match the child names given below, including the GroupStar and GroupAttack
    // levels. Rename a child and its reference together.
    b.Ref(&BoxWarStatus::m_TextNameAlly, path + "TextNameAlly")
        .Ref(&BoxWarStatus::m_TextNameEnemy, path + "TextNameEnemy")
        .Ref(&BoxWarStatus::m_ImageFlagAlly, path + "ImageFlagAlly")
        .Ref(&BoxWarStatus::m_ImageFlagEnemy, path + "ImageFlagEnemy")
        .Ref(&BoxWarStatus::m_TextCountdown, path + "TextCountdown")
        .Ref(&BoxWarStatus::m_TextStarAlly, path + "GroupStar/TextStarAlly")
        .Ref(&BoxWarStatus::m_TextStarEnemy, path + "GroupStar/TextStarEnemy")
        .Ref(&BoxWarStatus::m_BarStarAlly, path + "GroupStar/BarStarAlly")
        .Ref(&BoxWarStatus::m_BarStarEnemy, path + "GroupStar/BarStarEnemy")
        .Ref(&BoxWarStatus::m_TextAttackAlly, path + "GroupAttack/TextAttackAlly")
        .Ref(&BoxWarStatus::m_TextAttackEnemy, path + "GroupAttack/TextAttackEnemy")
        .Ref(&BoxWarStatus::m_GroupStar, path + "GroupStar")
        .Ref(&BoxWarStatus::m_GroupAttack, path + "GroupAttack");
    // The box is mirrored around x = 0: the ally's parts have negative x, the enemy's the same
    // distance on the positive side.
    TextChild(b, "TextNameAlly", {-300, 30}, {280, 36}, 26);
    TextChild(b, "TextNameEnemy", {300, 30}, {280, 36}, 26);
    ImageChild(b, "ImageFlagAlly", {-480, 0}, {70, 80});
    ImageChild(b, "ImageFlagEnemy", {480, 0}, {70, 80});
    b.Child("TextCountdown", [](engine::TreeBuilder& t) {
        Centred(t, {0, 30}, {200, 36});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(24);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
        t.Add<TextCountdown>();
    });
    // The countdown writes to a Text that sits on its own node, and this link hands it over. It is
    // declared after the child that adds both components, and returns false when the countdown is
    // not there.
    b.Link(path + "TextCountdown", [](engine::SceneObject* target) {
        auto* countdown = target->Get<TextCountdown>();
        if (!countdown) return false;
        countdown->m_TextTime = engine::Ref<engine::Text>(target->Get<engine::Text>());
        return true;
    });
    b.Child("GroupStar", [](engine::TreeBuilder& g) {
        Centred(g, {0, -10}, {1000, 30});
        g.Active(false);
        TextChild(g, "TextStarAlly", {-300, 0}, {120, 28}, 22);
        TextChild(g, "TextStarEnemy", {300, 0}, {120, 28}, 22);
        for (const char* name : {"BarStarAlly", "BarStarEnemy"}) {
            // The names are C strings, so one side is made a std::string to compare characters
            // instead of addresses. The ally's bar lands at -120, the enemy's at 120.
            const float x = std::string(name) == "BarStarAlly" ? -120.f : 120.f;
            // The bar's track, under its filled part.
            g.Child(std::string(name) + "Back", [x](engine::TreeBuilder& back) {
                Centred(back, {x, 0}, {200, 16});
                Faces::Add(back, Faces::kBarBack);
            });
            g.Child(name, [x](engine::TreeBuilder& bar) {
                Centred(bar, {x, 0}, {200, 16});
                bar.Add<engine::Image>([](engine::Image& image) {
                    image.SetRaycastTarget(false);
                    Faces::Set(image, Faces::kBarFill);
                    // The filled type is what lets SetFillAmount show part of the sprite. The bar
                    // starts at 0 and SetStars gives it its share.
                    image.SetType(engine::Image::Type::Filled);
                    image.SetFillAmount(0);
                });
            });
        }
    });
    b.Child("GroupAttack", [](engine::TreeBuilder& g) {
        // The two rows touch without overlapping: the star row, 30 high around -10, spans -25 to
        // 5, and this one, around -40, spans -55 to -25.
        Centred(g, {0, -40}, {1000, 30});
        g.Active(false);
        TextChild(g, "TextAttackAlly", {-300, 0}, {120, 28}, 22);
        TextChild(g, "TextAttackEnemy", {300, 0}, {120, 28}, 22);
    });
}
