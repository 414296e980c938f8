#pragma once

// True only while the printed factor sheet is being drawn: the load panel and the summary then
// take one eighth of their height as top offset, and the limit chart fills in greys.
extern bool PrintMode;
