#include "island/i.h"
// The island reaching into the shop: not an edge of the table.
#include "shop/s.h"
