#pragma once
// A popup with no behaviour of its own: it pops in and fades out as every popup.

#include "framework/ui/Popup.h"

namespace vajeh {

class PackAnimation final : public Popup {};

}  // namespace vajeh
