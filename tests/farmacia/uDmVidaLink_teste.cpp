#include "apoio/GravadorMensagens.h"
#include "fakes/ClienteVidalinkFalso.h"
#include "core/bibliotecaFormsDialogs.h"
#include "farmacia/uDmVidaLink.h"
#include "farmacia/uFrmVendas_Vidalink.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "ArquivoDeTeste.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>

// Named: the test programs are built in one unit with the other files' unnamed namespaces.
namespace teste_vidalink {

using namespace farmacia;
namespace fs = std::filesystem;
using Cliente = ClienteVidalinkFalso;

const char* const cPasta = "C:\\Vidalink";
// Demo products: 00010/001 and 00013/001 by their barcodes.
const char* const cEanCamisa = "7891000000106";
const char* const cEanCafe = "7891000000304";

// An item's amounts in cents: PMC 89.90, sale 80, cash 70, on account 60, subsidy 15, refund 10, the two rates
// 25% and 12.5%.
const char* const cValores = "0008990" "0008000" "0007000" "0006000" "0001500" "0001000" "02500" "01250";

Currency Dinheiro(const char* s)
{
    return Currency::Ler(s);
}

// A pharmacy station of the demo store 01 on a fiscal printer (the emulator, number 3), the module with its
// counter on the real database, and the client answering in its folders.
class Vidalink : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        shell::vCfg_VidalinkDiretorio = cPasta;
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vCfg_COPIAS_TEF = 1;
        fiscal::vEcf_NumEcf = "3";
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
        biblioteca.reset(NovoForm<fiscal::TFBibliotecaEcf>(nullptr));
        fiscal::FBibliotecaEcf = biblioteca.get();
        cliente = std::make_unique<Cliente>(relogio, cPasta);
    }
    void TearDown() override
    {
        relogio.AoDormir = nullptr;
        cliente.reset();
        vl.reset();
        biblioteca.reset();
        fiscal::DmEcf = nullptr;
        fiscal::vEcf_NumEcf.clear();
        ecf.reset();
        Application->Reiniciar();
        ComOsMestresDaDemo::TearDown();
    }
    TIBCQuery& query() { return shell::DMMaster->Consulta; }
    std::string Seq() const { return Cliente::Quatro(ecf->vGera_SeqEcf_IncId); }
    // A query answer's item line: barcode, quantity and the eight amounts in cents.
    static std::string ItemLinha(const std::string& pEan, const char* pQt, const char* pValores)
    {
        return Cliente::Largura(pEan, 13) + pQt + pValores;
    }
    // The screen's next show: the number typed and Enter.
    void Digitar(const std::string& pNumero)
    {
        ModalTeste::Registrar<TFrmVendas_Vidalink>([pNumero](TFrmVendas_Vidalink& f) {
            f.EdtNumAuroricacao->SetFocus();
            f.EdtNumAuroricacao->Digitar(pNumero);
            f.EdtNumAuroricacao->PressionarTecla(VK_RETURN, {}, u'\r');
        });
    }
    bool Consultar()
    {
        cliente->Itens = {ItemLinha(cEanCamisa, "02", cValores),
                          ItemLinha(cEanCafe, "01", "0002190" "0002000" "0001500" "0001400" "0000500" "0000000" "00000" "00000")};
        return vl->Consulta(query(), "123456789012");
    }

    std::unique_ptr<fiscal::TDmEcf> ecf;
    std::unique_ptr<fiscal::TFBibliotecaEcf> biblioteca;
    EstacaoComEcf estacao;
    ModalTeste::Escopo modais;
    TForm dono{nullptr};
    std::unique_ptr<TDmVidaLink> vl = std::make_unique<TDmVidaLink>(nullptr);
    std::unique_ptr<Cliente> cliente;
};

// The screen over the sales screen: the client tested first, the number typed queried; the answer's header with
// an accented name read at its byte positions, the items as the store's products with their amounts.
TEST_F(Vidalink, ConsultaPelaTelaTrazOsItensAutorizados)
{
    cliente->Itens = {ItemLinha(cEanCamisa, "02", cValores)};
    Digitar("1234");
    ASSERT_TRUE(vl->AbrirConsulta(&dono, query()));
    ASSERT_EQ(cliente->Pedidos("11").size(), 1u);
    ASSERT_EQ(cliente->Pedidos("12").size(), 1u);
    EXPECT_EQ(cliente->Pedidos("12")[0], std::vector<std::string>{Seq() + "12000000001234"});
    EXPECT_EQ(cliente->UltimoBruto(), Seq() + "12000000001234");  // no line end after the last line
    EXPECT_EQ(std::stoi(cliente->Pedidos("11")[0][0].substr(0, 4)) + 1, std::stoi(Seq()));

    EXPECT_TRUE(vl->ConsultaFeita(false));
    TClientDataSet& c = vl->CdsConsulta;
    EXPECT_EQ(vl->CdsConsultaAutorizao().AsString(), "123456789012");
    EXPECT_EQ(c.FieldByName("ConveneadoNome").AsString(), "JOSÉ DA SILVA");
    EXPECT_EQ(vl->CdsConsultaTipoAutorizacao().AsString(), "1");
    EXPECT_EQ(c.FieldByName("ConvenioCpnj").AsString(), "12345678000190");
    EXPECT_TRUE(c.FieldByName("Resposta").AsBoolean());

    TClientDataSet& it = vl->CdsConsultaItem;
    ASSERT_EQ(it.RecordCount(), 1);
    it.First();
    EXPECT_EQ(it.FieldByName("CodProd").AsString(), "00010");
    EXPECT_EQ(it.FieldByName("Numero").AsString(), "001");
    EXPECT_EQ(it.FieldByName("QTAutorizada").AsInteger(), 2);
    const std::pair<const char*, const char*> valores[] = {
        {"Pmc", "89,9"},      {"PrecoDeVenda", "80"}, {"PrecoClienteAVista", "70"}, {"PrecoClienteAReceber", "60"},
        {"Subsidio", "15"},   {"Reembolso", "10"},    {"PercDescontoReposicao", "25"},
        {"PercComissaoVidalinkReposicao", "12,5"}};
    for (const auto& [campo, valor] : valores)
        EXPECT_EQ(it.FieldByName(campo).AsCurrency(), Dinheiro(valor)) << campo;
    EXPECT_TRUE(dono.Enabled());
    EXPECT_FALSE(core::Aguarde_Aberto());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(FrmVendas_Vidalink, nullptr);
}

// The screen keeps a number it cannot query with its message; Cancel ends without a query.
TEST_F(Vidalink, TelaRecusaNumeroVazioOuComLetras)
{
    ModalTeste::Registrar<TFrmVendas_Vidalink>([this](TFrmVendas_Vidalink& f) {
        const struct {
            const char *texto, *mensagem;
        } casos[] = {{"", "O numero da autorização deve ser preenchido!!"},
                     {"   ", "O numero da autorização deve ser preenchido!!"},
                     {"12A4", "O numero da autorização deve ser preenchido somente com número!"}};
        for (const auto& c : casos) {
            gravador.Esquecer();
            f.EdtNumAuroricacao->Text(c.texto);
            f.BtnOk->Click();
            EXPECT_EQ(f.ModalResult(), mrNone) << c.texto;
            EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem}) << c.texto;
        }
        f.EdtNumAuroricacao->Text("");
        f.EdtNumAuroricacao->SetFocus();
        f.EdtNumAuroricacao->Digitar("9a-8 7");  // only digits get in
        EXPECT_EQ(f.EdtNumAuroricacao->Text(), "987");
        f.BtnCancelar->Click();
    });
    EXPECT_FALSE(vl->AbrirConsulta(&dono, query()));
    EXPECT_TRUE(cliente->Pedidos("12").empty());
    EXPECT_TRUE(dono.Enabled());

    std::string comEspacos = " 12 34 ";
    EXPECT_EQ(VidaLink_AutorizacaoConferir(comEspacos), "");
    EXPECT_EQ(comEspacos, "1234");
}

// A refused or missing answer ends the query with its message before any item is read, and the module is as at
// the start of a sale; a barcode the store does not know refuses the whole answer.
TEST_F(Vidalink, RespostaRecusadaNaoTrazItens)
{
    const struct {
        Cliente::TModo modo;
        const char* mensagem;
    } casos[] = {{Cliente::OutraSequencia, "O Sequencia da resposta não é igual ao enviado para o Vidalink!"},
                 {Cliente::Erro, "CARTAO BLOQUEADO"},
                 {Cliente::Calar, "Arquivo de resposta não foi encontrado!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        gravador.Esquecer();
        cliente->Modo["12"] = c.modo;
        EXPECT_FALSE(Consultar());
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem});
        EXPECT_FALSE(vl->ConsultaFeita(false));
        EXPECT_TRUE(vl->CdsConsultaItem.IsEmpty());
        EXPECT_FALSE(core::Aguarde_Aberto());
    }
    cliente->Modo["12"] = Cliente::Erro;
    cliente->Mensagem = "";
    gravador.Esquecer();
    EXPECT_FALSE(Consultar());
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Ocorreu um erro!"});

    cliente->Modo.clear();
    gravador.Esquecer();
    cliente->Itens = {ItemLinha(cEanCamisa, "01", ""), ItemLinha("7890000000001", "01", "")};
    EXPECT_FALSE(vl->Consulta(query(), "1"));
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"O código de barras \"7890000000001\" não foi encontrado,\r\nverifique!"});
    EXPECT_FALSE(vl->ConsultaFeita(false));
    EXPECT_TRUE(vl->CdsConsultaItem.IsEmpty());
    for (TVidaLinkNameFile f : {VlTesteDeAtividade, VlConsulta, VlVenda})
        for (TVidaLinkPathType p : {VlPathPrincipal, VlPathEnvio, VlPathResposta})
            EXPECT_FALSE(fs::exists(CaminhoReal(TDmVidaLink::Arquivo(p, f))));
}

// Numbers beyond four digits go out as their last four and the answer's four digits match them.
TEST_F(Vidalink, SequenciaAcimaDe9999UsaOsQuatroUltimosDigitos)
{
    ASSERT_TRUE(vl->TesteDeAtividade());
    mestre->Escrever("update GERA_SEQECF set SEQUENCIAL = 12344 where MODULO = 'VIDALINK'");
    ASSERT_TRUE(vl->TesteDeAtividade());
    EXPECT_EQ(ecf->vGera_SeqEcf_IncId, 12345);
    EXPECT_EQ(cliente->Pedidos("11").back(), std::vector<std::string>{"234511"});
    const std::pair<int, const char*> casos[] = {{0, "0000"}, {7, "0007"}, {9999, "9999"}, {10000, "0000"},
                                                 {123456, "3456"}};
    for (const auto& [n, texto] : casos)
        EXPECT_EQ(VidaLink_Sequencia(n), texto) << n;
}

// A request that cannot be written fails the step with its message; the program goes on.
TEST_F(Vidalink, RequisicaoQueNaoPodeSerGravadaFalhaComMensagem)
{
    Arquivo_Gravar("C:\\Bloqueio", "um arquivo no lugar da pasta");
    shell::vCfg_VidalinkDiretorio = "C:\\Bloqueio\\Vidalink";
    EXPECT_FALSE(vl->TesteDeAtividade());
    ASSERT_EQ(gravador.Textos().size(), 1u);
    EXPECT_EQ(gravador.Textos()[0].rfind("Falha ao gravar \"TesteDeAtividade.txt\".", 0), 0u) << gravador.Textos()[0];
    EXPECT_FALSE(core::Aguarde_Aberto());

    // Without the folder's setting nothing is written anywhere.
    shell::vCfg_VidalinkDiretorio = "";
    gravador.Esquecer();
    EXPECT_FALSE(vl->TesteDeAtividade());
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"É necessário configurar \"Pasta de comunicação de "
                                                          "arquivos\",\n\rConfigure o Mervan.Config!"});
}

// The sale: its header with the printer's number, the coupon and the query's authorisation, one line per item
// with the barcode in 13 and the quantity in 2; the receipt text cut at "@", an empty piece kept as a blank, and
// printed as a management report.
TEST_F(Vidalink, VendaEnviaOsItensEImprimeOComprovante)
{
    EXPECT_TRUE(vl->Venda(&dono, query(), "123"));  // no query: nothing sent
    EXPECT_TRUE(cliente->Pedidos("13").empty());
    ASSERT_TRUE(Consultar());
    vl->IniciarVenda();
    ASSERT_TRUE(vl->VendaItem_Add(&dono, "00010", "001", "78912345", 2.9, Dinheiro("89,9"), Dinheiro("80"),
                                  Dinheiro("70"), Dinheiro("60"), Dinheiro("15"), Dinheiro("10"), Currency(),
                                  Currency()));
    ASSERT_TRUE(vl->VendaItem_Add(&dono, "00013", "001", "12345678", 1, Dinheiro("21,9"), Dinheiro("20"),
                                  Dinheiro("15"), Dinheiro("14"), Dinheiro("5"), Currency(), Currency(), Currency()));
    EXPECT_EQ(vl->getVendaSoma_PrecoConvVidalink(), Dinheiro("189"));  // 2x60 + 14 + 2x15 + 5 + 2x10

    ASSERT_TRUE(vl->Venda(&dono, query(), "123"));
    ASSERT_EQ(cliente->Pedidos("13").size(), 1u);
    EXPECT_EQ(cliente->Pedidos("13")[0],
              (std::vector<std::string>{Seq() + "13" + "0003" + "000123" + "123456789012", "000007891234502",
                                        "000001234567801"}));
    EXPECT_EQ(vl->CdsVenda.FieldByName("Nsu").AsString(), "000000004711");
    std::vector<std::string> cupom;
    for (vl->CdsVendaCupom.First(); !vl->CdsVendaCupom.Eof(); vl->CdsVendaCupom.Next())
        cupom.push_back(vl->CdsVendaCupom.FieldByName("Linha").AsString());
    EXPECT_EQ(cupom, (std::vector<std::string>{"VIDALINK", "COMPROVANTE", " ", "NSU 4711"}));

    EXPECT_TRUE(vl->VendaPrintCupom(&dono));
    ASSERT_FALSE(estacao.ecf.Relatorio().empty());
    EXPECT_EQ(estacao.ecf.Relatorio()[0], "VIDALINK\r\nCOMPROVANTE\r\n \r\nNSU 4711");
    EXPECT_TRUE(dono.Enabled());

    // A refused sale starts the module again: the next sale runs without the program.
    cliente->Modo["13"] = Cliente::Erro;
    gravador.Esquecer();
    EXPECT_FALSE(vl->Venda(&dono, query(), "124"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"CARTAO BLOQUEADO"});
    EXPECT_FALSE(vl->ConsultaFeita(false));
}

// What the station must know before the sale is sent: each said, nothing sent.
TEST_F(Vidalink, VendaConfereCupomCaixaEImpressora)
{
    const struct {
        bool nfce;
        int caixa;
        const char *numEcf, *cupom, *mensagem;
    } casos[] = {
        {false, 0, "3", "12A", "Numero de cupom \"12A\" não é válido!"},
        {true, -1, "3", "55", "O Numero do caixa não foi preenchido no Mervan Config,\r\ninforme a equipe técnica!"},
        {false, 0, "", "55",
         "Não foi possível recuperar informações da ECF,\r\nreinicie o sistema\r\ncaso o problema persista "
         "informe a equipe técnica!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        ASSERT_TRUE(Consultar());
        shell::vCfg_NFCe = c.nfce;
        shell::vCfg_Caixa_Num = c.caixa;
        fiscal::vEcf_NumEcf = c.numEcf;
        gravador.Esquecer();
        EXPECT_FALSE(vl->Venda(&dono, query(), c.cupom));
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem});
    }
    EXPECT_TRUE(cliente->Pedidos("13").empty());

    // On an NFC-e station the cash-desk number of the settings goes in the header.
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_NFCe = true;
    shell::vCfg_Caixa_Num = 12;
    ASSERT_TRUE(Consultar());
    ASSERT_TRUE(vl->Venda(&dono, query(), "987"));
    EXPECT_EQ(cliente->Pedidos("13")[0][0].substr(6, 10), "0012000987");
}

// The reconciliation file: its name checked in the order given, its header and detail records read at their
// positions (the authorisation 26-37 and the coupon 28-33 overlap), other records skipped.
TEST_F(Vidalink, ConciliacaoLeONomeEOsRegistros)
{
    const struct {
        const char *nome, *mensagem;
    } nomes[] = {{"XX261230.001", "O nome do arquivo não possui o prefixo da sigla \"MV\"!"},
                 {"MV2612AB.001", "O nome do arquivo não possui o dia!"},
                 {"MV26AB30.001", "O nome do arquivo não possui o mês!"},
                 {"MVAB1230.001", "O nome do arquivo não possui o ano!"},
                 {"MV261230.TXT", "Extensão do arquivo deverá corresponder uma cadeia de caracteres numéricos!"}};
    for (const auto& n : nomes) {
        gravador.Esquecer();
        EXPECT_FALSE(vl->ReceberConciliacao(std::string("C:\\Conciliacao\\") + n.nome)) << n.nome;
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{n.mensagem}) << n.nome;
    }

    // The detail record by its positions; the coupon and the convenant's CNPJ lie inside the authorisation's.
    std::string detalhe(198, ' ');
    const auto por = [&detalhe](size_t p, const std::string& t) { detalhe.replace(p - 1, t.size(), t); };
    por(1, "10");
    por(3, "20261229");
    por(11, "123456780001901");
    por(26, "AB");
    por(28, "123456");
    por(34, "12345678000190");
    por(48, "PLANO001");
    por(56, "7891000000106");
    por(69, "000000002");
    por(78, "0000000008990");
    por(91, "0000000007000");
    por(104, "0000000001990");
    por(117, "SN");
    por(119, "0000000001000");
    por(132, "01250");
    por(137, "00300");
    por(142, "0000000000150");
    por(155, "L");
    por(156, "270105");
    por(164, "SOLICITACAO00001");
    por(180, "AUTORIZACAOFP000001");
    Arquivo_Gravar("C:\\Conciliacao\\MV261230.001", "09" "20261230" "000003" "000002" "000017\r\n" + detalhe +
                                                        "\r\n99FIM\r\n");
    ASSERT_TRUE(vl->ReceberConciliacao("C:\\Conciliacao\\MV261230.001"));
    ASSERT_EQ(vl->CdsConciliacao.RecordCount(), 1);
    EXPECT_EQ(vl->CdsConciliacao.FieldByName("DataArquivo").AsDateTime(), EncodeDate(2026, 12, 30));
    EXPECT_EQ(vl->CdsConciliacao.FieldByName("QtdReg").AsInteger(), 3);
    EXPECT_EQ(vl->CdsConciliacao.FieldByName("NumSequencial").AsInteger(), 17);
    ASSERT_EQ(vl->CdsConciliacaoDetalhe.RecordCount(), 1);
    TClientDataSet& d = vl->CdsConciliacaoDetalhe;
    const std::pair<const char*, const char*> textos[] = {
        {"CnpjLoja", "123456780001901"}, {"Autorizacao", "AB1234561234"}, {"NumeroCupom", "123456"},
        {"CnpjConvenio", "12345678000190"}, {"CodConvenenio", "PLANO001"}, {"Ean", "7891000000106"},
        {"TpPgSubsidio", "S"}, {"TpReembolso", "N"}, {"ListaVidalink", "L"}, {"SolicitacaoFP", "SOLICITACAO00001"},
        {"AutorizacaoFP", "AUTORIZACAOFP000001"}};
    for (const auto& [campo, valor] : textos)
        EXPECT_EQ(d.FieldByName(campo).AsString(), valor) << campo;
    const std::pair<const char*, const char*> valores[] = {
        {"Pmc", "89,9"}, {"PrecoCliente", "70"}, {"Subsidio", "19,9"}, {"Reembolso", "10"},
        {"PercReposicaoLab", "12,5"}, {"PercComisReposicao", "3"}, {"TaxaDeAdministracao", "1,5"}};
    for (const auto& [campo, valor] : valores)
        EXPECT_EQ(d.FieldByName(campo).AsCurrency(), Dinheiro(valor)) << campo;
    EXPECT_EQ(d.FieldByName("QtVendida").AsInteger(), 2);
    EXPECT_EQ(d.FieldByName("DataMov").AsDateTime(), EncodeDate(2026, 12, 29));
    EXPECT_EQ(d.FieldByName("DataDePagto").AsDateTime(), EncodeDate(2027, 1, 5));  // six digits: yymmdd

    // A file of another name empties what the last one left.
    EXPECT_FALSE(vl->ReceberConciliacao("C:\\Conciliacao\\MV261230.TXT"));
    EXPECT_TRUE(vl->CdsConciliacaoDetalhe.IsEmpty());
}

} // namespace teste_vidalink
