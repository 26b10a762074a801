#pragma once
#include "core/a.h"
#include "island/types/t.h"
