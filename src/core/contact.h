#pragma once

#include <string>

namespace tamrik {

// The contact address the About window shows, and the link a click on it opens. The link is
// a text of its own, not read back from the label.
inline constexpr const char* kContactAddress = "support@example.org";

inline std::string contactMailLink() {
    return std::string("mailto:") + kContactAddress;
}

} // namespace tamrik
