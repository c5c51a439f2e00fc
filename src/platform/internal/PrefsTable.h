// The preference store's keys and values in memory: one entry ("slot") per key ever used, found
// by a hash of the key's text without building a string, and kept when the key is deleted (it is
// then absent), so that a slot number stays valid until the store is reset (opened or closed).
// The engine's key handles (PlayerPrefs::PrefKey) keep a slot number and the generation it belongs
// to, so the hot meters of the game are read and written with no lookup at all. Changes are
// listed by slot for the end-of-frame commit.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::store {

// A stored value; the variant index follows PrefKind (Int, Float, String).
using PrefValue = std::variant<int, float, std::string>;

class PrefsTable {
 public:
  // No slot.
  static constexpr std::uint32_t kNoSlot = UINT32_MAX;

  // The slot of key, or kNoSlot when the key was never used since the last reset.
  std::uint32_t Find(std::string_view key) const;
  // The slot of key, made (absent) when there is none.
  std::uint32_t Slot(std::string_view key);
  // The key of a slot.
  const std::string& Key(std::uint32_t slot) const { return slots_[slot].key; }
  // The value of a slot, or null when the key is absent.
  const PrefValue* Get(std::uint32_t slot) const {
    const Entry& e = slots_[slot];
    return e.present ? &e.value : nullptr;
  }
  // The value of key, or null when absent.
  const PrefValue* Get(std::string_view key) const;

  // Stores a value in a slot; marks it changed unless it held the same kind and bits already.
  // Returns true when it changed.
  bool PutInt(std::uint32_t slot, int value) {
    Entry& e = slots_[slot];
    if (e.present) {
      if (int* old = std::get_if<int>(&e.value)) {
        if (*old == value) return false;
        *old = value;
        Touch(slot);
        return true;
      }
    }
    Present(slot).value = value;
    Touch(slot);
    return true;
  }
  bool PutFloat(std::uint32_t slot, float value) {
    Entry& e = slots_[slot];
    if (e.present) {
      // Same bits: 0.0f and -0.0f differ, and NaN equals itself.
      if (float* old = std::get_if<float>(&e.value)) {
        if (std::bit_cast<std::uint32_t>(*old) == std::bit_cast<std::uint32_t>(value)) return false;
        *old = value;
        Touch(slot);
        return true;
      }
    }
    Present(slot).value = value;
    Touch(slot);
    return true;
  }
  bool PutString(std::uint32_t slot, std::string_view value);
  // Makes the key of a slot absent and marks it changed (a deletion for the commit, also of a
  // key that is absent in memory but may have a row in the file).
  void Erase(std::uint32_t slot);
  // A value read from the file at open: present and not changed.
  void Load(std::string key, PrefValue value);
  // Every key absent and nothing marked changed (the caller clears the file as a whole).
  void ClearAll();
  // Forgets every slot: slot numbers of the old generation are no longer valid.
  void Reset();

  // Number of present keys.
  std::size_t size() const { return present_; }
  // Generation of the slot numbers (never 0; grows with every Reset).
  std::uint32_t generation() const { return generation_; }
  // Number of keys changed since the last MarkCommitted.
  std::size_t ChangedCount() const { return changed_.size(); }
  // Calls fn(key, value or null for a deletion) for every changed key, in key order.
  void ForEachChanged(const std::function<bool(const std::string&, const PrefValue*)>& fn);
  // Nothing is marked changed any more.
  void MarkCommitted();
  // The slots of the present keys, in key order.
  std::vector<std::uint32_t> SortedPresent() const;

 private:
  struct Entry {
    std::string key;
    PrefValue value;
    bool present = false;
    bool changed = false;
  };
  // Hash of a key's text, for lookups by std::string or std::string_view alike.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  };

  // Marks a slot changed (once).
  void Touch(std::uint32_t slot) {
    Entry& e = slots_[slot];
    if (e.changed) return;
    e.changed = true;
    changed_.push_back(slot);
  }
  // Makes a slot present with value (counts it).
  Entry& Present(std::uint32_t slot);

  std::vector<Entry> slots_;
  std::unordered_map<std::string, std::uint32_t, KeyHash, std::equal_to<>> index_;
  std::vector<std::uint32_t> changed_;
  std::size_t present_ = 0;
  std::uint32_t generation_ = 1;
};

}  // namespace engine::store
