/*
 * Builds the node trees of the skill widgets and wires their components to the children. Each
 * builder takes the full path from the template root: its last segment names the new node, and the
 * whole path prefixes the references, since those are resolved from the root and not from the
 * parent.
 */
#include "heroes/SkillTemplates.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/ButtonSkillInfo.h"

namespace SkillTemplates {

using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;

namespace {
// "Content/BoxSkill/Skill2" gives "Skill2". Without a slash rfind returns npos, and adding 1 wraps
// to 0, so the whole string is kept.
std::string LastSegment(const std::string& at) { return at.substr(at.rfind('/') + 1); }
}  // namespace

void SkillButtonChild(TreeBuilder& parent, const std::string& at, engine::Vec2 position,
                      const std::string& box) {
    parent.Child(LastSegment(at), [&](TreeBuilder& s) {
        Centred(s, position, {96, 96});
        s.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kFrameBack); })
            .Add<ButtonSkillInfo>()
            .Add<ToggleScript>();
        ImageChild(s, "On", {0, 0}, {88, 88});
        ImageChild(s, "Off", {0, 0}, {88, 88});
        // Centred at 34 and 28 wide, the mark ends at 48, flush with the corner of the 96-wide
        // button.
        ImageChild(s, "Wild", {34, 34}, {28, 28});
        s.Ref(&ToggleScript::m_GoOn, at + "/On").Ref(&ToggleScript::m_GoOff, at + "/Off");
        // The toggle sits on the button's own node, hence the bare path.
        s.Ref(&ButtonSkillInfo::m_ToggleScript, at)
            .Ref(&ButtonSkillInfo::m_ImageIconOff, at + "/Off")
            .Ref(&ButtonSkillInfo::m_GoImageWild, at + "/Wild");
        // With no box path the description reference is left unbound.
        if (!box.empty()) s.Ref(&ButtonSkillInfo::m_GoBoxSkillDesc, box);
    });
}

void SkillDescBoxChild(TreeBuilder& parent, const std::string& at, engine::Vec2 position) {
    parent.Child(LastSegment(at), [&](TreeBuilder& d) {
        Centred(d, position, {460, 200});
        d.Active(false)
            .Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPanel); })
            .Add<engine::Button>()
            .Add<BoxSkillDesc>();
        ImageChild(d, "Icon", {-180, 50}, {72, 72});
        ImageChild(d, "Wild", {-150, 80}, {28, 28});
        TextChild(d, "TextName", {40, 70}, {360, 32}, 22);
        // The text gets a parent of its own, so the component holds both the line as an object and
        // the text inside it.
        d.Child("ClassWild", [](TreeBuilder& c) {
            Centred(c, {40, 36}, {360, 28});
            TextChild(c, "TextClass", {0, 0}, {360, 28}, 18);
        });
        TextChild(d, "TextDesc", {0, -40}, {440, 110}, 18);
        d.Ref(&BoxSkillDesc::m_ImgSkillIcon, at + "/Icon")
            .Ref(&BoxSkillDesc::m_ImgSkillWild, at + "/Wild")
            .Ref(&BoxSkillDesc::m_TextSkillName, at + "/TextName")
            .Ref(&BoxSkillDesc::m_TextSkillDesc, at + "/TextDesc")
            .Ref(&BoxSkillDesc::m_GoClassWild, at + "/ClassWild")
            .Ref(&BoxSkillDesc::m_ClassWild, at + "/ClassWild/TextClass");
        // The click is bound to the box's own node, which is why it carries a Button.
        FrameTemplates::BindClick(d, at, &BoxSkillDesc::OnClick);
    });
}

void SkillInforChild(TreeBuilder& parent, const std::string& at, engine::Vec2 position) {
    parent.Child(LastSegment(at), [&](TreeBuilder& r) {
        Centred(r, position, {620, 110});
        r.Add<SkillInfor>();
        ImageChild(r, "Icon", {-260, 0}, {84, 84});
        ImageChild(r, "Wild", {-230, 30}, {28, 28});
        TextChild(r, "TextName", {60, 34}, {480, 30}, 22);
        // Spans -51 to 19 vertically, meeting the lower edge of the name above it, so growing
        // either makes them overlap.
        TextChild(r, "TextDetail", {60, -16}, {480, 70}, 18);
        r.Ref(&SkillInfor::m_IconSkill, at + "/Icon")
            .Ref(&SkillInfor::m_GoIconWild, at + "/Wild")
            .Ref(&SkillInfor::m_TextNameSkill, at + "/TextName")
            .Ref(&SkillInfor::m_TextSkillDetail, at + "/TextDetail");
    });
}

}  // namespace SkillTemplates
