// The HTTP client against the loopback stand-in server: replies, error statuses, refused
// connections, multipart forms, image bytes, independent concurrent requests, aborts, and the
// redaction of passwords in URLs and log lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using support::LoopbackServer;
using ::testing::HasSubstr;
using ::testing::Not;

// Base of the client tests: gtest builds a new fixture for each test, so replies, recorded
// requests and captured lines start empty. The Http client itself is static state shared by the
// process, which is why TearDown has to reset it.
class HttpTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The password test turns this on; left on, it would add log lines to the tests that follow.
    Http::SetVerbose(false);
    // TearDown runs before the members are destroyed, so requests still open end while the server
    // and the log capture exist.
    Http::Shutdown();
  }

  LoopbackServer server_;
  testing_support::LogCapture lines_;  // every message of the test
};

TEST_F(HttpTest, GetCompletesOnlyThroughPollAndGivesTheBody) {
  server_.Reply("/get_versao.php", 200, "1.2.3");
  auto req = HttpRequest::Get(server_.baseUrl() + "get_versao.php");
  EXPECT_FALSE(req->isDone());  // nothing completes outside Poll
  ASSERT_TRUE(support::PumpUntilDone(req));
  EXPECT_FALSE(req->isError());
  EXPECT_EQ(req->text(), "1.2.3");
  EXPECT_EQ(req->responseCode(), 200);
  EXPECT_EQ(req->error(), "");
  // A finished request leaves the active count even though the test still holds its handle.
  EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(HttpTest, ErrorStatusesFailWithTheStatusLineAndKeepTheBody) {
  struct Case {
    int status;
    const char* error;
  };
  for (Case c : {Case{404, "HTTP/1.1 404 Not Found"}, Case{500, "HTTP/1.1 500 Internal Server Error"},
                 Case{403, "HTTP/1.1 403 Forbidden"}, Case{400, "HTTP/1.1 400 Bad Request"}}) {
    SCOPED_TRACE(c.status);
    // The same path gets a new reply in each round, so the round's request must see the latest
    // status and body.
    server_.Reply("/status", c.status, "body of " + std::to_string(c.status));
    auto req = HttpRequest::Get(server_.baseUrl() + "status");
    ASSERT_TRUE(support::PumpUntilDone(req));
    EXPECT_TRUE(req->isError());
    // The error is the server's status line, while the body remains readable through text(); a
    // transport failure has no such line.
    EXPECT_EQ(req->error(), c.error);
    EXPECT_EQ(req->responseCode(), c.status);
    EXPECT_EQ(req->text(), "body of " + std::to_string(c.status));
  }
}

TEST_F(HttpTest, StatusesBelow400AreSuccess) {
  // 204 carries no body, so an empty text must not be taken for a failure.
  server_.Reply("/empty", 204, "");
  auto req = HttpRequest::Get(server_.baseUrl() + "empty");
  ASSERT_TRUE(support::PumpUntilDone(req));
  EXPECT_FALSE(req->isError());
  EXPECT_EQ(req->responseCode(), 204);
  EXPECT_EQ(req->text(), "");
}

TEST_F(HttpTest, RefusedConnectionFailsWithTransportErrorAndIsLogged) {
  // Nothing listens on this port, so the connection is refused before any HTTP is exchanged and
  // the response code stays 0.
  std::string url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x.php";
  auto req = HttpRequest::Get(url);
  ASSERT_TRUE(support::PumpUntilDone(req));
  EXPECT_TRUE(req->isError());
  EXPECT_EQ(req->responseCode(), 0);
  // The first letter is left out so that both "Connect" and "connect" match.
  EXPECT_THAT(req->error(), HasSubstr("onnect"));
  // Has to be an ASSERT: back() on an empty list would be undefined behaviour.
  ASSERT_FALSE(lines_.empty());
  EXPECT_THAT(lines_.back().second, HasSubstr(url));
  EXPECT_THAT(lines_.back().second, HasSubstr(req->error()));
}

TEST_F(HttpTest, EscapedQueryValuesArriveDecoded) {
  server_.Reply("/cadastrar.php", 200, "C");
  // The characters are picked to break a raw query: "&" would start a new parameter, "#" would
  // begin a fragment and cut off the rest, and the blank and "é" may not stand in a URL as they
  // are.
  std::string ponto = "Bar do Zé & Cia #1";
  auto req = HttpRequest::Get(server_.baseUrl() + "cadastrar.php?idprod=AB12CD34&ponto=" +
                              engine::EscapeQueryValue(ponto));
  ASSERT_TRUE(support::PumpUntilDone(req));
  ASSERT_EQ(server_.requestCount(), 1u);
  auto received = server_.requests().front();
  EXPECT_EQ(received.method, "GET");
  EXPECT_EQ(received.query.find("ponto")->second, ponto);
  EXPECT_EQ(received.query.find("idprod")->second, "AB12CD34");
  // The decoded value above could hide how it was sent, so the raw target is checked too: "é" is
  // two UTF-8 bytes and travels as %C3%A9.
  EXPECT_THAT(received.target, HasSubstr("Bar%20do%20Z%C3%A9%20%26%20Cia%20%231"));
}

TEST_F(HttpTest, PostFormSendsTextFieldsInOrder) {
  server_.Reply("/add_crashlog.php", 200, "ok");
  // The empty version must arrive as an empty field and not be dropped, and the line breaks and
  // UTF-8 of the last field must survive the multipart coding. The comparison of the whole list at
  // the end also fixes the order.
  HttpRequest::FormFields fields = {{"idprod", "AB12CD34"},
                                    {"platform", "Linux 6.1 x86_64"},
                                    {"version", ""},
                                    {"text", "line one\nlinha dois: prêmio\n"}};
  auto req = HttpRequest::PostForm(server_.baseUrl() + "add_crashlog.php", fields);
  ASSERT_TRUE(support::PumpUntilDone(req));
  EXPECT_FALSE(req->isError()) << req->error();
  EXPECT_EQ(req->text(), "ok");
  ASSERT_EQ(server_.requestCount(), 1u);
  auto received = server_.requests().front();
  EXPECT_EQ(received.method, "POST");
  EXPECT_THAT(received.contentType, HasSubstr("multipart/form-data"));
  EXPECT_EQ(received.form, fields);
}

TEST_F(HttpTest, TextureRequestKeepsBinaryBytesAndRecognisesImages) {
  // The explicit lengths are needed because the data holds zero bytes, at which a plain C string
  // would end: 8 signature bytes, 4 length bytes and "IHDR" make 16.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);
  struct Case {
    std::string body;
    bool image;
  };
  // The rows are sent with the same neutral content type, so isImage() has to go by the bytes. An
  // HTML page with status 200 is a successful request but no image, and three bytes of the PNG
  // signature are not enough.
  for (const Case& c : {Case{png, true}, Case{jpeg, true}, Case{"<html>oops</html>", false},
                        Case{"\x89PN", false}}) {
    server_.Reply("/pic", 200, c.body, "application/octet-stream");
    auto req = HttpRequest::GetTexture(server_.baseUrl() + "pic");
    ASSERT_TRUE(support::PumpUntilDone(req));
    EXPECT_FALSE(req->isError());
    // The sizes must agree first, since std::equal below reads as many received bytes as the
    // expected body has.
    ASSERT_EQ(req->bytes().size(), c.body.size());
    // char may be signed, so 0x89 could be -119 on one side and 137 on the other; the cast
    // compares them as bytes.
    EXPECT_TRUE(std::equal(c.body.begin(), c.body.end(), req->bytes().begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    EXPECT_EQ(req->isImage(), c.image);
  }
}

TEST_F(HttpTest, ConcurrentRequestsEachGetTheirOwnReply) {
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < 6; ++i) {
    // Odd numbers get a 404 and even ones a 200, so a mix-up between requests shows in the status
    // as well as in the body.
    server_.Reply("/r" + std::to_string(i), i % 2 ? 404 : 200, "reply " + std::to_string(i));
    requests.push_back(HttpRequest::Get(server_.baseUrl() + "r" + std::to_string(i)));
  }
  // The count is exact because no request can complete before the first poll.
  EXPECT_EQ(Http::ActiveCount(), 6);
  ASSERT_TRUE(support::PumpUntil([] { return Http::ActiveCount() == 0; }));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(requests[i]->isDone());
    EXPECT_EQ(requests[i]->text(), "reply " + std::to_string(i));
    EXPECT_EQ(requests[i]->isError(), i % 2 == 1);
  }
}

TEST_F(HttpTest, DroppedHandleStillCompletesTheRequest) {
  server_.Reply("/travar_acumulado.php", 200, "");
  // The returned handle is dropped at once, so the client itself must keep the request alive until
  // its reply is in.
  HttpRequest::Get(server_.baseUrl() + "travar_acumulado.php?idprod=AB12CD34");
  EXPECT_EQ(Http::ActiveCount(), 1);
  ASSERT_TRUE(support::PumpUntil([] { return Http::ActiveCount() == 0; }));
  EXPECT_EQ(server_.requestCount(), 1u);
}

TEST_F(HttpTest, AbortAndShutdownEndRequestsAndTheClientStartsAgain) {
  server_.Reply("/a", 200, "fine");
  auto aborted = HttpRequest::Get(server_.baseUrl() + "a");
  // No poll follows: Abort has to finish the request on the spot, with its own error text.
  aborted->Abort();
  EXPECT_TRUE(aborted->isError());
  EXPECT_EQ(aborted->error(), "Request aborted");
  auto shut = HttpRequest::Get(server_.baseUrl() + "a");
  // Shutdown ends a request that is still under way as an error, so code waiting on its handle
  // does not wait forever.
  Http::Shutdown();
  EXPECT_TRUE(shut->isError());
  EXPECT_EQ(Http::ActiveCount(), 0);

  // No explicit start is needed after a shutdown; the next Get brings the client up again.
  auto again = HttpRequest::Get(server_.baseUrl() + "a");
  ASSERT_TRUE(support::PumpUntilDone(again));
  EXPECT_EQ(again->text(), "fine");
}

// A listening socket that takes connections into its backlog and never answers: a server that
// hung after accepting.
class SilentListener {
 public:
  // The zeroed address leaves the port at 0, which makes the kernel pick a free one; getsockname
  // then reads it back. If a step fails, port_ stays 0, and the test asserts on that before using
  // it.
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The kernel completes connections into the backlog without a call to accept, so a client
    // connects normally and then hears nothing.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && listen(fd_, 4) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
      port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class HttpLimitsTest : public HttpTest {
 protected:
  void TearDown() override {
    // The configuration is shared by the process, so a one-second stall time or a 1000-byte limit
    // would otherwise carry over to later tests.
    engine::Config::Reset();
    HttpTest::TearDown();
  }
};

TEST_F(HttpLimitsTest, AServerThatNeverAnswersFailsTheRequestAfterTheStallTime) {
  engine::Config::Mutable().httpStallSeconds = 1;
  SilentListener silent;
  ASSERT_NE(silent.port(), 0);
  auto req = HttpRequest::Get("http://127.0.0.1:" + std::to_string(silent.port()) + "/poll.php");
  // The wait of 10 s is ten times the stall time set above, so a slow machine does not fail the
  // test, while a request that never ends does.
  ASSERT_TRUE(support::PumpUntilDone(req, 200)) << "still waiting after 10 s";
  EXPECT_TRUE(req->isError());
  // The connection was made but no status line came, so the code is 0 as for a refused connection.
  EXPECT_EQ(req->responseCode(), 0);
  EXPECT_TRUE(lines_.Contains("failed")) << "the failure is logged";
}

TEST_F(HttpLimitsTest, AnAnswerLongerThanTheLimitFailsAndIsNotKept) {
  engine::Config::Mutable().httpMaxAnswerBytes = 1000;
  // Exactly 1000 bytes is still allowed: only an answer longer than the limit fails.
  server_.Reply("/short", 200, std::string(1000, 'a'));
  server_.Reply("/long", 200, std::string(200'000, 'b'));
  auto fits = HttpRequest::Get(server_.baseUrl() + "short");
  auto tooLong = HttpRequest::Get(server_.baseUrl() + "long");
  ASSERT_TRUE(support::PumpUntilDone(fits));
  ASSERT_TRUE(support::PumpUntilDone(tooLong));
  EXPECT_FALSE(fits->isError());
  EXPECT_EQ(fits->text().size(), 1000u);
  EXPECT_TRUE(tooLong->isError());
  EXPECT_EQ(tooLong->error(), "answer longer than 1000 bytes");
  // Unlike an error status, which keeps its body, an oversized answer leaves no partial text
  // behind.
  EXPECT_EQ(tooLong->text(), "");
}

TEST_F(HttpTest, PasswordsNeverReachTheLog) {
  server_.Reply("/verificauser.php", 200, "C#Centro");
  // Without verbose mode the starts and the success would not be logged, and the count at the end
  // could not be reached.
  Http::SetVerbose(true);
  auto ok = HttpRequest::Get(server_.baseUrl() + "verificauser.php?login=ana&passwd=s3cr3t");
  auto missing = HttpRequest::Get(server_.baseUrl() + "nothing.php?login=ana&passwd=s3cr3t");
  ASSERT_TRUE(support::PumpUntil([&] { return ok->isDone() && missing->isDone(); }));
  EXPECT_EQ(ok->text(), "C#Centro");
  EXPECT_TRUE(missing->isError());
  for (const auto& received : server_.requests())
    EXPECT_EQ(received.query.find("passwd")->second, "s3cr3t");  // sent intact

  // Counting the matching lines keeps the loop from passing just because nothing was logged.
  int mentions = 0;
  for (const std::string& line : lines_.Texts()) {
    if (line.find("login=ana") == std::string::npos) continue;
    ++mentions;
    EXPECT_THAT(line, Not(HasSubstr("s3cr3t")));
    EXPECT_THAT(line, HasSubstr("passwd=***"));
  }
  EXPECT_GE(mentions, 3);  // two starts, one success, one failure
}

TEST(RedactUrl, HidesPasswordValuesOnly) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (Case c : {
           // The parameter name decides, in any letter case and also with a prefix as in
           // new_password; "pass" as a mere value stays. The hidden value ends at "&", "#" or a
           // blank, so the function also works on whole log lines with several URLs. An empty
           // value gets the stars too, and in user:pw@ only the part after the colon is replaced.
           Case{"http://h/verificauser.php?login=ana&passwd=s3cr3t",
                "http://h/verificauser.php?login=ana&passwd=***"},
           Case{"http://h/x?passwd=s3cr3t&login=ana", "http://h/x?passwd=***&login=ana"},
           Case{"http://h/x?password=abc#top", "http://h/x?password=***#top"},
           Case{"http://h/x?PassWord=abc&Passwd=def", "http://h/x?PassWord=***&Passwd=***"},
           Case{"http://h/x?new_password=abc", "http://h/x?new_password=***"},
           Case{"http://h/x?pwd=abc", "http://h/x?pwd=***"},
           Case{"http://h/x?passwd=", "http://h/x?passwd=***"},
           Case{"http://user:pw@h/x", "http://user:***@h/x"},
           Case{"http://h/x?login=ana&nick=pass", "http://h/x?login=ana&nick=pass"},
           Case{"HTTP GET http://h/a?passwd=1 failed: see http://h/b?passwd=2 now",
                "HTTP GET http://h/a?passwd=*** failed: see http://h/b?passwd=*** now"},
           Case{"no url here", "no url here"},
       }) {
    EXPECT_EQ(engine::RedactUrl(c.in), c.out) << c.in;
  }
}

TEST(EscapeQueryValue, EncodesAllButUnreservedCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The first row holds samples of the unreserved characters of RFC 3986, which pass unchanged. A
  // blank becomes %20 and not "+", and a real "+" becomes %2B. Coding goes byte by byte with
  // upper-case hex, so "ã" gives %C3%A3.
  for (Case c : {Case{"AZaz09-._~", "AZaz09-._~"}, Case{"Centro Sul", "Centro%20Sul"},
                 Case{"a&b=c+d#e?f/g", "a%26b%3Dc%2Bd%23e%3Ff%2Fg"}, Case{"João", "Jo%C3%A3o"},
                 Case{"", ""}}) {
    EXPECT_EQ(engine::EscapeQueryValue(c.in), c.out) << c.in;
  }
}

}  // namespace
