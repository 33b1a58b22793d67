// The test state of the test main over every level this program stands on: what a test changes goes back.
#include "CabecalhosDoFonte.h"
#include "apoio/EstadoDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "programa/uFrmSplash.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

TEST(EstadoDeTeste, CadaNivelVoltaComoEstavaAntes)
{
    for (const char* parte : {"Relogio", "Application", "Screen", "estado", "core: SQL", "core: ganchos",
                              "core: valores", "shell: modulos", "shell: ganchos", "shell: valores", "programa"}) {
        const auto partes = EstadoDeTeste_Partes();
        EXPECT_NE(std::find(partes.begin(), partes.end(), parte), partes.end()) << parte;
    }

    Relogio* const relogioAntes = &Relogio::Atual();
    const bool terminadoAntes = Application->Terminated();
    TForm* const principalAntes = Application->MainForm();
    const TCursor cursorAntes = Screen->Cursor();
    const auto tabelasAntes = shell::vDbTabelas;
    const int cacheAntes = core::Sql_ServidorLeiturasCache;
    const bool mensagensAntes = core::Sql_ErroMensagens;
    const auto* moduloAntes = shell::DMMaster;
    const auto* configAntes = shell::vConfigServer;
    const std::string lojaAntes = shell::vCfg_LOJA;
    const int usuarioAntes = shell::vCodUsr;
    const bool ganchoAntes = bool(core::Db_ConexaoPrincipal);

    const auto restaurar = EstadoDeTeste_Salvar();
    RelogioDeTeste relogio(46000);
    Relogio::Definir(&relogio);
    Application->Terminate();
    TForm principal(nullptr);
    Application->MainForm(&principal);
    Screen->Cursor(crHourGlass);
    shell::vDbTabelas = {"TABELA_DE_OUTRO_BANCO"};
    core::Sql_ServidorLeiturasCache = 7;
    core::Sql_ErroMensagens = !mensagensAntes;
    shell::TDMMaster dm(nullptr);
    shell::DMMaster = &dm;
    shell::TConfigServer config;
    shell::vConfigServer = &config;
    shell::vCfg_LOJA = "99";
    shell::vCodUsr = 4321;
    core::Db_ConexaoPrincipal = nullptr;
    if (!ganchoAntes)
        core::Db_ConexaoPrincipal = [] { return static_cast<TIBCConnection*>(nullptr); };
    restaurar();

    EXPECT_EQ(&Relogio::Atual(), relogioAntes);
    EXPECT_EQ(Application->Terminated(), terminadoAntes);
    EXPECT_EQ(Application->MainForm(), principalAntes);
    EXPECT_EQ(Screen->Cursor(), cursorAntes);
    EXPECT_EQ(shell::vDbTabelas, tabelasAntes);
    EXPECT_EQ(core::Sql_ServidorLeiturasCache, cacheAntes);
    EXPECT_EQ(core::Sql_ErroMensagens, mensagensAntes);
    EXPECT_EQ(shell::DMMaster, moduloAntes);
    EXPECT_EQ(shell::vConfigServer, configAntes);
    EXPECT_EQ(shell::vCfg_LOJA, lojaAntes);
    EXPECT_EQ(shell::vCodUsr, usuarioAntes);
    EXPECT_EQ(bool(core::Db_ConexaoPrincipal), ganchoAntes);
}

// The folder of src whose Estado<Folder>.cpp registered a part ("vendas", "plataforma/vcl"); empty for a part of
// a test's own.
std::string PastaDoRegistro(const std::string& arquivo)
{
    const size_t p = arquivo.rfind("src/");
    return p == std::string::npos ? std::string() : cabecalhos_do_fonte::PastaDe(arquivo.substr(p + 4));
}

// "estado::sessao" -> "sessao"; "estado::sessao.vCodUsr" -> "sessao"; "VendasGanchos()" -> "VendasGanchos".
std::string NomeSimples(std::string n)
{
    n = n.substr(0, n.find_first_of(".[-("));
    const size_t p = n.rfind("::");
    return p == std::string::npos ? n : n.substr(p + 2);
}

// Globals of a header that keep nothing of their own.
const std::map<std::string, std::string> cSemEstadoProprio = {
    {"SqlFD_ConexaoPrincipal", "the second stack's module's connection, reached through the hook SqlFD_Principal"},
    {"NFeMensagens", "the sink vNFeMensagens names, or the dialogs, which keep nothing"},
    {"Tef_DedicadoDoPrincipal", "a component of the main form (or of the application), found by name: it goes with "
                                "its owner"},
};

TEST(EstadoDeTeste, CadaGlobalDeUmCabecalhoESalvoPelaPastaQueODeclara)
{
    const auto textos = Cabecalhos_Textos(Cabecalhos_Raiz());
    ASSERT_FALSE(textos.empty()) << "no headers under MERVAN_SOURCE_DIR/src";
    const auto globais = Cabecalhos_Globais(textos);
    // The reading of the headers finds each kind where this code base declares it.
    const struct {
        const char* cabecalho;
        const char* nome;
        TGlobalTipo tipo;
    } conhecidos[] = {
        {"vendas/uFrmVendas.h", "frmVendas", TGlobalTipo::Variavel},
        {"fiscal/FuncoesImpressoraFiscal.h", "vEcf_ST2", TGlobalTipo::Variavel},  // the third of a list
        {"cadastros/ufrmPesquisaDePedidosDeEntrada.h", "PesquisaDePedidosDeEntrada_ImprimirDanfe",
         TGlobalTipo::Variavel},  // over two lines
        {"shell/uSessao.h", "vCodUsr", TGlobalTipo::Apelido},
        {"vendas/GanchosVendas.h", "VendasGanchos", TGlobalTipo::Acesso},
        {"vendas/ufrmExcluirItemDoCupom.h", "ExcluirItemDoCupom_TelaDeEncomendas", TGlobalTipo::Acesso},
    };
    for (const auto& [cabecalho, nome, tipo] : conhecidos) {
        EXPECT_TRUE(std::any_of(globais.begin(), globais.end(), [&](const TGlobalDoFonte& g) {
            return g.cabecalho == cabecalho && g.nome == nome && g.tipo == tipo;
        })) << cabecalho << ": " << nome;
    }
    EXPECT_FALSE(std::any_of(globais.begin(), globais.end(),
                             [](const TGlobalDoFonte& g) { return g.nome == "cCancelaNotas_Sql"; }))
        << "a constant is not state";

    std::map<std::string, std::set<std::string>> porPasta;
    std::set<std::string> todos;
    for (const TParteDeEstado& p : EstadoRegistrado_Partes()) {
        for (const std::string& c : p.cobertos) {
            porPasta[PastaDoRegistro(p.arquivo)].insert(NomeSimples(c));
            todos.insert(NomeSimples(c));
        }
    }
    std::string faltam;
    std::set<std::string> semEstadoVistos;
    for (const TGlobalDoFonte& g : globais) {
        if (porPasta[g.pasta].count(g.nome))
            continue;
        // A name for a field of a record is saved with the record.
        if (g.tipo == TGlobalTipo::Apelido && todos.count(NomeSimples(g.alvo)))
            continue;
        if (cSemEstadoProprio.count(g.nome)) {
            semEstadoVistos.insert(g.nome);
            continue;
        }
        faltam += "\n  " + g.cabecalho + ": " + g.nome;
    }
    EXPECT_EQ(faltam, "") << "not saved by the Estado<Folder>.cpp of the header's folder (or that file is not "
                             "linked into this program):" << faltam;
    for (const auto& [nome, porque] : cSemEstadoProprio)
        EXPECT_TRUE(semEstadoVistos.count(nome)) << nome << " (" << porque << ") is saved now or no longer declared";
}

} // namespace
