// The money keys check. It reads the rows the store skipped at load too: a row that did not load
// is exactly the case where a read would silently give the default.
#include "store/MoneyKeysCheck.h"

#include <optional>
#include <string_view>

#include "platform/Prefs.h"

using engine::PlayerPrefs;
using engine::PrefKind;

namespace {

constexpr size_t kShownValue = 80;  // longest stored text quoted in full in a log line

const char* KindText(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
  }
  return "string";
}

std::optional<MoneyKeyProblem> SkippedRow(std::string_view key, const std::vector<engine::SkippedPref>& rows) {
  for (const auto& row : rows) {
    if (row.key == key) return MoneyKeyProblem{row.key, row.kind, row.value, "it did not load: " + row.problem};
  }
  return std::nullopt;
}

std::optional<MoneyKeyProblem> Check(const char* key, const std::vector<engine::SkippedPref>& skipped) {
  if (auto row = SkippedRow(key, skipped)) return row;
  const std::optional<engine::PrefEntry> entry = PlayerPrefs::Entry(key);
  if (!entry) return std::nullopt;
  if (entry->kind != PrefKind::Int)
    return MoneyKeyProblem{key, KindText(entry->kind), entry->value, "money is a whole number of credits (int)"};
  if (PlayerPrefs::GetInt(key) < 0) return MoneyKeyProblem{key, "int", entry->value, "money cannot be negative"};
  return std::nullopt;
}

std::string Shown(const std::string& value) {
  return value.size() <= kShownValue ? value : value.substr(0, kShownValue) + "...";
}

}  // namespace

std::vector<MoneyKeyProblem> MoneyKeysCheck::Run() {
  const std::vector<engine::SkippedPref> skipped = PlayerPrefs::Skipped();
  std::vector<MoneyKeyProblem> out;
  for (const char* key : kKeys) {
    if (auto problem = Check(key, skipped)) out.push_back(std::move(*problem));
  }
  return out;
}

std::string MoneyKeysCheck::Describe(const MoneyKeyProblem& p) {
  return "\"" + p.key + "\" holds '" + Shown(p.value) + "' of kind '" + p.kind + "': " + p.problem;
}
