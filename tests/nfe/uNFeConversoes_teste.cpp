#include "nfe/uNFeConversoes.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace nfe;

TEST(NFeConv_ModeloParaTpDOCe, ModeloDaChaveENomes)
{
    const struct { const char* modelo; TTpDOCe tipo; const char* nome; } casos[] = {
        {"65", docNFCe, "NFCe"},
        {"55", docNFe, "NFe"},
        {"59", docLimpar, "documento"},
        {"", docLimpar, "documento"},
        {" 65", docLimpar, "documento"},  // compared whole
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        EXPECT_EQ(NFeConv_ModeloParaTpDOCe(c.modelo), c.tipo);
        EXPECT_EQ(NFeConv_TpDOCeNome(c.tipo), c.nome);
    }
    EXPECT_EQ(NFeConv_ChaveModelo("35260312345678000190650010000001231000001234"), "65");
    EXPECT_EQ(NFeConv_ChaveModelo("3526031234"), "");  // too short for a model
}
