/*
 * Holds a fixed table of device types and labels and converts between device numbers and their
 * text in two notations. The first call that needs the model builds it, converting comments and
 * label texts from UTF-8 to the active code page, and later calls share that constant copy.
 * Formatting finds the type by code and writes the number in its base; parsing tries the names of
 * both notations, longest first. Pointers and spans handed out refer to the shared model, so
 * callers do not own them.
 */
#include "demo/sample_device_model.h"

#include "text/code_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <map>
#include <vector>

namespace wexftp::demo {

namespace {

// Source row for a SampleDevType, with the comment still in UTF-8. model() copies the members
// across one by one, so a new member must be added there as well.
struct TypeRow {
    std::uint8_t code;
    const char* name;
    const char* altName;
    const char* comment; // UTF-8
    int base;
    std::uint32_t smallest;
    std::uint32_t largest;
    DevKind kind;
    bool wordFormats;
    // Types can share a label list: 8 and 44 both name 6, and 25 names 23.
    std::uint8_t labelType;
    // Switches the alternative notation of a hexadecimal type to decimal: number 0x1A0 of type 17
    // is "N1A0" in the standard notation and "NR416" in the alternative one.
    bool altDecimal;
};

// Alternative names never start with a hexadecimal type's name followed by a
// hex digit, so every text parses one way only.
constexpr std::array kTypeRows{
    TypeRow{0, "X", "IN", "输入继电器", 16, 0, 0x3FF, DevKind::Bit, true, 0, false},
    TypeRow{4, "M", "MR", "内部继电器", 10, 0, 8191, DevKind::Bit, true, 4, false},
    TypeRow{6, "D", "DM", "数据寄存器", 10, 0, 12287, DevKind::Word, true, 6, false},
    TypeRow{7, "P", "PM", "参数寄存器", 10, 0, 999, DevKind::Word, true, 7, false},
    TypeRow{8, "Z", "IX", "变址寄存器", 10, 0, 19, DevKind::Word, true, 6, false},
    TypeRow{17, "N", "NR", "网络继电器", 16, 0, 0x1FFF, DevKind::Bit, true, 17, true},
    TypeRow{18, "W", "WR", "网络寄存器", 16, 0, 0x1FFF, DevKind::Word, true, 18, true},
    TypeRow{19, "T", "TV", "定时器当前值", 10, 0, 511, DevKind::Word, true, 19, false},
    TypeRow{23, "R", "RM", "保持寄存器", 10, 0, 32767, DevKind::Word, true, 23, false},
    TypeRow{25, "ZR", "EM", "扩展寄存器", 10, 0, 262143, DevKind::Word, true, 23, false},
    TypeRow{27, "Y", "OUT", "输出继电器", 16, 0, 0x3FF, DevKind::Bit, true, 27, false},
    TypeRow{28, "C", "CV", "计数器当前值", 10, 0, 255, DevKind::DoubleWord, true, 28, false},
    TypeRow{32, "U", "BM", "缓冲存储器", 10, 0, 65535, DevKind::Word, true, 32, false},
    TypeRow{34, "V", "VM", "变量寄存器", 10, 0, 4095, DevKind::Word, true, 34, false},
    TypeRow{44, "L", "DL", "长字寄存器", 10, 0, 1023, DevKind::DoubleWord, false, 6, false},
};

// Filed under a label type, not a device code. Rows may stand in any order, because model() groups
// and sorts them.
struct LabelRow {
    std::uint8_t labelType;
    std::uint32_t number;
    const char* text; // UTF-8
};

// D labels lie partly outside L's range and wholly outside Z's, which list them too.
constexpr std::array kLabelRows{
    LabelRow{0, 0x0, "启动按钮"},   LabelRow{0, 0x1, "停止按钮"},    LabelRow{0, 0x2, "急停"},
    LabelRow{0, 0x1A, "门开关"},    LabelRow{27, 0x0, "运行指示灯"}, LabelRow{27, 0x1, "报警灯"},
    LabelRow{27, 0x10, "蜂鸣器"},   LabelRow{6, 100, "生产数量"},    LabelRow{6, 110, "不良数量"},
    LabelRow{6, 200, "温度设定值"}, LabelRow{6, 2000, "批次号"},     LabelRow{6, 12000, "配方编号"},
    LabelRow{23, 0, "日志索引"},    LabelRow{23, 500, "配方区起始"}, LabelRow{23, 32767, "保持区末尾"},
};

// labelTables points into the vectors of labels, and those point into labelTexts, so none of the
// three may change once the tables are built.
struct Model {
    std::vector<SampleDevType> types;
    // Label storage: texts first (stable, deque), then the tables pointing into them.
    std::deque<std::string> labelTexts;
    std::map<std::uint8_t, std::vector<FtpDevLabel>> labels;
    std::map<std::uint8_t, FtpDevLabelTable> labelTables;
};

const Model& model()
{
    // The language runs this initialiser once, even with concurrent first callers. The code page
    // active at that moment fixes the bytes of comments and labels; a later change of page does
    // not reach them.
    static const Model m = [] {
        const CodePage& cp = activeCodePage();
        Model built;
        for (const TypeRow& r : kTypeRows)
            built.types.push_back(SampleDevType{r.code, r.name, r.altName, cp.fromUtf8(r.comment), r.base,
                                                r.smallest, r.largest, r.kind, r.wordFormats, r.labelType,
                                                r.altDecimal});
        for (const LabelRow& r : kLabelRows) {
            built.labelTexts.push_back(cp.fromUtf8(r.text));
            built.labels[r.labelType].push_back(FtpDevLabel{r.number, built.labelTexts.back().c_str()});
        }
        // A separate pass, because adding labels could reallocate a vector and leave its table
        // with a stale pointer. Label type 6 ends with five labels: 100, 110, 200, 2000 and 12000.
        for (auto& [type, list] : built.labels) {
            std::sort(list.begin(), list.end(),
                      [](const FtpDevLabel& a, const FtpDevLabel& b) { return a.number < b.number; });
            built.labelTables[type] = FtpDevLabelTable{static_cast<std::uint32_t>(list.size()), list.data()};
        }
        // Addresses survive the return: whether elided or moved, the containers keep their
        // elements in place.
        return built;
    }();
    return m;
}

// Folds ASCII letters only, independent of the locale.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Only text is folded, so the names in the table must be upper case to match.
bool startsWithName(std::string_view text, std::string_view name)
{
    if (text.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upper(text[i]) != name[i]) return false;
    return true;
}

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    // For an unsigned value from_chars takes no sign, space or "0x" prefix, and it fails above
    // 4294967295. The end check rejects leftovers such as the G in "12G".
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

std::span<const SampleDevType> sampleDevTypes() { return model().types; }

const SampleDevType* findSampleDevType(std::uint8_t code)
{
    for (const SampleDevType& t : model().types)
        if (t.code == code) return &t;
    return nullptr;
}

const FtpDevLabelTable* sampleLabelTable(std::uint8_t labelType)
{
    const auto& tables = model().labelTables;
    const auto it = tables.find(labelType);
    return it == tables.end() ? nullptr : &it->second;
}

std::string formatSampleNumber(std::uint8_t code, std::uint32_t number, Notation notation)
{
    const SampleDevType* t = findSampleDevType(code);
    if (!t) return {};
    const int base = (notation == Notation::Alternative && t->altDecimal) ? 10 : t->base;
    // Sixteen characters are enough: the largest number takes ten digits in decimal and eight in
    // hexadecimal.
    std::array<char, 16> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), number, base);
    std::string text(buf.data(), end);
    // to_chars writes hexadecimal letters in lower case.
    std::transform(text.begin(), text.end(), text.begin(), upper);
    return text;
}

std::string formatSampleDev(std::uint8_t code, std::uint32_t number, Notation notation)
{
    const SampleDevType* t = findSampleDevType(code);
    if (!t) return {};
    return (notation == Notation::Alternative ? t->altName : t->name) +
           formatSampleNumber(code, number, notation);
}

std::optional<SampleDevice> parseSampleDev(std::string_view text)
{
    // Longest name first ("ZR" before "Z"); a name whose rest does not parse
    // leaves the shorter names their turn.
    struct Candidate {
        const SampleDevType* type;
        std::size_t nameLength;
        int base;
    };
    // A type can add one candidate per notation, each with that notation's base. "zr10" matches Z
    // with "R10" left and ZR with "10" left; the longer name goes first and gives code 25, number
    // 10.
    std::vector<Candidate> candidates;
    for (const SampleDevType& t : model().types) {
        if (startsWithName(text, t.name)) candidates.push_back({&t, t.name.size(), t.base});
        if (startsWithName(text, t.altName))
            candidates.push_back({&t, t.altName.size(), t.altDecimal ? 10 : t.base});
    }
    // Stable, so names of equal length keep the table's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.nameLength > b.nameLength; });
    for (const Candidate& c : candidates)
        if (const auto number = parseNumber(text.substr(c.nameLength), c.base))
            return SampleDevice{c.type->code, *number};
    return std::nullopt;
}

} // namespace wexftp::demo
