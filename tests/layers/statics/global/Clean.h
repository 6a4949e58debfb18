// A fixture of the statics check: a port registry holds its handles as members.
#pragma once

#include "kit/port/Port.h"

class Clean {
  public:
    static ZRKit::Port<Clean>& shop();  // a function: passes
    // static inline engine::Ref<Clean> old;  (a comment: passes)
};
