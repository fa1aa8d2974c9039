#include "file/win32/owner_only.h"

#include <string>

#include <sddl.h>

namespace wexftp::win32 {

UserSid currentUserSid()
{
    UserSid user;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return user;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        user.buffer_ = std::move(buffer);
    CloseHandle(token);
    return user;
}

OwnedSecurityDescriptor ownerOnlySecurityDescriptor()
{
    const UserSid user = currentUserSid();
    if (!user.sid()) return nullptr;
    wchar_t* sidText = nullptr;
    if (!ConvertSidToStringSidW(user.sid(), &sidText)) return nullptr;
    const std::wstring sddl = L"D:P(A;;FA;;;" + std::wstring(sidText) + L")";
    LocalFree(sidText);
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &sd, nullptr))
        return nullptr;
    return OwnedSecurityDescriptor(sd);
}

} // namespace wexftp::win32
