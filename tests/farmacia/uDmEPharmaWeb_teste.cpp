/*
 * Checks the exchange with the pharmacy program at two levels. The first tests call the text
 * functions directly, with fixed sequences and dates, to pin the field positions of requests and
 * the checks on answers. The others drive the module through its own screen against a fake
 * plug-in, a demo database and an emulated printer, then look at the tables, the archived files,
 * the messages and the order's rows. A screen script is queued before the call that opens the
 * screen, and a sale has something to send only after a query that succeeded.
 */
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaFormsDialogs.h"
#include "fakes/PluginEPharmaFalso.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uEPharmaArquivos.h"
#include "farmacia/uFrmVenda_EPharmaWeb.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "ArquivoDeTeste.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace epharma_teste {

using namespace farmacia;
namespace fs = std::filesystem;
using Plugin = PluginEPharmaFalso;

// Demo products: 00010 at 89.90 (product discount 10), 00011 at 249.90, 00013 at 21.90.
const char* const cEanCamisa = "7891000000106";
const char* const cEanCafe = "7891000000304";
// Twelve digits, the full width of the authorisation field, so it goes into the requests without
// padding.
const char* const cAutorizacao = "987654321012";

// Reads the amount from text with a decimal comma, so an expected value such as "19,9" is compared
// as currency and not through a floating-point literal.
Currency Dinheiro(const char* s)
{
    return Currency::Ler(s);
}

TEST(EPharmaArquivos, RequisicoesNasPosicoesDoLeiaute)
{
    // The sequence is the last four digits, padded with zeros: 12345 gives "2345" and 7 gives
    // "0007". The counter may therefore grow past 9999; at 10000 the sequence is "0000" again.
    for (auto [seq, texto] : {std::pair{12345, "2345"}, {7, "0007"}, {0, "0000"}, {10000, "0000"}})
        EXPECT_EQ(EPharma_Seq(seq), texto) << seq;
    // The authorisation is padded on the left to twelve digits, so "123456" travels as
    // "000000123456" after the sequence "0007" and the function "04".
    EXPECT_EQ(EPharma_Consulta04("0007", "123456"), "000704000000123456" "1");
    EXPECT_EQ(EPharma_Fechamento10_20("2345"), "23451020");

    // The values are chosen to overrun or underfill their fields: a third decimal in the price, a
    // category shorter than eight digits and a description longer than forty characters.
    TEPharmaItem item;
    item.Ean = "7891000000304";
    item.Qtdade = 3;
    item.PrecoLiquido = Dinheiro("6,509");
    item.Cat_Cod = "1234";
    item.Descricao = "CAFÉ TORRADO E MOÍDO EXTRA FORTE 500G PACOTE A VÁCUO";
    const std::string chave = "35260512345678000190650010000001231000001234";
    // The document is identified in one of two ways, and the unused one is filled with zeros so
    // that the later fields keep their positions. A key of blanks counts as no key: desk "3" and
    // coupon "456" are then sent as "0003" and "000456".
    const struct {
        const char* caso;
        std::string chave;
        std::string pdvECupom;
        std::string chaveEnviada;
    } casos[] = {{"NFC-e", chave, "0000" "000000", chave},
                 {"cupom", "  ", "0003" "000456", std::string(44, '0')}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The third station flag alone gives the '2' expected in the header below.
        const std::vector<std::string> linhas =
            EPharma_Venda03({"0042", "3", "456", cAutorizacao, EPharma_TipoEstacao(false, false, true, false), c.chave},
                            {item});
        ASSERT_EQ(linhas.size(), 2u);
        EXPECT_EQ(linhas[0], "004203" + c.pdvECupom + cAutorizacao + "1" + "2" + c.chaveEnviada);
        // 4 for the sequence, 2 for the function, 4 for the desk, 6 for the coupon, 12 for the
        // authorisation, two single characters and 44 for the key make 74.
        EXPECT_EQ(linhas[0].size(), 74u);
        // The price goes out in cents, cut and not rounded: 6,509 becomes 650, where rounding
        // would give 651. The description is cut at forty characters, in the middle of "PACOTE".
        EXPECT_EQ(linhas[1], std::string("7891000000304") + "03" + "0000650" + "1" + "00001234" + "0000000" +
                                 "CAFÉ TORRADO E MOÍDO EXTRA FORTE 500G PA");
    }
    // Station kinds: a driving school sends a blank before any printer.
    EXPECT_EQ(EPharma_TipoEstacao(true, true, true, true), ' ');
    // The flags are tested in the order of the parameters and the first one set decides, so '1'
    // wins here although the third and fourth are set as well. With none set, the kind is a blank.
    EXPECT_EQ(EPharma_TipoEstacao(false, true, true, true), '1');
    EXPECT_EQ(EPharma_TipoEstacao(false, false, false, true), '3');
    EXPECT_EQ(EPharma_TipoEstacao(false, false, false, false), ' ');

    // Shared by all the rounds on purpose: a refused blank entry must overwrite the "123456" left
    // by the round before it.
    std::string a;
    for (auto [digitado, aceito, limpo] : {std::tuple{"12 34  56", true, "123456"}, {"   ", false, ""},
                                           {"", false, ""}, {"12a4", false, "12a4"}})
    {
        // The blanks are taken out before the check, and the result is handed back even when
        // refused: "12a4" fails yet comes back as it was typed.
        EXPECT_EQ(EPharma_AutorizacaoConferir(digitado, a), aceito) << digitado;
        EXPECT_EQ(a, limpo);
    }
}

// Every answer checked against its request, in the order of the checks; the items of a query read with the net
// price and discount they imply; a value that is not a number fails the reading with a message.
TEST(EPharmaArquivos, RespostasConferidasELidas)
{
    // Fixed, because a refused answer takes its default validity from this date.
    const TDateTime agora = EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0);
    // An accepted header: sequence, function, status, a text of 40 characters, the balance in
    // cents on 7 digits, then two fields of 12 for the NSU and the validity.
    const std::string ok = "0042" "04" "OK" + Plugin::Texto("Autorizacao recuperada", 40) + "0012345" +
                           "000000445566" + "000000002612";
    // An item line has fixed widths too: 13 for the barcode, 2 for the quantity and 7 for an
    // amount in cents. The quantity and the gross price are parameters so that a case can spoil
    // one of them and leave the other positions intact.
    const auto item = [](const std::string& ean, const std::string& qt, const std::string& bruto = "0009990") {
        return Plugin::Texto(ean, 13) + qt + bruto + "0007000" + "0001500" + "0000000" + "0001000" + "0" + "R1" +
               "00001234";
    };
    const struct {
        const char* caso;
        TePharma_Transasao op;
        std::vector<std::string> linhas;
        const char* mensagem;  // "" when accepted
        int largura;
    } casos[] = {
        {"consulta", ePhConsulta04, {ok, item(cEanCamisa, "02"), item(cEanCafe, "00"), ""}, "", 0},
        {"recusada com texto", ePhConsulta04, {"004204NOAutorizacao vencida"}, "Autorizacao vencida", 350},
        {"recusada sem texto", ePhConsulta04, {"004204XX"}, "Ocorreu um erro ao recuperar a resposta!", 500},
        {"OK de outra sequência", ePhConsulta04, {"004304OK"},
         "O seqüenciador do arquivo de resposta não confere com a da requisição!", 500},
        {"OK de outra função", ePhConsulta04, {"004203OK"},
         "A Função do arquivo de resposta não confere com a da requisição!", 500},
        {"só quantidades zero", ePhConsulta04, {ok, item(cEanCafe, "00")},
         "Não existe produtos registrados no portal\r\ndo \"ePharma\" para esse cliente, verifique!", 500},
        {"quantidade não numérica", ePhConsulta04, {ok, item(cEanCafe, "0X")},
         "O arquivo de resposta do ePharma tem um valor inválido na linha 2,\r\ntente novamente!", 500},
        {"preço não numérico", ePhConsulta04, {ok, item(cEanCamisa, "01", "00-9990")},
         "O arquivo de resposta do ePharma tem um valor inválido na linha 2,\r\ntente novamente!", 500},
        {"arquivo vazio", ePhVenda03, {}, "Ocorreu um erro ao recuperar a resposta!", 500},
        {"fechamento", ePhFechamento10_20, {"004210OK", "", "004210OKLote 2"}, "", 0},
        {"fechamento com uma linha ruim", ePhFechamento10_20, {"004210OK", "004310OK"},
         "O seqüenciador do arquivo de resposta não confere com a da requisição!", 500},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TEPharmaResposta r;
        // The same structure is reused from one reading to the next, so a reading has to drop the
        // items it finds there.
        r.vItens.push_back({});  // what an earlier reading left
        TEPharmaFalha falha;
        const bool aceita = EPharma_RespostaLer(c.op, c.linhas, "0042", agora, r, falha);
        // An empty message in the table marks the rows that must be accepted.
        EXPECT_EQ(aceita, *c.mensagem == 0);
        EXPECT_EQ(r.vRespErro, !aceita);
        if (!aceita) {
            EXPECT_EQ(falha.Mensagem, c.mensagem);
            EXPECT_EQ(falha.Caixa.Largura, c.largura);
            EXPECT_TRUE(r.vItens.empty());
            // Year and month of the date passed in, 2026-05. Rows with a good header and a bad
            // item had already supplied a balance of 123,45 and a validity; the refusal must put
            // both back to their defaults, so nothing of a half-read answer is left.
            EXPECT_EQ(r.vRespLotValSal, "2605");
            EXPECT_EQ(r.vRespLotSaldo, 0);
        }
    }
    TEPharmaResposta r;
    TEPharmaFalha falha;
    ASSERT_TRUE(EPharma_RespostaLer(ePhConsulta04, casos[0].linhas, "0042", agora, r, falha));
    EXPECT_EQ(r.vRespMsg, "Autorizacao recuperada");
    EXPECT_DOUBLE_EQ(r.vRespLotSaldo, 123.45);
    EXPECT_EQ(r.vRespNSU, "000000445566");
    EXPECT_EQ(r.vRespLotValSal, "000000002612");
    // Of the three lines after the header, the item of quantity 0 and the blank line are left out.
    ASSERT_EQ(r.vItens.size(), 1u);
    const TEPharmaItem& i = r.vItens[0];
    EXPECT_EQ(i.Ean, cEanCamisa);
    EXPECT_EQ(i.Qtdade, 2);
    EXPECT_EQ(i.PrecoBruto, Dinheiro("99,9"));
    EXPECT_EQ(i.VlRecolherAVista, Dinheiro("70"));
    // Net price is the amount paid at the counter plus the 10,00 in the item's later amount field:
    // 70 + 10 = 80. The discount is what remains of the gross price: 99,90 - 80 = 19,90.
    EXPECT_EQ(i.PrecoLiquido, Dinheiro("80"));
    EXPECT_EQ(i.Desconto, Dinheiro("19,9"));
    EXPECT_EQ(i.Rejeicao, "R1");
    EXPECT_EQ(i.Cat_Cod, "00001234");

    // In a sale's answer the 7 digits after the 40-character text are the transaction number,
    // where a query carries the balance. The second line is the receipt with '@' as its line
    // break, so "@@" yields an empty line; the third line is not read.
    ASSERT_TRUE(EPharma_RespostaLer(ePhVenda03, {"004203OKVenda aprovada" + std::string(26, ' ') + "0098765" +
                                                     "000000445566",
                                                 "EPHARMA@@NSU 445566", "ignorada"},
                                    "0042", agora, r, falha));
    EXPECT_EQ(r.vRespNumTrans, "0098765");
    EXPECT_EQ(r.vRespNSU, "000000445566");
    EXPECT_EQ(r.vComprovanteTexto, (std::vector<std::string>{"EPHARMA", "", "NSU 445566"}));
}

// A pharmacy station of the demo store 01 on a fiscal printer (the emulator), the ePharma module with its counter
// on the real database, the plug-in in its folder, and the cashier typing the pre-authorisation on the screen.
class EPharma : public ComOsMestresDaDemo {
protected:
    // The base class goes first because it prepares the database and the session the rest relies
    // on. The fiscal globals are then pointed at objects this fixture owns.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        shell::vCfg_COM = "COM3";
        // With NFC-e and SAT off the station counts as one with a fiscal printer, which gives the
        // kind '1' in the sale's header.
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        // Seen again as "0003" in the sale's header; user 7, set below, comes back as the last
        // column of the order's complement rows.
        shell::vCfg_Caixa_Num = 3;
        shell::vLoja01_UF[1] = "SP";
        shell::vCodUsr = 7;
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
        biblioteca.reset(NovoForm<fiscal::TFBibliotecaEcf>(nullptr));
        fiscal::FBibliotecaEcf = biblioteca.get();
        plugin = std::make_unique<Plugin>(relogio);
    }
    void TearDown() override
    {
        // The clock's hook is removed before the plug-in that works on this clock is destroyed, so
        // a later pause cannot call into a dead object. The module goes next, while the fiscal
        // objects are still alive.
        relogio.AoDormir = nullptr;
        plugin.reset();
        dm.reset();
        biblioteca.reset();
        fiscal::DmEcf = nullptr;
        ecf.reset();
        Application->Reiniciar();
        ComOsMestresDaDemo::TearDown();
    }

    // The next query screen: the text typed into the authorisation field, Enter.
    static void Digitar(const std::string& pTexto)
    {
        // The script is queued here and runs later, when the screen opens, so this call must come
        // before the one that opens it. The text is captured by value because the parameter is
        // gone by then.
        ModalTeste::Registrar<TFrmVenda_EPharmaWeb>([pTexto](TFrmVenda_EPharmaWeb& f) {
            EXPECT_EQ(f.Caption(), "ePharma [Recupera autorização]");
            EXPECT_TRUE(f.EdtNumAuroricacao->Focused());
            f.EdtNumAuroricacao->Digitar(pTexto);
            f.EdtNumAuroricacao->PressionarTecla(VK_RETURN, {}, u'\r');
        });
    }
    // Queues the typing and opens the screen; the result is the module's own answer, false when
    // the query was cancelled, refused or left without reply.
    bool Consultar(const std::string& pTexto = cAutorizacao)
    {
        Digitar(pTexto);
        return dm->AbrirPreAuto(&dono, shell::DMMaster->Consulta);
    }
    // The error code makes a folder that was not created yet read as an empty list instead of
    // throwing. The names are sorted because directory order is not defined.
    std::vector<std::string> Arquivados(const char* pPasta)
    {
        std::vector<std::string> r;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(CaminhoReal(std::string("C:\\Mervan\\ePharma\\") + pPasta), ec))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // One line for each of the two fields, as "field|value|user", or "<nada>" when the order has
    // no such row. Reading them one by one fixes their order for the comparison.
    std::string Complementos()
    {
        std::string r;
        for (const char* campo : {"AUTORICACAO", "NSU"})
            r += mestre->Ler("select Campo, Valor, Cod_Usr from Pedi01_Cpl where Pedido = '0000077' and "
                             "Modulo = 'EPHARMAWEB' and Campo = '" + std::string(campo) + "'") + "\n";
        return r;
    }
    bool PendentesApagadas()
    {
        for (auto op : {ePhConsulta04, ePhVenda03, ePhFechamento10_20})
            if (fs::exists(CaminhoReal(TDmEPharmaWeb::Troca(op).Arquivos().Resposta)))
                return false;
        return true;
    }

    std::unique_ptr<fiscal::TDmEcf> ecf;
    std::unique_ptr<fiscal::TFBibliotecaEcf> biblioteca;
    EstacaoComEcf estacao;
    ModalTeste::Escopo modais;
    TForm dono{nullptr};
    // Built together with the fixture, hence before SetUp has set the station and the fiscal
    // globals; TearDown destroys it explicitly, ahead of the objects it uses.
    std::unique_ptr<TDmEPharmaWeb> dm = std::make_unique<TDmEPharmaWeb>(nullptr);
    std::unique_ptr<Plugin> plugin;
};

// The query: the authorisation typed with blanks sent without them on the store's counter, the authorised items
// as rows of the store's products at the price chosen (an item of quantity 0 left out), the answer row for the
// sale; request and answer archived, the plug-in's answer gone.
TEST_F(EPharma, ConsultaTrazOsItensAutorizados)
{
    // The promotion must cover the test clock's day, 14 March 2026, so that the store's own price
    // for the coffee, 5,90, is below the program's net price of 6,50.
    mestre->Escrever("update PROD01 set PROMOCAO = 5.90, INIPROM = '2026-03-01', FIMPROM = '2026-03-31' "
                     "where CODPROD = '00013'");
    // Barcode, quantity, then amounts in cents: gross, paid at the counter and the part added to
    // it for the net price.
    plugin->Itens = {{cEanCamisa, 2, 9990, 7000, 1000}, {cEanCafe, 3, 700, 600, 50}, {cEanCafe, 0, 700, 600, 50}};
    ASSERT_TRUE(Consultar("9876 5432 1012"));
    ASSERT_EQ(plugin->DaFuncao("04").size(), 1u);
    // The counter is read after the query, so it holds the number that the query has just taken.
    const std::string seq = EPharma_Seq(ecf->vGera_Seq_IncId);
    EXPECT_EQ(plugin->DaFuncao("04")[0], std::vector<std::string>{seq + "04" + cAutorizacao + "1"});
    EXPECT_FALSE(plugin->PedidoIncompleto());

    EXPECT_TRUE(dm->ConsultaFeita(&dono, false));
    EXPECT_EQ(dm->CdsConsulta.FieldByName("Cartao").AsString(), cAutorizacao);
    EXPECT_EQ(dm->vRespNSU, "000000445566");
    TClientDataSet& it = dm->CdsConsultaItem;
    ASSERT_EQ(it.RecordCount(), 2);
    const struct {
        const char *codProd, *preco, *liquido, *aVista, *desconto;
        int qt;
    } esperado[] = {{"00010", "80", "80", "70", "19,9", 2}, {"00013", "5,9", "6,5", "6", "0,5", 3}};
    it.First();
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.codProd);
        EXPECT_EQ(it.FieldByName("CodProd").AsString(), e.codProd);
        EXPECT_EQ(it.FieldByName("Preco").AsCurrency(), Dinheiro(e.preco));
        EXPECT_EQ(it.FieldByName("PrecoLiquido").AsCurrency(), Dinheiro(e.liquido));
        EXPECT_EQ(it.FieldByName("VlRecolherAVista").AsCurrency(), Dinheiro(e.aVista));
        EXPECT_EQ(it.FieldByName("Desconto").AsCurrency(), Dinheiro(e.desconto));
        EXPECT_EQ(it.FieldByName("Qtdade").AsInteger(), e.qt);
        it.Next();
    }
    EXPECT_TRUE(PendentesApagadas());
    ASSERT_EQ(Arquivados("Env").size(), 1u);
    // The archive name is made of the clock's date and time, yymmdd and hhmmss, followed by the
    // operation.
    EXPECT_EQ(Arquivados("Env")[0], "260314_090507_ePhConsulta04.Txt");
    EXPECT_EQ(Arquivo_Ler("C:\\Mervan\\ePharma\\Env\\" + Arquivados("Env")[0]), seq + "04" + cAutorizacao + "1\r\n");
    ASSERT_EQ(Arquivados("Rec").size(), 1u);
    EXPECT_TRUE(dono.Enabled());
    EXPECT_FALSE(core::Aguarde_Aberto());
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The screen refuses an authorisation of blanks and keeps the focus in its field; Cancel or Esc send nothing. A
// failed query (refused, silent plug-in, unknown barcode) says why and leaves the module started again.
TEST_F(EPharma, ConsultaRecusadaOuCanceladaNaoDeixaNada)
{
    ModalTeste::Registrar<TFrmVenda_EPharmaWeb>([this](TFrmVenda_EPharmaWeb& f) {
        f.EdtNumAuroricacao->Digitar("   ");
        f.EdtNumAuroricacao->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Nº Autorização deverá ser informado!"});
        // With no modal result the screen stays open after the refusal, so the same script can go
        // on typing.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_TRUE(f.EdtNumAuroricacao->Focused());
        f.EdtNumAuroricacao->Digitar("1a2");  // only digits reach the field
        EXPECT_EQ(f.EdtNumAuroricacao->Text(), "12");
        f.PressionarTecla(VK_ESCAPE, {}, u'\x1b');
    });
    EXPECT_FALSE(dm->AbrirPreAuto(&dono, shell::DMMaster->Consulta));
    ModalTeste::Registrar<TFrmVenda_EPharmaWeb>([](TFrmVenda_EPharmaWeb& f) { ModalTeste::Clicar(*f.btnCancelar); });
    EXPECT_FALSE(dm->AbrirPreAuto(&dono, shell::DMMaster->Consulta));
    EXPECT_TRUE(plugin->Pedidos().empty());
    EXPECT_TRUE(Arquivados("Env").empty());

    // A valid item is offered, so the first failures come from the plug-in's mode and not from an
    // empty list.
    plugin->Itens = {{cEanCamisa, 1, 9990, 7000, 1000}};
    const struct {
        const char* caso;
        // The modes persist between rows. The last row has to clear them, since an unknown barcode
        // is discovered only in an answer that was otherwise accepted.
        std::function<void()> preparar;
        const char* mensagem;
    } casos[] = {
        {"recusada", [this] { plugin->Modo["04"] = Plugin::Recusar; }, "Autorizacao nao encontrada"},
        {"outra sequência", [this] { plugin->Modo["04"] = Plugin::OutraSequencia; },
         "O seqüenciador do arquivo de resposta não confere com a da requisição!"},
        {"sem resposta", [this] { plugin->Modo["04"] = Plugin::Calar; },
         "Não foi possível recuperar o retorno do ePharma,\r\ntente mais tarde!"},
        {"código desconhecido",
         [this] {
             plugin->Modo.clear();
             plugin->Itens = {{"7890000000000", 1, 100, 100, 0}};
         },
         "O código de barras \"7890000000000\" não foi encontrado,\r\nverifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gravador.Esquecer();
        c.preparar();
        EXPECT_FALSE(Consultar());
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem});
        EXPECT_FALSE(dm->ConsultaFeita(&dono, false));
        // Matters most for the unknown barcode, which fails after the plug-in's answer was
        // accepted.
        EXPECT_TRUE(dm->CdsConsultaItem.IsEmpty());
        EXPECT_EQ(dm->vAutorizacao, "");
        EXPECT_TRUE(PendentesApagadas());
        EXPECT_TRUE(dono.Enabled());
        EXPECT_FALSE(core::Aguarde_Aberto());
    }
}

// The sale after the fiscal document: the query's items with the cash desk and the coupon (or, with an NFC-e key,
// zeros and the key), the authorisation and the NSU kept with the order; the receipt in a management report of two
// copies. Without a query nothing is sent.
TEST_F(EPharma, VendaComAsIdentificacoesDoDocumentoEComplementos)
{
    EXPECT_TRUE(dm->Venda(&dono, "0000077", "456", ""));
    EXPECT_TRUE(dm->VendaPrintCupom(&dono, "456", ""));
    EXPECT_TRUE(plugin->Pedidos().empty());
    // No pause at all shows that neither call waited for an answer; both still return true, so a
    // sale outside the program is not held up.
    EXPECT_EQ(relogio.Pausas(), 0);

    const std::string chave = "35260512345678000190650010000001231000001234";
    plugin->Itens = {{cEanCafe, 3, 700, 600, 50}};
    for (const std::string& nfce : {std::string(), chave}) {
        SCOPED_TRACE(nfce);
        // The rows of the round before would otherwise satisfy the check on this one.
        mestre->Escrever("delete from Pedi01_Cpl");
        ASSERT_TRUE(Consultar());
        ASSERT_TRUE(dm->Venda(&dono, "0000077", "456", nfce));
        // The plug-in keeps the requests of both rounds, so the last one belongs to this sale.
        const auto venda = plugin->DaFuncao("03").back();
        ASSERT_EQ(venda.size(), 2u);
        const std::string seq = EPharma_Seq(ecf->vGera_Seq_IncId);
        EXPECT_EQ(venda[0], seq + "03" + (nfce.empty() ? "0003000456" : "0000000000") + cAutorizacao + "1" + "1" +
                                (nfce.empty() ? std::string(44, '0') : chave));
        // The price sent is the net price from the query, 600 + 50 cents, not the store's. The
        // description field holds 40 characters, and É and Ã take two bytes each in UTF-8, hence
        // the 42.
        EXPECT_EQ(venda[1], std::string(cEanCafe) + "03" + "0000650" + "1" + "00001234" + "0000000" +
                                Plugin::Texto("KIT CAFÉ DA MANHÃ", 42));
        EXPECT_EQ(Complementos(), std::string("AUTORICACAO|") + cAutorizacao + "|7\nNSU|000000445566|7\n");
        EXPECT_TRUE(PendentesApagadas());
    }
    EXPECT_TRUE(gravador.Caixas().empty());

    ASSERT_TRUE(dm->VendaPrintCupom(&dono, "456", chave));
    TImpressoraFiscalEmulador& impressora = estacao.ecf;
    EXPECT_EQ(EcfVezes(impressora, "AbreRelatorioGerencial"), 1);
    ASSERT_EQ(impressora.Relatorio().size(), 3u);
    // The receipt's lines are joined with CR LF into a single text for the printer.
    EXPECT_EQ(impressora.Relatorio()[0], "EPHARMA\r\nCOMPROVANTE DE VENDA\r\nNSU 445566");
    // A printer that does not answer leaves the sale confirmed with the program all the same.
    impressora.NaoResponder();
    // Prepares the reply "no" for the question asked when the printer fails, so the call ends
    // instead of trying again.
    gravador.Responder(core::tmbNao);
    EXPECT_TRUE(dm->VendaPrintCupom(&dono, "456", chave));

    // A refused sale says why, fails and keeps nothing with the order.
    mestre->Escrever("delete from Pedi01_Cpl");
    gravador.Esquecer();
    // No new query is made: the one from the loop's last round is still held, so this sale does
    // reach the plug-in and gets its refusal.
    plugin->Modo["03"] = Plugin::Recusar;
    plugin->Mensagem = "Venda nao autorizada";
    EXPECT_FALSE(dm->Venda(&dono, "0000077", "456", ""));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Venda nao autorizada"});
    EXPECT_EQ(Complementos(), "<nada>\n<nada>\n");
}

// The complement rows are after-sale work of their own: a failed insert is tried again; failing again, the sale
// stays accepted and the cashier is told the authorisation and the NSU, which no log carries.
TEST_F(EPharma, ComplementoQueFalhaETentadoDeNovoENaoDesfazAVenda)
{
    // A generator does the counting because Firebird does not undo its increments when a
    // transaction rolls back; a counter in a table would lose the failed attempt.
    mestre->EscreverEsquema("create generator G_EPH_FALHAS");
    mestre->EscreverEsquema("create exception E_EPH_FALHA 'complemento recusado'");
    // Each insert adds 1 and is refused while the result is 0 or less. Starting from -1, the first
    // attempt gives 0 and fails, the second gives 1 and goes through; from -1000 no retry in this
    // test gets that far.
    mestre->EscreverEsquema("create trigger T_EPH_FALHA for Pedi01_Cpl before insert as begin "
                            "if (gen_id(G_EPH_FALHAS, 1) <= 0) then exception E_EPH_FALHA; end");
    plugin->Itens = {{cEanCafe, 1, 700, 600, 50}};
    const struct {
        const char* caso;
        int falhas;  // inserts refused before one goes through
        bool avisado;
    } casos[] = {{"uma falha", 1, false}, {"sempre", 1000, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("delete from Pedi01_Cpl");
        // Sets the generator to minus the number of failures: the inner call, with step 0, reads
        // the current value, and the outer one subtracts it together with the count.
        mestre->Ler("select gen_id(G_EPH_FALHAS, -gen_id(G_EPH_FALHAS, 0) - " + std::to_string(c.falhas) +
                    ") from rdb$database");
        ASSERT_TRUE(Consultar());
        gravador.Esquecer();
        // True in both rows: the plug-in has already accepted the sale, so a failure to store its
        // complements must not report it as refused.
        EXPECT_TRUE(dm->Venda(&dono, "0000077", "456", ""));
        EXPECT_EQ(Complementos(), c.avisado ? "<nada>\n<nada>\n" : std::string("AUTORICACAO|") + cAutorizacao + "|7\nNSU|000000445566|7\n");
        const std::vector<std::string> textos = gravador.Textos();
        // Even the failure that is made good by the retry leaves a message, so what tells the two
        // rows apart is whether the last text carries the authorisation and the NSU.
        ASSERT_FALSE(textos.empty());
        EXPECT_EQ(textos.back().find("autorização " + std::string(cAutorizacao) + ", NSU 000000445566") !=
                      std::string::npos,
                  c.avisado);
    }
    // Counts the log files examined, so the search cannot pass merely because no log was found.
    int logs = 0;
    for (const auto& e : fs::recursive_directory_iterator(Raiz()))
        if (e.is_regular_file() && e.path().string().find("/Log/") != std::string::npos) {
            ++logs;
            EXPECT_EQ(Arquivo_Ler(e.path().string()).find(cAutorizacao), std::string::npos) << e.path();
        }
    EXPECT_GT(logs, 0);
}

// The administration screen: the day closing sent and its success told; the price list written into the plug-in's
// folder and told; "&Sair" closes it.
TEST_F(EPharma, AdministracaoFechamentoETabela)
{
    // The plug-in's folder must exist before the module is asked whether the program is installed;
    // the price list is written there as well.
    fs::create_directories(CaminhoReal(TDmEPharmaWeb::Pasta()));
    ASSERT_TRUE(dm->ePharmaExiste());
    // The whole script runs inside the call that opens the screen below, so the clicks and their
    // messages happen while it is modal.
    ModalTeste::Registrar<TFrmVenda_EPharmaWeb>([this](TFrmVenda_EPharmaWeb& f) {
        EXPECT_EQ(f.Caption(), "ePharma [Administrativo]");
        EXPECT_EQ(f.Notebook1->ActivePage(), "ADM");
        EXPECT_FALSE(f.btnOK->Visible());
        ModalTeste::Clicar(*f.btnFechamentoEnviar);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"O fechamento foi concluído com sucesso!"});
        EXPECT_EQ(gravador.Ultima().largura, 350);
        gravador.Esquecer();
        // A good first line followed by one of another function: the closing must be refused
        // although its first line was accepted.
        plugin->Respostas["10"] = {{"<seq>10OK", "<seq>03OK"}};
        ModalTeste::Clicar(*f.btnFechamentoEnviar);
        EXPECT_EQ(gravador.Textos(),
                  std::vector<std::string>{"A Função do arquivo de resposta não confere com a da requisição!"});
        gravador.Esquecer();
        ModalTeste::Clicar(*f.btnTabelaDePrecosEnviar);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"A tabela de preços foi gravada com sucesso!"});
        EXPECT_TRUE(f.Enabled());
        ModalTeste::Clicar(*f.btnAdmSair);
    });
    dm->Adm_Abrir(&dono);
    // Proves that the screen did open and the script ran; otherwise its checks would be skipped
    // without a failure.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    ASSERT_EQ(plugin->DaFuncao("10").size(), 2u);
    // The first four characters are the sequence, which changes with each request; the rest is
    // fixed.
    EXPECT_EQ(plugin->DaFuncao("10")[0][0].substr(4), "1020");
    EXPECT_TRUE(fs::exists(CaminhoReal(TDmEPharmaWeb::Pasta() + "\\TabelaPreços.txt")));
}

} // namespace epharma_teste
