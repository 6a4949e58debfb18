#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

Engine* g_current = nullptr;
std::uint64_t g_generation = 0;

template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        log::Exception(e);
    }
}

}  // namespace

// Awake and OnEnable for a subtree built while waking was suspended.
void Engine::Wake(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    const auto& comps = object.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (c.destroyRequested_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            Guarded([&] { c.Awake(); });
        }
        if (c.enabled_ && !c.enableNotified_ && object.activeInHierarchy()) {
            c.enableNotified_ = true;
            Guarded([&] { c.OnEnable(); });
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Wake(object.child(i));
}

Engine::Engine(EngineOptions options)
    : headless_(options.headless),
      clock_(std::move(options.clock)),
      random_(options.seed),
      workers_(std::make_unique<WorkerPool>(options.workerThreads)) {
    if (!clock_) {
        if (headless_)
            clock_ = std::make_unique<ManualClock>(SystemClock().Now());
        else
            clock_ = std::make_unique<SystemClock>();
    }
    startMonotonic_ = clock_->Monotonic();
    previous_ = g_current;
    g_current = this;
    ++g_generation;
}

Engine::~Engine() {
    tearingDown_ = true;
    routines_.clear();
    if (scenes_.active_) TearDownScene(*scenes_.active_);
    TearDownScene(scenes_.persistent_);
    scenes_.active_.reset();
    while (!services_.empty())
        services_.pop_back();  // newest first
    hooks_.clear();
    workers_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}
std::uint64_t Engine::Generation() {
    return g_generation;
}

void Engine::Register(Component& component) {
    component.registryIndex_ = registry_.size();
    registry_.push_back(&component);
}

void Engine::Unregister(Component& component) {
    if (component.registryIndex_ < registry_.size() &&
        registry_[component.registryIndex_] == &component) {
        registry_[component.registryIndex_] = nullptr;
        ++registryHoles_;
    }
}

void Engine::CompactRegistry() {
    if (registryHoles_ < 64 || registryHoles_ * 4 < registry_.size()) return;
    std::size_t out = 0;
    for (Component* c : registry_) {
        if (!c) continue;
        c->registryIndex_ = out;
        registry_[out++] = c;
    }
    registry_.resize(out);
    registryHoles_ = 0;
}

GameObject& Engine::CreateObject(std::string name) {
    Scene* target = scenes_.building_ ? scenes_.building_ : scenes_.active_.get();
    if (!target) {
        scenes_.active_ = std::make_unique<Scene>("Untitled");
        target = scenes_.active_.get();
    }
    return target->CreateObject(std::move(name));
}

void Engine::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), time_ + delay});
        return;
    }
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::DestroyNow(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        Guarded([&] { c.OnDisable(); });
    }
    if (c.awoken_) {
        c.awoken_ = false;
        Guarded([&] { c.OnDestroy(); });
    }
}

void Engine::DestroyNow(GameObject& object) {
    // Hooks first for the whole subtree (children after their parent), then delete.
    object.destroyRequested_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        object.components_[i]->destroyRequested_ = true;
        DestroyNow(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        DestroyNow(*object.children_[i]);
}

void Engine::TearDownScene(Scene& scene) {
    for (std::size_t i = 0; i < scene.roots_.size(); ++i)
        DestroyNow(*scene.roots_[i]);
    scene.roots_.clear();
}

PhaseHook::PhaseHook(PhaseHook&& other) noexcept : engine_(other.engine_), id_(other.id_) {
    other.engine_ = nullptr;
}

PhaseHook& PhaseHook::operator=(PhaseHook&& other) noexcept {
    if (this != &other) {
        Reset();
        engine_ = other.engine_;
        id_ = other.id_;
        other.engine_ = nullptr;
    }
    return *this;
}

void PhaseHook::Reset() {
    if (engine_) engine_->RemovePhaseHook(id_);
    engine_ = nullptr;
}

PhaseHook Engine::AddPhaseHook(FramePhase phase, int order, std::function<void(float)> hook) {
    int id = nextHookId_++;
    auto entry = std::make_unique<Hook>(Hook{id, phase, order, std::move(hook)});
    if (runningHooks_)
        pendingHooks_.push_back(std::move(entry));
    else
        InsertHook(std::move(entry));
    return PhaseHook(*this, id);
}

void Engine::InsertHook(std::unique_ptr<Hook> hook) {
    auto before = [](const std::unique_ptr<Hook>& a, const std::unique_ptr<Hook>& b) {
        if (a->phase != b->phase) return a->phase < b->phase;
        if (a->order != b->order) return a->order < b->order;
        return a->id < b->id;
    };
    hooks_.insert(std::upper_bound(hooks_.begin(), hooks_.end(), hook, before), std::move(hook));
}

void Engine::RemovePhaseHook(int id) {
    for (auto* list : {&hooks_, &pendingHooks_})
        for (auto& h : *list)
            if (h->id == id) h->removed = true;
    if (!runningHooks_) std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

void Engine::RunHooks(FramePhase phase) {
    // While hooks run, hooks_ keeps its shape: additions wait in pendingHooks_ and removals
    // only mark their hook.
    runningHooks_ = true;
    struct Done {
        Engine& e;
        ~Done() {
            e.runningHooks_ = false;
            std::erase_if(e.hooks_, [](const auto& h) { return h->removed; });
        }
    } done{*this};
    for (const auto& h : hooks_)
        if (h->phase == phase && !h->removed) h->fn(dt_);
    while (!pendingHooks_.empty()) {
        auto added = std::move(pendingHooks_);
        pendingHooks_.clear();
        std::vector<Hook*> due;
        for (auto& h : added) {
            if (h->phase == phase && !h->removed) due.push_back(h.get());
            InsertHook(std::move(h));
        }
        for (Hook* h : due)
            if (!h->removed) h->fn(dt_);
    }
}

RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
    auto running = std::make_unique<RunningRoutine>();
    running->handle = RoutineHandle{nextRoutineId_++};
    running->host = Ref<Component>(host);
    running->hostPtr = &host;
    running->routine = std::move(routine);
    running->startFrame = frameCount_;
    RunningRoutine* raw = running.get();
    routines_.push_back(std::move(running));
    try {
        if (raw->routine.Begin()) raw->stopped = true;
    } catch (const std::exception& e) {
        raw->stopped = true;
        log::Exception(e);
    }
    return raw->handle;
}

void Engine::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r->handle == handle) r->stopped = true;
}

void Engine::StopRoutines(const Component& host) {
    for (auto& r : routines_)
        if (r->hostPtr == &host) r->stopped = true;
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& r : routines_)
        if (r->handle == handle) return !r->stopped;
    return false;
}

void Engine::StepRoutines(bool endOfFrame) {
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->stopped) continue;
        Component* host = r->host.Get();
        if (!host || !host->gameObject().activeInHierarchy()) {
            r->stopped = true;
            continue;
        }
        if (!endOfFrame && r->startFrame == frameCount_) continue;
        try {
            if (r->routine.Step(dt_, unscaledDt_, endOfFrame)) r->stopped = true;
        } catch (const std::exception& e) {
            r->stopped = true;
            log::Exception(e);
        }
    }
    std::erase_if(routines_, [](auto& r) { return r->stopped; });
}

void Engine::StartPending() {
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded([&] { c->Start(); });
    }
}

void Engine::UpdateComponents() {
    std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroyRequested_ ||
            !c->owner_->activeInHierarchy_)
            continue;
        Guarded([&] { c->Update(); });
    }
}

void Engine::FlushDestroys() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].due <= time_ + 1e-9) {
            if (auto* o = delayedDestroys_[i].object.Get()) Destroy(*o);
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        auto objects = std::move(destroyQueue_);
        componentDestroyQueue_.clear();
        destroyQueue_.clear();
        for (auto& c : comps) {
            Component* comp = c.Get();
            if (!comp) continue;
            DestroyNow(*comp);
            auto& list = comp->owner_->components_;
            std::erase_if(list, [comp](auto& p) { return p.get() == comp; });
        }
        for (auto& o : objects) {
            GameObject* obj = o.Get();
            if (!obj) continue;
            DestroyNow(*obj);
            if (auto* again = o.Get()) again->DetachFromParent();  // the unique_ptr dies here
        }
    }
    CompactRegistry();
}

void Engine::BuildScene(const std::string& name, SceneManager::Builder& builder) {
    scenes_.active_ = std::make_unique<Scene>(name);
    Scene* scene = scenes_.active_.get();
    scenes_.building_ = scene;
    struct Reset {
        SceneManager& s;
        ~Reset() { s.building_ = nullptr; }
    } reset{scenes_};
    builder(*scene);
    scenes_.building_ = nullptr;
    // Objects the builder moved to the persistent scene are woken too.
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene->roots_)
        roots.emplace_back(r.get());
    for (auto& r : scenes_.persistent_.roots_)
        roots.emplace_back(r.get());
    for (auto& r : roots)
        if (auto* o = r.Get()) Wake(*o);
}

void Engine::RunPendingLoads() {
    if (scenes_.pending_.empty()) return;
    auto pending = std::move(scenes_.pending_);
    scenes_.pending_.clear();
    for (auto& p : pending) {
        auto& fails = scenes_.failures_[p.name];
        auto builder = scenes_.builders_.find(p.name);
        if (fails > 0) {
            --fails;
            p.load->status = SceneLoad::Status::Failed;
            p.load->error = "the load failed (test hook)";
        } else if (builder == scenes_.builders_.end()) {
            p.load->status = SceneLoad::Status::Failed;
            p.load->error = "no scene is registered at \"" + p.name + "\"";
        } else {
            if (scenes_.active_) TearDownScene(*scenes_.active_);
            FlushDestroys();
            BuildScene(p.name, builder->second);
            p.load->status = SceneLoad::Status::Succeeded;
        }
    }
}

void Engine::Frame(float dt) {
    // After Quit the components have said goodbye (the save database is closed): no more frames.
    if (quitRequested_) return;
    unscaledDt_ = dt;
    dt_ = dt * timeScale_;
    time_ += dt_;
    unscaledTime_ += dt;
    ++frameCount_;
    clock_->OnFrame(dt);

    RunHooks(FramePhase::Input);
    StartPending();
    UpdateComponents();
    StepRoutines(false);
    RunHooks(FramePhase::Animate);
    RunHooks(FramePhase::Render);
    StepRoutines(true);
    FlushDestroys();
    RunPendingLoads();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->awoken_ && c->owner_->activeInHierarchy_)
            Guarded([&] { c->OnApplicationPause(paused); });
    }
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->awoken_) Guarded([&] { c->OnApplicationQuit(); });
    }
}

}  // namespace engine
