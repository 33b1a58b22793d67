// The payments of a saved sale on a real database, with the file-exchange TEF manager answering on the test clock:
// cash, cards, refusals answered both ways, PIX and payment links, the fiscal-printer coupon and the bounded wait.
#include "fechamento/uFecharVendaPagamentos.h"
#include "VendaDeTeste.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/GerenciadorTefFalso.h"
#include "fechamento/uFecharVendaPagamentosDaVenda.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace fechamento;

namespace uFecharVendaPagamentos_teste {

using VendaDeTeste::M;

TParcelaLinha Linha(const char* parcela, const char* codigo, const char* descr, int tpDoc, const char* valor)
{
    TParcelaLinha l;
    l.Parcela = parcela;
    l.Codigo = codigo;
    l.NomeTipoDoc = descr;
    l.TpDoc = tpDoc;
    l.TipoDocCartao = tpDoc == 4 ? 1 : -1;
    l.Valor = M(valor);
    l.Vencimento = shell::vDataHoje;
    return l;
}

// The road with the screen's part answered by the test and recorded in order.
class PagamentosDeTeste : public TFecharVendaPagamentos {
public:
    using TFecharVendaPagamentos::TFecharVendaPagamentos;

    std::vector<bool> respostas;                // the cashier's answers, in order (missing: no)
    std::vector<std::string> passos;            // what the screen was asked to do
    std::function<bool()> aoMostrarDeNovo;      // the installments shown again
    std::function<void(const std::string&)> aoImprimir;
    bool pixPago = true, linkPago = true, imprimiu = true, subtotal = true;
    std::string pixCupom = "PIX <pPedido>/<pParcela>";
    std::string pixTx;  // empty: "TX" and the installment
    std::vector<int> estadosImpressora;
    std::vector<std::pair<std::string, Currency>> cupom;

protected:
    bool Perguntar(const std::string& t, int, int) override
    {
        passos.push_back("?" + t);
        const bool r = !respostas.empty() && respostas.front();
        if (!respostas.empty())
            respostas.erase(respostas.begin());
        return r;
    }
    void Informar(const std::string& t, int, int) override { passos.push_back("i:" + t); }
    void Erro(const std::string& t, int, int) override { passos.push_back("e:" + t); }
    bool ParcelasMostrarDeNovo(const std::string& p) override
    {
        passos.push_back("parcelas:" + p);
        return aoMostrarDeNovo ? aoMostrarDeNovo() : true;
    }
    void CancelarClicar() override { passos.push_back("cancelar"); }
    bool VendaCancelar() override
    {
        passos.push_back("venda cancelada");
        return FecharVenda_CancelarVendaTotal(nullptr, m_dados.Pedido, "CANCELADO PELO TEF", true);
    }
    TRece01Venda Rece01Venda() override
    {
        TRece01Venda v = Rece01Venda_DoCabecalho(VendaDeTeste::Cabecalho(), m_dados.Pedido);
        return v;
    }
    bool PixAbrir(const TParcelaLinha& p, const std::string& c, std::string& tx, std::string& cupomPix) override
    {
        passos.push_back("pix:" + p.Parcela + ":" + c);
        if (!pixPago)
            return false;
        tx = pixTx.empty() ? "TX" + p.Parcela : pixTx;
        cupomPix = pixCupom;
        return true;
    }
    bool LinkComprovante(const TParcelaLinha& p, const std::string&, std::string& t) override
    {
        passos.push_back("link:" + p.Parcela);
        t = "LINK PAGO";
        return linkPago;
    }
    void AcbrIni(Currency) override {}
    void AcbrFim() override { passos.push_back("fim"); }
    void AcbrOutros(Currency v) override { passos.push_back("outros:" + v.Formatar(2, false)); }
    std::string FormaPgtoDescricao(const std::string& d) override { return d; }
    void TipoDocResolver(const std::string&, std::string&, int&) override {}
    bool ReciboImprimir(const std::string& t) override
    {
        passos.push_back("recibo:" + t);
        if (aoImprimir)
            aoImprimir(t);
        return imprimiu;
    }
    int ImpressoraEstado(std::string& t) override
    {
        t.clear();
        if (estadosImpressora.empty())
            return 1;
        const int e = estadosImpressora.front();
        estadosImpressora.erase(estadosImpressora.begin());
        if (e != 1)
            t = "SEM PAPEL";
        return e;
    }
    bool IniciaFechaCupom() override
    {
        passos.push_back("subtotal");
        return subtotal;
    }
    bool FechaCupomNovo(const std::string& f, Currency v) override
    {
        cupom.emplace_back(f + ":" + EtapaPagamentoCupom, v);
        return true;
    }
    bool ComprovantesTefImprimir(std::string&) override
    {
        passos.push_back("comprovantes tef:" + std::to_string(Lista().Count()));
        return true;
    }
    void SlipsAposPagamentos(bool v) override { passos.push_back(v ? "slips com vale" : "slips"); }
    bool SlipsNFCe() override
    {
        passos.push_back("slips nfce");
        return true;
    }
    void SlipsFimComum(bool v) override { passos.push_back(v ? "fim comum com vale" : "fim comum"); }
    bool ConveniosVendaConfirmar() override
    {
        passos.push_back("convenios");
        return true;
    }
};

class Pagamentos : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO) values ('3', "
                         "'CARTAO CREDITO', 4, 'A', 1)");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('4', 'PIX', 110, 'A')");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('8', 'LINK', 101, 'A')");
        shell::vCfg_TIPO_TEF = 0;
        shell::vCfg_ACBrTipoTEF = false;
        form.reset(NovoForm<TForm>(nullptr));
        tef = new pagamentos::TTefDedicado(form.get());
        tef->DiretorioDeTrabalho("C:\\Mervan");
        std::filesystem::create_directories(CaminhoReal("C:\\Mervan"));
        Recomecar();
    }
    // A new sale on the same database and station.
    void Recomecar()
    {
        shell::vCfg_TIPO_TEF = 0;
        dados = {};
        dados.TipoTef = 0;
        dados.Loja = "01";
        dados.TotalLiquido = M("28");
        parcelas.clear();
        EtapaPagamentoCupom = "I";
        gravador.Esquecer();
    }
    void TearDown() override
    {
        relogio.AoDormir = nullptr;
        form.reset();
        VendaDeTeste::Venda::TearDown();
    }
    // The sale saved as the closing's OK does, with these installments.
    void Salvar(const std::vector<TParcelaLinha>& linhas)
    {
        std::vector<TFecharVendaParcela> p(linhas.begin(), linhas.end());
        std::vector<TFecharVendaItem> itens = VendaDeTeste::Itens();
        const TFecharVendaResultado r = FecharVenda_Gravar(Venda_(), VendaDeTeste::Cabecalho(), itens, p);
        ASSERT_TRUE(r.Gravada) << r.Mensagem;
        dados.Pedido = r.Pedido;
        for (TParcelaLinha l : linhas) {
            l.Pedido = r.Pedido;
            parcelas.push_back(l);
        }
    }
    std::unique_ptr<PagamentosDeTeste> Road(const char* pasta = "C:\\Tef_Dial")
    {
        gerenciador = std::make_unique<GerenciadorTefFalso>(pasta);
        gerenciador->Ligar(relogio);
        tef->Tag(dados.TipoTef);
        auto p = std::make_unique<PagamentosDeTeste>(form.get(), perguntas, tef, dados);
        p->Pagamentos = parcelas;
        p->Parcelas = parcelas;
        return p;
    }
    static std::vector<std::string> Aprovado(const char* nsu)
    {
        return {"028-000 = 2", "029-001 = \"VIA CLIENTE\"", "029-002 = \"544828-0401-11/29\"",
                std::string("012-000 = ") + nsu, "011-000 = 10", "040-000 = VISA"};
    }
    std::vector<std::string> Operacoes() const
    {
        std::vector<std::string> r;
        for (const auto& p : gerenciador->Pedidos())
            if (p.Campo("000-000") != "ATV")
                r.push_back(p.Campo("000-000"));
        return r;
    }
    static bool Tem(const std::vector<std::string>& v, const std::string& s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    std::unique_ptr<TForm> form;
    core::TPerguntasCaixas perguntas;
    pagamentos::TTefDedicado* tef = nullptr;
    std::unique_ptr<GerenciadorTefFalso> gerenciador;
    TFecharVendaPagamentosDados dados;
    std::vector<TParcelaLinha> parcelas;
    GravadorMensagens gravador;
};

TEST_F(Pagamentos, SoDinheiroAnunciaOValorEPassaPeloFimComum)
{
    Salvar({Linha("001", "1", "DINHEIRO", 1, "28")});
    auto p = Road();
    std::string recibo;
    EXPECT_TRUE(p->Executar(recibo));
    EXPECT_FALSE(p->VendaComCartao);
    // An NFC-e station's sale is handed to the benefit programs as well, after its document.
    EXPECT_EQ(p->passos, (std::vector<std::string>{"outros:28,00", "slips", "slips nfce", "fim comum com vale",
                                                   "convenios", "fim"}));
    EXPECT_TRUE(Operacoes().empty());
}

// Two cards: the second waits 1000 ms and is card 2; a "C:\CLIENT" station confirms both before the receipts print,
// a "C:\Tef_Dial" one each at once; each answer is written and locked in its installment.
TEST_F(Pagamentos, DoisCartoesGravadosEConfirmadosPeloTipoDaPasta)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        Recomecar();
        dados.TipoTef = dados.TefTag = shell::vCfg_TIPO_TEF = tipo;
        Salvar({Linha("001", "3", "CARTAO CREDITO", 4, "10"), Linha("002", "3", "CARTAO CREDITO", 4, "18")});
        auto p = Road(tipo == 0 ? "C:\\Tef_Dial" : "C:\\CLIENT");
        gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com(Aprovado("111")));
        gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com(Aprovado("222")));
        std::vector<std::string> antesDeImprimir;
        p->aoImprimir = nullptr;
        std::string recibo;
        const long long antes = relogio.Dormido();
        EXPECT_TRUE(p->Executar(recibo));
        EXPECT_TRUE(p->VendaComCartao);
        EXPECT_EQ(p->Aprovadas(), 2);
        EXPECT_GE(relogio.Dormido() - antes, 1000);
        EXPECT_EQ(Operacoes(), tipo == 0 ? (std::vector<std::string>{"CRT", "CNF", "CRT", "CNF"})
                                         : (std::vector<std::string>{"CRT", "CRT", "CNF", "CNF"}));
        EXPECT_TRUE(Tem(p->passos, "comprovantes tef:2"));
        ASSERT_EQ(p->Parcelas.size(), 2u);
        EXPECT_FALSE(p->Parcelas[0].Habilitado);
        EXPECT_EQ(p->Parcelas[1].CartaoId, 2);
        EXPECT_EQ(Linhas("select RETORNO30 from RECE01 where PEDIDO = '" + dados.Pedido + "' order by PARCELA"),
                  (std::vector<std::string>{"111", "222"}));
        // The manager's transaction code 10 is kept as it came; the installment says the card kind.
        EXPECT_EQ(Linhas("select coalesce(TEFTIPODATRANSACAO, '') from RECE01 where PEDIDO = '" + dados.Pedido +
                         "' order by PARCELA"),
                  (std::vector<std::string>{"CV", "CV"}));
        EXPECT_EQ(p->Parcelas[0].TipoTransacao, "10");
        EXPECT_EQ(Ler("select count(*) from RECE01_CPL where PEDIDO = '" + dados.Pedido + "' and CAMPO = 'CUPOM'"),
                  "2");
    }
}

// A refused card answered "yes": the installments are shown again at that payment and it is tried again.
TEST_F(Pagamentos, RecusadoContinuarMostraAsParcelasERetoma)
{
    Salvar({Linha("001", "1", "DINHEIRO", 1, "8"), Linha("002", "3", "CARTAO CREDITO", 4, "20")});
    auto p = Road();
    gerenciador->Roteiro("CRT", GerenciadorTefFalso::Recusa("TRANSACAO NEGADA"));
    gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com(Aprovado("333")));
    p->respostas = {true};
    std::string recibo;
    EXPECT_TRUE(p->Executar(recibo));
    const std::vector<std::string> ops = Operacoes();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "CRT"), 2);
    EXPECT_TRUE(Tem(p->passos, "?Deseja continuar nessa venda?"));
    EXPECT_TRUE(Tem(p->passos, "parcelas:002"));
    EXPECT_EQ(p->Parcelas[1].Retorno30, "333");
    EXPECT_EQ(Ler("select RETORNO30 from RECE01 where PEDIDO = '" + dados.Pedido + "' and VL_DEVI = 20"), "333");
}

// "No" after a refusal undoes every approved card (a "C:\Tef_Dial" station confirmed the first one at once) and
// cancels the saved sale; without the sales screen nothing is cancelled; the closing aborts silently either way.
TEST_F(Pagamentos, RecusadoDesistirDesfazOsAprovadosECancelaAVenda)
{
    for (bool vendas : {true, false}) {
        SCOPED_TRACE(vendas);
        Recomecar();
        dados.VendasAberta = vendas;
        Salvar({Linha("001", "3", "CARTAO CREDITO", 4, "10"), Linha("002", "3", "CARTAO CREDITO", 4, "18")});
        const std::string tipoSalvo = Ler("select TIPO from PEDI01 where PEDIDO = '" + dados.Pedido + "'");
        auto p = Road();
        gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com(Aprovado("444")));
        gerenciador->Roteiro("CRT", GerenciadorTefFalso::Recusa("TRANSACAO NEGADA"));
        p->respostas = {false};
        std::string recibo;
        EXPECT_THROW(p->Executar(recibo), EAbort);
        const std::vector<std::string> ops = Operacoes();
        EXPECT_EQ(ops.back(), "NCN");
        EXPECT_TRUE(Tem(p->passos, "cancelar"));
        EXPECT_EQ(Tem(p->passos, "venda cancelada"), vendas);
        EXPECT_EQ(p->passos.back(), "fim");
        const std::string tipo = Ler("select TIPO from PEDI01 where PEDIDO = '" + dados.Pedido + "'");
        EXPECT_EQ(tipo != tipoSalvo, vendas) << tipo;
    }
}

// PIX and payment links: stored and committed before the receipt prints; a blank receipt prints nothing; a
// failed print ends false with the payment kept.
TEST_F(Pagamentos, PixELinkGravadosAntesDoRecibo)
{
    struct Caso {
        const char* nome;
        TParcelaLinha linha;
        const char* cupom;
        bool imprime;
        bool resultado;
        const char* retorno;
    };
    const Caso casos[] = {
        {"pix", Linha("001", "4", "PIX", 110, "28"), "PIX <pPedido>/<pParcela>", true, true, "TX001"},
        {"pix sem recibo", Linha("001", "4", "PIX", 110, "28"), "  ", true, true, "TX001"},
        {"pix sem impressora", Linha("001", "4", "PIX", 110, "28"), "PIX", false, false, "TX001"},
        {"link", Linha("001", "8", "LINK", 101, "28"), "", true, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomecar();
        Salvar({c.linha});
        auto p = Road();
        p->pixCupom = c.cupom;
        p->imprimiu = c.imprime;
        std::string gravadoAoImprimir;
        p->aoImprimir = [&](const std::string&) {
            gravadoAoImprimir = Ler("select coalesce(RETORNO30, '') from RECE01 where PEDIDO = '" + dados.Pedido + "'");
        };
        std::string recibo;
        EXPECT_EQ(p->Executar(recibo), c.resultado);
        EXPECT_EQ(Ler("select coalesce(RETORNO30, '') from RECE01 where PEDIDO = '" + dados.Pedido + "'"), c.retorno);
        EXPECT_FALSE(p->Parcelas[0].Habilitado);
        const bool imprimiu = std::any_of(p->passos.begin(), p->passos.end(),
                                          [](const std::string& s) { return s.rfind("recibo:", 0) == 0; });
        if (std::string(c.nome) == "pix") {
            EXPECT_TRUE(Tem(p->passos, "recibo:PIX " + dados.Pedido + "/001"));
            EXPECT_EQ(gravadoAoImprimir, "TX001");
        } else if (std::string(c.nome) == "pix sem recibo") {
            EXPECT_FALSE(imprimiu);
        } else if (std::string(c.nome) == "link") {
            EXPECT_TRUE(Tem(p->passos, "recibo:LINK PAGO"));
        }
    }
}

TEST_F(Pagamentos, PixNaoPagoPerguntaSeContinua)
{
    Salvar({Linha("001", "4", "PIX", 110, "28")});
    auto p = Road();
    p->pixPago = false;
    p->respostas = {false};
    std::string recibo;
    EXPECT_THROW(p->Executar(recibo), EAbort);
    EXPECT_TRUE(Tem(p->passos, "?Deseja continuar nessa venda?"));
    EXPECT_EQ(Ler("select coalesce(RETORNO30, '') from RECE01 where PEDIDO = '" + dados.Pedido + "'"), "");
}

// A write that fails after the money was taken rolls its step back and answers false: the closing is not ended
// by the writer, and nothing of the payment is left half stored.
TEST_F(Pagamentos, GravacaoQueFalhaDesfazOPassoEResponde)
{
    mestre->Escrever("create exception E_RECE01_TESTE 'recusado'");
    mestre->Escrever("create trigger T_RECE01_TESTE for RECE01 before insert as begin "
                     "if (new.RETORNO30 starting with 'FALHA') then exception E_RECE01_TESTE; end");
    for (bool pix : {false, true}) {
        SCOPED_TRACE(pix);
        Recomecar();
        Salvar({pix ? Linha("001", "4", "PIX", 110, "28") : Linha("001", "3", "CARTAO CREDITO", 4, "28")});
        auto p = Road();
        gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com(Aprovado("FALHA1")));
        p->pixTx = "FALHA2";
        std::string recibo;
        EXPECT_FALSE(p->Executar(recibo));
        EXPECT_EQ(Tem(p->passos, "e:Houve um erro ao gravar o contas a rereber, verifique!"), pix);
        EXPECT_FALSE(Tem(p->passos, "comprovantes tef:1"));
        EXPECT_EQ(Ler("select coalesce(RETORNO30, '') from RECE01 where PEDIDO = '" + dados.Pedido + "'"), "");
        EXPECT_EQ(Ler("select count(*) from RECE01_CPL where PEDIDO = '" + dados.Pedido + "'"), "0");
    }
}

// The station decides: a digital wallet needs the TEF component; a card on a station without file exchange is an
// ordinary payment.
TEST_F(Pagamentos, EstacaoSemTefOuSemComponente)
{
    Salvar({Linha("001", "9", "CARTEIRA", 112, "28")});
    auto p = Road();
    std::string recibo;
    EXPECT_FALSE(p->Executar(recibo));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Essa opção de PIX não é habilitado para esse terminal!"}));

    dados.TipoTef = 2;
    auto q = Road();
    q->Pagamentos = {Linha("001", "3", "CARTAO CREDITO", 4, "28")};
    EXPECT_TRUE(q->Executar(recibo));
    EXPECT_EQ(q->Pagamentos[0].NomeTipoDoc, "-CARTAO CREDITO");
    EXPECT_TRUE(Tem(q->passos, "outros:28,00"));
    EXPECT_TRUE(Operacoes().empty());
}

// A fiscal-printer station registers the payments on the coupon: the cash row takes the change once, a card row
// value + cash-back - discount; the last is "F".
TEST_F(Pagamentos, ImpressoraFiscalRegistraOsPagamentosNoCupom)
{
    dados.FiscalPrinter = true;
    dados.Troco = M("50");
    Salvar({Linha("001", "3", "CARTAO CREDITO", 4, "10"), Linha("002", "1", "DINHEIRO", 1, "100"),
            Linha("003", "1", "DINHEIRO", 1, "5")});
    auto p = Road();
    gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com({"028-000 = 1", "029-001 = \"VIA\"", "012-000 = 9",
                                                          "708-000 = 200", "709-000 = 50"}));
    p->estadosImpressora = {0, 1};
    p->respostas = {true};
    std::string recibo;
    EXPECT_TRUE(p->Executar(recibo));
    EXPECT_TRUE(Tem(p->passos, "?SEM PAPEL\r\n\r\nImpressora não responde. Tentar novamente?"));
    ASSERT_EQ(p->cupom.size(), 3u);
    EXPECT_EQ(p->cupom[0], std::make_pair(std::string("CARTAO CREDITO:I"), M("11,50")));
    EXPECT_EQ(p->cupom[1], std::make_pair(std::string("DINHEIRO:I"), M("150")));
    EXPECT_EQ(p->cupom[2], std::make_pair(std::string("DINHEIRO:F"), M("5")));
    EXPECT_TRUE(Tem(p->passos, "convenios"));
}

// A refused subtotal, or a printer given up after a card, undoes the approved answers and aborts.
TEST_F(Pagamentos, ImpressoraFiscalRecusadaDesfazOsCartoes)
{
    for (bool subtotal : {false, true}) {
        SCOPED_TRACE(subtotal);
        Recomecar();
        dados.FiscalPrinter = true;
        dados.HomologacaoTEF = true;  // not confirmed at once
        Salvar({Linha("001", "3", "CARTAO CREDITO", 4, "28")});
        auto p = Road();
        gerenciador->Roteiro("CRT", GerenciadorTefFalso::Com(Aprovado("555")));
        p->subtotal = subtotal;
        if (subtotal)
            p->estadosImpressora = {0};
        std::string recibo;
        EXPECT_THROW(p->Executar(recibo), EAbort);
        EXPECT_EQ(Operacoes(), (std::vector<std::string>{"CRT", "NCN"}));
        EXPECT_TRUE(p->cupom.empty());
        EXPECT_TRUE(Tem(p->passos, "cancelar"));
    }
}

// The manager's wait is bounded by the station's setting on the program's clock: the answer is left pending.
TEST_F(Pagamentos, EsperaDoGerenciadorLimitada)
{
    dados.TelaSimplificada = true;
    dados.EsperaGerenciadorSeg = 120;
    Salvar({Linha("001", "1", "DINHEIRO", 1, "28")});
    auto p = Road();
    gerenciador->Roteiro("ATV", GerenciadorTefFalso::Nenhuma());
    pagamentos::TTefResp r;
    r.setIContCartao(1);
    const long long antes = relogio.Dormido();
    EXPECT_FALSE(p->TefRespConfirmar(r));
    const long long esperou = relogio.Dormido() - antes;
    EXPECT_GE(esperou, 120000);
    EXPECT_LT(esperou, 140000);
    EXPECT_FALSE(Tem(Operacoes(), "CNF"));
}

// Confirming and undoing all: every answer in order, only the first for a Cappta store, nothing for none.
TEST_F(Pagamentos, TodosOuSoOPrimeiroComCappta)
{
    for (bool cappta : {false, true}) {
        SCOPED_TRACE(cappta);
        Recomecar();
        dados.Cappta = cappta;
        auto p = Road();
        pagamentos::TListaTefResp lista;
        EXPECT_TRUE(p->TefCancelarTodos(lista));
        EXPECT_TRUE(gerenciador->Pedidos().empty());
        for (int i = 1; i <= 3; ++i) {
            auto r = std::make_unique<pagamentos::TTefResp>();
            r->setIContCartao(i);
            r->setId(std::to_string(i));
            lista.Adicionar(std::move(r));
        }
        EXPECT_TRUE(p->TefConfirmarTodos(lista));
        EXPECT_TRUE(p->TefCancelarTodos(lista));
        EXPECT_EQ(Operacoes(), cappta ? (std::vector<std::string>{"CNF", "NCN"})
                                      : (std::vector<std::string>{"CNF", "CNF", "CNF", "NCN", "NCN", "NCN"}));
    }
}

// The full closing's screen part, answering nothing the coupon's subtotal needs.
class TelaSemEfeito final : public TFecharVendaPagamentosTela {
public:
    TFecharVendaCabecalho Cabecalho() override { return VendaDeTeste::Cabecalho(); }
    void CancelarClicar() override {}
    void MensagemPainel(const std::string&) override {}
    void HabilitaFechaVenda(bool) override {}
    void TelaFrente() override {}
    void MensagemTefFechar() override {}
    TVirtualTable* CupomRece01() override { return nullptr; }
    std::string UltimaVenda() override { return ""; }
    void UltimaVendaLimpar() override {}
    bool& UsaRelatorioGerencial() override { return relatorioGerencial; }
    Currency TrocaValor() override { return Currency(); }
    void Vale(const std::string& c) override { slips.push_back("vale " + c); }
    void DevolucaoConsignado() override { slips.push_back("consignado"); }
    void Troca(const std::string& c) override { slips.push_back("troca " + c); }
    void VlConcedido(const std::string& c) override { slips.push_back("concedido " + c); }
    void Crediario() override { slips.push_back("crediario"); }
    void Boleto() override {}
    void ValesPresente() override {}
    bool CartaoValePresente() override { return true; }
    void CupomPresente() override {}
    bool FidelidadeBonusUsado() override { return true; }
    void Terminado(Currency pTefSomaDesconto) override { tefSomaDesconto = pTefSomaDesconto; }
    bool relatorioGerencial = false;
    Currency tefSomaDesconto;
    std::vector<std::string> slips;
};

struct PagamentosDaVendaDeTeste : TFecharVendaPagamentosDaVenda {
    using TFecharVendaPagamentosDaVenda::TFecharVendaPagamentosDaVenda;
    using TFecharVendaPagamentosDaVenda::IniciaFechaCupom;
    using TFecharVendaPagamentosDaVenda::SlipsAposPagamentos;
    using TFecharVendaPagamentosDaVenda::SlipsFimComum;
    using TFecharVendaPagamentosDaVenda::ConveniosVendaConfirmar;
    using TFecharVendaPagamentosDaVenda::ConveniosRecibos;
};

// The slips of the full closing around its payments: the employee withdrawal once, whichever step asks first, and
// none before the coupon is closed on a fiscal-printer station.
TEST_F(Pagamentos, SlipsDoFechamentoUmaVezEDepoisDoCupomNaImpressoraFiscal)
{
    const struct { const char* caso; const char* possuiIf; bool valeApos, valeFim; std::vector<std::string> slips; }
    casos[] = {
        {"card sale: the withdrawal after the payments, not again at the end", "N", true, true,
         {"vale 000123", "consignado", "troca 000123", "concedido 000123", "crediario"}},
        {"cash sale: the withdrawal at the end", "N", false, true,
         {"consignado", "troca 000123", "concedido 000123", "vale 000123", "crediario"}},
        {"fiscal printer: the OK flow prints them after the coupon", "S", true, true, {}},
    };
    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    struct Volta {
        std::string antes = vNumDocFiscal;
        ~Volta() { vNumDocFiscal = antes; }
    } volta;
    vNumDocFiscal = "000123";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_POSSUI_IF = c.possuiIf;
        TelaSemEfeito tela;
        core::TPerguntasCaixas informacoes;
        PagamentosDaVendaDeTeste p(form.get(), perguntas, informacoes, tef, "0100000001", false, Currency(), *fechar,
                                   *fechar, tela, nullptr);
        p.SlipsAposPagamentos(c.valeApos);
        p.SlipsFimComum(c.valeFim);
        EXPECT_EQ(tela.slips, c.slips);
    }
}

// The fiscal printer's subtotal takes the TEF discounts this road granted, which reach the screen only when it
// ends.
TEST_F(Pagamentos, SubtotalDoCupomComOsDescontosDoTefDestaVenda)
{
    EstacaoComEcf estacao;
    estacao.TabelasCarregar({{"01", "DINHEIRO", false}, {"03", "CARTAO", true}});
    ASSERT_EQ(fiscal::Ecf_AbrirCupom("", "", "", ""), 1);
    ASSERT_EQ(fiscal::Ecf_VenderItem("00001", "CANETA", "01", 1, M("28"), Currency(), "UN"), 1);
    estacao.ecf.EsquecerComandos();
    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    fechar->vTefSomaDesconto = M("9");  // a sale before this one
    TelaSemEfeito tela;
    core::TPerguntasCaixas informacoes;
    {
        PagamentosDaVendaDeTeste p(form.get(), perguntas, informacoes, tef, "0100000001", false, Currency(), *fechar,
                                   *fechar, tela, nullptr);
        p.TefSomaDesconto = M("0,5");
        ASSERT_TRUE(p.IniciaFechaCupom());
    }
    EXPECT_EQ(EcfArgumentos(estacao.ecf, "SubtotalizaCupom"), (std::vector<std::vector<std::string>>{{"-0,50", ""}}));
    EXPECT_EQ(tela.tefSomaDesconto, M("0,5"));
}

// After the fiscal document the closing hands the sale to the benefit programs: without a query each answers at
// once, writing nothing; a program that fails stops the road with its own message, the saved sale left as it was.
TEST_F(Pagamentos, ConveniosDepoisDoDocumentoCadaUmPelaSuaResposta)
{
    Salvar({Linha("01", "1", "DINHEIRO", 1, "28")});
    auto linhas = [&] {
        return Ler("select TIPO from PEDI01 where PEDIDO = '" + dados.Pedido + "'") + "|" +
               Ler("select count(*) from RECE01 where PEDIDO = '" + dados.Pedido + "'");
    };
    const std::string salva = linhas();
    farmacia::TDmVidaLink vidalink{nullptr};
    farmacia::TDmTrnCentre trn{nullptr};
    farmacia::TDmFuncional funcional{nullptr};
    farmacia::TDmEPharmaWeb epharma{nullptr};
    std::unique_ptr<fiscal::TDmEcf> ecf(NovoForm<fiscal::TDmEcf>(nullptr));
    struct Volta {
        std::string cupom = vNumDocFiscal;
        ~Volta()
        {
            vNumDocFiscal = cupom;
            fiscal::DmEcf = nullptr;
            farmacia::DmVidaLink = nullptr;
            farmacia::DmTrnCentre = nullptr;
            farmacia::DmFuncional = nullptr;
            farmacia::DmEPharmaWeb = nullptr;
        }
    } volta;
    farmacia::DmVidaLink = &vidalink;
    farmacia::DmTrnCentre = &trn;
    farmacia::DmFuncional = &funcional;
    farmacia::DmEPharmaWeb = &epharma;
    auto consulta = [](TDataSet& ds) { farmacia::Convenio_LinhaAcrescentar(ds, {{"Resposta", true}}); };
    const struct {
        const char* programa;  // the one queried; none for ""
        std::function<void()> consultar;
        bool confirmar, recibos;
        std::vector<std::string> caixas;  // the first that fails ends its road: nothing after it is asked
    } casos[] = {
        {"", [] {}, true, true, {}},
        // Its sale drawn a number on the printer's counter, then stopped: the printer's number is not known.
        {"Vidalink",
         [&] {
             consulta(vidalink.CdsConsulta);
             fiscal::DmEcf = ecf.get();
         },
         false, true,
         {"Não foi possível recuperar informações da ECF,\r\nreinicie o sistema\r\ncaso o problema persista informe "
          "a equipe técnica!"}},
        // Without the station's counters the sale cannot be numbered for the plug-in.
        {"ePharma",
         [&] {
             consulta(epharma.CdsConsulta);
             fiscal::DmEcf = nullptr;
         },
         false, true,
         {"Não foi possível gerar o número da requisição do ePharma!"}},
        // Its receipt printed on the station's printer (the emulator), the sale confirmed.
        {"TrnCentre",
         [&] {
             consulta(trn.CdsConsulta);
             shell::vCfg_IF = 1;
         },
         true, true, {}},
        // Its receipt goes to an NFC-e or SAT receipt printer only: none on a fiscal printer's station.
        {"Funcional", [&] { funcional.vRealizada = true; }, true, true, {}},
    };
    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    shell::vCfg_POSSUI_IF = "S";
    vNumDocFiscal = "000123";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        vidalink.Iniciar();
        trn.Iniciar(nullptr);
        funcional.Iniciar(nullptr);
        epharma.Iniciar(nullptr);
        gravador.Esquecer();
        c.consultar();
        TelaSemEfeito tela;
        core::TPerguntasCaixas informacoes;
        PagamentosDaVendaDeTeste p(form.get(), perguntas, informacoes, tef, dados.Pedido, false, Currency(), *fechar,
                                   *fechar, tela, nullptr);
        EXPECT_EQ(p.ConveniosVendaConfirmar(), c.confirmar);
        EXPECT_EQ(p.ConveniosRecibos(), c.recibos);
        EXPECT_EQ(gravador.Textos(), c.caixas);
        // The ePharma sale takes the order and the coupon only when Vidalink let the road reach it.
        EXPECT_EQ(epharma.vConv_Pedido, std::string(c.programa) == "Vidalink" ? "" : dados.Pedido);
        EXPECT_TRUE(form->Enabled());
        EXPECT_EQ(linhas(), salva);
        epharma.vConv_Pedido.clear();
    }
}

} // namespace uFecharVendaPagamentos_teste
