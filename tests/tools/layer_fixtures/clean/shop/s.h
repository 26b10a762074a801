#pragma once
#include "island/i.h"
#include "island/types/t.h"
