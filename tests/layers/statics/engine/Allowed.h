// A fixture of the statics check: the engine itself is not checked.
#pragma once

#include "engine/Ref.h"

struct Allowed {
    static inline engine::Ref<Allowed> current;
};
