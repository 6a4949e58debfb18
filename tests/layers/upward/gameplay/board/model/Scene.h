// A fixture of the layer check: the board's rules reaching for the scene.
#pragma once

#include "engine/GameObject.h"
