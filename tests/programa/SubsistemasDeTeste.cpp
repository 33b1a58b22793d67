// Every test of the program layer runs with the subsystems registered, as the program block starts: the same
// list the program calls.
#include "subsistemas/Subsistemas.h"
#include <gtest/gtest.h>

namespace {

class SubsistemasRegistrados : public testing::Environment {
public:
    void SetUp() override { caldrivo::Subsistemas_Registrar(); }
};

[[maybe_unused]] testing::Environment* const g_subsistemas =
    testing::AddGlobalTestEnvironment(new SubsistemasRegistrados);

} // namespace
