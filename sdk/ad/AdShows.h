// The rewarded ad on screen and who it pays. AdManager::ShowAd begins a show for its payee; the
// adapter ends it with how it went, once: the first end counts, later callbacks of that show
// change nothing, and only the payee it was begun for hears the end. So a button whose ad was
// skipped or failed stops waiting, and a later ad started by someone else never pays it.
// One per engine (a new run starts with no show).
//
//   AdShows::Get().Begin([](AdOutcome o) { if (o == AdOutcome::Watched) Pay(); });
//   ...                                       // later, on the main thread, from the adapter:
//   AdShows::Get().End(AdOutcome::Watched);   // the payee hears Watched
#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace Game::Logics::SDK {

enum class AdOutcome {
    Watched,  // watched to its end and closed: the reward is earned
    Skipped,  // closed or skipped before its end
    Failed,   // could not be played
};

class AdShows {
  public:
    using Payee = std::function<void(AdOutcome)>;

    explicit AdShows(engine::Engine&) {}
    // The shows of the current engine.
    static AdShows& Get();

    // A show starts for `payee` (may be empty: nobody waits, as for the hand-in's ad); a show
    // still running ends as Failed first. Returns the show's number (1, 2, ...).
    unsigned Begin(Payee payee);
    // The number of the show running, 0 when none.
    unsigned current() const { return _current; }
    // Whether the show running has someone waiting for its reward.
    bool hasPayee() const { return _current != 0 && static_cast<bool>(_payee); }
    // Ends the show running with `outcome` and tells its payee. False when none runs.
    bool End(AdOutcome outcome);
    // Counts an ad asked for (AdManager::ShowAd), shown or not: the balance lab tells the ads
    // the game asks for by itself from those the player chose.
    void Asked() { ++_asked; }
    unsigned asked() const { return _asked; }

  private:
    unsigned _last = 0, _current = 0, _asked = 0;
    Payee _payee;
};

}  // namespace Game::Logics::SDK
