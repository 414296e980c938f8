// The Energy tab of the main window.
#include "Sdimain.h"

void TForm1::createEnergyPanel() { }

void TForm1::ReadEnergyInputs() { }

void TForm1::rgTypeClick() { }
