// What the link must never do: send anything when the build has no operator server, talk to an
// https server whose certificate it cannot verify, or put the operator's password in the log.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "operator_link/GameServerLink.h"
#include "operatorlink/LinkFixture.h"
#include "support/ProgramRunner.h"

namespace link_test {
namespace {

class LinkSafetyTest : public LinkTest {};

TEST_F(LinkSafetyTest, WithoutAnOperatorServerNothingIsSentAndNothingBlocks) {
  engine::Config::Mutable().operatorServerUrl = "";
  MainScript& m = OpenGame(0);
  EXPECT_EQ(m.serverLink, nullptr);
  EXPECT_EQ(m.gameObject()->GetComponent<GameServerLink>(), nullptr);
  EXPECT_TRUE(Logged("MainScript: sem servidor do operador")) << logs.Dump();
  RunSeconds(320);  // longer than 61 polls and 51 idle cycles
  EXPECT_EQ(ActiveScene(), "Morvane");
  EXPECT_FALSE(ServerDevice().lastPoll.has_value()) << "no poll reached the server";
  EXPECT_FALSE(ServerDevice().lastReading.has_value()) << "no upload reached the server";
}

TEST_F(LinkSafetyTest, AnHttpsServerWithAnUnverifiableCertificateIsRefused) {
  TempFolder keys;
  // The certificate is self-signed and made afresh for this run, so no authority the client knows
  // vouches for it.
  const auto made = testing_support::RunProgram(
      "/usr/bin/openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                           "-keyout", keys / "key.pem", "-out", keys / "cert.pem"});
  if (made.code != 0) GTEST_SKIP() << "openssl could not make a certificate: " << made.err;
  httplib::SSLServer tls((keys / "cert.pem").c_str(), (keys / "key.pem").c_str());
  // Atomic because the handler runs on the server's threads while the test reads the count from
  // its own.
  std::atomic<int> answered{0};
  // Takes any GET path and gives a well-formed poll answer, so a client that accepted the
  // certificate would be counted.
  tls.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
    ++answered;
    res.set_content("SC#ON#0#0", "text/plain");
  });
  // The port is bound before the thread starts, so the address is known when the scene loads.
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { tls.listen_after_bind(); });
  engine::Config::Mutable().operatorServerUrl = "https://127.0.0.1:" + std::to_string(port) + "/";
  OpenGame(500);
  ASSERT_TRUE(FramesUntil([&] { return Logged("MainScript RealtimeServer: "); }, 10)) << logs.Dump();
  EXPECT_TRUE(Logged("certificate")) << logs.Dump();
  EXPECT_EQ(answered.load(), 0) << "no request reached a server whose certificate is not trusted";
  engine::Http::Shutdown();
  // stop() makes listen_after_bind return; without it the join would wait for ever.
  tls.stop();
  serving.join();
}

TEST_F(LinkSafetyTest, TheOperatorPasswordNeverReachesTheLog) {
  namespace op = operator_protocol;
  // Nothing listens on this port, so the request fails and its address goes to the log with the
  // error.
  const std::string base = "http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/";
  const auto request = engine::HttpRequest::Get(op::BuildUrl(base, op::kOperatorLogin, {"operador", "s3gr3d0 total"}));
  ASSERT_TRUE(support::PumpUntilDone(request));
  ASSERT_TRUE(request->isError());
  // Shows that the address really was logged, so the search below does not pass on an empty log.
  // It looks for the part of the password before the space, which URL encoding leaves unchanged.
  EXPECT_TRUE(Logged("passwd=***")) << logs.Dump();
  for (const auto& [type, text] : logs) EXPECT_EQ(text.find("s3gr3d0"), std::string::npos) << text;
}

}  // namespace
}  // namespace link_test
