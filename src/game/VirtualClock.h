#pragma once
// The headless run's device clock: it starts at the wall clock, or where
// the last headless run on the same save folder stopped when that is later
// (a run may have played days ahead), and moves only with the frames and
// with time spent paused. A scripted run starts where the last run stopped
// whatever the wall clock says, so a script played twice from copies of one
// folder plays the same. Where it stopped is kept in the save folder.
#include <string>

#include "core/DateTime.h"
#include "core/DeviceClock.h"
#include "engine/Component.h"

namespace Korv {

class VirtualClock {
public:
    static constexpr const char* FileName = "virtual-clock.txt";

    // The later of wallNow and the stored stop of the last run in folder;
    // with keepStored the stored stop whenever there is one.
    static DateTime StartTime(const std::string& folder, DateTime wallNow, bool keepStored = false);
    static void Store(const std::string& folder, DateTime now);
};

// Stores the clock on pause and on quit.
class VirtualClockKeeper : public Component {
public:
    void Setup(const ManualDeviceClock* clock, std::string folder) {
        _clock = clock;
        _folder = std::move(folder);
    }

protected:
    void OnApplicationPause(bool paused) override {
        if (paused && _clock) VirtualClock::Store(_folder, _clock->UtcNow());
    }
    void OnApplicationQuit() override {
        if (_clock) VirtualClock::Store(_folder, _clock->UtcNow());
    }

private:
    const ManualDeviceClock* _clock = nullptr;
    std::string _folder;
};

}  // namespace Korv
