/*
 * Checks that the quick closing's payment table and the sale's recovery file on disk stay in step.
 * Posting a row in cdsFormaPagamento adds a Rece01 line to the file, and cancelling the payment
 * removes it. SetUp creates the form and then writes the start of the file, the sale and one item,
 * in that order, so three lines stand before the first payment. The tests then post payments
 * directly or through the TEF hook and read the file back, including after a simulated restart in
 * which the restored payments are posted again.
 */
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/RegistroFechamento.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "apoio/GravadorMensagens.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "vendas/uArqAutoSave.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace fechamento;
using namespace vendas;

namespace uFrmFecharVendaRapido_teste {

Currency C(const char* t) { return Currency::Ler(t); }

class FecharVendaRapido : public AmbienteWindows {
protected:
    void SetUp() override
    {
        estado::empresa.vEmpresaIni = "ABC";
        estado::empresa.vLojaMod_frmEncomendas = false;
        estado::estacao.vCfg_LojaNum = 1;
        estado::loja.vLoja01_CNPJ[1] = "12.345.678/0001-99";
        shell::vArqInstancias = "C:\\Mervan\\Log\\CaldrivoInstancias.per";
        // This pending flag is global, so it is cleared to keep one test's unfinished sale from
        // showing up in the next.
        vArqAutoSave_FrenteDeCaixaPendente = false;
        form.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = form.get();
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", EncodeDate(2026, 7, 3)));
        TArqAutoSaveMovi01 item;
        item.Codigo = "00100000";
        item.Descr = "Arroz";
        item.Qt = 1;
        item.Preco = C("30");
        ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, item));
    }
    void TearDown() override { form.reset(); }

    // Reads the file from disk, so it sees what a restart would find. Each line is cut at the
    // carriage return, and a line without one is kept whole. A file that does not exist gives an
    // empty list, the same as an empty file.
    static std::vector<std::string> Linhas()
    {
        std::string nome;
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        std::ifstream f(CaminhoReal(nome), std::ios::binary);
        std::vector<std::string> linhas;
        for (std::string l; std::getline(f, l);)
            linhas.push_back(l.substr(0, l.find('\r')));
        return linhas;
    }
    // A payment row as the payment takers post it.
    void Pagar(int nro, const char* valor, const char* nsu = "")
    {
        TVirtualTable& t = form->cdsFormaPagamento;
        t.Append();
        t.FieldByName("NroItem").AsInteger(nro);
        t.FieldByName("PgtoCodigo").AsString("01");
        t.FieldByName("lkTipoDocCodigo").AsString("01");
        t.FieldByName("lkTipoDocTpDoc").AsInteger(1);
        t.FieldByName("Valor").AsCurrency(C(valor));
        t.FieldByName("NSU").AsString(nsu);
        t.FieldByName("StsConfir").AsBoolean(true);
        // It is the post that makes the form write the payment to the file, so all fields have to
        // be set before it.
        t.Post();
    }
    void Cancelar(int nro)
    {
        // Only the two status fields are changed here; the cancelled amount is left for the form
        // to fill in when the row is posted, which is what the tests check.
        TVirtualTable& t = form->cdsFormaPagamento;
        ASSERT_TRUE(t.Locate("NroItem", TValor(nro)));
        t.Edit();
        t.FieldByName("StsCancel").AsBoolean(true);
        t.FieldByName("StsConfir").AsBoolean(false);
        t.Post();
    }

    GravadorMensagens mensagens;
    std::unique_ptr<TFrmFecharVendaRapido> form;
};

TEST_F(FecharVendaRapido, CadaPagamentoNoArquivoDaVenda)
{
    Pagar(1, "10");
    Pagar(2, "20", "NSU2");
    auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 5u);
    // The cursor is on the last payment posted, and the expected line is built from the current
    // row, so payment 1 has to be found first.
    ASSERT_TRUE(form->cdsFormaPagamento.Locate("NroItem", TValor(1)));
    EXPECT_EQ(linhas[3], ArqAutoSave_Rece01Linha(FormaPagamento_Rece01(form->cdsFormaPagamento)));
    EXPECT_EQ(linhas[4].rfind("Rece01|NroItem:=2|PgtoCodigo:=01|", 0), 0u);
    EXPECT_NE(linhas[4].find("|Valor:=20|"), std::string::npos);
    EXPECT_NE(linhas[4].find("|NSU:=NSU2|"), std::string::npos);

    // Cancelled: the amount counts as cancelled and the line leaves the file, also when posted again.
    Cancelar(1);
    EXPECT_EQ(form->cdsFormaPagamento.FieldByName("ValorCancel").AsCurrency(), C("10"));
    // Posting the cancelled row a second time must neither bring its line back nor remove another
    // one.
    Cancelar(1);
    linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[3].rfind("Rece01|NroItem:=2|", 0), 0u);

    // The sale saved: the file and the reopened payments go.
    form->cdsRece01Reopen.Append();
    form->cdsRece01Reopen.FieldByName("NroItem").AsInteger(1);
    form->cdsRece01Reopen.Post();
    // Clearing goes through the form's own vArqAutoSave, and it empties the table of reopened
    // payments along with the file.
    vendas::ArqAutoSave_Limpar(form->vArqAutoSave);
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(form->cdsRece01Reopen.RecordCount(), 0);
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(FecharVendaRapido, PagamentosReabertosNaoSeRepetemNoArquivo)
{
    Pagar(1, "10");
    Pagar(2, "15");
    // Destroying the form stands for the program closing: the file stays on disk, while the table
    // that receives restored payments is no longer registered.
    form.reset();
    EXPECT_EQ(ArqAutoSave_Rece01Reopen(), nullptr);

    // The next run: the restore fills the new screen's table, whose replay posts the rows again.
    form.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
    // Creating the form registers its table again. This has to come before the restore, which has
    // nowhere else to put the two payments.
    ASSERT_EQ(ArqAutoSave_Rece01Reopen(), &form->cdsRece01Reopen);
    ArqAutoSave_VerificarArquivos();
    ASSERT_TRUE(RestaurarVendaAutoSave(tFileFrenteDeCaixa, nullptr, nullptr));
    ASSERT_EQ(form->cdsRece01Reopen.RecordCount(), 2);
    const auto antes = Linhas();
    Pagar(1, "10");
    Pagar(2, "15");
    // Payments 1 and 2 are already in the file, so posting them again must leave it unchanged;
    // otherwise each restart would double them.
    EXPECT_EQ(Linhas(), antes);
    // The first payment after them is written.
    Pagar(3, "5");
    const auto depois = Linhas();
    ASSERT_EQ(depois.size(), 6u);
    EXPECT_EQ(depois[5].rfind("Rece01|NroItem:=3|", 0), 0u);
}

TEST_F(FecharVendaRapido, LinhaDoTefAcrescentadaInteiraDepoisSoOEstado)
{
    // Installs the hook through which the TEF side hands its payment lines to the closing; the
    // test calls it just as that side would.
    Registrar();
    ASSERT_TRUE(pagamentos::ACBrTEFDGanchos().FecharVendaRapidoPagamento);
    pagamentos::TACBrTEFDPagamentoLinha l;
    l.NroItem = 1;
    l.PgtoCodigo = "03";
    l.Valor = l.ValorComDesc = C("25");
    l.QtParcelas = 2;
    l.NSU = "123456";
    l.Rede = "REDE";
    l.StsPend = true;
    l.StsDescr = "Pendente";
    pagamentos::ACBrTEFDGanchos().FecharVendaRapidoPagamento(l);
    TVirtualTable& t = form->cdsFormaPagamento;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("NSU").AsString(), "123456");
    EXPECT_EQ(t.FieldByName("QtParcelas").AsInteger(), 2);
    // A payment that is still pending is already written, as the fourth line, so it is not lost if
    // the program stops before the confirmation.
    ASSERT_EQ(Linhas().size(), 4u);

    // The manager confirms, then cancels: only the status changes, the amount counts as cancelled and the line
    // leaves the recovery file.
    l.Valor = C("99");
    // The amount and NSU are changed on purpose: the row is found by NroItem and must keep 25 and
    // 123456, taking only the new status.
    l.NSU = "OUTRO";
    l.StsPend = false;
    l.StsConfir = true;
    l.StsDescr = "Confirmada";
    pagamentos::ACBrTEFDGanchos().FecharVendaRapidoPagamento(l);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("Valor").AsCurrency(), C("25"));
    EXPECT_EQ(t.FieldByName("NSU").AsString(), "123456");
    EXPECT_EQ(t.FieldByName("StsDescr").AsString(), "Confirmada");
    l.StsConfir = false;
    l.StsCancel = true;
    pagamentos::ACBrTEFDGanchos().FecharVendaRapidoPagamento(l);
    // The cancelled amount comes from the row's own 25 and not from the 99 that the incoming line
    // still carries.
    EXPECT_EQ(t.FieldByName("ValorCancel").AsCurrency(), C("25"));
    EXPECT_EQ(Linhas().size(), 3u);
}

} // namespace uFrmFecharVendaRapido_teste
