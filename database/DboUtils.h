// Loading and saving of the save records ("DBO"s). A record type T has
//   engine::Json ToJson() const;                 // its fields by their own names
//   static T FromJson(const engine::JsonIn& in); // throws ContentError on a wrong shape
// and is stored under its own key in DB::Settings(), the save file's memory copy.
#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"

namespace Game::Logics::Database {

class DboUtils {
  public:
    // The record stored under `key`, or a new default T when the key is absent.
    template <class T>
    static T Load(std::string_view key) {
        const engine::Json* stored = Find(key);
        if (!stored) return T{};
        return T::FromJson(In(*stored, key));
    }

    // Writes `dbo` under `key` into the memory copy; with `force` the file is written at once,
    // otherwise the database is marked dirty (written by the next 1-second tick).
    template <class T>
    static void Save(const std::string& key, const T& dbo, bool force) {
        Put(key, dbo.ToJson(), force);
    }

    // True when the save file holds `key`.
    static bool Has(std::string_view key);

    // Throws ContentError unless the stored record under `key` (if any) reads as a T.
    template <class T>
    static void CheckShape(const engine::JsonIn& document, std::string_view key) {
        if (auto record = document.Optional(key)) T::FromJson(*record);
    }

  private:
    static const engine::Json* Find(std::string_view key);
    static engine::JsonIn In(const engine::Json& record, std::string_view key);
    static void Put(const std::string& key, engine::Json record, bool force);
};

}  // namespace Game::Logics::Database
