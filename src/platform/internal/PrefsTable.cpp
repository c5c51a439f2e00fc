// The preference store's in-memory table of slots.
#include "platform/internal/PrefsTable.h"

#include <algorithm>
#include <bit>

namespace engine::store {

// Keeps preference values in slots that outlive deletion, so erasing a key clears a flag and
// leaves its slot number usable. The index leads from key text to a position in slots_, and
// changed_ lists the slots a commit has to write. An entry's changed flag and its place in that
// list are set and cleared together, and present_ follows the present flags.
std::uint32_t PrefsTable::Find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? kNoSlot : it->second;
}

std::uint32_t PrefsTable::Slot(std::string_view key) {
  if (auto it = index_.find(key); it != index_.end()) return it->second;
  const auto slot = static_cast<std::uint32_t>(slots_.size());
  // Growing slots_ may move its entries, so a value pointer from Get must not be held across the
  // making of a new key.
  slots_.push_back(Entry{std::string(key), PrefValue(0), false, false});
  index_.emplace(std::string(key), slot);
  return slot;
}

const PrefValue* PrefsTable::Get(std::string_view key) const {
  const std::uint32_t slot = Find(key);
  return slot == kNoSlot ? nullptr : Get(slot);
}

PrefsTable::Entry& PrefsTable::Present(std::uint32_t slot) {
  Entry& e = slots_[slot];
  if (!e.present) {
    e.present = true;
    ++present_;
  }
  return e;
}

bool PrefsTable::PutString(std::uint32_t slot, std::string_view value) {
  Entry& e = slots_[slot];
  if (e.present) {
    // An absent slot still holds its old text, so this comparison counts only for a present one;
    // otherwise storing the same text after a deletion would be lost.
    if (const std::string* old = std::get_if<std::string>(&e.value); old && *old == value) return false;
  }
  Entry& p = Present(slot);
  if (std::string* text = std::get_if<std::string>(&p.value)) {
    text->assign(value);
  } else {
    p.value = std::string(value);
  }
  Touch(slot);
  return true;
}

void PrefsTable::Erase(std::uint32_t slot) {
  Entry& e = slots_[slot];
  if (e.present) {
    e.present = false;
    --present_;
  }
  Touch(slot);
}

void PrefsTable::Load(std::string key, PrefValue value) {
  // Never touched, so values just read are not written back by the next commit.
  const std::uint32_t slot = Slot(key);
  Present(slot).value = std::move(value);
}

void PrefsTable::ClearAll() {
  // A changed flag left set with the list emptied would make Touch skip that slot, and its later
  // changes would never be listed.
  for (Entry& e : slots_) e.present = e.changed = false;
  changed_.clear();
  present_ = 0;
}

void PrefsTable::Reset() {
  slots_.clear();
  index_.clear();
  changed_.clear();
  present_ = 0;
  ++generation_;
}

void PrefsTable::ForEachChanged(const std::function<bool(const std::string&, const PrefValue*)>& fn) {
  // Sorting in place is harmless, as the list's order carries no meaning. fn must not store or
  // erase here: Touch could grow the list being walked. When fn returns false the walk stops with
  // all marks kept, so the changes can be offered again.
  std::sort(changed_.begin(), changed_.end(),
            [this](std::uint32_t a, std::uint32_t b) { return slots_[a].key < slots_[b].key; });
  for (std::uint32_t slot : changed_) {
    if (!fn(slots_[slot].key, Get(slot))) return;
  }
}

void PrefsTable::MarkCommitted() {
  for (std::uint32_t slot : changed_) slots_[slot].changed = false;
  changed_.clear();
}

std::vector<std::uint32_t> PrefsTable::SortedPresent() const {
  std::vector<std::uint32_t> out;
  out.reserve(present_);
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].present) out.push_back(i);
  std::sort(out.begin(), out.end(),
            [this](std::uint32_t a, std::uint32_t b) { return slots_[a].key < slots_[b].key; });
  return out;
}

}  // namespace engine::store
