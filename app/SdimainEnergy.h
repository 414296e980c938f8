#pragma once

// The controls of the Energy tab, children of pEnergy (which owns them).
struct TEnergyControls {
};
