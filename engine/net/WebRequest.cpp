#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
const WebResponse& CancelledResponse() {
  static const WebResponse response{WebError::Cancelled, 0, {}, "cancelled"};
  return response;
}
}  // namespace

bool WebRequest::done() const { return !state_ || state_->done; }

const WebResponse& WebRequest::response() const {
  return state_ && state_->done ? state_->response : CancelledResponse();
}

void WebRequest::Cancel() {
  if (done()) return;
  state_->done = true;
  state_->response = CancelledResponse();
  Log::Info("[WebClient] GET " + state_->logUrl + " cancelled");
}

Wait WebRequest::operator co_await() const {
  return WaitUntil([state = state_] { return !state || state->done; });
}

}  // namespace engine
