#pragma once

#include "controls/control.h"

#include <functional>

namespace fringolab {

// A clock that delivers ticks only while enabled. The windowing layer starts a
// full interval whenever a stopped timer is enabled again and keeps the rhythm
// of one that stays enabled.
class Timer : public Control {
public:
    explicit Timer(std::string name) : Control(ControlKind::Timer, std::move(name)) {}

    int interval = 1000; // milliseconds

    void tick()
    {
        if (enabled && onTimer)
            onTimer();
    }

    std::function<void()> onTimer;
};

} // namespace fringolab
