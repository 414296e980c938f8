#pragma once

#include <QString>

// The words every reader and writer of files uses for the same fault, in one place.

// "is not a regular file" for a path that names a FIFO, a device, a socket or a folder (through
// links too), which a reader must refuse before opening it: opening a FIFO with no writer
// blocks, and a device such as /dev/zero never ends. Empty for a regular file, and for a path
// that does not exist, whose opening then says so.
QString NotRegularFileFault(const QString& path);

// Why an atomic save to path failed, given the reason the system gave: "its folder does not
// exist", "its folder is not writable" (the temporary file is written beside the target, so a
// save needs the folder, not only the file), or the system's reason.
QString SaveFaultReason(const QString& path, const QString& systemReason);
