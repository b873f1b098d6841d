#pragma once
// A test web server on 127.0.0.1 and an ephemeral port, with the misbehaving
// answers the web client must survive. Handlers that wait check `stopping`
// so that the server always shuts down.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace engine::test {

struct TlsFiles {
  std::string certificate;
  std::string key;
};

class LoopbackServer {
 public:
  // Plain HTTP, or HTTPS with the given certificate.
  LoopbackServer();
  explicit LoopbackServer(const TlsFiles& tls);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  bool running() const { return port_ > 0; }
  std::string Url(const std::string& path) const { return base_ + path; }
  // Where "/to-other" redirects.
  void SetOtherBase(std::string base) { otherBase_ = std::move(base); }
  // "/held" answers only once this is called.
  void Release() { released_ = true; }

 private:
  void Start();
  void AddRoutes();
  // Sleeps in short steps; false when the server is stopping.
  bool Pause(int milliseconds) const;

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> released_{false};
  std::string base_;
  std::string otherBase_;
  int port_ = 0;
};

// A loopback port that nothing listens on.
int UnusedPort();

// A loopback listener that never accepts and whose queue is already full, so
// that a new connection attempt gets no answer at all.
class UnansweredPort {
 public:
  UnansweredPort();
  UnansweredPort(const UnansweredPort&) = delete;
  UnansweredPort& operator=(const UnansweredPort&) = delete;
  ~UnansweredPort();
  int port() const { return port_; }

 private:
  int listener_ = -1;
  std::vector<int> queued_;
  int port_ = 0;
};

}  // namespace engine::test
