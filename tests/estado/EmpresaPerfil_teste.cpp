/*
 * Checks how a company's short code is cut from its name and matched, and that a saved test state
 * brings the shared records back. The records in the estado namespace are global, so whatever a
 * test assigns stays visible to later code until something restores it. EstadoDeTeste_Salvar
 * captures the state at the moment of the call and returns a function that puts it back. Nested
 * saves are undone from the inside out.
 */
#include "estado/EmpresaPerfil.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "estado/PastasSistema.h"
#include "estado/Sessao.h"
#include "apoio/EstadoDeTeste.h"
#include <gtest/gtest.h>

namespace {

TEST(Empresa_CodigosDe, TresCaracteresMesmoComBytesSoltos)
{
    // "ÇÃO" takes five bytes in UTF-8, so a cut after three bytes would split the second letter.
    // The literal "\xC7" "AB" is in two pieces because A and B are hexadecimal digits and would
    // otherwise be read as part of the escape.
    const struct { const char* nome; const char* ini; } casos[] = {
        {"ÇÃO LOJA", "ÇÃO"},
        {"\xC7" "AB LOJA", "\xC7" "AB"},  // a Windows-1252 byte counts as one character and stays as it is
        {"A\xE3", "A\xE3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The complement starts as "x", so finding it empty proves that the call cleared it.
        std::string ini, complemento = "x";
        estado::Empresa_CodigosDe(c.nome, ini, complemento);
        EXPECT_EQ(ini, c.ini);
        EXPECT_EQ(complemento, "");
    }
}

TEST(Empresa_Perfil, SoOCodigoExatoDoPerfil)
{
    estado::empresa.vEmpresaIni = "KZQ";
    EXPECT_TRUE(estado::Empresa_Perfil("KZQ"));
    EXPECT_FALSE(estado::Empresa_Perfil("kzq"));
    EXPECT_FALSE(estado::Empresa_Perfil("KZ"));
    EXPECT_TRUE(estado::Empresa_PerfilEntre({"ABC", "KZQ"}));
    EXPECT_FALSE(estado::Empresa_PerfilEntre({"ABC", "QOJ"}));
    EXPECT_FALSE(estado::Empresa_PerfilEntre({}));
}

// Every record is one value: the test state saved before a change puts the whole of each back, and saves nest.
TEST(Registros, EstadoDeTesteDevolveOsRegistrosInteiros)
{
    // These are copies, not references, which would follow the changes made below.
    const estado::TSessao sessao = estado::sessao;
    const estado::TConfiguracaoEstacao estacao = estado::estacao;
    const estado::TLojaParametros loja = estado::loja;
    const estado::TParametros parametros = estado::parametros;
    const estado::TPastasSistema pastas = estado::pastas;
    const estado::TEmpresaPerfil empresa = estado::empresa;
    const auto restaurarInicio = EstadoDeTeste_Salvar();

    estado::sessao.vCodUsr = 77;
    estado::estacao.vCfg_LOJA = "09";
    estado::loja.vLoja01_CNPJ[9] = "11222333000181";
    estado::loja.vLojaPar_PosMP_MacId.CaixaNum = 3;
    estado::parametros.vPar_NomeFantasia = "Fantasia";
    estado::pastas.vPastaRaiz = "D:\\Outra";
    estado::empresa.vEmpresa = "Outra Ltda";
    // The second save captures the values just assigned, so its restore must return to 77 and
    // "09", not to the initial state.
    const auto restaurar = EstadoDeTeste_Salvar();
    estado::sessao.vCodUsr = 78;
    estado::estacao.vCfg_LOJA = "10";
    estado::loja.vLoja01_CNPJ[9].clear();
    estado::loja.vLojaPar_PosMP_MacId.CaixaNum = 4;
    estado::parametros.vPar_NomeFantasia.clear();
    estado::pastas.vPastaRaiz = "E:\\";
    estado::empresa.vEmpresa.clear();
    restaurar();
    EXPECT_EQ(estado::sessao.vCodUsr, 77);
    EXPECT_EQ(estado::estacao.vCfg_LOJA, "09");
    EXPECT_EQ(estado::loja.vLoja01_CNPJ[9], "11222333000181");
    EXPECT_EQ(estado::loja.vLojaPar_PosMP_MacId.CaixaNum, 3);
    EXPECT_EQ(estado::parametros.vPar_NomeFantasia, "Fantasia");
    EXPECT_EQ(estado::pastas.vPastaRaiz, "D:\\Outra");
    EXPECT_EQ(estado::empresa.vEmpresa, "Outra Ltda");

    // Goes back to the outer save, past both sets of changes.
    restaurarInicio();
    EXPECT_EQ(estado::sessao.vCodUsr, sessao.vCodUsr);
    EXPECT_EQ(estado::estacao.vCfg_LOJA, estacao.vCfg_LOJA);
    EXPECT_EQ(estado::loja.vLoja01_CNPJ[9], loja.vLoja01_CNPJ[9]);
    EXPECT_EQ(estado::loja.vLojaPar_PosMP_MacId.CaixaNum, -1);
    EXPECT_EQ(estado::parametros.vPar_NomeFantasia, parametros.vPar_NomeFantasia);
    EXPECT_EQ(estado::pastas.vPastaRaiz, "C:\\Mervan");
    EXPECT_EQ(estado::empresa.vEmpresa, empresa.vEmpresa);
}

} // namespace
