// The quick closing screen as the sales screen shows it: its fields at show, the quick payment keys and their
// guard, the Enter chain, cancel and close, and the replay of an interrupted sale's payments.
#include "apoio/GravadorMensagens.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "farmacia/uDmVidaLink.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uLojaParametros.h"
#include "vendas/GanchosVendas.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uArqAutoSave.h"
#include "shell/uParametros.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace fechamento;
using namespace vendas;

namespace uFrmFecharVendaRapido_Tela_teste {

Currency C(const char* t) { return Currency::Ler(t); }

class FecharVendaRapidoTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        estado::empresa.vEmpresaIni = "ABC";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
        shell::vCfg_ACBrTefQRCode = 1;
        Escrever({
            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '02', 'TRINTA DIAS', 1, 30)",
            // A document that is not a card may have a blank card kind.
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('1', 'DINHEIRO', 1, '', "
            "'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('2', 'CARTAO DEBITO', 4, "
            "'1', 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('3', 'CARTAO CREDITO', 4, "
            "'2', 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('9', 'INATIVO', 1, 'I', 'S')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', 'ANA', 0, 'A', "
            "'01')",
            "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000001', 'JOSE', 'A', 'D')",
        });
        Registrar();
        vArqAutoSave_FrenteDeCaixaPendente = false;
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", shell::vDataHoje));
        entrega.pForm_TipoTela = "VendaFrenteCaixa";
        entrega.vOperador_Tmp = 5;
        entrega.TotalCupomTmp = C("28,9");
        entrega.vArqAutoSave = tFileFrenteDeCaixa;
    }
    void TearDown() override
    {
        VendasFechamento().Liberar(true);
        TelaDeVendasDeTeste::TearDown();
    }

    // The sales screen hands the sale over; acao plays the cashier on the shown screen.
    int Fechar(std::function<void(TFrmFecharVendaRapido&)> acao)
    {
        ModalTeste::Registrar<TFrmFecharVendaRapido>(std::move(acao));
        escolhas = {};
        return VendasFechamento().Fechar(true, form.get(), entrega, escolhas);
    }
    // A key on the control with the focus, a little later than the last one.
    void Tecla(TFrmFecharVendaRapido& f, Word k, double segundosDepois)
    {
        relogio.Avancar(segundosDepois / 86400);
        TWinControl* c = f.ActiveControl() ? f.ActiveControl() : &f;
        c->PressionarTecla(k);
    }
    static void Valor(TFrmFecharVendaRapido& f, const char* texto) { f.seValorPago->Text(texto); }
    // Seller and customer: a payment is taken only with both.
    static void Vendedor_Cliente(TFrmFecharVendaRapido& f)
    {
        f.CodVendedor->Text("0001");
        f.edCodClie->Text("000001");
    }
    std::vector<std::string> LinhasDoArquivo()
    {
        std::string nome;
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        std::ifstream a(CaminhoReal(nome), std::ios::binary);
        std::vector<std::string> r;
        for (std::string l; std::getline(a, l);)
            if (l.rfind("Rece01|", 0) == 0)
                r.push_back(l.substr(0, l.find('\r')));
        return r;
    }

    TVendasFechamentoEntrega entrega;
    TVendasFechamentoEscolhas escolhas;
};

TEST_F(FecharVendaRapidoTela, MostraATotalDaVendaOsCamposEAsFormasDePagamento)
{
    // An active customer: a typed code that is found is taken without a message (nor a confirmation of his data).
    shell::vPar_Clie01_ConfInf = false;
    mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000123', 'JOSE', 'A', 'D')");
    int resultado = Fechar([&](TFrmFecharVendaRapido& f) {
        EXPECT_EQ(f.Caption(), "Fechamento de venda");
        EXPECT_EQ(f.TotalBruto->Value(), C("28,9"));
        EXPECT_EQ(f.TotalLiquido->Value(), C("28,9"));
        EXPECT_EQ(f.VrPago->Value(), Currency());
        // The condition "01" of the area, its description beside it.
        EXPECT_EQ(f.CodCondicao->Text(), "01");
        EXPECT_EQ(f.Condicao->Text(), "A VISTA");
        // Active sale documents, cash first.
        ASSERT_EQ(f.cbTipoDoc->Items().Count(), 3);
        EXPECT_EQ(f.cbTipoDoc->Items()[0], "DINHEIRO");
        EXPECT_EQ(f.cbTipoDoc->ItemIndex(), 0);
        EXPECT_FALSE(f.spOK->Visible());
        EXPECT_TRUE(f.btnAdicionarPgtoCartaoDebito->Visible());
        // The empty seller takes the focus.
        EXPECT_EQ(f.ActiveControl(), f.CodVendedor);
        // Codes take digits only; the discount box keeps only what it accepts.
        f.edCodClie->SetFocus();
        f.edCodClie->Digitar("Ação O'Brien @ ;:!123");
        EXPECT_EQ(f.edCodClie->Text(), "123");
        f.edDesconto->SetFocus();
        f.edDesconto->Digitar("Ação O'Brien @ ;:!");
        EXPECT_EQ(f.edDesconto->Value(), Currency());
        f.CodCondicao->Text("02");
        f.edCodClie->Text("000123");
        // Nothing paid: Esc cancels at once, nothing asked; a customer code typed and not accepted goes back to
        // the last accepted one.
        f.edCodClie->SetFocus();
        f.edCodClie->Digitar("45");
        EXPECT_EQ(f.edCodClie->Text(), "00012345");
        f.edCodClie->PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(resultado, int(mrCancel));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(escolhas.edCodClie, "000123");
    EXPECT_EQ(escolhas.CodCondicao, "02");
}

TEST_F(FecharVendaRapidoTela, VendaDeConvenioFixaACondicaoDeVariosPagamentos)
{
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '09', 'CONVENIO', 99)");
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('8', 'VALE', 10, "
                     "'A', 'S')");
    farmacia::TDmVidaLink vidalink{nullptr};
    farmacia::DmVidaLink = &vidalink;
    struct Soltar {
        ~Soltar() { farmacia::DmVidaLink = nullptr; }
    } soltar;
    // The program's answer to the sale's query.
    vidalink.CdsConsulta.Append();
    vidalink.CdsConsulta.Fields(0).AsString("1");
    vidalink.CdsConsulta.Post();
    ASSERT_TRUE(vidalink.ConsultaFeita(false));
    const int resultado = Fechar([&](TFrmFecharVendaRapido& f) {
        EXPECT_EQ(f.CodCondicao->Text(), "09");
        EXPECT_EQ(f.Condicao->Text(), "CONVENIO");
        EXPECT_FALSE(f.CodCondicao->Enabled());
        EXPECT_FALSE(f.BtnCondicao->Visible());
        EXPECT_EQ(f.ActiveControl(), f.CodVendedor);
        // Only the program's documents: cash, cheque and cards, never the voucher.
        EXPECT_EQ(f.cbTipoDoc->Items().Count(), 3);
        EXPECT_EQ(f.cbTipoDoc->Items().IndexOf("VALE"), -1);
        f.ModalResult(mrCancel);
    });
    EXPECT_EQ(resultado, int(mrCancel));
}

TEST_F(FecharVendaRapidoTela, TeclasRapidasSoDepoisDeDoisSegundos)
{
    const int resultado = Fechar([&](TFrmFecharVendaRapido& f) {
        TVirtualTable& pagos = f.cdsFormaPagamento;
        Vendedor_Cliente(f);
        f.seValorPago->SetFocus();
        Valor(f, "1000");
        Tecla(f, VK_F2, 1);  // one second after the screen was made: refused
        EXPECT_EQ(pagos.RecordCount(), 0);
        Tecla(f, VK_F2, 2);
        ASSERT_EQ(pagos.RecordCount(), 1);
        EXPECT_EQ(pagos.FieldByName("Valor").AsCurrency(), C("10"));
        EXPECT_EQ(pagos.FieldByName("lkTipoDocCodigo").AsString(), "1");
        Valor(f, "500");
        Tecla(f, VK_F2, 1.5);  // a second press within two seconds adds nothing
        Tecla(f, VK_F4, 1);    // nor another quick key: the guard is shared, counted from the refused press
        EXPECT_EQ(pagos.RecordCount(), 1);
        Tecla(f, VK_F2, 2);
        ASSERT_EQ(pagos.RecordCount(), 2);
        EXPECT_EQ(f.VrPago->Value(), C("15"));
        EXPECT_EQ(f.Troco->Value(), C("-13,9"));
        // Each payment taken is a line of the sale's recovery file.
        EXPECT_EQ(LinhasDoArquivo().size(), 2u);
        // The condition is locked with the first payment.
        EXPECT_FALSE(f.CodCondicao->Enabled());

        // Payments taken: Esc asks; No keeps the screen and the payments.
        gravador.Responder(core::tmbNao);
        f.BitBtnCancelar->PressionarTecla(VK_ESCAPE);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "Foi informado o pagamento,\r\nDeseja cancelar os pagamentos?");
        EXPECT_EQ(gravador.Caixas()[0].largura, 350);
        EXPECT_EQ(gravador.Caixas()[0].altura, 220);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(pagos.RecordCount(), 2);
        // The window cannot be closed over the payments either (the close is asked once the event is over).
        f.Close();
        TForm::VerificarModais();
        ASSERT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(gravador.Caixas()[1].texto, "Foi informado o pagamento,\r\nfavor conclua o fechamento da venda!");
        EXPECT_TRUE(f.Visible());
        // Yes: the payments are undone and the sale goes back to the sales screen.
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.BitBtnCancelar);
        EXPECT_EQ(pagos.RecordCount(), 0);
    });
    EXPECT_EQ(resultado, int(mrCancel));
}

TEST_F(FecharVendaRapidoTela, EnterNaEntradaDoPagamentoAdicionaEVendaPagaNaoSeCancela)
{
    // The save refuses the first finishing: the paid sale stays on the screen.
    mestre->EscreverEsquema("create or alter trigger T_FALHA for RECE01 active before insert position 0 as begin "
                            "exception EXC_VALORINVALIDO 'falha de teste'; end");
    const int resultado = Fechar([&](TFrmFecharVendaRapido& f) {
        TVirtualTable& pagos = f.cdsFormaPagamento;
        Vendedor_Cliente(f);
        // Down and Up move along the documents, never past the first.
        f.cbTipoDoc->SetFocus();
        Tecla(f, VK_DOWN, 0);
        EXPECT_EQ(f.cbTipoDoc->ItemIndex(), 1);
        Tecla(f, VK_UP, 0);
        Tecla(f, VK_UP, 0);
        EXPECT_EQ(f.cbTipoDoc->ItemIndex(), 0);
        // Enter on the document goes to the amount; on the amount of a cash payment the chain ends: added.
        f.cbTipoDoc->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_EQ(f.ActiveControl(), f.seValorPago);
        Valor(f, "2890");
        f.seValorPago->PressionarTecla(VK_RETURN, {}, u'\r');
        ASSERT_EQ(pagos.RecordCount(), 1);
        EXPECT_EQ(f.VrPago->Value(), C("28,9"));
        // Fully paid and not finished: OK is offered; cancel does nothing, close is refused.
        EXPECT_TRUE(f.spOK->Visible());
        EXPECT_EQ(f.ModalResult(), mrNone);
        const size_t caixas = gravador.Caixas().size();
        ModalTeste::Clicar(*f.BitBtnCancelar);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(pagos.RecordCount(), 1);
        EXPECT_EQ(gravador.Caixas().size(), caixas);
        f.Close();
        TForm::VerificarModais();
        ASSERT_EQ(gravador.Caixas().size(), caixas + 1);
        EXPECT_EQ(gravador.Ultima().texto, "Foi informado o pagamento,\r\nfavor conclua o fechamento da venda!");
        // Only a finished sale leaves: OK finishes it once the save goes through.
        mestre->EscreverEsquema("drop trigger T_FALHA");
        ModalTeste::Clicar(*f.spOK);
    });
    EXPECT_EQ(resultado, int(mrOk));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select count(*) from PEDI01"), (std::vector<std::string>{"1"}));
}

TEST_F(FecharVendaRapidoTela, PagamentosDeUmaVendaInterrompidaVoltamAoMostrar)
{
    const struct { const char* segundo; bool ok; } casos[] = {
        {"18,9", true},  // the restored payments cover the net: OK is offered
        {"5", false},    // they do not: OK stays hidden, the cashier goes on paying
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.segundo);
        VendasFechamento().Liberar(true);
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", shell::vDataHoje));
        const auto linha = [](int nro, const char* doc, const char* valor, const char* nsu) {
            TArqAutoSaveRece01 r;
            r.NroItem = nro;
            r.lkTipoDocCodigo = doc;
            r.Valor = r.ValorComDesc = C(valor);
            r.NSU = nsu;
            r.StsConfir = true;
            return r;
        };
        ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, linha(1, "1", "10", "")));
        ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, linha(2, "3", c.segundo, "NSU77")));
        const auto antes = LinhasDoArquivo();
        shell::vPar_FixarVendedor0001 = true;
        shell::vCfg_Venda_CliPadrao = "000001";

        // The next run: the screen is made and the recovery fills its restored payments before it is shown.
        ASSERT_TRUE(VendasFechamento().Criar(true));
        ArqAutoSave_VerificarArquivos();
        ASSERT_TRUE(RestaurarVendaAutoSave(tFileFrenteDeCaixa, nullptr, nullptr));
        ASSERT_EQ(FrmFecharVendaRapido->cdsRece01Reopen.RecordCount(), 2);

        const int resultado = Fechar([&](TFrmFecharVendaRapido& f) {
            TVirtualTable& pagos = f.cdsFormaPagamento;
            ASSERT_EQ(pagos.RecordCount(), 2);
            pagos.First();
            EXPECT_EQ(pagos.FieldByName("lkTipoDocCodigo").AsString(), "1");
            EXPECT_EQ(pagos.FieldByName("Valor").AsCurrency(), C("10"));
            pagos.Next();
            // The card payment comes back as it was taken, without going to the TEF again.
            EXPECT_EQ(pagos.FieldByName("lkTipoDocCodigo").AsString(), "3");
            EXPECT_EQ(pagos.FieldByName("Valor").AsCurrency(), C(c.segundo));
            EXPECT_EQ(pagos.FieldByName("NSU").AsString(), "NSU77");
            EXPECT_EQ(f.spOK->Visible(), c.ok);
            // Replayed, never written twice.
            EXPECT_EQ(LinhasDoArquivo(), antes);
            f.ModalResult(mrOk);
        });
        EXPECT_EQ(resultado, int(mrOk));
        EXPECT_TRUE(gravador.Caixas().empty());
    }
}

} // namespace uFrmFecharVendaRapido_Tela_teste
