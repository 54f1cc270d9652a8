// The editor's thread has COM initialised, as in the program (the help page's browser
// is a COM control).
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

namespace {

class ComEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr))); }
    void TearDown() override { ::OleUninitialize(); }
};

const testing::Environment* const kComEnvironment = testing::AddGlobalTestEnvironment(new ComEnvironment);

}  // namespace
