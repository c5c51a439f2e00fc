// How the record tables share the preference store's SQLite connection and its frame transaction
// (SqlitePrefs.cpp owns both). A participant writes its pending work inside the commit's
// transaction, hears when that commit succeeded, and is reset whenever the store opens or closes.
#pragma once
#include <functional>

struct sqlite3;

namespace engine::store {

struct Participant {
  std::function<bool()> hasPending;     // something to write at the next commit
  std::function<int(sqlite3*)> write;   // inside the transaction; an SQLite result code
  std::function<void()> committed;      // the transaction with its writing is on disk
  std::function<void()> reset;          // the connection was opened, closed or replaced
};

// Joins the commit of the preference store (one participant; a second call replaces it).
void Join(Participant participant);
// The store's open connection, opening the store in memory (with a warning) when used before
// PlayerPrefs::Open; null when even an in-memory database failed.
sqlite3* Connection();

}  // namespace engine::store
