#pragma once

// Leaves out of standard error the one warning Qt prints on every start where XDG_RUNTIME_DIR
// is not set (as root, under su, in a container) before it uses a private folder of its own:
// nothing a user can act on, and it would spoil the output of scripts. Every other message is
// printed as before. Call it before the application object is made.
void QuietRuntimeDirWarning();
