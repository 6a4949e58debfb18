/*
 * Tracks a single running show by a non-zero number and holds its payee, which is moved out and
 * called when the show ends.
 */
#include "sdk/ad/AdShows.h"

#include <utility>

#include "engine/Engine.h"

namespace Game::Logics::SDK {

AdShows& AdShows::Get() {
    return engine::Engine::Current().Service<AdShows>();
}

unsigned AdShows::Begin(Payee payee) {
    if (_current) End(AdOutcome::Failed);
    _current = ++_last;
    _payee = std::move(payee);
    return _current;
}

bool AdShows::End(AdOutcome outcome) {
    if (!_current) return false;
    // Cleared before the payee runs, so an End from inside it returns false.
    _current = 0;
    // The payee may begin the next show.
    if (Payee payee = std::move(_payee)) payee(outcome);
    return true;
}

}  // namespace Game::Logics::SDK
