#include "host/unit_labels.h"

#include "host/session.h"

namespace wexftp {

std::vector<std::string> unitLabels(const FtpClientSession& session)
{
    const std::vector<std::string> names = session.unitNamesCopy();
    std::vector<std::string> labels;
    labels.reserve(session.unitNumbers().size());
    for (std::size_t i = 0; i < session.unitNumbers().size(); ++i) {
        const bool named = i < names.size() && !names[i].empty();
        labels.push_back(named ? names[i] : std::to_string(session.unitNumbers()[i]));
    }
    return labels;
}

} // namespace wexftp
