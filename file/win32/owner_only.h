// The current user's SID and a security descriptor that lets that user alone
// at a file: what a new settings file (it holds passwords) is created with.
#pragma once

#include <memory>
#include <vector>

#include <windows.h>

namespace wexftp::win32 {

class UserSid {
public:
    PSID sid() const
    {
        return buffer_.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(buffer_.data())->User.Sid;
    }

private:
    friend UserSid currentUserSid();
    mutable std::vector<unsigned char> buffer_;
};

// The user of this process's token; no SID when the token cannot be read.
UserSid currentUserSid();

struct SecurityDescriptorFreer {
    void operator()(void* sd) const { LocalFree(sd); }
};
using OwnedSecurityDescriptor = std::unique_ptr<void, SecurityDescriptorFreer>;

// A protected access list (nothing inherited from the folder) granting the
// current user full control and nobody else anything; null when it cannot be made.
OwnedSecurityDescriptor ownerOnlySecurityDescriptor();

} // namespace wexftp::win32
