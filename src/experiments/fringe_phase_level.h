#pragma once

// The fringe levels are computed with the rest of the optics.
#include "optics/fringe_level.h"
