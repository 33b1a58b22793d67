#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"

namespace {

using SoftwareHouseTelefone = AmbienteWindows;

TEST_F(SoftwareHouseTelefone, ValorDaEstacaoOuPadraoNuncaVazio)
{
    EXPECT_EQ(fiscal::SoftwareHouse_Telefone(), fiscal::kSoftwareHouse_TelefonePadrao);  // no settings file

    struct Caso {
        std::string gravado, esperado;
    };
    const Caso casos[] = {
        {"", fiscal::kSoftwareHouse_TelefonePadrao},
        {"   ", fiscal::kSoftwareHouse_TelefonePadrao},
        {"(11) 3333-4444", "(11) 3333-4444"},
        {"  0800 123 4567 ", "0800 123 4567"},
    };
    for (const auto& c : casos) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
        reg.WriteString(fiscal::kSoftwareHouse_TelefoneValor, c.gravado);
        EXPECT_EQ(fiscal::SoftwareHouse_Telefone(), c.esperado) << "'" << c.gravado << "'";
    }
}

} // namespace
