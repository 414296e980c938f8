// The printed factor sheet.
#include "Sdimain.h"

void TForm1::Print1Click() { }
