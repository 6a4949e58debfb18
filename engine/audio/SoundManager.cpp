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

SoundManager::SoundManager(Engine& engine) : engine_(engine) {
    if (!engine_.headless()) UseOutput(OpenSdlAudio());
    hook_ = engine_.AddPhaseHook(FramePhase::Animate, HookOrder::Sound,
                                 [this](float) { Step(engine_.unscaledDeltaTime()); });
}

SoundManager::~SoundManager() {
    hook_.Reset();
    StopAll();
}

SoundManager& SoundManager::Get() {
    return Engine::Current().Service<SoundManager>();
}

void SoundManager::UseOutput(std::unique_ptr<AudioOutput> output) {
    for (Voice& v : voices_)
        Halt(v);
    output_ = std::move(output);
    if (!output_) return;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        auto samples = Render(clips_[i].recipe);
        output_->Load(static_cast<int>(i), samples, kSampleRate);
    }
}

void SoundManager::Register(SoundRecipe recipe) {
    float duration = recipe.Duration();
    int index = FindClip(recipe.name);
    if (index < 0) {
        index = static_cast<int>(clips_.size());
        clips_.push_back({std::move(recipe), duration});
    } else {
        std::erase_if(voices_, [&](Voice& v) {
            if (v.clip != index) return false;
            Halt(v);
            return true;
        });
        clips_[static_cast<std::size_t>(index)] = {std::move(recipe), duration};
    }
    if (output_)
        output_->Load(index, Render(clips_[static_cast<std::size_t>(index)].recipe), kSampleRate);
}

int SoundManager::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].recipe.name == name) return static_cast<int>(i);
    return -1;
}

SoundManager::Voice* SoundManager::Find(int id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const SoundManager::Voice* SoundManager::Find(int id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

float SoundManager::Effective(const Voice& v) const {
    return muted_ ? 0 : v.volume * master_;
}

void SoundManager::Halt(Voice& v) {
    if (output_ && v.channel >= 0) output_->Stop(v.channel);
    v.channel = -1;
}

int SoundManager::Play(std::string_view name, float volume, bool loop) {
    int clip = FindClip(name);
    if (clip < 0) {
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.emplace_back(name);
            log::Warning("audio: no sound named \"" + std::string(name) + "\"");
        }
        return -1;
    }
    Voice v;
    v.id = nextId_++;
    v.clip = clip;
    v.volume = Clamp01(volume);
    v.loop = loop;
    if (output_) {
        v.channel = output_->Start(clip, Effective(v), loop);
        // The backend reuses a channel once its sound has ended: the channel is now this one's.
        if (v.channel >= 0)
            for (Voice& other : voices_)
                if (other.channel == v.channel) other.channel = -1;
    }
    voices_.push_back(v);
    return v.id;
}

bool SoundManager::IsPlaying(int id) const {
    return id > 0 && Find(id) != nullptr;
}

void SoundManager::Stop(int id) {
    Voice* v = Find(id);
    if (!v) return;
    Halt(*v);
    voices_.erase(voices_.begin() + (v - voices_.data()));
}

void SoundManager::FadeOut(int id, float seconds) {
    Voice* v = Find(id);
    if (!v) return;
    if (seconds <= 0) {
        Stop(id);
        return;
    }
    v->fading = true;
    v->fadeFrom = v->volume;
    v->fadeLength = seconds;
    v->fadeTime = 0;
}

void SoundManager::StopAll() {
    for (Voice& v : voices_)
        Halt(v);
    voices_.clear();
}

float SoundManager::Volume(int id) const {
    const Voice* v = Find(id);
    return v ? v->volume : 0;
}

void SoundManager::SetVolume(int id, float volume) {
    Voice* v = Find(id);
    if (!v) return;
    v->volume = Clamp01(volume);
    v->fading = false;
    if (output_) output_->SetVolume(v->channel, Effective(*v));
}

void SoundManager::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
    if (output_)
        for (Voice& v : voices_)
            output_->SetVolume(v.channel, Effective(v));
}

void SoundManager::SetMuted(bool muted) {
    muted_ = muted;
    SetMasterVolume(master_);
}

bool SoundManager::HasClip(std::string_view name) const {
    return FindClip(name) >= 0;
}

float SoundManager::ClipDuration(std::string_view name) const {
    int clip = FindClip(name);
    return clip < 0 ? 0 : clips_[static_cast<std::size_t>(clip)].duration;
}

std::vector<std::string> SoundManager::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& c : clips_)
        names.push_back(c.recipe.name);
    return names;
}

void SoundManager::Step(float seconds) {
    if (seconds <= 0) return;
    for (Voice& v : voices_) {
        v.time += seconds;
        bool ended = !v.loop && v.time >= clips_[static_cast<std::size_t>(v.clip)].duration;
        if (v.fading && !ended) {
            v.fadeTime += seconds;
            float k = Clamp01(v.fadeTime / v.fadeLength);
            v.volume = v.fadeFrom * (1 - k);
            ended = k >= 1;
            if (!ended && output_) output_->SetVolume(v.channel, Effective(v));
        }
        if (ended) {
            Halt(v);
            v.id = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

}  // namespace engine
