// In a window (SDL's offscreen display) the client's copies reach SDL's clipboard; closed, the clipboard
// is the in-process one again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Clipboard.h"
#include "engine/Ref.h"
#include "frame/popups/PopupMessage.h"
#include "home/HomeFixture.h"
#include "home/PopupAccountInfo.h"
#include "render/Window.h"
#include "state/context/GameContext.h"

namespace {

// Checks that a copy made through the client's account panel lands on SDL's clipboard, and that
// text put there through SDL is what the client reads. The fixture opens an offscreen window
// before the test body, since the system clipboard is in use only while a window is open. Closing
// the window midway moves the client back to its own clipboard.
std::string SystemClipboard() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over a buffer that the caller must release with SDL_free, so the text is copied
    // first.
    SDL_free(text);
    return out;
}

class ClipboardWindowTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupMessage::RegisterTemplate();
        PopupAccountInfo::RegisterTemplate();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A skip in SetUp keeps the test body from running, but TearDown still follows.
        if (!render::Window::Open("Kestrow clipboard test")) GTEST_SKIP() << "no SDL video driver";
    }
    void TearDown() override {
        render::Window::Close();
        HomeFixture::TearDown();
    }
};

TEST_F(ClipboardWindowTest, TheCopiedIdIsOnTheSystemClipboard) {
    ASSERT_TRUE(engine::Clipboard::usesSystem());
    engine::Ref<PopupAccountInfo> panel(PopupAccountInfo::ShowUp());
    ASSERT_TRUE(panel);
    RunFor(0.5f);
    ASSERT_TRUE(Click(panel->sceneObject()->path() + "/Content/ButtonCoppyID"));
    RunFrames(1);
    EXPECT_EQ(SystemClipboard(), std::to_string(GameContext::GetIntance().m_UserId));
    EXPECT_EQ(engine::Clipboard::Get(), std::to_string(GameContext::GetIntance().m_UserId));

    // What another program put there is what the client reads.
    ASSERT_EQ(SDL_SetClipboardText("GIFT-2026"), 0);
    EXPECT_EQ(engine::Clipboard::Get(), "GIFT-2026");

    // TearDown closes the window again after this, so Close has to accept a window that is already
    // closed.
    render::Window::Close();
    EXPECT_FALSE(engine::Clipboard::usesSystem());
    engine::Clipboard::Set("kept here");
    EXPECT_EQ(engine::Clipboard::Get(), "kept here");
}

}  // namespace
