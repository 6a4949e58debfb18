// The desktop's answer to each ad network's SDK: each of these speaks its network's interface
// and is served by the local test ad network (TestAdNetwork).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ad/four399/Four399Sdk.h"
#include "sdk/ad/pangle/PangleSdk.h"
#include "sdk/ad/two33/Two33Sdk.h"
#include "sdk/ad/unity/UnityAdsSdk.h"
#include "sdk/testads/TestAdNetwork.h"

namespace Game::Logics::SDK {

std::shared_ptr<UnityAdsSdk> MakeTestUnityAds();
std::shared_ptr<PangleSdk> MakeTestPangle();
std::shared_ptr<Two33Sdk> MakeTestTwo33();
std::shared_ptr<Four399AdUnionSdk> MakeTestFour399AdUnion();
std::shared_ptr<Four399OperateSdk> MakeTestFour399Operate();

// A show listener made of functions (any may be empty), for the SDK stand-ins.
struct TestAdShowCallbacks final : ITestAdShowListener {
    std::function<void()> shown, clicked, complete, skipped;
    std::function<void(int, const std::string&)> error;
    std::function<void(bool)> closed;

    void OnShown() override {
        if (shown) shown();
    }
    void OnClicked() override {
        if (clicked) clicked();
    }
    void OnVideoComplete() override {
        if (complete) complete();
    }
    void OnSkipped() override {
        if (skipped) skipped();
    }
    void OnError(int code, const std::string& message) override {
        if (error) error(code, message);
    }
    void OnClosed(bool completed) override {
        if (closed) closed(completed);
    }
};

// Calls `fn(listener)` when the weakly held listener still lives (any thread).
template <class L, class F>
void IfAlive(const std::weak_ptr<L>& weak, F fn) {
    if (auto l = weak.lock()) fn(*l);
}

}  // namespace Game::Logics::SDK
