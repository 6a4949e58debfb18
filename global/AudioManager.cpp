/*
 * Sends the game's sounds to the engine's SoundManager, with board sounds and merge notes passing
 * the playGameAudio gate in PlayGameSound. Each merge leaves its chain, next index and sound id
 * behind for the next merge and for StopMergeSound.
 */
#include "global/AudioManager.h"

#include "engine/audio/SoundManager.h"
#include "global/SoundBank.h"
#include "kit/Log.h"

namespace Game::Logics::Global {

std::vector<AudioClip> AudioManager::DefaultMergeNotes() {
    std::vector<AudioClip> notes;
    // Names count from 1 and indexes from 0, so index 1 is "merge_2".
    for (int i = 1; i <= MergeNotes; ++i)
        notes.push_back("merge_" + std::to_string(i));
    return notes;
}

const AudioClip& AudioManager::GainClip(Database::CurrencySound::Gain gain) const {
    using Gain = Database::CurrencySound::Gain;
    switch (gain) {
        case Gain::Gold:
            return gotGold;
        case Gain::Diamond:
            return gotDiamond;
        case Gain::Energy:
            return gotEnergy;
        case Gain::Exp:
            break;
    }
    return gotExp;
}

void AudioManager::PlayUISound(std::string_view clip) {
    engine::SoundManager::Get().Play(clip);
}

int AudioManager::PlayGameSound(std::string_view clip) {
    if (!playGameAudio) return -1;
    return engine::SoundManager::Get().Play(clip);
}

void AudioManager::PlayMergeSound(std::string_view itemId) {
    const int count = static_cast<int>(mergeLevelUps.size());
    if (count < 2) {
        // The sequence restarts at the second note, so a shorter list cannot be played.
        if (!_warnedShortMerge)
            ZRKit::Log::Error("AudioManager: mergeLevelUps holds " + std::to_string(count) +
                              " clip(s); the merge sound needs at least 2");
        _warnedShortMerge = true;
        // Drops the previous id so that StopMergeSound does not act on an older note.
        _mergeSoundId = -1;
        return;
    }
    int i = 1;
    // An index of 6 in a list cut to 4 notes becomes 2; a negative remainder is lifted by `count`.
    if (itemId == _mergeItemId) {
        // The list may have been shortened since the last merge: stay inside it.
        i = _mergeIndex >= 0 && _mergeIndex < count ? _mergeIndex : _mergeIndex % count;
        if (i < 0) i += count;
    } else {
        _mergeItemId = std::string(itemId);
    }
    _mergeSoundId = PlayGameSound(mergeLevelUps[static_cast<std::size_t>(i)]);
    // Advances even when the gate kept the note silent. With 8 notes a chain plays indexes 1 to 7,
    // then 0.
    _mergeIndex = (i + 1) % count;
}

void AudioManager::StopMergeSound() {
    auto& sounds = engine::SoundManager::Get();
    if (sounds.IsPlaying(_mergeSoundId)) sounds.FadeOut(_mergeSoundId, MergeFadeSeconds);
}

}  // namespace Game::Logics::Global
