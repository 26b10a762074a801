/*
 * Renders small scenes offscreen and reads them back for pixel checks. RenderTest sets up the
 * engine, sorting layers, device and camera; a test adds sprites, calls RenderFrame, then examines
 * the captured surface with the pixel helpers. Those count rows from the bottom, while the surface
 * stores them from the top.
 */
#include "support/render/RenderTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace Korv::Testing {

TexturePtr SolidTexture(int width, int height, Color color, const std::string& name) {
    auto t = Texture::Create(width, height, color, name);
    // Point filtering keeps neighbouring texels from blending, so colours stay exact at the edges.
    t->SetFilter(FilterMode::Point);
    return t;
}

TexturePtr QuadrantTexture(int size, Color topLeft, Color topRight, Color bottomLeft, Color bottomRight) {
    auto t = Texture::Create(size, size, Color::Clear(), "quadrants");
    t->SetFilter(FilterMode::Point);
    int h = size / 2;
    // Row 0 is the top here: with size 4, h is 2, so (3, 0) takes topRight and (0, 2) takes
    // bottomLeft.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->SetPixel(x, y, y < h ? (x < h ? topLeft : topRight) : (x < h ? bottomLeft : bottomRight));
    t->Apply();
    return t;
}

PixelSpread SpreadOf(SDL_Surface* surface, const RectF& rect, const std::function<bool(Color32)>& pass) {
    PixelSpread spread;
    double sum = 0;
    // Edges are cut to whole pixels and clamped to the surface, and the far edge is excluded: a
    // rect from -3.5 to 10.7 scans columns 0 to 9.
    const int x0 = std::max(0, static_cast<int>(rect.x)), x1 = std::min(surface->w, static_cast<int>(rect.XMax()));
    const int y0 = std::max(0, static_cast<int>(rect.y)), y1 = std::min(surface->h, static_cast<int>(rect.YMax()));
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (pass(PixelAt(surface, x, y))) {
                ++spread.count;
                sum += x;
            }
    // With no passing pixel the mean keeps its initial value, which avoids a division by zero.
    if (spread.count) spread.meanX = static_cast<float>(sum / spread.count);
    return spread;
}

Color32 PixelAt(SDL_Surface* surface, int x, int yFromBottom) {
    if (surface == nullptr) return {};
    // On a surface 240 rows high, yFromBottom 0 reads row 239. Positions outside answer a default
    // colour.
    int y = surface->h - 1 - yFromBottom;
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
    // Rows are stepped by pitch because they may be padded. The pixels must be four bytes each, in
    // the order red, green, blue, alpha.
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Alpha is not compared. With tolerance 2, reds of 100 and 102 match, but 100 and 103 do not.
bool Near(Color32 a, Color32 e, int tolerance) {
    return std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance;
}

std::string Describe(Color32 c) {
    std::ostringstream out;
    out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return out.str();
}

RenderTest::RenderTest() : engine(std::make_unique<Engine>()) {
    SortingLayers::Define({"Background", "Default", "Foreground"});
    Screen::SetSize(Width, Height);
    Screen::SetDpi(0);
    Screen::ClearSafeArea();
    device = SdlGraphicsDevice::CreateOffscreen(Width, Height);
    cameraObject = GameObject::Create("Camera");
    cameraObject->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    // 240 pixels show 2.4 units: 100 pixels per unit, as sprites are cut.
    camera->SetOrthographicSize(1.2f);
    camera->SetBackgroundColor(Color::Black());
}

RenderTest::~RenderTest() {
    if (frame_ != nullptr) SDL_FreeSurface(frame_);
    // The engine goes while the device still exists.
    engine.reset();
    device.reset();
    SortingLayers::Define({});
}

SpriteRenderer* RenderTest::AddSprite(const std::string& name, const TexturePtr& texture, Vector3 position, int order,
                                      const std::string& layer) {
    GameObject* object = GameObject::Create(name);
    object->SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(texture));
    renderer->SetSortingOrder(order);
    renderer->SetSortingLayerName(layer);
    return renderer;
}

void RenderTest::RenderFrame() {
    // Makes the statistics cover this frame alone.
    device->ResetStats();
    device->SetRenderTarget(nullptr);
    device->Clear(Color::Black());
    RenderSystem::RenderAll(*device);
    device->Present();
    // The fixture owns one captured frame at a time, so a surface pointer kept from an earlier
    // call is invalid after this.
    if (frame_ != nullptr) SDL_FreeSurface(frame_);
    frame_ = device->ReadPixels();
}

}  // namespace Korv::Testing
