// Sanitized builds only: keeps every shared library loaded so far in memory until the process ends.
// The GL driver and SDL unload libraries that still own allocations; the leak checker then cannot say
// whose they are (frames of an unloaded library have no name), so it could only be switched off. Kept
// loaded, their frames keep their names and a short suppression list can name exactly those libraries,
// while a leak in our own code still fails. Elsewhere this does nothing.
#pragma once

namespace eng {
void keepLoadedLibraries();
// Sanitized builds: checks for leaks now, while every thread of the drivers is idle, instead of at exit
// where the leak checker stops the world while the drivers' exit handlers end their threads (it then
// crashes now and again: "Tracer caught signal 11"). A leak ends the process with a failure status.
void checkLeaksNow();
}
