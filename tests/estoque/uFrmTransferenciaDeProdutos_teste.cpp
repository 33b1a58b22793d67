#include "cadastros/ufrmPesquisaTransferencias.h"
#include "estoque/RegistroEstoque.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(TfrmTransferenciaDeProdutos_ModuloToTipo, TipoDoDocumentoDeCadaModulo)
{
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(shell::ModTransf), "3");
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(shell::ModPreTransf), "/");
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(shell::ModPreTransfImport), "/");
}

TEST(TfrmTransferenciaDeProdutos_ModuloToTipo, APesquisaDeTransferenciasRecebeOsTipos)
{
    cadastros::PesquisaTransferencias_ModuloToTipo = nullptr;
    Ganchos_Definir();
    ASSERT_TRUE(cadastros::PesquisaTransferencias_ModuloToTipo);
    for (auto m : {shell::ModTransf, shell::ModPreTransf, shell::ModPreTransfImport})
        EXPECT_EQ(cadastros::PesquisaTransferencias_ModuloToTipo(m), TfrmTransferenciaDeProdutos_ModuloToTipo(m));
}

} // namespace
