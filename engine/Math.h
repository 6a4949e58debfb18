// The small value types together: vectors (Vec.h) and colours (Color.h). A file includes the
// one it uses, so a change to one does not rebuild the users of the other.
#pragma once

#include "engine/Color.h"
#include "engine/Vec.h"
