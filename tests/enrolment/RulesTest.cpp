// The rules of the enrolment and start-up screens on their own: the nick rules, the device
// identifier made from the platform's, the blocked screen's waits and the version comparison.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "free_play/checkUpdateScript.h"
#include "operator_link/enrolment/BloqueadoScript.h"
#include "operator_link/enrolment/DeviceIdentifier.h"
#include "operator_link/enrolment/NickRules.h"

namespace {

using operator_link::DeviceIdentifierFrom;
using operator_link::NickProblem;

// NickProblem returns the notice to show, or an empty string for a nick it accepts. Length is
// counted in letters and not in bytes: "Zé" takes three bytes in UTF-8 but is refused as two
// letters, while "Zoé" passes. The UTF-8 cases cover a sequence cut short, an overlong form, and a
// C1 control that is well-formed UTF-8 but still refused.
TEST(NickRules, TheNickPanelRefusesWhatRankingsAndTheStatusAnswerCannotCarry) {
  struct Case {
    const char* name;
    std::string nick;
    std::string notice;  // "" = accepted
  } cases[] = {
      {"empty", "", "NOME DE USUARIO INVALIDO"},
      {"two letters", "Zé", "NOME DE USUARIO INVALIDO"},
      {"three letters", "Zoé", ""},
      {"three bytes but two letters", "\xc3\xa9\xc3\xa9", "NOME DE USUARIO INVALIDO"},
      {"thirty-two letters", std::string(32, 'm'), ""},
      {"thirty-three letters", std::string(33, 'm'), "O NOME PODE TER NO MÁXIMO 32 LETRAS"},
      {"ranking separator", "Ana[]Bia", "O NOME NÃO PODE TER \"[]\""},
      {"brackets apart", "Ana[x]Bia", ""},
      {"answer separator", "Ana#1", "O NOME NÃO PODE TER \"#\""},
      {"control character", "Ana\x01Bia", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"tab", "Ana\tBia", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"line break", "Ana\nBia", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"delete", "Ana\x7f", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"C1 control", "Ana\xc2\x85", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"broken UTF-8", "Ana\xc3", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"overlong UTF-8", "Ana\xc0\xaf", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"spaces inside", "Maria José", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NickProblem(c.nick), c.notice) << c.name;
}

// Three characters are skipped and eight taken, so eleven is the least that works:
// "0f3c9a4be71d..." loses "0f3" and gives "C9A4BE71". A shorter identifier gives nullopt and never
// a shortened result.
TEST(DeviceIdentifier, EightCharactersFromTheFourthInUpperCase) {
  struct Case {
    const char* name;
    std::string platform;
    std::optional<std::string> device;
  } cases[] = {
      {"a machine id hash", "0f3c9a4be71d42c6a0b85d2f9e61c7a4", "C9A4BE71"},
      {"exactly eleven", "abcdefghijk", "DEFGHIJK"},
      {"ten is too short", "abcdefghij", std::nullopt},
      {"three is too short", "abc", std::nullopt},
      {"empty", "", std::nullopt},
      {"digits stay", "xyz12345678", "12345678"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceIdentifierFrom(c.platform), c.device) << c.name;
}

TEST(BlockedScreenWaits, GrowByFiveToOneHundredFifteenThenStartAgainAtTwenty) {
  // Each wait is computed from the one before it alone, so feeding the last value back walks the
  // whole sequence.
  std::vector<int> waits{BloqueadoScript::kFirstWait};
  while (waits.size() < 27) waits.push_back(BloqueadoScript::NextWait(waits.back()));
  std::vector<int> expected;
  // This gives 23 values, 5 to 115, which leaves four of the 27 for the second round: 20, 25, 30
  // and 35. The restart is at 20, not at the first wait of 5.
  for (int s = 5; s <= 115; s += 5) expected.push_back(s);
  for (int s = 20; expected.size() < 27; s += 5) expected.push_back(s);
  EXPECT_EQ(waits, expected);
}

// Parts are compared as numbers, so 1.2.10 is newer than 1.2.9 although it sorts lower as text. A
// missing part counts as 0, which makes "1" equal to "1.0.0" and "1.2" older than "1.2.1". A
// fourth part has no effect, and a line break at the end is accepted. An app ahead of the release
// is up to date, and text that is no version on either side gives Unreadable.
TEST(VersionComparison, PartByPartFromTheFirst) {
  using V = checkUpdateScript::Verdict;
  struct Case {
    const char* app;
    const char* release;
    V verdict;
  } cases[] = {
      {"1.2.10", "1.2.9", V::UpToDate},   {"1.2", "1.2.1", V::OutOfDate},   {"2.0.0", "1.9.9", V::UpToDate},
      {"1.9.9", "2.0.0", V::OutOfDate},   {"0.1.0", "0.1.0", V::UpToDate},  {"1", "1.0.0", V::UpToDate},
      {"1.2.3", "1.2.3.9", V::UpToDate},  {"1.2.9", "1.2.10\n", V::OutOfDate}, {"1.2.3", "", V::Unreadable},
      {"1.2.3", "1..2", V::Unreadable},   {"1.2.3", "versão 2", V::Unreadable}, {"1.2.3", "<html>", V::Unreadable},
      {"x", "1.0.0", V::Unreadable},
  };
  for (const Case& c : cases)
    EXPECT_EQ(checkUpdateScript::Compare(c.app, c.release), c.verdict) << c.app << " against " << c.release;
}

}  // namespace
