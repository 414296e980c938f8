/*
 * Holds the program-wide print flag, which starts out as false.
 */
#include "PrintMode.h"

bool PrintMode = false;
