/*
 * Counts the open scopes in the engine's DbState; the one that brings the count to 0 writes.
 */
#include "database/SaveScope.h"

#include <exception>

#include "database/DB.h"
#include "database/DbState.h"

namespace Game::Logics::Database {

SaveScope::SaveScope() : _exceptions(std::uncaught_exceptions()) {
    ++DB::state().openScopes;
}

SaveScope::~SaveScope() {
    if (--DB::state().openScopes > 0) return;
    // Compared with the count at opening, so a scope opened during an unwinding still writes when
    // it ends normally.
    if (std::uncaught_exceptions() > _exceptions) {
        DB::MarkDirty();
        return;
    }
    DB::ForceSave();
}

}  // namespace Game::Logics::Database
