// Opening links: http and https always, other schemes only once allowed, anything else refused with a
// warning that names the scheme alone; the record of opened links ends with the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::Application;
using engine::LogType;
using Texts = std::vector<std::string>;

class ApplicationOpenUrlTest : public engine::testing::EngineFixture {};

TEST_F(ApplicationOpenUrlTest, OpensWebLinksAndRefusesOtherSchemes) {
    struct Case {
        const char* url;
        bool opened;
    };
    // Scheme matching ignores case, as the HTTPS row shows. The last three rows have no usable
    // scheme: no colon, nothing before the colon, and an empty link.
    const Case cases[] = {
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=1", true},
        {"mailto:someone@example.com", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {":nothing", false},
        {"", false},
    };
    Texts expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        // Refused links leave no record, and opened ones are kept in order exactly as passed,
        // capitals included.
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(Application::OpenedUrls(), expected);
    EXPECT_TRUE(log.Contains(LogType::Warning, "OpenURL refused a link of scheme \"mailto\""));
    // Searches lines of every type, so the address may not turn up in the log at any level.
    EXPECT_FALSE(log.Contains("someone@example.com"));
}

TEST_F(ApplicationOpenUrlTest, AllowedSchemesOpenInAnyCaseUntilTheEngineEnds) {
    EXPECT_FALSE(Application::OpenURL("mailto:a@b.c"));
    // Given in one case and used in another below: both sides are compared without regard to case.
    Application::AllowUrlScheme("MailTo");
    EXPECT_TRUE(Application::OpenURL("MAILTO:a@b.c"));
    EXPECT_EQ(Application::OpenedUrls(), Texts{"MAILTO:a@b.c"});

    // Ends the allowance along with the record, so the mailto link is refused again afterwards.
    engine::Engine::Shutdown();
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_FALSE(Application::OpenURL("mailto:a@b.c"));
}

}  // namespace
