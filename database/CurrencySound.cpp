/*
 * Forwards a gain to the installed player, and stays silent without an engine, a service or a
 * player.
 */
#include "database/CurrencySound.h"

#include "engine/Engine.h"

namespace Game::Logics::Database {

void CurrencySound::Play(Gain gain) {
    if (!engine::Engine::HasCurrent()) return;
    CurrencySound* sound = engine::Engine::Current().FindService<CurrencySound>();
    if (sound && sound->play) sound->play(gain);
}

}  // namespace Game::Logics::Database
