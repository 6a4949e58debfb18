// Points up through an angled include: the engine may not include the kit.
#pragma once

#include <kit/Log.h>
#include <vector>
