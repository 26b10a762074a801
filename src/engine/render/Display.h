#pragma once
// Where the game's frames go: a real window, or (headless) an offscreen
// software surface that needs no display. Attached to an engine, the display
// renders every camera in the engine's render phase and presents the frame.
#include <functional>
#include <memory>
#include <string>

#include "core/Event.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"

struct SDL_Window;

namespace Korv {

class Engine;

struct DisplayOptions {
    bool headless = true;
    int width = 1280;
    int height = 720;
    std::string title = "Harborfell";
    bool vsync = false;
    // Screen density to report; 0 asks the platform (96 is used when it has none).
    float dpi = 0;
    // Headless: rasterise every frame. Otherwise a frame is drawn only when
    // its pixels are read (a screenshot, a test), since nobody sees the rest.
    bool drawEveryFrame = false;
    // Headless: the frames drawn are split into this many horizontal bands
    // drawn on parallel threads (1: all on the calling thread; 0: the count
    // suggested for this machine). The pictures are the same either way.
    int parallelBands = 1;
};

class Display {
public:
    // Null (with an error logged) when neither the window nor the surface
    // can be made.
    static std::unique_ptr<Display> Create(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool IsHeadless() const { return window_ == nullptr; }
    GraphicsDevice& Device() { return *device_; }
    SDL_Window* Window() const { return window_; }

    // Renders every camera and presents; keeps the screen facts current.
    RenderStats RenderFrame();
    // A headless run whose frames nobody reads asks here whether to draw the
    // current one (a screenshot reads it); the others only keep the layout
    // and render targets current and record nothing. Null: every frame.
    void DrawFramesWhen(std::function<bool()> wanted) { drawWhen_ = std::move(wanted); }
    // Saves the last presented frame (or the current back buffer) as PNG.
    bool SaveScreenshot(const std::string& path);

    // Renders in the engine's render phase until detached or destroyed.
    void Attach(Engine& engine);
    void Detach();

private:
    Display() = default;
    void UpdateScreenFacts();

    SDL_Window* window_ = nullptr;
    bool ownsVideo_ = false;
    std::unique_ptr<SdlGraphicsDevice> device_;
    Engine* engine_ = nullptr;
    EventToken hook_ = 0;
    float dpi_ = 0;
    std::function<bool()> drawWhen_;
};

}  // namespace Korv
