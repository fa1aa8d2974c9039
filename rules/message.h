// What a refusing or reporting rule asks its caller to show: one message box
// text from the string table, the box kind, and for refusals the field that
// gets the focus afterwards.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "text/string_table.h"

namespace wexftp::rules {

// Every box of the rules has a single OK button.
enum class BoxKind { Warning, Information, NoIcon };

struct Message {
    int stringId = 0; // for a composed report: the string of its first line
    std::string text; // finished text in the active code page
    BoxKind kind = BoxKind::Information;

    friend bool operator==(const Message&, const Message&) = default;
};

// The field of an entry a refusal is about; the dialog showing the entry puts
// the focus into the control that holds it.
enum class Field {
    DestinationFolder,
    SourceFile,
    SendFileName,
    SendDevice, // the entry shows it in its number box or its label list
    SendDeviceType,
    DataFormat,
    WordCount,
    ContinuousCount,
    ReferenceDevice,
    ReferenceDeviceType,
    Timeout,
    RetryCount,
    RetryInterval,
    PortNumber,
};

struct Refusal {
    Message message;
    Field focus;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The string's text with %d/%s filled from args.
Message makeMessage(int stringId, BoxKind kind, std::initializer_list<FormatArg> args = {});

// Result of a sequence that works on an edit field: the caller writes text back
// into the field, shows report (if any), then the refusal's message (if any)
// and focuses its field.
struct FieldOutcome {
    std::string text;
    std::optional<Message> report;
    std::optional<Refusal> refusal;

    bool accepted() const { return !refusal.has_value(); }
};

} // namespace wexftp::rules
