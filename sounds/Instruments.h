#pragma once
// The game's instruments, built from struck and plucked partials: a santur's
// hammered course of unison strings, a tar's plucked pair, a soft marimba bar and
// a small glockenspiel for coins and sparkle. Louder notes are brighter.

#include <cstdint>

#include "engine/audio/synth/Buffer.h"

namespace vajeh::sounds {

inline constexpr int kRate = 44100;

enum class Instrument { Santur, Tar, Marimba, Glockenspiel };

// One note of `hz` that rings for `seconds` and is then damped; `seed` varies
// the strike noise from note to note.
engine::synth::Mono PlayNote(Instrument instrument, double hz, double seconds, float velocity, uint32_t seed);

// How long a note of this pitch rings before it is too quiet to matter.
double RingTime(Instrument instrument, double hz);

// A frame drum (tombak): the deep stroke at the centre of the skin or the
// bright one at its edge.
engine::synth::Mono Drum(bool centre, float velocity, uint32_t seed);

}  // namespace vajeh::sounds
