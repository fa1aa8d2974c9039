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
        if (s.empty()) return *this;
        if (parts_.empty() || parts_.back().isField) parts_.push_back({Field{}, runs_.size(), 0, false});
        runs_ += s;
        parts_.back().size += s.size();
        return *this;
    }

    TextTemplate& field(Field f)
    {
        parts_.push_back({f, 0, 0, true});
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
        for (const Part& p : parts_) {
            if (p.isField)
                appendField(out, p.field);
            else
                out += std::string_view(runs_.data() + p.offset, p.size);
        }
    }

private:
    struct Part {
        Field field;
        std::size_t offset; // of a run in runs_
        std::size_t size;
        bool isField;
    };
    std::string runs_;
    std::vector<Part> parts_;
};

} // namespace wexftp
