#include "TelaDeVendasDeTeste.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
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

// Whatever changes the list - an item added, a quantity changed, an item deleted, the rows merged or sorted - the
// file holds the list's lines in the list's order, every field as written for an item; the screen shown again
// after a crash at that point gets the same lines and total back. Also where the list shows the reference before
// the description (profile KZQ): the file keeps the description alone, the restore puts the reference back once.
TEST_F(RecuperacaoNaTela, OArquivoSegueAListaEmCadaMudanca)
{
    for (const char* perfil : {"ABC", "KZQ"}) {
        SCOPED_TRACE(perfil);
        estado::empresa.vEmpresaIni = perfil;
        std::filesystem::remove(CaminhoReal(nome));
        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
        const auto adicionar = [this](const char* codigo, const char* qt, const char* preco) {
            cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
            Currency p = M(preco);
            std::string lote, prescritor, cid, notif, data, uso;
            ASSERT_TRUE(form->CupomFiscal_AddListView(
                tipo, codigo, std::string("PRODUTO ") + codigo, "REF" + std::string(codigo), "UN", "", "", "", "", 0, 0,
                0, M(qt), p, M(preco), Currency(), 0, Currency(), 0, 0, 0, 0, 0, 0, "N", lote, prescritor, cid, notif,
                data, uso, 0, Currency(), "", 0, true, "", "", ""));
        };
        // A change the item dialogs make: they edit a copy of the lines and hand it back.
        const auto mudar = [this](const std::function<void(TCupomFiscal&)>& f) {
            TCupomFiscal copia = form->Cupom;
            copia.AoMudar = nullptr;
            f(copia);
            copia.Totais_Recalcular(nullptr);
            form->Cupom.Substituir(copia);
        };
        const struct {
            const char* passo;
            std::function<void()> fazer;
        } passos[] = {
            {"um item", [&] { adicionar("00003001", "1", "5"); }},
            {"dois itens", [&] { adicionar("00001001", "2", "10"); }},
            {"cinco itens",
             [&] {
                 adicionar("00002001", "1", "8");
                 adicionar("00004001", "1", "2,5");
                 adicionar("00001001", "1", "10");
             }},
            {"quantidade mudada", [&] { mudar([](TCupomFiscal& c) { c.Linha(1).Qtdade = M("3"); }); }},
            {"item excluído", [&] { mudar([](TCupomFiscal& c) { c.Excluir(2); }); }},
            {"lista ordenada",
             [&] { form->CupomFiscalColumnClick(form->CupomFiscal, form->CupomFiscal->Columns()[ccCodigo]); }},
            {"linhas juntadas", [&] { mudar([](TCupomFiscal& c) { c.Agrupar(); }); }},
        };
        form->Show();
        for (const auto& p : passos) {
            SCOPED_TRACE(p.passo);
            p.fazer();
            std::vector<std::string> lista, arquivo;
            for (const TCupomLinha& l : form->Cupom.Linhas())
                lista.push_back(ArqAutoSave_Movi01Linha(CupomLinha_ArqAutoSave(l)));
            for (const std::string& l : core::ArquivoTexto_LerLinhas(nome))
                if (l.rfind("Movi01|", 0) == 0)
                    arquivo.push_back(l);
            EXPECT_EQ(arquivo, lista);
            ASSERT_EQ(form->CupomFiscal->ItemsCount(), form->Cupom.Count());
            for (int i = 0; i < form->Cupom.Count(); ++i)
                EXPECT_EQ(form->CupomFiscal->Texto(i, ccQt), form->Cupom.Texto(i, ccQt));

            // The program dies here: the screen shown again restores the same sale.
            const std::vector<TCupomLinha> antes = form->Cupom.Linhas();
            const Currency total = form->Cupom.Totais.TotalDoCupom;
            std::unique_ptr<TfrmVendas> outra(NovoForm<TfrmVendas>(nullptr));
            std::swap(form, outra);
            frmVendas = form.get();
            ArqAutoSave_VerificarArquivos();
            ASSERT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
            form->Show();
            ASSERT_EQ(form->Cupom.Count(), int(antes.size()));
            for (size_t i = 0; i < antes.size(); ++i) {
                EXPECT_EQ(form->Cupom.Linha(int(i)).Codigo, antes[i].Codigo);
                EXPECT_EQ(form->Cupom.Linha(int(i)).Descricao, antes[i].Descricao);
                EXPECT_EQ(form->Cupom.Linha(int(i)).Qtdade, antes[i].Qtdade);
                EXPECT_EQ(form->Cupom.Linha(int(i)).Preco, antes[i].Preco);
            }
            EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, total);
            EXPECT_TRUE(erros.empty());
            // The first screen is gone as a dead program's would be, without clearing the file.
            outra->Hide();
            outra.reset();
        }
        if (std::string(perfil) == "KZQ")
            EXPECT_EQ(form->Cupom.Linha(0).Descricao, "REF00001001-PRODUTO 00001001");
    }
}
