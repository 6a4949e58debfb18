// Loading and saving of the save records ("DBO"s), each stored under its own key in
// DB::Settings(), the save file's memory copy. A record type T lists its fields once in a
// static Fields() (engine/save/RecordFields.h), which both reads and writes it; saving writes
// its text straight into the memory copy's kept buffers, so a steady record saves without
// allocating.
#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/save/RecordIO.h"
#include "engine/save/SaveStore.h"

namespace Game::Logics::Database {

class DboUtils {
  public:
    // The record stored under `key`, or a new default T when the key is absent.
    template <class T>
    static T Load(std::string_view key) {
        const engine::Json* stored = Find(key);
        if (!stored) return T{};
        return Read<T>(In(*stored, key));
    }

    // Writes `dbo` under `key` into the memory copy; with `force` the file is written at once,
    // otherwise the database is marked dirty (written by the next 1-second tick) when the
    // record's text changed.
    template <engine::Record T>
    static void Save(std::string_view key, const T& dbo, bool force) {
        Commit(force, Put(key, dbo));
    }

    // Writes `dbo` under `key` into the memory copy only; returns whether the stored text
    // changed.
    template <engine::Record T>
    static bool Put(std::string_view key, const T& dbo) {
        return Store().SetText(key, [&](std::string& out) { engine::WriteRecord(out, dbo); });
    }

    // True when the save file holds `key`.
    static bool Has(std::string_view key);

    // Throws ContentError unless the stored record under `key` (if any) reads as a T.
    template <class T>
    static void CheckShape(const engine::JsonIn& document, std::string_view key) {
        if (auto record = document.Optional(key)) Read<T>(*record);
    }

    // The record `in` holds; throws ContentError naming the file and the path when it does not
    // read as a T.
    template <engine::Record T>
    static T Read(const engine::JsonIn& in) {
        return engine::ReadRecord<T>(in);
    }

  private:
    static engine::SaveStore& Store();
    static const engine::Json* Find(std::string_view key);
    static engine::JsonIn In(const engine::Json& record, std::string_view key);
    // After a record was stored: writes the file now or marks the database dirty.
    static void Commit(bool force, bool changed);
};

}  // namespace Game::Logics::Database
