// Points up through a parent path: the engine may not include the hall.
#pragma once

#include "../hall/HallCtl.h"
