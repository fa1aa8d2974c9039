#include "net/withheld_secret.h"

#include "text/code_page.h"

#include <algorithm>

namespace wexftp::net {
namespace {

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

} // namespace

SecretForms::SecretForms(std::string_view password)
{
    if (password.empty()) return;
    for (std::string form :
         {std::string(password), activeCodePage().toUtf8(password), latin1ToUtf8(password)})
        if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(std::move(form));
}

bool SecretForms::shownIn(std::string_view text) const
{
    return std::any_of(forms_.begin(), forms_.end(),
                       [text](const std::string& form) { return text.find(form) != std::string_view::npos; });
}

bool SecretForms::shownInCut(std::string_view text) const
{
    if (shownIn(text)) return true;
    return std::any_of(forms_.begin(), forms_.end(), [text](const std::string& form) {
        for (std::size_t n = kShownPrefix; n < form.size(); ++n)
            if (text.ends_with(std::string_view(form).substr(0, n))) return true;
        return false;
    });
}

std::string withheldSecret(std::string text, const SecretForms& secret)
{
    return secret.shownIn(text) ? std::string(kWithheldReply) : std::move(text);
}

std::string withheldSecret(std::string text, std::string_view password)
{
    return withheldSecret(std::move(text), SecretForms(password));
}

std::string keptReply(std::string_view line, const SecretForms& secret, std::size_t limit)
{
    if (secret.shownIn(line)) return std::string(kWithheldReply);
    const std::string_view kept = line.substr(0, limit);
    if (kept.size() < line.size() && secret.shownInCut(kept)) return std::string(kWithheldReply);
    return std::string(kept);
}

} // namespace wexftp::net
