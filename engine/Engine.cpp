/*
 * Drives the game frame by frame and carries each component from waking through Start and Update
 * to its destruction. A component's state flags decide, through Relist, which of two lists holds
 * it, and the frame walks those lists rather than the whole registry. Destroys and scene loads are
 * queued and carried out at the end of the frame, so objects are not deleted while the lists are
 * being walked. Hooks and routines follow the same idea: removal during a run only marks them, and
 * they are erased afterwards.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Each thread has its own current engine: two engines on two threads are two games, and the
// game's per-engine state (services) never crosses between them.
thread_local Engine* g_current = nullptr;

// Runs one component hook so that a std::exception from it is logged and the caller goes on to the
// next component. ContentError is let through and ends the whole pass.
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
    // Walked by index with the size read anew, since a hook may add components to the object and
    // move the array.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (c._destroyRequested) continue;
        if (!c._awoken) {
            // Set before Relist, which lists only awoken components for Start, and before Awake,
            // so that a throwing Awake is not repeated.
            c._awoken = true;
            Current().Relist(c);
            Guarded([&] { c.Awake(); });
        }
        // Activity is checked again because the Awake just run, or an earlier component's hook,
        // may have deactivated the object.
        if (c._enabled && !c._enableNotified && object.activeInHierarchy()) {
            c._enableNotified = true;
            Guarded([&] { c.OnEnable(); });
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Wake(object.child(i));
}

Engine::Engine(EngineOptions options)
    : _headless(options.headless),
      _clock(std::move(options.clock)),
      _random(options.seed),
      _workers(std::make_unique<WorkerPool>(options.workerThreads, [this] { g_current = this; })) {
    if (!_clock) {
        if (_headless)
            _clock = std::make_unique<ManualClock>(SystemClock().Now());
        else
            _clock = std::make_unique<SystemClock>();
    }
    _startMonotonic = _clock->Monotonic();
    _previous = g_current;
    g_current = this;
}

Engine::~Engine() {
    _tearingDown = true;
    // Routines go first, while the components hosting them are still alive.
    _routines.clear();
    if (_scenes._active) TearDownScene(*_scenes._active);
    TearDownScene(_scenes._persistent);
    _scenes._active.reset();
    // The workers finish what is queued while the services it may reach still live.
    _workers.reset();
    // Newest first; each leaves the list before it is destroyed, so one that asks for another
    // on its way out finds only the older ones.
    while (!_services.empty()) {
        ServiceSlot last = std::move(_services.back());
        _services.pop_back();
    }
    _hooks.clear();
    // Restored last: component destructors reach this engine through Current() during the teardown
    // above.
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// Scopes on one thread must end in the reverse order of their creation, since each puts back the
// engine it found.
Engine::ThreadScope::ThreadScope(Engine& engine) : _previous(g_current) {
    g_current = &engine;
}
Engine::ThreadScope::~ThreadScope() {
    g_current = _previous;
}

void Engine::Register(Component& component) {
    component._registryIndex = _registry.size();
    // Sequence numbers only grow and are not reused, which lets ComponentList use them as sort
    // keys. The registry index, in contrast, changes when the registry is compacted.
    component._sequence = _nextSequence++;
    _registry.push_back(&component);
}

void Engine::Unregister(Component& component) {
    _pendingStarts.Remove(component, component._sequence);
    _updating.Remove(component, component._sequence);
    // The pointer check protects other entries: a component that was never registered has index 0,
    // a slot that may belong to another. The slot is nulled, not erased, so the remaining indices
    // stay right.
    if (component._registryIndex < _registry.size() &&
        _registry[component._registryIndex] == &component) {
        _registry[component._registryIndex] = nullptr;
        ++_registryHoles;
    }
}

// Works out both memberships from the flags alone, so it can be called after any change, even a
// needless one. A component is in at most one list: _started false leads to the Start list, true
// to the Update list.
void Engine::Relist(Component& c) {
    const bool live =
        c._enabled && !c._destroyRequested && c._owner && c._owner->_activeInHierarchy;
    if (live && c._awoken && !c._started)
        _pendingStarts.Add(c, c._sequence);
    else
        _pendingStarts.Remove(c, c._sequence);
    if (live && c._started && c._hasUpdate)
        _updating.Add(c, c._sequence);
    else
        _updating.Remove(c, c._sequence);
}

void Engine::CompactRegistry() {
    // Compacts only when there are at least 64 holes and they make up a quarter of the registry.
    // With 64 holes, 200 slots are compacted (256 >= 200) but 300 are left alone (256 < 300).
    if (_registryHoles < 64 || _registryHoles * 4 < _registry.size()) return;
    std::size_t out = 0;
    for (Component* c : _registry) {
        if (!c) continue;
        c->_registryIndex = out;
        _registry[out++] = c;
    }
    _registry.resize(out);
    _registryHoles = 0;
}

GameObject& Engine::CreateObject(std::string name) {
    // A scene under construction takes precedence over the active one; with neither, an "Untitled"
    // scene is made so that the object has an owner.
    Scene* target = _scenes._building ? _scenes._building : _scenes._active.get();
    if (!target) {
        _scenes._active = std::make_unique<Scene>("Untitled");
        target = _scenes._active.get();
    }
    return target->CreateObject(std::move(name));
}

void Engine::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The object is not marked yet and stays fully alive until due. The Ref lets FlushDestroys
        // pass over it if it has died by then.
        _delayedDestroys.push_back({Ref<GameObject>(object), _time + delay});
        return;
    }
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    _destroyQueue.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    // Takes the component off both lists at once, so it gets no further Start or Update in this
    // frame although it is deleted only in FlushDestroys.
    Relist(component);
    _componentDestroyQueue.emplace_back(&component);
}

// Sends the farewell hooks without deleting anything. Each flag is cleared before its hook, so a
// second call sends nothing, and a component that never woke gets no OnDestroy.
void Engine::DestroyNow(Component& c) {
    if (c._enableNotified) {
        c._enableNotified = false;
        Guarded([&] { c.OnDisable(); });
    }
    if (c._awoken) {
        c._awoken = false;
        Relist(c);
        Guarded([&] { c.OnDestroy(); });
    }
}

void Engine::DestroyNow(GameObject& object) {
    // Hooks first for the whole subtree (children after their parent), then delete.
    object._destroyRequested = true;
    // The size is read on every turn, so components a hook adds to this object are torn down too.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        object._components[i]->_destroyRequested = true;
        Relist(*object._components[i]);
        DestroyNow(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i)
        DestroyNow(*object._children[i]);
}

void Engine::TearDownScene(Scene& scene) {
    // Hooks run for all roots before any root is deleted, so an OnDestroy can still reach objects
    // under another root.
    for (std::size_t i = 0; i < scene._roots.size(); ++i)
        DestroyNow(*scene._roots[i]);
    scene._roots.clear();
}

PhaseHook::PhaseHook(PhaseHook&& other) noexcept : _engine(other._engine), _id(other._id) {
    // Leaves the source empty, so that only one handle removes the hook.
    other._engine = nullptr;
}

PhaseHook& PhaseHook::operator=(PhaseHook&& other) noexcept {
    if (this != &other) {
        // Removes the hook held so far before taking over the other; without the self-assignment
        // test this would drop the very hook being assigned.
        Reset();
        _engine = other._engine;
        _id = other._id;
        other._engine = nullptr;
    }
    return *this;
}

void PhaseHook::Reset() {
    if (_engine) _engine->RemovePhaseHook(_id);
    _engine = nullptr;
}

PhaseHook Engine::AddPhaseHook(FramePhase phase, int order, std::function<void(float)> hook) {
    int id = _nextHookId++;
    auto entry = std::make_unique<Hook>(Hook{id, phase, order, std::move(hook)});
    if (_runningHooks)
        _pendingHooks.push_back(std::move(entry));
    else
        InsertHook(std::move(entry));
    return PhaseHook(*this, id);
}

void Engine::InsertHook(std::unique_ptr<Hook> hook) {
    auto before = [](const std::unique_ptr<Hook>& a, const std::unique_ptr<Hook>& b) {
        if (a->phase != b->phase) return a->phase < b->phase;
        if (a->order != b->order) return a->order < b->order;
        // Ids rise with each hook added, so hooks of equal phase and order run in the order they
        // were added.
        return a->id < b->id;
    };
    _hooks.insert(std::upper_bound(_hooks.begin(), _hooks.end(), hook, before), std::move(hook));
}

void Engine::RemovePhaseHook(int id) {
    for (auto* list : {&_hooks, &_pendingHooks})
        for (auto& h : *list)
            if (h->id == id) h->removed = true;
    // During a run the erase is left to RunHooks, which is iterating over _hooks.
    if (!_runningHooks) std::erase_if(_hooks, [](const auto& h) { return h->removed; });
}

void Engine::RunHooks(FramePhase phase) {
    // While hooks run, _hooks keeps its shape: additions wait in _pendingHooks and removals
    // only mark their hook.
    _runningHooks = true;
    // The destructor ends the run even when a hook throws; otherwise later hooks would stay in
    // _pendingHooks.
    struct Done {
        Engine& e;
        ~Done() {
            e._runningHooks = false;
            std::erase_if(e._hooks, [](const auto& h) { return h->removed; });
        }
    } done{*this};
    for (const auto& h : _hooks)
        if (h->phase == phase && !h->removed) h->fn(_dt);
    // A hook added for the running phase still runs in this pass, after the existing ones whatever
    // its order: one of order 1 added by one of order 5 runs last now and takes its sorted place
    // next frame. The loop repeats because these hooks may add more.
    while (!_pendingHooks.empty()) {
        auto added = std::move(_pendingHooks);
        _pendingHooks.clear();
        std::vector<Hook*> due;
        for (auto& h : added) {
            // The raw pointer stays valid, as InsertHook moves only the unique_ptr and nothing is
            // erased during the run.
            if (h->phase == phase && !h->removed) due.push_back(h.get());
            InsertHook(std::move(h));
        }
        for (Hook* h : due)
            if (!h->removed) h->fn(_dt);
    }
}

RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
    auto running = std::make_unique<RunningRoutine>();
    running->handle = RoutineHandle{_nextRoutineId++};
    running->host = Ref<Component>(host);
    running->hostPtr = &host;
    running->routine = std::move(routine);
    running->startFrame = _frameCount;
    // Begin may start further routines and make _routines grow; the object itself stays where it
    // is, behind its unique_ptr.
    RunningRoutine* raw = running.get();
    _routines.push_back(std::move(running));
    try {
        if (raw->routine.Begin()) raw->stopped = true;
    } catch (const std::exception& e) {
        raw->stopped = true;
        log::Exception(e);
    }
    // The routine may already have finished or failed in Begin; its handle then simply reports as
    // not running.
    return raw->handle;
}

void Engine::StopRoutine(RoutineHandle handle) {
    for (auto& r : _routines)
        if (r->handle == handle) r->stopped = true;
}

void Engine::StopRoutines(const Component& host) {
    // Compares addresses without following them, so it also works when called from the host's
    // destructor.
    for (auto& r : _routines)
        if (r->hostPtr == &host) r->stopped = true;
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& r : _routines)
        if (r->handle == handle) return !r->stopped;
    return false;
}

void Engine::StepRoutines(bool endOfFrame) {
    // Routines started during this pass lie beyond n and are not stepped in it.
    std::size_t n = _routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RunningRoutine* r = _routines[i].get();
        if (r->stopped) continue;
        Component* host = r->host.Get();
        // Deactivating the host's object ends the routine for good; it does not resume on
        // reactivation.
        if (!host || !host->gameObject().activeInHierarchy()) {
            r->stopped = true;
            continue;
        }
        // Begin has already run the routine this frame, so the regular pass waits for the next
        // one. The end-of-frame pass does step it.
        if (!endOfFrame && r->startFrame == _frameCount) continue;
        try {
            if (r->routine.Step(_dt, _unscaledDt, endOfFrame)) r->stopped = true;
        } catch (const std::exception& e) {
            r->stopped = true;
            log::Exception(e);
        }
    }
    std::erase_if(_routines, [](auto& r) { return r->stopped; });
}

void Engine::StartPending() {
    // Components that start others (or create them) see them started in this same pass
    // when they come later in creation order.
    _pendingStarts.ForEach([this](Component& c) {
        // Marked and relisted before Start, so a Start that throws is not repeated, and the
        // component is already listed for the Update pass of this same frame.
        c._started = true;
        Relist(c);
        Guarded([&] { c.Start(); });
    });
}

void Engine::UpdateComponents() {
    std::size_t calls = 0;
    _updating.ForEach([&calls](Component& c) {
        ++calls;
        Guarded([&] { c.Update(); });
    });
    _lastFrameUpdates = calls;
}

void Engine::FlushDestroys() {
    for (std::size_t i = 0; i < _delayedDestroys.size();) {
        // The small tolerance absorbs rounding in the summed time. Destroy without a delay only
        // queues the object, and the loop below then handles it in this same call.
        if (_delayedDestroys[i].due <= _time + 1e-9) {
            if (auto* o = _delayedDestroys[i].object.Get()) Destroy(*o);
            _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Farewell hooks may request more destroys. Those land in the emptied queues and are handled
    // by another round until none are left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto comps = std::move(_componentDestroyQueue);
        auto objects = std::move(_destroyQueue);
        _componentDestroyQueue.clear();
        _destroyQueue.clear();
        for (auto& c : comps) {
            Component* comp = c.Get();
            if (!comp) continue;
            DestroyNow(*comp);
            auto& list = comp->_owner->_components;
            // Erasing the owning pointer deletes the component, whose destructor unregisters it.
            std::erase_if(list, [comp](auto& p) { return p.get() == comp; });
        }
        for (auto& o : objects) {
            GameObject* obj = o.Get();
            if (!obj) continue;
            DestroyNow(*obj);
            // Looked up again because the hooks may have led to the object's deletion.
            if (auto* again = o.Get()) again->DetachFromParent();  // the unique_ptr dies here
        }
    }
    CompactRegistry();
}

void Engine::BuildScene(const std::string& name, SceneManager::Builder& builder) {
    _scenes._active = std::make_unique<Scene>(name);
    Scene* scene = _scenes._active.get();
    // While this is set, new objects go to this scene and waking is suspended, so no Awake sees a
    // half-built scene.
    _scenes._building = scene;
    struct Reset {
        SceneManager& s;
        ~Reset() { s._building = nullptr; }
    } reset{_scenes};
    builder(*scene);
    // Cleared before waking, so that objects created by an Awake are not held back. The guard
    // above covers a builder that throws.
    _scenes._building = nullptr;
    // Objects the builder moved to the persistent scene are woken too.
    std::vector<Ref<GameObject>> roots;
    // Collected as Refs first, because hooks run by Wake may add or destroy roots. Persistent
    // objects that are already awake get no second Awake, thanks to their flags.
    for (auto& r : scene->_roots)
        roots.emplace_back(r.get());
    for (auto& r : _scenes._persistent._roots)
        roots.emplace_back(r.get());
    for (auto& r : roots)
        if (auto* o = r.Get()) Wake(*o);
}

void Engine::RunPendingLoads() {
    if (_scenes._pending.empty()) return;
    // Loads requested while these are carried out go into the emptied queue and wait for the next
    // frame.
    auto pending = std::move(_scenes._pending);
    _scenes._pending.clear();
    for (auto& p : pending) {
        auto& fails = _scenes._failures[p.name];
        auto builder = _scenes._builders.find(p.name);
        // Counts down per scene name: a value of 2 makes the next two loads fail and lets the
        // third through. A failed load leaves the active scene as it is.
        if (fails > 0) {
            --fails;
            p.load->status = SceneLoad::Status::Failed;
            p.load->error = "the load failed (test hook)";
        } else if (builder == _scenes._builders.end()) {
            p.load->status = SceneLoad::Status::Failed;
            p.load->error = "no scene is registered at \"" + p.name + "\"";
        } else {
            if (_scenes._active) TearDownScene(*_scenes._active);
            // Carries out the destroys queued by the teardown hooks before the new scene is built.
            FlushDestroys();
            BuildScene(p.name, builder->second);
            p.load->status = SceneLoad::Status::Succeeded;
        }
    }
}

void Engine::Frame(float dt) {
    // After Quit the components have said goodbye (the save database is closed): no more frames.
    if (_quitRequested) return;
    // Called before _inFrame is set, so the listener still sees inFrame() as false here.
    if (_sessionListener) _sessionListener->OnFrame(dt);
    _inFrame = true;
    struct EndOfFrame {
        bool& inFrame;
        ~EndOfFrame() { inFrame = false; }
    } endOfFrame{_inFrame};
    _unscaledDt = dt;
    // Scaled and unscaled time advance separately: dt 0.02 at scale 0.5 adds 0.01 to _time and
    // 0.02 to _unscaledTime.
    _dt = dt * _timeScale;
    _time += _dt;
    _unscaledTime += dt;
    // Raised before any hook runs, so a routine started in this frame carries this number and one
    // started between frames carries the previous one. StepRoutines relies on the difference.
    ++_frameCount;
    _clock->OnFrame(dt);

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
    if (_paused == paused) return;
    _paused = paused;
    if (_sessionListener) _sessionListener->OnPause(paused, _inFrame);
    // Goes by index because a hook may register components and make the registry reallocate; null
    // slots are removed components.
    for (std::size_t i = 0; i < _registry.size(); ++i) {
        Component* c = _registry[i];
        if (c && c->_awoken && c->_owner->_activeInHierarchy)
            Guarded([&] { c->OnApplicationPause(paused); });
    }
}

void Engine::SetSessionListener(SessionListener* listener) {
    _sessionListener = listener;
    if (!listener) {
        // The clock's callback holds the raw listener pointer, so it has to be replaced when the
        // listener is unset.
        _clock->SetMoveListener({});
        return;
    }
    _clock->SetMoveListener(
        [listener](ClockMove move, double seconds) { listener->OnClockMove(move, seconds); });
}

void Engine::Quit() {
    if (_quitRequested) return;
    // Set before the hooks, so a Quit called from one of them returns at once. A frame already
    // running still completes its remaining steps.
    _quitRequested = true;
    for (std::size_t i = 0; i < _registry.size(); ++i) {
        Component* c = _registry[i];
        // Unlike the pause call, this also reaches awoken components whose object is inactive.
        if (c && c->_awoken) Guarded([&] { c->OnApplicationQuit(); });
    }
}

}  // namespace engine
