// Test programs of core and above store the demo users' password as the program does. Set before the first
// test, not at static initialisation: the hook's own initialisation in the schema library may come later.
#include "core/bibliotecaSenha.h"
#include "esquema/Esquema.h"
#include <gtest/gtest.h>

namespace {

class SenhaDoPrograma : public testing::Environment {
public:
    void SetUp() override { esquema::Esquema_SenhaFormaGravada = core::SenhaFormaGravada; }
};

[[maybe_unused]] testing::Environment* const g_senha = testing::AddGlobalTestEnvironment(new SenhaDoPrograma);

} // namespace
