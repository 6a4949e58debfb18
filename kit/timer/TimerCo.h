// A delay run as an engine routine on the Scheduler's object: waits, runs its action once and
// finishes. The Scheduler does not visit it in its pass (Update is never called) and drops it on
// the first frame after it ended.
#pragma once

#include <memory>

#include "kit/timer/ITimer.h"

namespace ZRKit {

class TimerCo final : public ITimer {
  public:
    // `finished` is set by the routine when it ends or is stopped.
    explicit TimerCo(std::shared_ptr<bool> finished) : _finished(std::move(finished)) {}

    TimerHandle Handle() const override { return _handle; }
    bool IsDestroy() const override { return *_finished; }
    void Update() override {}
    void SetUnscaleTime() override {}
    void SetHandle(TimerHandle handle) { _handle = handle; }

  private:
    TimerHandle _handle;
    std::shared_ptr<bool> _finished;
};

}  // namespace ZRKit
