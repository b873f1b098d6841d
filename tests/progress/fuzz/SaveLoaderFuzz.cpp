// Feeds arbitrary bytes to the save loader: the file's parse, the game manager's
// part and the heart keeper's stored time. None of it may crash, hang or wrap.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/hearts/HeartTiming.h"
#include "framework/save/SaveFile.h"
#include "progress/ProgressCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto save = vajeh::ParseSaveText(text);
  if (!save) return 0;
  std::vector<std::string> problems;
  if (auto it = save->find("game_manager"); it != save->end()) {
    vajeh::ProgressState state = vajeh::DecodeProgress(*it, problems);
    // What was read must write back and read again the same.
    nlohmann::ordered_json again = vajeh::EncodeProgress(state);
    vajeh::ProgressState reread = vajeh::DecodeProgress(again, problems);
    if (vajeh::EncodeProgress(reread) != again) __builtin_trap();
  }
  if (auto it = save->find("heart_manager"); it != save->end() && it->is_object()) {
    auto stamp = it->find("hearttimestamp");
    if (stamp != it->end() && stamp->is_string()) vajeh::hearts::ParseHeartTime(stamp->get<std::string>());
  }
  return 0;
}
