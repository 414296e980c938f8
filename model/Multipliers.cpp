// The multipliers are inline in Multipliers.h; this unit keeps the header compiling alone.
#include "Multipliers.h"
