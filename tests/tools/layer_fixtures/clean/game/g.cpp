#include "game/g.h"
#include "shop/s.h"
#include "island/i.h"
