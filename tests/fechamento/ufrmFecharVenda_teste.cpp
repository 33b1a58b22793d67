// The sale-closing screen driven as the cashier drives it, from the real sales screen over a real database: the
// opening by screen kind, OK's checks and their messages, the installments window and the save.
#include "fechamento/RegistroFechamento.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaVida.h"
#include "fakes/GerenciadorTefFalso.h"
#include "fakes/ServicoHttpFalso.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "fiscal/EcfDeTeste.h"
#include "MensagensDoFechamento.h"
#include "SatDeTeste.h"
#include "plataforma/dfe/CFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/windows/Pastas.h"
#include "vendas/CupomEntradaDeTeste.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace fechamento;

namespace ufrmFecharVenda_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class FecharVendaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        Registrar();
        estado::empresa.vEmpresaIni = "ABC";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        shell::vCfg_POSSUI_IF = "N";
        Escrever({"insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', "
                  "'VENDEDORA ANA', 2, 'A', '01')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, UF, CODAREA, LIMITE, SIGLA) values "
                  "('000001', 'CONSUMIDOR FINAL', 'E', '', 'SP', '001', 0, 'A')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, UF, CODAREA, LIMITE, SIGLA, CEP, BAIRRO, ENDE) "
                  "values ('000002', 'MARIA CONCEIÇÃO', 'E', '12345678909', 'SP', '001', 0, 'A', '01001000', "
                  "'SÉ', 'PRAÇA DA SÉ')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('6', 'PIX', 0, 'N', 110, 'A', '', 'S')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('4', 'CARTAO', 0, 'N', 4, 'A', '1', 'S')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                  "PERC_COMIS) values ('001', '01', 'À VISTA', 1, 0, 'N', 0, 0, 2)",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3, PROMOCAO, PRIMEIRA, "
                  "PERCENTUAL, PERC_COMIS) values ('001', '03', '30/60/90 DIAS', 3, 30, 60, 90, 'N', 0, 0, 2)",
                  "insert into PROD01 (CODPROD, DESCR, UN, VENDA, CUSTO, PROMOCAO) values ('00001', 'ARROZ', '1', 10, "
                  "6, 0)"});
        form->Show();
    }
    void TearDown() override
    {
        delete frmFecharVenda;
        delete frmParcelasDaVenda;
        TelaDeVendasDeTeste::TearDown();
    }
    void Item(const char* qt, const char* preco)
    {
        auto e = CupomEntradaDeTeste("00001001", "ARROZ", "UN", M(qt), M(preco), M(preco));
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    // The cashier's fields: seller, customer, condition and document, each left as the keyboard leaves it.
    static void Preencher(TfrmFecharVenda& f, const char* cliente = "1", const char* condicao = "01",
                          const char* documento = "DINHEIRO")
    {
        f.CodVendedor->Text("1");
        f.CodVendedorExit(f.CodVendedor);
        f.edCodClie->Text(cliente);
        f.edCodClieExit(f.edCodClie);
        f.CodCondicao->Text(condicao);
        f.CodCondicaoExit(f.CodCondicao);
        f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf(documento));
        f.VrPagoEnter(f.VrPago);
    }
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    std::vector<std::string> Mensagens() { return MensagensDoFechamento(gravador); }
    // The station's file-exchange TEF manager, answering at every pause of the test clock; the station without
    // TEF again afterwards.
    struct TefDaEstacao {
        RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
        GerenciadorTefFalso gerenciador;
        TefDaEstacao()
        {
            shell::vCfg_TIPO_TEF = 0;
            shell::vCfg_ACBrTipoTEF = false;
            Relogio::Definir(&relogio);
            gerenciador.Ligar(relogio);
        }
        ~TefDaEstacao()
        {
            relogio.AoDormir = nullptr;
            Relogio::Definir(nullptr);
            shell::vCfg_TIPO_TEF = 2;
        }
        // The operations the manager took, but its status checks; a confirmation with its transaction.
        std::vector<std::string> Operacoes() const
        {
            std::vector<std::string> r;
            for (const auto& p : gerenciador.Pedidos()) {
                const std::string op = p.Campo("000-000");
                if (op != "ATV")
                    r.push_back(op == "CNF" ? op + " " + p.Campo("012-000") : op);
            }
            return r;
        }
    };
    // A cash sale of 2 x 10.00 (and what pMais adds to the coupon) closed at the till, pNaTela done on the closing
    // screen before OK; the screen's modal result.
    int VenderEmDinheiro(const std::function<void()>& pMais = {},
                         const std::function<void(TfrmFecharVenda&)>& pNaTela = {})
    {
        Item("2", "10");
        if (pMais)
            pMais();
        return FecharEmDinheiro(pNaTela);
    }
    // The coupon as it stands closed in cash at the till by F10; the screen's modal result.
    int FecharEmDinheiro(const std::function<void(TfrmFecharVenda&)>& pNaTela = {})
    {
        return FecharCom("DINHEIRO", pNaTela);
    }
    // ... paid with that document.
    int FecharCom(const char* pDocumento, const std::function<void(TfrmFecharVenda&)>& pNaTela = {})
    {
        int resultado = -1;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            Preencher(f, "1", "01", pDocumento);
            if (pNaTela)
                pNaTela(f);
            ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
            ModalTeste::Clicar(*f.spOK);
            resultado = f.ModalResult();
            if (resultado == mrNone)
                f.ModalResult(mrCancel);
        });
        Tecla(VK_F10);
        return resultado;
    }
};

TEST_F(FecharVendaTela, VendaEmDinheiroPeloF10GravaPedidoItensEParcela)
{
    Item("2", "10");
    // An open order loaded into the sale ends with it here too, not only on a fiscal-printer station.
    Escrever({"insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100078', 'O', '01', 'A')"});
    vendas::vPedidosCarregados = {"0100078"};
    std::string foco;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
        EXPECT_EQ(f.TotalBruto->Value(), M("20"));
        EXPECT_FALSE(f.pnlLocacao->Visible());
        EXPECT_EQ(f.cbxFormaDePagto->Items().Count(), 3);
        Preencher(f);
        EXPECT_EQ(f.Vendedor->Text(), "VENDEDORA ANA");
        EXPECT_EQ(f.edCliente->Text(), "CONSUMIDOR FINAL");
        EXPECT_EQ(f.VrPago->Value(), M("20"));
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) {
            EXPECT_TRUE(p.btnVoltar->Visible());
            ModalTeste::Clicar(*p.btnSair);
        });
        ModalTeste::Clicar(*f.spOK);
    });
    Tecla(VK_F10);
    EXPECT_EQ(foco, "CodVendedor");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    const std::string pedido = Trim(form->lblUltimaVenda->Caption());
    ASSERT_FALSE(pedido.empty());
    EXPECT_EQ(Linhas("select TIPO, CODFORN, VENDEDOR, CONDICAO from PEDI01 where PEDIDO = '" + pedido + "'"),
              std::vector<std::string>{"1|000001|0001|01"});
    EXPECT_EQ(Linhas("select CODPROD, QTDADE from MOVI01 where PEDIDO = '" + pedido + "'"),
              std::vector<std::string>{"00001|2"});
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + pedido + "'"), std::vector<std::string>{"20"});
    EXPECT_EQ(Linhas("select CODACES from PEDI01 where PEDIDO = '0100078'"), std::vector<std::string>{"F"});
    EXPECT_TRUE(form->Cupom.Vazio());  // a new sale
}

// The rating device of the cash desk gets the saved sale, unless the rating is done at the till itself.
TEST_F(FecharVendaTela, VendaSalvaEnviadaAoAvaliadorDoCaixa)
{
    class Avaliador : public ServicoHttpFalso {
    public:
        Avaliador() : ServicoHttpFalso("/") {}

    private:
        Resposta Atender(const PedidoHttpFalso&) override { return {200, R"({"status":"deu certo"})"}; }
    } dispositivo;
    const std::string endereco = dispositivo.Endereco();
    fidelidade::vMobileAvaliador_Porta = std::stoi(endereco.substr(17, endereco.size() - 18));
    fidelidade::vMobileAvaliador_Ativar = true;
    mestre->Escrever("insert into CELULAR (UUID, IP, LOJA, CAIXA) values ('A', '127.0.0.1', '" + shell::vCfg_LOJA +
                     "', " + std::to_string(shell::vCfg_Caixa_Num) + ")");
    for (const int local : {0, 1}) {
        SCOPED_TRACE(local);
        fidelidade::vMobileAvaliador_Local = local;
        Item("2", "10,25");
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            Preencher(f);
            ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
            ModalTeste::Clicar(*f.spOK);
        });
        Tecla(VK_F10);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        ASSERT_EQ(dispositivo.Pedidos().size(), 1u);  // the second sale is rated at the till
    }
    EXPECT_EQ(dispositivo.Corpo(0),
              (nlohmann::json{{"pedidoVenda", mestre->Ler("select min(PEDIDO) from PEDI01")},
                              {"nomeCliente", "CONSUMIDOR FINAL"},
                              {"nomeVendedor", "VENDEDORA ANA"},
                              {"valorVenda", "20.5"},
                              {"status", "avaliar"}}));
}

TEST_F(FecharVendaTela, VendaManualGravaPedidoDaNotaDigitadaSemDocumentoFiscal)
{
    // Typed in from a paper invoice while the sales screen stays open on the station.
    Escrever({"insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00001', '001', 5)",
              "update PROD01 set SIT_TRIB = '00', PRODICM = 18 where CODPROD = '00001'"});
    std::unique_ptr<vendas::TFrmVendaManual> manual(NovoForm<vendas::TFrmVendaManual>(nullptr));
    vendas::FrmVendaManual = manual.get();
    manual->Show();
    manual->edNumNota->Text("4711");
    ModalTeste::Clicar(*manual->BtnNumOk);
    manual->edProduto->Text("00001001");
    manual->edProduto->PressionarTecla(VK_RETURN, {}, '\r');
    ASSERT_EQ(manual->cdsTmpMovi01.RecordCount(), 1);
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        EXPECT_EQ(f.TotalBruto->Value(), M("10"));
        Preencher(f);
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) {
            EXPECT_EQ(p.Caption(), "Contas a Receber");
            ModalTeste::Clicar(*p.btnSair);
        });
        ModalTeste::Clicar(*f.spOK);
        EXPECT_EQ(f.ModalResult(), mrOk);
        if (f.ModalResult() == mrNone)
            f.ModalResult(mrCancel);
    });
    manual->PressionarTecla(VK_F10);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    const std::string pedido = Trim(manual->lblUltimaVenda->Caption());
    ASSERT_FALSE(pedido.empty());
    EXPECT_EQ(Trim(form->lblUltimaVenda->Caption()), "") << "the sales screen's sale is not this one";
    EXPECT_EQ(Linhas("select PEDIDO, TIPO, PEDIDOIMP, NF, CODFORN, VENDEDOR from PEDI01"),
              std::vector<std::string>{pedido + "|1|02|004711|000001|0001"});
    EXPECT_EQ(Linhas("select TIPO, CODPROD, NUMERO, QTDADE, PRECO, CST, ALIQ_ICMS, CFOP from MOVI01 where PEDIDO = '" +
                     pedido + "'"),
              std::vector<std::string>{"1|00001|001|1|10|00|18|5102"});
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + pedido + "'"), std::vector<std::string>{"10"});
    EXPECT_TRUE(manual->cdsTmpMovi01.IsEmpty()) << "the screen is ready for the next invoice";
    EXPECT_EQ(manual->edNumNota->Text(), "");
}

TEST_F(FecharVendaTela, OKComOClienteAindaNoCampoConfereOClienteDigitado)
{
    // The customer with a CPF is replaced by the consumer, typed, and Alt+O pressed without leaving the field: the
    // cap of a sale without CPF holds for the consumer.
    shell::vLoja01_UF.at(1) = "MG";
    Item("1", "3000");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f, "2");
        f.edCodClie->SetFocus();
        f.edCodClie->Text("1");
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
        ModalTeste::Clicar(*f.spOK);
        EXPECT_EQ(f.ActiveControl()->Name(), "edCodClie");
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{
                               "Vendas com valores acima 2.999,99\r\né necessário informar cliente com CPF!"});
    EXPECT_EQ(Linhas("select count(*) from PEDI01 where TIPO = '1'"), std::vector<std::string>{"0"});
}

TEST_F(FecharVendaTela, NomeDigitadoNoCodigoNaoEhClienteNemVendedor)
{
    // Longer than the codes' columns: found nowhere, without a database error, told, and the text stays as typed.
    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f);
        f.edCodClie->Text("Conceição @ Irmãos");
        f.edCodClieExit(f.edCodClie);
        EXPECT_EQ(f.edCodClie->Text(), "Conceição @ Irmãos");
        EXPECT_EQ(f.edCliente->Text(), "");
        // Emptied, so that the seller's refusal, taking the keyboard back, looks up no customer again.
        f.edCodClie->Text("");
        f.CodVendedor->Text("Ana Conceição");
        f.CodVendedorExit(f.CodVendedor);
        EXPECT_EQ(f.Vendedor->Text(), "");
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbOk).Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Cliente não foi encontrado!", "\"Vendedor\" não encontrado !"}));
}

TEST_F(FecharVendaTela, EnterAndaPelosCamposAteOOK)
{
    // Enter on the seller, customer and condition goes on to the discount; Enter there (or on the freight) leaves
    // for OK; Enter on the paid value goes to the document, and from it to OK. Tab walks every field; the freight
    // is one only where the station issues its own NFC-e or CF-e.
    using V = std::vector<std::string>;
    const struct {
        const char* estacao;
        bool nfce, sat;
        V tab, deOutros;
    } casos[] = {
        {"sem documento", false, false,
         {"CodVendedor", "edCodClie", "CodCondicao", "edDesconto", "VrPago", "cbxFormaDePagto"},
         {"VrPago", "cbxFormaDePagto", "spOK"}},
        {"SAT", false, true,
         {"CodVendedor", "edCodClie", "CodCondicao", "edDesconto", "VlFrete", "VrPago", "cbxFormaDePagto"},
         {"VlFrete", "spOK", "VrPago", "cbxFormaDePagto", "spOK"}},
        {"NFC-e", true, false,
         {"CodVendedor", "edCodClie", "CodCondicao", "edDesconto", "VlFrete", "VrPago", "cbxFormaDePagto"},
         {"VlFrete", "spOK", "VrPago", "cbxFormaDePagto", "spOK"}},
    };
    Item("1", "10");
    const auto andar = [](TfrmFecharVenda& f, TWinControl* de, Word tecla, std::vector<std::string>& nomes) {
        if (!de->CanFocus())
            return;
        de->SetFocus();
        for (int i = 0; i < 10 && f.ActiveControl(); ++i) {
            nomes.push_back(f.ActiveControl()->Name());
            if (f.ActiveControl() == f.spOK || (f.ActiveControl() == f.cbxFormaDePagto && tecla == VK_TAB))
                break;
            f.ActiveControl()->PressionarTecla(tecla);
        }
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estacao);
        shell::vCfg_NFCe = c.nfce;
        shell::vCfg_SAT = c.sat;
        // The freight's place is settled when the screen is made.
        delete frmFecharVenda;
        std::vector<std::string> enter, tab, deOutros;
        bool freteVisivel = false;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            freteVisivel = f.VlFrete->Visible() && f.lblFrete->Visible();
            Preencher(f);
            andar(f, f.CodVendedor, VK_RETURN, enter);
            andar(f, f.CodVendedor, VK_TAB, tab);
            andar(f, f.VlFrete, VK_RETURN, deOutros);
            andar(f, f.VrPago, VK_RETURN, deOutros);
            EXPECT_EQ(f.VrPago->Value(), M("10")) << "the discount's exit gave the paid value the net";
            f.ModalResult(mrCancel);
        });
        gravador.Responder(core::tmbSim);
        Tecla(VK_F10);
        EXPECT_EQ(freteVisivel, c.nfce || c.sat);
        EXPECT_EQ(enter, (V{"CodVendedor", "edCodClie", "CodCondicao", "edDesconto", "spOK"}));
        EXPECT_EQ(tab, c.tab);
        EXPECT_EQ(deOutros, c.deOutros);
    }
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaTela, TeclasDosCamposEPesquisasPeloEnter)
{
    shell::vCfg_SAT = true;  // the freight is a field of this station, settled when the screen is made
    delete frmFecharVenda;
    Item("1", "10");
    std::vector<std::string> focos;
    const auto foco = [&](TfrmFecharVenda& f) { focos.push_back(f.ActiveControl() ? f.ActiveControl()->Name() : ""); };
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        // Letters are refused in the codes; only digits, ",", "-", Backspace and Enter in the money fields.
        f.CodVendedor->SetFocus();
        f.CodVendedor->Digitar("aZ1ç@");
        EXPECT_EQ(f.CodVendedor->Text(), "1ç@");
        f.CodVendedor->Text("");
        f.CodCondicao->SetFocus();
        f.CodCondicao->Digitar("x0Y1");
        EXPECT_EQ(f.CodCondicao->Text(), "01");
        for (bool simplificada : {false, true}) {
            shell::vPar_Venda_HabilitarTelaSimplificada = simplificada;
            for (TCurrencyEdit* e : {f.edDesconto, f.VlFrete}) {
                e->SetFocus();
                e->Digitar("-1a.5,2Ç");
                EXPECT_EQ(e->Text(), simplificada ? "15,2" : "-15,2") << e->Name();
                e->PressionarTecla(VK_BACK);
                EXPECT_EQ(e->Text(), simplificada ? "15," : "-15,") << e->Name();
                e->Text("");
            }
        }
        shell::vPar_Venda_HabilitarTelaSimplificada = false;
        // Enter on an empty seller code opens the seller search; the chosen one is looked up and the focus moves on.
        f.CodVendedor->SetFocus();
        f.CodVendedor->Text("");
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
            [](cadastros::TfrmPesquisaDeVendedoresAtivos& d) { d.DBGrid1->OnDblClick(d.DBGrid1); });
        f.CodVendedor->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.CodVendedor->Text(), "0001");
        EXPECT_EQ(f.Vendedor->Text(), "VENDEDORA ANA");
        foco(f);
        // Enter on an empty condition opens the condition search.
        f.CodCondicao->SetFocus();
        f.CodCondicao->Text("");
        std::string titulo;
        ModalTeste::Registrar<cadastros::TfrmPesquisaGeral>([&](cadastros::TfrmPesquisaGeral& d) {
            titulo = d.lblPnlCaption->Caption();
            d.edProcura->Text("30");
            d.DBGrid1DblClick(d.DBGrid1);
        });
        f.CodCondicao->PressionarTecla(VK_RETURN);
        EXPECT_EQ(titulo, "Pesquisa de Condição de Pagto");
        EXPECT_EQ(f.CodCondicao->Text(), "03");
        EXPECT_EQ(f.Condicao->Text(), "30/60/90 DIAS");
        foco(f);
        // The paid value sends Enter to what is still missing: the customer, then the seller.
        f.edCodClie->Text("1");
        f.edCodClieExit(f.edCodClie);
        f.edCodClie->Text("");
        f.VrPago->SetFocus();
        f.VrPago->PressionarTecla(VK_RETURN);
        foco(f);
        f.edCodClie->Text("1");
        f.CodVendedor->Text("");
        f.VrPago->SetFocus();
        f.VrPago->PressionarTecla(VK_RETURN);
        foco(f);
        // Ctrl+Delete in a grid deletes nothing.
        TDBGrid grade(&f);
        Word tecla = VK_DELETE;
        TShiftState ctrl;
        ctrl << ssCtrl;
        f.GeralKeyDown(&grade, tecla, ctrl);
        EXPECT_EQ(tecla, 0);
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(focos, (std::vector<std::string>{"edCodClie", "edDesconto", "edCodClie", "CodVendedor"}));
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaTela, F10ConfirmaSoNoPerfilWQY)
{
    Item("1", "10");
    for (const char* perfil : {"ABC", "WQY"}) {
        SCOPED_TRACE(perfil);
        estado::empresa.vEmpresaIni = perfil;
        bool parcelas = false;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            Preencher(f);
            ModalTeste::Registrar<TfrmParcelasDaVenda>([&](TfrmParcelasDaVenda& p) {
                parcelas = true;
                ModalTeste::Clicar(*p.btnVoltar);
            });
            f.VrPago->SetFocus();
            f.VrPago->PressionarTecla(VK_F10);
            f.ModalResult(mrCancel);
        });
        gravador.Responder(core::tmbSim);
        Tecla(VK_F10);
        EXPECT_EQ(parcelas, std::string(perfil) == "WQY");
    }
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), std::vector<std::string>{"0"});
}

TEST_F(FecharVendaTela, ChecagensDoOKNaoGravamNada)
{
    shell::vLoja01_UF.at(1) = "MG";
    Item("1", "2999,99");
    struct Caso {
        const char* cliente;
        const char* condicao;
        const char* documento;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {"1", "01", "DINHEIRO", "", ""},  // the cap itself passes (cancelled in the installments window)
        {"1", "03", "PIX", "Para pagamento em PIX deverá utilizar a condição A VISTA ou MULTIPLOS!", ""},
        {"", "01", "DINHEIRO", "Selecione o cliente!", "edCodClie"},
        {"1", "", "DINHEIRO", "Você deve informar a condição de pagamento!", "CodCondicao"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        gravador.Esquecer();
        std::string foco;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            Preencher(f, c.cliente, c.condicao, c.documento);
            if (!*c.mensagem)
                ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnVoltar); });
            ModalTeste::Clicar(*f.spOK);
            foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
            EXPECT_TRUE(f.spOK->Enabled());
            EXPECT_EQ(f.Notebook1->PageIndex(), 0);
            f.ModalResult(mrCancel);
        });
        if (*c.mensagem)
            gravador.Responder(core::tmbOk);
        gravador.Responder(core::tmbSim);
        Tecla(VK_F10);
        EXPECT_EQ(Mensagens(), *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
        if (*c.foco)
            EXPECT_EQ(foco, c.foco);
    }
    // One cent above the cap of MG, without a CPF: refused with the cap in the station's format.
    form->Cupom.Linha(0).Preco = M("3000");
    form->Cupom.Totais_Recalcular(nullptr);
    gravador.Esquecer();
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f);
        ModalTeste::Clicar(*f.spOK);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{
                                   "Vendas com valores acima 2.999,99\r\né necessário informar cliente com CPF!"});
        EXPECT_EQ(f.ActiveControl()->Name(), "edCodClie");
        // With the customer's CPF the cap does not apply.
        gravador.Esquecer();
        Preencher(f, "2");
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnVoltar); });
        ModalTeste::Clicar(*f.spOK);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(Linhas("select count(*) from PEDI01 where TIPO = '1'"), std::vector<std::string>{"0"});
}

TEST_F(FecharVendaTela, CamposRecusadosNoOKVoltamAoCampoSemGravar)
{
    Escrever({"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, UF, CODAREA, LIMITE, SIGLA, CEP, BAIRRO, ENDE) "
              "values ('000003', 'JOÃO SEM DOCUMENTO', 'E', '', 'SP', '001', 0, 'A', '01001000', 'SÉ', 'RUA A')",
              "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
              "values ('8', 'CONSIGNADO', 0, 'N', 8, 'A', '', 'S')"});
    Item("1", "10");
    const struct Caso {
        const char* caso;
        std::function<void(TfrmFecharVenda&)> preparar;  // after the fields are filled
        const char* mensagem;                           // empty: passes to the installments
        const char* foco;
        Currency troco;
    } casos[] = {
        {"cash paid above the net, with change",
         [](TfrmFecharVenda& f) {
             f.VrPago->SetFocus();
             f.VrPago->Value(M("100"));
         },
         "", "", M("90")},
        {"card paid above the net",
         [](TfrmFecharVenda& f) {
             f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("CARTAO"));
             f.VrPago->SetFocus();
             f.VrPago->Value(M("100"));
         },
         "O valor recebido deve ser igual ao valor líquido !", "VrPago", M("90")},
        {"CPF required, the final consumer", [](TfrmFecharVenda&) { shell::vPar_Clie01_ObrigarCpf = true; }, "", ""},
        {"CPF required, a named customer without one",
         [](TfrmFecharVenda& f) {
             shell::vPar_Clie01_ObrigarCpf = true;
             f.edCodClie->Text("3");
             f.edCodClieExit(f.edCodClie);
         },
         "Cliente não tem CNPJ/CPF cadastrado,\r\nverifique!", "edCodClie"},
        {"driving school, the final consumer", [](TfrmFecharVenda&) { shell::vPar_TpNegAutoEscola = true; },
         "Não é possível emitir nota de serviços para cliente 'CONSUMIDOR FINAL', \r\nverifique!", "edCodClie"},
        {"consignment of the final consumer, with an exchange",
         [](TfrmFecharVenda& f) {
             f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("CONSIGNADO"));
             TrocaLista_AddItem(f.Troca, "00001", M("-10"), -1, "ARROZ");
         },
         "Não é possível realizar uma consignação para um cliente sem CPF!", "edCodClie"},
        {"consignment with an exchange",
         [](TfrmFecharVenda& f) {
             f.edCodClie->Text("2");
             f.edCodClieExit(f.edCodClie);
             f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("CONSIGNADO"));
             TrocaLista_AddItem(f.Troca, "00001", M("-10"), -1, "ARROZ");
         },
         "Não é possível realizar uma consignação que contenha troca!", "cbxFormaDePagto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        gravador.Esquecer();
        std::string foco;
        bool parcelas = false;
        Currency troco;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            Preencher(f);
            c.preparar(f);
            ModalTeste::Registrar<TfrmParcelasDaVenda>([&](TfrmParcelasDaVenda& p) {
                parcelas = true;
                ModalTeste::Clicar(*p.btnVoltar);
            });
            ModalTeste::Clicar(*f.spOK);
            foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
            troco = f.Troco->Value();
            EXPECT_TRUE(f.GroupBox1->Enabled());
            f.TrocaLista_Ini();
            f.ModalResult(mrCancel);
        });
        if (*c.mensagem)
            gravador.Responder(core::tmbOk);
        gravador.Responder(core::tmbSim);
        Tecla(VK_F10);
        shell::vPar_Clie01_ObrigarCpf = shell::vPar_TpNegAutoEscola = false;
        EXPECT_EQ(Mensagens(), *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
        EXPECT_EQ(parcelas, !*c.mensagem);
        if (*c.foco)
            EXPECT_EQ(foco, c.foco);
        EXPECT_EQ(troco, c.troco);
    }
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), std::vector<std::string>{"0"});
}

TEST_F(FecharVendaTela, LocacaoComDatasRecusadasVoltaAoCampoECalculaATaxa)
{
    // A rental handed over from the sales screen: the rental panel is shown, the form is taller by it.
    shell::vLoja01_Taxa_Entrega.at(1) = M("1,5");
    form->pForm_TipoTela = shell::TipoTela_LocacaoLocacao;
    Item("1", "10");
    std::string focoFim, focoKm, digitado;
    Currency taxa;
    bool parcelas = false;
    int altura = 0;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        EXPECT_TRUE(f.pnlLocacao->Visible());
        altura = f.ClientHeight();
        Preencher(f);
        f.EdtDataEventoIni->Date(shell::vDataHoje);
        f.EdtDataEventoFim->Date(shell::vDataHoje - 1);
        ModalTeste::Clicar(*f.spOK);
        focoFim = f.ActiveControl() ? f.ActiveControl()->Name() : "";
        // The keyboard is back in the end date: what is typed lands there.
        f.ActiveControl()->Digitar("20032026");
        digitado = f.EdtDataEventoFim->Text();
        f.EdtEntrKm->Value(M("-1"));
        ModalTeste::Clicar(*f.spOK);
        focoKm = f.ActiveControl() ? f.ActiveControl()->Name() : "";
        f.EdtEntrKm->Value(M("12"));
        ModalTeste::Registrar<TfrmParcelasDaVenda>([&](TfrmParcelasDaVenda& p) {
            parcelas = true;
            ModalTeste::Clicar(*p.btnVoltar);
        });
        ModalTeste::Clicar(*f.spOK);
        taxa = f.EdtEntrTaxaEntrega->Value();
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbOk).Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Data de final do evento não pode ser inferior a data atual!",
                                                     "O campo km não pode ser negativo!"}));
    ASSERT_GE(gravador.Caixas().size(), 2u);
    EXPECT_EQ(focoFim, "EdtDataEventoFim");
    EXPECT_EQ(digitado, "20/03/2026");
    EXPECT_EQ(focoKm, "EdtEntrKm");
    EXPECT_TRUE(parcelas);
    EXPECT_EQ(taxa, M("18"));
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), std::vector<std::string>{"0"});
    // Without the rental the form is shorter by the panel's height.
    form->pForm_TipoTela = shell::TipoTela_VendaFrenteCaixa;
    int alturaVenda = 0, painel = 0;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        alturaVenda = f.ClientHeight();
        painel = f.pnlLocacao->Height();
        EXPECT_FALSE(f.pnlLocacao->Visible());
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(alturaVenda, altura - painel);
}

TEST_F(FecharVendaTela, PainelDeMensagemEBotaoDeTestePix)
{
    shell::vLojaPar_ChavePIX = "chave@loja.com";
    shell::vLoja01_RAZAO_SOCIAL[1] = "Loja Um";
    shell::vLoja01_CIDADE[1] = "Goiânia";
    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        EXPECT_FALSE(f.btnPixTeste->Visible());
        EXPECT_FALSE(f.pnlFormMSG->Visible());
        f.pnlFormMsgShow("Aguarde. Imprimindo Cupom...");
        EXPECT_EQ(f.lblMSG2->Caption(), "Aguarde. Imprimindo Cupom...");
        EXPECT_TRUE(f.pnlFormMSG->Visible());
        EXPECT_EQ(f.pnlFormMSG->Left(), 103);
        EXPECT_LE(f.pnlFormMSG->Top() + f.pnlFormMSG->Height(), f.ClientHeight()) << "shown whole";
        EXPECT_EQ(f.pnlMSG2->Color(), clWhite);
        f.pnlFormMsgShow("");
        EXPECT_FALSE(f.pnlFormMSG->Visible());
        // The PIX test: the PIX charge of the net total for the document shown, confirmed by hand.
        Preencher(f, "1", "01", "PIX");
        std::string valor;
        ModalTeste::Registrar<pagamentos::TFrmVendas_PixAuto>([&](pagamentos::TFrmVendas_PixAuto& d) {
            valor = d.edtValor->Text();
            ModalTeste::Clicar(*d.btnConfirmar);
        });
        std::string caixa;
        ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& m) {
            caixa = m.Mensagem();
            m.Responder(IDOK);
        });
        f.btnPixTesteClick(f.btnPixTeste);
        EXPECT_EQ(valor, "10,00");
        EXPECT_EQ(caixa, "txID: \"Pedido/Parc\"");
        EXPECT_EQ(f.ModalResult(), mrNone);
        // Dragged beyond the screen's top left corner, the window comes back inside it.
        f.Left(-50);
        f.Top(-20);
        QApplication::processEvents();
        EXPECT_GE(f.Left(), 0);
        EXPECT_GE(f.Top(), 0);
        // The caption bar's close button closes the screen.
        ModalTeste::Clicar(*f.btnClose);
        if (f.ModalResult() == mrNone)
            f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), std::vector<std::string>{"0"});
}

TEST_F(FecharVendaTela, CondicaoUnicaPreenchidaETravada)
{
    Escrever({"delete from COND01 where CONDICAO = '03'"});
    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        EXPECT_EQ(f.CodCondicao->Text(), "01");
        EXPECT_EQ(f.Condicao->Text(), "À VISTA");
        EXPECT_FALSE(f.CodCondicao->Enabled());
        EXPECT_EQ(f.CodCondicao->Color(), clSilver);
        // Enter on the customer skips the locked condition.
        Preencher(f, "1", "01");
        f.edCodClie->SetFocus();
        f.edCodClie->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.ActiveControl()->Name(), "edDesconto");
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaTela, CartaoSemTefNaEstacaoEPagamentoComum)
{
    // A station without a file-exchange TEF takes a card as an ordinary payment: the saved sale closes at once.
    Item("1", "10");
    int resultado = -1;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f, "1", "01", "CARTAO");
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
        ModalTeste::Clicar(*f.spOK);
        resultado = f.ModalResult();
        if (resultado != mrOk)
            f.ModalResult(mrCancel);
    });
    Tecla(VK_F10);
    EXPECT_EQ(resultado, mrOk);
    EXPECT_EQ(Linhas("select count(*) from PEDI01 where TIPO = '1'"), std::vector<std::string>{"1"});
}

TEST_F(FecharVendaTela, SegundoOKDepoisDaVendaSalvaNaoGravaDeNovo)
{
    // The saved card sale's payment is refused, the cashier goes on and the card is not taken again: the screen
    // stays open, and a second OK is refused without writing the sale again.
    TefDaEstacao tef;
    GerenciadorTefFalso& gerenciador = tef.gerenciador;
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Recusa("TRANSACAO NEGADA"));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({"028-000 = 0"}));  // no receipt: nothing taken
    Item("1", "10");
    std::vector<std::string> depoisDoPrimeiro;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f, "1", "01", "CARTAO");
        // Shown again at the refused card, the rows are confirmed by the lower button.
        int vezes = 0;
        ModalTeste::RegistrarSempre<TfrmParcelasDaVenda>(
            [&](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(vezes++ == 0 ? *p.btnSair : *p.BtnConfirma2); });
        ModalTeste::Clicar(*f.spOK);
        depoisDoPrimeiro = Mensagens();
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.spOK);
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbSim).Responder(core::tmbOk).Responder(core::tmbOk);
    gravador.Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(tef.Operacoes(), (std::vector<std::string>{"CRT", "CRT"}));
    EXPECT_EQ(depoisDoPrimeiro, (std::vector<std::string>{"TRANSACAO NEGADA", "Deseja continuar nessa venda?",
                                                          "Venda com cartão não efetuada. \n\rEscolha outra forma "
                                                          "de pagamento."}));
    ASSERT_EQ(Mensagens().size(), 4u);
    EXPECT_EQ(Mensagens()[3], "A operação para gerar a venda já foi acionada,\r\nfavor feche a tela verifique se a "
                              "venda foi salva por completa!");
    const std::vector<std::string> pedido = Linhas("select PEDIDO from PEDI01");
    ASSERT_EQ(pedido.size(), 1u);
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + pedido[0] + "'"), std::vector<std::string>{"10"});
    EXPECT_EQ(Linhas("select QTDADE from MOVI01 where PEDIDO = '" + pedido[0] + "'"), std::vector<std::string>{"1"});
}

// A refused card the cashier gives up: the saved sale's header is given its final type and complementary columns
// in the sale transaction, and the cancellation that follows on that transaction still cancels it whole, with the
// TEF's reason and the header's columns kept.
TEST_F(FecharVendaTela, DesistenciaDoCartaoGravaOTipoFinalECancelaAVenda)
{
    TefDaEstacao tef;
    RelogioDeTeste& relogio = tef.relogio;
    GerenciadorTefFalso& gerenciador = tef.gerenciador;
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Recusa("TRANSACAO NEGADA"));
    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f, "1", "01", "CARTAO");
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
        f.vCodUsuario_Desconto = "2";
        ModalTeste::Clicar(*f.spOK);
        if (f.ModalResult() == mrNone)
            f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbNao).Responder(core::tmbNao);
    Tecla(VK_F10);
    relogio.AoDormir = nullptr;
    const std::vector<std::string> m = Mensagens();
    ASSERT_GE(m.size(), 2u) << ::testing::PrintToString(m);
    EXPECT_EQ(m[1], "Deseja continuar nessa venda?");
    EXPECT_EQ(std::count(m.begin(), m.end(), "Ocorreu um erro durante o cancelamento da venda!"), 0)
        << ::testing::PrintToString(m);
    EXPECT_EQ(Linhas("select TIPO || '|' || DESCPF from PEDI01"), std::vector<std::string>{"Z|2.0000"});
    EXPECT_EQ(Linhas("select MOTIVO from HISTORICO_PEDI01"), std::vector<std::string>{"CANCELADO PELO TEF"});
}

TEST_F(FecharVendaTela, FalhaAoGravarAsParcelasNaoDeixaNadaDaVenda)
{
    mestre->EscreverEsquema("create exception E_TESTE_RECE01 'parcela recusada'");
    mestre->EscreverEsquema("create trigger TESTE_RECE01 for RECE01 before insert as begin exception E_TESTE_RECE01; end");
    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f);
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
        ModalTeste::Clicar(*f.spOK);
        EXPECT_FALSE(f.vBtnOKClicou);
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.ModalResult(mrCancel);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbSim);
    Tecla(VK_F10);
    // The writer's own message; nothing of the sale stays.
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].rfind("Não foi possível executar uma query,", 0), 0u) << Mensagens()[0];
    EXPECT_EQ(Linhas("select count(*) from PEDI01 where TIPO = '1'"), std::vector<std::string>{"0"});
    EXPECT_EQ(Linhas("select count(*) from MOVI01"), std::vector<std::string>{"0"});
}

// One closing screen for the sales screen: shown again for the next sale with its installments form, each
// showing clean; the close puts the document query back and forgets OK.
// The loyalty bonus taken into the discount goes with the order; the next sale starts without it.
TEST_F(FecharVendaTela, BonusDeFidelidadeGravadoComOPedidoSoNaSuaVenda)
{
    shell::vPar_Fidelidade = true;
    ModalTeste::Registrar<fidelidade::TfrmVendasFidelidade>([](fidelidade::TfrmVendasFidelidade& d) {
        d.vpDesconto = M("2");
        d.ModalResult(mrOk);
    });
    // The redeemed bonus's receipt, shown before it prints.
    ModalTeste::Registrar<TQRStandardPreview>([](TQRStandardPreview& p) { p.btnFechar->Click(); });
    ASSERT_EQ(VenderEmDinheiro({}, [](TfrmFecharVenda& f) {
                  f.edCodClie->Text("2");
                  f.edCodClieExit(f.edCodClie);
                  f.TbFidelidadeClick(f.TbFidelidade);
                  EXPECT_EQ(f.edVlBonus->Value(), M("2"));
                  EXPECT_FALSE(f.edVlBonus->Visible());
                  EXPECT_FALSE(f.edVlBonus->Enabled());
              }),
              mrOk);
    const std::string primeiro = Trim(form->lblUltimaVenda->Caption());
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Cadastre o \"Cartão Fidelidade\" para o cliente pontuar!"});
    // The bonus locked the customer of that sale, not of the next one.
    ASSERT_EQ(VenderEmDinheiro({}, [](TfrmFecharVenda& f) {
                  EXPECT_EQ(f.edVlBonus->Value(), Currency());
                  EXPECT_TRUE(f.edCodClie->Enabled());
                  EXPECT_TRUE(f.TbFidelidade->Enabled());
              }),
              mrOk);
    const std::string segundo = Trim(form->lblUltimaVenda->Caption());
    ASSERT_NE(primeiro, segundo);
    EXPECT_EQ(Linhas("select PEDIDO, FIDELIDADEVLBONUS, DESCONTO from PEDI01 where PEDIDO in ('" + primeiro + "', '" +
                     segundo + "') order by PEDIDO"),
              (std::vector<std::string>{primeiro + "|2|2", segundo + "|0|0"}));
}

// The customer's granted credit is shown while there is one and bounds what the granted-credit document pays.
TEST_F(FecharVendaTela, CreditoConcedidoDoClienteLimitaAPermuta)
{
    Escrever({"insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
              "values ('11', 'PERMUTA', 0, 'N', 11, 'A', '', 'S')",
              "update CLIE01 set VLCONCEDIDO = 15 where CODCLIE = '000002'"});
    // The credit told, the refusal, then more products once the closing is left.
    for (core::TMyButtons r : {core::tmbOk, core::tmbOk, core::tmbSim})
        gravador.Responder(r);
    ASSERT_EQ(VenderEmDinheiro({}, [&](TfrmFecharVenda& f) {
                  EXPECT_FALSE(f.edtClie01VlConcedido->Visible());
                  f.edCodClie->Text("2");
                  f.edCodClieExit(f.edCodClie);
                  EXPECT_EQ(f.edtClie01VlConcedido->Value(), M("15"));
                  EXPECT_TRUE(f.edtClie01VlConcedido->Visible());
                  EXPECT_TRUE(f.edtClie01VlConcedido->ReadOnly());
                  f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("PERMUTA"));
              }),
              mrNone);
    // Told of it on the customer's exit; spent through its document up to what it is.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"O cliente possui \"R$ 15,00\" em Vl. concedido (Permuta).",
                                                     "Não é possível realizar o fechamento por \"PERMUTA\"\r\no valor "
                                                     "da venda  excede o valor de \"15,00\"!"}));
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), std::vector<std::string>{"0"});
    // The final consumer has none: the box goes away with the customer.
    Item("1", "1");
    for (core::TMyButtons r : {core::tmbOk, core::tmbSim})
        gravador.Responder(r);
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        f.edCodClie->Text("2");
        f.edCodClieExit(f.edCodClie);
        f.edCodClie->Text("1");
        f.edCodClieExit(f.edCodClie);
        EXPECT_EQ(f.edtClie01VlConcedido->Value(), Currency());
        EXPECT_FALSE(f.edtClie01VlConcedido->Visible());
        f.ModalResult(mrCancel);
    });
    Tecla(VK_F10);
}

TEST_F(FecharVendaTela, TelaMantidaEntreVendasELimpaAoFechar)
{
    Item("1", "10");
    TfrmFecharVenda* primeira = nullptr;
    TfrmParcelasDaVenda* parcelas = nullptr;
    const std::string tipoDoc = shell::DMMaster->TIPO_DOC.SQL();
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        primeira = &f;
        parcelas = frmParcelasDaVenda;
        Preencher(f, "2");
        f.vBtnOKClicou = true;
        f.UsaRelatorioGerencial = true;  // a linked receipt failed in this sale
        shell::DMMaster->TIPO_DOC.SQL("select * from TIPO_DOC where TP_DOC = 1");
        ModalTeste::Clicar(*f.BitBtnCancelar);
    });
    gravador.Responder(core::tmbSim);  // more products: the sale stays
    Tecla(VK_F10);
    ASSERT_TRUE(primeira);
    EXPECT_NE(parcelas, nullptr);
    EXPECT_FALSE(primeira->vBtnOKClicou);
    EXPECT_EQ(shell::DMMaster->TIPO_DOC.SQL(), tipoDoc);
    EXPECT_EQ(primeira->lblClie01CnpjCpf->Caption(), "");

    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        EXPECT_EQ(&f, primeira);
        EXPECT_EQ(frmParcelasDaVenda, parcelas);
        // Only what the sales screen hands back of the unfinished closing comes again.
        EXPECT_EQ(f.edCodClie->Text(), "000002");
        EXPECT_EQ(f.TotalBruto->Value(), M("20"));
        EXPECT_EQ(f.btnPesquisar->Hint(), "Pesquisar 'Cliente'");
        EXPECT_FALSE(f.UsaRelatorioGerencial);
        ModalTeste::Clicar(*f.BitBtnCancelar);
    });
    gravador.Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_FALSE(form->Cupom.Vazio());
    // Destroyed with its creator's decision, and the installments form with it.
    delete frmFecharVenda;
    EXPECT_EQ(frmFecharVenda, nullptr);
    EXPECT_EQ(frmParcelasDaVenda, nullptr);
}

// The card road shows the installments again as they stand (their grid not filled); the next sale's closing fills
// them from its own sale, or it would offer the previous sale's rows.
TEST_F(FecharVendaTela, ParcelasDaVendaAnteriorNuncaPassamParaAProxima)
{
    ASSERT_EQ(VenderEmDinheiro(), mrOk);
    const std::string primeira = Trim(form->lblUltimaVenda->Caption());
    ASSERT_NE(frmParcelasDaVenda, nullptr);
    frmParcelasDaVenda->setGridPreencher(false);
    Item("3", "10");
    int resultado = -1;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f);
        ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
        ModalTeste::Clicar(*f.spOK);
        resultado = f.ModalResult();
        if (resultado == mrNone)
            f.ModalResult(mrCancel);
    });
    Tecla(VK_F10);
    EXPECT_EQ(resultado, mrOk) << ::testing::PrintToString(Mensagens());
    const std::string segunda = Trim(form->lblUltimaVenda->Caption());
    ASSERT_NE(segunda, primeira);
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + segunda + "'"), std::vector<std::string>{"30"});
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + primeira + "'"), std::vector<std::string>{"20"});
}

// A condition code longer than its column is not asked of the database: the closing's own answer, never the
// engine's truncation text.
TEST_F(FecharVendaTela, CondicaoMaiorQueOCodigoNaoEncontrada)
{
    Item("1", "10");
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        f.CodCondicao->Text("01234567");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(f.CodCondicao->Text(), "");
        EXPECT_EQ(f.Condicao->Text(), "");
        ModalTeste::Clicar(*f.BitBtnCancelar);
    });
    gravador.Responder(core::tmbOk).Responder(core::tmbSim);
    Tecla(VK_F10);
    EXPECT_EQ(gravador.Textos().at(0), "Condição não encontrada!");
}

// A pre-sale store: Cancel with a condition that does not exist keeps the screen open with its message and the
// keyboard in the condition; once valid the screen closes and the order is brought up to date.
TEST_F(FecharVendaTela, CanceladoNaPreVendaSoFechaComCondicaoValida)
{
    shell::vLojaMod_frmEncomendas = true;
    Item("1", "10");
    std::string foco;
    bool aberta = false;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        Preencher(f);
        f.CodCondicao->Text("7");
        ModalTeste::Clicar(*f.BitBtnCancelar);
        aberta = f.Visible() && f.ModalResult() == mrNone;
        foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
        EXPECT_EQ(f.CodCondicao->Text(), "");
        f.CodCondicao->Text("1");
        ModalTeste::Clicar(*f.BitBtnCancelar);
        EXPECT_EQ(f.CodCondicao->Text(), "01");
    });
    gravador.Responder(core::tmbOk);
    Tecla(VK_F10);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(foco, "CodCondicao");
    ASSERT_FALSE(Mensagens().empty());
    EXPECT_EQ(Mensagens()[0], cVidaCondicaoInvalida);
}

// A SAT station (the emulator library): the till sale's CF-e is issued at OK; one the unit refuses fails the
// document, the closing ends aborted with the unit's message, the sale stays saved without a CF-e.
TEST_F(FecharVendaTela, VendaNoSatEmiteOCFeOuAbortaNaRecusa)
{
    SatDeTeste::Estacao();
    TImpressoraReciboEmuladorEscopo impressora;
    const struct { const char* descricao; int resultado; const char* nota; size_t extratos; } casos[] = {
        {"ARROZ", mrOk, "59", 1},
        {"", mrAbort, "-", 0},  // a CF-e item without description: the unit refuses it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        gravador.Esquecer();
        const size_t extratos = impressora->Trabalhos().size();
        if (c.resultado == mrAbort)
            gravador.Responder(core::tmbOk).Responder(core::tmbNao);  // no more products: a new sale
        auto entrada = CupomEntradaDeTeste("00001001", c.descricao, "UN", M("2"), M("10"), M("10"));
        ASSERT_TRUE(form->CupomFiscal_AddListView(entrada));
        int resultado = -1;
        std::string pdf;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            Preencher(f);
            ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
            ModalTeste::Clicar(*f.spOK);
            resultado = f.ModalResult();
            pdf = f.vArqDFePdf;
            if (resultado == mrNone)
                f.ModalResult(mrCancel);
        });
        Tecla(VK_F10);
        EXPECT_EQ(resultado, c.resultado);
        const std::vector<std::string> pedidos = Linhas("select PEDIDO from PEDI01 order by PEDIDO desc");
        ASSERT_FALSE(pedidos.empty());
        EXPECT_EQ(Linhas("select coalesce(PEDIDOIMP, '-') from PEDI01 where PEDIDO = '" + pedidos.front() + "'"),
                  std::vector<std::string>{c.nota});
        EXPECT_EQ(impressora->Trabalhos().size() - extratos, c.extratos);
        EXPECT_EQ(pdf.empty(), c.resultado != mrOk) << pdf;
        if (c.resultado == mrOk)
            EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        else
            EXPECT_EQ(Mensagens(), std::vector<std::string>{
                                       "Rejeição: item 1: código, descrição e unidade são obrigatórios"});
        EXPECT_TRUE(form->Cupom.Vazio());
    }
}

// The document refused after the save, the cashier keeps the sale and closes it again: the saved order is taken
// up, not saved nor paid a second time, and the sales screen goes on to a new sale.
TEST_F(FecharVendaTela, VendaGravadaSemDocumentoFechadaDeNovoNaoGravaDeNovo)
{
    SatDeTeste::Estacao();
    TImpressoraReciboEmuladorEscopo impressora;
    auto entrada = CupomEntradaDeTeste("00001001", "", "UN", M("2"), M("10"), M("10"));
    ASSERT_TRUE(form->CupomFiscal_AddListView(entrada));
    gravador.Responder(core::tmbOk).Responder(core::tmbSim);  // more products: the sale stays
    ASSERT_EQ(FecharEmDinheiro(), mrAbort);
    ASSERT_FALSE(form->Cupom.Vazio());
    const std::vector<std::string> pedidos = Linhas("select PEDIDO from PEDI01");
    ASSERT_EQ(pedidos.size(), 1u);
    const std::vector<std::string> rece = Linhas("select PARCELA, VL_DEVI from RECE01");

    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        if (f.ModalResult() == mrNone) {
            ADD_FAILURE() << "the saved sale's closing waited for the cashier";
            f.ModalResult(mrCancel);
        }
    });
    Tecla(VK_F10);
    EXPECT_EQ(Linhas("select PEDIDO from PEDI01"), pedidos);
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI from RECE01"), rece);
    EXPECT_TRUE(form->Cupom.Vazio());
}

// A card approved and confirmed by the TEF manager, then the CF-e refused: the sale stays saved and paid. Closed
// again, its CF-e comes from the order as saved, and the card is neither asked for nor confirmed a second time.
TEST_F(FecharVendaTela, CartaoAprovadoEDocumentoRecusadoFechadoDeNovoCobraUmaVez)
{
    SatDeTeste::Estacao();
    TImpressoraReciboEmuladorEscopo impressora;
    TefDaEstacao tef;
    tef.gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({"028-000 = 2", "029-001 = \"VIA CLIENTE\"",
                                                         "029-002 = \"544828-0401-11/29\"", "012-000 = 777",
                                                         "011-000 = 10", "040-000 = VISA"}));
    // The coupon's line without a description: the unit refuses the CF-e built from the sales screen's list.
    auto entrada = CupomEntradaDeTeste("00001001", "", "UN", M("2"), M("10"), M("10"));
    ASSERT_TRUE(form->CupomFiscal_AddListView(entrada));
    gravador.Responder(core::tmbOk).Responder(core::tmbSim);  // more products: the sale stays
    ASSERT_EQ(FecharCom("CARTAO"), mrAbort) << ::testing::PrintToString(Mensagens());
    ASSERT_FALSE(form->Cupom.Vazio());
    const std::vector<std::string> pedidos = Linhas("select PEDIDO from PEDI01");
    ASSERT_EQ(pedidos.size(), 1u);
    const std::vector<std::string> rece = Linhas("select PARCELA, VL_DEVI, RETORNO30 from RECE01");
    ASSERT_EQ(rece, std::vector<std::string>{"001|20|777"});
    EXPECT_EQ(Linhas("select count(*) from NOTA01"), std::vector<std::string>{"0"});

    gravador.Esquecer();
    int resultado = -1;
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        resultado = f.ModalResult();
        if (resultado == mrNone)
            f.ModalResult(mrCancel);
    });
    Tecla(VK_F10);
    EXPECT_EQ(resultado, mrOk) << ::testing::PrintToString(Mensagens());
    EXPECT_EQ(Linhas("select PEDIDO from PEDI01"), pedidos);
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, RETORNO30 from RECE01"), rece);
    EXPECT_EQ(Linhas("select PEDIDO || '|' || MODELO from NOTA01"), std::vector<std::string>{pedidos[0] + "|59"});
    EXPECT_EQ(tef.Operacoes(), (std::vector<std::string>{"CRT", "CNF 777"}));
    EXPECT_TRUE(form->Cupom.Vazio());
}

// A store-credit sale whose carnet cannot be printed (the station's printouts go to a folder that cannot be
// written): told, and the saved sale still gets its CF-e and the closing ends; never a saved sale left on an open
// closing without its document.
TEST_F(FecharVendaTela, CrediarioSemImpressoraTerminaComODocumento)
{
    SatDeTeste::Estacao();
    TImpressoraReciboEmuladorEscopo impressora;
    Escrever({"insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
              "values ('5', 'CREDIARIO', 0, 'S', 13, 'A', '', 'S')",
              "update CLIE01 set IDENT = '123456789', IDENTORGAOEXPEDIDOR = 'SSP', TELE = '11988887777', "
              "CIDA = 'SAO PAULO', LIMITE = 1000 where CODCLIE = '000002'"});
    shell::DMMaster->cdsTipo_Doc.Close();
    shell::DMMaster->cdsTipo_DocAbrir();
    // the carnet names the sale's operator
    mestre->Escrever("update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (" +
                     std::to_string(shell::vCodUsr) + ", 'CAIXA', '1', 'A') matching (CODIGO)");
    const std::string arquivo = (std::filesystem::path(CaminhoReal("C:\\Mervan")) / "impressao-bloqueada").string();
    std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
    std::ofstream(arquivo) << "";
    QR_ImpressaoDesviar(arquivo + "/pdf");
    struct Volta {
        ~Volta() { QR_ImpressaoDesviar(""); }
    } volta;
    Item("1", "10");
    // the contract's and the carnet's boxes; no CPF on the CF-e
    gravador.Responder(core::tmbOk).Responder(core::tmbOk).Responder(core::tmbNao);
    const int resultado = FecharCom("CREDIARIO", [](TfrmFecharVenda& f) {
        f.edCodClie->Text("2");
        f.edCodClieExit(f.edCodClie);
        f.CodCondicao->Text("03");
        f.CodCondicaoExit(f.CodCondicao);
        f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("CREDIARIO"));
        f.VrPagoEnter(f.VrPago);
    });
    EXPECT_EQ(resultado, mrOk) << ::testing::PrintToString(Mensagens());
    const std::vector<std::string> m = Mensagens();
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const std::string& t) {
        return t.rfind("Não foi possível gravar o arquivo", 0) == 0;
    })) << ::testing::PrintToString(m);
    const std::vector<std::string> pedidos = Linhas("select PEDIDO from PEDI01");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Linhas("select TIPODOC, VL_DEVI from RECE01 order by PARCELA"),
              (std::vector<std::string>{"5|3,33", "5|3,33", "5|3,34"}));
    EXPECT_EQ(Linhas("select PEDIDO || '|' || MODELO from NOTA01"), std::vector<std::string>{pedidos[0] + "|59"});
    EXPECT_TRUE(form->Cupom.Vazio());
}

// A SAT sale with a returned item, the exchange out of the discount: the CF-e pays the sold items with the cash
// and the returned value as "others".
TEST_F(FecharVendaTela, VendaNoSatComTrocaPagaATrocaComoOutros)
{
    SatDeTeste::Estacao();
    TImpressoraReciboEmuladorEscopo impressora;
    Escrever({"insert into PROD01 (CODPROD, DESCR, UN, VENDA, CUSTO, PROMOCAO) values ('00002', 'FEIJAO', '1', 5, "
              "3, 0)"});
    const int resultado = VenderEmDinheiro([&] {
        auto devolvido = CupomEntradaDeTeste("00002001", "FEIJAO", "UN", M("-1"), M("5"), M("5"));
        ASSERT_TRUE(form->CupomFiscal_AddListView(devolvido));
    });
    EXPECT_EQ(resultado, mrOk);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    const std::vector<std::string> xml = Linhas("select XML from NOTA01");
    ASSERT_EQ(xml.size(), 1u);
    dfe::TCFe cfe;
    dfe::CFe_LerXml(xml[0], cfe);
    EXPECT_EQ(SatDeTeste::Pagamentos(cfe), (std::vector<std::string>{"01 15,00", "99 5,00"}));
    EXPECT_EQ(cfe.Total.vCFe, M("20"));
    ASSERT_EQ(cfe.Det.size(), 1u);  // the returned line stays out
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01"), std::vector<std::string>{"15"});
}

// A surcharge, shown positive under "Acrescimo", has one sign in the saved order and in the document: a negative
// DESCONTO and the document's other charges (vOutro), never a discount.
TEST_F(FecharVendaTela, AcrescimoComUmSinalNoPedidoENoDocumento)
{
    SatDeTeste::Estacao();
    TImpressoraReciboEmuladorEscopo impressora;
    const int resultado = VenderEmDinheiro({}, [](TfrmFecharVenda& f) {
        f.RG_AcrecimoDesconto->Visible(true);
        f.RG_AcrecimoDesconto->ItemIndex(1);
        f.edDesconto->Value(M("2"));
        f.Totais_Recalcular();
        EXPECT_EQ(f.TotalLiquido->Value(), M("22"));
        f.VrPago->Value(f.TotalLiquido->Value());
        f.Troco_Calcular();
    });
    EXPECT_EQ(resultado, mrOk) << ::testing::PrintToString(Mensagens());
    EXPECT_EQ(Linhas("select BRUTO || '|' || DESCONTO from PEDI01"), std::vector<std::string>{"20.0000|-2.0000"});
    const std::vector<std::string> xml = Linhas("select XML from NOTA01");
    ASSERT_EQ(xml.size(), 1u);
    dfe::TCFe cfe;
    dfe::CFe_LerXml(xml[0], cfe);
    EXPECT_EQ(cfe.Total.vCFe, M("22"));
    Currency outro, desconto;
    for (const auto& d : cfe.Det) {
        outro += d.prod.vOutro;
        desconto += d.prod.vDesc;
    }
    EXPECT_EQ(outro, M("2"));
    EXPECT_EQ(desconto, Currency());
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01"), std::vector<std::string>{"22"});
}

// A station with a fiscal printer (the emulator): the till sale becomes a coupon.
class FecharVendaNaImpressora : public FecharVendaTela {
protected:
    void SetUp() override
    {
        FecharVendaTela::SetUp();
        shell::vCfg_POSSUI_IF = "S";
        // The printer's day is the business day: the coupon's sale is found again by its COO.
        ecf.DefinirDataHora(shell::vDataHoje + 0.5);
        estacao.TabelasCarregar();
    }
    std::vector<std::string> Nomes() { return ecf.Nomes(); }
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
};

TEST_F(FecharVendaNaImpressora, VendaEmDinheiroAbreVendePagaEFechaOCupom)
{
    ecf.COO(41);
    // An open order read into the sale by its barcode, and the discount and freight of loaded orders.
    Escrever({"insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100077', 'O', '01', 'A')"});
    vendas::vPedidosCarregados = {"0100077"};
    vendas::vPedidosCarregadosFrete = M("3");
    ASSERT_EQ(VenderEmDinheiro(), mrOk);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    const std::string pedido = Trim(form->lblUltimaVenda->Caption());
    ASSERT_FALSE(pedido.empty());
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(ecf.CupomCancelado(), 0);
    std::vector<std::string> cupom;
    for (const TComandoFiscal& c : ecf.Comandos())
        if (c.nome == "AbreCupom" || c.nome == "VendeItem" || c.nome == "SubtotalizaCupom" ||
            c.nome == "EfetuaPagamento" || c.nome == "FechaCupom")
            cupom.push_back(c.nome + (c.nome == "VendeItem" ? " " + c.argumentos.at(0) + " " + c.argumentos.at(3)
                                      : c.nome == "EfetuaPagamento" ? " " + c.argumentos.at(0) + " " + c.argumentos.at(1)
                                                                    : std::string()));
    EXPECT_EQ(cupom, (std::vector<std::string>{"AbreCupom", "VendeItem 00001001 2,000", "SubtotalizaCupom",
                                               "EfetuaPagamento 01 20,00", "FechaCupom"}));
    // The order is saved and carries its coupon; the loaded order is finished and the loaded values zeroed.
    EXPECT_EQ(Linhas("select TIPO, CODACES, NF from PEDI01 where PEDIDO = '" + pedido + "'"),
              std::vector<std::string>{"1||000042"});
    EXPECT_EQ(Linhas("select CODACES from PEDI01 where PEDIDO = '0100077'"), std::vector<std::string>{"F"});
    EXPECT_EQ(vendas::vPedidosCarregadosFrete, Currency());
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + pedido + "'"), std::vector<std::string>{"20"});
    EXPECT_TRUE(form->Cupom.Vazio());
}

// With the loyalty program on, the sale's bonus slip is printed as a management report before the coupon opens;
// its installment counts whole (DEVI_REAL 0).
TEST_F(FecharVendaNaImpressora, BonusDeFidelidadeAntesDoCupom)
{
    shell::vPar_Fidelidade = true;
    shell::vPar_Fidelidade_BonusPorProduto = false;
    shell::vPar_Fidelidade_VlVndPorBonus = M("10");
    shell::vPar_Fidelidade_VlPorBonus = M("1,5");
    ASSERT_EQ(VenderEmDinheiro({}, [](TfrmFecharVenda& f) {
                  f.edCodClie->Text("2");
                  f.edCodClieExit(f.edCodClie);
              }),
              mrOk);
    const std::vector<std::string> nomes = Nomes();
    const auto relatorio = std::find(nomes.begin(), nomes.end(), "AbreRelatorioGerencial");
    const auto cupom = std::find(nomes.begin(), nomes.end(), "AbreCupom");
    ASSERT_NE(relatorio, nomes.end());
    EXPECT_LT(relatorio, cupom);
    std::string linhas;
    for (const TComandoFiscal& c : ecf.Comandos())
        if (c.nome == "LinhaRelatorioGerencial" && !c.argumentos.empty())
            linhas += c.argumentos[0] + "\n";
    for (const char* parte : {"BÔNUS POR FIDELIDADE", "Cliente       : MARIA CONCEIÇÃO",
                              "CPF           : 123.456.789-09", "Você tem um crédito de R$ 3,00 em bônus"})
        EXPECT_NE(linhas.find(parte), std::string::npos) << parte << "\n" << linhas;
    EXPECT_EQ(Linhas("select VL_DEVI, DEVI_REAL from RECE01"), std::vector<std::string>{"20|0"});
}

TEST_F(FecharVendaNaImpressora, ItemRecusadoCancelaAVendaEOCupom)
{
    ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);  // the cashier gives up on the printer
    ASSERT_EQ(VenderEmDinheiro(), mrOk);
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(ecf.CupomCancelado(), ecf.COO());
    EXPECT_EQ(Linhas("select TIPO from PEDI01"), std::vector<std::string>{"Z"});
    EXPECT_EQ(Linhas("select MOTIVO from HISTORICO_PEDI01"), std::vector<std::string>{"CANCELADO PELO TEF"});
    EXPECT_EQ(shell::vCfg_POSSUI_IF, "S");
}

// The printer refusing to open the coupon: the screen says so and the sale is cancelled as for a refused item.
TEST_F(FecharVendaNaImpressora, CupomRecusadoAvisaECancelaAVenda)
{
    ecf.Falhar("AbreCupom", kImpressoraFiscal_NaoEmLinha);
    std::string caixa;
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& m) {
        caixa = m.Mensagem();
        m.Responder(IDOK);
    });
    ASSERT_EQ(VenderEmDinheiro(), mrOk);
    EXPECT_EQ(caixa, fechamento::kCupomNaoAbriu);
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(Linhas("select TIPO from PEDI01"), std::vector<std::string>{"Z"});
}

// Ticking "Imprimir cupom de presente" shows the gift dialog with the sale's lines; the sale then finishes.
TEST_F(FecharVendaNaImpressora, CupomDePresenteEscolhidoEVendaFinalizada)
{
    int linhasDoPresente = -1;
    const int resultado = VenderEmDinheiro({}, [&](TfrmFecharVenda& f) {
        ModalTeste::Registrar<vendas::TFrmVendasCupomPresente>([&](vendas::TFrmVendasCupomPresente& p) {
            linhasDoPresente = p.cdsMovi01.RecordCount();
            ModalTeste::Clicar(*p.btnMovi01OK);
        });
        f.cbCupomPresente->Checked(true);
        f.cbCupomPresente->Checked(false);  // unticking shows nothing
    });
    EXPECT_EQ(linhasDoPresente, 1);
    EXPECT_EQ(resultado, mrOk);
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(vTrocaNoCupom, Currency());
}

// Returned lines on a fiscal-printer sale are paid as "TROCA": a printer without that form keeps the closing shut.
TEST_F(FecharVendaNaImpressora, TrocaSemFormaDePagamentoNaImpressoraNaoAbreOFechamento)
{
    Item("2", "10");
    auto devolvido = CupomEntradaDeTeste("00002001", "FEIJAO", "UN", M("-1"), M("5"), M("5"));
    ASSERT_TRUE(form->CupomFiscal_AddListView(devolvido));
    const struct { bool formaTroca; int resultado; } casos[] = {{false, mrCancel}, {true, mrNone}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formaTroca);
        std::vector<TFormaPagamentoFiscal> formas{{"01", "DINHEIRO", false}};
        if (c.formaTroca)
            formas.push_back({"02", "TROCA", false});
        ecf.FormasPagamento(formas);
        ASSERT_TRUE(fiscal::Ecf_FormasPgtoCarregar());
        int resultado = -1;
        Currency trocas;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            resultado = f.ModalResult();
            trocas = f.vTroca_Vlr;
            f.ModalResult(mrCancel);
        });
        const size_t antes = Mensagens().size();
        if (!c.formaTroca)
            gravador.Responder(core::tmbOk);
        gravador.Responder(core::tmbSim);  // more products: the sale stays
        Tecla(VK_F10);
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_EQ(trocas, M("5"));
        ASSERT_EQ(Mensagens().size() - antes, c.formaTroca ? 0u : 1u);
        if (!c.formaTroca)
            EXPECT_EQ(Mensagens().back(), "Forma de pagamento \"TROCA\" não cadastrado!");
    }
}

// A sale with a returned line: only the sold line is printed, the returned value kept for the payments.
TEST_F(FecharVendaNaImpressora, DevolvidoSomadoNaTrocaDoCupomENaoImpresso)
{
    ecf.FormasPagamento({{"01", "DINHEIRO", false}, {"02", "TROCA", false}});
    ASSERT_TRUE(fiscal::Ecf_FormasPgtoCarregar());
    const int resultado = VenderEmDinheiro([&] {
        auto devolvido = CupomEntradaDeTeste("00002001", "FEIJAO", "UN", M("-1"), M("5"), M("5"));
        ASSERT_TRUE(form->CupomFiscal_AddListView(devolvido));
    });
    EXPECT_EQ(resultado, mrOk);
    EXPECT_EQ(vTrocaNoCupom, M("-5"));
    EXPECT_FALSE(ecf.CupomAberto());
    std::vector<std::string> vendidos;
    for (const TComandoFiscal& c : ecf.Comandos())
        if (c.nome == "VendeItem")
            vendidos.push_back(c.argumentos.at(0) + " " + c.argumentos.at(3));
    EXPECT_EQ(vendidos, std::vector<std::string>{"00001001 2,000"});
}

// A saved order of a kind other than the till sale on a station that prints quotes: the quote goes to the station's
// matrix printer (its items at their product price); a printer that cannot be opened is told and the order closes.
TEST_F(FecharVendaTela, EncomendaSalvaImprimeOOrcamentoNaMatricial)
{
    shell::vCfg_IMPRIME_ORCAMENTO = true;
    shell::vCfg_MSG_IF = "VOLTE SEMPRE";
    form->pForm_TipoTela = shell::TipoTela_Encomenda;
    const std::string prn = Temporaria() + "/matricial.prn";
    const struct { std::string destino; bool impresso; } casos[] = {{prn, true},
                                                                     {Temporaria() + "/nao-existe/prn", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.destino);
        gravador.Esquecer();
        shell::vCfg_Impressora_PRN = c.destino;
        ASSERT_EQ(VenderEmDinheiro(), mrOk);
        const std::string pedido = Trim(form->lblUltimaVenda->Caption());
        std::ifstream f(prn, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::erase(bytes, '\x0F');
        if (!c.impresso) {
            EXPECT_EQ(Mensagens().size(), 1u);
            EXPECT_EQ(Mensagens().at(0).rfind("Erro ao abrir a impressora", 0), 0u) << Mensagens().at(0);
            continue;
        }
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        EXPECT_NE(bytes.find("ORCAMENTO No. " + pedido + " \r\n"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("VENDEDOR..... VENDEDORA ANA \r\n"), std::string::npos) << bytes;
        const std::string item =
            "00001-001 ARROZ" + std::string(35, ' ') + "2" + std::string(10, ' ') + "10,00     20,00";
        EXPECT_NE(bytes.find(item + " \r\n"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("VOLTE SEMPRE"), std::string::npos) << bytes;
    }
}

} // namespace ufrmFecharVenda_teste
