#pragma once

// The imperial units the entry form, the load dialog and the texts convert with. Values are
// stored metric; these two factors are the only conversion the program makes.
inline constexpr double CmPerInch = 2.54;
inline constexpr double LbPerKg = 2.2;
