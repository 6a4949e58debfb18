// A delay run as an engine routine on the Scheduler's object: waits, runs its action once and
// finishes. Its Update does nothing; the Scheduler drops it on the first frame after it ended.
#pragma once

#include <memory>

#include "kit/timer/ITimer.h"

namespace ZRKit {

class TimerCo final : public ITimer {
public:
    // `finished` is set by the routine when it ends or is stopped.
    explicit TimerCo(std::shared_ptr<bool> finished) : finished_(std::move(finished)) {}

    TimerHandle Handle() const override { return handle_; }
    bool IsDestroy() const override { return *finished_; }
    void Update() override {}
    void SetUnscaleTime() override {}
    void SetHandle(TimerHandle handle) { handle_ = handle; }

private:
    TimerHandle handle_;
    std::shared_ptr<bool> finished_;
};

}  // namespace ZRKit
