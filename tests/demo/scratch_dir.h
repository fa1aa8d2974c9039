// A fresh, empty folder per test, removed afterwards; the file helpers the
// folder's tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace wexftp::demo {

class ScratchDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id, suite name and test name together keep tests apart, whether they run one
        // after another in one process or in several at once.
        dir = std::filesystem::temp_directory_path() /
              ("wexftp-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder can be left over from a run that ended before TearDown and had the same process
        // id. Removing a path that does not exist is no error.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::string bytes(std::filesystem::file_size(path), '\0');
        std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    static void writeBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        // An existing file is replaced. The temporary stream closes at the end of the statement,
        // so the bytes can be read back on the caller's next line.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path dir;
};

} // namespace wexftp::demo
