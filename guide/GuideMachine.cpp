/*
 * Plays tutorial sections one at a time as a routine on a host component. Run picks a startable
 * section by name, prepares it, raises the running flags and starts Exec, which steps the section
 * at each frame's end and then hands it to End. End lowers the flags, tells the hall and reports
 * the last section to analytics.
 */
#include "guide/GuideMachine.h"

#include "global/Context.h"
#include "guide/GuideContext.h"
#include "guide/GuideManager.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace Game::Logics::Guide {

bool GuideMachine::Run(const std::string& guideName, engine::Component& host) {
    for (auto& section : guideSections) {
        if (section->Name() != guideName) continue;
        try {
            if (!section->CanActivation()) continue;
            // Init comes before the flags, so a script that throws leaves the machine idle and the
            // search moves on.
            section->Init();
        } catch (const engine::ContentError& e) {
            ZRKit::Log::Error(std::string("引导配置错误: ") + e.what());
            continue;
        }
        _current = section.get();
        _isRunning = true;
        GuideManager::SetStrongMachineRunning(true);
        ZRKit::Log::Info("运行" + guideName);
        if (guideName == GuideContext::WelcomeGuide)
            SDK::AnalyticsEvent::TutorialStart(section->GetId());
        host.StartRoutine(Exec(this, section.get()));
        return true;
    }
    return false;
}

engine::Routine GuideMachine::Exec(GuideMachine* machine, GuideSection* section) {
    while (section->Run() == GuideCommandStatus::Running)
        co_await engine::EndOfFrame{};
    machine->End(*section);
}

void GuideMachine::End(GuideSection& section) {
    _isRunning = false;
    GuideManager::SetStrongMachineRunning(false);
    ZRKit::Log::Info("完成" + section.Name());
    // Sent after the flags are lowered, because a listener that starts the next section would
    // otherwise be refused as already running.
    ZRKit::EventManager::Notify(ZRKit::GameEvent::HallCheckNextGuide);
    if (GuideContext::CheckIsLast(section.Name())) SDK::AnalyticsEvent::TutorialComplete(0);
}

}  // namespace Game::Logics::Guide
