// What the result dialog of a transfer check lists: a row per entry with its
// ID, what was checked, the result in words, the detail and the server's
// reply, and the summary line. Texts in the code page, as the string table's.
#pragma once

#include "net/transfer_check.h"

#include <string>
#include <vector>

namespace wexftp::net {

struct TransferCheckRow {
    int entry = 0; // the entry's ID, whose dialog the row opens
    CheckOutcome outcome = CheckOutcome::Other;
    std::string id;
    std::string checked;
    std::string result;
    std::string detail;
    // The memory card side: "未检查" for an entry with a path there, else empty;
    // cardPathNote names the path.
    std::string cardSide;
    std::string cardPathNote;
    std::string reply; // control bytes shown as spaces
};

std::vector<TransferCheckRow> transferCheckRows(const UnitCheckPlan& plan,
                                                const std::vector<EntryResult>& results);

// "检查了5个条目: 正常3个, 有问题1个, 未检查1个。"
std::string transferCheckSummary(const std::vector<EntryResult>& results);

// "传输目的文件夹 ~/data/out": the progress line and the row say it alike.
std::string checkedText(const EntryCheck& check);
// "传输ID 3: 传输目的文件夹 ~/data/out", the progress dialog's entry line.
std::string entryLineText(const EntryCheck& check);
// The ID column's header of the entry's page ("传输ID", "日志ID").
int idHeaderId(EntryBlock block);

} // namespace wexftp::net
