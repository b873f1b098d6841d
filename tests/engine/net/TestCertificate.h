#pragma once
// A self-signed certificate for "localhost" and 127.0.0.1, written as PEM files
// into a folder of the test's own.

#include <optional>
#include <string>

#include "tests/engine/net/LoopbackServer.h"

namespace engine::test {

std::optional<TlsFiles> WriteSelfSignedCertificate(const std::string& folder);

}  // namespace engine::test
