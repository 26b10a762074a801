/*
 * Opens a window or an offscreen surface and draws the game's frames on it. Create builds the
 * device, Attach hooks RenderFrame into the engine's render phase, and each frame refreshes the
 * screen facts, draws the cameras, then the UI overlays, and presents. Detach must run before the
 * display goes, because the hook holds a pointer to it; the destructor sees to that.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRenderer.h"

namespace Korv {

std::unique_ptr<Display> Display::Create(const DisplayOptions& options) {
    std::unique_ptr<Display> display(new Display());
    display->dpi_ = options.dpi;
    if (options.headless) {
        display->device_ = SdlGraphicsDevice::CreateOffscreen(options.width, options.height);
        if (!display->device_) return nullptr;
        display->device_->SetDrawOnlyWhenRead(!options.drawEveryFrame);
        display->device_->SetParallelBands(options.parallelBands > 0 ? options.parallelBands
                                                                     : SdlGraphicsDevice::SuggestedBands());
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(Fmt("Cannot open the display: {0}", SDL_GetError()));
            return nullptr;
        }
        // Set only once SDL's video has started, so a display that fails earlier doesn't shut down
        // what it never opened.
        display->ownsVideo_ = true;
        display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.width, options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        if (display->window_ == nullptr) {
            Log::Error(Fmt("Cannot open a window: {0}", SDL_GetError()));
            return nullptr;
        }
        display->device_ = SdlGraphicsDevice::CreateForWindow(display->window_, options.vsync);
        if (!display->device_) return nullptr;
        // A density given in the options wins; if the platform can't tell either, the value stays
        // as it was.
        if (display->dpi_ <= 0) {
            float ddpi = 0;
            int index = SDL_GetWindowDisplayIndex(display->window_);
            if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0) display->dpi_ = ddpi;
        }
    }
    display->UpdateScreenFacts();
    return display;
}

// Takes things down in reverse: the hook that calls this object, the device that draws to the
// window, the window, then SDL's video.
Display::~Display() {
    Detach();
    device_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::UpdateScreenFacts() {
    Screen::SetSize(device_->Width(), device_->Height());
    Screen::SetDpi(dpi_);
}

RenderStats Display::RenderFrame() {
    // Comes first because cameras without a target size their viewports from Screen.
    UpdateScreenFacts();
    device_->ResetStats();
    if (drawWhen_ && !drawWhen_()) {
        // Recording the draw list is most of a headless frame; what drawing
        // changes beyond the back buffer (layout, render targets) still runs.
        RenderSystem::RenderTargets(*device_);
        UI::CanvasUpdateRegistry::PerformUpdate();
        device_->Present();
        return {};
    }
    // Earlier drawing may have left another target or clip set, and the clear must reach the whole
    // back buffer.
    device_->SetRenderTarget(nullptr);
    device_->SetClip(nullptr);
    device_->Clear(Color::Black());
    RenderStats stats = RenderSystem::RenderAll(*device_);
    // Screen-space UI goes over the cameras' picture.
    UI::UIRenderer::RenderOverlays(*device_);
    device_->Present();
    return stats;
}

// Headless, the device is read directly. With a window the picture is redrawn but not presented,
// and drawWhen_ isn't asked.
bool Display::SaveScreenshot(const std::string& path) {
    if (window_ != nullptr) {
        // A window's back buffer is undefined after presenting, so the
        // scene is drawn once more (unchanged since the frame) and read
        // before it is shown.
        device_->SetRenderTarget(nullptr);
        device_->SetClip(nullptr);
        device_->Clear(Color::Black());
        RenderSystem::RenderAll(*device_);
        UI::UIRenderer::RenderOverlays(*device_);
    }
    return device_->SaveScreenshot(path);
}

void Display::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    hook_ = engine.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); });
}

void Display::Detach() {
    // The hook is removed only while its engine is still the current one; otherwise the stored
    // pointer is compared but not followed.
    if (engine_ != nullptr && hook_ != 0 && Engine::Current() == engine_) engine_->RemoveFrameHook(hook_);
    engine_ = nullptr;
    hook_ = 0;
}

}  // namespace Korv
