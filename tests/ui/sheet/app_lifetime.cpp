// The test binary's application object, made before any test and destroyed
// after the last one while Qt's own globals still exist. An application made
// later by the library and left to static destruction would be torn down after
// the input device registry it refers to, crashing the binary at exit.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ApplicationLifetime final : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QCoreApplication::instance() == nullptr) app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "ui_sheet_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// gtest takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(std::make_unique<ApplicationLifetime>().release());

} // namespace
