// A fresh, empty folder per test, removed afterwards; the file helpers the
// folder's tests share.
#pragma once

#include "common/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wexftp::demo {

class ScratchDirTest : public ::testing::Test {
protected:
    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::string bytes(std::filesystem::file_size(path), '\0');
        std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    static void writeBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    test::ScratchDir scratch_;
    const std::filesystem::path dir = scratch_.root();
};

} // namespace wexftp::demo
