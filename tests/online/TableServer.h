#pragma once
// A loopback HTTPS server that answers as the online table service does, with
// the list-records answer (or the failure) a test chooses, and writes down the
// requests it was sent.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "tests/engine/net/LoopbackServer.h"

namespace vajeh::test {

class TableServer {
 public:
  struct Request {
    std::string target;  // the path and query as sent
    std::string apiKey;  // the query's api_key
    size_t queryParts = 0;
  };

  explicit TableServer(const engine::test::TlsFiles& tls);
  TableServer(const TableServer&) = delete;
  TableServer& operator=(const TableServer&) = delete;
  ~TableServer();

  bool running() const { return port_ > 0; }
  // "127.0.0.1:PORT", as the host setting names it.
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

  // Every request from now on gets this.
  void Answer(int status, std::string body);
  // Requests get no answer until the server stops.
  void Stall();
  // A chunked body of `bytes` bytes, with no length announced.
  void Flood(size_t bytes);

  std::vector<Request> requests() const;

 private:
  enum class Mode { Answer, Stall, Flood };
  void Handle(const httplib::Request& request, httplib::Response& response);

  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  Mode mode_ = Mode::Answer;
  int status_ = 200;
  std::string body_;
  size_t floodBytes_ = 0;
  std::vector<Request> requests_;
  int port_ = 0;
};

}  // namespace vajeh::test
