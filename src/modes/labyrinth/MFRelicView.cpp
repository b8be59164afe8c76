// What a relic card and a relic thumbnail share.
#include "modes/labyrinth/MFRelicView.h"

#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/labyrinth/MFPopupTemplates.h"

namespace {

constexpr const char* kImages = "Images/Vuzivadida/";

ResourceHelper::SpritePtr Picture(const std::string& path) {
    return engine::Resources::TryLoad<engine::Sprite>(path);
}

}  // namespace

std::string MFRelicView::QualityName(int quality) {
    if (quality == MFRelicInfo::RELIC_RARE) return "rare";
    if (quality == MFRelicInfo::RELIC_ELITE) return "elite";
    return "legendary";
}

// The cases match those of QualityName, so the name's colour agrees with the tag and title
// pictures. A quality added to only one of the two would still look legendary in the other.
engine::Color MFRelicView::NameColour(int quality) {
    if (quality == MFRelicInfo::RELIC_RARE) return COLOR_RARE;
    if (quality == MFRelicInfo::RELIC_ELITE) return COLOR_ELITE;
    return COLOR_LEGENDARY;
}

// The labels are fixed Vietnamese abbreviations and bypass the translation lookup. An empty result
// tells SetRelicInfo that there is no text to show.
std::string MFRelicView::AffectText(int affectType, bool withEnemyAlly) {
    switch (affectType) {
        case MFRelicInfo::AFFECT_ALL:
            return "T.Cả";
        case MFRelicInfo::AFFECT_FRONT_LINE:
            return "H.Trước";
        case MFRelicInfo::AFFECT_BACK_LINE:
            return "H.Sau";
        case MFRelicInfo::AFFECT_ALL_ENEMY:
            return withEnemyAlly ? "Q.Địch" : "";
        case MFRelicInfo::AFFECT_ANY_ALLY:
            return withEnemyAlly ? "1.Đ.Minh" : "";
        default:
            return "";
    }
}

int MFRelicView::GetRelicId() const { return m_RelicInfo ? m_RelicInfo->m_RelicId : -1; }

void MFRelicView::SetRelicInfo(std::shared_ptr<MFRelicInfo> relicInfo) {
    // The pointer is stored before the null test, so after a null GetRelicId returns -1 while the
    // texts and pictures keep their last content.
    m_RelicInfo = std::move(relicInfo);
    if (!m_RelicInfo) return;
    const MFRelicInfo& relic = *m_RelicInfo;
    engine::Debug::Log("-------- Show info relic: " + std::to_string(relic.m_RelicId) + " - " +
                       relic.m_StrName);
    // Each part is tested before use, so a view that has only some of them linked still fills the
    // rest.
    if (m_TextName) {
        m_TextName->SetText(relic.m_StrName);
        m_TextName->SetColor(NameColour(relic.m_RelicQuality));
    }
    if (m_TextDesc) m_TextDesc->SetText(relic.m_StrDesc);
    // The quality word is part of the picture names: a RELIC_ELITE relic loads tag_elite and
    // title_elite from the image folder. Changing a word in QualityName therefore changes which
    // pictures are looked up.
    const std::string quality = QualityName(relic.m_RelicQuality);
    if (m_ImageQuality) m_ImageQuality->SetSprite(Picture(kImages + std::string("tag_") + quality));
    if (m_ImageTitle) m_ImageTitle->SetSprite(Picture(kImages + std::string("title_") + quality));
    // The icon goes by m_RelicImageId and not by the relic's own id: image id 12 gives
    // Images/Vuzivadida/RelicIcon/12.
    if (m_ImageRelic)
        m_ImageRelic->SetSprite(
            Picture(kImages + std::string("RelicIcon/") + std::to_string(relic.m_RelicImageId)));
    // All four parts are switched off first because a view can be given one relic after another.
    // Without this, a hero relic followed by a faction relic would leave both affect parts
    // switched on.
    for (const auto& part : {m_GoAffectHeroHead, m_GoAffectText, m_GoAffectFaction, m_GoAffectClass})
        if (part) part->SetActive(false);
    switch (relic.m_AffectType) {
        case MFRelicInfo::AFFECT_TO_HERO:
            if (m_GoAffectHeroHead) m_GoAffectHeroHead->SetActive(true);
            // BuildParts links this image and the object above to the same node, so the node is
            // switched on and then given its picture. The faction and class cases work the same
            // way.
            if (m_ImageHeroHead)
                m_ImageHeroHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(relic.m_AffectHeroKey));
            break;
        case MFRelicInfo::AFFECT_TO_FACTION:
            if (m_GoAffectFaction) m_GoAffectFaction->SetActive(true);
            if (m_ImageHeroFaction)
                m_ImageHeroFaction->SetSprite(ResourceHelper::LoadFactionSprite(relic.m_AffectFaction, 0));
            break;
        case MFRelicInfo::AFFECT_TO_CLASS:
            if (m_GoAffectClass) m_GoAffectClass->SetActive(true);
            if (m_ImageHeroClass)
                m_ImageHeroClass->SetSprite(ResourceHelper::LoadClassSprite(relic.m_AffectClass));
            break;
        default: {
            const std::string text = AffectText(relic.m_AffectType, ShowsEnemyAllyText());
            // A type without a label leaves the whole area hidden. AFFECT_ALL_ENEMY ends here when
            // ShowsEnemyAllyText is false and shows its label when it is true.
            if (text.empty()) break;
            if (m_GoAffectText) m_GoAffectText->SetActive(true);
            if (m_TextAffect) m_TextAffect->SetText(text);
            break;
        }
    }
}

// Links are named by the full path from the template root, while children are created relative to
// b, so at must be the path of b itself. With at "Card" the title is linked as
// Card/Front/Contents/ImageTitle; with an empty at it is Front/Contents/ImageTitle.
void MFRelicView::BuildParts(engine::TreeBuilder& b, const std::string& at) {
    using namespace DialogTemplates;
    const std::string front = MFPopupTemplates::Join(at, "Front");
    const std::string contents = MFPopupTemplates::Join(front, "Contents");
    b.Ref(&MFRelicView::m_ImageQuality, MFPopupTemplates::Join(contents, "ImageQuality"))
        .Ref(&MFRelicView::m_ImageTitle, MFPopupTemplates::Join(contents, "ImageTitle"))
        .Ref(&MFRelicView::m_TextName, MFPopupTemplates::Join(contents, "TextName"))
        .Ref(&MFRelicView::m_TextDesc, MFPopupTemplates::Join(contents, "TextDesc"))
        .Ref(&MFRelicView::m_ImageRelic, MFPopupTemplates::Join(contents, "ImageRelic"))
        .Ref(&MFRelicView::m_GoAffectHeroHead, MFPopupTemplates::Join(contents, "AffectHeroHead"))
        .Ref(&MFRelicView::m_ImageHeroHead, MFPopupTemplates::Join(contents, "AffectHeroHead"))
        .Ref(&MFRelicView::m_GoAffectText, MFPopupTemplates::Join(contents, "AffectText"))
        .Ref(&MFRelicView::m_TextAffect, MFPopupTemplates::Join(contents, "AffectText"))
        .Ref(&MFRelicView::m_GoAffectFaction, MFPopupTemplates::Join(contents, "AffectFaction"))
        .Ref(&MFRelicView::m_ImageHeroFaction, MFPopupTemplates::Join(contents, "AffectFaction"))
        .Ref(&MFRelicView::m_GoAffectClass, MFPopupTemplates::Join(contents, "AffectClass"))
        .Ref(&MFRelicView::m_ImageHeroClass, MFPopupTemplates::Join(contents, "AffectClass"));
    // The names of the children built here must match the paths linked above, or those links find
    // no node.
    b.Child("Front", [](engine::TreeBuilder& f) {
        f.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Faces::Add(f, Faces::kCell);
        f.Child("Contents", [](engine::TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ImageChild(c, "ImageTitle", {0, 130}, {200, 50});
            TextChild(c, "TextName", {0, 130}, {200, 40}, 22);
            ImageChild(c, "ImageQuality", {-80, 170}, {60, 30});
            ImageChild(c, "ImageRelic", {0, 30}, {130, 130});
            TextChild(c, "TextDesc", {0, -90}, {200, 90}, 16);
            // The four affect parts sit at the same point (80, 170), which works because
            // SetRelicInfo shows at most one of them.
            ImageChild(c, "AffectHeroHead", {80, 170}, {40, 40});
            TextChild(c, "AffectText", {80, 170}, {80, 30}, 16);
            ImageChild(c, "AffectFaction", {80, 170}, {40, 40});
            ImageChild(c, "AffectClass", {80, 170}, {40, 40});
        });
    });
}
