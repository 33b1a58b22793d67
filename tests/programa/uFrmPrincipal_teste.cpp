/*
 * Exercises the start-up, menus and main form of a store program by running the real forms against
 * a throwaway copy of the demo database, next to plain tests of the version text, the TEF message
 * and the menu rules. A start-up test first writes the station registry, queues the answers to
 * message boxes and registers handlers for modal forms, then calls Show, which runs the whole
 * start-up before it returns. Principal builds on Abertura with a logged-in manager, while
 * PrincipalServidor works against a real server that it stops and starts. The forms, session
 * values, clock and application object are globals, so what TearDown resets decides what the next
 * test inherits.
 */
#include "Estacao.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/ServidorDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaFormsDialogs.h"
#include "programa/ProgramaPrincipal.h"
#include "esquema/Esquema.h"
#include "fakes/GerenciadorTefFalso.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "pagamentos/TefDedicado.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "plataforma/windows/RelogioLocal.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "programa/uFrmLoginDeAcesso.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmProd01Avisos.h"
#include "programa/uFrmSplash.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRect>
#include <QRegularExpression>
#include <QUuid>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

namespace {

TEST(Versao_Texto, MaiorEMenorJuntosReleaseEBuildComZeros)
{
    // Major and minor are joined with nothing between them, release is padded to two digits and
    // build to three: 2, 6, 3, 1 gives "26", "03", "001". The second case shows that a two-digit
    // major is not cut and the minor is not padded.
    EXPECT_EQ(shell::Versao_Texto(2, 6, 3, 1), "26.03.001");
    EXPECT_EQ(shell::Versao_Texto(10, 2, 15, 7), "102.15.007");
}

TEST(Tef_MensagemCancelada, PartesPresentesUnidasPorRetorno)
{
    // The amount is given in cents, so 1050 reads "10,50", and the parts are joined by a lone \r,
    // not \r\n. Each part has its own line only when it holds something.
    EXPECT_EQ(pagamentos::Tef_MensagemCancelada("REDE X", "554433", 1050),
              "Cancelada a Transação:\rRede  : REDE X\rNSU   : 554433\rValor : R$ 10,50");
    // Without an NSU the heading says the last one was cancelled; no network, no value, no lines for them.
    EXPECT_EQ(pagamentos::Tef_MensagemCancelada("", "", 0), "A Última transação foi Cancelada:");
}

// A station and user for the visibility rules: every right and switch given by the test.
struct ContextoDeTeste {
    // Two separate sources of permission: `direitos` answers Direito and `acessos` answers Acesso.
    // A key must sit in the right set to count, and the lookup is exact, upper and lower case
    // included.
    std::set<std::string> direitos, acessos;
    bool gerente = true;
    // Records the keys asked through Acesso, in order and with repeats. Direito leaves no trace
    // here, so only Acesso lookups can be proved absent.
    std::vector<std::string> perguntados;

    // The returned context keeps lambdas that point at this object. It must not outlive the
    // object, and later changes to the sets or to `gerente` show at the next question without
    // building the context again.
    shell::TMenusContexto Contexto()
    {
        shell::TMenusContexto c;
        c.Direito = [this](const std::string& m) { return direitos.count(m) > 0; };
        c.Acesso = [this](const std::string& m) {
            perguntados.push_back(m);
            return acessos.count(m) > 0;
        };
        c.Gerente = [this] { return gerente; };
        return c;
    }
};

// These strings are lookup keys, not labels, so they must be spelled exactly as the menu rules ask
// for them, mixed "frm" and "Frm" prefixes included.
const std::set<std::string> kTodosOsDireitos = {
    "frmVendas", "frmConsultaPedidos", "frmCadastroDeDeposito", "frmCadastroDeClientesFidelidade",
    "FrmRelatorioDePontuacaoDeCliente", "FrmCadastroDeCirculaoDeClientes", "FechaCaixa",
    "RelatResumoDeVendasPorTipoDoc", "RelatMapaDeVendasPorVendedor", "RelatVendasCanceladas", "FrmLocacaoReserva",
    "FrmLocacaoLocacao", "FrmLocacaoDevolucao"};
// Keys answered through Acesso. "ManutecaoVendas" is also the module name that the Principal tests
// write to the MODULO table, so the spelling has to stay the same in both places.
const std::set<std::string> kTodosOsAcessos = {
    "frmVales", "Paga01DespesasDaLoja", "frmVendas_Conf", "frmDevolucaoDeProdutos", "RelatResumoDoDia",
    "frmTransferenciaDeProdutos", "frmEtiquetaDeCodigoDeBarras", "relatProdutosMaisVendidosPorFornecedor",
    "ManutecaoVendas"};

// Everything on: parameters, switches and rights.
shell::TMenusContexto TudoLigado(ContextoDeTeste& t)
{
    t.direitos = kTodosOsDireitos;
    t.acessos = kTodosOsAcessos;
    shell::TMenusContexto c = t.Contexto();
    // Off even in the "everything on" state, because the plate switch swaps two entries: with it
    // on, Menu_ConfernciadeVendasporplaca1 shows and Menu_ConfernciadeVendas1 hides. Both can
    // never be visible together.
    c.ConfPlacaVenda = false;
    c.PossuiIF = "S";
    c.TipoTef = 1;
    c.SAT = true;
    // Switches not named in this function, such as LojaFarmacia, NFCe, UsaBancoOffLine and
    // EmpresaIni, keep the context's defaults. A test that depends on one of them sets it itself.
    c.UsarCadVales = c.ConfTransf = c.ReservarFundoDeCaixa = c.Fidelidade = c.ControleDeComposicao =
        c.FrmLocacao = true;
    c.DevolucaoDeCliente = c.LojaNFe = true;
    return c;
}

TEST(Menus_Visibilidade, SemDireitoDeVendasNemCaixaNemFrente)
{
    ContextoDeTeste t;
    shell::TMenusContexto c = TudoLigado(t);
    const char* doCaixa[] = {"MenuFrenteDeCaixa", "BtnMenuFrenteDeCaixa", "MenuFundodeCaixa", "MenuSuprimento",
                             "MenuSangria", "MenuFechamentoCaixaporValores"};
    // The entries must be visible first. Without this half, the check after the right is taken
    // away would also pass for entries hidden for some other reason.
    for (const char* nome : doCaixa)
        EXPECT_TRUE(shell::Menus_Visibilidade(c).Visivel(nome)) << nome;
    // The right is taken from `t`, not from `c`: the context asks `t` again at each evaluation, so
    // the same `c` gives the new result.
    t.direitos.erase("frmVendas");
    const shell::TMenusVisiveis v = shell::Menus_Visibilidade(c);
    for (const char* nome : doCaixa)
        EXPECT_FALSE(v.Visivel(nome)) << nome;
    EXPECT_TRUE(v.Visivel("Consultapedidos1"));  // other rights untouched
}

TEST(Menus_Visibilidade, PerfilQwkSemProdutosNemResumosDeVendas)
{
    ContextoDeTeste t;
    shell::TMenusContexto c = TudoLigado(t);
    // Rights and switches stay on, so whatever is hidden below is hidden by the profile alone.
    c.EmpresaIni = "QWK";
    const shell::TMenusVisiveis v = shell::Menus_Visibilidade(c);
    for (const char* nome : {"pRODUTOS1", "EtiquetasdeCdigodeBarras1", "Imp40colunas1", "EtiquetadeGndola1",
                             "produtosmaisvendidosporfornecedor1", "MenuCargaBalanca", "mnuVendasCanceladas",
                             "Resumododiaporoperador1", "MensalNormal1", "otaisporloja1", "MapadeVendasStotais1"})
        EXPECT_FALSE(v.Visivel(nome)) << nome;
    EXPECT_TRUE(v.Visivel("itemMenuRelatorioDoCaixa"));  // the cash report is not a sales summary
    // The database is not asked for what the profile hides anyway.
    for (const char* m : {"frmEtiquetaDeCodigoDeBarras", "relatProdutosMaisVendidosPorFornecedor"})
        EXPECT_EQ(std::count(t.perguntados.begin(), t.perguntados.end(), m), 0) << m;
}

TEST(Menus_Visibilidade, RegrasDeCadaEntrada)
{
    using Ajuste = void (*)(shell::TMenusContexto&, ContextoDeTeste&);
    // Each row starts from everything on, makes one adjustment and looks at one entry. Ajuste is a
    // plain function pointer, so the lambdas can't capture anything; they get both the context and
    // its source, because some rows change a parameter and others a right.
    const struct {
        const char* caso;
        Ajuste ajuste;
        const char* nome;
        bool visivel;
    } casos[] = {
        {"tudo ligado", [](shell::TMenusContexto&, ContextoDeTeste&) {}, "MenuVales", true},
        {"sem vales", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsarCadVales = false; },
         "Menu_LimitesSaldosDeVendedores", false},
        {"off-line remoto", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsaBancoOffLine = true; },
         "MenuDespesas", false},
        {"off-line remoto", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsaBancoOffLine = true; },
         "Resumo_do_dia", false},
        {"off-line remoto", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsaBancoOffLine = true; },
         "ransferncia1", true},
        {"off-line local",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsaBancoOffLine = c.LocalServer = true; },
         "ransferncia1", false},
        {"off-line local",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsaBancoOffLine = c.LocalServer = true; },
         "Consultaprodutovendido1", false},
        {"off-line local",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.UsaBancoOffLine = c.LocalServer = true; },
         "MenuDespesas", true},
        {"placa", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.ConfPlacaVenda = true; },
         "Menu_ConfernciadeVendasporplaca1", true},
        {"placa", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.ConfPlacaVenda = true; },
         "Menu_ConfernciadeVendas1", false},
        {"sem placa", [](shell::TMenusContexto&, ContextoDeTeste&) {}, "Menu_ConfernciadeVendas1", true},
        {"nunca", [](shell::TMenusContexto&, ContextoDeTeste&) {}, "MenuVendaManual", false},
        {"nunca", [](shell::TMenusContexto&, ContextoDeTeste&) {}, "BtnMenuVendaManual", false},
        {"nunca", [](shell::TMenusContexto&, ContextoDeTeste&) {}, "Resumodirio1", false},
        {"nunca", [](shell::TMenusContexto&, ContextoDeTeste&) {}, "MenuCartaoLoja", false},
        {"consignado fora da farmácia",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.LojaEncomendas = true; }, "BtnMenuFrenteDeCaixa_Consig",
         true},
        {"consignado na farmácia",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.LojaEncomendas = c.LojaFarmacia = true; },
         "BtnMenuFrenteDeCaixa_Consig", false},
        {"convênio na farmácia com impressora",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.LojaFarmacia = true; }, "BtnMenuFrenteDeCaixaConvenio",
         true},
        {"convênio sem impressora nem NFC-e",
         [](shell::TMenusContexto& c, ContextoDeTeste&) {
             // In the pharmacy the agreement button needs a printer or NFC-e. "N" with NFC-e off
             // leaves neither, so it hides.
             c.LojaFarmacia = true;
             c.PossuiIF = "N";
         },
         "BtnMenuFrenteDeCaixaConvenio", false},
        {"convênio com NFC-e",
         [](shell::TMenusContexto& c, ContextoDeTeste&) {
             // The other half of the same rule: with the printer setting empty, NFC-e alone is
             // enough to show the button.
             c.LojaFarmacia = c.NFCe = true;
             c.PossuiIF = "";
         },
         "BtnMenuFrenteDeCaixaConvenio", true},
        {"impressora vazia", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.PossuiIF = ""; }, "MenuFiscal", false},
        {"TEF 0", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.TipoTef = 0; }, "ADM_TEF", true},
        {"TEF 2", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.TipoTef = 2; }, "ADM_TEF", false},
        {"não gerente", [](shell::TMenusContexto&, ContextoDeTeste& t) { t.gerente = false; }, "otaisporloja1", false},
        {"não gerente", [](shell::TMenusContexto&, ContextoDeTeste& t) { t.gerente = false; },
         "itemMenuRelatorioDoCaixa", true},
        {"fecha dia sem reservar",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.ReservarFundoDeCaixa = false; }, "Resumo_do_dia", false},
        {"fecha dia KZQ",
         [](shell::TMenusContexto& c, ContextoDeTeste&) {
             // The reserve switch off normally hides this entry, as the row before shows; the
             // "KZQ" profile shows it all the same.
             c.ReservarFundoDeCaixa = false;
             c.EmpresaIni = "KZQ";
         },
         "Resumo_do_dia", true},
        {"fidelidade desligada", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.Fidelidade = false; },
         "MenuFidelidade", false},
        {"NFe só com NFC-e",
         [](shell::TMenusContexto& c, ContextoDeTeste&) {
             // Either switch opens the NFe functions. TudoLigado sets LojaNFe, so it has to be
             // turned off here for the row to prove that NFCe suffices.
             c.LojaNFe = false;
             c.NFCe = true;
         },
         "MenuFuncoesAdministrativasParaNFe", true},
        {"confirmar transferência sem o parâmetro",
         [](shell::TMenusContexto& c, ContextoDeTeste&) { c.ConfTransf = false; }, "Controledetransferncias1", false},
        {"locação só com entregas",
         [](shell::TMenusContexto&, ContextoDeTeste& t) {
             // Only FrmLocacaoLocacao is left of the three rental rights, and the rental menu
             // still shows: a single right is enough for it, although Bevel1 in the next row goes
             // with the reservation right.
             t.direitos.erase("FrmLocacaoReserva");
             t.direitos.erase("FrmLocacaoDevolucao");
         },
         "MenuLocacao", true},
        {"locação sem reserva",
         [](shell::TMenusContexto&, ContextoDeTeste& t) { t.direitos.erase("FrmLocacaoReserva"); }, "Bevel1", false},
        {"locação sem o parâmetro", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.FrmLocacao = false; },
         "MenuLocacao", false},
        {"balança na auto escola", [](shell::TMenusContexto& c, ContextoDeTeste&) { c.TpNegAutoEscola = true; },
         "MenuCargaBalanca", false},
        {"separador sem pré-venda nem reserva",
         [](shell::TMenusContexto&, ContextoDeTeste& t) { t.direitos.erase("FrmLocacaoReserva"); }, "Bevel3", false},
        {"separador com a pré-venda",
         [](shell::TMenusContexto& c, ContextoDeTeste& t) {
             // Without the reservation right the separator was hidden in the row above; a visible
             // pre-sale brings it back, so it depends on either neighbour.
             t.direitos.erase("FrmLocacaoReserva");
             c.PedidoDeVendaVisivel = true;
         },
         "Bevel3", true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.caso) + " / " + k.nome);
        ContextoDeTeste t;
        shell::TMenusContexto c = TudoLigado(t);
        // May run after `c` was built even when it changes `t`, because the context reads the
        // rights through `t`.
        k.ajuste(c, t);
        EXPECT_EQ(shell::Menus_Visibilidade(c).Visivel(k.nome), k.visivel);
        // Starts at the opposite of the expected value, so the check below passes only if
        // Menus_Regra really writes its result. For "MenuVales", expected true, it goes in as
        // false.
        bool visivel = !k.visivel;
        // The return value says whether the entry has a rule at all; the visibility itself comes
        // back through the last argument. For an entry without a rule the call returns false, as
        // checked after the loop.
        ASSERT_TRUE(shell::Menus_Regra(c, k.nome, visivel));
        EXPECT_EQ(visivel, k.visivel);
    }
    ContextoDeTeste t;
    bool visivel = false;
    EXPECT_FALSE(shell::Menus_Regra(t.Contexto(), "ListadePresente1", visivel));  // keeps its design-time state
}

TEST(Menus_Visibilidade, LegendaDoFechaDia)
{
    ContextoDeTeste t;
    shell::TMenusContexto c = TudoLigado(t);
    EXPECT_EQ(shell::Menus_Visibilidade(c).LegendaFechaDia, "Reservar o \"Fundo de Caixa\" para o dia seguinte");
    // The profile wins over the parameter: ReservarFundoDeCaixa is still on from TudoLigado, yet
    // the caption changes.
    c.EmpresaIni = "KZQ";
    EXPECT_EQ(shell::Menus_Visibilidade(c).LegendaFechaDia, "Fecha dia");
    // The profile is cleared before the parameter is turned off, so that the last caption can come
    // only from the parameter.
    c.EmpresaIni.clear();
    c.ReservarFundoDeCaixa = false;
    EXPECT_EQ(shell::Menus_Visibilidade(c).LegendaFechaDia, "Fecha dia");
}

// The start-up of a station of the demo store on a copy of the demo database, as the program runs it.
class Abertura : public AmbienteWindows {
protected:
    // One demo database serves a whole suite and SetUp copies its file for each test, so rows
    // written by one test don't reach the next. Principal inherits this pair and therefore gets a
    // demo database of its own.
    static void SetUpTestSuite() { demo = BancoDeTeste::NovoComDemo(); }
    static void TearDownTestSuite() { demo.reset(); }

    void SetUp() override
    {
        pasta = Temporaria() + "/Dados";
        std::filesystem::create_directories(pasta);
        // The program opens <folder>/MERVAN.GDB by itself: a copy of its own, never shared with the fixture.
        demo->Conexao().Disconnect();
        // The connection is closed beforehand so that the file is not in use while it is copied.
        // Without an overwrite option copy_file throws when the target exists, so whoever calls
        // SetUp twice in one folder must remove the old copy first.
        std::filesystem::copy_file(demo->Caminho(), pasta + "/MERVAN.GDB");
        // Makes the start-up load the station settings again from the registry. PrincipalServidor
        // does the opposite: it supplies a configuration by hand and marks it as loaded.
        shell::vCfgCarregada = false;
        // The data modules exist before the main form and are deleted after it, because the form
        // works through these globals.
        shell::DMMaster = NovoForm<shell::TDMMaster>(nullptr);
        shell::DmMasterFireDAC = NovoForm<shell::TDmMasterFireDAC>(nullptr);
        shell::FBibliotecaAuditoria = NovoForm<shell::TFBibliotecaAuditoria>(nullptr);
        form = NovoForm<shell::TfrmPrincipal>(nullptr);
        shell::frmPrincipal = form;
        // Kept so that TearDown can put the former main form back.
        antes = Application->MainForm();
        Application->MainForm(form);
        // The notice board opens at the first activation: the user leaves it at once.
        ModalTeste::RegistrarSempre<shell::TFrmProd01Avisos>([](shell::TFrmProd01Avisos& f) {
            // Clicks at most twice and stops as soon as the board has a result or is no longer
            // visible, so the handler neither clicks a closed form nor loops forever.
            for (int vez = 0; vez < 2 && f.ModalResult() == mrNone && f.Visible(); ++vez)
                ModalTeste::Clicar(*f.btnSair);
        });
    }

    // Must cope with two endings: a main form that is still there, and one that was closed during
    // the test and is waiting to free itself. It also runs in the middle of a test, where the
    // failure cases call it by hand between two start-ups.
    void TearDown() override
    {
        // The global decides, not the `form` member: once the main form has closed, the global is
        // null while `form` may still hold the old address.
        if (shell::frmPrincipal)
            delete shell::frmPrincipal;
        else
            Application->ProcessMessages();  // the closed form frees itself
        Application->MainForm(antes);
        delete shell::FBibliotecaAuditoria;
        delete shell::DmMasterFireDAC;
        delete shell::DMMaster;
        shell::DMMaster = nullptr;
        shell::vCfgCarregada = false;
        shell::vCfg_UsaBancoOffLine = false;
        // Many tests end with the application terminated while others check that it is not, so the
        // application object has to start afresh for the next one.
        Application->Reiniciar();
        // The clock that a test installs is a local of its body, so its address must not be
        // carried into the next test. The adjuster below is dropped for the same reason: its
        // lambda refers to a local vector.
        Relogio::Definir(nullptr);
        RelogioLocal_DefinirAjustador({});
        shell::vCodUsr = 0;
        shell::vNomeUsr.clear();
        // ProgramaPrincipal_HouveFalhaNoInicio would otherwise still report the failure of an
        // earlier start-up, and the cancelled-login test expects false.
        shell::ProgramaPrincipal_LimparFalhaNoInicio();
    }

    void EstacaoGravar() { Estacao_GravarPadrao(pasta, "01"); }

    // The user of the demo who logs in on the login form.
    static void LoginDoGerente()
    {
        // The login opens inside Show, so this has to be registered before it. The handler takes
        // the place of typing a name and password: it sets the user globals itself and closes the
        // form with mrOk.
        ModalTeste::Registrar<shell::TfrmLoginDeAcesso>([](shell::TfrmLoginDeAcesso& f) {
            // When the login opens, the business date is already settled and shown on it, since
            // the date check comes first.
            EXPECT_EQ(f.DataHoje->Date(), shell::vDataHoje);
            shell::vCodUsr = 1;
            shell::vNomeUsr = "GERENTE";
            shell::frmPrincipal->V_OPERADOR = 1;
            f.ModalResult(mrOk);
        });
    }

    // Turns the start-up log into a list of step names: "Login : 09:05:07" becomes "Login". The
    // times differ at each run, so only the names and their order can be compared.
    std::vector<std::string> Passos() const
    {
        std::vector<std::string> r;
        const QRegularExpression linha("^(.+) : \\d\\d:\\d\\d:\\d\\d$");
        for (int i = 0; i < form->MemoLog->Lines().Count(); ++i) {
            const auto m = linha.match(QString::fromStdString(form->MemoLog->Lines()[i]));
            // A line of another shape is kept with a "?" in front instead of being dropped, so a
            // comparison with the expected steps fails and shows the line.
            r.push_back(m.hasMatch() ? m.captured(1).toStdString() : "?" + form->MemoLog->Lines()[i]);
        }
        return r;
    }

    // Only the exit button is left to the user.
    void EsperarSoSair()
    {
        // This flag also keeps FormActivate from opening the notice board, so flag and stripped
        // menu have to go together.
        EXPECT_FALSE(form->vSisPodeAbrir);
        EXPECT_TRUE(form->BtnSair->Visible());
        EXPECT_FALSE(form->TbPedidoDeVenda->Visible());
        EXPECT_FALSE(form->BtnMenuFrenteDeCaixaConvenio->Visible());
        EXPECT_FALSE(form->Panel2->Visible());
        EXPECT_FALSE(form->AtualizarPrograma1->Visible());
        EXPECT_FALSE(form->Bevel1->Visible());
    }

    // Uses a connection of its own, so it works before Show, when the program has not connected
    // yet, and lets a test place rows that the start-up will read.
    void Escrever(const std::string& sql)
    {
        TIBCConnection c;
        esquema::Banco_Conectar(c, pasta + "/MERVAN.GDB", {"SYSDBA", ""});
        TIBCQuery q(c);
        q.SQL(sql);
        q.ExecSQL();
        c.Disconnect();
    }

    // A file of the work root (Windows path) with these lines.
    static void Arquivo(const std::string& caminho, const std::string& texto)
    {
        const std::filesystem::path real = CaminhoReal(caminho);
        std::filesystem::create_directories(real.parent_path());
        // An existing file is replaced. The stream is a temporary, closed at the end of this
        // statement, so the text is on disk before the program looks for it.
        std::ofstream(real) << texto;
    }
    static bool Existe(const std::string& caminho) { return std::filesystem::exists(CaminhoReal(caminho)); }

    // These values first, the demo's defaults for the rest.
    void EstacaoEscrever(const std::function<void(TRegistry&)>& valores, const EstacaoDemo& demo = {})
    {
        TRegistry reg;
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
        // the other helpers here that use ASSERT.
        ASSERT_TRUE(reg.OpenKey(shell::kChaveEstacao, true));
        valores(reg);
        // The defaults come second and fill in what `valores` left out, so a preset value stays. A
        // test that wants to spoil a default works the other way round and changes it after
        // EstacaoGravar.
        reg.CloseKey();
        Estacao_GravarPadrao(pasta, "01", demo);
    }
    // A station that drives a fiscal printer, with the file-exchange TEF of "C:\Tef_Dial".
    void EstacaoComImpressoraETef()
    {
        EstacaoEscrever([](TRegistry& reg) {
            reg.WriteString("POSSUI_IF", "S");
            reg.WriteInteger("IF", 1);  // a model the layer drives (0 and 2 are refused), on its port
            reg.WriteInteger("COM", 1);
            reg.WriteInteger("TIPO_TEF", 0);
        });
    }
    // The manager's own exchange folders, with an acknowledgement left from before: the check must not take it.
    static void GerenciadorAtivo()
    {
        // Without the exchange folders the start-up stops with the notice that the manager is not
        // active, which is what the test without them checks.
        std::filesystem::create_directories(CaminhoReal("C:\\Tef_Dial\\REQ"));
        Arquivo("C:\\Tef_Dial\\RESP\\IntPos.Sts", "");
    }

    // A value of the copy the program works on, read on a connection of its own.
    std::string Ler(const std::string& sql)
    {
        // Reads from outside the program's own connection, so it sees only what was committed, and
        // it still works after the main form has closed and disconnected.
        TIBCConnection c;
        esquema::Banco_Conectar(c, pasta + "/MERVAN.GDB", {"SYSDBA", ""});
        TIBCQuery q(c);
        q.SQL(sql);
        q.Open();
        // First column of the first row. "<nada>" tells an empty result from a row whose value is
        // empty.
        const std::string v = q.Eof() ? "<nada>" : q.Fields(0).AsString();
        q.Close();
        c.Disconnect();
        return v;
    }

    // Shared by Abertura and the classes derived from it. That works because the suites run one
    // after the other, each filling it at its start and releasing it at its end.
    static inline std::unique_ptr<BancoDeTeste> demo;
    ModalTeste::Escopo modais;
    std::string pasta;
    // Not an owner. The main form frees itself after closing, and from then on this address must
    // not be used; shell::frmPrincipal tells whether the form still exists.
    shell::TfrmPrincipal* form = nullptr;
    TForm* antes = nullptr;
};

// The order matters: configuration and parameters come before the login, store data after it. A
// printer station goes on to "If", and to "If TEF" when the TEF recovery runs.
const std::vector<std::string> kPassosDeUmaEstacaoSemImpressora = {
    "MervanConfig", "Tela",  "Loja", "Parametros Gerais", "Mais parametros", "Login",
    "Adquirente",   "Cidade", "Trib.Aprox.", "CFOP",     "Nat.Operações",   "Senha nível"};

TEST_F(Abertura, ChegaAoLoginRegistraCadaPassoEFicaPronta)
{
    EstacaoGravar();
    // Has to be written before Show, because the start-up copies the store's name into the label.
    // The "&" is there to test the caption.
    Escrever("update PARAM01 set EMPRESA = 'LOJAS & FILHOS LTDA'");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);  // today's date
    LoginDoGerente();
    // The whole start-up happens inside this call: date question, login, remaining steps and the
    // first activation with the notice board. When it returns, the final state can be checked.
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(Passos(), kPassosDeUmaEstacaoSemImpressora);
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"A data de hoje é \"" + core::Data_Texto(Date()) + "\"?"});
    // Order of opening: the notice board comes with the first activation, so after the login and
    // not before it.
    EXPECT_EQ(ModalTeste::Mostrados(),
              (std::vector<std::string>{"shell::TfrmLoginDeAcesso", "shell::TFrmProd01Avisos"}));
    EXPECT_EQ(shell::frmSplash, nullptr);
    EXPECT_EQ(shell::frmLoginDeAcesso, nullptr);
    ASSERT_NE(core::frmAguarde, nullptr);
    EXPECT_FALSE(core::frmAguarde->Visible());  // reset and closed at the start

    // What the start-up set from the demo store.
    EXPECT_EQ(form->V_LOJA, "01");
    EXPECT_EQ(form->V_LojaDeposito, "01");
    EXPECT_EQ(form->V_AREA, "001");
    EXPECT_EQ(form->vEmpresaIni, "LOJ");
    // The "&" doubled only so that the label shows it once.
    EXPECT_EQ(form->Lbl_Empresa->Caption(), "LOJAS && FILHOS LTDA");
    EXPECT_EQ(static_cast<QLabel*>(form->Lbl_Empresa->Widget())->text().toStdString(), "LOJAS & FILHOS LTDA");
    EXPECT_EQ(form->Lbl_Filial->Caption(), "LOJA 01 - CENTRO");
    // The business date has no time part: it equals its own whole number of days.
    EXPECT_EQ(shell::vDataHoje, std::floor(shell::vDataHoje));
    // A file name added to the program's folder names a file in that folder.
    EXPECT_EQ(CaminhoReal(shell::vPastaPrograma + "Caldrivo.ECF"),
              QCoreApplication::applicationDirPath().toStdString() + "/Caldrivo.ECF");
    EXPECT_TRUE(form->Timer_PingTime->Enabled());
    EXPECT_TRUE(form->FrmProd01Avisos_Aberto);  // the first activation follows the start
    EXPECT_TRUE(form->img_btnWhatsApp->Visible());  // no WhatsApp gateway: the support button shows
    // The default rows are there for every demo user.
    EXPECT_EQ(Ler("select count(*) from MODULO where MODULO = 'frmBoleto'"), Ler("select count(*) from USUARIO"));
    // Counts the stores that lack a 'CL' row instead of those that have one, so 0 means that none
    // was missed, whatever the number of stores.
    EXPECT_EQ(Ler("select count(*) from LOJA01 l where not exists (select 1 from LOJA01_CC c where c.LOJA = l.CODLOJA "
                  "and c.BANCO = 'CL')"),
              "0");
    // The login row, open until the logout.
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'LOGIN' and NOME_CAMPO = 'ACESSO' "
                  "and NOME_CHAVEANDVALUE = '7KD' and COD_USR = 1 and VALOR_NOVO is null"),
              "1");

    // Closing records the logout in that row while the connection is still open, then disconnects.
    form->Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(shell::DMMaster->IBServer.Connected());
    // The closed form has already freed itself and cleared the global, so TearDown has no main
    // form to delete here.
    EXPECT_EQ(shell::frmPrincipal, nullptr);
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'LOGIN' and VALOR_NOVO is not null"), "1");
}

TEST_F(Abertura, SemConfiguracaoDaEstacaoTerminaEDeixaSoSair)
{
    GravadorMensagens gravador;
    // EstacaoGravar was not called, so the loader finds no station settings and the start-up ends
    // before its first logged step.
    form->Show();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(form->MemoLog->Lines().Count() == 0);  // not even the configuration's line
    EXPECT_EQ(gravador.Caixas().size(), 1u);           // the loader's own message
    EXPECT_TRUE(ModalTeste::Mostrados().empty());       // no login
    EXPECT_TRUE(shell::ProgramaPrincipal_HouveFalhaNoInicio());
    EXPECT_EQ(shell::frmSplash, nullptr);
    EsperarSoSair();
}

// A station value of the wrong kind or a database file that does not open: one error box that says what and
// where, the program ends as a fault (exit code 1); no exception escapes to leave a main form with only "Sair".
TEST_F(Abertura, FalhaDaEstacaoOuDoBancoUmaMensagemEFimComFalha)
{
    const std::string conf = Registro_Arquivo(), banco = pasta + "/MERVAN.GDB";
    // Builds the action that spoils one registry value. It captures by copy because it runs later,
    // inside the loop, when these arguments are gone.
    auto valor = [](const char* nome, const std::string& texto) {
        return [=] {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(shell::kChaveEstacao, true));
            // An empty text means "delete the value", which is how the missing required value is
            // produced; an empty string can't be written this way.
            if (texto.empty())
                reg.DeleteValue(nome);
            else
                reg.WriteString(nome, texto);
        };
    };
    // The first four rows spoil the station settings, the last three the database file: removed,
    // cut to 0 bytes, or with its first 64 bytes overwritten. The in and out mode keeps the rest
    // of the file and its length.
    const struct {
        const char* caso;
        std::function<void()> estragar;
        // Only a part of the message, searched for anywhere in the text, so a row can give just
        // what sets its case apart.
        std::string diz;
    } casos[] = {
        {"Boolean talvez", valor("BancoEmbutido", "talvez"),
         "A configuração da estação \"" + conf + "\"\r\ntem um valor inválido em \"BancoEmbutido\": \"talvez\" não é "
         "um valor sim/não (1 ou 0)."},
        {"control bytes", valor("BancoEmbutido", "\x01\x1b"), "em \"BancoEmbutido\": \"\\x01\\x1B\" não é"},
        {"integer", valor("Caixa_Num", "um"), "em \"Caixa_Num\": \"um\" não é um número inteiro."},
        {"required missing", valor("CONSISTIR_ESTOQUE", ""),
         "A configuração da estação \"" + conf + "\"\r\nnão tem o valor \"CONSISTIR_ESTOQUE\", que é obrigatório."},
        {"no database", [&] { std::filesystem::remove(banco); }, "\"" + banco + "\" não pode ser aberto:\r\no arquivo não existe."},
        {"empty database", [&] { std::filesystem::resize_file(banco, 0); }, "\"" + banco + "\" está vazio ou incompleto"},
        {"not a database",
         [&] { std::fstream(banco, std::ios::in | std::ios::out | std::ios::binary) << std::string(64, 'x'); },
         "\"" + banco + "\" não é um banco de dados do sistema"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh start of its own: main form, data modules, database copy and station file.
        TearDown();
        // SetUp copies the database with a call that refuses an existing target, so the old copy
        // has to go first.
        std::filesystem::remove(banco);
        // The spoiled value would survive otherwise, since EstacaoGravar leaves values that are
        // already there.
        std::filesystem::remove(conf);
        // The framework has called SetUp before the loop and will call TearDown after it. Each
        // round therefore does the pair in reverse, TearDown and then SetUp, which keeps the calls
        // balanced.
        SetUp();
        EstacaoGravar();
        c.estragar();
        // New in each round, so that the first box belongs to this start-up and not to the one
        // before.
        GravadorMensagens gravador;
        form->Show();  // nothing escapes it
        EXPECT_TRUE(Application->Terminated());
        ASSERT_FALSE(gravador.Caixas().empty());
        EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
        EXPECT_NE(gravador.Caixas()[0].texto.find(c.diz), std::string::npos) << gravador.Caixas()[0].texto;
        EXPECT_TRUE(ModalTeste::Mostrados().empty());  // no login
        EXPECT_TRUE(shell::ProgramaPrincipal_HouveFalhaNoInicio());
        EsperarSoSair();
    }
}

TEST_F(Abertura, LoginCanceladoTermina)
{
    EstacaoGravar();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    ModalTeste::Registrar<shell::TfrmLoginDeAcesso>([](shell::TfrmLoginDeAcesso& f) {
        ModalTeste::Clicar(*f.btnCancelar);
    });
    form->Show();
    EXPECT_TRUE(Application->Terminated());
    // The step is logged although the login was cancelled, and nothing follows it: the steps that
    // come after the login did not run.
    EXPECT_EQ(Passos().back(), "Login");
    EXPECT_FALSE(shell::ProgramaPrincipal_HouveFalhaNoInicio());  // the user's choice: exit code 0
    EsperarSoSair();
}

TEST_F(Abertura, DataNegadaTerminaSemLogin)
{
    EstacaoGravar();
    GravadorMensagens gravador;
    // The date question comes before the login, so answering "no" ends the program with a single
    // box and no login form.
    gravador.Responder(core::tmbNao);
    form->Show();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());  // no login
    EsperarSoSair();
}

TEST_F(Abertura, DataDoComputadorDiferenteAjustaORelogioSemPerguntar)
{
    EstacaoGravar();
    // A computer date that can't match the server's, with a plain hour, so that day and time of
    // day can be checked apart further down.
    RelogioDeTeste relogio(EncodeDate(2001, 2, 3) + EncodeTime(10, 0, 0));
    Relogio::Definir(&relogio);
    std::vector<TDateTime> ajustes;
    // Replaces the call that would set the machine's real clock. It only notes the requested
    // moment and reports success.
    RelogioLocal_DefinirAjustador([&](TDateTime m) {
        ajustes.push_back(m);
        return true;
    });
    GravadorMensagens gravador;
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the message holds the server's date,
    // which changes from day to day.
    EXPECT_EQ(gravador.Caixas()[0].texto.rfind("A data do computador \"03/02/2001\" não confere\r\n"
                                              "com a data do servidor \"",
                                              0),
              0u);
    ASSERT_EQ(ajustes.size(), 1u);
    EXPECT_EQ(std::floor(ajustes[0]), shell::vDataServidor);      // the server's day
    // A TimeTime fraction of 10:00 is 10/24, about 0.416667 of a day; the tolerance of 1e-6 day is
    // less than a tenth of a second.
    EXPECT_NEAR(ajustes[0] - std::floor(ajustes[0]), 10.0 / 24, 1e-6);  // at the computer's time of day
}

TEST_F(Abertura, ChavesDaLojaEPreVendaForaDoBancoLocal)
{
    EstacaoGravar();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    ASSERT_TRUE(form->vSisPodeAbrir);
    for (const char* chave : {"frmEncomendas", "FrenteDeCaixa_DescontoNoItem"}) {
        TIBCQuery q(shell::DMMaster->IBServer);
        // Works whether or not the demo store already has a row for the key, so the test does not
        // depend on the demo's contents.
        q.SQL("update or insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', :M, 'S') "
              "matching (CODLOJA, MODULO)");
        q.ParamByName("M").AsString(chave);
        q.ExecSQL();
    }

    // The start-up had already applied the store's keys. They were changed afterwards, so only a
    // new call can bring them to the globals and the menus.
    form->ModulosLojaAplicar();
    EXPECT_TRUE(shell::vLojaMod_frmEncomendas);
    EXPECT_TRUE(form->Encomendasbalco2->Visible());
    EXPECT_TRUE(form->TbPedidoDeVenda->Visible());
    EXPECT_FALSE(form->Menu_Orcamento->Visible());
    EXPECT_TRUE(shell::vLojaMod_FrenteDeCaixa_DescontoNoItem);
    EXPECT_FALSE(shell::vLojaMod_SemDescontoNoItem);

    // Off-line mode on the head office's database: no pre-sale whatever the store says.
    shell::vCfg_UsaBancoOffLine = true;
    shell::vCfg_LOCAL_SERVER = false;
    // The rows still say 'S'. What turns the pre-sale off this time is the off-line mode alone.
    form->ModulosLojaAplicar();
    EXPECT_FALSE(shell::vLojaMod_frmEncomendas);
    EXPECT_FALSE(form->Encomendasbalco2->Visible());
    EXPECT_FALSE(form->TbPedidoDeVenda->Visible());
}

TEST_F(Abertura, SegundaAtivacaoNaoReabreOsAvisos)
{
    form->vSisPodeAbrir = false;  // a stripped start opens nothing
    form->FormActivate(form);
    EXPECT_FALSE(form->FrmProd01Avisos_Aberto);
    form->vSisPodeAbrir = true;
    {
        // Kept in a block so that this recorder covers only the board's error messages.
        GravadorMensagens gravador;  // no database here: the board reports its failed reads and closes
        form->FormActivate(form);
    }
    EXPECT_TRUE(form->FrmProd01Avisos_Aberto);
    // Drops the board's standing handler from SetUp as well as the list of forms shown, so the
    // last activation has to stay silent to pass.
    ModalTeste::Limpar();
    form->FrmProd01Avisos_Aberto = true;
    form->FormActivate(form);  // nothing shown: the test hook would fail on an unexpected modal
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

// Not ready without the TEF's folder, and the cashier is told why rather than left with "Sair" alone.
TEST_F(Abertura, ImpressoraFiscalSemPastaDoTefDizOQueFaltaEFicaSoComSair)
{
    EstacaoComImpressoraETef();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    // Unlike the failed date check or login, a missing manager does not end the program: it stays
    // open, but with only the exit button.
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(Passos().back(), "If");  // the open-coupon check ran; no TEF recovery
    ASSERT_EQ(gravador.Caixas().size(), 2u);  // the date question, then the manager's
    EXPECT_EQ(gravador.Caixas()[1].tipo, core::cmtInformation);
    EXPECT_EQ(gravador.Caixas()[1].texto, "Gerênciador padrão não está ativo.\r\nFavor ativá-lo");
    EsperarSoSair();
}

// A printer station without TEF (as the demo writes it) is ready at once, menus and all, as any other station.
TEST_F(Abertura, ImpressoraFiscalSemTefFicaPronta)
{
    // The writer presets nothing, so all the values come from the demo's defaults with the printer
    // turned on: POSSUI_IF "S" and TIPO_TEF 2.
    EstacaoEscrever([](TRegistry&) {}, {.impressoraFiscal = true});
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_EQ(shell::vCfg_POSSUI_IF, "S");
    EXPECT_EQ(shell::vCfg_TIPO_TEF, 2);
    EXPECT_EQ(Passos().back(), "If");
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"A data de hoje é \"" + core::Data_Texto(Date()) + "\"?"});
    EXPECT_TRUE(form->BtnSair->Visible());
    EXPECT_TRUE(form->Panel2->Visible());
}

// A printer station without a model: the refused model's notices, then the main form closes and the program
// ends; nothing touches the freed form afterwards.
TEST_F(Abertura, ImpressoraFiscalSemModeloAvisaETermina)
{
    EstacaoEscrever([](TRegistry& reg) { reg.WriteString("POSSUI_IF", "S"); });
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    form->Show();
    form = nullptr;  // closed: it frees itself
    // Lets the closed form's delayed release run now. A later use of the form by the start-up
    // would show up here.
    Application->ProcessMessages();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(shell::frmPrincipal, nullptr);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());  // no login
    const auto textos = gravador.Textos();
    // Searches the whole list, because several notices may come and this one need not be first or
    // last.
    EXPECT_NE(std::find(textos.begin(), textos.end(), "DLL foi removida em 27/04/2020"), textos.end());
}

TEST_F(Abertura, RecuperacaoDoTefRestauraARespostaECancelaAPendente)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    // Starts at the current moment so that the computer's date agrees with the server's. With
    // another day the start-up would adjust the clock instead of asking the date question answered
    // below.
    RelogioDeTeste relogio(Relogio::Atual().Agora());
    Relogio::Definir(&relogio);
    GerenciadorTefFalso gerenciador;  // takes the activity check; leaves the undo for the test to read
    gerenciador.Ligar(relogio);
    gerenciador.Roteiro("NCN", GerenciadorTefFalso::Nenhuma());
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001",
            "000-000 = CRT\r\n002-000 = 77\r\n003-000 = 1050\r\n010-000 = REDE X\r\n012-000 = 554433\r\n");
    // The second line tells whether something is pending: 1 here, so the recovery acts, while 0
    // means closed and leads to no undo. The first line is "CRT" in some tests and a sale number
    // in others.
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "CRT\r\n1\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_EQ(Passos().back(), "If TEF");
    // The kept response was put back and read: its transaction is undone and told.
    EXPECT_EQ(gravador.Textos().back(), "Cancelada a Transação:\rRede  : REDE X\rNSU   : 554433\rValor : R$ 10,50");
    // The undo repeats 77, REDE X and 554433 from the kept response. 027-000 goes out empty
    // because the response has no such field, and 001-000 is 2 because the activity check was sent
    // before it.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Tef_Dial\\REQ\\IntPos.001"),
              (std::vector<std::string>{"000-000 = NCN", "001-000 = 2", "002-000 = 77", "010-000 = REDE X",
                                        "012-000 = 554433", "027-000 = ", "999-999 = 0"}));
    // The log and the responses must be gone, or the next start-up would find the same transaction
    // pending again.
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    for (const char* r : {"C:\\Tef_Dial\\RESP\\IntPos.001", "C:\\Tef_Dial\\RESP_Backup\\IntPos.001",
                          "C:\\Tef_Dial\\RESP\\IntPos.Sts"})
        EXPECT_FALSE(Existe(r)) << r;
}

TEST_F(Abertura, RespostaPresenteNaoESobrescrita)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    RelogioDeTeste relogio(Relogio::Atual().Agora());
    Relogio::Definir(&relogio);
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    // Differs from the backup in network and NSU, so the message shows which of the two was used.
    // It has no 003-000 field, and so the message has no "Valor" line.
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", "012-000 = 111\r\n010-000 = REDE Y\r\n");
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001", "012-000 = 554433\r\n010-000 = REDE X\r\n");
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "CRT\r\n1\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    EXPECT_TRUE(form->vSisPodeAbrir);
    // The transaction undone is the one of the response already there.
    EXPECT_EQ(gravador.Textos().back(), "Cancelada a Transação:\rRede  : REDE Y\rNSU   : 111");
}

TEST_F(Abertura, RecuperacaoConfirmaOCartaoQueAVendaGravadaTem)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    RelogioDeTeste relogio(Relogio::Atual().Agora());
    Relogio::Definir(&relogio);
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    // Both requests are left lying, the confirmation and the undo. Whichever the program sends
    // stays in the folder, and the file's first field tells which one it was.
    gerenciador.Roteiro("CNF", GerenciadorTefFalso::Nenhuma());
    gerenciador.Roteiro("NCN", GerenciadorTefFalso::Nenhuma());
    // The sale was saved with the card before the stop: one of its installments holds the card's NSU.
    Escrever("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI, RETORNO30) values "
             "('0100001', '002', '4', 10.5, '554433')");
    // The NSU 554433 is the value stored in RETORNO30 of the installment above, and 1050 cents is
    // its VL_DEVI of 10.5. That match is what turns the undo into a confirmation.
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001",
            "000-000 = CRT\r\n003-000 = 1050\r\n010-000 = REDE X\r\n012-000 = 554433\r\n027-000 = 5\r\n");
    // Here the first line is the sale number, the same 0100001 as PEDIDO in RECE01, which leads
    // the recovery to the saved sale.
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "0100001\r\n2\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    // Confirmed, not undone, and nothing told: the money of the saved sale stays.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Tef_Dial\\REQ\\IntPos.001"),
              (std::vector<std::string>{"000-000 = CNF", "001-000 = 2", "010-000 = REDE X", "012-000 = 554433",
                                        "027-000 = 5", "999-999 = 0"}));
    EXPECT_EQ(gravador.Caixas().size(), 1u);  // the date question only
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
}

TEST_F(Abertura, RecuperacaoSemGerenciadorTomarODesfazimentoAvisa)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    RelogioDeTeste relogio(Relogio::Atual().Agora());
    Relogio::Definir(&relogio);
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    gerenciador.Roteiro("ATV", GerenciadorTefFalso::SoConfirmacao());  // the start-up check is answered
    // Scripts for the same request are used in turn: the first activity check is answered, a later
    // one is not.
    gerenciador.Roteiro("ATV", GerenciadorTefFalso::Nenhuma());
    // Then the manager hangs: a request it never takes is in its folder when the undo is written.
    relogio.AoDormir = [&](int) {
        // Runs at the pauses of the test clock. The fake manager does its normal work first; then,
        // if the undo exists as IntPos.tmp and IntPos.001 is free, a foreign request is put in
        // that place, so the undo can't take its final name.
        gerenciador.Atender();
        if (Existe("C:\\Tef_Dial\\REQ\\IntPos.tmp") && !Existe("C:\\Tef_Dial\\REQ\\IntPos.001"))
            Arquivo("C:\\Tef_Dial\\REQ\\IntPos.001", "000-000 = ATV\r\n001-000 = 1\r\n999-999 = 0\r\n");
    };
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", "010-000 = REDE X\r\n012-000 = 554433\r\n");
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "0100009\r\n2\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    // The undo could not be handed over: told so, not as a cancelled transaction.
    EXPECT_EQ(gravador.Textos().back(), "Erro de Comunicação - Client SiTef. Favor Ativá-lo");
    // The request planted by the test is still there untouched: the undo did not overwrite it. Nor
    // may its temporary file stay behind.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Tef_Dial\\REQ\\IntPos.001").at(0), "000-000 = ATV");
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.tmp"));
}

TEST_F(Abertura, PendenteZeroNaoAvisaNemCancela)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    RelogioDeTeste relogio(Relogio::Atual().Agora());
    Relogio::Definir(&relogio);
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", "012-000 = 111\r\n010-000 = REDE Y\r\n");
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001", "012-000 = 554433\r\n010-000 = REDE X\r\n");
    // The same files as in the test of the response already present, except for this 0, so the
    // different outcome comes from the log alone.
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "CRT\r\n0\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_EQ(gravador.Caixas().size(), 1u);  // a closed transaction ("0") is not told
    // The log is removed even though there was nothing to undo.
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    // Nothing was sent about it: the manager got the activity check only.
    ASSERT_EQ(gerenciador.Pedidos().size(), 1u);
    EXPECT_EQ(gerenciador.Pedidos()[0].Campo("000-000"), "ATV");
}

} // namespace

namespace {

// The main form ready after the start-up of the demo store, the manager logged in.
class Principal : public Abertura {
protected:
    // Called by each test and not from SetUp, so that a test can write station values first;
    // EstacaoGravar then leaves them as they are.
    void Abrir()
    {
        EstacaoGravar();
        gravador.Responder(core::tmbSim);  // today's date
        LoginDoGerente();
        form->Show();
        ASSERT_TRUE(form->vSisPodeAbrir);
    }
    // `condicao` is appended to an existing where clause, so it must start with "and". With the
    // default, open and closed login rows are counted together.
    int LinhasDeLogin(const char* condicao = "")
    {
        return std::stoi(Ler(std::string("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'LOGIN' ") +
                             condicao));
    }
    // Writes for user 1, the one LoginDoGerente logs in, over the program's own connection. Only
    // the table changes; the menus and the session flags stay as they were until something reads
    // the right again.
    void Direito(const char* modulo, const char* entrar)
    {
        ASSERT_TRUE(core::Sql_Executar(shell::DMMaster->Consulta,
                                       "update or insert into MODULO (USUARIO, MODULO, ENTRAR) values (1, :M, :E) "
                                       "matching (USUARIO, MODULO)",
                                       {{"M", TValor(std::string(modulo))}, {"E", TValor(std::string(entrar))}},
                                       false, true));
    }
    // Lives as long as the test, so the date question asked during Abrir is its first box and
    // counts in later checks of the number of boxes.
    GravadorMensagens gravador;
};

TEST_F(Principal, UmaLinhaDeLoginPorLoginENaoPorAtualizacaoDaBarra)
{
    Abrir();
    EXPECT_EQ(LinhasDeLogin(), 1);
    // Refreshing the bar must not open a login row; the count is taken again after these two calls
    // and the one made by the fiscal menu.
    form->AtualizaBarraDeStatus();
    form->AtualizaBarraDeStatus();
    ModalTeste::Registrar<fiscal::TFrmMenuFiscal>([](fiscal::TFrmMenuFiscal& f) {
        EXPECT_EQ(f.Caption(), "Menu Fiscal");
        f.ModalResult(mrOk);
    });
    form->MenuFiscalClick(form);  // refreshes the bar after it closes
    EXPECT_EQ(fiscal::FrmMenuFiscal, nullptr);
    EXPECT_EQ(LinhasDeLogin(), 1);

    EXPECT_EQ(form->BarraDeStatus->Panels(0)->Text(),
              core::Data_DiaDaSemanaNome(shell::vDataHoje) + ", " + core::Data_Extenso(shell::vDataHoje));
    EXPECT_EQ(form->BarraDeStatus->Panels(1)->Text(), "Usuário: GERENTE - Código: 1");
    EXPECT_EQ(form->BarraDeStatus->Panels(2)->Text(), "Versão: " + shell::vVersao);
    EXPECT_EQ(form->BarraDeStatus->Panels(3)->Text(), "Loja: 01");
    EXPECT_EQ(form->BarraDeStatus->Panels(4)->Text(), "");
    // Before the date check the business date is not known: no date, never 1899's.
    const TDateTime hoje = shell::vDataHoje;
    // Day 0 of a TDateTime is 30/12/1899, so a bar that formatted it blindly would show that date.
    // The panel has to stay empty.
    shell::vDataHoje = 0;
    form->AtualizaBarraDeStatus();
    EXPECT_EQ(form->BarraDeStatus->Panels(0)->Text(), "");
    shell::vDataHoje = hoje;
    form->AtualizaBarraDeStatus();

    // "Mudar usuário" (F2) closes the row of the user who leaves and opens one for the new login.
    EXPECT_EQ(form->Mudarusuario1->ShortCut(), ShortCut(VK_F2));
    // A change of user asks the date question again, so a second answer is needed besides a second
    // login handler.
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Mudarusuario1->Click();
    // Two rows in all, and the next check finds one of them closed: the first user's. The new one
    // stays open.
    EXPECT_EQ(LinhasDeLogin(), 2);
    EXPECT_EQ(LinhasDeLogin("and VALOR_NOVO is not null"), 1);
    EXPECT_EQ(ModalTeste::Mostrados(),
              (std::vector<std::string>{"shell::TfrmLoginDeAcesso", "shell::TFrmProd01Avisos",
                                        "fiscal::TFrmMenuFiscal", "shell::TfrmLoginDeAcesso"}));
}

TEST_F(Principal, MudarUsuarioComLoginCanceladoTermina)
{
    Abrir();
    ASSERT_FALSE(Application->Terminated());
    gravador.Responder(core::tmbSim);  // today's date
    ModalTeste::Registrar<shell::TfrmLoginDeAcesso>([](shell::TfrmLoginDeAcesso& f) {
        ModalTeste::Clicar(*f.btnCancelar);
    });
    form->Mudarusuario1->Click();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Principal, RelogioDoServidorLidoUmaVezACada241Batidas)
{
    Abrir();
    RelogioDeTeste relogio(Now());
    Relogio::Definir(&relogio);
    // A server time that the bar may only extrapolate: what it shows is this value plus the time
    // passed since the local moment noted below. Nothing passes on the test clock, so it shows
    // 14:05:09.
    const TDateTime guardada = EncodeDate(2001, 2, 3) + EncodeTime(14, 5, 9);
    core::Sql_ServidorDataHora = guardada;
    core::Sql_ServidorDataHoraLocal = Now();
    // Set just below the limit so that two ticks cover both branches: the first goes from 239 to
    // 240 and keeps the cached time, the second asks the server and puts the counter at 1.
    form->vTimer_PingTimeCount = 239;
    form->Timer_PingTimeTimer(form);
    EXPECT_EQ(form->BarraDeStatus->Panels(4)->Text(), "hora.14:05:09");  // the cached time, carried on
    EXPECT_EQ(core::Sql_ServidorDataHora, guardada);
    EXPECT_EQ(form->vTimer_PingTimeCount, 240);

    form->Timer_PingTimeTimer(form);
    EXPECT_EQ(form->vTimer_PingTimeCount, 1);  // asked the server and started again
    // The cached day was in 2001, so another day proves that the server was read. Its exact time
    // can't be known, hence only the format is checked on the bar.
    EXPECT_NE(std::floor(core::Sql_ServidorDataHora), std::floor(guardada));
    EXPECT_TRUE(QRegularExpression("^hora\\.\\d\\d:\\d\\d:\\d\\d$")
                    .match(QString::fromStdString(form->BarraDeStatus->Panels(4)->Text()))
                    .hasMatch());
}

TEST_F(Principal, DireitoRetiradoDepoisDoLoginFechaATelaMesmoComAEntradaVisivel)
{
    Abrir();
    // The right has to be in the table and in the session flag below: MenusHabilitar takes its
    // picture at one moment, while MenuPermitido looks at the table again.
    Direito("frmVendas", "S");
    Direito("ManutecaoVendas", "S");
    shell::vAcesso_frmVendas = true;
    form->MenusHabilitar();
    EXPECT_TRUE(form->MenuFundodeCaixa->Visible());
    EXPECT_TRUE(form->ManutenodeVendas1->Visible());
    EXPECT_TRUE(form->MenuPermitido(form->MenuFundodeCaixa));
    EXPECT_TRUE(form->MenuPermitido(form->BtnMenuFrenteDeCaixa));
    EXPECT_TRUE(form->MenuPermitido(form->ManutenodeVendas1));

    // Only the table changes. MenusHabilitar is not called again, so the entries stay visible and
    // only MenuPermitido can stop them.
    Direito("frmVendas", "N");
    Direito("ManutecaoVendas", "N");
    EXPECT_TRUE(form->MenuFundodeCaixa->Visible());  // the menu of the login still shows it
    EXPECT_FALSE(form->MenuPermitido(form->MenuFundodeCaixa));
    EXPECT_FALSE(form->MenuPermitido(form->BtnMenuFrenteDeCaixa));
    EXPECT_FALSE(form->MenuPermitido(form->ManutenodeVendas1));
    // No rule: what the form was made with.
    EXPECT_TRUE(form->MenuPermitido(form->Alteracaodesenha1));
    EXPECT_FALSE(form->MenuPermitido(form->Calculadora1));
    // TearDown does not reset this flag, so the test does it, or the next one would start with the
    // right to sell.
    shell::vAcesso_frmVendas = false;
}

TEST_F(Principal, BotoesEmFilaCadaUmDepoisDoAnteriorVisivel)
{
    Abrir();
    shell::vAcesso_frmVendas = true;
    shell::vPar_FrmLocacao = true;
    shell::vAcesso_FrmLocacaoLocacao = true;
    form->BotoesEncadear();
    EXPECT_TRUE(form->BtnMenuFrenteDeCaixa->Visible());
    EXPECT_FALSE(form->BtnMenuLocacao_Reserva->Visible());
    EXPECT_TRUE(form->BtnMenuLocacao_Locacao->Visible());
    // Must list the controls in the same order as BotoesEncadear places them, hidden ones
    // included, because the loop compares each one with its predecessor.
    const std::vector<TControl*> fila = {
        form->BtnMenuFrenteDeCaixa,     form->BtnMenuFrenteDeCaixa_Consig, form->BtnMenuFrenteDeCaixaConvenio,
        form->BtnMenuVendaManual,       form->TbPedidoDeVenda,             form->Bevel1,
        form->BtnMenuLocacao_Reserva,   form->BtnMenuLocacao_Locacao,      form->BtnMenuLocacao_Devolucao,
        form->Bevel3,                   form->ToolButton10,                form->ToolButton14,
        form->Bevel2,                   form->BtnSair};
    for (size_t i = 1; i < fila.size(); ++i) {
        SCOPED_TRACE(fila[i]->Name());
        const TControl* a = fila[i - 1];
        // A visible predecessor pushes the control by its width plus 1. A hidden one takes no
        // room, so the next control gets the same Left: after a hidden button at 100, the next is
        // also at 100.
        EXPECT_EQ(fila[i]->Left(), a->Left() + (a->Visible() ? a->Width() + 1 : 0));
    }
    EXPECT_EQ(form->BtnMenuLocacao_Locacao->Left(), form->BtnMenuFrenteDeCaixa->Left() + form->BtnMenuFrenteDeCaixa->Width() + 1);
    EXPECT_TRUE(gravador.Caixas().size() == 1);  // the date question: every control of the row is placed
    // A short row leaves the company panel where it is; a row long enough to reach it pushes it right, "Sair"
    // stays clear of it and the panel within the bar.
    EXPECT_EQ(form->Panel2->Left(), 700);
    EXPECT_EQ(form->Panel2->Width(), 320);
    // Long enough to reach the company panel. The panel's right edge stays at 700 + 320 = 1020, so
    // a panel pushed to the right gets narrower by the same amount.
    form->BtnMenuFrenteDeCaixa->Width(680);
    form->BotoesEncadear();
    EXPECT_GE(form->Panel2->Left(), form->BtnSair->Left() + form->BtnSair->Width());
    EXPECT_EQ(form->Panel2->Left() + form->Panel2->Width(), 1020);
    // The watermark pictures shown at the top right lie under the row: a click on "Sair" reaches it.
    form->BtnMenuFrenteDeCaixa->Width(400);
    form->BotoesEncadear();
    for (TImage* i : {form->Image3, form->Image4})
        i->Visible(true);
    form->PosicionaImagensPrincipal();
    QWidget* janela = form->Widget();
    const QPoint centro = form->BtnSair->Widget()->mapTo(janela, form->BtnSair->Widget()->rect().center());
    QWidget* marca = form->Image4->Widget();
    // A precondition: the picture really covers the middle of the button. Without it the next
    // check would pass even if the stacking order were wrong.
    ASSERT_TRUE(QRect(marca->mapTo(janela, QPoint(0, 0)), marca->size()).contains(centro));
    // childAt returns the topmost visible child at that point, which is the widget that would
    // receive the click.
    EXPECT_EQ(janela->childAt(centro), form->BtnSair->Widget());
    // These globals are not reset by TearDown, so they are put back here.
    shell::vAcesso_frmVendas = shell::vAcesso_FrmLocacaoLocacao = shell::vPar_FrmLocacao = false;
}

TEST_F(Principal, VisualDaAberturaEGatewayDoWhatsAppSemBotaoDeSuporte)
{
    // Its destructor removes the station value and the flag at the end of the test, also when an
    // ASSERT leaves the body early. That is why it is declared before the value is written.
    struct Volta {
        ~Volta()
        {
            TRegistry reg;
            if (reg.OpenKey(shell::kChaveEstacao, true))
                reg.DeleteValue("WhatsApp_Ativo");
            fidelidade::vWhatsAppAtivo = false;
        }
    } volta;
    {
        // The station's setting, read at start-up.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(shell::kChaveEstacao, true));
        reg.WriteString("WhatsApp_Ativo", "1");
    }
    Abrir();
    EXPECT_TRUE(fidelidade::vWhatsAppAtivo);
    EXPECT_FALSE(form->img_btnWhatsApp->Visible());
    // The station configuration turned the watermark on: the start-up look of every run.
    EXPECT_TRUE(shell::vMarcaDaguaAtiva);
    EXPECT_TRUE(form->Image3->Visible());
    EXPECT_TRUE(form->Image4->Visible());
    EXPECT_FALSE(form->ImgLojaLogo->Visible()) << "no store logo address";
    EXPECT_FALSE(form->ImgLojaLogoAnimada->Visible());
    EXPECT_FALSE(form->ConfigurarCorDoGradiente1->Visible());
    // The picture keeps its distance from the bottom of the form: at a height of 700 its top is at
    // 510.
    EXPECT_EQ(form->img_logotipo_quintorra->Top(), form->Height() - 190);
}

TEST_F(Abertura, MenuNaoFiscalDesligadoJuntoEImpressoraPedida)
{
    // Called on a form that was never shown, so the entries are checked for Enabled only and not
    // for visibility.
    form->HabilitaMenuNaoFiscal(false);
    for (TMenuItem* m : {form->Vendas2, form->MenuAutoEscola, form->MenuLocacao, form->ransferncia1, form->pRODUTOS1,
                         form->ADM_TEF, form->Sintegra1, form->Calculadora1, form->MenuCalendario,
                         form->AbrirRelatorios1, form->ConfigurarCorDoGradiente1, form->Seguranca1, form->Sair2})
        EXPECT_FALSE(m->Enabled()) << m->Caption();
    EXPECT_FALSE(form->BtnMenuFrenteDeCaixa->Enabled());
    EXPECT_FALSE(form->TbPedidoDeVenda->Enabled());
    EXPECT_FALSE(form->BtnSair->Enabled());
    EXPECT_TRUE(form->Ferramentas1->Enabled());  // the fiscal menu's neighbours stay
    EXPECT_TRUE(form->MenuFiscal->Enabled());
    form->HabilitaMenuNaoFiscal(true);
    EXPECT_TRUE(form->Vendas2->Enabled());
    EXPECT_TRUE(form->BtnSair->Enabled());

    GravadorMensagens gravador;
    // Only "N" refuses the printer. An empty setting and an unknown value such as "X" count as
    // allowed. The argument false makes the question silent, so no box may appear during the loop.
    const struct {
        const char* possuiIf;
        bool pode;
    } casos[] = {{"", true}, {"S", true}, {"X", true}, {"N", false}};
    for (const auto& c : casos) {
        shell::vCfg_POSSUI_IF = c.possuiIf;
        EXPECT_EQ(form->PodeUsarECF(false), c.pode) << c.possuiIf;
    }
    EXPECT_TRUE(gravador.Caixas().empty());
    // The setting is still "N" from the last row of the loop. With true the refusal is the same,
    // but it is also explained to the user.
    EXPECT_FALSE(form->PodeUsarECF(true));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Só as máquinas com impressora\r\nfiscal  pode usar essa "
                                                          "Opção.\r\n\r\nVerifique as configurações do \r\n"
                                                          "\"Mervan.Config!\""});
    // Takes away the "N", which would otherwise also reach the tests that follow.
    shell::vCfg_POSSUI_IF.clear();
    EXPECT_TRUE(form->Rece01_BaixaPermitida());
}

TEST_F(Abertura, RodaDoMouseNaListaAndaUmaLinhaPorPasso)
{
    TForm outra(nullptr);
    outra.SetBounds(0, 0, 300, 300);
    // Belongs to `outra`, which frees it, so it has no delete of its own.
    auto* lista = new TListBox(&outra);
    lista->Parent(&outra);
    lista->SetBounds(0, 0, 200, 200);
    for (const char* s : {"um", "dois", "tres"})
        lista->Items().Add(s);
    lista->ItemIndex(0);
    outra.Show();
    // The inner viewport of Qt's scroll area is the widget that gets the wheel events, not the
    // list around it.
    QWidget* area = lista->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(area, nullptr);
    auto roda = [&](int delta) {
        // One notch of a wheel is 120 units, negative towards the user. The empty pixel delta
        // leaves only this angle to go by. From item 0, two steps of -120 reach 2 and one of +120
        // goes back to 1.
        QWheelEvent e(QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area, &e);
        return lista->ItemIndex();
    };
    EXPECT_EQ(roda(-120), 1);
    EXPECT_EQ(roda(-120), 2);
    EXPECT_EQ(roda(120), 1);
}

TEST_F(Abertura, ErroSemQuedaDeConexaoSoTraduzidoEMostrado)
{
    RelogioDeTeste relogio(Now());
    Relogio::Definir(&relogio);
    GravadorMensagens gravador;
    // The second text speaks of the network but lacks the "Failed to establish a connection." line
    // that kQueda has. Neither may start the reconnection: one translated box each, no pause on
    // the clock and no end of the program.
    for (const char* texto : {"violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"VALES\"",
                              "unable to complete network request to host \"srv\"."}) {
        SCOPED_TRACE(texto);
        // Through the application, as an event handler's error reaches it.
        Application->HandleException(form, Exception(texto));
        EXPECT_EQ(gravador.Ultima().texto, core::Erro_Traduzir(texto));
    }
    EXPECT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_FALSE(Application->Terminated());
}

// The exception handler against the real server (scripts/fb-server), stopped and started by the test.
class PrincipalServidor : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // The framework calls TearDown even after a skip in SetUp, so TearDown makes the same
        // check before it touches anything.
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        banco = BancoDeTeste::NoServidor();
        banco->Conexao().Disconnect();
        // A new folder name for each run, so that remains of an aborted run can't get in the way.
        pastaServidor = Ambiente("MERVAN_FB_PASTA") + "/" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        std::filesystem::create_directory(pastaServidor);
        // The server process opens the database file itself, under its own account, so folder and
        // file must be open to other users.
        std::filesystem::permissions(pastaServidor, std::filesystem::perms::all);
        // The path has the form "server:path", and only the part after the first colon is a file.
        // Without a colon, find gives npos, npos + 1 wraps to 0 and the whole text is used.
        std::filesystem::copy_file(banco->Caminho().substr(banco->Caminho().find(':') + 1),
                                   pastaServidor + "/MERVAN.GDB");
        std::filesystem::permissions(pastaServidor + "/MERVAN.GDB", std::filesystem::perms::all);
        // The configuration is filled in by hand and marked as loaded, so no station registry is
        // needed for these tests.
        config.Server = Ambiente("MERVAN_FB_SERVIDOR");
        config.Database = pastaServidor;
        config.UserName = Ambiente("MERVAN_FB_USUARIO");
        config.PassWord = Ambiente("MERVAN_FB_SENHA");
        shell::vConfigServer = &config;
        shell::vCfgCarregada = true;
        Relogio::Definir(&relogio);
        shell::DMMaster = NovoForm<shell::TDMMaster>(nullptr);
        shell::DmMasterFireDAC = NovoForm<shell::TDmMasterFireDAC>(nullptr);
        shell::FBibliotecaAuditoria = NovoForm<shell::TFBibliotecaAuditoria>(nullptr);
        form = NovoForm<shell::TfrmPrincipal>(nullptr);
        // Connecting once shows that the copy can be opened with these settings. A later failure
        // to connect is then due to the stopped server alone.
        shell::DMMaster->IBServer.Connect();
        // The link is gone, as after a network failure, and the server with it.
        shell::DMMaster->IBServer.Disconnect();
        ASSERT_TRUE(Servidor("stop"));
    }
    void TearDown() override
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            return;
        // SetUp stopped the server, so it has to run again for the next test, whatever this one
        // did with it.
        Servidor("start");
        delete form;
        delete shell::FBibliotecaAuditoria;
        delete shell::DmMasterFireDAC;
        delete shell::DMMaster;
        shell::DMMaster = nullptr;
        Relogio::Definir(nullptr);
        // With an error code remove_all does not throw, so a leftover file can't turn the cleanup
        // into a test failure.
        std::error_code ec;
        std::filesystem::remove_all(pastaServidor, ec);
    }
    // The drop is simulated by the text of the exception alone; the handler recognises it from
    // there, while its attempts to reconnect go to the real server.
    static constexpr const char* kQueda = "Unable to complete network request to host \"srv\".\nFailed to establish "
                                          "a connection.";

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    shell::TConfigServer config;
    std::unique_ptr<BancoDeTeste> banco;
    std::string pastaServidor;
    shell::TfrmPrincipal* form = nullptr;
};

TEST_F(PrincipalServidor, ServidorForaNasTresTentativasFechaOPrograma)
{
    form->ApplicationEvents1Exception(form, Exception(kQueda));
    // One pause for each failed attempt, measured on the test clock, so the 1500 units of waiting
    // cost no real time. After the third the program gives up with a single message.
    EXPECT_EQ(relogio.Pausas(), 3);
    EXPECT_EQ(relogio.Dormido(), 1500);
    EXPECT_FALSE(shell::DMMaster->IBServer.Connected());
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{core::Erro_Traduzir(kQueda) +
                                                          "\r\n\r\nO sistema será fechado,\r\nabra o sistema "
                                                          "novamente."});
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(PrincipalServidor, ServidorDeVoltaNaSegundaTentativaSegueAberto)
{
    // The hook gets the number of the pause. The server comes back during the second one, so the
    // attempt after it succeeds and no third pause follows.
    relogio.AoDormir = [](int pausa) {
        if (pausa == 2)
            Servidor("start");
    };
    // Goes through the application, as a real error would, while the test above calls the form's
    // handler directly.
    Application->HandleException(form, Exception(kQueda));
    EXPECT_EQ(relogio.Pausas(), 2);
    EXPECT_TRUE(shell::DMMaster->IBServer.Connected());
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{core::Erro_Traduzir(kQueda) + "\r\n\r\nO sistema tentará reconectar novamente."});
    EXPECT_FALSE(Application->Terminated());
}

} // namespace
