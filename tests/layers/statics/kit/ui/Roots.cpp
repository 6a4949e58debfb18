// A fixture of the statics check.
#include "engine/Ref.h"

namespace {

engine::Ref<engine::GameObject> g_root;  // reported: namespace scope

engine::Ref<engine::GameObject> Root() {  // a function: passes
    static engine::Ref<engine::GameObject> cached;  // reported: a local static
    return cached;
}

}  // namespace
