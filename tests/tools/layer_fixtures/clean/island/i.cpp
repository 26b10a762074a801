#include "island/i.h"
