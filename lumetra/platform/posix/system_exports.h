#pragma once

// The W variants' second names: the same code under another symbol.
#define LUMX_SECOND_NAME(target, ...) __VA_ARGS__ __attribute__((alias(target)));
