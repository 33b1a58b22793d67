// uDMMaster.cpp - the main data module: connections, lost-connection policy, connection test, generators.
#include "shell/uDMMaster.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace shell {

// Counts the losses answered with a reconnect. IBServerConnectionLost raises it up to 2; the next
// loss, or any disconnect of IBServer, sets it back to 0.
int vContadorConexaoPerdida = 0;
// Opens the form for the cash fund. It returns nothing, so FundoDeCaixa_Verificar reads the
// database again afterwards to learn whether a fund was opened. It may be empty and is tested
// before the call.
std::function<void(TForm* pForm)> DMMaster_FundoDeCaixaAbrir;
// Called before each post of CdsLoja01Cc, with pTipo 0 for the CRT column and 1 for the KEY
// column. What it puts in pArquivo ends up in the matching _File column. When it is not set, those
// columns are posted empty.
std::function<void(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo)>
    DMMaster_GravaArquivoCedenteWS;
// Copy of the text Prod01 gets in the constructor, taken by DataModuleCreate and empty until then.
std::string vSqlProd01;
// A select in parentheses, ready to stand as a derived table after "from". DataModuleCreate fills
// it, so the statements that go through CteValesTipo01 need the module to be created first.
std::string vSqlValesComObsTipo;

// The constructor does not set this pointer; whoever creates the module does. The destructor
// clears it, and the core hooks look it up at each call.
TDMMaster* DMMaster = nullptr;

namespace {

// The condition (1=1) is true for each row, so a caller can append further conditions that start
// with "and" without checking whether a "where" is already there.
const char* const kSqlCadFoto = "SELECT cf.*\r\nFROM Cad_Foto cf\r\nwhere (1=1)";
const char* const kSqlProd01 =
    "SELECT p.*, f.NOME\r\n"
    "FROM Prod01 p\r\n"
    "     left join Forn01 f on (f.CODFORN = p.CODFORN)\r\n"
    "where (1=1)";
const char* const kSqlCond01T = "select c.*\r\nfrom COND01 c";
// Cash, TEF card, stand-alone card and cheque first.
const char* const kSqlTipoDoc =
    "select case t.tp_doc when 1 then 1 when 4 then 2 when 3 then 3 when 2 then 4 else 10 end as LKIDORDER,\r\n"
    "       t.*\r\n"
    "from Tipo_Doc t\r\n"
    "order by 1, t.Codigo";

// Builds the in-memory columns that AbrirCdsParam01 loads. BANCO, LOCAL and the NfeEmail_ columns
// for server, port, user, password and SSL are not columns of Param01 there: they carry the
// aliases of the joined tables, so a renamed alias in that select must be renamed here too.
void CamposCdsParam01(TVirtualTable& t)
{
    const struct { const char* nome; int tamanho; } textos[] = {
        {"EMPRESA", 35}, {"CIDADE", 30}, {"UF", 2}, {"FAX", 10}, {"ENDERECO", 34}, {"NUMERO", 5},
        {"COMPLEMENTO", 22}, {"BAIRRO", 15}, {"CEP", 8}, {"CONTATO", 28}, {"TELEFONE", 12}, {"INSC_EST", 14},
        {"CNPJ", 14}, {"LOJA", 2}, {"CONTA", 10}, {"TIPO_DESC", 1}, {"CODAREA", 3}, {"SN1", 5}, {"SN2", 5},
        {"SN3", 5}, {"TAB1", 30}, {"TAB2", 30}, {"TAB3", 30}, {"TAB4", 30}, {"TAB5", 30}, {"UTILIZA_ST", 1}};
    for (const auto& c : textos)
        t.AddField(c.nome, ftString, c.tamanho);
    t.AddField("VR_SUBTRIB", ftFloat);
    t.AddField("BANCO", ftString, 4);
    t.AddField("LOCAL", ftString, 50);
    t.AddField("NfeEmail_Ssl", ftString, 1);
    t.AddField("NfeEmail_Senha", ftString, 30);
    t.AddField("NfeEmail_Usuario", ftString, 60);
    t.AddField("NfeEmail_Porta", ftInteger);
    t.AddField("NfeEmail_Smtp", ftString, 60);
    t.AddField("Nfe_Email", ftInteger);
    t.AddField("NfeCert_SubjectName", ftMemo);
    t.AddField("NfeCert_NumSerie", ftString, 200);
}

// Text sizes of the columns: a shorter field would cut a store's legal name or an account's check digit.
void CamposCdsLoja01(TVirtualTable& t)
{
    const struct { const char* nome; int tamanho; } textos[] = {
        {"CODLOJA", 2}, {"DESCLOJA", 60}, {"ATIVA", 1}, {"CNPJ", 18}, {"INSCR", 18}, {"RAZAO_SOCIAL", 60},
        {"CIDADE", 30}, {"UF", 2}, {"TELEFONE", 12}, {"ENDERECO", 34}, {"BAIRRO", 15}, {"NUMERO", 5}, {"CEP", 8},
        {"EMAIL", 80}};
    for (const auto& c : textos)
        t.AddField(c.nome, ftString, c.tamanho);
    t.AddField("DATA_CAD", ftDateTime);
    t.AddField("CONTADOR_ID", ftInteger);
    t.AddField("PERFIL", ftString, 1);
    t.AddField("TEM_CARTAO_POS", ftString, 1);
    t.AddField("COD_GRUPOLOJA", ftInteger);
    t.AddField("COD_UF", ftString, 2);
    t.AddField("COD_CIDA", ftString, 7);
    t.AddField("TAXA_ENTREGA", ftFloat);
    t.AddField("TABELAPRECO", ftInteger);
    t.AddField("NfeCert_NumSerie", ftString, 200);
    t.AddField("NfeCert_SubjectName", ftMemo);
}

// Holds the columns selected by CdsLoja01Cc_Abrir plus four that the select does not bring: the
// two lk texts and the two _File names. CdsLoja01CcBeforePost fills these four, so they must exist
// before the first row is posted.
void CamposCdsLoja01Cc(TVirtualTable& t)
{
    t.AddField("Id", ftInteger);
    const struct { const char* nome; int tamanho; } textos[] = {
        {"Loja", 2}, {"Cedente", 40}, {"Banco", 4}, {"Carteira", 3}, {"Agencia", 10}, {"Agencia_Dig", 2},
        {"Conta", 8}, {"Conta_Dig", 1}, {"Ativo", 1}};
    for (const auto& c : textos)
        t.AddField(c.nome, ftString, c.tamanho);
    t.AddField("Mora", ftCurrency);
    t.AddField("Multa", ftCurrency);
    for (const char* c : {"Protesto", "NossoNumero", "Remessa", "Lote"})
        t.AddField(c, ftInteger);
    t.AddField("Aceite", ftString, 1);
    t.AddField("Convenio", ftString, 20);
    t.AddField("ModalidadeVariacao", ftString, 3);
    for (const char* c : {"CedenteWs_ClientId", "CedenteWs_ClientSecret", "CedenteWs_KeyUser"})
        t.AddField(c, ftString, 400);
    t.AddField("EspecieDoc", ftString, 2);
    // Creates Mensagem1 to Mensagem8, the same eight names the select in CdsLoja01Cc_Abrir lists
    // one by one.
    for (int i = 1; i <= 8; ++i)
        t.AddField("Mensagem" + std::to_string(i), ftString, 200);
    t.AddField("CodGCli", ftString, 3);
    t.AddField("CedenteWS_EnvPorAPI", ftString, 1);
    t.AddField("CedenteWS_ArquivoCRT", ftBlob);
    t.AddField("CedenteWS_ArquivoKEY", ftBlob);
    // Kept in step on every post: the in-memory table has no calculated fields.
    t.AddField("lkCedenteWS_ArquivoCRT", ftString, 20);
    t.AddField("lkCedenteWS_ArquivoKEY", ftString, 20);
    t.AddField("CedenteWS_ArquivoCRT_File", ftString, 200);
    t.AddField("CedenteWS_ArquivoKEY_File", ftString, 200);
}

} // namespace

// Seconds the sale transaction waits for a locked row.
constexpr int kVendaEsperaS = 5;

// Queries built on IBServer work on the connection itself, while executa, VendGeralExeculta and
// RECE01 are built on IBCTransaction_Venda, so what they write is committed or rolled back
// together with the sale. Moving one of them to the other group changes what a rollback undoes.
TDMMaster::TDMMaster(TComponent* AOwner)
    : TDataModule(AOwner), IBCTransaction_Venda(IBServer), executa(IBCTransaction_Venda),
      VendGeralExeculta(IBCTransaction_Venda), RECE01(IBCTransaction_Venda), Consulta(IBServer), Consulta2(IBServer), Consulta3(IBServer), Consulta4(IBServer),
      Consulta5(IBServer), Consulta6(IBServer), Qry_Consulta(IBServer), QryTestarConecxao(IBServer),
      PARAM01(IBServer), Loja01(IBServer), ibcLoja(IBServer), AREA01(IBServer), COND01(IBServer), COND01T(IBServer),
      TIPO_DOC(IBServer), MODULO(IBServer), USUARIO(IBServer), VEND01(IBServer), FORN01(IBServer), GRUP01(IBServer),
      REGIAO(IBServer), QTDA01(IBServer), QPEDI01(IBServer), Pedi01(IBServer), QNota01(IBServer), MOVI01(IBServer),
      Prod01(IBServer), ibcProd01(IBServer), Prod01_Grade(IBServer), tbResumo_diario(IBServer), Cad_Foto(IBServer),
      Cad_FotoPdf(IBServer)
{
    Name("DMMaster");
    // Registered while no connection is open yet, so the first connect already finds the user
    // context.
    Sessao_UsuarioNasConexoes();
    // Design-time values; every connect replaces them from the station configuration.
    IBServer.SQLDialect(1);
    IBServer.LoginPrompt(false);
    IBServer_XuthEscritorio.SQLDialect(1);
    IBServer_XuthEscritorio.LoginPrompt(false);
    // These handlers capture this module by pointer. That is why the destructor empties each of
    // them before the members are destroyed; a handler added here needs its line there as well.
    IBServer.BeforeConnect = [this](MotorConexao& c) { IBServerBeforeConnect(c); };
    IBServer.AfterConnect = [this](MotorConexao& c) { IBServerAfterConnect(c); };
    IBServer.AfterDisconnect = [this](MotorConexao& c) { IBServerAfterDisconnect(c); };
    IBServer.OnConnectionLost = [this](MotorConexao& c, TConnLostCause causa, TRetryMode& modo) {
        IBServerConnectionLost(c, causa, modo);
    };
    IBServer_XuthEscritorio.BeforeConnect = [this](MotorConexao& c) { IBServer_XuthEscritorioBeforeConnect(c); };

    // A sale transaction left open when the connection closes is rolled back, not committed, so a
    // half-written sale is not kept.
    IBCTransaction_Venda.DefaultCloseAction(taRollbackRetaining);
    // A row another station's save holds (a product's stock, the day's order counter) is waited for a few
    // seconds, as the order counter is asked again for; past that the statement fails and is reported.
    IBCTransaction_Venda.LockTimeout(kVendaEsperaS);
    // Picks one installment by order and parcel; both parameters must be given before it is
    // opened.
    RECE01.SQL("select * from rece01 where pedido=:vpedido and parcela=:vparcela");
    // Named before the connection is set, so that nothing connects at creation; the parameters are read
    // from the database at the first execution.
    SpGeraPedido.Name("SpGeraPedido");
    SpGeraPedido.StoredProcName("GER_NUMERO");
    SpGeraPedido.Connection(&IBServer);
    EXCLUIR_PEDIDO.Name("EXCLUIR_PEDIDO");
    EXCLUIR_PEDIDO.StoredProcName("EXCLUIR_PEDIDO");
    EXCLUIR_PEDIDO.Connection(&IBServer);
    Cad_Foto.SQL(kSqlCadFoto);
    Prod01.SQL(kSqlProd01);
    // The supplier of an expense or a payable: SIGLA "D" marks an expense one, PLANOCONTA its chart entry.
    FORN01.SQL("select CODFORN, NOME, SIGLA, L03, PLANOCONTA from FORN01 where CODFORN = :vCodForn");

    cdsComplementoObsTipo.AddField("ObsTipo", ftString, 2);
    cdsComplementoObsTipo.AddField("Descricao", ftString, 30);
    CamposCdsParam01(cdsParam01);
    cdsParam01_Modulo.AddField("Modulo", ftString, 300);
    cdsParam01_Modulo.AddField("Entrar", ftString, 1);
    cdsParam01_Modulo.AddField("lkModulo_Nome", ftString, 200);
    cdsParam01_Modulo.AddField("lkModulo_Valor", ftString, 200);
    // Set before any row is loaded, because the two lk columns have no other source: a row posted
    // without this handler would keep them empty.
    cdsParam01_Modulo.BeforePost = [this](TDataSet& d) { cdsParam01_ModuloBeforePost(d); };
    CamposCdsLoja01(cdsLoja01);
    CamposCdsLoja01Cc(CdsLoja01Cc);
    CdsLoja01Cc.BeforePost = [this](TDataSet& d) { CdsLoja01CcBeforePost(d); };
    COND01T.SQL(kSqlCond01T);
    TIPO_DOC.SQL(kSqlTipoDoc);
    // The client datasets fetch through these queries. cdsCond01Abrir relies on the link: it puts
    // another text in COND01T, and cdsCOND01 then takes its rows from there.
    cdsCOND01.ProviderDataSet(&COND01T);
    cdsTipo_Doc.ProviderDataSet(&TIPO_DOC);
    cdsValesLimiteTotal.AddField("Vendedor", ftString, 4);
    cdsValesLimiteTotal.AddField("CodClie", ftString, 6);
    for (const char* c : {"Limite", "Rece01AReceber", "ValesMes", "ValeDisponivel"})
        cdsValesLimiteTotal.AddField(c, ftCurrency);
    Cad_FotoPdf.BeforePost = [this](TDataSet& d) { Cad_FotoPdfBeforePost(d); };
    // DataModuleCreate copies the texts given to Cad_Foto and Prod01 above, so those must be set
    // before the event runs.
    OnCreate = [this](TObject* s) { DataModuleCreate(s); };
    // The core reaches the module named by DMMaster through these; without one they answer nullptr.
    core::Db_ConexaoPrincipal = [] { return DMMaster ? &DMMaster->IBServer : nullptr; };
    // The hooks read DMMaster at the moment of the call and do not capture this module. Once the
    // destructor has cleared the pointer they return nullptr and not the address of a destroyed
    // member.
    core::Pedido_SpGeraPedido = [] { return DMMaster ? &DMMaster->SpGeraPedido : nullptr; };
    core::Acesso_Param01ModuloTabela = [] { return DMMaster ? &DMMaster->cdsParam01_Modulo : nullptr; };
    core::Cad_Foto_Consulta = [] { return DMMaster ? &DMMaster->Cad_Foto : nullptr; };
}

TDMMaster::~TDMMaster()
{
    // Cleared only when it points at this very module, so destroying a second instance leaves the
    // one in use reachable.
    if (DMMaster == this)
        DMMaster = nullptr;
    // The handlers point at this module: none may run while the members go.
    IBServer.BeforeConnect = nullptr;
    IBServer.AfterConnect = nullptr;
    IBServer.AfterDisconnect = nullptr;
    IBServer.OnConnectionLost = nullptr;
    IBServer_XuthEscritorio.BeforeConnect = nullptr;
}

// Fills what other code reads as shared text and the small table of advance types. It can run
// again without harm to the table, which is emptied before its rows are added.
void TDMMaster::DataModuleCreate(TObject*)
{
    vSqlCadFoto = Cad_Foto.SQL();
    // Takes the type of an advance from the start of OBS: if the third character is a dash, the
    // first two are the type, otherwise it is 01. So "02-Natal" gives 02 and "Adiantamento" gives
    // 01. A null OBS also gives 01, since a comparison with null is not true and falls to the
    // else.
    vSqlValesComObsTipo =
        "(select v.COD_VALE, v.LOJA, v.OPERADOR, v.VENDEDOR, v.DATA, v.VALOR, v.OBS,\r\n"
        "        cast(case when substring(v.OBS from 3 for 1) = '-' then substring(v.OBS from 1 for 2)\r\n"
        "                  else '01' end as varchar(2)) as ObsTipo\r\n"
        " from VALES v)";
    // Opened only when closed, as a table already open just needs emptying; without the emptying a
    // second run would list each type twice.
    if (!cdsComplementoObsTipo.Active())
        cdsComplementoObsTipo.Open();
    cdsComplementoObsTipo.EmptyTable();
    // The codes are those that vSqlValesComObsTipo derives from OBS. 01 is both its default and
    // the type that CteValesTipo01 sums against a limit, so renumbering here alone would separate
    // the list from the totals.
    const char* tipos[][2] = {{"01", "Hora extra"}, {"02", "Domingo/Feriado"}, {"03", "Credito diversos"}};
    for (const auto& t : tipos) {
        cdsComplementoObsTipo.Append();
        cdsComplementoObsTipo.FieldByName("ObsTipo").AsString(t[0]);
        cdsComplementoObsTipo.FieldByName("Descricao").AsString(t[1]);
        cdsComplementoObsTipo.Post();
    }
    cdsComplementoObsTipo.First();
    vSqlProd01 = Prod01.SQL();
}

namespace {

// Every connect takes the station's connection record; without it there is nothing to connect to.
void Configurar(TIBCConnection& conexao, TConfigServer* config, const char* mensagem)
{
    if (!vCfgCarregada || !config) {
        core::Msg_Erro(mensagem, core::cCaixaPadrao);
        // Terminate merely asks the application to end and returns. Abort then raises EAbort,
        // which is what keeps the connect from going on without settings. It shows no box of its
        // own, and the message above has already told the user.
        Application->Terminate();
        Abort();
    }
    Conexao_ConfigurarIBDAC(conexao, *config);
}

} // namespace

// Hands over a function and not a value, so the user code is read when the context is needed, also
// if the login comes later. A vCodUsr of 7 gives "7"; 0 or less gives an empty text, meaning no
// user.
void Sessao_UsuarioNasConexoes()
{
    MotorConexao::ContextoDaSessao("COD_USR", [] { return vCodUsr > 0 ? std::to_string(vCodUsr) : std::string(); });
}

void TDMMaster::IBServerBeforeConnect(MotorConexao&)
{
    Configurar(IBServer, vConfigServer, "Ocorreu um erro ao recuperar dados para conexão!");
}

void TDMMaster::IBServer_XuthEscritorioBeforeConnect(MotorConexao&)
{
    Configurar(IBServer_XuthEscritorio, vConfigServerEscritorio,
               "Ocorreu um erro ao recuperar dados para conexão com o escritório!");
}

void TDMMaster::IBServerAfterConnect(MotorConexao&)
{
    core::TTransacaoEscopo::Manter(IBCTransaction_Venda);
}

// A closed connection starts the count anew, so the next one again gets two reconnects before an
// error is raised.
void TDMMaster::IBServerAfterDisconnect(MotorConexao&)
{
    vContadorConexaoPerdida = 0;
}

// Allows two reconnects and then gives up. With the counter at 0 and then 1, the first two losses
// ask for a reconnect and leave it at 1 and 2. The third finds 2, sets it back to 0 and raises the
// error, so a server that is really down does not keep the station in a loop.
void TDMMaster::IBServerConnectionLost(MotorConexao&, TConnLostCause, TRetryMode& modo)
{
    if (vContadorConexaoPerdida >= 2) {
        vContadorConexaoPerdida = 0;
        modo = rmRaise;
        return;
    }
    ++vContadorConexaoPerdida;
    // The engine runs the statement again only when the server cannot have kept it (never after a commit
    // whose answer was lost): such a statement fails with the connection error after the reconnect.
    modo = rmReconnectExecute;
}

// Proves the connection with a small query. A count returns one row even from an empty table, so
// an empty param01 still passes; what makes the test fail is an exception on the way.
bool TDMMaster::TestarConecxao()
{
    try {
        QryTestarConecxao.Close();
        QryTestarConecxao.SQL("select count(empresa) from param01");
        QryTestarConecxao.Open();
        QryTestarConecxao.Close();
        return true;
    } catch (const EAbort&) {
        // EAbort is a silent cancel, such as the one Configurar raises after its own message.
        // Passing it on avoids a second box and lets the caller stop as well.
        throw;
    } catch (const Exception& e) {
        std::string traduzido = core::Erro_Traduzir(e.what());
        // Pending window messages are handled and the application is brought forward before the
        // box is shown, so the error does not wait behind another window.
        Application->ProcessMessages();
        Application->BringToFront();
        core::Msg_Erro(traduzido, core::cCaixaPadrao);
        return false;
    }
}

namespace {

// Reads one generator number. A failed open becomes an exception with the text of the last error,
// so a caller can't mistake a failure for the number 0. The query is closed afterwards, ready for
// its next text.
int64_t LerGerador(TIBCQuery& q, const std::string& sql, const char* coluna)
{
    if (!core::Sql_Abrir(q, sql))
        throw Exception(core::Sql_UltimoErro);
    const int64_t v = q.FieldByName(coluna).AsLargeInt();
    q.Close();
    return v;
}

} // namespace

// An increment of 1 takes the next number, and 0 reads the current one without moving it. Firebird
// generators stand outside transactions: a number taken is not given back by a rollback, so gaps
// are normal even when transacao is passed.
int64_t TDMMaster::GeneratorValue(const std::string& gerador, int64_t incremento, TIBCTransaction* transacao)
{
    // A query of its own, freed on return or exception, so asking for a number does not disturb a
    // dataset that somebody has open.
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(IBServer, q, transacao);
    // Firebird names the column of an unaliased GEN_ID call GEN_ID, which is the name read back
    // here; Db_GeneratorProximo uses an alias instead.
    return LerGerador(*q, "SELECT GEN_ID (" + SQL_Identificador(gerador) + ", " + std::to_string(incremento) +
                              ") FROM RDB$DATABASE", "GEN_ID");
}

// The same reading on the caller's query, with a fixed step of 1. It replaces that query's text
// and closes it, so it must not be called with a query whose rows are still being read.
int64_t Db_GeneratorProximo(TIBCQuery& query, const std::string& gerador)
{
    return LerGerador(query, "SELECT GEN_ID(" + SQL_Identificador(gerador) + ", 1) as Valor FROM RDB$DATABASE",
                      "Valor");
}

// Left joins keep the Param01 row even if its account, area or e-mail entry does not exist; the
// joined columns are then empty. If the read fails the method just returns, and cdsParam01 stays
// as it was.
void TDMMaster::AbrirCdsParam01()
{
    const std::string sql =
        "select p.*, b.Banco, a.Local, e.Smtp as NfeEmail_Smtp, e.Porta as NfeEmail_Porta,\r\n"
        "       e.Usuario as NfeEmail_Usuario, e.Senha as NfeEmail_Senha, e.Ssl as NfeEmail_Ssl\r\n"
        "from Param01 p\r\n"
        "     left join Banc01 b on (b.Conta = p.Conta)\r\n"
        "     left join Area01 a on (a.CodArea = p.CodArea)\r\n"
        "     left join Cad_Email e on (e.id = p.Nfe_Email)";
    if (!core::Sql_Abrir(PARAM01, sql, true))
        return;
    core::Vt_Carregar(PARAM01, cdsParam01, true);
    PARAM01.Close();
}

// Loads the module parameters through a temporary query. The lk name and value are not in the
// select: the BeforePost handler derives them from the Modulo text as rows are posted.
void TDMMaster::AbrirCdsParam01_Modulo()
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(IBServer, q);
    if (!core::Sql_Abrir(*q, "select * from Param01_Modulo", true))
        return;
    core::Vt_Carregar(*q, cdsParam01_Modulo, true);
}

// Runs on each post, so a changed Modulo text brings its name and value with it. Code that writes
// to the two lk fields directly loses its values here.
void TDMMaster::cdsParam01_ModuloBeforePost(TDataSet& DataSet)
{
    const TParam01Modulo_Linha linha = Param01Modulo_Separar(DataSet.FieldByName("Modulo").AsString());
    DataSet.FieldByName("lkModulo_Nome").AsString(linha.Nome);
    DataSet.FieldByName("lkModulo_Valor").AsString(linha.Valor);
}

// On success the cursor of cdsLoja01 stays on the store found, and callers such as
// QuickRepCabecalho_DadosFilial read the fields from that row. A closed table answers false.
bool TDMMaster::CdsLoja01_Locate(const std::string& pCodLoja)
{
    return cdsLoja01.Active() && cdsLoja01.Locate("CODLOJA", TValor(pCodLoja), loCaseInsensitive);
}

// Moves the cursor of cdsLoja01 as well. A closed table, an unknown store, and an empty or any
// other value in the column all count as no terminal; S counts in either case of the letter.
bool TDMMaster::LojaTemPOS(const std::string& pCodLoja)
{
    if (!cdsLoja01.Active() || !cdsLoja01.Locate("CODLOJA", TValor(pCodLoja)))
        return false;
    std::string pos = cdsLoja01.FieldByName("TEM_CARTAO_POS").AsString();
    return pos == "S" || pos == "s";
}

// Reads the store accounts over the FireDAC connection into the in-memory table, which is opened
// first so callers can use it even when nothing is loaded. If DmMasterFireDAC does not exist or
// the read fails, the result is false, with a message if pMostrarMsg asks for one.
bool TDMMaster::CdsLoja01Cc_Abrir(TForm* pForm, bool pMostrarMsg)
{
    core::Vt_Abrir(CdsLoja01Cc, true);
    const std::string sql =
        "select lc.Id, lc.Loja, lc.Cedente, lc.Banco, lc.Carteira, lc.Agencia, lc.Agencia_Dig, lc.Conta,\r\n"
        "       lc.Conta_Dig, lc.Ativo, lc.Mora, lc.Multa, lc.Protesto, lc.NossoNumero, lc.Remessa, lc.Lote,\r\n"
        "       lc.Aceite, lc.Convenio, lc.ModalidadeVariacao, lc.CedenteWs_ClientId, lc.CedenteWs_ClientSecret,\r\n"
        "       lc.CedenteWs_KeyUser, lc.EspecieDoc, lc.CodGCli, lc.Mensagem1, lc.Mensagem2, lc.Mensagem3,\r\n"
        "       lc.Mensagem4, lc.Mensagem5, lc.Mensagem6, lc.Mensagem7, lc.Mensagem8, lc.CedenteWS_EnvPorAPI,\r\n"
        "       lc.CedenteWS_ArquivoCRT, lc.CedenteWS_ArquivoKEY\r\n"
        "from Loja01_Cc lc\r\n"
        "order by lc.Loja, lc.Id";
    if (DmMasterFireDAC) {
        core::TSqlFDQueryLocal q(DmMasterFireDAC->ConexaoPrincipal);
        if (core::SqlFD_Abrir(*q, sql, true)) {
            core::Vt_CarregarFD(*q, CdsLoja01Cc, true);
            return true;
        }
    }
    if (pMostrarMsg)
        core::Msg_InformacaoForm(pForm, "Não foi possível encontrar nenhum conta cadastrada!", core::cCaixaPadrao);
    return false;
}

// Id is an integer column, so the text is converted first. Text that is not a number becomes -1
// and is searched for as such, without raising a conversion error.
bool TDMMaster::CdsLoja01Cc_Locate(const std::string& pId)
{
    return CdsLoja01Cc.Active() &&
           CdsLoja01Cc.Locate("Id", TValor(StrToIntDef(pId, -1)), loCaseInsensitive);
}

// The order matters: the hook gets the two file fields first, then the names it returned are
// stored, and the lk texts come last. As the hook receives the fields by reference, those texts
// describe the fields as it left them.
void TDMMaster::CdsLoja01CcBeforePost(TDataSet& DataSet)
{
    const std::string loja = DataSet.FieldByName("Loja").AsString();
    const int id = DataSet.FieldByName("Id").AsInteger();
    std::string crt, key;
    if (DMMaster_GravaArquivoCedenteWS) {
        DMMaster_GravaArquivoCedenteWS(0, loja, id, crt, DataSet.FieldByName("CedenteWS_ArquivoCRT"));
        DMMaster_GravaArquivoCedenteWS(1, loja, id, key, DataSet.FieldByName("CedenteWS_ArquivoKEY"));
    }
    DataSet.FieldByName("CedenteWS_ArquivoCRT_File").AsString(crt);
    DataSet.FieldByName("CedenteWS_ArquivoKEY_File").AsString(key);
    CdsLoja01CcCalcFields(DataSet);
}

// Stands in for a calculated-fields event. It looks only at whether each file column is null, so
// the user sees "Arquivo anexado" or nothing, without the content being shown.
void TDMMaster::CdsLoja01CcCalcFields(TDataSet& DataSet)
{
    DataSet.FieldByName("lkCedenteWS_ArquivoCRT")
        .AsString(DataSet.FieldByName("CedenteWS_ArquivoCRT").IsNull() ? "" : "Arquivo anexado");
    DataSet.FieldByName("lkCedenteWS_ArquivoKEY")
        .AsString(DataSet.FieldByName("CedenteWS_ArquivoKEY").IsNull() ? "" : "Arquivo anexado");
}

// These flags start as false, so a module is closed to the user until Usuario_AcessosCarregar has
// read the rights. They are shared by the whole program and change just when that function runs.
bool vAcesso_frmVendasAbrirEncomendasAposLida = false;
bool vAcesso_frmConsultaPedidos = false;
bool vAcesso_frmCadastroDeDeposito = false;
bool vAcesso_frmVendas = false;
bool vAcesso_frmCadastroDeClientesFidelidade = false;
bool vAcesso_FrmRelatorioDePontuacaoDeCliente = false;
bool vAcesso_FrmCadastroDeCirculaoDeClientes = false;
bool vAcesso_FechaCaixa = false;
bool vAcesso_RelatResumoDeVendasPorTipoDoc = false;
bool vAcesso_RelatMapaDeVendasPorVendedor = false;
bool vAcesso_RelatVendasCanceladas = false;
bool vAcesso_FrmLocacaoReserva = false;
bool vAcesso_FrmLocacaoLocacao = false;
bool vAcesso_FrmLocacaoDevolucao = false;

namespace {

// Ties the module name stored in the database to the flag it controls, so loading, clearing and
// looking up can all walk one table.
struct TAcessoModulo {
    const char* modulo;
    bool* flag;
};

// A new access flag needs a row here: without it the flag is neither cleared at a user change nor
// loaded, and Usuario_AcessoCarregado does not know it. Names are compared exactly, including
// upper and lower case, so they must match the database text letter by letter.
const TAcessoModulo kAcessos[] = {
    {"frmVendasAbrirEncomendasAposLida", &vAcesso_frmVendasAbrirEncomendasAposLida},
    {"frmConsultaPedidos", &vAcesso_frmConsultaPedidos},
    {"frmCadastroDeDeposito", &vAcesso_frmCadastroDeDeposito},
    {"frmVendas", &vAcesso_frmVendas},
    {"frmCadastroDeClientesFidelidade", &vAcesso_frmCadastroDeClientesFidelidade},
    {"FrmRelatorioDePontuacaoDeCliente", &vAcesso_FrmRelatorioDePontuacaoDeCliente},
    {"FrmCadastroDeCirculaoDeClientes", &vAcesso_FrmCadastroDeCirculaoDeClientes},
    {"FechaCaixa", &vAcesso_FechaCaixa},
    {"RelatResumoDeVendasPorTipoDoc", &vAcesso_RelatResumoDeVendasPorTipoDoc},
    {"RelatMapaDeVendasPorVendedor", &vAcesso_RelatMapaDeVendasPorVendedor},
    {"RelatVendasCanceladas", &vAcesso_RelatVendasCanceladas},
    {"FrmLocacaoReserva", &vAcesso_FrmLocacaoReserva},
    {"FrmLocacaoLocacao", &vAcesso_FrmLocacaoLocacao},
    {"FrmLocacaoDevolucao", &vAcesso_FrmLocacaoDevolucao},
};

// Sets the flags from the rows of the current user. Modules without a row in kAcessos are passed
// over, and a flag whose module is not in the result keeps the false given before the call. Should
// a module come twice, the row read last decides.
bool AcessosLer(TIBCQuery& q)
{
    if (!core::Sql_Abrir(q,
                         " select m.modulo, m.entrar, m.incluir, m.alterar, m.excluir, m.pesquisar, m.todas_loja \r\n"
                         " from modulo m \r\n"
                         " where m.usuario = :USUARIO\r\n"
                         " order by m.modulo ",
                         {{"USUARIO", vCodUsr}}))
        return false;
    for (; !q.Eof(); q.Next()) {
        const std::string modulo = q.FieldByName("modulo").AsString();
        for (const auto& a : kAcessos)
            if (modulo == a.modulo)
                *a.flag = q.FieldByName("entrar").AsString() == "S";
    }
    // Leaves the query open and back on its first row, so the full list of rights can still be
    // read from it.
    q.First();
    return true;
}

} // namespace

// Answers from memory without a query, so it reflects the last load. A name that is not in
// kAcessos is treated as no access.
bool Usuario_AcessoCarregado(const std::string& pModulo)
{
    for (const TAcessoModulo& a : kAcessos)
        if (pModulo == a.modulo)
            return *a.flag;
    return false;
}

void Usuario_AcessosCarregar()
{
    // Cleared before anything is read. If the read then fails, the new user starts with nothing
    // and does not inherit the flags of the user before.
    for (const auto& a : kAcessos)
        *a.flag = false;
    bool lido = false;
    try {
        // Without a data module there is nothing to read from; that counts as a failed load and
        // leads to the message below.
        lido = DMMaster && AcessosLer(DMMaster->Consulta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        lido = false;
    }
    // An off-line station working on the head office's database must not sell nor move stock there.
    if (vCfg_UsaBancoOffLine && !vCfg_LOCAL_SERVER) {
        // Done after the rows are read, since AcessosLer would otherwise switch both flags on
        // again for a user who has the right.
        vAcesso_frmCadastroDeDeposito = false;
        vAcesso_frmVendas = false;
    }
    if (!lido)
        core::Msg_Erro("Não foi possível carregar algumas informações de parametros,\n\r"
                       "seu banco de dados pode não estar atualizado, o sistema pode\n\r"
                       "funcionar de maneira incorreta, informe a equipe de suporte!",
                       core::cCaixaPadrao);
}

// Returns the highest discount in money that the user may give on pValor. A user who is not found
// or a failed read gives zero. The query is closed on return, so its text and rows are free for
// the caller's next use.
Currency Usuario_DescVendaValor(TIBCQuery& pQuery, int pCodUsr, Currency pValor)
{
    Currency desconto;
    if (core::Sql_Abrir(pQuery, "SELECT U.CODIGO, U.DESCVENDA FROM USUARIO U WHERE U.CODIGO = :CODIGO",
                        {{"CODIGO", pCodUsr}}) &&
        !pQuery.IsEmpty()) {
        // Truncated to cents on the exact product (rounding it to four decimals first could add a cent): the
        // user never gets a cent more than the percentage allows.
        const __int128 produto = __int128(pValor.Bruto()) * pQuery.FieldByName("DESCVENDA").AsCurrency().Bruto();
        // Currency holds four decimals, so the product of two raw values is the discount in cents
        // times 100000000. For 19.99 at 7.5%: 199900 * 75000 = 14992500000, divided gives 149
        // cents, and times 100 gives the raw value of 1.49. The product needs 128 bits:
        // 1000000000.00 at 100% would already pass the 64-bit range.
        desconto = Currency::DeBruto(int64_t(produto / 100000000) * 100);
    }
    pQuery.Close();
    return desconto;
}

// ---- cash desk

namespace {

// Closes the caller's query on every way out.
struct FechaAoSair {
    TDataSet& ds;
    ~FechaAoSair() { ds.Close(); }
};

std::string MensagemDocumentoNaoLocalizado(const std::string& pDocumento)
{
    return "Documento de código " + core::Sql_Texto(pDocumento) + " não foi localizado!";
}

} // namespace

// Writes the whole statement to pSql, replacing what it held. Date, store and operator go in as
// literals made by Sql_Data and Sql_Texto, so the finished text needs no parameters and
// FundoDeCaixa_Verificar can run it twice unchanged.
void FundoDeCaixa_Sql(const std::string& pLoja, const std::string& pOperador, std::string& pSql, TDateTime pData)
{
    pSql = "select p.Pedido, p.tipo, p.data, p.loja, p.operador, p.VL_FATU,\r\n"
           "       p.Dta_Proc, p.Dta_Producao,\r\n"
           "       p.Cod_Usr      , uc.Nome as lkUsuarioCaixa,\r\n"
           "       p.CodUsr_Update, ut.Nome as lkUsuarioTesouraria\r\n"
           "from pedi01 p\r\n"
           "     left join Usuario uc on (uc.codigo=p.Cod_Usr)\r\n"
           "     left join Usuario ut on (ut.codigo=p.CodUsr_Update)\r\n"
           "where (p.tipo = 'G') \r\n"
           "  and (p.data = " + core::Sql_Data(pData) + ") " + "\r\n" +
           "  and (p.loja = " + core::Sql_Texto(pLoja) + ") " + "\r\n";
    // Under profile KZQ the operator is left out of the filter, so a fund opened by anyone in the
    // store that day counts for all. Caixa_VerificaFechado drops the operator in the same case,
    // and the two must agree.
    if (!Empresa_Perfil("KZQ"))
        pSql += "  and (p.operador = " + core::Sql_Texto(pOperador) + ") " + "\r\n";
}

// True when an order of type G exists for the day, the store and, outside profile KZQ, the
// operator. A failed read counts as not found. With pPerguntar the user may open the fund on the
// spot. pQuery is closed on return, so callers get the answer but not the row.
bool FundoDeCaixa_Verificar(TForm* pForm, bool pPerguntar, TIBCQuery& pQuery, const std::string& pOperador,
                            const std::string& pLoja, TDateTime pData)
{
    FechaAoSair fecha{pQuery};
    std::string sql;
    FundoDeCaixa_Sql(pLoja, pOperador, sql, pData);
    bool achou = core::Sql_Abrir(pQuery, sql) && !pQuery.IsEmpty();
    if (!achou && pPerguntar &&
        core::Msg_Confirmacao(pForm,
                              "O caixa para o operador " + core::Sql_Texto(pOperador) + " não está em aberto " +
                                  "\r\n" + "para o dia " + core::Sql_Data(pData) + " na loja " +
                                  core::Sql_Texto(pLoja) + "\r\n" + "\r\n" + "Deseja abrir o fundo de caixa?",
                              core::cCaixaMedia)) {
        // The query is closed before the form opens, so it holds no old result while the fund is
        // being entered.
        pQuery.Close();
        if (DMMaster_FundoDeCaixaAbrir)
            DMMaster_FundoDeCaixaAbrir(pForm);
        // The hook gives no result, and the user may have left the form without opening anything,
        // so the same statement is run again and its answer decides.
        achou = core::Sql_Abrir(pQuery, sql) && !pQuery.IsEmpty();
    }
    return achou;
}

// A CHEQ01 row for the date and store, and outside profile KZQ for the operator, means that the
// cash was closed. pMostrarMsg only governs the box; the result is the same without it.
bool Caixa_VerificaFechado(TForm* pForm, bool pMostrarMsg, TIBCQuery& pQuery, const std::string& pOperador,
                           const std::string& pLoja, TDateTime pData)
{
    FechaAoSair fecha{pQuery};
    std::string sql = "select DATA, LOJA, OBS, PAGOU, VL_PAGO as Valor, VENDEDOR as operador, \r\n"
                      "       tipo as TipoDoc_Cod, DONOCHEQ as TipoDoc_Descricao \r\n"
                      "from CHEQ01 c \r\n"
                      "where (c.data = :DATA) \r\n"
                      "  and (c.loja = :LOJA) \r\n";
    core::TSqlParametros parametros{{"DATA", TValor::Data(pData)}, {"LOJA", pLoja}};
    // Profile KZQ closes one cash per store and day for all operators.
    if (!Empresa_Perfil("KZQ")) {
        sql += "  and (c.vendedor = :OPERADOR) \r\n";
        // The value is added in the same branch as the condition that names it, so the text and
        // the parameter list keep matching under both profiles.
        parametros.push_back({"OPERADOR", pOperador});
    }
    const bool fechado = core::Sql_Abrir(pQuery, sql, parametros) && !pQuery.IsEmpty();
    if (fechado && pMostrarMsg)
        core::Msg_InformacaoForm(pForm,
                                 "O caixa para o operador " + core::Sql_Texto(pOperador) + " no o dia " +
                                     core::Sql_Data(pData) + " na loja " + core::Sql_Texto(pLoja) +
                                     " já está fechado!",
                                 core::cCaixaEstreita);
    return fechado;
}

// Open means that a fund exists and no closing does. The second check is skipped if there is no
// fund. pMostrarMsg does double duty: in the first check it also allows the question that offers
// to open the fund. Both checks use pQuery in turn and close it.
bool Caixa_VerificaAberto(TForm* pForm, bool pMostrarMsg, TIBCQuery& pQuery, const std::string& pOperador,
                          const std::string& pLoja, TDateTime pData)
{
    return FundoDeCaixa_Verificar(pForm, pMostrarMsg, pQuery, pOperador, pLoja, pData) &&
           !Caixa_VerificaFechado(pForm, pMostrarMsg, pQuery, pOperador, pLoja, pData);
}

// True if the store has orders of type B dated before vDataHoje that are not marked X; those of
// today do not block. The inner join leaves out orders whose customer is not in CLIE01.
bool Encomendas_PendentesBloqueiam(bool pMostrarMsg, TIBCQuery& pQuery, const std::string& pLoja)
{
    // Both the store's module for such orders and the blocking parameter must be on; otherwise
    // nothing is read and nothing blocks.
    if (!vLojaMod_frmEncomendas || !vPar_FrenteDeCaixa_BloquearComEncomendasPendentes)
        return false;
    FechaAoSair fecha{pQuery};
    const bool bloqueia = core::Sql_Abrir(pQuery,
                                          "select  p.PEDIDO, p.DATA, p.LOJA, c.NOME as NOME, tpvenda, p.Desc2\r\n"
                                          "from pedi01 p\r\n"
                                          "     inner join CLIE01 c on p.CODFORN=c.CODCLIE\r\n"
                                          "where ((p.TpVenda is null) or (p.TpVenda<>'X')) \r\n"
                                          "  and (p.TIPO='B')\r\n"
                                          "  and (p.DATA < :DATA)\r\n"
                                          "  and (p.loja = :LOJA)\r\n"
                                          "order by p.Data desc, p.Pedido\r\n",
                                          {{"DATA", TValor::Data(vDataHoje)}, {"LOJA", pLoja}}) &&
                          !pQuery.IsEmpty();
    if (bloqueia && pMostrarMsg)
        core::Msg_Informacao("Essa tela foi bloqueada,\r\nexiste(m) encomenda(s ) não fechada(s) pelo caixa.",
                             core::cCaixaPadrao);
    return bloqueia;
}

// ---- credit of a sale

namespace {

// ",0.00" padded on the left to 12, the column of the limit message.
std::string ValorColuna(Currency pValor)
{
    return core::CompletaEspacosEsquerda(pValor.Formatar(2), 12);
}

// Open amount of unpaid receivables, per customer.
const char* const kSqlEmAberto = "sum(coalesce(r.vl_devi_lig, 0) - coalesce(r.vl_pago, 0))";

// The advances text as one line: it goes inside a common table expression.
std::string ValesComObsTipoEmLinha()
{
    // Line breaks are removed without putting a blank in their place. This works because each
    // further line of vSqlValesComObsTipo begins with blanks; a line added there without one would
    // be glued to the word before it.
    std::string t = core::SubstituiLista(vSqlValesComObsTipo, {"\r\n", "\n", "\r"}, "");
    return core::SubstituiTexto(t, "   ", " ");
}

// Advances as receivables ("VALE..." orders) open in :DATAINI to :DATAFIM, per customer.
std::string CteRece01Vales(const std::string& pNome)
{
    // Gives just the named block, without "with" or a comma, so the caller joins it to the others
    // and must bind :DATAINI and :DATAFIM. An installment with any amount paid drops out whole,
    // not just by the part that was paid.
    return pNome + " as (\r\n"
                   "  select r.CodClie, " + kSqlEmAberto + " as ValesMes\r\n"
                   "  from rece01 r\r\n"
                   "  where (upper(r.Pedido) like 'VALE%')\r\n"
                   "    and (coalesce(r.vl_pago, 0) = 0)\r\n"
                   "    and (r.dta_venci between :DATAINI and :DATAFIM)\r\n"
                   "  group by r.CodClie)\r\n";
}

// Advances of type 01 dated in :<pIni> to :<pFim>, per seller.
std::string CteValesTipo01(const std::string& pNome, const std::string& pIni, const std::string& pFim)
{
    // The parameter names are arguments because one statement may need two periods:
    // LimiteUltrapassado passes names of its own for the advances, while ValesLimite shares
    // DATAINI and DATAFIM with its other block.
    return pNome + " as (\r\n"
                   "  select v.Vendedor, sum(v.Valor) as ValesMes\r\n"
                   "  from " + ValesComObsTipoEmLinha() + " v\r\n"
                   "  where (v.ObsTipo = '01')\r\n"
                   "    and (v.Data between :" + pIni + " and :" + pFim + ")\r\n"
                   "  group by v.Vendedor)\r\n";
}

} // namespace

// Opens the document types at first use and leaves the cursor on the one found. Callers read
// LIMITE_CREDITO and TP_DOC from that row right after, so nothing may move the cursor in between.
bool TDMMaster::TipoDoc_Localizar(const std::string& pDocumento)
{
    if (!cdsTipo_Doc.Active())
        cdsTipo_DocAbrir();
    // Active is tested again since the opening above may have failed, in which case its message
    // has been shown and the document counts as not found.
    return cdsTipo_Doc.Active() && cdsTipo_Doc.Locate("CODIGO", TValor(pDocumento));
}

// Closes and reads the types again, so it also serves as a refresh. An empty table gives false
// too, though it stays open.
bool TDMMaster::cdsTipo_DocAbrir()
{
    cdsTipo_Doc.Close();
    try {
        cdsTipo_Doc.Open();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The source query is closed as well, so a later try starts from a closed pair.
        TIPO_DOC.Close();
        core::Msg_Erro(core::Erro_Traduzir(e.what()), core::cCaixaPadrao);
        return false;
    }
    return !cdsTipo_Doc.IsEmpty();
}

// True means that the sale must be stopped, and the check that says so has shown its message. The
// limit comes first, and its refusal skips the cheque check. With a value of zero or less the
// limit check is left out entirely, along with its tests of the customer.
bool TDMMaster::ClienteComRestricao(TForm* pForm, TIBCQuery& pQuery, Currency pValorVenda,
                                    const std::string& pDocumento, const std::string& pCodClie, bool pSomenteCheque)
{
    // With monthly limits each installment is tested against its own month instead.
    if (pValorVenda > Currency() &&
        ClienteUltraPassouLimite2(pForm, pQuery, pValorVenda, pDocumento, pCodClie, !vPar_Clie01_LimitePorMes))
        return true;
    return ClienteComChequeDevolvido(pForm, pQuery, pDocumento, pCodClie, pSomenteCheque);
}

// Tests against the month of the business date. With pVerificarLimite false the customer and
// seller checks still run and can refuse; just the comparison of amounts is left out.
bool TDMMaster::ClienteUltraPassouLimite2(TForm* pForm, TIBCQuery& pQuery, Currency pValorVenda,
                                          const std::string& pDocumento, const std::string& pCodClie,
                                          bool pVerificarLimite)
{
    return LimiteUltrapassado(pForm, pQuery, pValorVenda, pDocumento, pCodClie, pVerificarLimite, vDataHoje);
}

bool TDMMaster::ClienteUltraPassouLimite_Parcela(TForm* pForm, TIBCQuery& pQuery, Currency pValorParcela,
                                                 const std::string& pDocumento, const std::string& pCodClie,
                                                 TDateTime pDataVencimento)
{
    // The due date goes to the check: the business date stays what the login set, also while boxes show.
    return LimiteUltrapassado(pForm, pQuery, pValorParcela, pDocumento, pCodClie, true, pDataVencimento);
}

// True refuses the sale. The checks run in order: document type, customer, seller for type 5, then
// the amount. Unpaid installments and advances come from one statement assembled according to the
// parameters. An unknown document or customer refuses as well.
bool TDMMaster::LimiteUltrapassado(TForm* pForm, TIBCQuery& pQuery, Currency pValorVenda,
                                   const std::string& pDocumento, const std::string& pCodClie, bool pVerificarLimite,
                                   TDateTime pDataReferencia)
{
    if (!TipoDoc_Localizar(pDocumento)) {
        core::Msg_Erro(MensagemDocumentoNaoLocalizado(pDocumento), core::cCaixaPadrao);
        return true;
    }
    // A document that does not use the credit limit passes here, before the customer is read, so
    // the checks further down do not apply to it.
    if (cdsTipo_Doc.FieldByName("LIMITE_CREDITO").AsString() != "S")
        return false;
    const int tpDoc = cdsTipo_Doc.FieldByName("TP_DOC").AsInteger();

    // The month around the reference date: 15/03/2024 gives 01/03/2024 to 31/03/2024. For an
    // installment the reference is its due date, so each one is measured against its own month.
    const TDateTime inicio = core::Data_PrimeiroDiaDoMes(pDataReferencia);
    const TDateTime fim = core::Data_UltimoDiaDoMes(pDataReferencia);
    std::string rotuloMes;
    if (vPar_Clie01_LimitePorMes) {
        const TDataPartes d = DecodeDate(pDataReferencia);
        rotuloMes = " para " + core::Data_MesNome(std::to_string(d.mes)) + "/" + core::IntParaStrZeros(d.ano, 4);
    }
    core::TSqlParametros parametros{{"CODCLIE", pCodClie}};
    // Adds the pair of dates to the parameters. It is called once, even when two blocks of the
    // statement use the same names.
    const auto periodo = [&] {
        parametros.push_back({"DATAINI", TValor::Data(inicio)});
        parametros.push_back({"DATAFIM", TValor::Data(fim)});
    };
    std::string sql = std::string("with TblRece01Pendente as (\r\n"
                                  "  select r.CodClie, ") + kSqlEmAberto + " as VlaReceber\r\n"
                      "  from rece01 r\r\n"
                      "       inner join tipo_doc td on (td.Codigo = r.TipoDoc)\r\n"
                      "       inner join pedi01 p on (p.Pedido = r.Pedido)\r\n"
                      "  where (coalesce(td.Limite_Credito, 'N') = 'S')\r\n"
                      "    and (p.tipo in ('1', '5'))\r\n"
                      "    and (coalesce(r.vl_pago, 0) = 0)\r\n";
    // With monthly limits just the installments due in the reference month use up the limit.
    // Otherwise all open ones do, whatever their due date.
    if (vPar_Clie01_LimitePorMes)
        sql += "    and (r.dta_venci between :DATAINI and :DATAFIM)\r\n";
    sql += "  group by r.CodClie)\r\n";
    // With separate limits the advances do not count here. The column still exists with the
    // constant 0.00, so the reading of VALESMES further down needs no special case.
    std::string valesColuna = "0.00", valesJuncao;
    if (!vPar_FrmVales_UsarLimitesSeparados) {
        if (vPar_FrmVales_GerarParcRece01) {
            sql += ", " + CteRece01Vales("TblRece01ValesPeriodo");
            valesJuncao = "     left join TblRece01ValesPeriodo vp on (vp.CodClie = c.CodClie)\r\n";
        } else {
            sql += ", " + CteValesTipo01("TblValesPeriodo", "VALESINI", "VALESFIM");
            valesJuncao = "     left join TblValesPeriodo vp on (vp.Vendedor = ve.Vendedor)\r\n";
            // Advances are taken from the month of vDataServidor and not from that of
            // pDataReferencia. They need names of their own, because DATAINI and DATAFIM may hold
            // the month of a due date in the same statement.
            parametros.push_back({"VALESINI", TValor::Data(core::Data_PrimeiroDiaDoMes(vDataServidor))});
            parametros.push_back({"VALESFIM", TValor::Data(core::Data_UltimoDiaDoMes(vDataServidor))});
        }
        valesColuna = "coalesce(vp.ValesMes, 0)";
    }
    // This condition covers exactly the cases in which the text contains :DATAINI and :DATAFIM:
    // the monthly filter on installments, or the advances kept in rece01. If either block changes
    // its condition, this one must follow.
    if (vPar_Clie01_LimitePorMes || (!vPar_FrmVales_UsarLimitesSeparados && vPar_FrmVales_GerarParcRece01))
        periodo();
    sql += "select c.CodClie, c.Cpf, c.Cgc, c.Sigla, coalesce(c.Limite, 0) as Limite,\r\n"
           "       coalesce(rp.VlaReceber, 0) as VlaReceber,\r\n"
           "       ve.Vendedor, ve.Situacao, ve.CpfVend,\r\n"
           "       " + valesColuna + " as ValesMes\r\n"
           "from Clie01 c\r\n"
           "     left join Vend01 ve on ((ve.cpfvend = c.cpf) or (ve.cpfvend = c.cgc))\r\n"
           "     left join TblRece01Pendente rp on (rp.CodClie = c.CodClie)\r\n" +
           valesJuncao + "where (c.codclie = :CODCLIE)";

    bool achou = false;
    std::string sigla, documento, situacao, vendedor;
    Currency limite, aReceber, valesMes;
    {
        // The values are copied out and the query is closed at the end of this block, before any
        // box is shown or the document number is checked.
        FechaAoSair fecha{pQuery};
        if (core::Sql_Abrir(pQuery, sql, parametros) && !pQuery.IsEmpty()) {
            achou = true;
            sigla = pQuery.FieldByName("SIGLA").AsString();
            const std::string cpf = Trim(pQuery.FieldByName("CPF").AsString());
            // A trimmed CPF of exactly 11 characters is used; anything else, including an empty
            // one, falls back to the CGC column. The select joins the seller on either column too,
            // so both places accept a number kept in CGC.
            documento = cpf.size() == 11 ? cpf : Trim(pQuery.FieldByName("CGC").AsString());
            situacao = Trim(pQuery.FieldByName("SITUACAO").AsString());
            vendedor = Trim(pQuery.FieldByName("VENDEDOR").AsString());
            limite = pQuery.FieldByName("LIMITE").AsCurrency();
            aReceber = pQuery.FieldByName("VLARECEBER").AsCurrency();
            valesMes = pQuery.FieldByName("VALESMES").AsCurrency();
        }
    }
    // A failed read ends here as well, so a customer who could not be read is refused like one who
    // is inactive.
    if (!achou || sigla != "A") {
        core::Msg_Erro("Cliente inativo ou não cadastrado!", core::cCaixaPadrao);
        return true;
    }
    if (tpDoc == 5) {  // employee withdrawal: the customer must be an active seller
        if (!core::CnpjCpfValido(pForm, documento, false)) {
            core::Msg_ErroForm(pForm, "CPF do cliente não foi preenchido de forma correta, verifique!",
                               core::cCaixaPadrao);
            return true;
        }
        // The seller comes from a left join, so an empty status usually means that no seller has
        // this number. That gets a different message from a seller who exists but is not active.
        if (situacao != "A") {
            if (!situacao.empty())
                core::Msg_InformacaoForm(pForm, "Funcionário/Vendedor inativo!", {320, 220});
            else
                core::Msg_InformacaoForm(pForm, "Verifique se o cliente existe no cadastro de vendedores!", {390, 220});
            return true;
        }
        if (vendedor.empty()) {
            core::Msg_ErroForm(pForm, "O CPF do cliente não encontrou um vendedor/funcionário correspondente!",
                               core::cCaixaPadrao);
            return true;
        }
    }
    // Placed after the customer and seller checks, so callers that test the limit per installment
    // still get those checks for the sale as a whole.
    if (!pVerificarLimite)
        return false;
    // Example: a limit of 1000.00 with 300.00 open and 150.00 in advances leaves 550.00. A sale of
    // 550.00 passes and one of 550.01 is refused. The result is negative when the customer is
    // already over the limit.
    const Currency disponivel = limite - (aReceber + valesMes);
    if (pValorVenda <= disponivel)
        return false;
    std::string msg = "Foi ultrapassado o limite de compras.\r\n   - Limite                          : " +
                      ValorColuna(limite) + "\r\n";
    if (aReceber > Currency())
        msg += "   - Contas não baixadas : " + ValorColuna(aReceber) + "\r\n";
    if (valesMes > Currency())
        msg += "   - Vales do mês              : " + ValorColuna(valesMes) + "\r\n";
    msg += "   - Valor a ser liberado    : " + ValorColuna(pValorVenda) + "\r\n\r\n";
    // Shown only if something is left; a customer already at or over the limit sees the other
    // lines without it.
    if (disponivel > Currency())
        msg += "   - Limite disponível" + rotuloMes + " :" + ValorColuna(disponivel) + "\r\n\r\n";
    msg += "Verifique!";
    core::Msg_ErroForm(pForm, msg, core::cCaixaPadrao);
    return true;
}

// True if the customer has returned documents still unpaid. With the parameter off the answer is
// false at once, without looking at the document. With it on, an unknown document refuses the
// sale.
bool TDMMaster::ClienteComChequeDevolvido(TForm* pForm, TIBCQuery& pQuery, const std::string& pDocumento,
                                          const std::string& pCodClie, bool)
{
    if (!vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido)
        return false;
    if (!TipoDoc_Localizar(pDocumento)) {
        core::Msg_Erro(MensagemDocumentoNaoLocalizado(pDocumento), core::cCaixaPadrao);
        return true;
    }
    FechaAoSair fecha{pQuery};
    // An installment counts if it has a return date, nothing paid and an amount other than zero,
    // so paying it, even in part, takes it off this list.
    if (!core::Sql_Abrir(pQuery,
                         " select r.Pedido, r.Parcela, r.Documento, r.Data, r.Dta_Venci, r.Devolvido, \r\n"
                         "        r.Vl_Devi, r.Vl_Desc, r.Vl_Acresc, r.Vl_Devi_Lig, r.Vl_Pago \r\n"
                         " from  Rece01 r \r\n"
                         " where (r.devolvido is not null) and (coalesce(r.Vl_Pago, 0)=0) \r\n"
                         "   and (coalesce(r.Vl_Devi_Lig, 0)<>0) \r\n"
                         "   and (r.CodClie=:CODCLIE) \r\n"
                         " order by r.Devolvido, r.Dta_Venci, r.Pedido, r.Parcela \r\n",
                         {{"CODCLIE", pCodClie}}, true) ||
        pQuery.IsEmpty())
        return false;
    std::string msg;
    // One sentence for each returned installment, with a line break put before all but the first,
    // so the message has no blank line at the top.
    for (; !pQuery.Eof(); pQuery.Next()) {
        if (!msg.empty())
            msg += "\r\n";
        msg += "O doc. de nº " + pQuery.FieldByName("Documento").AsString() + " cujo pedido é " +
               pQuery.FieldByName("Pedido").AsString() + " parc. " + pQuery.FieldByName("Parcela").AsString() +
               " no valor de R$ " + pQuery.FieldByName("Vl_Devi_Lig").AsCurrency().Formatar(2) +
               ", foi devolvido na data " + core::Data_Texto(pQuery.FieldByName("Devolvido").AsDateTime()) + ".";
    }
    msg += "\r\n\r\nVerifique com o financeiro da loja.";
    core::Msg_ErroForm(pForm, msg, core::cCaixaPadrao);
    return true;
}

// True means that the condition may not be used. The rule exists only for profile WZK and for
// documents that use the credit limit; all other cases pass without a query.
bool TDMMaster::CondicaoInvalidaQdoLimiteCredito(TForm* pForm, TIBCQuery& pQuery, const std::string& pDocumento,
                                                 const std::string& pCondicao)
{
    if (!Empresa_Perfil("WZK"))
        return false;
    if (!TipoDoc_Localizar(pDocumento)) {
        core::Msg_ErroForm(pForm, MensagemDocumentoNaoLocalizado(pDocumento), core::cCaixaPadrao);
        return true;
    }
    if (cdsTipo_Doc.FieldByName("LIMITE_CREDITO").AsString() != "S")
        return false;
    bool valida = false;
    {
        FechaAoSair fecha{pQuery};
        // The condition must be in area 001 with pagto 3 and intervals 30, 60 and 90. A failed
        // read gives no valid condition either, so it is refused.
        valida = core::Sql_Abrir(pQuery,
                                 " select c.codarea, c.condicao, c.descr, c.pagto  from cond01 c "
                                 " where (c.codarea ='001') and (c.pagto=3)    and (c.int1=30) and (c.int2=60)"
                                 " and (c.int3=90)   and (c.condicao=:CONDICAO)",
                                 {{"CONDICAO", pCondicao}}, true) &&
                 pQuery.RecordCount() > 0;
    }
    if (valida)
        return false;
    core::Msg_ErroForm(pForm, "Condicao não é válida para documentos\r\nque utilize o limite de credito.\r\nVerifique!",
                       core::cCaixaPadrao);
    return true;
}

// Fills cdsValesLimiteTotal with one row per seller for the month of pDataVencimento and leaves it
// loaded for the caller. False means that the read failed or found no seller with a matching
// customer. pMostrarErros governs the boxes, not the result.
bool TDMMaster::ValesLimite(TForm* pForm, const std::string& pVendedor, bool pMostrarErros,
                            TDateTime pDataVencimento, const std::string&)
{
    core::Vt_Abrir(cdsValesLimiteTotal, true);
    const TDataPartes d = DecodeDate(pDataVencimento);
    const TDateTime inicio = core::Data_PrimeiroDiaMesAno(d.mes, d.ano);
    const TDateTime fim = core::Data_UltimoDiaMesAno(d.mes, d.ano);
    core::TSqlParametros parametros{{"DATAINI", TValor::Data(inicio)}, {"DATAFIM", TValor::Data(fim)}};

    std::string sql = "with ";
    std::string rece01Coluna = "0.00", rece01Juncao;
    if (!vPar_FrmVales_UsarLimitesSeparados) {
        // This block ends with a comma because one of the two advance blocks follows in each case.
        // With separate limits it is left out, and the column becomes the constant 0.00.
        sql += std::string("TblRece01 as (\r\n"
                           "  select r.CodClie, ") + kSqlEmAberto + " as Vl_Devi\r\n"
               "  from rece01 r\r\n"
               "       inner join pedi01 p on (p.Pedido = r.Pedido)\r\n"
               "  where (p.tipo in ('1', '5'))\r\n"
               "    and (coalesce(r.vl_pago, 0) = 0)\r\n"
               "    and (r.dta_venci between :DATAINI and :DATAFIM)\r\n"
               "  group by r.CodClie),\r\n";
        rece01Coluna = "coalesce(tr.Vl_Devi, 0)";
        rece01Juncao = "     left join TblRece01 tr on (tr.CodClie = c.CodClie)\r\n";
    }
    std::string valesJuncao;
    if (vPar_FrmVales_GerarParcRece01) {
        sql += CteRece01Vales("TblRece01Vales");
        valesJuncao = "     left join TblRece01Vales tv on (tv.CodClie = c.CodClie)\r\n";
    } else {
        // Both blocks cover the same month here, so they share one pair of parameters, unlike in
        // LimiteUltrapassado.
        sql += CteValesTipo01("TblVales", "DATAINI", "DATAFIM");
        valesJuncao = "     left join TblVales tv on (tv.Vendedor = ve.Vendedor)\r\n";
    }
    // The inner join on the CPF drops sellers who are not also customers, as the general limit is
    // kept in the customer record.
    sql += "select ve.vendedor, ve.SITUACAO, c.CodClie, c.SIGLA,\r\n"
           "       coalesce(ve.PerLojaVen, 0) as Vend01PerLojaVen,\r\n"
           "       coalesce(c.Limite, 0) as Limite,\r\n"
           "       " + rece01Coluna + " as Vl_Devi,\r\n"
           "       coalesce(tv.ValesMes, 0) as ValesMes\r\n"
           "from vend01 ve\r\n"
           "     inner join clie01 c on (c.cpf = ve.cpfvend)\r\n" +
           rece01Juncao + valesJuncao + "where (1=1)";
    // An empty seller code leaves the filter out and lists all sellers.
    if (!pVendedor.empty()) {
        sql += "\r\n  and (ve.vendedor = :VENDEDOR)";
        parametros.push_back({"VENDEDOR", pVendedor});
    }

    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(IBServer, q);
    if (!core::Sql_Abrir(*q, sql, parametros, true) || q->IsEmpty()) {
        if (pMostrarErros)
            core::Msg_InformacaoForm(pForm,
                                     "Não foi encontrado cadastro de limite de credito\r\n"
                                     "para esse vendedor no cadastro de clentes.",
                                     core::cCaixaPadrao);
        return false;
    }
    std::string msg;
    for (; !q->Eof(); q->Next()) {
        const std::string vendedor = q->FieldByName("VENDEDOR").AsString();
        if (q->FieldByName("SIGLA").AsString() != "A" && q->FieldByName("SITUACAO").AsString() != "A") {
            if (!msg.empty())
                msg += "\r\n";
            msg += "Cadastro de vendedor(" + vendedor + ") ou de cliente" + "\r\n" + "está desativado";
            continue;
        }
        // With separate limits the amount comes from PerLojaVen of the seller; otherwise it is the
        // customer's general limit, from which open purchases are then taken off as well.
        const Currency limite = vPar_FrmVales_UsarLimitesSeparados ? q->FieldByName("VEND01PERLOJAVEN").AsCurrency()
                                                                    : q->FieldByName("LIMITE").AsCurrency();
        const Currency aReceber = q->FieldByName("VL_DEVI").AsCurrency();
        const Currency vales = q->FieldByName("VALESMES").AsCurrency();
        cdsValesLimiteTotal.Append();
        cdsValesLimiteTotal.FieldByName("Vendedor").AsString(vendedor);
        cdsValesLimiteTotal.FieldByName("CodClie").AsString(q->FieldByName("CODCLIE").AsString());
        cdsValesLimiteTotal.FieldByName("Limite").AsCurrency(limite);
        cdsValesLimiteTotal.FieldByName("Rece01AReceber").AsCurrency(aReceber);
        cdsValesLimiteTotal.FieldByName("ValesMes").AsCurrency(vales);
        // Example: a limit of 800.00 with 200.00 receivable and 100.00 in advances leaves 500.00.
        // The value is not cut at zero, so a seller over the limit shows a negative amount.
        cdsValesLimiteTotal.FieldByName("ValeDisponivel").AsCurrency(limite - (aReceber + vales));
        cdsValesLimiteTotal.Post();
    }
    if (!msg.empty()) {
        msg += "\r\n,\r\nverifique!";
        if (pMostrarErros)
            core::Msg_InformacaoForm(pForm, msg, core::cCaixaPadrao);
    }
    return true;
}

// ---- reports, conditions, photos

void TDMMaster::QuickRepCabecalho_DadosFilial(const std::string& pLoja, bool pMostrarCnpj, std::string& pTexto,
                                              bool pMostrarEnderecoTelefone)
{
    // Takes the first two characters as a number and pads it to two digits: "3" gives "03" and "12
    // - Centro" gives "12". Text that is not a number, or an empty one, gives "00".
    const std::string codLoja = core::IntParaStrZeros(StrToIntDef(core::TextoCopia(pLoja, 1, 2), 0), 2);
    pTexto = cdsParam01.Active() ? cdsParam01.FieldByName("EMPRESA").AsString() : "";
    if (CdsLoja01_Locate(codLoja)) {
        // Reads from the row that CdsLoja01_Locate has just found, so the cursor of cdsLoja01 must
        // stay there until the text is complete.
        const auto campo = [this](const char* nome) { return cdsLoja01.FieldByName(nome).AsString(); };
        pTexto += "\r\n" + std::string("RAZÃO SOCIAL: ") + campo("RAZAO_SOCIAL");
        if (pMostrarCnpj)
            pTexto += "\r\nCNPJ........: " + core::FormataCnpj(campo("CNPJ"));
        if (pMostrarEnderecoTelefone) {
            pTexto += "\r\n" + std::string("TELEFONE: ") + campo("TELEFONE") + "\r\n" + campo("ENDERECO");
            // Optional parts are added with their leading blank only if they are filled, so an
            // empty one leaves no gap in the line.
            if (!campo("BAIRRO").empty())
                pTexto += " " + campo("BAIRRO");
            if (!campo("NUMERO").empty())
                pTexto += " " + campo("NUMERO");
            if (!campo("CIDADE").empty())
                pTexto += " " + campo("CIDADE") + " " + campo("UF");
            if (!campo("CEP").empty())
                pTexto += " CEP: " + core::FormataCep(campo("CEP"));
        }
    } else if (!pLoja.empty()) {
        // A store that is given but not found is printed as received, so the report still shows
        // what was asked for; an empty one stands for all stores.
        pTexto += "\r\n" + std::string("Loja........: ") + pLoja;
    } else {
        pTexto += "\r\n" + std::string("Todas as lojas ");
    }
}

bool TDMMaster::cdsCond01Abrir(const std::string& pCodArea, const std::string& pCondicao,
                               bool pMostrarNaFrenteDeCaixa, const std::string& pPedi01Tipo)
{
    // COND01T gets its own text back and ends closed, also when the read fails.
    struct Restaura {
        TIBCQuery& q;
        std::string texto;
        ~Restaura()
        {
            // Closed before the text is put back, so the query does not keep rows that belong to
            // another text.
            q.Close();
            q.SQL(texto);
        }
    } restaura{COND01T, COND01T.SQL()};
    // The client dataset is closed before its source gets a new text. If the source fails to open,
    // cdsCOND01 is then closed and shows no conditions from an earlier call.
    cdsCOND01.Close();
    Cond01_Consultar(COND01T, pCodArea, pCondicao, pPedi01Tipo, pMostrarNaFrenteDeCaixa);
    if (!COND01T.Active())
        return false;
    // The rows are fetched here, while COND01T is still open; Restaura closes it on return and
    // cdsCOND01 goes on with what it has fetched.
    cdsCOND01.Open();
    return !cdsCOND01.IsEmpty();
}

void TDMMaster::Cad_FotoPdfBeforePost(TDataSet& DataSet)
{
    // A number is taken just for a new row that has none, so an ID given by the caller is kept and
    // editing a row does not renumber it.
    if (DataSet.State() == dsInsert && DataSet.FieldByName("ID").IsNull())
        DataSet.FieldByName("ID").AsLargeInt(GeneratorValue("Gen_Cad_Foto_Id", 1));
    // The table name is stored in upper case, so a search by table does not depend on how the
    // caller wrote it.
    DataSet.FieldByName("TABELA").AsString(UpperCase(DataSet.FieldByName("TABELA").AsString()));
}

// Leaves USUARIO open on the user found and loads the user's modules into MODULO. The answer of
// the second read is not used: a user without any module row is still found.
bool TDMMaster::LocalizaUsuarioPorCodigo(int pCodigo)
{
    if (!core::Sql_Abrir(USUARIO, " select * from USUARIO where CODIGO=:CODIGO ", {{"CODIGO", pCodigo}}) ||
        USUARIO.IsEmpty())
        return false;
    LocalizaUsuarioModuloPorCodigo(pCodigo);
    return true;
}

// Leaves MODULO open with all modules of the user; false if there are none or the read fails.
bool TDMMaster::LocalizaUsuarioModuloPorCodigo(int pCodigo)
{
    return core::Sql_Abrir(MODULO, " select * from MODULO where USUARIO=:CODIGO ", {{"CODIGO", pCodigo}}) &&
           !MODULO.IsEmpty();
}

// Uses the same MODULO dataset, so the full list loaded by LocalizaUsuarioModuloPorCodigo is
// replaced by the rows of this one module. Load the list again if it is needed afterwards.
bool TDMMaster::LocalizaUsuarioModuloPorModulo(int pCodigo, const std::string& pModulo)
{
    return core::Sql_Abrir(MODULO, " select * from MODULO where (USUARIO=:CODIGO) and (MODULO=:MODULO)",
                           {{"CODIGO", pCodigo}, {"MODULO", pModulo}}, true) &&
           !MODULO.IsEmpty();
}

} // namespace shell
