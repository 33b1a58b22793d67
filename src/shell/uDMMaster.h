// uDMMaster.h - the main data module: the main connection IBServer with its lost-connection policy, the
// sale transaction, the head-office connection, the shared queries and in-memory tables, the connection
// test and the generators.
#pragma once
#include "core/biblioteca.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// How receivables are written off: one by one, by the automatic routine, or otherwise.
enum TFinanceiroBaixaTipo { fIndividual, fAutomatica, fOutra };

// Consecutive lost connections answered with a reconnect; back to 0 on the third and on a disconnect.
extern int vContadorConexaoPerdida;
// Design-time select texts, kept so that callers can append conditions and put them back.
inline std::string& vSqlCadFoto = core::vSqlCadFoto;
extern std::string vSqlProd01;
// "(select ... from VALES)" with the column ObsTipo: callers write "from " + it + " alias".
extern std::string vSqlValesComObsTipo;

// The main form's cash-float screen, which the main form sets at its creation; unset, the float check that
// offers it opens nothing and reads again.
extern std::function<void(TForm* pForm)> DMMaster_FundoDeCaixaAbrir;
// Saves a store account's bank web-service certificate (pTipo 0) or private key (1) from its blob to a file,
// pArquivo getting its name; set by the bank-files subsystem at start-up. Unset: no file, pArquivo empty.
extern std::function<void(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo)>
    DMMaster_GravaArquivoCedenteWS;

// Entry rights of the logged-in user per module, filled by Usuario_AcessosCarregar after each login.
extern bool vAcesso_frmVendasAbrirEncomendasAposLida;
extern bool vAcesso_frmConsultaPedidos;
extern bool vAcesso_frmCadastroDeDeposito;
extern bool vAcesso_frmVendas;
extern bool vAcesso_frmCadastroDeClientesFidelidade;
extern bool vAcesso_FrmRelatorioDePontuacaoDeCliente;
extern bool vAcesso_FrmCadastroDeCirculaoDeClientes;
extern bool vAcesso_FechaCaixa;
extern bool vAcesso_RelatResumoDeVendasPorTipoDoc;
extern bool vAcesso_RelatMapaDeVendasPorVendedor;
extern bool vAcesso_RelatVendasCanceladas;
extern bool vAcesso_FrmLocacaoReserva;
extern bool vAcesso_FrmLocacaoLocacao;
extern bool vAcesso_FrmLocacaoDevolucao;

// Every connection of the process carries the logged-in user (vCodUsr as USER_SESSION's COD_USR, which the
// audit triggers read) from the login on, after "Mudar usuário", after each reconnect and on the extra
// connections (second stack, clones, background jobs). Both data modules install it at creation.
void Sessao_UsuarioNasConexoes();

// Fills the entry rights above for vCodUsr.
void Usuario_AcessosCarregar();
// The entry right above of that module as loaded; false for a module without a flag.
bool Usuario_AcessoCarregado(const std::string& pModulo);

// The largest discount the user may give on pValor: DESCVENDA percent of it, truncated to cents.
Currency Usuario_DescVendaValor(TIBCQuery& pQuery, int pCodUsr, Currency pValor);

// ---- cash desk (pQuery lent by the caller and closed; operator and store codes as stored)
// The statement of the operator's cash float (an order of type "G") of the day; profile KZQ: one per store.
void FundoDeCaixa_Sql(const std::string& pLoja, const std::string& pOperador, std::string& pSql, TDateTime pData);
// The cash float exists; when it does not and pPerguntar, offers to open it on the main form.
bool FundoDeCaixa_Verificar(TForm* pForm, bool pPerguntar, TIBCQuery& pQuery, const std::string& pOperador,
                            const std::string& pLoja, TDateTime pData);
// The operator's cash of the day is already closed (rows in CHEQ01).
bool Caixa_VerificaFechado(TForm* pForm, bool pMostrarMsg, TIBCQuery& pQuery, const std::string& pOperador,
                           const std::string& pLoja, TDateTime pData);
// Float opened and cash not closed: the gate of the sales screens and the cash menus.
bool Caixa_VerificaAberto(TForm* pForm, bool pMostrarMsg, TIBCQuery& pQuery, const std::string& pOperador,
                          const std::string& pLoja, TDateTime pData);
// Pre-sale orders of earlier days still open in the store block the screen (when the store works that way).
bool Encomendas_PendentesBloqueiam(bool pMostrarMsg, TIBCQuery& pQuery, const std::string& pLoja);

// Made by the program block (Application->CreateForm); its creation opens no connection.
class TDMMaster : public TDataModule {
public:
    explicit TDMMaster(TComponent* AOwner);
    ~TDMMaster() override;

    // Connections first: everything below runs on them and goes before them.
    TIBCConnection IBServer;
    TIBCConnection IBServer_XuthEscritorio;

    // Every write of a sale; started whenever IBServer connects; closes by rolling back with retention.
    TIBCTransaction IBCTransaction_Venda;
    TIBCQuery executa, VendGeralExeculta, RECE01;  // in IBCTransaction_Venda, auto-commit off

    TIBCStoredProc SpGeraPedido;    // GER_NUMERO: VCHAVE_DO_DIA -> NOVO_PEDIDO
    TIBCStoredProc EXCLUIR_PEDIDO;

    TIBCQuery Consulta, Consulta2, Consulta3, Consulta4, Consulta5, Consulta6, Qry_Consulta;
    TIBCQuery QryTestarConecxao;
    TIBCQuery PARAM01, Loja01, ibcLoja, AREA01, COND01, COND01T, TIPO_DOC, MODULO, USUARIO, VEND01, FORN01,
        GRUP01, REGIAO, QTDA01, QPEDI01, Pedi01, QNota01, MOVI01, Prod01, ibcProd01, Prod01_Grade,
        tbResumo_diario, Cad_Foto, Cad_FotoPdf;

    TVirtualTable cdsParam01, cdsLoja01, cdsParam01_Modulo, CdsLoja01Cc, cdsValesLimiteTotal,
        cdsComplementoObsTipo;
    TClientDataSet cdsCOND01, cdsTipo_Doc;  // fed from COND01T and TIPO_DOC

    // Connection handlers (wired to IBServer and IBServer_XuthEscritorio at creation).
    void IBServerBeforeConnect(MotorConexao& sender);
    void IBServer_XuthEscritorioBeforeConnect(MotorConexao& sender);
    void IBServerAfterConnect(MotorConexao& sender);
    void IBServerAfterDisconnect(MotorConexao& sender);
    void IBServerConnectionLost(MotorConexao& sender, TConnLostCause causa, TRetryMode& modo);

    // True when the database answers; otherwise the translated error in a box and false.
    bool TestarConecxao();
    // The generator's value after adding the increment (0 reads it), drawn in the caller's transaction when
    // one is given. A read that fails is reported and then raises: there is no value to give.
    int64_t GeneratorValue(const std::string& gerador, int64_t incremento, TIBCTransaction* transacao = nullptr);

    // The company row (with its bank, area and fiscal-document e-mail account) and the named settings.
    void AbrirCdsParam01();
    void AbrirCdsParam01_Modulo();
    // lkModulo_Nome and lkModulo_Valor of the row being posted.
    void cdsParam01_ModuloBeforePost(TDataSet& DataSet);
    // Positions cdsLoja01 on CODLOJA, without regard to case.
    bool CdsLoja01_Locate(const std::string& pCodLoja);
    // The store's TEM_CARTAO_POS is "S" (either case); false for a store that is not in cdsLoja01.
    bool LojaTemPOS(const std::string& pCodLoja);
    // (Re)loads the store bank and wallet accounts; none found: a box when asked, false.
    bool CdsLoja01Cc_Abrir(TForm* pForm, bool pMostrarMsg);
    // Positions CdsLoja01Cc on Id (a text that is not a number looks for -1).
    bool CdsLoja01Cc_Locate(const std::string& pId);
    // Writes the account's certificate and key files and keeps their names in the row.
    void CdsLoja01CcBeforePost(TDataSet& DataSet);
    void CdsLoja01CcCalcFields(TDataSet& DataSet);

    // OnCreate.
    void DataModuleCreate(TObject* Sender);

    // ---- users and rights: the datasets stay open on the rows found, for the caller to read
    // USUARIO on the user's row, then MODULO on the user's rights; true when the user exists.
    bool LocalizaUsuarioPorCodigo(int pCodigo);
    // MODULO on every rights row of the user; true when there is any.
    bool LocalizaUsuarioModuloPorCodigo(int pCodigo);
    // MODULO on the user's row of that module (compared exactly); true when it exists.
    bool LocalizaUsuarioModuloPorModulo(int pCodigo, const std::string& pModulo);

    // ---- credit of a sale: true when the sale must not go on (the reason shown in a box). pDocumento is a
    // Tipo_Doc code; pQuery is lent by the caller and closed.
    // The purchase limit (per installment instead with monthly limits), then the returned cheques.
    bool ClienteComRestricao(TForm* pForm, TIBCQuery& pQuery, Currency pValorVenda, const std::string& pDocumento,
                             const std::string& pCodClie, bool pSomenteCheque);
    // Active customer, employee-withdrawal checks and, with pVerificarLimite, the purchase limit; the monthly
    // window is the month of vDataHoje.
    bool ClienteUltraPassouLimite2(TForm* pForm, TIBCQuery& pQuery, Currency pValorVenda,
                                   const std::string& pDocumento, const std::string& pCodClie, bool pVerificarLimite);
    // The same for one installment, against the limit of the month it falls due.
    bool ClienteUltraPassouLimite_Parcela(TForm* pForm, TIBCQuery& pQuery, Currency pValorParcela,
                                          const std::string& pDocumento, const std::string& pCodClie,
                                          TDateTime pDataVencimento);
    bool ClienteComChequeDevolvido(TForm* pForm, TIBCQuery& pQuery, const std::string& pDocumento,
                                   const std::string& pCodClie, bool pSomenteCheque);
    // Profile WZK: documents on the credit limit take only the 30/60/90 condition of area 001.
    bool CondicaoInvalidaQdoLimiteCredito(TForm* pForm, TIBCQuery& pQuery, const std::string& pDocumento,
                                          const std::string& pCondicao);
    // Refills cdsValesLimiteTotal with the advance limits of the month of pDataVencimento (every seller
    // when pVendedor is empty); false when no seller has a customer row. pLojaVendedor does not filter.
    bool ValesLimite(TForm* pForm, const std::string& pVendedor, bool pMostrarErros, TDateTime pDataVencimento,
                     const std::string& pLojaVendedor);

    // ---- reports, conditions, documents, photos
    // Company name, then the store's legal name (CNPJ, phone and address when asked), or the store text.
    void QuickRepCabecalho_DadosFilial(const std::string& pLoja, bool pMostrarCnpj, std::string& pTexto,
                                       bool pMostrarEnderecoTelefone);
    // Reloads cdsCOND01; true when it has rows. COND01T keeps its own text and ends closed.
    bool cdsCond01Abrir(const std::string& pCodArea, const std::string& pCondicao, bool pMostrarNaFrenteDeCaixa,
                        const std::string& pPedi01Tipo);
    // Reloads cdsTipo_Doc (the common documents first by LKIDORDER); true when it has rows.
    bool cdsTipo_DocAbrir();
    // A new row without ID gets the next Gen_Cad_Foto_Id; TABELA always upper case.
    void Cad_FotoPdfBeforePost(TDataSet& DataSet);

private:
    bool TipoDoc_Localizar(const std::string& pDocumento);
    bool LimiteUltrapassado(TForm* pForm, TIBCQuery& pQuery, Currency pValorVenda, const std::string& pDocumento,
                            const std::string& pCodClie, bool pVerificarLimite, TDateTime pDataReferencia);
};

extern TDMMaster* DMMaster;

// The next value of a generator, read through the caller's query (and so in its transaction); raises when
// the read fails.
int64_t Db_GeneratorProximo(TIBCQuery& query, const std::string& gerador);

} // namespace shell
