// Points up: the engine may not include the kit.
#pragma once

#include "kit/Log.h"
