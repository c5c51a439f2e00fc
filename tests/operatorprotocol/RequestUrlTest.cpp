// Every request's literal path and keys, the percent-encoding of values, and the one URL builder:
// base address + path + keys in order, exactly as the operator server expects them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "operator_link/protocol/PercentEncoding.h"
#include "operator_link/protocol/RequestUrl.h"
#include "operator_link/protocol/Requests.h"

namespace operator_protocol_test {
namespace {

using namespace operator_protocol;

// Builds URLs from request descriptions and values and compares them with the full literal text,
// then tests the percent-encoding they rest on in both directions. The builder joins base and path
// with nothing in between, so the base must bring its own final slash, as this one does. Values
// are paired with keys by position and encoded one by one, while the log upload carries its values
// in a separate form. The cases share only this constant.
const std::string kBase = "https://operador.example/morvane/";

struct UrlCase {
  const char* name;
  std::string built;
  std::string expected;
};

// The URLs are built when the test calls this, so an exception from the builder is reported as
// that test's failure and does not end the program during start-up.
std::vector<UrlCase> UrlCases() {
  return {
      {"device status", BuildUrl(kBase, kDeviceStatus, {"AB12CD34", "ana"}),
       kBase + "verificar_status.php?idprod=AB12CD34&dono=ana"},
      {"operator login", BuildUrl(kBase, kOperatorLogin, {"ana", "s3nh@ forte"}),
       kBase + "verificauser.php?login=ana&passwd=s3nh%40%20forte"},
      {"registration with a location holding a space", BuildUrl(kBase, kDeviceRegistration, {"AB12CD34", "ana", "Sala 1", "Maria", "7"}),
       kBase + "cadastrar.php?idprod=AB12CD34&dono=ana&ponto=Sala%201&nick=Maria&avatar=7"},
      {"nick update with an accented nick", BuildUrl(kBase, kNickUpdate, {"AB12CD34", "João", "26"}),
       kBase + "attnick.php?idprod=AB12CD34&nick=Jo%C3%A3o&avatar=26"},
      {"parameters", BuildUrl(kBase, kParameters, {"AB12CD34"}), kBase + "verificar_parametros.php?idprod=AB12CD34"},
      {"readings upload", BuildUrl(kBase, kReadingsUpload, {"AB12CD34", "1500", "500", "500", "200"}),
       kBase + "sendleiturarealtime.php?idprod=AB12CD34&entrada=1500&saida=500&entrada_virtual=500&saida_virtual=200"},
      {"realtime poll", BuildUrl(kBase, kRealtimePoll, {"AB12CD34", "100.00", "700.50", "1200.00", "3"}),
       kBase + "verificar_realtime.php?idprod=AB12CD34&acum1=100.00&acum2=700.50&acum3=1200.00&dispversion=3"},
      {"jackpot lock", BuildUrl(kBase, kJackpotLock, {"AB12CD34"}), kBase + "travar_acumulado.php?idprod=AB12CD34"},
      {"release version has no query", BuildUrl(kBase, kReleaseVersion, {}), kBase + "get_versao.php"},
      {"calendar read", BuildUrl(kBase, kCalendarRead, {"AB12CD34"}),
       kBase + "get_data_ultimo_bonus_diario.php?idprod=AB12CD34"},
      {"calendar write with an offset sign and colons", BuildUrl(kBase, kCalendarWrite, {"AB12CD34", "2024-05-01T18:30:00.0000000+01:00"}),
       kBase + "set_data_ultimo_bonus_diario.php?idprod=AB12CD34&data=2024-05-01T18%3A30%3A00.0000000%2B01%3A00"},
      {"calendar write clearing the time", BuildUrl(kBase, kCalendarWrite, {"AB12CD34", ""}),
       kBase + "set_data_ultimo_bonus_diario.php?idprod=AB12CD34&data="},
      {"log upload", BuildFormUrl(kBase, kLogUpload), kBase + "add_crashlog.php"},
      {"an unenrolled device", BuildUrl(kBase, kParameters, {"default"}), kBase + "verificar_parametros.php?idprod=default"},
  };
}

TEST(RequestUrl, EveryRequestIsBuiltWithItsPathAndKeysInOrder) {
  // The returned vector lives until the loop ends, so the references into it stay valid.
  for (const auto& c : UrlCases()) EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(RequestUrl, TheBaseAddressIsTakenAsGiven) {
  EXPECT_EQ(BuildUrl("http://127.0.0.1:8765/", kJackpotLock, {"X"}), "http://127.0.0.1:8765/travar_acumulado.php?idprod=X");
  EXPECT_EQ(BuildUrl("", kJackpotLock, {"X"}), "travar_acumulado.php?idprod=X") << "an empty base leaves the path";
}

TEST(RequestUrl, ValuesThatCouldBreakTheQueryAreEncoded) {
  // Left as it is, the login would end at "&" and add a second passwd key. Encoded as
  // "ana%26passwd%3Dx" it stays one value of login.
  const std::string url = BuildUrl(kBase, kOperatorLogin, {"ana&passwd=x", "a=b#c?d+e/f"});
  EXPECT_EQ(url, kBase + "verificauser.php?login=ana%26passwd%3Dx&passwd=a%3Db%23c%3Fd%2Be%2Ff");
}

TEST(RequestUrl, ACountOfValuesOtherThanTheKeysIsRefused) {
  // Keys and values are separate lists here, so their lengths can differ at run time: two keys
  // against one value must throw, not leave "dono" out.
  const std::vector<std::string_view> keys{"idprod", "dono"};
  const std::vector<std::string_view> one{"X"};
  EXPECT_THROW(BuildUrlFrom(kBase, "verificar_status.php", keys, one), std::invalid_argument);
}

TEST(RequestUrl, TheLogUploadFormHasItsFourFieldsInOrder) {
  // The form keeps its values unencoded: the line breaks and the accented letter come back below
  // just as they went in.
  const FormFields form = LogUploadForm("AB12CD34", "Linux 6.1", "0.1.0", "Type: Log\nolá\n___\n");
  // Stops the test on a wrong size, since the lines below index up to form[3].
  ASSERT_EQ(form.size(), 4u);
  // The outer parentheses are needed: without them the preprocessor would split the macro's
  // arguments at the commas inside the pair.
  EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"idprod", "AB12CD34"}));
  EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"platform", "Linux 6.1"}));
  EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"version", "0.1.0"}));
  EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"text", "Type: Log\nolá\n___\n"}));
}

struct EncodingCase {
  const char* name;
  std::string value;
  std::string encoded;
};

TEST(PercentEncoding, ValuesAreEncodedAsQueryComponents) {
  // Encoding works byte by byte, so "ã" becomes two escapes and "€" three. The control-character
  // row passes its length of 5 because a plain literal would end at the zero byte and lose the
  // "c".
  const std::vector<EncodingCase> cases{
      {"letters and digits pass", "AB12cd34", "AB12cd34"},
      {"the four unreserved marks pass", "-._~", "-._~"},
      {"a space is %20, never +", "Sala 1", "Sala%201"},
      {"a plus sign is encoded", "+", "%2B"},
      {"UTF-8 bytes in upper-case hex", "ã€", "%C3%A3%E2%82%AC"},
      {"query delimiters", "&=?#/", "%26%3D%3F%23%2F"},
      {"brackets of ranking joins", "[]", "%5B%5D"},
      {"control characters", std::string("a\nb\0c", 5), "a%0Ab%00c"},
      {"empty stays empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentEncode(c.value), c.encoded) << c.name;
    // Decoding must restore the exact bytes, the zero byte included.
    EXPECT_EQ(PercentDecode(c.encoded), c.value) << c.name << " (decoded back)";
  }
}

TEST(PercentEncoding, DecodingRefusesBrokenEscapesAndKeepsPlus) {
  // A plus stays a plus, which matches the encoder: it writes a space as "%20", so no "+" ever
  // stands for one.
  EXPECT_EQ(PercentDecode("a+b"), "a+b");
  EXPECT_EQ(PercentDecode("%c3%a3"), "ã") << "lower-case hex is read too";
  // An escape needs two hex digits after its "%". "%4" and "ab%2" end too early, "%G1" has a wrong
  // digit, and in "%%20" the first "%" is followed by another. The result is empty, not the part
  // decoded so far.
  for (const char* broken : {"%", "%4", "%G1", "ab%2", "%%20"})
    EXPECT_FALSE(PercentDecode(broken).has_value()) << broken;
}

}  // namespace
}  // namespace operator_protocol_test
