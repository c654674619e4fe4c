// What each host (desktop, browser) does its own way behind the shared host calls of Host.cpp.
#pragma once
#include <string>

namespace host {

// Hands the picture `file` (a bare name in the writable folder) to the player's sharing; records the
// call in the journal whatever becomes of it.
void shareFile(const std::string& file);
// Called after a usage event was written to the events file.
void usageEventLogged(const std::string& name);

}  // namespace host
