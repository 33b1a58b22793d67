// ACBrTEFD.h - the TEF component: one object that drives the station's TEF manager for the program, whatever
// manager it is, and reports back through its events (messages, menus, fields, QR codes, waits, the receipts
// it would print on the fiscal printer, the transactions it confirmed or cancelled).
//
// Behind the component one provider per manager kind (TACBrTEFDTipo):
//   - the managers that exchange request and response files (TEF Dial, PayGo, Hiper TEF ...) work through
//     their files, in their folders under the work root (ACBrTEFDArquivos.h);
//   - the managers reached through a vendor library or a local service (Client SiTef 4, VeSPague 6, PayGo Web
//     18, and CliDTEF 11, Cappta 16) go through TACBrTEFDAPI; the one binding here is the emulator
//     (ACBrTEFDEmulador.h), whose script says what the manager asks and answers. No vendor library is bound on
//     this platform.
//   - gpNenhum is refused by Inicializar.
//
// Approved card and cheque transactions stay pending (RespostasPendentes, each with a backup file) until the
// program confirms or cancels them. Waits go through the clock in force, so tests never wait.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Classes.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Manager kinds, in the order of the station setting.
enum TACBrTEFDTipo {
    gpNenhum, gpTefDial, gpTefDisc, gpHiperTef, gpCliSiTef, gpTefGpu, gpVeSPague, gpBanese, gpTefAuttar,
    gpGoodCard, gpFoxWin, gpCliDTEF, gpPetrocard, gpCrediShop, gpTicketCar, gpConvCard, gpCappta, gpPayGo,
    gpPayGoWeb, gpCliSiTefModular, gpTefDirecao, gpTefDialScopeGetcard, gpTefElgin
};
std::string ACBrTEFD_NomeGP(TACBrTEFDTipo gp);

enum TACBrTEFDOperacaoMensagem {
    opmOK, opmYesNo, opmExibirMsgOperador, opmRemoverMsgOperador, opmExibirMsgCliente, opmRemoverMsgCliente,
    opmDestaqueVia
};
enum TACBrTEFDOperacaoECF {
    opeAbreGerencial, opeFechaGerencial, opePulaLinhas, opeSubTotalizaCupom, opeFechaCupom, opeFechaVinculado,
    opeCancelaCupom, opeImprimePagamentos
};
std::string ACBrTEFD_NomeOperacaoECF(TACBrTEFDOperacaoECF op);
enum TACBrTEFDInfoECF { ineSubTotal, ineEstadoECF, ineTotalAPagar };
enum TACBrTEFDTipoRelatorio { trGerencial, trVinculado };
// Field kinds of the Client SiTef manager.
enum TACBrTEFDCliSiTefTipoCampo { tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };
// Pin-pad steps of the PayGo Web manager.
enum TACBrTEFDPayGoWebPinPad {
    ppGetCard, ppGetPIN, ppGetData, ppGoOnChip, ppFinishChip, ppConfirmData, ppGenericCMD, ppDataConfirmation,
    ppDisplay, ppGetUsrData, ppWaitEvent, ppRemoveCard, ppGenerateKey, ppTestKey, ppLerQRCode
};
std::string ACBrTEFD_NomePinPad(TACBrTEFDPayGoWebPinPad op);

// PayGo Web information codes the program writes.
inline constexpr int PWINFO_PAYMNTTYPE = 7969;
inline constexpr int PWINFO_CARDTYPE = 41;
// PayGo Web statuses of a pending transaction.
inline constexpr int PWCNF_CNF_AUTO = 0x0121;
inline constexpr int PWCNF_CNF_MANU_AUT = 0x3221;
inline constexpr int PWCNF_REV_MANU_AUT = 0x3231;

// A failure of the component or of its manager; the text is the one to show.
class EACBrTEFDErro : public Exception {
public:
    using Exception::Exception;
};

// One response of the manager.
class TACBrTEFDResposta {
public:
    TACBrTEFDResposta() = default;
    TACBrTEFDResposta(const TACBrTEFDResposta& o) { *this = o; }
    TACBrTEFDResposta& operator=(const TACBrTEFDResposta& o);

    std::string Header, ID;  // operation ("CRT", "ADM" ...) and request id
    std::string Agencia, AgenciaDC, Autenticacao, ArqBackup, ArqRespPendente, Banco, Cheque, ChequeDC, CMC7;
    bool ViaClienteReduzida = false;
    bool CNFEnviado = false;
    std::string CodigoAutorizacaoTransacao, CodigoOperadoraCelular, Conta, ContaDC;
    TDateTime DataCheque = 0, DataHoraTransacaoCancelada = 0, DataHoraTransacaoComprovante = 0,
              DataHoraTransacaoHost = 0, DataHoraTransacaoLocal = 0, DataPreDatado = 0, DataVencimento = 0,
              DataEntradaCDC = 0;
    std::string DocumentoPessoa, Finalizacao;
    int Moeda = 0;
    std::string NomeAdministradora, NomeOperadoraCelular, NSU, NSUTransacaoCancelada, NumeroLoteTransacao,
        NumeroRecargaCelular;
    int QtdLinhasComprovante = 0, QtdParcelas = 0;
    std::string Rede, StatusTransacao, TextoEspecialCliente, TextoEspecialOperador, TipoPessoa;
    int TipoTransacao = 0;
    std::string Trailer, BIN;
    double ValorTotal = 0, ValorOriginal = 0, ValorRecargaCelular = 0, Saque = 0, Desconto = 0, TaxaServico = 0,
           ValorEntradaCDC = 0;
    std::string DocumentoVinculado;
    int TipoParcelamento = 0;
    TStrings ImagemComprovante1aVia, ImagemComprovante2aVia;
    std::string Instituicao, ModalidadePagto, ModalidadePagtoDescrita, ModalidadePagtoExtenso, CodigoRedeAutorizada;
    bool Debito = false, Credito = false, Digitado = false, Confirmar = false, Sucesso = false;
    int ParceladoPor = 0, TipoOperacao = 0;
    int IdPagamento = 0, IdRespostaFiscal = 0;
    std::string SerialPOS, Estabelecimento, CodigoBandeiraPadrao, QRCode, IdCarteiraDigital, NomeCarteiraDigital,
        CodigoPSP, NSU_TEF;
    struct { std::string CNPJCredenciadora; } NFCeSAT;

    // The manager's numbered information (id, sequence): what no field above names.
    std::string LeInformacao(int id, int seq = 0) const;
    void GravaInformacao(int id, int seq, const std::string& valor) { m_info[{id, seq}] = valor; }
    const std::map<std::pair<int, int>, std::string>& Informacoes() const { return m_info; }

private:
    std::map<std::pair<int, int>, std::string> m_info;
};

// The pending responses, owned by the component, in the order they came.
class TACBrTEFDRespostasPendentes {
public:
    int Count() const { return int(m_lista.size()); }
    TACBrTEFDResposta& operator[](int i) { return *m_lista.at(size_t(i)); }
    const TACBrTEFDResposta& operator[](int i) const { return *m_lista.at(size_t(i)); }
    TACBrTEFDResposta& Last() { return *m_lista.back(); }
    void Add(std::unique_ptr<TACBrTEFDResposta> r) { m_lista.push_back(std::move(r)); }
    // Removes (and frees) the response.
    void Remove(const TACBrTEFDResposta& r);
    void Clear() { m_lista.clear(); }
    // Sum of ValorTotal.
    double TotalPago() const;

private:
    std::vector<std::unique_ptr<TACBrTEFDResposta>> m_lista;
};

// A request about to be finished: the program may add fields ("730-000").
class TACBrTEFDReq {
public:
    std::string Header, ID;
    void GravaInformacao(int id, int seq, const std::string& valor);
    std::string LeInformacao(int id, int seq = 0) const;
    // In the order written.
    const std::vector<std::pair<std::pair<int, int>, std::string>>& Campos() const { return m_campos; }

private:
    std::vector<std::pair<std::pair<int, int>, std::string>> m_campos;
};

// Events of the component.
using TACBrTEFDAguardaResp = std::function<void(const std::string& Arquivo, int SegundosTimeOut, bool& Interromper)>;
using TACBrTEFDExibeMsg = std::function<void(TACBrTEFDOperacaoMensagem Operacao, const std::string& Mensagem,
                                             int& AModalResult)>;
using TACBrTEFDExibeQRCode = std::function<void(const std::string& Dados)>;
using TACBrTEFDBloqueiaMouseTeclado = std::function<void(bool Bloqueia, bool& Tratado)>;
using TACBrTEFDComandaECF = std::function<void(TACBrTEFDOperacaoECF Operacao, TACBrTEFDResposta& Resp, int& RetornoECF)>;
using TACBrTEFDComandaECFSubtotaliza = std::function<void(double DescAcre, int& RetornoECF)>;
using TACBrTEFDComandaECFPagamento = std::function<void(const std::string& IndiceECF, double Valor, int& RetornoECF)>;
using TACBrTEFDComandaECFAbreVinculado = std::function<void(const std::string& COO, const std::string& IndiceECF,
                                                            double Valor, int& RetornoECF)>;
using TACBrTEFDComandaECFImprimeVia = std::function<void(TACBrTEFDTipoRelatorio TipoRelatorio, int Via,
                                                         const TStrings& ImagemComprovante, int& RetornoECF)>;
using TACBrTEFDInfoECFEvento = std::function<void(TACBrTEFDInfoECF Operacao, std::string& RetornoECF)>;
using TACBrTEFDAntesFinalizarRequisicao = std::function<void(TACBrTEFDReq& Req)>;
using TACBrTEFDDepoisTransacoes = std::function<void(TACBrTEFDRespostasPendentes& RespostasPendentes)>;
using TACBrTEFDGravarLog = std::function<void(TACBrTEFDTipo GP, const std::string& ALogLine, bool& Tratado)>;

// Client SiTef events.
using TACBrTEFDCliSiTefExibeMenu = std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                                                      int& ItemSelecionado, bool& VoltarMenu)>;
using TACBrTEFDCliSiTefObtemCampo = std::function<void(const std::string& Titulo, int TamanhoMinimo, int TamanhoMaximo,
                                                       int TipoCampo, TACBrTEFDCliSiTefTipoCampo Operacao,
                                                       std::string& Resposta, bool& Digitado, bool& VoltarMenu)>;
// PayGo Web events.
using TACBrTEFDPayGoWebExibeMenu = std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                                                      int& ItemSelecionado, bool& Cancelado)>;
using TACBrTEFDPayGoWebObtemCampo = std::function<void(const std::string& Titulo, std::string& Resposta,
                                                       bool& Validado, bool& Cancelado)>;
using TACBrTEFDPayGoWebExibeMensagem = std::function<void(const std::string& Mensagem, int Terminal, int MilissegundosExibicao)>;
using TACBrTEFDPayGoWebAguardaPinPad = std::function<void(TACBrTEFDPayGoWebPinPad OperacaoPinPad, bool& Cancelar)>;
using TACBrTEFDPayGoWebAvaliarTransacaoPendente = std::function<void(int& Status, const std::string& Mensagem,
                                                                     const TACBrTEFDResposta& Resp)>;

struct TACBrTEFDCliSiTef {
    std::string ArqLOG = "CliSiTef.log";
    std::string EnderecoIP = "localhost";
    std::string CodigoLoja = "00000000";
    std::string NumeroTerminal = "SE000001";
    std::string CNPJSoftwareHouse, CNPJEstabelecimento;
    int OperacaoCRT = 0;
    std::string Restricoes;
    TACBrTEFDCliSiTefExibeMenu OnExibeMenu;
    TACBrTEFDCliSiTefObtemCampo OnObtemCampo;
};

struct TACBrTEFDPayGoWeb {
    bool SuportaViasDiferenciadas = true;
    bool UtilizaSaldoTotalVoucher = false;
    bool ConfirmarTransacoesPendentes = true;
    bool PerguntarCartaoDigitadoAposCancelarLeitura = false;
    int ExibicaoQRCode = 1;  // 0 not supported, 1 automatic, 2 pin-pad, 3 check-out screen
    std::map<int, std::string> ParametrosAdicionais;
    TACBrTEFDPayGoWebExibeMenu OnExibeMenu;
    TACBrTEFDPayGoWebObtemCampo OnObtemCampo;
    TACBrTEFDPayGoWebExibeMensagem OnExibeMensagem;
    TACBrTEFDPayGoWebAguardaPinPad OnAguardaPinPad;
    TACBrTEFDPayGoWebAvaliarTransacaoPendente OnAvaliarTransacaoPendente;
};

struct TACBrTEFDPayGo {
    bool LogDebug = true;
    bool SuportaReajusteValor = false;
    bool SuportaNSUEstendido = true;
    bool SuportaViasDiferenciadas = true;
};

struct TACBrTEFDVeSPague {
    std::string EnderecoIP = "localhost";
    std::string Porta = "60906";
    std::string TransacaoCRT = "Cartao Vender", TransacaoCHQ = "Cheque Consultar",
                TransacaoCNC = "Administracao Cancelar", TransacaoReImpressao = "Administracao Reimprimir",
                TransacaoPendente = "Administracao Pendente";
};

struct TACBrTEFDTicketCar {
    int NumLoja = 0, NumCaixa = 0;
    bool AtualizaPrecos = false;
};

class TACBrTEFD;

// A manager as the component drives it. Results: true approved (the new response filled); false refused or
// given up (the message already shown through the events).
class TACBrTEFDGerenciador {
public:
    virtual ~TACBrTEFDGerenciador() = default;
    virtual void Inicializar() {}
    virtual void DesInicializar() {}
    // Raises EACBrTEFDErro when the manager does not answer.
    virtual void ATV() = 0;
    virtual bool Transacao(const std::string& pHeader, double pValor, const std::string& pDocumentoVinculado,
                           TACBrTEFDResposta& pResp) = 0;
    // Confirmation and undo of one pending response; false when the manager did not take it.
    virtual bool CNF(TACBrTEFDResposta& pResp) = 0;
    virtual bool NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                     double pValor, const std::string& pDocumentoVinculado) = 0;
};

// What a manager reached through a vendor library answers (the emulator's side). The component calls its events
// for the steps the library asks for through the context.
class TACBrTEFDAPI {
public:
    virtual ~TACBrTEFDAPI() = default;
    // One operation ("ATV", "ADM", "CRT", "CHQ", "CNF", "NCN") of the manager gp; true approved.
    virtual bool Executar(TACBrTEFD& pTEF, TACBrTEFDTipo pGP, const std::string& pHeader, double pValor,
                          TACBrTEFDResposta& pResp) = 0;
    // Transactions left pending in the manager from earlier runs (PayGo Web asks about them at start).
    virtual std::vector<TACBrTEFDResposta> Pendentes(TACBrTEFDTipo /*pGP*/) { return {}; }
    // The program's decision about one of them (a PWCNF_ status).
    virtual void ResolverPendente(TACBrTEFDTipo /*pGP*/, const TACBrTEFDResposta& /*pResp*/, int /*pStatus*/) {}
    // A datum the customer types on the pin-pad outside a transaction (document kind 1: the CPF); false when
    // nothing came back.
    virtual bool ObtemDadoPinPadDiretoEx(TACBrTEFDTipo /*pGP*/, int /*pTipoDocumento*/, const std::string& /*pChave*/,
                                         const std::string& /*pIdentificador*/, std::string& /*pDado*/)
    {
        return false;
    }
};

class TACBrTEFD : public TComponent {
public:
    explicit TACBrTEFD(TComponent* AOwner);
    ~TACBrTEFD() override;

    // Settings.
    std::string ArqLOG;
    int EsperaSTS = 7;  // seconds for the file managers' acknowledgement
    bool ExibirMsgAutenticacao = false;
    bool AutoFinalizarCupom = false;
    bool AutoEfetuarPagamento = false;
    bool ConfirmarAntesDosComprovantes = true;
    bool ImprimirViaClienteReduzida = true;
    bool MultiplosCartoes = true;
    int NumeroMaximoCartoes = 99;
    double TrocoMaximo = 0;
    bool SuportaDesconto = false;
    bool SuportaSaque = false;
    struct {
        std::string SoftwareHouse, NomeAplicacao, VersaoAplicacao, RegistroCertificacao;
    } Identificacao;
    TACBrTEFDCliSiTef TEFCliSiTef;
    TACBrTEFDPayGoWeb TEFPayGoWeb;
    TACBrTEFDPayGo TEFPayGo;
    TACBrTEFDVeSPague TEFVeSPague;
    TACBrTEFDTicketCar TEFTicketCar;

    // Events.
    TACBrTEFDAguardaResp OnAguardaResp;
    TACBrTEFDExibeMsg OnExibeMsg;
    TACBrTEFDExibeQRCode OnExibeQRCode;
    TACBrTEFDBloqueiaMouseTeclado OnBloqueiaMouseTeclado;
    TACBrTEFDComandaECF OnComandaECF;
    TACBrTEFDComandaECFSubtotaliza OnComandaECFSubtotaliza;
    TACBrTEFDComandaECFPagamento OnComandaECFPagamento;
    TACBrTEFDComandaECFAbreVinculado OnComandaECFAbreVinculado;
    TACBrTEFDComandaECFImprimeVia OnComandaECFImprimeVia;
    TACBrTEFDInfoECFEvento OnInfoECF;
    TACBrTEFDAntesFinalizarRequisicao OnAntesFinalizarRequisicao;
    TACBrTEFDDepoisTransacoes OnDepoisConfirmarTransacoes;
    TACBrTEFDDepoisTransacoes OnDepoisCancelarTransacoes;
    TACBrTEFDGravarLog OnGravarLog;
    // Called after the component creates a file of its own (its log, a response backup): the program makes it
    // readable by the station's user alone.
    std::function<void(const std::string& pArquivo)> AoCriarArquivo;

    // The library managers' binding: the emulator unless another is set (nullptr restores it).
    void DefinirAPI(TACBrTEFDAPI* pAPI);
    TACBrTEFDAPI& API();

    // Makes gp the active manager (its pending transactions from earlier runs are resolved first); raises
    // EACBrTEFDErro for a kind without provider.
    void Inicializar(TACBrTEFDTipo gp);
    void DesInicializar(TACBrTEFDTipo gp);
    bool Inicializado() const { return m_ger != nullptr; }
    TACBrTEFDTipo GPAtual() const { return m_gpAtual; }

    // Operations on the active manager. ATV raises EACBrTEFDErro when the manager does not answer.
    void ATV();
    bool ADM();
    bool CRT(double Valor, const std::string& IndiceFPG_ECF, const std::string& DocumentoVinculado = "",
             int Moeda = 0);
    bool CHQ(double Valor, const std::string& IndiceFPG_ECF, const std::string& DocumentoVinculado = "",
             const std::string& CMC7 = "", const std::string& TipoPessoa = "F",
             const std::string& DocumentoPessoa = "", TDateTime DataCheque = 0, const std::string& Banco = "",
             const std::string& Agencia = "", const std::string& AgenciaDC = "", const std::string& Conta = "",
             const std::string& ContaDC = "", const std::string& Cheque = "", const std::string& ChequeDC = "",
             const std::string& Compensacao = "");
    // Undoes one transaction; true when the manager took it.
    bool NCN(const std::string& Rede, const std::string& NSU, const std::string& Finalizacao, double Valor = 0,
             const std::string& DocumentoVinculado = "");

    // The Client SiTef manager's direct pin-pad read; false without that manager active or when nothing came back.
    bool ObtemDadoPinPadDiretoEx(int pTipoDocumento, const std::string& pChave, const std::string& pIdentificador,
                                 std::string& pDado);

    // Pending transactions. Each answers true when the manager took all of them; those it did not take stay.
    bool ConfirmarTransacoesPendentes(bool ApagarRespostasPendentes = true);
    bool CancelarTransacoesPendentes();
    // Confirms first (with ConfirmarAntesDosComprovantes), then prints each receipt through the print events.
    void ImprimirTransacoesPendentes();
    TACBrTEFDRespostasPendentes& RespostasPendentes() { return m_pendentes; }
    // The response of the last operation.
    TACBrTEFDResposta& Resp() { return m_resp; }

    // Used by the providers ------------------------------------------------------------------------------
    void GravarLog(const std::string& pLinha);
    int ExibirMsg(TACBrTEFDOperacaoMensagem pOp, const std::string& pMensagem);
    // One turn of a wait: the event, then true when the program asked to stop.
    bool AguardarTurno(const std::string& pArquivo, int pSegundos);
    void BloquearMouseTeclado(bool pBloquear);
    bool TecladoBloqueado() const { return m_bloqueado; }
    void AntesFinalizarRequisicao(TACBrTEFDReq& pReq);
    // Where the backups of pending responses go ("C:\Mervan\TEF\<manager>").
    std::string PastaBackup() const;
    // A new backup file name for the next pending response.
    std::string NovoArqBackup();
    // Records a response as pending: backup written (card data: made owner-only).
    void GuardarPendente(const TACBrTEFDResposta& pResp);

private:
    bool Operacao(const std::string& pHeader, double pValor, const std::string& pDocumentoVinculado,
                  bool pPendente);
    void ImprimirComprovante(TACBrTEFDResposta& pResp, bool pGerencial);
    void ApagarBackup(const TACBrTEFDResposta& pResp);
    void RecuperarPendentes();
    void ExigirInicializado() const;
    std::unique_ptr<TACBrTEFDGerenciador> m_ger;
    TACBrTEFDTipo m_gpAtual = gpNenhum;
    TACBrTEFDAPI* m_api = nullptr;
    std::unique_ptr<TACBrTEFDAPI> m_emulador;
    TACBrTEFDRespostasPendentes m_pendentes;
    TACBrTEFDResposta m_resp;
    bool m_bloqueado = false;
    int m_moeda = 0;  // of the CRT under way
};

// Appends the line to the log file (Windows-1252, CR LF), its folder made when missing; true when the file is new.
bool ACBrTEFD_GravarLinha(const std::string& pArquivo, const std::string& pLinha);

// Backup file of a pending response: "key = value" lines the component reads back at start.
std::string ACBrTEFD_RespParaTexto(const TACBrTEFDResposta& r);
TACBrTEFDResposta ACBrTEFD_RespDeTexto(const std::string& texto);
