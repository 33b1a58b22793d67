#include "apoio/GravadorMensagens.h"
#include "fakes/ClienteTrnCentreFalso.h"
#include "core/bibliotecaFormsDialogs.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uFrmVendas_TrnCentre.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "plataforma/sistema/SysUtils.h"
#include "ArquivoDeTeste.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace farmacia;
namespace fs = std::filesystem;
using Pedido = std::vector<std::string>;
using Cliente = ClienteTrnCentreFalso;

const char* const cCartao = "6037123412341234";
// Demo products: 00010 at 89.90 (product discount 10), 00011 at 249.90 (discount 5), 00013 at 21.90.
const char* const cEanCamisa = "7891000000106";
const char* const cEanTenis = "7891000000205";
const char* const cEanCafe = "7891000000304";

Currency Dinheiro(const char* s)
{
    return Currency::Ler(s);
}

// A pharmacy station of the demo store 01 on a fiscal printer (the emulator), the TrnCentre module with its counter
// on the real database, the client of the fixture in its folder, and the cashier on the holder's screen choosing
// an operator and typing the card.
class TrnCentre : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        shell::vCfg_COM = "COM3";
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-90";
        shell::vLoja01_UF[1] = "SP";
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
        biblioteca.reset(NovoForm<fiscal::TFBibliotecaEcf>(nullptr));
        fiscal::FBibliotecaEcf = biblioteca.get();
        cliente = std::make_unique<Cliente>(relogio);
    }
    void TearDown() override
    {
        relogio.AoDormir = nullptr;
        cliente.reset();
        trn.reset();
        biblioteca.reset();
        fiscal::DmEcf = nullptr;
        ecf.reset();
        Application->Reiniciar();
        ComOsMestresDaDemo::TearDown();
    }

    // The next holder's screen: the operator picked from the list, the entry typed, Enter.
    void Portador(const std::string& pOperadora, const std::string& pEntrada)
    {
        ModalTeste::Registrar<TFrmVendas_TrnCentre>([pOperadora, pEntrada](TFrmVendas_TrnCentre& f) {
            const int i = f.DbCbOperadora->Items().IndexOf(pOperadora);
            ASSERT_GE(i, 0) << pOperadora;
            f.DbCbOperadora->ItemIndex(i);
            f.EdtCartao->SetFocus();
            f.EdtCartao->Digitar(pEntrada);
            f.EdtCartao->PressionarTecla(VK_RETURN, {}, u'\r');
        });
    }
    bool PreAutorizar(const std::string& pEntrada = cCartao)
    {
        Portador("FARMACIA POPULAR", pEntrada);
        return trn->AbrirPreAuto(&dono, query());
    }
    TIBCQuery& query() { return shell::DMMaster->Consulta; }

    // Items handed over by the sales screen: barcode, quantity, PMC and sale price.
    void Item(const char* pEan, const char* pCodProd, int pQt, const char* pPmc, const char* pPreco)
    {
        ASSERT_TRUE(trn->VendaItem_Add(&dono, pCodProd, "001", pEan, "UN", pQt, Dinheiro(pPmc), Dinheiro(pPreco),
                                       Dinheiro(pPreco), Dinheiro("1"), Currency(), Currency(), Currency(),
                                       Currency()));
    }
    bool Copia(TTrnCentre_Transasao op) { return fs::exists(CaminhoReal(TDmTrnCentre::RespostaCopia(op))); }
    std::string Resposta() const { return CaminhoReal(TDmTrnCentre::Troca(TrPreAuto).Arquivos().Resposta); }

    std::unique_ptr<fiscal::TDmEcf> ecf;
    std::unique_ptr<fiscal::TFBibliotecaEcf> biblioteca;
    EstacaoComEcf estacao;
    ModalTeste::Escopo modais;
    TForm dono{nullptr};
    std::unique_ptr<TDmTrnCentre> trn = std::make_unique<TDmTrnCentre>(nullptr);
    std::unique_ptr<Cliente> cliente;
};

// The pre-authorisation: the request with the store's counter, the authorised items as rows of the store's
// products at the price chosen, the answer row for the sale; the answer file gone, the card in no box or file but
// the request.
TEST_F(TrnCentre, PreAutorizacaoTrazOsItensComOPrecoEscolhido)
{
    mestre->Escrever("update PROD01 set PROMOCAO = 5.90, INIPROM = '2026-03-01', FIMPROM = '2026-03-31' "
                     "where CODPROD = '00013'");
    mestre->Escrever("update PROD01 set PROMOCAO = 70, INIPROM = '2026-01-01', FIMPROM = '2026-02-28' "
                     "where CODPROD = '00010'");
    cliente->Itens = {{cEanCamisa, 2, "9990", "8000", "7000", "1990"},  // the program's 80.00 under the list price
                      {cEanTenis, 1, "25000", "26000", "20000", "0"},   // the list price under the program's
                      {cEanCafe, 3, "700", "650", "600", "50"},         // the promotion of the day
                      {cEanCafe, 0, "700", "650", "600", "50", "41"}};  // not authorised: amounts 0
    ASSERT_TRUE(PreAutorizar());
    ASSERT_EQ(cliente->DoTipo("0100").size(), 1u);
    const Pedido p = cliente->DoTipo("0100")[0];
    EXPECT_EQ(Cliente::Campo(p, "001-000"), IntToStr(ecf->vGera_Seq_IncId));
    EXPECT_EQ(Cliente::Campo(p, "040-000"), "FARMACIA POPULAR");
    EXPECT_EQ(Cliente::Campo(p, "953-000"), cCartao);
    EXPECT_EQ(Cliente::Campo(p, "942-000"), "12345678000190");
    EXPECT_EQ(Cliente::Campo(p, "023-000"), "090507");
    EXPECT_EQ(Cliente::Campo(p, "022-000"), "0314");
    EXPECT_FALSE(cliente->PedidoIncompleto());

    EXPECT_TRUE(trn->ConsultaFeita(&dono, false));
    TClientDataSet& c = trn->CdsConsulta;
    EXPECT_EQ(c.FieldByName("NsuEstabelecimento").AsInteger(), 4711);
    EXPECT_EQ(c.FieldByName("NsuAdministradora").AsString(), "000987654");
    EXPECT_EQ(c.FieldByName("VMS").AsString(), "VMS01");
    EXPECT_EQ(c.FieldByName("Cartao").AsString(), cCartao);

    TClientDataSet& it = trn->CdsConsultaItem;
    ASSERT_EQ(it.RecordCount(), 4);
    const struct {
        const char *codProd, *numero, *preco, *promocao, *desconto, *liquido, *status;
        int qt;
    } esperado[] = {{"00010", "001", "80", "0", "0", "80", "00", 2},
                    {"00011", "038", "249,9", "0", "5", "260", "00", 1},
                    {"00013", "001", "5,9", "5,9", "0", "6,5", "00", 3},
                    {"00013", "001", "5,9", "5,9", "0", "0", "41", 0}};
    it.First();
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.codProd);
        EXPECT_EQ(it.FieldByName("CodProd").AsString(), e.codProd);
        EXPECT_EQ(it.FieldByName("Numero").AsString(), e.numero);
        EXPECT_EQ(it.FieldByName("Preco").AsCurrency(), Dinheiro(e.preco));
        EXPECT_EQ(it.FieldByName("TblProd01_Promocao").AsCurrency(), Dinheiro(e.promocao));
        EXPECT_EQ(it.FieldByName("TblProd01_Desconto").AsCurrency(), Dinheiro(e.desconto));
        EXPECT_EQ(it.FieldByName("PrecoLiquido").AsCurrency(), Dinheiro(e.liquido));
        EXPECT_EQ(it.FieldByName("Status").AsString(), e.status);
        EXPECT_EQ(it.FieldByName("Qtdade").AsInteger(), e.qt);
        it.Next();
    }
    it.First();
    EXPECT_EQ(it.FieldByName("TblProd01_Descr").AsString(), "CAMISA POLO PIQUET");
    EXPECT_EQ(it.FieldByName("TblProd01_Venda").AsCurrency(), Dinheiro("89,9"));
    EXPECT_EQ(it.FieldByName("U").AsString(), "U");

    EXPECT_FALSE(fs::exists(Resposta()));
    EXPECT_TRUE(Copia(TrPreAuto));
    EXPECT_FALSE(Copia(TrEfetiv));
    EXPECT_TRUE(dono.Enabled());
    EXPECT_FALSE(core::Aguarde_Aberto());
    EXPECT_TRUE(gravador.Caixas().empty());
    for (const auto& e : fs::recursive_directory_iterator(Raiz())) {
        if (e.is_regular_file()) {
            EXPECT_EQ(Arquivo_Ler(e.path().string()).find(cCartao), std::string::npos) << e.path();
        }
    }
}

// An answer that continues makes the same request again, with the same number, until one does not; a client
// that keeps continuing is given up after the bound.
TEST_F(TrnCentre, ContinuacaoRepeteAMesmaRequisicaoAteOLimite)
{
    cliente->Itens = {{cEanCafe, 1, "700", "650", "600", "0"}};
    cliente->Modo["0100"] = Cliente::Continuar;
    cliente->Continuacoes = 2;
    ASSERT_TRUE(PreAutorizar("52998224725"));
    const auto pedidos = cliente->DoTipo("0100");
    ASSERT_EQ(pedidos.size(), 3u);
    for (size_t i = 0; i < pedidos[0].size(); ++i) {
        if (pedidos[0][i].compare(0, 7, "023-000") != 0) {  // all but the time of each request
            EXPECT_EQ(pedidos[2][i], pedidos[0][i]);
        }
    }
    EXPECT_EQ(Cliente::Campo(pedidos[0], "953-000"), "52998224725");
    EXPECT_EQ(trn->CdsConsultaItem.RecordCount(), 1);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>(2, "Aguarde a autorização do convênio"));

    gravador.Esquecer();
    cliente->Continuacoes = 10000;
    EXPECT_FALSE(PreAutorizar());
    EXPECT_EQ(cliente->DoTipo("0100").size(), 3u + 1 + cTrnCentreContinuacoesMax);
    EXPECT_EQ(gravador.Textos().back(),
              "O TransactionCentre não concluiu a resposta da \"pré-autorização\",\r\ntente novamente!");
    EXPECT_FALSE(trn->ConsultaFeita(&dono, false));
}

// How the client's answer ends the pre-authorisation: a status of 40 is accepted, 41 refused, 99 not effected (the
// answer copies go), an answer that never comes or carries no item, a barcode the store lacks and a number field
// that is not a number fail with their message; every failure leaves the module started again.
TEST_F(TrnCentre, RespostasDaPreAutorizacao)
{
    const struct {
        Cliente::TModo modo;
        std::vector<Cliente::TItem> itens;
        const char* linhaExtra;
        bool ok;
        std::vector<std::string> mensagens;
    } casos[] = {
        {Cliente::Status40, {{cEanCafe, 1}}, nullptr, true, {}},
        {Cliente::Recusar41, {{cEanCafe, 1}}, nullptr, false, {"Transação foi recusada!"}},
        {Cliente::NaoEfetivar99, {{cEanCafe, 1}}, nullptr, false, {"Transação não efetivada."}},
        {Cliente::Calar, {}, nullptr, false,
         {"O TransactionCentre não respondeu a tempo,\r\nverifique se ele está em execução!"}},
        {Cliente::Aceitar, {}, nullptr, false,
         {"Não existe produtos registrados no portal\r\ndo \"TrCentre\" para esse cliente, verifique!"}},
        {Cliente::Aceitar, {{"7890000000000", 1}}, nullptr, false,
         {"O código de barras \"7890000000000\" não foi encontrado,\r\nverifique!"}},
        {Cliente::Aceitar, {{cEanCafe, 1}}, "014-000 = L-12", false,
         {"A resposta do TransactionCentre tem um valor inválido no campo 014-000,\r\nverifique!"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagens.empty() ? "40" : c.mensagens[0]);
        gravador.Esquecer();
        Arquivo_Gravar(TDmTrnCentre::RespostaCopia(TrAnulacao), "velha");
        cliente->Modo["0100"] = c.modo;
        cliente->Itens = c.itens;
        cliente->Extra = c.linhaExtra ? c.linhaExtra : "";
        EXPECT_EQ(PreAutorizar(), c.ok);
        EXPECT_EQ(gravador.Textos(), c.mensagens);
        EXPECT_EQ(trn->ConsultaFeita(&dono, false), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(trn->CdsConsultaItem.IsEmpty());
        }
        EXPECT_EQ(Copia(TrAnulacao), c.modo != Cliente::NaoEfetivar99);
        EXPECT_TRUE(dono.Enabled());
        EXPECT_FALSE(core::Aguarde_Aberto());
        trn->Iniciar(&dono);
    }
}

// A missing client folder or operators file stops before the screen.
TEST_F(TrnCentre, SemOClienteInstaladoNaoAbreATela)
{
    fs::remove(CaminhoReal(TDmTrnCentre::ArquivoOperadoras()));
    EXPECT_FALSE(trn->AbrirPreAuto(&dono, query()));
    fs::remove_all(CaminhoReal(TDmTrnCentre::Pasta()));
    EXPECT_FALSE(trn->AbrirPreAuto(&dono, query()));
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{
                  "O arquivo \"C:\\Mervan\\TrnCentr\\TCTB_OPR.TXT\" não foi encontrado,\r\n"
                  "verifique se foi instalado o TransactionCentre!",
                  "A pasta \"C:\\Mervan\\TrnCentr\" não foi encontrado,\r\nverifique se foi instalado o TransactionCentre!"}));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(cliente->Pedidos().empty());
}

// The sale of 25 items goes in three batches of 12, 12 and 1, each numbered from 000 and saying whether more
// follow; the answers leave every item with its status, and the copy of the answer marks the sale effected.
TEST_F(TrnCentre, VendaEmLotesDeDozeItens)
{
    cliente->Itens = {{cEanCafe, 1, "700", "650", "600", "0"}};
    ASSERT_TRUE(PreAutorizar());
    trn->IniciarVenda();
    const char* eans[] = {cEanCamisa, cEanTenis, cEanCafe};
    for (int i = 0; i < 25; ++i)
        Item(eans[i % 3], "00013", 1 + i % 2, "12,345", "10");
    cliente->Itens = {{cEanTenis, 0, "", "", "", "", "41"}};
    ASSERT_TRUE(trn->EfetivarTransasao(&dono, query(), " 4321"));

    const auto lotes = cliente->DoTipo("0200");
    ASSERT_EQ(lotes.size(), 3u);
    const struct {
        const char *continua, *itens;
    } esperado[] = {{"1", "12"}, {"1", "12"}, {"0", "1"}};
    for (size_t l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(Cliente::Campo(lotes[l], "900-000"), esperado[l].continua);
        EXPECT_EQ(Cliente::Campo(lotes[l], "901-000"), esperado[l].itens);
        EXPECT_EQ(Cliente::Campo(lotes[l], "001-000"), "4711");
        EXPECT_EQ(Cliente::Campo(lotes[l], "040-000"), "VMS01");
        EXPECT_EQ(Cliente::Campo(lotes[l], "012-000"), "000987654");
        EXPECT_EQ(Cliente::Campo(lotes[l], "953-000"), cCartao);
        EXPECT_EQ(Cliente::Campo(lotes[l], "002-000"), "0000004321");
        EXPECT_EQ(Cliente::Campo(lotes[l], "910-000"), "0001234");
        EXPECT_EQ(Cliente::Campo(lotes[l], "911-000"), "0001000");
    }
    EXPECT_EQ(Cliente::Campo(lotes[1], "902-000"), eans[12 % 3]);
    EXPECT_EQ(Cliente::Campo(lotes[1], "905-011"), "2");  // item 24 of the sale
    EXPECT_EQ(Cliente::Campo(lotes[1], "902-012"), "<none>");
    EXPECT_EQ(Cliente::Campo(lotes[2], "902-000"), eans[24 % 3]);

    TClientDataSet& it = trn->CdsConsultaItem;
    ASSERT_EQ(it.RecordCount(), 25);
    ASSERT_TRUE(it.Locate("Ean", {TValor(std::string(cEanTenis))}));
    EXPECT_EQ(it.FieldByName("Status").AsString(), "41");
    EXPECT_EQ(it.FieldByName("Qtdade").AsInteger(), 0);
    ASSERT_TRUE(it.Locate("Ean", {TValor(std::string(cEanCafe))}));
    EXPECT_EQ(it.FieldByName("Status").AsString(), "00");
    EXPECT_TRUE(Copia(TrEfetiv));
    EXPECT_TRUE(gravador.Caixas().empty());

    // A refused batch ends the sale there.
    cliente->Modo["0200"] = Cliente::Recusar41;
    EXPECT_FALSE(trn->EfetivarTransasao(&dono, query(), "4322"));
    EXPECT_EQ(cliente->DoTipo("0200").size(), 4u);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Transação foi recusada!"});
}

// The receipt: the answer's lines in one management report of two copies on the fiscal printer, then the
// confirmation, sent without waiting, and the sale no longer pending. A receipt that cannot be printed annuls
// the transaction.
TEST_F(TrnCentre, ComprovanteNoRelatorioGerencialEConfirmacao)
{
    cliente->Itens = {{cEanCafe, 1, "700", "650", "600", "0"}};
    ASSERT_TRUE(PreAutorizar());
    trn->IniciarVenda();
    Item(cEanCafe, "00013", 1, "7", "6,5");
    ASSERT_TRUE(trn->EfetivarTransasao(&dono, query(), "77"));
    const int pausas = relogio.Pausas();
    ASSERT_TRUE(trn->VendaPrintCupom(&dono, query(), "77"));
    EXPECT_EQ(relogio.Pausas(), pausas);  // the confirmation is not awaited
    TImpressoraFiscalEmulador& impressora = estacao.ecf;
    EXPECT_EQ(EcfVezes(impressora, "AbreRelatorioGerencial"), 1);
    const std::string bloco = "TRANSACTIONCENTRE\r\nCOMPROVANTE DE VENDA\r\nNSU 4711";
    ASSERT_EQ(impressora.Relatorio().size(), 3u);
    EXPECT_EQ(impressora.Relatorio()[0], bloco);
    EXPECT_EQ(impressora.Relatorio()[2], bloco);
    const auto confirmacao = cliente->DoTipo("0202");
    ASSERT_TRUE(confirmacao.empty());  // still in the client's folder: it takes it at its next look
    cliente->Vigiar();
    ASSERT_EQ(cliente->DoTipo("0202").size(), 1u);
    EXPECT_EQ(Cliente::Campo(cliente->DoTipo("0202")[0], "001-000"), "4711");
    for (auto op : {TrPreAuto, TrEfetiv, TrPgto, TrConfirm, TrAnulacao})
        EXPECT_FALSE(Copia(op));
    EXPECT_TRUE(trn->AnularPendencia(&dono, query()));
    EXPECT_TRUE(cliente->DoTipo("0420").empty());

    // The printer off: asked, given up, the transaction annulled.
    ASSERT_TRUE(PreAutorizar());
    ASSERT_TRUE(trn->EfetivarTransasao(&dono, query(), "78"));
    impressora.NaoResponder();
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(trn->VendaPrintCupom(&dono, query(), "78"));
    ASSERT_EQ(cliente->DoTipo("0420").size(), 1u);
    EXPECT_EQ(Cliente::Campo(cliente->DoTipo("0420")[0], "011-000"), "800300");
    EXPECT_EQ(Cliente::Campo(cliente->DoTipo("0420")[0], "040-000"), "VMS01");
    EXPECT_EQ(gravador.Textos().back(), "001 - Operação anterior cancelada com sucesso");
    EXPECT_FALSE(Copia(TrEfetiv));
}

// A sale effected and left unconfirmed by a crash is annulled when the next program opens the sales screen: from
// the NSU and VMS of its answer alone, so that neither a barcode the store no longer knows nor a refusal in that
// answer keeps the screen shut. A client that does not answer keeps it pending.
TEST_F(TrnCentre, VendaDeixadaPorUmaQuedaAnuladaNaAbertura)
{
    const struct {
        const char* status;
        const char* ean;
    } casos[] = {{"00", "7890000000000"}, {"41", cEanCafe}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        gravador.Esquecer();
        Arquivo_Gravar(TDmTrnCentre::RespostaCopia(TrEfetiv),
               std::string("000-000 = 0210\r\n001-000 = 5150\r\n040-000 = VMS77\r\n012-000 = 000111\r\n009-000 = ") +
                   c.status + "\r\n901-000 = 1\r\n902-000 = " + c.ean + "\r\n905-000 = 1\r\n");
        trn = std::make_unique<TDmTrnCentre>(nullptr);  // the program started again
        cliente->Modo["0420"] = Cliente::Calar;
        EXPECT_FALSE(trn->AnularPendencia(&dono, query()));
        EXPECT_TRUE(Copia(TrEfetiv));
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{
                                         "O TransactionCentre não respondeu a tempo,\r\nverifique se ele está em execução!"});

        gravador.Esquecer();
        cliente->Modo["0420"] = Cliente::Aceitar;
        EXPECT_TRUE(trn->AnularPendencia(&dono, query()));
        const Pedido anulacao = cliente->DoTipo("0420").back();
        EXPECT_EQ(Cliente::Campo(anulacao, "001-000"), "5150");
        EXPECT_EQ(Cliente::Campo(anulacao, "040-000"), "VMS77");
        EXPECT_EQ(Cliente::Campo(anulacao, "012-000"), "000111");
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"001 - Operação anterior cancelada com sucesso"});
        for (auto op : {TrPreAuto, TrEfetiv, TrPgto, TrConfirm, TrAnulacao})
            EXPECT_FALSE(Copia(op));
        EXPECT_FALSE(fs::exists(Resposta()));
        EXPECT_FALSE(trn->ConsultaFeita(&dono, false));
        EXPECT_TRUE(trn->AnularPendencia(&dono, query()));  // nothing pending any more
    }
    // A sale the client said was not effected has nothing to annul: its copies go.
    Arquivo_Gravar(TDmTrnCentre::RespostaCopia(TrEfetiv), "001-000 = 5150\r\n009-000 = 99\r\n");
    const size_t anulacoes = cliente->DoTipo("0420").size();
    EXPECT_FALSE(trn->AnularPendencia(&dono, query()));
    EXPECT_FALSE(Copia(TrEfetiv));
    EXPECT_EQ(cliente->DoTipo("0420").size(), anulacoes);
    EXPECT_TRUE(trn->AnularPendencia(&dono, query()));
}

// The holder's screen: an operator without extra fields shows the identification panel alone; one with an extra
// field shows it with its name and refuses a length out of its bounds, keeping the focus there.
TEST_F(TrnCentre, TelaDoPortadorComOsCamposDaOperadora)
{
    ASSERT_TRUE(trn->OperadorasCarregar(&dono));
    FrmVendas_TrnCentre = NovoForm<TFrmVendas_TrnCentre>(nullptr);
    std::unique_ptr<TFrmVendas_TrnCentre> f(FrmVendas_TrnCentre);
    f->cdsOperadoras = &trn->cdsOperadoras;
    f->Show();
    EXPECT_TRUE(f->DbCbOperadora->Focused());
    EXPECT_FALSE(f->Pnl_DadosComplementaresDePortador_Campo1->Visible());
    EXPECT_EQ(f->Height(), f->Pnl_IdentificacaoDePortador->Height() + 33);

    // Enter without an operator or a card.
    f->EdtCartao->SetFocus();
    f->EdtCartao->PressionarTecla(VK_RETURN, {}, u'\r');
    EXPECT_EQ(gravador.Textos().back(), "A Operadora deverá ser informada!");
    EXPECT_TRUE(f->DbCbOperadora->Focused());
    f->DbCbOperadora->ItemIndex(f->DbCbOperadora->Items().IndexOf("SAÚDE CONVÊNIO"));
    f->DbCbOperadora->PressionarTecla(VK_RETURN, {}, u'\r');
    EXPECT_TRUE(f->EdtCartao->Focused());
    EXPECT_TRUE(f->Pnl_DadosComplementaresDePortador_Campo1->Visible());
    EXPECT_FALSE(f->Pnl_DadosComplementaresDePortador_Campo2->Visible());
    EXPECT_EQ(f->LblCampo1Nome->Caption(), "Matrícula");
    EXPECT_EQ(f->EdtCampo1->MaxLength(), 8);
    EXPECT_EQ(f->Height(),
              f->Pnl_IdentificacaoDePortador->Height() + f->Pnl_DadosComplementaresDePortador_Campo1->Height() + 33);

    gravador.Esquecer();
    f->EdtCartao->PressionarTecla(VK_RETURN, {}, u'\r');  // the extra field is blank: it takes the focus
    EXPECT_TRUE(f->EdtCampo1->Focused());
    EXPECT_TRUE(gravador.Caixas().empty());
    f->EdtCampo1->Digitar("12");
    f->EdtCampo1->PressionarTecla(VK_RETURN, {}, u'\r');
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"O Cartão deverá ser informado!"});
    EXPECT_TRUE(f->EdtCartao->Focused());
    f->EdtCartao->Digitar("çã@ 123");
    f->EdtCartao->PressionarTecla(VK_RETURN, {}, u'\r');
    EXPECT_EQ(gravador.Textos().back(), "O Campo \"Matrícula\" deverá ser preenchido corretamente!");
    EXPECT_TRUE(f->EdtCampo1->Focused());
    EXPECT_EQ(f->ModalResult(), mrNone);
    f->EdtCampo1->Digitar("3");
    f->EdtCampo1->PressionarTecla(VK_RETURN, {}, u'\r');
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->Operadora(), "SAÚDE CONVÊNIO");
    EXPECT_EQ(f->EdtCartao->Text(), "çã@ 123");
    FrmVendas_TrnCentre = nullptr;
}

} // namespace
