#include "interpreter/concurrency/clock.h"

#include <cerrno>
#include <chrono>
#include <csignal>

namespace zelvan::interpreter {

namespace {

constexpr int whole_second_signal = SIGALRM;

timespec read_time_of_day() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return time;
}

// Only the timer's own signals carry the clock; any other SIGALRM is let pass.
void on_timer_signal(int, siginfo_t* info, void*) {
    const int interrupted_errno = errno;
    if (info->si_code == SI_TIMER)
        static_cast<SystemClock*>(info->si_value.sival_ptr)->on_whole_second();
    errno = interrupted_errno;
}

// Whoever started us may have blocked the signal, and a mask is inherited across exec: the clock would stand still.
// The handler comes first, so that a signal left pending before the exec reaches it rather than ending the run.
void let_through(int signal) {
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

} // namespace

// SA_RESTART, so that a read from the console goes on waiting through the signal.
SystemClock::SystemClock() {
    struct sigaction action {};
    action.sa_sigaction = on_timer_signal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(whole_second_signal, &action, nullptr) != 0)
        return;
    let_through(whole_second_signal);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = whole_second_signal;
    event.sigev_value.sival_ptr = this;
    armed_ = timer_create(CLOCK_REALTIME, &event, &timer_) == 0;
    if (armed_)
        arm_for_next_second();
}

// Ignoring the signal also discards one that is still pending.
SystemClock::~SystemClock() {
    if (armed_)
        timer_delete(timer_);
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(whole_second_signal, &action, nullptr);
}

void SystemClock::on_whole_second() {
    mark_stale();
    arm_for_next_second();
}

void SystemClock::arm_for_next_second() {
    itimerspec next{};
    next.it_value.tv_sec = read_time_of_day().tv_sec + 1;
    timer_settime(timer_, TIMER_ABSTIME, &next, nullptr);
}

Seconds SystemClock::now() {
    if (armed_)
        mark_fresh();
    return read_time_of_day().tv_sec;
}

// The signals of the whole seconds interrupt the sleep, which goes on until its own second.
void SystemClock::sleep_until(Seconds second) {
    const timespec deadline{static_cast<time_t>(second), 0};
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

unsigned SystemClock::clock_hundredths() {
    using namespace std::chrono;
    return static_cast<unsigned>(system_clock::now().time_since_epoch() % 1s / 10ms);
}

void ProgramClock::wait_until(Seconds tick) {
    if (tick <= clockticks_)
        return;
    wall_.sleep_until(lastsecond_ + tick - clockticks_);
    lastsecond_ = wall_.now();
    clockticks_ = tick;
}

} // namespace zelvan::interpreter
