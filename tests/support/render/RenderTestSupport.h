#pragma once
// Helpers for render tests: an engine with an offscreen target and a camera
// at 100 pixels per world unit, generated textures, and pixel reads in screen
// coordinates (origin bottom-left, as cameras use them).
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Korv::Testing {

// A texture of one colour.
TexturePtr SolidTexture(int width, int height, Color color, const std::string& name = "solid");
// A texture whose four quadrants have the given colours (top-left, top-right,
// bottom-left, bottom-right as seen on screen), to check orientation.
TexturePtr QuadrantTexture(int size, Color topLeft, Color topRight, Color bottomLeft, Color bottomRight);

// The pixel at (x, y) of an RGBA surface, y counted from the bottom.
Color32 PixelAt(SDL_Surface* surface, int x, int yFromBottom);
// Channel-wise closeness for pixels that went through blending.
bool Near(Color32 actual, Color32 expected, int tolerance = 3);

// How many pixels of a rectangle (screen coordinates, clipped to the
// surface) pass a colour test, and where they sit across on average: where a
// thing of its own colour was drawn.
struct PixelSpread {
    int count = 0;
    float meanX = 0;
};
PixelSpread SpreadOf(SDL_Surface* surface, const RectF& rect, const std::function<bool(Color32)>& pass);
std::string Describe(Color32 c);

class RenderTest : public ::testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 240;

    RenderTest();
    ~RenderTest() override;

    // A sprite object at a world position.
    SpriteRenderer* AddSprite(const std::string& name, const TexturePtr& texture, Vector3 position,
                              int order = 0, const std::string& layer = "Default");
    // Renders all cameras into the offscreen target and reads it back.
    void RenderFrame();
    Color32 Pixel(int x, int yFromBottom) const { return PixelAt(frame_, x, yFromBottom); }
    // Where a world point lands on screen.
    Vector3 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlGraphicsDevice> device;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;

private:
    SDL_Surface* frame_ = nullptr;
};

}  // namespace Korv::Testing
