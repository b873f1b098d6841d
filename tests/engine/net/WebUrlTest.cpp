#include "engine/net/WebUrl.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/net/SigpipeGuard.h"

namespace engine {
namespace {

TEST(LogSafeUrlTest, KeepsSchemeHostPortAndPathOnly) {
  struct Case {
    const char* url;
    const char* safe;  // nullptr: refused
  };
  const Case cases[] = {
      {"https://api.example.org/v0/appABCDEFGHIJKLMNO/Table%201/?api_key=keyABCDEFGHIJKLMN",
       "https://api.example.org/v0/appABCDEFGHIJKLMNO/Table%201/"},
      {"http://user:secret@time.example.org:8080/api/ip?x=1#top", "http://time.example.org:8080/api/ip"},
      {"http://time.example.org", "http://time.example.org/"},
      {"https://[::1]:8443/a?b", "https://[::1]:8443/a"},
      {"ftp://files.example.org/a", nullptr},
      {"file:///etc/passwd", nullptr},
      {"time.example.org/api/ip", nullptr},
      {"https://", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> safe = LogSafeUrl(c.url);
    if (c.safe) {
      EXPECT_EQ(safe.value_or("(refused)"), c.safe) << c.url;
    } else {
      EXPECT_FALSE(safe.has_value()) << c.url << " gave " << *safe;
    }
  }
}

bool PipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, SIGPIPE) == 1;
}

// Without the guard the write below would end the test program.
TEST(SigpipeGuardTest, AWriteToAClosedSocketDoesNotKillTheProgram) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  close(ends[1]);
  ssize_t written = 0;
  int error = 0;
  {
    SigpipeGuard guard;
    written = write(ends[0], "x", 1);
    error = errno;
  }
  close(ends[0]);
  EXPECT_EQ(written, -1);
  EXPECT_EQ(error, EPIPE);
  EXPECT_FALSE(PipePending());
}

}  // namespace
}  // namespace engine
