// A tiny multicast event: components raise it (a button's onClick, a slider's onValueChanged, the
// game's onPlay and onAward0..) and scene builders fill it with listeners. Listeners run in the
// order they were added; one that throws is logged and the others still run.
//
//   Event<float> onValueChanged;
//   int id = onValueChanged.AddListener([](float v) { ... });
//   onValueChanged.Invoke(0.5f);
//   onValueChanged.RemoveListener(id);
#pragma once
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds a listener; returns its id for RemoveListener. An empty function is ignored (id 0).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    int id = nextId_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }
  // Removes the listener with this id (no-op when unknown).
  void RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const Entry& e) { return e.id == id; }),
                     listeners_.end());
  }
  // Removes every listener.
  void RemoveAllListeners() { listeners_.clear(); }
  // Number of listeners.
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls every listener with the arguments. Listeners added during the call are not called this
  // time; listeners removed during the call are not called any more. An exception thrown by a
  // listener is logged and stops only that listener.
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (!Contains(e.id)) continue;
      try {
        (*e.call)(args...);
      } catch (const std::exception& ex) {
        Debug::LogException(std::string("An event listener failed: ") + ex.what());
      } catch (...) {
        Debug::LogException("An event listener failed with an unknown error");
      }
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> call;
  };
  bool Contains(int id) const {
    for (const Entry& e : listeners_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
