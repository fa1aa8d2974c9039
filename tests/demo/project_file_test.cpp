/*
 * Checks the project file format from its checksum up to whole files on disk. The in-memory tests
 * encode the sample project, change bytes at known offsets and expect the decoder to name the
 * damage. Where the decoder would otherwise stop at the checksum, the change is followed by
 * reseal, so that the later check is the one tested. The disk tests use a scratch directory and
 * look at what is left there as well as at the result, since a failed write must neither leave a
 * temporary file nor harm an existing one.
 */
#include "demo/project_file.h"
#include "demo/sample_project.h"
#include "demo/scratch_dir.h"
#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::demo {
namespace {

namespace fs = std::filesystem;

// A refused project is reported here, but the test carries on with whatever encodeProject
// returned.
std::string encode(const Project& p)
{
    std::string problem;
    std::string bytes = encodeProject(p, problem);
    EXPECT_TRUE(problem.empty()) << problem;
    return bytes;
}

void expectSameProject(const Project& a, const Project& b)
{
    // The sizes have to match before the loop, which walks both containers in step and tests only
    // ia for the end. A failed ASSERT leaves this helper only, not the calling test.
    ASSERT_EQ(a.units.size(), b.units.size());
    EXPECT_EQ(a.names, b.names);
    for (auto ia = a.units.begin(), ib = b.units.begin(); ia != a.units.end(); ++ia, ++ib) {
        EXPECT_EQ(ia->first, ib->first);
        EXPECT_TRUE(sameBytes(ia->second.record, ib->second.record)) << "unit " << ia->first;
        EXPECT_EQ(ia->second.attachedNumber, ib->second.attachedNumber);
        EXPECT_EQ(ia->second.attachedText, ib->second.attachedText);
        EXPECT_EQ(std::memcmp(ia->second.attachedValues, ib->second.attachedValues,
                              sizeof ia->second.attachedValues),
                  0);
    }
}

// Replaces the checksum so that a deliberate change is judged on its own.
void reseal(std::string& bytes)
{
    // Drops the old four-byte checksum and appends a new one over all that remains, low byte
    // first: 0x11223344 is stored as 44 33 22 11. The input must hold at least four bytes, or the
    // size wraps around.
    bytes.resize(bytes.size() - 4);
    const std::uint32_t c = projectChecksum(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((c >> (8 * i)) & 0xFF));
}

// Expects a refusal that comes with a message; a refusal without a reason fails too.
std::string decodeProblem(const std::string& bytes)
{
    std::string problem;
    EXPECT_FALSE(decodeProject(bytes, problem)) << "accepted";
    EXPECT_FALSE(problem.empty());
    return problem;
}

// That is 8 + 4 + 4 bytes, which puts the version at offset 8 and the unit count at offset 12.
constexpr std::size_t kFirstUnit = 16;             // after magic, version, count
// These are 20 bytes, so the first unit's name length is at 16 + 18 = 34 and its name begins at
// 36.
constexpr std::size_t kUnitFixed = 4 + 2 + 12 + 2; // number, attached number and values, name length

// CRC-32 bit by bit, as the standard defines it.
std::uint32_t bitwiseCrc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        // Without the cast a byte such as 0xA5 could be sign-extended and disturb the upper 24
        // bits of the register.
        c ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    // The final inversion undoes the starting value when there is no input, so empty text gives 0.
    return ~c;
}

TEST(ProjectChecksum, IsTheStandardCrc32AtEveryLengthAndOffset)
{
    EXPECT_EQ(projectChecksum(""), 0u);
    // This is the published check value of CRC-32 for these nine digits. It ties the result to the
    // standard independently of bitwiseCrc32.
    EXPECT_EQ(projectChecksum("123456789"), 0xCBF43926u);
    std::string bytes(300, '\0');
    // 151 is odd, so the pattern runs through all 256 byte values before it repeats: 7, 158, 53
    // and so on.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 151 + 7) & 0xFF);
    // Every length around the 16-byte steps, from aligned and unaligned starts.
    for (const std::size_t start : {0u, 1u, 3u})
        for (std::size_t length = 0; length + start <= 70; ++length) {
            // The view shares the buffer of bytes, so start really shifts the address that is
            // read. A copied string would lose the unaligned case.
            const std::string_view piece = std::string_view(bytes).substr(start, length);
            EXPECT_EQ(projectChecksum(piece), bitwiseCrc32(piece)) << start << "+" << length;
        }
    EXPECT_EQ(projectChecksum(bytes), bitwiseCrc32(bytes));
}

TEST(ProjectFile, EncodeDecodeKeepsEverything)
{
    const Project sample = sampleProject();
    std::string problem;
    const auto back = decodeProject(encode(sample), problem);
    ASSERT_TRUE(back) << problem;
    expectSameProject(sample, *back);

    // A project without units is valid and must not be taken for a damaged file.
    const auto empty = decodeProject(encode(Project{}), problem);
    ASSERT_TRUE(empty) << problem;
    EXPECT_TRUE(empty->units.empty());
}

TEST(ProjectFile, EveryTruncationIsReportedAsSuch)
{
    const std::string bytes = encode(sampleProject());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string problem = decodeProblem(bytes.substr(0, length));
        // Fewer than 8 bytes cannot hold the whole magic, so such a file is not recognised at all.
        // From 8 bytes on the cut must be reported as such and not as a wrong checksum.
        if (length < 8) {
            EXPECT_NE(problem.find("not a project file"), std::string::npos) << length << ": " << problem;
        } else {
            // ASSERT stops at the first wrong length; the file has thousands of bytes, and each
            // could otherwise add a failure.
            ASSERT_NE(problem.find("truncated"), std::string::npos) << length << ": " << problem;
        }
    }
}

TEST(ProjectFile, DamageIsNamed)
{
    const std::string good = encode(sampleProject());
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    std::vector<Case> cases;
    cases.push_back({"other magic", "NOTAPROJ" + good.substr(8), "not a project file"});
    {
        std::string b = good;
        // The low byte of the version. Resealing keeps the checksum valid, so the version is the
        // only thing left to object to.
        b[8] = 2;
        reseal(b);
        cases.push_back({"version 2", b, "unsupported format version 2"});
    }
    {
        std::string b = good;
        // Left without reseal on purpose: a changed name is still a possible name, and only the
        // checksum can tell.
        b[kFirstUnit + kUnitFixed + 3] ^= 0x01; // a byte of the first name
        cases.push_back({"flipped byte", b, "checksum does not match"});
    }
    cases.push_back({"trailing bytes", good + "xx", "2 bytes follow the checksum"});
    {
        std::string b = good;
        // The checksum is stale here, yet the message must be about the count. An impossible count
        // therefore has to be refused before the checksum is compared; the huge name below relies
        // on the same order.
        b[12] = 0x7F;
        b[13] = 0x7F;
        cases.push_back({"huge count", b, "unit count"});
    }
    {
        std::string b = good;
        b[kFirstUnit + 18] = static_cast<char>(0xFF); // name length 0xFFxx
        b[kFirstUnit + 19] = static_cast<char>(0xFF);
        cases.push_back({"huge name", b, "has a name of 65535 bytes"});
    }
    {
        Project p = sampleProject();
        // The encoder accepts this record and gives it a valid checksum, so it is the decoder that
        // has to check the block heads.
        p.units.at(2).record.fileTransBlock.head.length = 1;
        std::string b = encode(p);
        cases.push_back({"bad block head", b, "record of unit 2 does not have the block heads"});
    }
    {
        std::string b = encode(sampleProject());
        // Units must be stored in ascending order. Resealed, so that the order is judged and not
        // the checksum.
        b[kFirstUnit] = 9; // unit 1 becomes unit 9, ahead of unit 2
        reseal(b);
        cases.push_back({"units out of order", b, "unit 2 follows unit 9"});
    }
    cases.push_back({"garbage", std::string(20000, '\xA5'), "not a project file"});
    for (const Case& c : cases) {
        const std::string problem = decodeProblem(c.bytes);
        EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(ProjectFile, RefusesProjectsItCannotHold)
{
    Project p = sampleProject();
    // Names are matched to units by position, so the two counts have to agree.
    p.names.pop_back();
    std::string problem;
    EXPECT_TRUE(encodeProject(p, problem).empty());
    EXPECT_NE(problem.find("4 units but 3 unit names"), std::string::npos) << problem;

    p = sampleProject();
    // One byte above the limit. The first name belongs to the first unit, which is why the message
    // must name unit 1.
    p.names[0] = std::string(kMaxProjectText + 1, 'n');
    problem.clear();
    EXPECT_TRUE(encodeProject(p, problem).empty());
    EXPECT_NE(problem.find("unit 1"), std::string::npos) << problem;
}

class ProjectFileOnDisk : public ScratchDirTest {
protected:
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        // directory_iterator promises no order, so the names are sorted to make the comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ProjectFileOnDisk, WriteThenReadGivesTheProjectBack)
{
    const std::string path = (dir / "p.wfproj").string();
    std::string error;
    ASSERT_TRUE(writeProjectFile(path, sampleProject(), error)) << error;
    EXPECT_EQ(entries(), std::vector<std::string>{"p.wfproj"}) << "no temporary file left";
    const auto back = readProjectFile(path, error);
    ASSERT_TRUE(back) << error;
    expectSameProject(sampleProject(), *back);
}

TEST_F(ProjectFileOnDisk, ReadErrorsNameTheFile)
{
    const std::string missing = (dir / "missing.wfproj").string();
    const std::string garbage = (dir / "garbage.wfproj").string();
    // Cut far behind the magic, so it is recognised as a project file and then found too short.
    const std::string cut = (dir / "cut.wfproj").string();
    writeBytes(garbage, "hello, world");
    writeBytes(cut, encode(sampleProject()).substr(0, 5000));
    struct Case {
        std::string path;
        const char* expected;
    } cases[] = {{missing, "cannot open"},
                 {garbage, "not a project file"},
                 {cut, "truncated"},
                 {dir.string(), "not a regular file"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readProjectFile(c.path, error));
        // rfind with position 0 looks only at the start, so this checks that the message begins
        // with the path.
        EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(ProjectFileOnDisk, FailedWriteLeavesNothingBehind)
{
    // A directory in the way is refused, and no temporary file stays behind.
    const fs::path blocked = dir / "blocked.wfproj";
    fs::create_directory(blocked);
    // The file inside shows afterwards that the directory was neither replaced nor emptied.
    writeBytes(blocked / "inside", "keep");
    std::string error;
    EXPECT_FALSE(writeProjectFile(blocked.string(), sampleProject(), error));
    EXPECT_EQ(error.rfind(blocked.string() + ": ", 0), 0u) << error;
    EXPECT_EQ(entries(), std::vector<std::string>{"blocked.wfproj"}) << "temporary file removed";
    EXPECT_TRUE(fs::exists(blocked / "inside"));

    error.clear();
    EXPECT_FALSE(writeProjectFile((dir / "no-such-dir" / "p.wfproj").string(), sampleProject(), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    // The message must carry the system's reason for the failure, here that the parent directory
    // does not exist.
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << "says why: " << error;

    // A project that cannot be written does not touch the old file.
    const fs::path old = dir / "old.wfproj";
    writeBytes(old, "old contents");
    // Without names the encoder refuses the project, which must happen before the old file is
    // touched.
    Project bad = sampleProject();
    bad.names.clear();
    error.clear();
    EXPECT_FALSE(writeProjectFile(old.string(), bad, error));
    EXPECT_EQ(bytesOf(old), "old contents");
}

TEST_F(ProjectFileOnDisk, ReplacingKeepsThePermissions)
{
    const fs::path path = dir / "p.wfproj";
    writeBytes(path, "x");
    // Set with chmod because the mode at creation depends on the umask. The file that replaces
    // this one must take over 0640 instead of the default for a new file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(writeProjectFile(path.string(), sampleProject(), error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

} // namespace
} // namespace wexftp::demo
