#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// A timed sequence: a coroutine that the world resumes once per frame or after a wait of game time.
//
//   Sequence Blink() { co_await wait_seconds(0.4); ...; co_await next_frame(); }
//
// A component starts it with start_sequence(); it runs at once up to its first wait and stops for
// good when the owning component's object is hidden or destroyed.
class Sequence {
public:
    struct promise_type {
        double wait_seconds = 0;  // requested by the last co_await wait_seconds()
        bool wait_frame = false;  // requested by the last co_await next_frame()

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    promise_type& promise() { return handle_.promise(); }
    // Runs the body up to its next suspension point.
    void resume() {
        auto& p = handle_.promise();
        p.wait_seconds = 0;
        p.wait_frame = false;
        handle_.resume();
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait_seconds = seconds; }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait_frame = true; }
    void await_resume() const noexcept {}
};

// Resume on the first frame at which this much game time has passed.
inline WaitSeconds wait_seconds(double s) { return {s}; }
// Resume in the next frame, after the frame steps.
inline NextFrame next_frame() { return {}; }

}  // namespace engine
