/*
 * Gives UI tests a canvas to build nodes on and a pointer to touch them with. Press, Release and
 * Tap send input and then step the world until it has settled, so a test can check the outcome on
 * its next line. Fonts are left out until LoadFonts is called, which lets a test see text without
 * them.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/text/FontSet.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

namespace engine {

/// A world with a canvas, and a player's hand.
class UiTest : public WorldTest {
protected:
    UiTest() { canvas.Add<Canvas>(); }

    void LoadFonts() {
        AddFont(FontSet::kRegularPath, "manrope/Manrope-SemiBold.ttf");
        AddFont(FontSet::kBoldPath, "manrope/Manrope-ExtraBold.ttf");
        AddFont(FontSet::kChinesePath, "wqy/wqy-microhei.ttc");
    }

    Node& Add(std::string_view xml) { return Build(xml, canvas); }
    Vec2 CenterOf(std::string_view path) const { return Canvas::ScreenRect(canvas.At(path)).Center(); }

    // Steps at least once, so a frame runs even when the input is already settled.
    void Settle() {
        do {
            Step();
        } while (!input.IsSettled());
    }

    void Press(Vec2 point) {
        input.PressPointer(0, point);
        Settle();
    }

    void Release(Vec2 point) {
        input.ReleasePointer(0, point);
        Settle();
    }

    void Tap(std::string_view path) {
        // Taken before the press, so that a press which moves the node does not move the release.
        const Vec2 point = CenterOf(path);
        Press(point);
        Release(point);
    }

    Node& canvas = Node::Create("Canvas");
    Input& input = Input::Current();

private:
    void AddFont(const char* path, const std::string& file) {
        std::ostringstream bytes;
        bytes << std::ifstream("/usr/share/fonts/truetype/" + file, std::ios::binary).rdbuf();
        const auto asset = std::make_shared<TextAsset>();
        asset->text = std::move(bytes).str();
        world->Single<AssetLibrary>().Add(path, asset);
    }
};

}  // namespace engine
