/*
 * Builds the caption lines of a banner as scene objects. RegisterTemplate describes the line
 * template and has to run before LoadPrefabText can find it. GenTextBanner parses the text,
 * empties the parent and calls LoadPrefabText for each record, which instantiates the template and
 * passes the record to SetData. SetData tests each component reference before use, so a line
 * lacking one still shows the rest.
 */
#include "events/KvTextBannerUI.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/KvTextBannerData.h"
#include "frame/base/CanvasHelper.h"

namespace KvEvent {

namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again. The text to
// find must not be empty, or the loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// A name the service sent, checked before it becomes part of a resource path.
bool SafeName(const std::string& name, const char* what) {
    if (engine::Resources::IsSafePath(name)) return true;
    engine::Debug::LogWarning(std::string("---- Refused banner ") + what + " name: " + name);
    return false;
}

}  // namespace

void KvTextBannerUI::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The background starts switched off; SetData enables it for a line that names an
        // acceptable one.
        b.Add<engine::Image>([](engine::Image& image) {
            image.SetRaycastTarget(false);
            image.SetEnabled(false);
        });
        b.Add<engine::HorizontalLayoutGroup>();
        b.Add<KvTextBannerUI>();
        b.Child("TextBanner", [](engine::TreeBuilder& t) {
            t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 40});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(28);
                text.SetRichText(true);
            });
            t.Add<engine::Outline>([](engine::Outline& outline) { outline.SetEnabled(false); });
        });
        b.Ref(&KvTextBannerUI::m_TxtBanner, "TextBanner");
        b.Ref(&KvTextBannerUI::m_Outline, "TextBanner");
        // The image and the layout group sit on the root itself, hence the empty path.
        b.Ref(&KvTextBannerUI::m_ImageBgr, "");
        b.Ref(&KvTextBannerUI::m_BgrLayout, "");
    });
}

// SetData leaves the position alone while this reference is unset.
void KvTextBannerUI::Awake() { m_RectTransform = sceneObject()->transform(); }

void KvTextBannerUI::GenTextBanner(engine::SceneObject* tfParent, const std::string& dataTextBanner) {
    if (!tfParent) return;
    const auto lines = KvTextBannerData::ParseTextBannerData(dataTextBanner);
    // The children go even when no line could be read, so unreadable text leaves an empty parent,
    // not the previous banner.
    CanvasHelper::ClearChild(tfParent);
    for (const KvTextBannerData& line : lines) LoadPrefabText(line, tfParent);
}

// Returns null when the template is not found or the new object has no KvTextBannerUI.
KvTextBannerUI* KvTextBannerUI::LoadPrefabText(const KvTextBannerData& data, engine::SceneObject* parrent) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, parrent) : nullptr;
    auto* ui = go ? go->Get<KvTextBannerUI>() : nullptr;
    if (ui) ui->SetData(data);
    return ui;
}

std::shared_ptr<const engine::Font> KvTextBannerUI::LoadFont(const std::string& fontName) {
    if (fontName.empty() || !SafeName(fontName, "font")) return nullptr;
    // The order sets the priority: a font directly under "Fonts/" wins over one of the same name
    // under "Fonts/NewFont/".
    for (const std::string& path : {"Fonts/" + fontName, "Fonts/NewFont/" + fontName})
        if (auto handle = engine::Resources::TryLoad<FontHandle>(path); handle && *handle) return *handle;
    return nullptr;
}

void KvTextBannerUI::SetData(const KvTextBannerData& data) {
    if (m_TxtBanner) {
        std::string text = data.m_TextBanner;
        // The service may write a break as a backslash followed by 'n' or as "<br>". Both are
        // brought to "<br>" and then to a real newline.
        ReplaceAll(text, "\\n", "<br>");
        ReplaceAll(text, "<br>", "\n");
        m_TxtBanner->SetText(text);
    }
    if (m_Outline) {
        const bool on = !(data.m_ColorOutline == KvTextBannerData::kNoOutline);
        m_Outline->SetEnabled(on);
        if (on) m_Outline->SetEffectColor(data.m_ColorOutline);
    }
    if (m_RectTransform) m_RectTransform->SetLocalPosition({data.m_Pos.x, data.m_Pos.y, 0});
    // A font that cannot be loaded leaves the current one in place.
    if (auto font = LoadFont(data.m_FontName); font && m_TxtBanner) m_TxtBanner->SetFont(font);
    // This branch returns early, so anything that applies to lines without a background has to be
    // set above it. Padding and image are reset here because SetData may run again on a line that
    // had a background.
    if (data.m_BgrImageName.empty() || !SafeName(data.m_BgrImageName, "background")) {
        if (m_BgrLayout) m_BgrLayout->SetPadding({});
        if (m_ImageBgr) m_ImageBgr->SetEnabled(false);
        return;
    }
    const BannerPadding pad = data.m_Padding.value_or(BannerPadding{});
    if (m_BgrLayout)
        m_BgrLayout->SetPadding({static_cast<float>(pad.left), static_cast<float>(pad.right),
                                 static_cast<float>(pad.top), static_cast<float>(pad.bottom)});
    if (m_ImageBgr) {
        m_ImageBgr->SetEnabled(true);
        m_ImageBgr->SetSprite(
            engine::Resources::TryLoad<engine::Sprite>(kBackgroundFolder + data.m_BgrImageName));
    }
}

}  // namespace KvEvent
