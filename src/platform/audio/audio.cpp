/*
 * Holds one process-wide choice, which the AudioSystem constructor reads to pick its device.
 */
#include "platform/audio/audio.h"

namespace eng {

namespace {
bool silent = true;
}  // namespace

void Audio::Init(bool s) { silent = s; }
void Audio::Shutdown() { silent = true; }
bool Audio::Silent() { return silent; }

}  // namespace eng
