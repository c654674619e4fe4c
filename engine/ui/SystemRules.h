// The parts of the system calls every platform shares: which addresses may be opened, how an address
// is shown in a log line, and the journal of calls.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/System.h"

namespace eng {

// C0 controls, DEL, and the C1 controls as UTF-8.
bool hasControlCharacters(std::string_view s);
// Why `url` must not be opened, or empty when it is fine (http and https only, no controls, not absurdly long).
std::string refusalReason(const std::string& url);
// For log lines: the text with control characters made visible, cut at 200 bytes.
std::string printable(const std::string& s);
std::vector<SystemCall>& systemJournalEntries();

}  // namespace eng
