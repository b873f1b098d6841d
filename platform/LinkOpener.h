#pragma once
// Opens a link with whatever the system has for it: a browser, the app store, a
// messenger. Found on the world with `Of`; with none registered, a form that logs
// and opens nothing stands in.
//
//   bool taken = platform::LinkOpener::Of(world()).Open("https://example.org/");
//
// Every form refuses a link that is not an absolute address ("scheme:..."), or
// that holds a space or a control character, before it reaches the system: such
// a text could be taken for an option or split into several arguments. Spaces
// and line breaks in a link's parts are percent-encoded by whoever builds it.
// The desktop form hands the link to `xdg-open` as one argument of a direct
// program call, never through a shell.
//
// A link whose scheme has no handler on the platform (an app store's own scheme,
// "sms:" on a desktop) is not handed on: the opener logs that nothing handles it
// and answers false, as a phone does when no application takes an intent.

#include <sys/types.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace vajeh::platform {

// Whether `url` is a link the openers accept (see above).
bool IsOpenableLink(std::string_view url);
// The scheme of an openable link, in lower case ("https").
std::string LinkScheme(std::string_view url);

// The schemes a desktop has handlers for: the browser's and the mail program's.
const std::set<std::string>& DesktopSchemes();

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when a handler took the link; false, with a log line, when the link is
  // refused, no handler exists for its scheme, or nothing could take it.
  bool Open(std::string_view url);
  // The schemes (lower case) that have a handler here.
  std::set<std::string> handledSchemes = DesktopSchemes();

  // The opener registered on the world, or the stand-in that opens nothing.
  static LinkOpener& Of(engine::World& world);

 protected:
  // Hands an accepted link to the platform.
  virtual bool Hand(const std::string& url) = 0;
};

// Runs a program (`xdg-open` unless told otherwise) with the link as its one
// argument. The program's standard output goes to standard error, its standard
// input is empty. It is not waited for: finished ones are reaped on later calls.
class DesktopLinkOpener final : public LinkOpener {
 public:
  explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  DesktopLinkOpener(const DesktopLinkOpener&) = delete;
  DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;
  ~DesktopLinkOpener() override { Reap(); }

  // Programs started and not yet seen to end.
  size_t running();

 protected:
  bool Hand(const std::string& url) override;

 private:
  void Reap();
  std::string program_;
  std::vector<pid_t> children_;
};

// Keeps the links instead of opening them: for tests, and for scripted runs,
// which must not start a browser.
class MemoryLinkOpener final : public LinkOpener {
 public:
  std::vector<std::string> opened;
  bool refuse = false;  // answer as a system with no handler for the link

 protected:
  bool Hand(const std::string& url) override;
};

}  // namespace vajeh::platform
