#pragma once
// Helpers for headless engine tests: a fixture with a manual-clock engine and
// a component that records its lifecycle calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/http/HttpClient.h"

namespace Korv::Testing {

// A fresh engine on the manual clock for every test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(std::make_unique<Engine>()) {}
    ~EngineTest() override { engine.reset(); }

    // Runs n frames of dt seconds.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Advance(dt);
    }

    // Runs frames of dt until done() holds, waiting for socket activity
    // between frames so that transfers to a loopback server progress without
    // the test sleeping. Answers whether done() held within maxFrames.
    bool PumpUntil(const std::function<bool()>& done, double dt = 1.0 / 60.0, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->Web().WaitForActivity(0.005);
            engine->Advance(dt);
        }
        return done();
    }

    // Declared before the engine so components may still write to it while
    // the engine tears the scenes down.
    std::vector<std::string> journal;
    std::unique_ptr<Engine> engine;
};

// Writes "<tag>.<Hook>" into a shared journal for every hook the engine calls.
class RecordingComponent : public Component {
public:
    RecordingComponent(std::vector<std::string>* journal, std::string tag, bool recordFrames = false)
        : journal_(journal), tag_(std::move(tag)), recordFrames_(recordFrames) {}

    int updates = 0;
    int lateUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (recordFrames_) Note("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (recordFrames_) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { journal_->push_back(tag_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
    bool recordFrames_;
};

// A component that only hosts routines.
class RoutineHost : public Component {};

}  // namespace Korv::Testing
