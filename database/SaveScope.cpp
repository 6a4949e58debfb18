#include "database/SaveScope.h"

#include <exception>

#include "database/DB.h"

namespace Game::Logics::Database {

SaveScope::SaveScope() : _exceptions(std::uncaught_exceptions()) {
    ++DB::_openScopes;
}

SaveScope::~SaveScope() {
    if (--DB::_openScopes > 0) return;
    if (std::uncaught_exceptions() > _exceptions) {
        DB::MarkDirty();
        return;
    }
    DB::ForceSave();
}

}  // namespace Game::Logics::Database
