#include "fechamento/uFecharVendaSessao.h"
#include "VendaDeTeste.h"
#include "plataforma/sistema/Excecoes.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaSessao_teste {

// The screen's side as a recorder: each step it was asked, in order, and the answers set by the test.
class TelaDeTeste : public TFecharVendaSessaoTela {
public:
    std::vector<std::string> passos;
    int parcelasResultado = 1;
    int parcelasTpDoc = 0;  // the installments' document kind, when not the cash of the fixture

    TFecharVendaParcelasResposta ParcelasMostrar(bool) override
    {
        passos.push_back("parcelas");
        TFecharVendaParcelasResposta r{parcelasResultado, VendaDeTeste::Parcelas()};
        for (TFecharVendaParcela& p : r.Parcelas)
            if (parcelasTpDoc)
                p.TpDoc = parcelasTpDoc;
        return r;
    }
    TFecharVendaCabecalho CabecalhoDaGravacao() override { return VendaDeTeste::Cabecalho(); }
    std::vector<TFecharVendaItem> ItensDaGravacao(bool) override { return VendaDeTeste::Itens(); }
    void PedidoGravado(const std::string&) override { passos.push_back("gravado"); }
    bool Pagamentos(std::string&) override
    {
        passos.push_back("pagamentos");
        return true;
    }
    // The document's values; the model issues it itself.
    TFecharVendaEmissaoDados DocumentoDados(TFecharVendaDocumentoFiscal) override
    {
        passos.push_back("documento");
        return {};
    }
    bool ConveniosConfirmar() override
    {
        passos.push_back("convenios");
        return true;
    }
    // The fiscal printer's road.
    bool cupom = true;
    bool CupomAbrirEVender() override
    {
        passos.push_back("cupom");
        return cupom;
    }
    bool VendaCancelar(const std::string& pMotivo) override
    {
        passos.push_back(pMotivo == "CANCELADO PELO TEF" ? "cancelada" : "cancelada: " + pMotivo);
        return true;
    }
    void Comprovantes_AposPagamentos() override { passos.push_back("comprovantes"); }
    void FecharEncomenda() override { passos.push_back("encomenda"); }
    void ValeImprimir() override { passos.push_back("vale"); }
};

class Sessao : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vPar_TpNegAutoEscola = false;
        vFecharVenda = {};
        // A till sale of 30.00 less 2.00 in cash, paid 30.00, on a station without a fiscal printer.
        TFecharVendaSessaoCabecalho& c = s.Cabecalho;
        c.Loja = "01";
        c.LojaUF = "SP";
        c.TipoTela = cTipoTela_VendaFrenteCaixa;
        c.TipoTelaChamador = "Venda";
        c.TelaVendasAberta = true;
        c.Operador = 5;
        c.CodClie = "000123";
        c.Vendedor = "-1";
        c.Condicao = "01";
        c.PagtoTipo = cadastros::cptAVista;
        c.TipoDocCodigo = "1";
        c.TipoDocDescricao = "DINHEIRO";
        c.TpDoc = 1;
        c.Bruto = M("30");
        c.Desconto = M("2");
        c.Liquido = M("28");
        c.VrPago = M("30");
        c.Troco = M("2");
    }
    TResultadoFechamento Confirmar()
    {
        core::TPerguntasCaixas perguntas;
        return s.Confirmar(perguntas, tela);
    }
    std::string Pedidos() { return Ler("select count(*) from PEDI01"); }

    TFecharVendaSessao s;
    TelaDeTeste tela;
};

TEST_F(Sessao, VendaGravadaPagaEFechada)
{
    const TResultadoFechamento r = Confirmar();
    EXPECT_EQ(r.Estado, TResultadoFechamento::Gravada);
    ASSERT_FALSE(r.Pedido.empty());
    EXPECT_EQ(s.Cabecalho.Pedido, r.Pedido);  // the key drawn by the save, one name on the way
    EXPECT_EQ(r.Fim, TResultadoFechamento::Fechar);
    EXPECT_EQ(r.Documento, TResultadoFechamento::DocumentoNenhum);  // a station without a fiscal document
    EXPECT_TRUE(r.Mensagem.empty());
    EXPECT_TRUE(s.OK.OKJaClicado);
    EXPECT_EQ(s.OK.Etapa, fetConcluida);
    EXPECT_EQ(tela.passos, (std::vector<std::string>{"parcelas", "gravado", "pagamentos", "convenios", "encomenda"}));
    EXPECT_EQ(Linhas("select BRUTO, DESCONTO, TPG, CODFORN from PEDI01 where PEDIDO = '" + r.Pedido + "'"),
              (std::vector<std::string>{"30|2|1|000123"}));
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + r.Pedido + "'"),
              (std::vector<std::string>{"28"}));
    EXPECT_TRUE(gravador.Textos().empty());

    // A second press over the saved sale writes nothing again.
    const TResultadoFechamento outra = Confirmar();
    EXPECT_EQ(outra.Fim, TResultadoFechamento::Ficar);
    EXPECT_NE(outra.Mensagem.find("já foi acionada"), std::string::npos);
    EXPECT_EQ(Pedidos(), "1");
}

// Each check that refuses the sale: its message and field, nothing asked of the screen's save, nothing written.
TEST_F(Sessao, ChecagensRecusamSemGravar)
{
    const struct {
        const char* nome;
        void (*preparar)(TFecharVendaSessao&);
        const char* mensagem;
        TFecharVendaCampo foco;
    } casos[] = {
        {"sem CPF acima do teto do estado",
         [](TFecharVendaSessao& x) {
             x.Cabecalho.LojaUF = "MG";
             x.Cabecalho.Liquido = x.Cabecalho.VrPago = M("3000");
         },
         "é necessário informar cliente com CPF!", fcCliente},
        {"PIX numa condição a prazo",
         [](TFecharVendaSessao& x) {
             x.Cabecalho.TpDoc = 110;
             x.Cabecalho.PagtoTipo = cadastros::cptParcelado;
         },
         "Para pagamento em PIX deverá utilizar a condição A VISTA ou MULTIPLOS!", fcNenhum},
        {"total pago negativo",
         [](TFecharVendaSessao& x) { x.Cabecalho.VrPago = M("-1"); },
         "Não pode ter vendas com valor menor que 0!", fcDesconto},
        {"total pago negativo sem o campo do desconto",
         [](TFecharVendaSessao& x) {
             x.Cabecalho.VrPago = M("-1");
             x.Cabecalho.DescontoHabilitado = false;
         },
         "Não pode ter vendas com valor menor que 0!", fcVrPago},
    };
    const TFecharVendaSessao base = s;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        s = base;
        tela.passos.clear();
        c.preparar(s);
        const TResultadoFechamento r = Confirmar();
        EXPECT_EQ(r.Estado, TResultadoFechamento::NaoGravada);
        EXPECT_EQ(r.Fim, TResultadoFechamento::Ficar);
        EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
        EXPECT_EQ(r.Foco, c.foco);
        EXPECT_TRUE(tela.passos.empty());
        EXPECT_EQ(Pedidos(), "0");
    }
}

// Store credit for a customer who may not buy on it is told through the questions, as the form's box was.
TEST_F(Sessao, CrediarioBloqueadoAvisadoPelaPergunta)
{
    s.Cabecalho.TpDoc = 13;
    s.Cabecalho.TipoDocCodigo = "5";
    s.Cabecalho.CrediarioPodeVender = false;
    s.Cabecalho.CrediarioCamposEmBranco = "CPF";
    const TResultadoFechamento r = Confirmar();
    EXPECT_EQ(r.Estado, TResultadoFechamento::NaoGravada);
    ASSERT_EQ(gravador.Textos().size(), 1u);
    EXPECT_NE(gravador.Textos()[0].find("Não é possível vender no crediário para esse cliente"), std::string::npos);
    EXPECT_EQ(Pedidos(), "0");
}

TEST_F(Sessao, ParcelasVoltarNaoGravaNada)
{
    tela.parcelasResultado = 4;
    const TResultadoFechamento r = Confirmar();
    EXPECT_EQ(r.Estado, TResultadoFechamento::NaoGravada);
    EXPECT_EQ(r.Foco, fcOK);
    EXPECT_EQ(tela.passos, (std::vector<std::string>{"parcelas"}));
    EXPECT_EQ(Pedidos(), "0");
    EXPECT_FALSE(s.OK.OKJaClicado);
}

// The document failing after the payments leaves the sale saved, owing it, and the closing aborted.
TEST_F(Sessao, DocumentoQueFalhaDeixaVendaGravadaDevendo)
{
    // An NFC-e station whose document service is not set up: the document fails.
    shell::vCfg_NFCe = true;
    const TResultadoFechamento r = Confirmar();
    EXPECT_EQ(r.Estado, TResultadoFechamento::Gravada);
    EXPECT_EQ(r.Fim, TResultadoFechamento::Abortar);
    EXPECT_EQ(r.Documento, TResultadoFechamento::DocumentoDevido);
    EXPECT_EQ(tela.passos, (std::vector<std::string>{"parcelas", "gravado", "pagamentos", "documento"}));
    EXPECT_EQ(Ler("select count(*) from PEDI01 where PEDIDO = '" + r.Pedido + "'"), "1");
}

// A commit refused by the database is read back by the order's key: not there, so not saved (never uncertain), told
// once, and nothing of the road after the save runs.
TEST_F(Sessao, CommitRecusadoLidoDeVoltaPelaChave)
{
    mestre->EscreverEsquema("create or alter trigger T_FALHA active on transaction commit position 0 as "
                            "begin if (exists(select 1 from PEDI01)) then exception EXC_VALORINVALIDO "
                            "'falha de teste'; end");
    const TResultadoFechamento r = Confirmar();
    mestre->EscreverEsquema("drop trigger T_FALHA");
    EXPECT_EQ(r.Estado, TResultadoFechamento::NaoGravada);
    EXPECT_EQ(r.Fim, TResultadoFechamento::Ficar);
    EXPECT_EQ(tela.passos, (std::vector<std::string>{"parcelas"}));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Essa venda pode não ter sido salva!"}));
    EXPECT_EQ(Pedidos(), "0");
    EXPECT_FALSE(s.OK.OKJaClicado);
}

// On a fiscal-printer station the saved sale takes the coupon's road: opened and sold, paid, its slips; a coupon
// the printer refuses cancels the saved sale and closes; installments all of employee withdrawal print the voucher
// slip and no coupon.
TEST_F(Sessao, CaminhoDaImpressoraFiscal)
{
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_POSSUI_GAVETA = false;
    const struct {
        const char* nome;
        bool cupom;
        bool vale;
        std::vector<std::string> passos;
        TFecharVendaEtapa etapa;
    } casos[] = {
        {"cupom vendido e pago", true, false,
         {"parcelas", "gravado", "cupom", "pagamentos", "comprovantes", "encomenda"}, fetConcluida},
        {"cupom recusado", false, false, {"parcelas", "gravado", "cupom", "cancelada"}, fetCancelada},
        {"vale sem cupom", true, true, {"parcelas", "gravado", "vale"}, fetConcluida},
    };
    const TFecharVendaSessao base = s;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        s = base;
        vFecharVenda = {};
        tela.passos.clear();
        tela.cupom = c.cupom;
        shell::vPar_Venda_ValeSemCupom = c.vale;
        tela.parcelasTpDoc = c.vale ? 5 : 0;
        const TResultadoFechamento r = Confirmar();
        EXPECT_EQ(r.Estado, TResultadoFechamento::Gravada);
        EXPECT_EQ(r.Fim, TResultadoFechamento::Fechar);
        EXPECT_EQ(tela.passos, c.passos);
        EXPECT_EQ(s.OK.Etapa, c.etapa);
    }
}

// Payments that fail on the saved sale: the cashier picks another (told when the card did not go through), or, when
// the printer failed in the slips, the sale is cancelled and the closing closes; neither cancellation: told, aborted.
class TelaPagamentoFalho : public TelaDeTeste {
public:
    bool cancelaCupom = true, cancelaVenda = true;
    bool Pagamentos(std::string&) override
    {
        passos.push_back("pagamentos");
        return false;
    }
    bool CupomCancelarOUltimo() override
    {
        passos.push_back("cupom cancelado");
        return cancelaCupom;
    }
    bool VendaCancelar(const std::string& pMotivo) override
    {
        passos.push_back("venda cancelada: " + pMotivo);
        return cancelaVenda;
    }
    void PagamentoEscolherDeNovo() override { passos.push_back("outro pagamento"); }
};

TEST_F(Sessao, PagamentoFalhoDesfeitoOuOutraForma)
{
    const std::vector<std::string> antes{"parcelas", "gravado", "pagamentos"};
    const struct {
        const char* nome;
        bool impressoraFalhou, cartao, cancelaCupom, cancelaVenda;
        std::vector<std::string> passos;
        TResultadoFechamento::TFim fim;
        const char* mensagem;  // empty: none told; aborted when it is the cancellation's
    } casos[] = {
        {"outra forma", false, false, true, true, {"outro pagamento"}, TResultadoFechamento::Ficar, ""},
        {"cartao nao efetuado", false, true, true, true, {"outro pagamento"}, TResultadoFechamento::Ficar,
         "Venda com cartão não efetuada. \n\rEscolha outra forma de pagamento."},
        {"cupom cancelado", true, false, true, false, {"cupom cancelado"}, TResultadoFechamento::Fechar, ""},
        {"venda cancelada", true, false, false, true, {"cupom cancelado", "venda cancelada: CANCELADO"},
         TResultadoFechamento::Fechar, ""},
        {"nada cancelado", true, false, false, false, {"cupom cancelado", "venda cancelada: CANCELADO"},
         TResultadoFechamento::Ficar, "Ocorreu um erro durante o cancelamento da venda!"},
    };
    const TFecharVendaSessao base = s;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        s = base;
        vFecharVenda = {};
        vFecharVenda.ImpressoraFalhouNosComprovantes = c.impressoraFalhou;
        vFecharVenda.CartaoNaoEfetuado = c.cartao;
        gravador.Esquecer();
        TelaPagamentoFalho falho;
        falho.cancelaCupom = c.cancelaCupom;
        falho.cancelaVenda = c.cancelaVenda;
        core::TPerguntasCaixas perguntas;
        const bool aborta = !c.cancelaCupom && !c.cancelaVenda;
        TResultadoFechamento r;
        try {
            r = s.Confirmar(perguntas, falho);
            EXPECT_FALSE(aborta);
        } catch (const EAbort&) {
            EXPECT_TRUE(aborta);
        }
        std::vector<std::string> passos = antes;
        passos.insert(passos.end(), c.passos.begin(), c.passos.end());
        EXPECT_EQ(falho.passos, passos);
        EXPECT_EQ(r.Fim, c.fim);
        EXPECT_EQ(gravador.Textos(), *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
        EXPECT_EQ(vFecharVenda.CupomAbrir, c.impressoraFalhou);  // another payment opens no coupon again
    }
    vFecharVenda = {};
}

} // namespace uFecharVendaSessao_teste

namespace uFecharVendaSessao_teste {

// The rule against discounts on promotions is off only while a return credit is the discount, and comes back as
// it was when the press ends.
TEST(SessaoSemBanco, DescontoEmPromocaoSuspensoSoComCreditoDeTroca)
{
    const bool antes = shell::vPar_NaoPermitirDescontoEmPromocao;
    for (const bool credito : {false, true}) {
        SCOPED_TRACE(credito);
        TFecharVendaSessao s;
        s.Cabecalho.CreditoTrocaDesconto = credito ? M("5") : Currency();
        shell::vPar_NaoPermitirDescontoEmPromocao = true;
        {
            const TFecharVendaSessao::TDescontoEmPromocao guarda = s.DescontoEmPromocaoSuspender();
            EXPECT_EQ(shell::vPar_NaoPermitirDescontoEmPromocao, !credito);
        }
        EXPECT_TRUE(shell::vPar_NaoPermitirDescontoEmPromocao);
    }
    shell::vPar_NaoPermitirDescontoEmPromocao = antes;
}

// The customer's side of the saved header: a company of another state (NFC-e only), the exempt registration, and
// the items' CFOP by the customer's state (none: the store's).
TEST(SessaoSemBanco, CabecalhoDaGravacaoPeloClienteDaVenda)
{
    const bool antes = shell::vCfg_NFCe;
    const struct { bool nfce; const char* doc; const char* uf; const char* inscr; bool fora, isento;
                   const char* cfop; } casos[] = {
        {true, "12345678000199", "RJ", "isento ", true, true, "6102"},
        {true, "12345678000199", "SP", "123", false, false, "5102"},
        {true, "12345678000199", "", "", false, false, "5102"},
        {true, "12345678909", "RJ", "", false, false, "6102"},
        {false, "12345678000199", "RJ", "", false, false, "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.doc) + " " + c.uf);
        shell::vCfg_NFCe = c.nfce;
        TFecharVendaSessao s;
        s.Cabecalho.LojaUF = "SP";
        s.Cabecalho.CnpjCpf = c.doc;
        s.Cabecalho.ClienteUF = c.uf;
        s.Cabecalho.ClienteInscr = c.inscr;
        s.Cabecalho.Area = "001";
        TelaDeTeste tela;
        const TFecharVendaCabecalho g = s.CabecalhoDaGravacao(tela);
        EXPECT_EQ(g.ForaDoEstado, c.fora);
        EXPECT_EQ(g.ClienteIsento, c.isento);
        ASSERT_TRUE(g.ItemCfop);
        EXPECT_EQ(g.ItemCfop("", "102"), c.cfop);
    }
    shell::vCfg_NFCe = antes;
}

// Every way out of a press passes the common end, an abort included; a till without a fiscal printer is not asked
// for an open coupon.
class TelaDoFim : public TelaDeTeste {
public:
    bool PedidoAindaExiste() override { return false; }
    bool CupomFiscalAberto() override
    {
        passos.push_back("cupom aberto?");
        return true;
    }
    void TelaDevolver() override { passos.push_back("tela devolvida"); }
};

TEST_F(Sessao, FimComumTambemQuandoAConfirmacaoAborta)
{
    const bool antes = shell::vLojaMod_frmEncomendas;
    shell::vLojaMod_frmEncomendas = true;
    s.Cabecalho.Pedido = "0100001";
    TelaDoFim fim;
    core::TPerguntasCaixas perguntas;
    try {
        const TFecharVendaSessao::TFimComum guarda = s.FimComumGuardar(perguntas, fim, false);
        s.Confirmar(perguntas, fim);
        ADD_FAILURE() << "an order deleted by another station aborts the press";
    } catch (const EAbort&) {
    }
    shell::vLojaMod_frmEncomendas = antes;
    EXPECT_EQ(fim.passos, (std::vector<std::string>{"tela devolvida"}));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Pedido foi apagado por outro terminal."}));
    EXPECT_EQ(Pedidos(), "0");
}

} // namespace uFecharVendaSessao_teste
