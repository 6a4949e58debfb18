// Loading and saving of the save records ("DBO"s), each stored under its own key in
// DB::Settings(), the save file's memory copy. A record type T lists its fields once in a
// static Fields() (engine/save/RecordFields.h), which both reads and writes it. A record whose
// stored shape is no field list may instead have
//   engine::Json ToJson() const;
//   static T FromJson(const engine::JsonIn& in);  // throws ContentError on a wrong shape
#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/save/RecordFields.h"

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
    // otherwise the database is marked dirty (written by the next 1-second tick).
    template <class T>
    static void Save(const std::string& key, const T& dbo, bool force) {
        Put(key, Write(dbo), force);
    }

    // True when the save file holds `key`.
    static bool Has(std::string_view key);

    // Throws ContentError unless the stored record under `key` (if any) reads as a T.
    template <class T>
    static void CheckShape(const engine::JsonIn& document, std::string_view key) {
        if (auto record = document.Optional(key)) Read<T>(*record);
    }

    // The stored form of `dbo`.
    template <class T>
    static engine::Json Write(const T& dbo) {
        if constexpr (engine::Record<T>)
            return engine::WriteRecord(dbo);
        else
            return dbo.ToJson();
    }

    // The record `in` holds; throws ContentError naming the file and the path when it does not
    // read as a T.
    template <class T>
    static T Read(const engine::JsonIn& in) {
        if constexpr (engine::Record<T>)
            return engine::ReadRecord<T>(in);
        else
            return T::FromJson(in);
    }

  private:
    static const engine::Json* Find(std::string_view key);
    static engine::JsonIn In(const engine::Json& record, std::string_view key);
    static void Put(const std::string& key, engine::Json record, bool force);
};

}  // namespace Game::Logics::Database
