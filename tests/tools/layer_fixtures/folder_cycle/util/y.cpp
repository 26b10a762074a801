#include "util/y.h"
#include "core/x.h"
