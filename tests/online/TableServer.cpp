/*
 * Runs an HTTPS server on a thread of its own: the constructor returns once it listens or has
 * failed, the test picks a mode, and Handle writes down each request and replies by that mode. The
 * mutex guards the mode, the answer and the request list, which the test and the server's threads
 * share. The atomic stop flag is what ends a stall or a flood.
 */
#include "tests/online/TableServer.h"

#include <chrono>

namespace vajeh::test {

TableServer::TableServer(const engine::test::TlsFiles& tls)
    : server_(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str())) {
  // Leaves the port at 0, so running() is false; the destructor then finds no thread to join.
  if (!server_->is_valid()) return;
  server_->set_keep_alive_timeout(1);
  server_->Get(".*",
               [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
  // Bound before the thread starts, so host() has its port when the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits at most 5 seconds, 500 times 10 ms.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TableServer::~TableServer() {
  // Must come first: a stalled handler loops until it sees the flag, and the join would wait for
  // it for good.
  stopping_ = true;
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void TableServer::Answer(int status, std::string body) {
  std::lock_guard lock(mutex_);
  mode_ = Mode::Answer;
  status_ = status;
  body_ = std::move(body);
}

void TableServer::Stall() {
  std::lock_guard lock(mutex_);
  mode_ = Mode::Stall;
}

void TableServer::Flood(size_t bytes) {
  std::lock_guard lock(mutex_);
  mode_ = Mode::Flood;
  floodBytes_ = bytes;
}

std::vector<TableServer::Request> TableServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void TableServer::Handle(const httplib::Request& request, httplib::Response& response) {
  Mode mode;
  size_t floodBytes = 0;
  {
    // The mode is copied and the lock dropped before a stall, which would otherwise block
    // requests(). The request is noted first, so one that gets no answer still counts.
    std::lock_guard lock(mutex_);
    requests_.push_back({request.target, request.get_param_value("api_key"), request.params.size()});
    mode = mode_;
    floodBytes = floodBytes_;
    response.status = status_;
    response.set_content(body_, "application/json");
  }
  if (mode == Mode::Stall) {
    while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } else if (mode == Mode::Flood) {
    response.status = 200;
    response.set_chunked_content_provider("application/json",
                                          [this, floodBytes](size_t offset, httplib::DataSink& sink) {
                                            // Whole 4096-byte chunks are sent until the offset
                                            // reaches the limit, so the body can run past it by
                                            // less than one chunk.
                                            if (offset >= floodBytes || stopping_) {
                                              sink.done();
                                              return true;
                                            }
                                            const std::string chunk(4096, ' ');
                                            return sink.write(chunk.data(), chunk.size());
                                          });
  }
}

}  // namespace vajeh::test
