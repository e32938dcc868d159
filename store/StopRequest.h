#pragma once

#include <atomic>
#include <memory>

// A request to end long work early, made from any thread (the window
// closing, a signal from outside) and seen by the work at its next step.
// Copies share one request: whoever holds a copy can make it or see it.
class StopRequest {
public:
    void request() const { m_requested->store(true); }
    bool requested() const { return m_requested->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_requested = std::make_shared<std::atomic<bool>>(false);
};
