#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/World.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/Stepping.h"
#include "tests/engine/net/TestCertificate.h"

namespace engine {
namespace {

using test::LoopbackServer;

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vajeh-tls-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

// An HTTPS server with a certificate no system store trusts, and a plain one beside it.
class WebTlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = MakeTempFolder();
    if (!folder_.empty()) files_ = test::WriteSelfSignedCertificate(folder_);
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  void SetUp() override {
    ASSERT_TRUE(files_.has_value());
    https.emplace(*files_);
    ASSERT_TRUE(https->running());
    ASSERT_TRUE(http.running());
    https->SetOtherBase(http.Url(""));
  }

  WebResponse Fetch(const std::string& url, bool trustTestCertificate, bool followRedirects = false) {
    WebClientOptions options;
    options.connectTimeoutMs = 2000;
    options.totalTimeoutMs = 5000;
    if (trustTestCertificate) options.caBundle = files_->certificate;
    WebClient client(options);
    WebRequestOptions requestOptions;
    requestOptions.followRedirects = followRedirects;
    WebRequest request = client.Get(url, requestOptions);
    const int hook = world.AddFrameHook([&client](double) { client.Poll(); });
    test::StepUntilDone(world, request);
    world.RemoveFrameHook(hook);
    return request.response();
  }

  static inline std::string folder_;
  static inline std::optional<test::TlsFiles> files_;
  LoopbackServer http;
  std::optional<LoopbackServer> https;
  World world{WorldOptions::Seeded(1)};
};

TEST_F(WebTlsTest, RefusesACertificateThatIsNotTrusted) {
  WebResponse r = Fetch(https->Url("/ok"), false);
  EXPECT_EQ(r.error, WebError::Tls) << r.message;
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.body.empty());
}

TEST_F(WebTlsTest, SucceedsWhenTheCertificateIsTrusted) {
  WebResponse r = Fetch(https->Url("/ok"), true);
  EXPECT_EQ(r.error, WebError::None) << r.message;
  EXPECT_EQ(r.status, 200);
}

TEST_F(WebTlsTest, FollowsUpToThreeHttpsRedirectsOnlyWhenAsked) {
  struct Case {
    const char* name;
    std::string path;
    bool follow;
    WebError error;
    int status;
  };
  const std::vector<Case> cases = {
      {"not asked", "/hop/1", false, WebError::HttpStatus, 302},
      {"three hops", "/hop/3", true, WebError::None, 200},
      {"four hops", "/hop/4", true, WebError::RedirectRefused, 302},
      {"https to http", "/to-other", true, WebError::RedirectRefused, 302},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebResponse r = Fetch(https->Url(c.path), true, c.follow);
    EXPECT_EQ(WebErrorName(r.error), WebErrorName(c.error)) << r.message;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, r.ok() ? "landed" : "");
  }
}

}  // namespace
}  // namespace engine
