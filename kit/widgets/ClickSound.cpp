/*
 * Looks the player up on every call; no engine, service or player means silence.
 */
#include "kit/widgets/ClickSound.h"

#include "engine/Engine.h"

namespace ZRKit {

void ClickSound::Play(bool close) {
    if (!engine::Engine::HasCurrent()) return;
    ClickSound* sound = engine::Engine::Current().FindService<ClickSound>();
    if (sound && sound->play) sound->play(close);
}

}  // namespace ZRKit
