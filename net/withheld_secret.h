// Server replies held back when they show the password, in any form a server
// may echo it in: the stored code-page bytes, or those bytes re-encoded to
// UTF-8 by a server that took them for the code page or for Latin-1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp::net {

// A cut reply that ends with this many bytes of the password or more shows too much of it.
inline constexpr std::size_t kShownPrefix = 4;

inline constexpr std::string_view kWithheldReply = "(reply withheld: it holds the password)";

class SecretForms {
public:
    explicit SecretForms(std::string_view password);

    // Any form whole anywhere in text.
    bool shownIn(std::string_view text) const;
    // Any form whole, or its first kShownPrefix bytes or more at the end of text.
    bool shownInCut(std::string_view text) const;

private:
    std::vector<std::string> forms_;
};

// text, or kWithheldReply when it shows the password.
std::string withheldSecret(std::string text, const SecretForms& secret);
std::string withheldSecret(std::string text, std::string_view password);

// A reply line as a result may hold it: checked whole, then cut to limit
// bytes and checked again where it was cut.
std::string keptReply(std::string_view line, const SecretForms& secret, std::size_t limit);

} // namespace wexftp::net
