/*
 * Turns one row of schedule numbers into a DogScan, filling in defaults for the optional ones.
 */
#include "gameplay/dog_scan.h"

bool DogScan::Read(const std::vector<float>& entry, DogScan& out) {
    if (entry.size() < NUMBERS) return false;
    out.trigger = entry[0];
    out.warning = entry[1];
    out.scan = entry[2];
    out.run = entry.size() > ASK && entry[ASK] != 0;
    // The row {40, 3, -1, 0, 2} gives a sweep at pace 2; with a last number of 9 it sweeps at 1.
    out.pace = entry.size() > PACE && !PaceRejected(entry) ? entry[PACE] : DEFAULT_PACE;
    return true;
}

bool DogScan::PaceRejected(const std::vector<float>& entry) {
    // Written so that NaN is rejected too.
    return entry.size() > PACE && !(entry[PACE] >= MIN_PACE && entry[PACE] <= MAX_PACE);
}
