// uDMMaster.cpp - the main data module: connections, lost-connection policy, connection test, generators.
#include "shell/uDMMaster.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "plataforma/vcl/Forms.h"

namespace shell {

int vContadorConexaoPerdida = 0;
std::string vSqlCadFoto;
std::string vSqlProd01;
std::string vSqlValesComObsTipo;

TDMMaster* DMMaster = nullptr;

namespace {

const char* const kSqlCadFoto = "SELECT cf.*\r\nFROM Cad_Foto cf\r\nwhere (1=1)";
const char* const kSqlProd01 =
    "SELECT p.*, f.NOME\r\n"
    "FROM Prod01 p\r\n"
    "     left join Forn01 f on (f.CODFORN = p.CODFORN)\r\n"
    "where (1=1)";

} // namespace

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
    // Design-time values; every connect replaces them from the station configuration.
    IBServer.SQLDialect(1);
    IBServer.LoginPrompt(false);
    IBServer_XuthEscritorio.SQLDialect(1);
    IBServer_XuthEscritorio.LoginPrompt(false);
    IBServer.BeforeConnect = [this](MotorConexao& c) { IBServerBeforeConnect(c); };
    IBServer.AfterConnect = [this](MotorConexao& c) { IBServerAfterConnect(c); };
    IBServer.AfterDisconnect = [this](MotorConexao& c) { IBServerAfterDisconnect(c); };
    IBServer.OnConnectionLost = [this](MotorConexao& c, TConnLostCause causa, TRetryMode& modo) {
        IBServerConnectionLost(c, causa, modo);
    };
    IBServer_XuthEscritorio.BeforeConnect = [this](MotorConexao& c) { IBServer_XuthEscritorioBeforeConnect(c); };

    IBCTransaction_Venda.DefaultCloseAction(taRollbackRetaining);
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

    cdsComplementoObsTipo.AddField("ObsTipo", ftString, 2);
    cdsComplementoObsTipo.AddField("Descricao", ftString, 30);
    cdsCOND01.ProviderDataSet(&COND01T);
    cdsTipo_Doc.ProviderDataSet(&TIPO_DOC);
    OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TDMMaster::~TDMMaster()
{
    if (DMMaster == this)
        DMMaster = nullptr;
    // The handlers point at this module: none may run while the members go.
    IBServer.BeforeConnect = nullptr;
    IBServer.AfterConnect = nullptr;
    IBServer.AfterDisconnect = nullptr;
    IBServer.OnConnectionLost = nullptr;
    IBServer_XuthEscritorio.BeforeConnect = nullptr;
}

void TDMMaster::DataModuleCreate(TObject*)
{
    vSqlCadFoto = Cad_Foto.SQL();
    vSqlValesComObsTipo =
        "(select v.COD_VALE, v.LOJA, v.OPERADOR, v.VENDEDOR, v.DATA, v.VALOR, v.OBS,\r\n"
        "        cast(case when substring(v.OBS from 3 for 1) = '-' then substring(v.OBS from 1 for 2)\r\n"
        "                  else '01' end as varchar(2)) as ObsTipo\r\n"
        " from VALES v)";
    if (!cdsComplementoObsTipo.Active())
        cdsComplementoObsTipo.Open();
    cdsComplementoObsTipo.EmptyTable();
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
        core::Msg_Erro(mensagem, 500, 220);
        Application->Terminate();
        Abort();
    }
    Conexao_ConfigurarIBDAC(conexao, *config);
}

} // namespace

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
    core::Sql_TransacaoIniciar(IBCTransaction_Venda);
}

void TDMMaster::IBServerAfterDisconnect(MotorConexao&)
{
    vContadorConexaoPerdida = 0;
}

void TDMMaster::IBServerConnectionLost(MotorConexao&, TConnLostCause, TRetryMode& modo)
{
    if (vContadorConexaoPerdida >= 2) {
        vContadorConexaoPerdida = 0;
        modo = rmRaise;
        return;
    }
    ++vContadorConexaoPerdida;
    modo = rmReconnectExecute;
}

bool TDMMaster::TestarConecxao()
{
    try {
        QryTestarConecxao.Close();
        QryTestarConecxao.SQL("select count(empresa) from param01");
        QryTestarConecxao.Open();
        QryTestarConecxao.Close();
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        std::string traduzido = core::Erro_Traduzir(e.what());
        Application->ProcessMessages();
        Application->BringToFront();
        core::Msg_Erro(traduzido, 500, 220);
        return false;
    }
}

namespace {

int64_t LerGerador(TIBCQuery& q, const std::string& sql, const char* coluna)
{
    if (!core::Sql_Abrir(q, sql))
        throw Exception(core::Sql_UltimoErro);
    const int64_t v = q.FieldByName(coluna).AsLargeInt();
    q.Close();
    return v;
}

} // namespace

int64_t TDMMaster::GeneratorValue(const std::string& gerador, int64_t incremento, TIBCTransaction* transacao)
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(IBServer, q, transacao);
    return LerGerador(*q, "SELECT GEN_ID (" + SQL_Identificador(gerador) + ", " + std::to_string(incremento) +
                              ") FROM RDB$DATABASE", "GEN_ID");
}

int64_t Db_GeneratorProximo(TIBCQuery& query, const std::string& gerador)
{
    return LerGerador(query, "SELECT GEN_ID(" + SQL_Identificador(gerador) + ", 1) as Valor FROM RDB$DATABASE",
                      "Valor");
}

} // namespace shell
