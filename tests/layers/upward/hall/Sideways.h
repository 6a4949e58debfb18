// Points sideways: the hall and the shop are peers.
#pragma once

#include "shop/Shop.h"
