/*
 * Exercises the issue of an NF-e for a product return, from the layout question through the item
 * tax codes to the whole run on the return screen. The first test calls static functions with a
 * scripted question box and needs no database; the others share a fixture that seeds a sale and
 * its return, then drives the modal screen against a local fake authority. Each screen test queues
 * the answers and the authority's replies first, acts inside the modal callback, and checks
 * database rows, recorded boxes, requests and PDFs after the screen closes. A recurring check is
 * the number generator: it must advance once for an issued document and stay at zero when the
 * issue is refused.
 */
#include "estoque/NFeDaLoja01DeTeste.h"
#include "estoque/RegistroEstoque.h"
#include "estoque/uDevolucaoDeProdutosNFe.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "estoque/uPesquisaDeDevolucao.h"
#include "estoque/uTransferenciaDeProdutosNFe.h"
#include "estado/Sessao.h"
#include "nfe/PedidoNFeDeTeste.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmCancelaNotas.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "core/bibliotecaForms.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace uDevolucaoDeProdutosNFe_teste {

using namespace estoque;

// ---------------------------------------------------------------- the layout questions

// Answers the layout question with a fixed button and the confirmation with a fixed yes or no.
class PerguntasRoteiro : public core::TPerguntas {
public:
    // Returned by Personalizada alone, while sim answers the three confirmation overrides. Keeping
    // them apart lets a case show which kind of question decided the result.
    core::TMyButtons botao = core::tmbCancel;
    bool sim = true;
    // Holds the text of each box in the order shown, whichever override received it, so a test can
    // count the boxes as well as compare their wording.
    std::vector<std::string> perguntas;
    void Informacao(const std::string& t, core::TCaixa) override { perguntas.push_back(t); }
    void Advertencia(const std::string& t, core::TCaixa) override { perguntas.push_back(t); }
    void Erro(const std::string& t, core::TCaixa) override { perguntas.push_back(t); }
    bool Confirmacao(const std::string& t, core::TCaixa) override
    {
        perguntas.push_back(t);
        return sim;
    }
    bool ConfirmacaoBase(const std::string& t, bool, bool, core::TCaixa) override
    {
        perguntas.push_back(t);
        return sim;
    }
    bool ConfirmacaoImpresso(const std::string& t, core::TCaixa) override
    {
        perguntas.push_back(t);
        return sim;
    }
    core::TMyButtons Personalizada(core::TDovrMsgDlgType, const std::string& t, core::TMyButtons padrao,
                                   const core::TDynamicMyButtons&, const core::TDynamicStringArray& legendas,
                                   core::TCaixa caixa) override
    {
        // These checks run inside the override, so a changed default button, caption list or box
        // width fails at the moment the question is asked. The captions must match in order as
        // well as in text.
        EXPECT_EQ(padrao, core::tmbCancel);
        EXPECT_EQ(legendas, (core::TDynamicStringArray{"Com&pactada", "&A4", "&Cancelar"}));
        EXPECT_EQ(caixa.Largura, 400);
        perguntas.push_back(t);
        return botao;
    }
};

// With no coupon printer the issue asks a plain yes or no and the DANFE asks nothing; with one,
// both ask the three-button layout question. A case runs both functions on the same answers.
TEST(DevolucaoNFe_EscolheImpressao, SemImpressoraDeCupomSoConfirmaEmA4ComElaTresBotoes)
{
    const int driveAntes = shell::vCfg_NFePrint_Drive;
    const struct {
        const char* caso;
        int drive;
        core::TMyButtons botao;
        bool sim;
        // Each pair is the returned "go on" flag followed by the compact flag left in the output
        // argument. For "compactada" both are true; for "cancelar" both are false, so a refusal
        // also has to leave the compact flag off.
        bool nfe, nfeCompactada;      // EscolheImpressaoNFe
        bool danfe, danfeCompactada;  // EscolheImpressaoDanfe
        size_t perguntasDanfe;
    } casos[] = {
        {"sem impressora, sim", 0, core::tmbCancel, true, true, false, true, false, 0},
        {"sem impressora, não", 0, core::tmbCancel, false, false, false, true, false, 0},
        {"compactada", 1, core::tmbSim, false, true, true, true, true, 1},
        {"A4", 1, core::tmbNao, false, true, false, true, false, 1},
        {"cancelar", 1, core::tmbCancel, true, false, false, false, false, 1},
        {"outra resposta: A4", 1, core::tmbOk, false, true, false, true, false, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_NFePrint_Drive = c.drive;
        PerguntasRoteiro p;
        p.botao = c.botao;
        p.sim = c.sim;
        // Starts as the opposite of the expected value, so the check below passes only if the
        // function really writes its output argument, even when it returns false.
        bool compactada = !c.nfeCompactada;
        EXPECT_EQ(TDevolucaoDeProdutosNFe::EscolheImpressaoNFe(p, compactada), c.nfe);
        EXPECT_EQ(compactada, c.nfeCompactada);
        // Fatal on purpose: the next line reads the first element, which would not exist had
        // nothing been asked.
        ASSERT_EQ(p.perguntas.size(), 1u);
        EXPECT_EQ(p.perguntas[0], c.drive == 0 ? cMsgTransfNFeConfirmar : cMsgDevNFeImpressao);
        // Emptied so that the count at the end belongs to the DANFE call alone. In "sem
        // impressora, não" that count is 0 and the result is still true, because no question was
        // there to receive the no.
        p.perguntas.clear();
        compactada = !c.danfeCompactada;
        EXPECT_EQ(TDevolucaoDeProdutosNFe::EscolheImpressaoDanfe(p, compactada), c.danfe);
        EXPECT_EQ(compactada, c.danfeCompactada);
        EXPECT_EQ(p.perguntas.size(), c.perguntasDanfe);
    }
    // The drive is a process-wide setting, so the value found at the start is put back for the
    // tests that follow.
    shell::vCfg_NFePrint_Drive = driveAntes;
}

// ---------------------------------------------------------------- the return's NF-e on its screen

constexpr const char* cVenda = "0100000501";
// The SQL texts in this fixture and its tests repeat these two numbers as literals, so a change
// here has to be made there too.
constexpr const char* cDevolucao = "0100000502";

// Store 01 (São Paulo, Simples Nacional, its A1 certificate) sold 2 pens and a notebook to João (CPF, São Paulo)
// with an authorised NF-e; return 0100000502 brings them all back (30.00, CFOP 1202) with store credit. The
// authority on loopback, DANFEs as PDF files of the test, the station at store 01.
class NFeDaDevolucao : public estoque_teste::NFeDaLoja01 {
protected:
    // The previous drive is saved before it is set to 0, which makes the plain confirmation the
    // default question for the screen tests. The rows are written only after the base set-up and
    // the store preparation have run.
    void SetUp() override
    {
        ItensNFe::SetUp();
        shell::vLojaPar_ReducaoDeBaseDeCalculo[1] = false;
        driveAntes = shell::vCfg_NFePrint_Drive;
        shell::vCfg_NFePrint_Drive = 0;
        Loja01_Preparar();
        // The entries without the sale's key are wrapped in std::string because a braced list in a
        // range-for needs one single element type. The return's header is inserted without number
        // or key, which is what lets its NF-e be issued, and its available credit starts at 0.00
        // so that the later 30.00 can only come from the issue.
        for (const std::string& sql : {
                 std::string("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')"),
                 std::string("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) "
                             "values (5, 'frmCancelaNotas', 'S', 'S', 'S', 'S', 'S')"),
                 std::string("update PROD01 set SIT_TRIB = '040' where CODPROD = '00001'"),
                 std::string("update PROD01 set SIT_TRIB = '030' where CODPROD = '00002'"),
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, BRUTO, NUMNOTA, NFE_CHAVE, "
                 "PEDIDOIMP) values ('0100000501', '1', '2026-03-10', '2026-03-10 08:00:00', '01', '000002', 30, "
                 "'000401', '" + chaveVenda + "', '55')",
                 "insert into NOTA01 (PEDIDO, NUMERO, MODELO, CFOP, CHAVE, DATA, HORA) values ('0100000501', "
                 "'000401', '55', '5102', '" + chaveVenda + "', '2026-03-10', '10:00')",
                 std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, BRUTO, PEDIDOORIGEM, "
                             "OBS, OPERADOR) values ('0100000502', '5', '2026-03-14', '2026-03-14 08:00:00', '01', "
                             "'000002', 30, '0100000501', 'TROCA', '5')"),
                 std::string("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100000502', 'TROCA', "
                             "'CREDITODISPONIVEL', '0.00')"),
             })
            Escrever(sql);
        // The last two arguments extend the column list and the value list, so they must stay in
        // step with each other. Two at 10 plus one at 10 gives the 30 stored as BRUTO in both
        // headers.
        ItemN(cVenda, "01", "1", 1, "00001", "001", "2", "10", ", CFOP", ", '5102'");
        ItemN(cVenda, "01", "1", 2, "00002", "001", "1", "10", ", CFOP", ", '5102'");
        ItemN(cDevolucao, "01", "5", 1, "00001", "001", "2", "10", ", CFOP, DTA_PED", ", '1202', '2026-03-14'");
        ItemN(cDevolucao, "01", "5", 2, "00002", "001", "1", "10", ", CFOP, DTA_PED", ", '1202', '2026-03-14'");
    }
    void TearDown() override
    {
        // NaTela creates the screen only while this pointer is null, so it is deleted and cleared
        // here; otherwise the next test would start on a form left by this one. It goes before the
        // store set-up is undone.
        if (frmDevolucaoDeProdutos) {
            delete frmDevolucaoDeProdutos;
            frmDevolucaoDeProdutos = nullptr;
        }
        Loja01_Desfazer();
        shell::vCfg_NFePrint_Drive = driveAntes;
        ItensNFe::TearDown();
    }
    // The return screen with the return opened; acao plays the user, then the screen is closed.
    void NaTela(const std::function<void(TfrmDevolucaoDeProdutos&)>& acao)
    {
        // The callback is registered before the screen is shown, because MostraModal does not
        // return until the screen closes. That also keeps the captured references valid while the
        // callback runs. Setting ModalResult is what ends the modal run.
        ModalTeste::Registrar<TfrmDevolucaoDeProdutos>([&](TfrmDevolucaoDeProdutos& f) {
            ASSERT_TRUE(f.AbreDevolucao(cDevolucao));
            acao(f);
            f.ModalResult(mrCancel);
        });
        core::Form_CriarSeNil(frmDevolucaoDeProdutos, 3);
        core::MostraModal(nullptr, frmDevolucaoDeProdutos, false);
        // A callback still waiting here would mean that a window never opened and its checks never
        // ran, so leftovers count as a failure.
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // A step of 0 reads the Firebird generator without advancing it, so the test can look at the
    // last number drawn without using one up.
    std::string Gerador() { return Ler("select gen_id(GEN_NOTA01, 0) from RDB$DATABASE"); }
    std::vector<std::string> Pdfs()
    {
        std::vector<std::string> r;
        // With the error code form, a folder that does not exist yet gives an empty list instead
        // of an exception. Directory order is unspecified, hence the sort before returning.
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(Temporaria() + "/impressoes", ec);
             !ec && it != std::filesystem::directory_iterator(); ++it)
            r.push_back(it->path().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // The model flags of the NF-e service are both on outside an issue or a reprint.
    bool ModelosLivres() const { return host->parResolver55 && host->parResolver65; }

    // Built once and used in the sale's header, in its NOTA01 row and in the expected refNFe, so
    // the reference check compares against the very key that was seeded. As a member initialiser
    // it is ready before SetUp runs.
    const std::string chaveVenda = nfe_teste::Chave("3526031234567800019555001000000401");
    int driveAntes = 0;
};

TEST_F(NFeDaDevolucao, CstDoItem)
{
    // A row gives the tax regime, the base reduction switch, the product's code and the customer
    // facts, then the code expected for the item. Under regime 3 the result keeps three digits;
    // under regime 1 it is a four-digit one.
    const struct {
        int regime;
        bool reducao;
        const char* sitTrib;
        const char* ufCliente;
        const char* grupo;
        const char* cnpj;
        const char* esperado;
    } casos[] = {
        // Base reduction on: only a fully taxed code takes it; ST, exemption and no taxation keep theirs.
        {3, true, "000", "SP", "", "", "020"},
        {3, true, "100", "SP", "", "", "120"},
        {3, true, "020", "SP", "", "", "020"},
        {3, true, "010", "SP", "", "", "010"},
        {3, true, "040", "SP", "", "", "040"},
        {3, true, "041", "SP", "", "", "041"},
        {3, true, "060", "SP", "", "", "060"},
        // Without it a reduced code is a full one again.
        {3, false, "020", "SP", "", "", "000"},
        {3, false, "000", "SP", "", "", "000"},
        // The imported origin "100" sold inside the state; outside it stays; other codes outside become "000"
        // unless exempt.
        {3, false, "100", "SP", "", "", "000"},
        {3, false, "100", "RJ", "", "", "100"},
        {3, false, "060", "RJ", "", "", "000"},
        {3, false, "040", "RJ", "", "", "040"},
        // Simples Nacional: CSOSN codes, "0202" as "0101" to a person, a builder or a customer without CNPJ in
        // the state.
        {1, false, "000", "SP", "", "11444777000161", "0101"},
        {1, true, "000", "SP", "", "11444777000161", "0101"},
        {1, false, "040", "SP", "", "11444777000161", "0102"},
        {1, false, "030", "SP", "", "11444777000161", "0202"},
        {1, false, "030", "SP", "", "", "0101"},
        {1, false, "030", "SP", "CONSTRUTORA", "11444777000161", "0101"},
        {1, false, "030", "RJ", "", "", "0202"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.regime) + (c.reducao ? " com redução " : " ") + c.sitTrib + " " + c.ufCliente +
                     " " + c.grupo);
        // Both settings are global arrays indexed by store number, and CstDoItem receives only the
        // code and the facts, so they must be set before each call. For example, regime 3 with
        // reduction turns "100" into "120": the origin digit stays and 00 becomes 20.
        shell::vLojaPar_RegimeTributario[1] = c.regime;
        shell::vLojaPar_ReducaoDeBaseDeCalculo[1] = c.reducao;
        const TDevolucaoNFeCstFatos f{"01", "SP", c.ufCliente, c.grupo, c.cnpj};
        EXPECT_EQ(TDevolucaoDeProdutosNFe::CstDoItem(c.sitTrib, f), c.esperado);
    }
    // The company ZKX's Simples store writes "0102", unless its name holds "ZOFRE".
    const std::string perfil = estado::empresa.vEmpresaIni, nome = shell::vEmpresa;
    estado::empresa.vEmpresaIni = "ZKX";
    // Set again so that this part does not depend on whichever row happens to be last in the table
    // above.
    shell::vLojaPar_RegimeTributario[1] = 1;
    shell::vLojaPar_ReducaoDeBaseDeCalculo[1] = false;
    // The same facts as the table row that gives "0202" for "030". Any difference in the two
    // results below therefore comes from the company profile and name alone.
    const TDevolucaoNFeCstFatos f{"01", "SP", "SP", "", "11444777000161"};
    shell::vEmpresa = "LOJAS DO CENTRO";
    EXPECT_EQ(TDevolucaoDeProdutosNFe::CstDoItem("030", f), "0102");
    shell::vEmpresa = "ZOFRE COMERCIO";
    EXPECT_EQ(TDevolucaoDeProdutosNFe::CstDoItem("030", f), "0202");
    // Profile and company name are globals shared with other tests, so both go back to the values
    // saved before the change.
    estado::empresa.vEmpresaIni = perfil;
    shell::vEmpresa = nome;
}

TEST_F(NFeDaDevolucao, EmitidaReimpressaECancelavel)
{
    autoridade.ResponderAutorizacao(100);
    gravador.Responder(core::tmbSim);
    // Declared outside the callback because the screen is already closed when the database is
    // compared with the number it showed.
    std::string numNota;
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        ASSERT_TRUE(f.TbNFe->Visible() && f.TbNFe->Enabled());
        EXPECT_FALSE(f.btnRecibo->Visible());
        EXPECT_FALSE(f.TbNFeImprimirDanfe->Enabled());
        // Offered whenever the store uses NF-e, also before the return has one.
        EXPECT_TRUE(f.TbNFeCancela->Visible() && f.TbNFeCancela->Enabled());
        ModalTeste::Clicar(*f.TbNFe);
        EXPECT_TRUE(f.Enabled());
        EXPECT_TRUE(ModelosLivres());
        // Reopened with its number and key, locked, its DANFE offered again.
        numNota = f.dbNumNota->Text();
        // The generator starts at 0 in this fixture, so the first number drawn is 1, shown padded
        // to six digits.
        EXPECT_EQ(numNota, "000001");
        EXPECT_EQ(f.dbChaveNFe->Text().size(), 44u);
        EXPECT_TRUE(f.dbChaveNFe->Visible());
        EXPECT_FALSE(f.TbNFe->Visible());
        EXPECT_FALSE(f.TbAlterar->Enabled() || f.TbExcluir->Enabled() || f.tbItens->Enabled());
        ASSERT_TRUE(f.TbNFeImprimirDanfe->Enabled());
        // The preview opens inside the click that follows, so its script has to be registered
        // first. Pressing print there produces the second of the two PDFs counted at the end.
        ModalTeste::Registrar<TQRStandardPreview>([](TQRStandardPreview& p) {
            p.btnImprimir->Click();
            p.btnFechar->Click();
        });
        ModalTeste::Clicar(*f.TbNFeImprimirDanfe);
        EXPECT_TRUE(ModelosLivres());
        // The return's own type, "5", must reach the cancellation window as its filter. The window
        // is left with mrCancel, so the document is still authorised when the rows are checked
        // below.
        ModalTeste::Registrar<nfe::TfrmCancelaNotas>([](nfe::TfrmCancelaNotas& c) {
            EXPECT_EQ(c.vSelTipo, "5");
            EXPECT_TRUE(c.vSelSoNFe);
            c.ModalResult(mrCancel);
        });
        ModalTeste::Clicar(*f.TbNFeCancela);
    });
    // Exactly one box over the issue, the reprint and the visit to the cancellation window: with
    // drive 0 the reprint asks nothing.
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cMsgTransfNFeConfirmar});
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    // One number, one document: the return's entry NF-e referring to the sale's, with each item's code written.
    EXPECT_EQ(Gerador(), "1");
    const std::string chave = Ler("select NFE_CHAVE from PEDI01 where PEDIDO = '0100000502'");
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(Ler("select NUMNOTA from PEDI01 where PEDIDO = '0100000502'"), numNota);
    EXPECT_EQ(Ler("select count(*) from NOTA01 where PEDIDO = '0100000502'"), "1");
    EXPECT_EQ(Ler("select NUMERO, MODELO, CHAVE, XMLSTATUS from NOTA01 where PEDIDO = '0100000502'"),
              "000001|55|" + chave + "|100 - Autorizado o uso da NF-e");
    // Product 00001 has code 040, which gives "0102" in this Simples store. Product 00002 has 030,
    // which would give "0202", but the customer is a person in the same state without a CNPJ, so
    // it becomes "0101".
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(),
                           "select CODPROD, CST from MOVI01 where PEDIDO = '0100000502' order by CODPROD"),
              (std::vector<std::string>{"00001|0102", "00002|0101"}));
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0100000502'");
    // An empty string is the validator's success result; otherwise the text it returns appears in
    // the failure message.
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    // In the NF-e layout tpNF 0 marks an entry and finNFe 4 a return of goods. The total is 2 x 10
    // + 1 x 10 = 30.00.
    for (const std::string& trecho : {std::string("<tpNF>0</tpNF>"), std::string("<finNFe>4</finNFe>"),
                                      "<refNFe>" + chaveVenda + "</refNFe>", std::string("<CFOP>1202</CFOP>"),
                                      std::string("<CPF>12345678909</CPF>"), std::string("<vNF>30.00</vNF>")})
        EXPECT_NE(xml.find(trecho), std::string::npos) << trecho;
    // The credit settled with the return's total before the issue.
    EXPECT_EQ(Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100000502' and CAMPO = 'CREDITODISPONIVEL'"),
              "30.00");
    // The send's DANFE and the reprint, both of this document.
    const auto pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 2u);
    for (const std::string& arquivo : pdfs) {
        LeitorPdf pdf(arquivo);
        ASSERT_TRUE(pdf.Valido()) << arquivo;
        // The DANFE prints the number with nine digits in groups of three, so 000001 on the screen
        // is 000.000.001 here.
        EXPECT_NE(pdf.Texto().find("Nº 000.000.001"), std::string::npos) << pdf.Texto();
        EXPECT_NE(pdf.Texto().find("ENTRADA"), std::string::npos);
    }
}

TEST_F(NFeDaDevolucao, RespostaPerdidaConsultadaAntesDeMostrarNuncaOutroNumero)
{
    // The lot reached the authority, its answer did not: the key's query finds it authorised.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.ResponderConsulta(100);
    gravador.Responder(core::tmbSim);
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNFe);
        EXPECT_EQ(f.dbChaveNFe->Text().size(), 44u);
        EXPECT_TRUE(f.TbNFeImprimirDanfe->Enabled());
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cMsgTransfNFeConfirmar});
        // Pressed again (the button is gone): refused, no second number.
        gravador.Esquecer();
        // The handler is called directly because the button is no longer visible. The recorded
        // boxes were forgotten just before, so the list holds only what this second press shows.
        f.TbNFeClick(f.TbNFe);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cMsgNota01ExisteNota});
        EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
        EXPECT_TRUE(f.Enabled());
    });
    // Still 1 after two presses: the second is refused before a number is drawn.
    EXPECT_EQ(Gerador(), "1");
    EXPECT_EQ(Ler("select count(*) from NOTA01 where PEDIDO = '0100000502'"), "1");
    // The protocol the query found is kept at once, with the document.
    EXPECT_EQ(Ler("select XMLSTATUS from NOTA01 where PEDIDO = '0100000502'"), "100 - Autorizado o uso da NF-e");
    EXPECT_NE(Ler("select XMLDEST from NOTA01 where PEDIDO = '0100000502'").find("<cStat>100</cStat>"),
              std::string::npos);
    const auto consultas = autoridade.Pedidos();
    // The request list also holds the key's query, so only the authorisation path is counted. One
    // means that the lost answer led to a query and not to a second sending.
    EXPECT_EQ(std::count_if(consultas.begin(), consultas.end(),
                            [](const AutoridadeFiscalFalsa::Pedido& p) {
                                return p.caminho == AutoridadeFiscalFalsa::cAutorizacao;
                            }),
              1);
}

TEST_F(NFeDaDevolucao, NotaJaExistenteRecusaEReabre)
{
    // A document numbered before whose number never reached the header (a crash after the row was written).
    Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CFOP, DATA, HORA) values ('0100000502', '000001', '55', "
             "'1202', '2026-03-14', '10:00')");
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        // The button is still offered because the header carries no number; the existing row is
        // found only when the issue is attempted.
        ASSERT_TRUE(f.TbNFe->Visible());
        ModalTeste::Clicar(*f.TbNFe);
        EXPECT_TRUE(f.Enabled());
        EXPECT_TRUE(f.DevolucaoMostrada());
        EXPECT_EQ(f.Cabecalho().Pedido, cDevolucao);
    });
    ASSERT_EQ(gravador.Textos(), std::vector<std::string>{cMsgNota01ExisteNota});
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
    // The seeded row used a literal number, so the generator is untouched and 0 proves that the
    // refusal came before any number was drawn.
    EXPECT_EQ(Gerador(), "0");
    // The sale's row from the set-up and the one inserted above; the refused attempt added none.
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "2");
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_TRUE(ModelosLivres());
}

// Each refusal before the note number: told, nothing numbered, written or sent, the screen back as it was.
TEST_F(NFeDaDevolucao, RecusasAntesDoNumero)
{
    const struct {
        const char* caso;
        // preparar breaks one condition and queues any answer needed; desfazer repairs the data.
        // The cases share one database and one screen object, so an unrepaired row would make the
        // next case fail for the wrong reason.
        std::function<void()> preparar, desfazer;
        std::string texto;  // the last box, from its beginning
        bool peloBotao;     // the button is offered; else the handler is called as a stale click would
    } casos[] = {
        {"estação de outra loja", [] { shell::vCfg_LOJA = "02"; }, [] {}, cMsgTransfNFeOutraLoja, true},
        {"produto sem NCM", [this] { Escrever("update PROD01 set NCM = null where CODPROD = '00002'"); },
         [this] { Escrever("update PROD01 set NCM = '48202000' where CODPROD = '00002'"); },
         "Deve preencher o NCM dos produtos seguir: \r\n\r\n00002", true},
        {"cadastro do cliente incompleto",
         [this] {
             Escrever("update CLIE01 set BAIRRO = null where CODCLIE = '000002'");
             // The yes lets the run go past a question, unlike the two cases above, which queue no
             // answer. Only the last box is compared, so an earlier one does not disturb the
             // check.
             gravador.Responder(core::tmbSim);
         },
         [this] { Escrever("update CLIE01 set BAIRRO = 'MOOCA' where CODCLIE = '000002'"); },
         "O cadastro de cliente \"000002\" falta corrigir:", true},
        {"não confirmada", [this] { gravador.Responder(core::tmbNao); }, [] {}, cMsgTransfNFeConfirmar, true},
        {"leiaute cancelado",
         [this] {
             // A drive other than 0 replaces the plain confirmation with the layout question, and
             // Cancel there must stop the issue just as No does in the case above.
             shell::vCfg_NFePrint_Drive = 1;
             gravador.Responder(core::tmbCancel);
         },
         [] {},
         cMsgDevNFeImpressao, true},
        {"pedido de origem em branco",
         [this] { Escrever("update PEDI01 set PEDIDOORIGEM = null where PEDIDO = '0100000502'"); },
         [this] { Escrever("update PEDI01 set PEDIDOORIGEM = '0100000501' where PEDIDO = '0100000502'"); },
         cMsgDevNFeSemPedidoOrigem, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Reset before preparar, which may override them. This is why the cases that change only
        // the station's store or the drive have an empty desfazer.
        shell::vCfg_LOJA = "01";
        shell::vCfg_NFePrint_Drive = 0;
        gravador.Esquecer();
        c.preparar();
        NaTela([&](TfrmDevolucaoDeProdutos& f) {
            if (c.peloBotao) {
                ASSERT_TRUE(f.TbNFe->Visible());
                ModalTeste::Clicar(*f.TbNFe);
                // Visible and enabled again after the refusal, so the user can correct the cause
                // and retry on the same screen.
                EXPECT_TRUE(f.TbNFe->Visible() && f.TbNFe->Enabled());
            } else {
                f.TbNFeClick(f.TbNFe);
            }
            EXPECT_TRUE(f.Enabled());
            EXPECT_TRUE(f.DevolucaoMostrada());
        });
        ASSERT_FALSE(gravador.Caixas().empty());
        EXPECT_EQ(gravador.Ultima().texto.substr(0, c.texto.size()), c.texto);
        EXPECT_EQ(Gerador(), "0");
        EXPECT_EQ(Ler("select count(*) from NOTA01 where PEDIDO = '0100000502'"), "0");
        // Nulls become empty strings, so a bare "|" shows that neither number nor key was written,
        // whether the columns are null or blank.
        EXPECT_EQ(Ler("select coalesce(NUMNOTA, '') || '|' || coalesce(NFE_CHAVE, '') from PEDI01 where PEDIDO = "
                      "'0100000502'"),
                  "|");
        EXPECT_TRUE(autoridade.Pedidos().empty());
        EXPECT_TRUE(ModelosLivres());
        // Runs after the checks and after the screen has closed, so the database was still in its
        // broken state while the refusal was being verified.
        c.desfazer();
    }
}

} // namespace uDevolucaoDeProdutosNFe_teste
