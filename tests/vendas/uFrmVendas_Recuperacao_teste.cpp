#include "TelaDeVendasDeTeste.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaTexto.h"
#include "vendas/uArqAutoSave.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vendas;

namespace {

Currency M(const char* t) { return Currency::Ler(t); }

class RecuperacaoNaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        std::filesystem::remove(CaminhoReal(nome));
        ArqAutoSave_Rece01ReopenCriar(reabertos);
        ArqAutoSave_Rece01ReopenDefinir(&reabertos);
        Application->OnException = [this](TObject*, const std::exception& e) { erros.push_back(e.what()); };
    }
    void TearDown() override
    {
        TelaDeVendasDeTeste::TearDown();
        std::filesystem::remove(CaminhoReal(nome));
    }
    static TArqAutoSaveMovi01 Item(const char* codigo, const char* qt, const char* preco)
    {
        TArqAutoSaveMovi01 i;
        i.Codigo = codigo;
        i.Descr = std::string("PRODUTO ") + codigo;
        i.Un = "UN";
        i.Qt = M(qt).ToDouble();
        i.Preco = M(preco);
        i.Prod01_Venda = M(preco);
        return i;
    }
    static TArqAutoSaveRece01 Pagamento(int nro, const char* valor)
    {
        TArqAutoSaveRece01 p;
        p.NroItem = nro;
        p.PgtoCodigo = "01";
        p.lkTipoDocCodigo = "01";
        p.lkTipoDocTpDoc = "1";
        p.Valor = M(valor);
        return p;
    }

    std::string nome;
    TVirtualTable reabertos;
    std::vector<std::string> erros;
};

} // namespace

TEST_F(RecuperacaoNaTela, VendaVoltaAteALinhaRuimEContinuaNoArquivo)
{
    ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
    ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", shell::vDataHoje));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00001001", "2", "10")));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00002001", "1", "8")));
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(3, "20")));
    const std::string ruim = core::SubstituiTexto(ArqAutoSave_Rece01Linha(Pagamento(4, "8")), "NroItem:=4", "NroItem:=");
    ASSERT_TRUE(core::ArquivoTexto_Adicionar(nome, ruim, true));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00003001", "1", "5")));

    // The program stopped in the middle of the sale; the next showing takes it up.
    ArqAutoSave_VerificarArquivos();
    ASSERT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
    form->Show();
    ASSERT_TRUE(form->Visible());
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->Cupom.Texto(1, ccCodigo), "00002001");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("28"));
    EXPECT_EQ(reabertos.RecordCount(), 1);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);

    // The file is the list's from here: the restored lines, and each item added after them.
    cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
    Currency preco = M("3");
    std::string lote, prescritor, cid, notif, data, uso;
    ASSERT_TRUE(form->CupomFiscal_AddListView(tipo, "00004001", "PRODUTO 4", "", "UN", "", "", "", "", 0, 0, 0, M("1"),
                                              preco, M("3"), Currency(), 0, Currency(), 0, 0, 0, 0, 0, 0, "N", lote,
                                              prescritor, cid, notif, data, uso, 0, Currency(), "", 0, true, "", "", ""));
    const auto linhas = core::ArquivoTexto_LerLinhas(nome);
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(linhas[3].rfind("Movi01|Codigo:=00002001|", 0), 0u);
    EXPECT_EQ(linhas[4].rfind("Rece01|NroItem:=1|", 0), 0u);
    EXPECT_EQ(linhas[5].rfind("Movi01|Codigo:=00004001|", 0), 0u);
}
