// uDMMaster.cpp - the main data module: connections, lost-connection policy, connection test, generators.
#include "shell/uDMMaster.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaDBMemoria.h"
#include "financeiro/uDmACBrBoleto.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uParametros.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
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
    CamposCdsParam01(cdsParam01);
    cdsParam01_Modulo.AddField("Modulo", ftString, 300);
    cdsParam01_Modulo.AddField("Entrar", ftString, 1);
    cdsParam01_Modulo.AddField("lkModulo_Nome", ftString, 200);
    cdsParam01_Modulo.AddField("lkModulo_Valor", ftString, 200);
    cdsParam01_Modulo.BeforePost = [this](TDataSet& d) { cdsParam01_ModuloBeforePost(d); };
    CamposCdsLoja01(cdsLoja01);
    CamposCdsLoja01Cc(CdsLoja01Cc);
    CdsLoja01Cc.BeforePost = [this](TDataSet& d) { CdsLoja01CcBeforePost(d); };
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

void TDMMaster::AbrirCdsParam01_Modulo()
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(IBServer, q);
    if (!core::Sql_Abrir(*q, "select * from Param01_Modulo", true))
        return;
    core::Vt_Carregar(*q, cdsParam01_Modulo, true);
}

void TDMMaster::cdsParam01_ModuloBeforePost(TDataSet& DataSet)
{
    const TParam01Modulo_Linha linha = Param01Modulo_Separar(DataSet.FieldByName("Modulo").AsString());
    DataSet.FieldByName("lkModulo_Nome").AsString(linha.Nome);
    DataSet.FieldByName("lkModulo_Valor").AsString(linha.Valor);
}

bool TDMMaster::CdsLoja01_Locate(const std::string& pCodLoja)
{
    return cdsLoja01.Active() && cdsLoja01.Locate("CODLOJA", TValor(pCodLoja), loCaseInsensitive);
}

bool TDMMaster::LojaTemPOS(const std::string& pCodLoja)
{
    if (!cdsLoja01.Active() || !cdsLoja01.Locate("CODLOJA", TValor(pCodLoja)))
        return false;
    std::string pos = cdsLoja01.FieldByName("TEM_CARTAO_POS").AsString();
    return pos == "S" || pos == "s";
}

bool TDMMaster::CdsLoja01Cc_Abrir(TForm* pForm, bool pMostrarMsg)
{
    core::Vt_Abrir(CdsLoja01Cc, true);
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(IBServer, q);
    const std::string sql =
        "select lc.Id, lc.Loja, lc.Cedente, lc.Banco, lc.Carteira, lc.Agencia, lc.Agencia_Dig, lc.Conta,\r\n"
        "       lc.Conta_Dig, lc.Ativo, lc.Mora, lc.Multa, lc.Protesto, lc.NossoNumero, lc.Remessa, lc.Lote,\r\n"
        "       lc.Aceite, lc.Convenio, lc.ModalidadeVariacao, lc.CedenteWs_ClientId, lc.CedenteWs_ClientSecret,\r\n"
        "       lc.CedenteWs_KeyUser, lc.EspecieDoc, lc.CodGCli, lc.Mensagem1, lc.Mensagem2, lc.Mensagem3,\r\n"
        "       lc.Mensagem4, lc.Mensagem5, lc.Mensagem6, lc.Mensagem7, lc.Mensagem8, lc.CedenteWS_EnvPorAPI,\r\n"
        "       lc.CedenteWS_ArquivoCRT, lc.CedenteWS_ArquivoKEY\r\n"
        "from Loja01_Cc lc\r\n"
        "order by lc.Loja, lc.Id";
    if (core::Sql_Abrir(*q, sql, true) && !q->IsEmpty()) {
        core::Vt_Carregar(*q, CdsLoja01Cc, true);
        return true;
    }
    if (pMostrarMsg)
        core::Msg_InformacaoForm(pForm, "Não foi possível encontrar nenhum conta cadastrada!", 500, 220);
    return false;
}

bool TDMMaster::CdsLoja01Cc_Locate(const std::string& pId)
{
    return CdsLoja01Cc.Active() &&
           CdsLoja01Cc.Locate("Id", TValor(StrToIntDef(pId, -1)), loCaseInsensitive);
}

void TDMMaster::CdsLoja01CcBeforePost(TDataSet& DataSet)
{
    const std::string loja = DataSet.FieldByName("Loja").AsString();
    const int id = DataSet.FieldByName("Id").AsInteger();
    std::string crt, key;
    financeiro::GravaArquivoCedenteWS(0, loja, id, crt, DataSet.FieldByName("CedenteWS_ArquivoCRT"));
    financeiro::GravaArquivoCedenteWS(1, loja, id, key, DataSet.FieldByName("CedenteWS_ArquivoKEY"));
    DataSet.FieldByName("CedenteWS_ArquivoCRT_File").AsString(crt);
    DataSet.FieldByName("CedenteWS_ArquivoKEY_File").AsString(key);
    CdsLoja01CcCalcFields(DataSet);
}

void TDMMaster::CdsLoja01CcCalcFields(TDataSet& DataSet)
{
    DataSet.FieldByName("lkCedenteWS_ArquivoCRT")
        .AsString(DataSet.FieldByName("CedenteWS_ArquivoCRT").IsNull() ? "" : "Arquivo anexado");
    DataSet.FieldByName("lkCedenteWS_ArquivoKEY")
        .AsString(DataSet.FieldByName("CedenteWS_ArquivoKEY").IsNull() ? "" : "Arquivo anexado");
}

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

struct TAcessoModulo {
    const char* modulo;
    bool* flag;
};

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
    q.First();
    return true;
}

} // namespace

bool Usuario_AcessoCarregado(const std::string& pModulo)
{
    for (const TAcessoModulo& a : kAcessos)
        if (pModulo == a.modulo)
            return *a.flag;
    return false;
}

void Usuario_AcessosCarregar()
{
    for (const auto& a : kAcessos)
        *a.flag = false;
    bool lido = false;
    try {
        lido = DMMaster && AcessosLer(DMMaster->Consulta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        lido = false;
    }
    // An off-line station working on the head office's database must not sell nor move stock there.
    if (vCfg_UsaBancoOffLine && !vCfg_LOCAL_SERVER) {
        vAcesso_frmCadastroDeDeposito = false;
        vAcesso_frmVendas = false;
    }
    if (!lido)
        core::Msg_Erro("Não foi possível carregar algumas informações de parametros,\n\r"
                       "seu banco de dados pode não estar atualizado, o sistema pode\n\r"
                       "funcionar de maneira incorreta, informe a equipe de suporte!",
                       500, 220);
}

bool TDMMaster::LocalizaUsuarioPorCodigo(int pCodigo)
{
    if (!core::Sql_Abrir(USUARIO, " select * from USUARIO where CODIGO=:CODIGO ", {{"CODIGO", pCodigo}}) ||
        USUARIO.IsEmpty())
        return false;
    LocalizaUsuarioModuloPorCodigo(pCodigo);
    return true;
}

bool TDMMaster::LocalizaUsuarioModuloPorCodigo(int pCodigo)
{
    return core::Sql_Abrir(MODULO, " select * from MODULO where USUARIO=:CODIGO ", {{"CODIGO", pCodigo}}) &&
           !MODULO.IsEmpty();
}

bool TDMMaster::LocalizaUsuarioModuloPorModulo(int pCodigo, const std::string& pModulo)
{
    return core::Sql_Abrir(MODULO, " select * from MODULO where (USUARIO=:CODIGO) and (MODULO=:MODULO)",
                           {{"CODIGO", pCodigo}, {"MODULO", pModulo}}, true) &&
           !MODULO.IsEmpty();
}

} // namespace shell
