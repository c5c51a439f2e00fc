// The daily grant (see DailyCredits.h).
#include "free_play/credits/DailyCredits.h"

#include <cstdio>

#include "free_play/credits/CreditsManager.h"
#include "free_play/credits/DeviceClock.h"
#include "platform/Dates.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

using engine::Debug;

namespace {

// A calendar date in the device's default date-time form ("25/12/1988 00:00:00").
std::string DefaultForm(std::chrono::sys_days day) {
  // The calendar fields are taken from the day count itself, with no time zone applied. 1988-12-25
  // becomes "25/12/1988 00:00:00"; the time part is fixed text.
  const std::chrono::year_month_day ymd{day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d 00:00:00", static_cast<unsigned>(ymd.day()),
                static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
  return text;
}

}  // namespace

void DailyCredits::Start() {
  if (requestOnStart) GetDailyCredits();
}

std::optional<bool> DailyCredits::Available() {
  const std::string stored = engine::PlayerPrefs::GetString(kKey, kNever);
  Debug::Log(stored);
  const auto last = engine::ParseDateTime(stored);
  if (!last) {
    Debug::LogError("DailyCredits: \"" + stored + "\" não é uma data yyyy-MM-dd HH:mm:ss");
    return std::nullopt;
  }
  // The clock reading goes through the same text form and parser as the stored time, so both sides
  // compare alike. It is used without a check, so ParseDateTime must accept what FormatDateTime
  // writes.
  const auto now = engine::ParseDateTime(engine::FormatDateTime(DeviceClock::Now()));
  // Both times are cut to midnight before they are compared: 23:59 yesterday against 00:01 today
  // is a new day, 00:01 against 23:59 of one date is not.
  const auto lastDay = std::chrono::floor<std::chrono::days>(*last);
  const auto today = std::chrono::floor<std::chrono::days>(*now);
  if (lastDay < today) {
    Debug::Log("Last date (" + DefaultForm(lastDay) + ") is older than current (" + DefaultForm(today) + ")");
    return true;
  }
  Debug::Log("Today (" + DefaultForm(lastDay) + ") credits already given. (" + DefaultForm(today) + ")");
  return false;
}

bool DailyCredits::IsDailyCreditsAvailable() { return Available().value_or(false); }

void DailyCredits::GetDailyCredits() {
  const std::optional<bool> available = Available();
  // Leaves the key as it is, so the next call meets the same unreadable text.
  if (!available) return;
  if (!*available) {
    onDailyCreditsDenied.Invoke();
    return;
  }
  onDailyCreditsAvailable.Invoke();
  // The day is stored before the credits are added, so by the time AddCredits runs, a further call
  // on this date already takes the denied branch.
  RegisterDailyCredits();
  CreditsManager::AddCredits(dailyCredits, store::MoneyKind::Reward);
}

void DailyCredits::RegisterDailyCredits() {
  engine::PlayerPrefs::SetString(kKey, engine::FormatDateTime(DeviceClock::Now()));
}
