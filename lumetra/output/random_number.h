#pragma once

#include <cstdint>

namespace lumetra {

// A number that varies from call to call, for message IDs and unique file names; safe to call
// from any number of threads at once (unlike rand()). Not for secrets.
uint32_t RandomNumber();

} // namespace lumetra
