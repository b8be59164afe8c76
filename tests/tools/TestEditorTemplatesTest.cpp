// The tool screens' buttons read without art: each shows its fixed caption, on its own text child or
// on one made for a button that has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "tools/PanelImportCat.h"
#include "tools/PanelPickTeamToBattle.h"
#include "tools/PopupImportTopSeason.h"
#include "tools/PopupRelics.h"
#include "tools/PopupToolBattleTestRecordV2.h"
#include "tools/PopupToolBattleViewRecord.h"
#include "tools/TestEditorTemplates.h"
#include "tools/ToolFormationHeroListV2.h"

namespace {

// Instantiates templates under the fixture's canvas and reads the captions their buttons show. The
// first test registers a template of its own and lets FixedCaption work on a button with a label
// and on one without. The second looks up the real tool templates by path through CaptionOf, which
// makes a new instance per lookup and destroys it before returning, so no lookup sees what another
// left behind.
class TestEditorTemplatesTest : public ToolsFixture {
protected:
    // The text shown at or right below the object at path under the instantiated template.
    std::string CaptionOf(const char* templatePath, const std::string& path) {
        engine::SceneObject* root =
            engine::Instantiate(engine::Resources::LoadTemplate(templatePath), canvas);
        // A missing template, object or text comes back as a marker in angle brackets. The failing
        // row then says which step failed, and the rows after it still run.
        if (!root) return "<no template>";
        engine::SceneObject* button = root->FindChild(path);
        std::string caption = "<no object>";
        if (button) {
            auto* text = button->Get<engine::Text>();
            // A text on the button itself wins. Otherwise the first direct child that has one is
            // taken, and deeper levels are not searched.
            for (int i = 0; i < button->childCount() && !text; ++i)
                text = button->GetChild(i)->Get<engine::Text>();
            caption = text ? text->text() : "<no text>";
        }
        // Destroyed at once rather than at the end of the frame, since no frame runs between the
        // twenty lookups and the instances would pile up on the canvas. The caption is a copy and
        // outlives the object.
        engine::DestroyImmediate(root);
        return caption;
    }
};

TEST_F(TestEditorTemplatesTest, AFixedCaptionUsesTheButtonsTextOrGivesItOne) {
    engine::Templates::Register("Test/Captions", [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        DialogTemplates::ButtonChild(b, "WithText", {-100, 0}, {160, 48}, "Label");
        DialogTemplates::ButtonChild(b, "Bare", {100, 0}, {56, 56});
        // FixedCaption finds a button by its name in the tree, so both buttons have to be built
        // before these calls. "WithText" has a label to rewrite; "Bare" has none and gets a new
        // child called Text.
        TestEditorTemplates::FixedCaption(b, "WithText", "Import");
        TestEditorTemplates::FixedCaption(b, "Bare", "X", 28);
    });
    engine::SceneObject* root = engine::Instantiate(engine::Resources::LoadTemplate("Test/Captions"), canvas);
    ASSERT_NE(root, nullptr);
    // Still one child: the existing label was rewritten, and no second text was laid over it.
    EXPECT_EQ(root->FindChild("WithText")->childCount(), 1);
    EXPECT_EQ(root->FindChild("WithText/Label")->Get<engine::Text>()->text(), "Import");
    engine::SceneObject* made = root->FindChild("Bare/Text");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Get<engine::Text>()->text(), "X");
    // The optional last argument of FixedCaption is the font size of the text it makes.
    EXPECT_EQ(made->Get<engine::Text>()->fontSize(), 28);
    // It fills the button.
    EXPECT_EQ(made->transform()->rect().size(), (engine::Vec2{56, 56}));
}

TEST_F(TestEditorTemplatesTest, EveryToolButtonShowsItsCaption) {
    struct Case {
        const char* templatePath;
        const char* path;
        const char* caption;
    };
    // Paths are relative to the template's root. Renaming or moving a button in a template shows
    // up here as "<no object>" instead of its caption.
    const Case cases[] = {
        {ToolFormationHeroListV2::kTemplatePath, "GroupImport/ButtonImport", "Import"},
        {ToolFormationHeroListV2::kTemplatePath, "GroupImport/ButtonRemove", "Remove"},
        {ToolFormationHeroListV2::kTemplatePath, "GroupDelete/ButtonRemoveAll", "Remove all"},
        {ToolFormationHeroListV2::kTemplatePath, "GroupDelete/ButtonBack", "Back"},
        {ToolFormationHeroListV2::kTemplatePath, "ButtonSearch", "Search"},
        {PanelImportCat::kTemplatePath, "Content/ButtonImport", "Import"},
        {PanelImportCat::kTemplatePath, "Content/ButtonClose", "X"},
        {PanelPickTeamToBattle::kTemplatePath, "ButtonBattleAll", "Battle all"},
        {PanelPickTeamToBattle::kTemplatePath, "ButtonRecord", "Records"},
        {PanelPickTeamToBattle::kTemplatePath, "ButtonImportSeason", "Import season"},
        {PanelPickTeamToBattle::kTemplatePath, "ButtonClose", "X"},
        {PanelPickTeamToBattle::kTemplatePath, "TabGroups/TabGroup3", "Group 3"},
        {PopupImportTopSeason::kTemplatePath, "Content/ButtonImport", "Import"},
        {PopupImportTopSeason::kTemplatePath, "Content/ButtonClose", "X"},
        {PopupRelics::kTemplatePath, "ButtonSearch", "Search"},
        {PopupRelics::kTemplatePath, "ButtonClose", "X"},
        {CellToolBattleRecord::kTemplatePath, "ButtonViewReplay", "Replay"},
        {PopupToolBattleTestRecordV2::kTemplatePath, "Content/ButtonClose", "X"},
        {CellToolBattleViewRecord::kTemplatePath, "ButtonReplay", "Replay"},
        {PopupToolBattleViewRecord::kTemplatePath, "Content/ButtonClose", "X"},
    };
    // The template and path are printed with a mismatch because several rows share a caption; "X"
    // alone stands for six buttons.
    for (const Case& c : cases)
        EXPECT_EQ(CaptionOf(c.templatePath, c.path), c.caption) << c.templatePath << " " << c.path;
}

}  // namespace
