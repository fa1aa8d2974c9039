// A text laid out once from string table texts, with the places where the
// values of an entry go. Labels and words that stand next to each other are
// joined into one run when the template is made, so that writing the text of
// an entry appends a few runs and values instead of every piece on its own.
#pragma once

#include "text/format_walk.h"
#include "text/text_buffer.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp {

template <class Field> class TextTemplate {
public:
    // One argument of format(): the field that a %d or %s of its kind takes.
    struct Argument {
        Field field;
        FormatDirective kind;
    };

    TextTemplate& text(std::string_view s)
    {
        runs_ += s;
        return *this;
    }

    TextTemplate& field(Field f)
    {
        slots_.push_back({runStart_, runs_.size() - runStart_, f});
        runStart_ = runs_.size();
        return *this;
    }

    // A format read as appendFormat reads it: a directive takes the next
    // argument and shows its field when the kinds agree, else nothing.
    TextTemplate& format(std::string_view fmt, std::initializer_list<Argument> args)
    {
        walkFormat(
            fmt, args.size(), [this](std::string_view s) { text(s); },
            [&](std::size_t index, FormatDirective d) {
                const Argument& a = args.begin()[index];
                if (a.kind == d) field(a.field);
            });
        return *this;
    }

    // appendField(out, field) appends the value of a field.
    template <class AppendField> void appendTo(TextBuffer& out, AppendField&& appendField) const
    {
        for (const Slot& s : slots_) {
            out += run(s.runStart, s.runSize);
            appendField(out, s.field);
        }
        out += run(runStart_, runs_.size() - runStart_);
    }

private:
    // A field and the text that stands before it.
    struct Slot {
        std::size_t runStart;
        std::size_t runSize;
        Field field;
    };
    std::string_view run(std::size_t start, std::size_t size) const { return {runs_.data() + start, size}; }

    std::string runs_;
    std::size_t runStart_ = 0; // of the text after the last field
    std::vector<Slot> slots_;
};

} // namespace wexftp
