#pragma once

#include <chrono>
#include <ctime>

namespace fringolab {

// This thread's processor time. Renders and their baselines are both timed on
// it, so that other programs sharing the machine do not tilt the ratio.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    }
};

inline double threadMicroseconds()
{
    return std::chrono::duration<double, std::micro>(ThreadClock::now().time_since_epoch()).count();
}

} // namespace fringolab
