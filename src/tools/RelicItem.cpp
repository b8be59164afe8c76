/*
 * Fills one relic row from a relic's data and reports the count typed into it. SetRelicInfo stores
 * the relic, sets texts, colour and sprites, and shows at most one of four target groups, chosen
 * by the relic's affect type. When an edit of the count ends, the listener added in Awake calls
 * NumberChange, which passes the relic id and the number to m_DataChange. That report needs the
 * stored relic, so nothing is sent before SetRelicInfo has supplied one.
 */
#include "tools/RelicItem.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/MFRelicInfo.h"

namespace {

// An unset reference is skipped, so a template that lacks one of the groups still works.
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The target texts of the relic kinds that name their target in words.
struct AffectText {
    int type;
    const char* text;
};
// An affect type listed here is shown as words, and SetRelicInfo returns before its switch. A new
// type therefore needs either an entry here or a case there.
constexpr AffectText kAffectTexts[] = {
    {MFRelicInfo::AFFECT_ALL, "T.Cả"},          {MFRelicInfo::AFFECT_FRONT_LINE, "H.Trước"},
    {MFRelicInfo::AFFECT_BACK_LINE, "H.Sau"},   {MFRelicInfo::AFFECT_ALL_ENEMY, "Q.Địch"},
    {MFRelicInfo::AFFECT_ANY_ALLY, "1.Đ.Minh"},
};

}  // namespace

// Any quality other than elite or rare counts as legendary, unknown values included. The colour
// choice in SetRelicInfo has the same fallback, so a new quality has to be added in both places.
const char* RelicItem::QualityTag(int quality) {
    if (quality == MFRelicInfo::RELIC_ELITE) return "tag_elite";
    if (quality == MFRelicInfo::RELIC_RARE) return "tag_rare";
    return "tag_legendary";
}

void RelicItem::Awake() {
    if (!mInput) return;
    engine::Ref<RelicItem> self(this);
    // Listens for the end of an edit instead of each keystroke, so half-typed numbers are not
    // reported. The text argument is ignored because NumberChange reads the field itself.
    mInput->onEndEdit.AddListener([self](const std::string&) {
        if (self) self->NumberChange();
    });
}

void RelicItem::SetRelicInfo(std::shared_ptr<const MFRelicInfo> relicInfo, int number) {
    m_RelicInfo = std::move(relicInfo);
    // With a null relic the row keeps its old look, but m_RelicInfo is already empty, so
    // NumberChange no longer reports anything.
    if (!m_RelicInfo) return;
    const MFRelicInfo& row = *m_RelicInfo;
    const int quality = row.m_RelicQuality;
    const engine::Color colour = quality == MFRelicInfo::RELIC_ELITE  ? COLOR_ELITE
                                 : quality == MFRelicInfo::RELIC_RARE ? COLOR_RARE
                                                                      : COLOR_LEGENDARY;
    if (m_TextName) {
        m_TextName->SetText(std::to_string(row.m_RelicId) + " " + row.m_StrName);
        m_TextName->SetColor(colour);
    }
    if (m_TextDesc) m_TextDesc->SetText(row.m_StrDesc);
    // Filled without notifying, so that showing a stored count is not taken for a change made by
    // the developer.
    if (mInput) mInput->SetTextWithoutNotify(std::to_string(number));
    // The folder becomes a std::string first, since two C strings cannot be joined with +. A rare
    // relic loads kTagFolder followed by "tag_rare".
    if (m_ImageQuality)
        m_ImageQuality->SetSprite(
            engine::Resources::Load<engine::Sprite>(std::string(kTagFolder) + QualityTag(quality)));
    if (m_ImageRelic)
        m_ImageRelic->SetSprite(
            engine::Resources::Load<engine::Sprite>(kIconFolder + std::to_string(row.m_RelicImageId)));

    // All four groups are hidden first, because the row may have shown another relic before.
    // Without this, a change from a hero relic to a class relic would leave both groups visible.
    for (const auto* group : {&m_GoAffectHeroHead, &m_GoAffectText, &m_GoAffectFaction, &m_GoAffectClass})
        Show(*group, false);
    for (const AffectText& a : kAffectTexts) {
        if (a.type != row.m_AffectType) continue;
        if (m_TextAffect) m_TextAffect->SetText(a.text);
        Show(m_GoAffectText, true);
        return;
    }
    switch (row.m_AffectType) {
        case MFRelicInfo::AFFECT_TO_HERO:
            // The sprite and the group are handled apart: with no image reference the group is
            // still shown.
            if (m_ImageHeroHead)
                m_ImageHeroHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(row.m_AffectHeroKey));
            Show(m_GoAffectHeroHead, true);
            break;
        case MFRelicInfo::AFFECT_TO_FACTION:
            engine::Debug::Log("Faction relic " + ResourceHelper::GetHeroFactionName(row.m_AffectFaction));
            if (m_ImageHeroFaction)
                m_ImageHeroFaction->SetSprite(ResourceHelper::LoadFactionSprite(row.m_AffectFaction, 0));
            Show(m_GoAffectFaction, true);
            break;
        case MFRelicInfo::AFFECT_TO_CLASS:
            if (m_ImageHeroClass)
                m_ImageHeroClass->SetSprite(ResourceHelper::LoadClassSprite(row.m_AffectClass));
            Show(m_GoAffectClass, true);
            break;
        // An affect type found neither in the table nor in the switch leaves all four groups
        // hidden.
        default:
            break;
    }
}

void RelicItem::NumberChange() {
    if (!mInput || !m_RelicInfo) return;
    const auto number = DialogTemplates::ParseNumber(mInput->text());
    // An empty result means the text is not a number. The typed text stays in the field and the
    // listener is not called.
    if (!number) return;
    // The id goes along so that one handler can serve many rows: typing 3 on the row of relic 12
    // calls it with (12, 3).
    if (m_DataChange) m_DataChange(m_RelicInfo->m_RelicId, *number);
}

void RelicItem::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {840, 110});
        b.Add<engine::Image>().Add<RelicItem>();
        ImageChild(b, "ImageRelic", {-360, 0}, {90, 90});
        ImageChild(b, "ImageQuality", {-360, -40}, {90, 24});
        TextChild(b, "TextName", {-120, 30}, {360, 36}, 24);
        TextChild(b, "TextDesc", {-120, -20}, {360, 60}, 18);
        b.Child("GroupAffect", [](engine::TreeBuilder& g) {
            Centred(g, {170, 0}, {160, 90});
            // This group and the three after it sit on the same centre point, which works because
            // SetRelicInfo shows no more than one at a time.
            g.Child("AffectHeroHead", [](engine::TreeBuilder& h) {
                Centred(h, {0, 0}, {80, 80});
                ImageChild(h, "ImageHeroHead", {0, 0}, {80, 80});
            });
            g.Child("AffectText", [](engine::TreeBuilder& t) {
                Centred(t, {0, 0}, {160, 40});
                TextChild(t, "TextAffect", {0, 0}, {160, 40}, 22);
            });
            g.Child("AffectFaction", [](engine::TreeBuilder& f) {
                Centred(f, {0, 0}, {60, 60});
                ImageChild(f, "ImageHeroFaction", {0, 0}, {60, 60});
            });
            g.Child("AffectClass", [](engine::TreeBuilder& c) {
                Centred(c, {0, 0}, {60, 60});
                ImageChild(c, "ImageHeroClass", {0, 0}, {60, 60});
            });
        });
        b.Child("InputNumber", [](engine::TreeBuilder& in) {
            Centred(in, {340, 0}, {120, 56});
            in.Add<engine::Image>().Add<engine::InputField>([](engine::InputField& f) {
                // Limits typing to whole numbers, but the field can still be left empty, so
                // NumberChange has to check the text anyway.
                f.SetContentType(engine::InputField::ContentType::IntegerNumber);
            });
            TextChild(in, "Text", {0, 0}, {110, 50}, 24);
            // The path starts at the row's root even though the builder here is the child's, hence
            // "InputNumber/Text" and not "Text".
            in.Ref(&engine::InputField::textComponent, "InputNumber/Text");
        });
        // These paths repeat the child names given above, so renaming a child means changing its
        // path here too.
        b.Ref(&RelicItem::m_ImageRelic, "ImageRelic")
            .Ref(&RelicItem::m_ImageQuality, "ImageQuality")
            .Ref(&RelicItem::m_TextName, "TextName")
            .Ref(&RelicItem::m_TextDesc, "TextDesc")
            .Ref(&RelicItem::m_GroupAffect, "GroupAffect")
            .Ref(&RelicItem::m_GoAffectHeroHead, "GroupAffect/AffectHeroHead")
            .Ref(&RelicItem::m_GoAffectText, "GroupAffect/AffectText")
            .Ref(&RelicItem::m_GoAffectFaction, "GroupAffect/AffectFaction")
            .Ref(&RelicItem::m_GoAffectClass, "GroupAffect/AffectClass")
            .Ref(&RelicItem::m_TextAffect, "GroupAffect/AffectText/TextAffect")
            .Ref(&RelicItem::m_ImageHeroFaction, "GroupAffect/AffectFaction/ImageHeroFaction")
            .Ref(&RelicItem::m_ImageHeroClass, "GroupAffect/AffectClass/ImageHeroClass")
            .Ref(&RelicItem::m_ImageHeroHead, "GroupAffect/AffectHeroHead/ImageHeroHead")
            .Ref(&RelicItem::mInput, "InputNumber");
    });
}
