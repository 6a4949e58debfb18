/*
 * Keeps its own list of playing sounds and mirrors it to an output when there is one. Play finds a
 * clip by name, starts it on the output and records a voice; Step, run from the Animate hook, ages
 * the voices, applies fades and drops those that have ended. A voice's end comes from the clip's
 * duration and is not asked of the device, so ids behave alike with no output or no free channel.
 * Voices refer to clips by index, so a clip is replaced in place.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/SdlAudioOutput.h"

namespace engine {
namespace {

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace

SoundManager::SoundManager(Engine& engine) : _engine(engine) {
    if (!_engine.headless()) UseOutput(OpenSdlAudio());
    _hook = _engine.AddPhaseHook(FramePhase::Animate, HookOrder::Sound,
                                 [this](float) { Step(_engine.unscaledDeltaTime()); });
}

SoundManager::~SoundManager() {
    // The hook's callback captures this, so it is removed before the state that Step works on.
    _hook.Reset();
    StopAll();
}

SoundManager& SoundManager::Get() {
    return Engine::Current().Service<SoundManager>();
}

void SoundManager::UseOutput(std::unique_ptr<AudioOutput> output) {
    // Must happen while the old output still exists. The voices stay and run out their time
    // unheard, as their channels mean nothing to the new output.
    for (Voice& v : _voices)
        Halt(v);
    _output = std::move(output);
    if (!_output) return;
    for (std::size_t i = 0; i < _clips.size(); ++i)
        LoadClip(static_cast<int>(i));
}

void SoundManager::LoadClip(int index) {
    Clip& clip = _clips[static_cast<std::size_t>(index)];
    // Needs an output. The flag below is set even when the backend refuses the clip, so the
    // samples are not rendered again on each Play.
    _output->Load(index, Render(clip.recipe), kSampleRate);
    clip.loaded = true;
}

void SoundManager::Register(SoundRecipe recipe) {
    // Taken before the recipe is moved into its clip.
    float duration = recipe.Duration();
    int index = FindClip(recipe.name);
    if (index < 0) {
        index = static_cast<int>(_clips.size());
        _clips.push_back({std::move(recipe), duration});
    } else {
        std::erase_if(_voices, [&](Voice& v) {
            if (v.clip != index) return false;
            Halt(v);
            return true;
        });
        // The new Clip starts with loaded false, so the next Play renders the new recipe. The
        // index is unchanged, which keeps the voices of other clips valid.
        _clips[static_cast<std::size_t>(index)] = {std::move(recipe), duration};
    }
}

int SoundManager::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].recipe.name == name) return static_cast<int>(i);
    return -1;
}

SoundManager::Voice* SoundManager::Find(int id) {
    for (Voice& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

const SoundManager::Voice* SoundManager::Find(int id) const {
    for (const Voice& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

float SoundManager::Effective(const Voice& v) const {
    return _muted ? 0 : v.volume * _master;
}

void SoundManager::Halt(Voice& v) {
    if (_output && v.channel >= 0) _output->Stop(v.channel);
    // Once stopped, the channel may go to another sound, which a later Halt of this voice would
    // cut off.
    v.channel = -1;
}

int SoundManager::Play(std::string_view name, float volume, bool loop) {
    int clip = FindClip(name);
    if (clip < 0) {
        if (std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
            _warned.emplace_back(name);
            log::Warning("audio: no sound named \"" + std::string(name) + "\"");
        }
        return -1;
    }
    Voice v;
    v.id = _nextId++;
    v.clip = clip;
    v.volume = Clamp01(volume);
    v.loop = loop;
    if (_output) {
        if (!_clips[static_cast<std::size_t>(clip)].loaded) LoadClip(clip);
        // With no free channel this is -1; the voice is still recorded and timed, but not heard.
        v.channel = _output->Start(clip, Effective(v), loop);
        // The backend reuses a channel once its sound has ended: the channel is now this one's.
        if (v.channel >= 0)
            for (Voice& other : _voices)
                if (other.channel == v.channel) other.channel = -1;
    }
    // Added after the loop above, which would otherwise clear this voice's channel too.
    _voices.push_back(v);
    return v.id;
}

bool SoundManager::IsPlaying(int id) const {
    return id > 0 && Find(id) != nullptr;
}

void SoundManager::Stop(int id) {
    Voice* v = Find(id);
    if (!v) return;
    Halt(*v);
    // The pointer is turned into an index for the erase, which leaves it invalid; FadeOut
    // therefore returns right after calling Stop.
    _voices.erase(_voices.begin() + (v - _voices.data()));
}

void SoundManager::FadeOut(int id, float seconds) {
    Voice* v = Find(id);
    if (!v) return;
    if (seconds <= 0) {
        Stop(id);
        return;
    }
    v->fading = true;
    // Starting from the present volume lets a second FadeOut go on from the level already reached,
    // without a jump.
    v->fadeFrom = v->volume;
    v->fadeLength = seconds;
    v->fadeTime = 0;
}

void SoundManager::StopAll() {
    for (Voice& v : _voices)
        Halt(v);
    _voices.clear();
}

float SoundManager::Volume(int id) const {
    const Voice* v = Find(id);
    return v ? v->volume : 0;
}

void SoundManager::SetVolume(int id, float volume) {
    Voice* v = Find(id);
    if (!v) return;
    v->volume = Clamp01(volume);
    // A running fade would overwrite the new volume in the next Step.
    v->fading = false;
    if (_output) _output->SetVolume(v->channel, Effective(*v));
}

void SoundManager::SetMasterVolume(float volume) {
    _master = Clamp01(volume);
    if (_output)
        for (Voice& v : _voices)
            _output->SetVolume(v.channel, Effective(v));
}

void SoundManager::SetMuted(bool muted) {
    _muted = muted;
    // Sends the new levels to the output. The master volume is kept while muted, so unmuting
    // restores it.
    SetMasterVolume(_master);
}

bool SoundManager::HasClip(std::string_view name) const {
    return FindClip(name) >= 0;
}

float SoundManager::ClipDuration(std::string_view name) const {
    int clip = FindClip(name);
    return clip < 0 ? 0 : _clips[static_cast<std::size_t>(clip)].duration;
}

std::vector<std::string> SoundManager::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& c : _clips)
        names.push_back(c.recipe.name);
    return names;
}

void SoundManager::Step(float seconds) {
    if (seconds <= 0) return;
    for (Voice& v : _voices) {
        v.time += seconds;
        // A looping voice has no end of its own; it goes when a fade finishes or it is stopped.
        bool ended = !v.loop && v.time >= _clips[static_cast<std::size_t>(v.clip)].duration;
        if (v.fading && !ended) {
            v.fadeTime += seconds;
            // A fade from 0.8 over 0.5 s has k = 0.5 and volume 0.4 after 0.25 s, and ends the
            // voice at k = 1.
            float k = Clamp01(v.fadeTime / v.fadeLength);
            v.volume = v.fadeFrom * (1 - k);
            ended = k >= 1;
            if (!ended && _output) _output->SetVolume(v.channel, Effective(v));
        }
        if (ended) {
            Halt(v);
            // Ids start at 1, so 0 can mark a voice for removal after the loop; erasing here would
            // disturb the iteration.
            v.id = 0;
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return v.id == 0; });
}

}  // namespace engine
