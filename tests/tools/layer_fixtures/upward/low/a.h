#pragma once
// A low-layer header reaching up: the fault the check must name.

#include "high/b.h"
