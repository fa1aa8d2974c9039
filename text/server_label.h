// The server label "%d:%s" that names a transfer's connection target.
#pragma once

#include "WexFTPClient.h"
#include "res/ids.h"
#include "text/string_table.h"
#include "text/text_buffer.h"
#include "text/text_template.h"

#include <string>
#include <string_view>

namespace wexftp {

// Label of server n of the block. A number outside 0..3 (the low four bits of
// an entry's flags can hold up to 15) names no server: its address is empty.
std::string serverLabel(const FtpServerBlock& block, int serverNumber);
void appendServerLabel(TextBuffer& out, const FtpServerBlock& block, int serverNumber);
// The address the label of server n shows.
std::string_view serverLabelAddress(const FtpServerBlock& block, int serverNumber);

// Lays the label out in a text template, with the server number and the
// address going to the two given fields.
template <class Field> void addServerLabel(TextTemplate<Field>& t, Field number, Field address)
{
    t.format(loadString(sid::kServerLabelFormat),
             {{number, FormatDirective::number}, {address, FormatDirective::text}});
}

} // namespace wexftp
