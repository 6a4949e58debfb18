// The game's one place for sound effects: user-interface sounds that always play, board sounds
// that play only while the board is shown, and the merge sound that climbs one note each time
// the same item chain is merged again. Playback is the engine's SoundManager; a clip is the
// name of one of the game's sounds (global/SoundBank.h), registered at start-up.
//
//   auto* audio = AudioManager::Instance();
//   audio->PlayUISound(audio->closeUi);
//   audio->PlayMergeSound(chainId);  // silent while the hall is shown
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/CurrencySound.h"
#include "kit/pattern/MonoSingleton.h"

namespace Game::Logics::Global {

// The name of a sound of the engine's sound manager; empty: no clip set.
using AudioClip = std::string;

class AudioManager : public ZRKit::Pattern::MonoSingleton<AudioManager> {
  public:
    // Seconds a stopped merge sound takes to fade from its volume to silence.
    static constexpr float MergeFadeSeconds = 0.3f;

    // Board sounds play only while true; the hall sets it when it shows the board (true) or the
    // hall view (false). Default false: the game opens on the hall.
    bool playGameAudio = false;

    AudioClip closeUi = "close";                  // a popup closes
    AudioClip itemClick = "click";                // a button or a board cell is tapped
    AudioClip levelUp = "level_up";               // the player levels up
    AudioClip openBox = "open_box";               // an item is opened
    AudioClip cleanSomething = "quest_complete";  // a quest is completed
    AudioClip inQuest = "quest_deliver";          // an item is delivered to a quest
    // The merge notes in rising order; at least two (the sequence starts at the second).
    std::vector<AudioClip> mergeLevelUps = DefaultMergeNotes();
    AudioClip gotGold = "coin";  // currencies gained
    AudioClip gotDiamond = "diamond";
    AudioClip gotEnergy = "energy";
    AudioClip gotExp = "exp";

    // The clip of a currency gain of the player record: gotGold .. gotExp.
    const AudioClip& GainClip(Database::CurrencySound::Gain gain) const;

    // Plays `clip` whatever playGameAudio says.
    void PlayUISound(std::string_view clip);
    // Plays `clip` and returns the id of the playing sound while playGameAudio is on; -1 (and
    // nothing plays) while it is off or the clip is unknown.
    int PlayGameSound(std::string_view clip);
    // Plays the next merge note for chain `itemId`: the same chain again climbs one note
    // (wrapping to the first after the last), another chain restarts at the second note.
    void PlayMergeSound(std::string_view itemId);
    // Fades the last merge sound out when it is still playing.
    void StopMergeSound();

    // The merge sequence, for the board's diagnostics and tests.
    int mergeIndex() const { return _mergeIndex; }
    const std::string& mergeItemId() const { return _mergeItemId; }
    int mergeSoundId() const { return _mergeSoundId; }

    // "merge_1" .. "merge_8" of the game's sound bank.
    static std::vector<AudioClip> DefaultMergeNotes();

  private:
    int _mergeIndex = 0;
    std::string _mergeItemId;
    int _mergeSoundId = -1;  // -1: the last merge sound did not play
    bool _warnedShortMerge = false;
};

}  // namespace Game::Logics::Global
