// BibliotecaACBrTEFD.h - the hidden host of the TEF managers' component, made once per run after the login and
// released when the program closes. Its fields are the state of the TEF sale of one closing (status, amounts,
// payments, operation button) and its two text outputs (operation log and receipt output); the component's
// events show their messages, menus, fields and QR codes on the open closing screen.
#pragma once
#include "pagamentos/BibliotecaACBrTEFD.VendaClass.h"
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/dispositivos/ACBrTEFD.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagamentos {

// The host's copy of a response of the component (RespAdd): what the callers read of it, money as money, and
// the whole component response beside it. It outlives the component's pending list.
struct TACBrTEFDResp {
    Currency ValorTotal, ValorOriginal, Desconto, Saque;
    int TipoTransacao = 0;
    std::string NomeAdministradora, Rede, NSU, CNPJCredenciadora;
    int QtdParcelas = 0;
    std::string TextoEspecialOperador;
    TStrings ImagemComprovante1aVia, ImagemComprovante2aVia;
    ::TACBrTEFDResposta Dados;
};

enum TTipoBotaoOperacao { bopNaoExibir, bopCancelarVenda, bopLiberarCaixa, bopCancelarEsperaTEF };

// The quick closing screen's payment row of one payment.
struct TACBrTEFDPagamentoLinha {
    int NroItem = 0;
    std::string PgtoCodigo, PgtoDescricao;
    Currency Valor, ValorComDesc;
    int QtParcelas = 0;  // 0: empty
    std::string NSU, Rede, CredenciadoraCNPJ, NrCartao;
    bool StsCancel = false, StsConfir = false, StsPend = false;
    std::string StsDescr;
};

// What the host reaches of the closing screens beyond the router's hooks (TefGanchos); each screen's library
// sets its own. Unset: the host's own (never shown) controls take the QR code and the payments.
struct TACBrTEFDGanchos {
    // The open closing screen as the owner of the dialogs; nullptr when none.
    std::function<TForm*()> TelaAberta;
    // The sale closing screen's QR image (a null image hides it), centred and redrawn.
    std::function<void(const QImage& pImagem)> FecharVendaQRCode;
    // The quick closing screen's QR page and image (a null image shows page 0).
    std::function<void(const QImage& pImagem)> FecharVendaRapidoQRCode;
    // The quick closing screen's payment row: appended whole when no row has its NroItem, otherwise only its
    // status fields (StsCancel, StsConfir, StsPend, StsDescr) are written; the row is posted.
    std::function<void(const TACBrTEFDPagamentoLinha& pLinha)> FecharVendaRapidoPagamento;
};
TACBrTEFDGanchos& ACBrTEFDGanchos();

class TFBibliotecaACBrTEFD : public TForm {
public:
    explicit TFBibliotecaACBrTEFD(TComponent* AOwner);
    ~TFBibliotecaACBrTEFD() override;

    // Makes the one host unless it exists (only with ACBr TEF on the station).
    static void Criar(TForm* pChamador);
    static void Destruir();

    // Activates the manager and opens a TEF sale of the value (2 decimals); settles it and deactivates.
    static void Ini(Currency pValorVenda);
    static void Fim();
    // A payment that is not TEF; true when recorded (always true with ACBr TEF off).
    static bool AdicionarPgtoOutros(Currency pValor);
    // The manager answers; confirms or cancels every pending transaction (false when the manager did not
    // take them all).
    bool TefAtivo(TForm* pChamadoPeloForm);
    bool TefConfirm(TForm* pChamadoPeloForm);
    bool TefCancel(TForm* pChamadoPeloForm);
    void ResetNew(TForm* pChamadoPeloForm);
    // The manager's administrative function; true when the component accepted it.
    bool ADM();
    // One card (tTefCrt), cheque (tTefChq) or other payment (tTefNda) of the TEF sale; installments -1 are asked.
    // True when it was accepted.
    bool AdicionarPagamento(TFrmFuncoesTEF_Tela pTefOperacao, int pTipoDoc_TpDoc, const std::string& pTipoDoc_Cartao,
                            Currency pValor, int pCrtQtParcelas);
    // Undoes the payment at the position (from 0); raises Exception with the reason when it cannot.
    bool ApagarPagamento(int IndicePagto);
    // Debit or credit ("D", "C"); false when the cashier gave up.
    bool CartaoTipoDC(std::string& pTipoDebCred);
    // Installments for "C" (0 for anything else); -1 when the cashier gave up.
    int CartaoQtParcelas(std::string& pTipoDebCred);
    void CancelarVendaTotal();
    void btOperacaoClick(TObject* Sender);
    // A new empty last response.
    void vResp_Ini();
    std::unique_ptr<TACBrTEFDResp> RespAdd(const ::TACBrTEFDResposta& pResp);
    // The last operation gave a TEF response; the response itself (never null).
    bool getResp_TemTEF() const { return vResp_TemTEF; }
    const TACBrTEFDResp& getResp() const { return *vResp; }

    // State.
    TStatusVenda StatusVenda() const { return FVenda->Status(); }
    void StatusVenda(TStatusVenda pStatus);
    TTipoBotaoOperacao TipoBotaoOperacao() const { return FTipoBotaoOperacao; }
    void TipoBotaoOperacao(TTipoBotaoOperacao pTipo);
    TVenda& Venda() { return *FVenda; }
    std::string NomeArquivoConfiguracao() const;
    std::string NomeArquivoVenda() const { return TVenda::ArquivoPadrao(); }
    TACBrTEFD& Componente() { return *ACBrTEFD1; }
    // The manager of the station (ACBrTefGP).
    static TACBrTEFDTipo GP();

    // Event handlers of the component.
    void ExibirMensagem(const std::string* pOperador, const std::string* pCliente);
    void ExibirQRCodeNaTela(const std::string& pTexto);
    void ACBrTEFD1ExibeMsg(TACBrTEFDOperacaoMensagem Operacao, const std::string& Mensagem, int& AModalResult);
    void ACBrTEFD1AguardaResp(const std::string& Arquivo, int SegundosTimeOut, bool& Interromper);
    void ACBrTEFD1ExibeQRCode(const std::string& Dados);
    void ACBrTEFD1BloqueiaMouseTeclado(bool Bloqueia, bool& Tratado);
    void ACBrTEFD1ComandaECF(TACBrTEFDOperacaoECF Operacao, ::TACBrTEFDResposta& Resp, int& RetornoECF);
    void ACBrTEFD1ComandaECFAbreVinculado(const std::string& COO, const std::string& IndiceECF, double Valor,
                                          int& RetornoECF);
    void ACBrTEFD1ComandaECFImprimeVia(TACBrTEFDTipoRelatorio TipoRelatorio, int Via,
                                       const TStrings& ImagemComprovante, int& RetornoECF);
    void ACBrTEFD1ComandaECFPagamento(const std::string& IndiceECF, double Valor, int& RetornoECF);
    void ACBrTEFD1ComandaECFSubtotaliza(double DescAcre, int& RetornoECF);
    void ACBrTEFD1InfoECF(TACBrTEFDInfoECF Operacao, std::string& RetornoECF);
    void ACBrTEFD1AntesFinalizarRequisicao(TACBrTEFDReq& Req);
    void ACBrTEFD1DepoisConfirmarTransacoes(TACBrTEFDRespostasPendentes& RespostasPendentes);
    void ACBrTEFD1DepoisCancelarTransacoes(TACBrTEFDRespostasPendentes& RespostasPendentes);
    void ACBrTEFD1GravarLog(TACBrTEFDTipo GP, const std::string& ALogLine, bool& Tratado);
    void PayGoWebExibeMenu(const std::string& Titulo, const std::vector<std::string>& Opcoes, int& ItemSelecionado,
                           bool& Cancelado);
    void PayGoWebObtemCampo(const std::string& Titulo, std::string& Resposta, bool& Validado, bool& Cancelado);
    void PayGoWebExibeMensagem(const std::string& Mensagem, int Terminal, int MilissegundosExibicao);
    void PayGoWebAguardaPinPad(TACBrTEFDPayGoWebPinPad OperacaoPinPad, bool& Cancelar);
    void PayGoWebAvaliarTransacaoPendente(int& Status, const std::string& Mensagem, const ::TACBrTEFDResposta& Resp);
    void CliSiTefExibeMenu(const std::string& Titulo, const std::vector<std::string>& Opcoes, int& ItemSelecionado,
                           bool& VoltarMenu);
    void CliSiTefObtemCampo(const std::string& Titulo, int TamanhoMinimo, int TamanhoMaximo, int TipoCampo,
                            TACBrTEFDCliSiTefTipoCampo Operacao, std::string& Resposta, bool& Digitado,
                            bool& VoltarMenu);
    // The application-wide handler of otherwise unhandled exceptions while the host lives.
    void TratarException(TObject* Sender, const std::exception& E);

    // Controls that carry state (the form is never shown).
    TPanel* pStatus;
    TLabel* lNumOperacao;
    TButton* btOperacao;
    TButton* btEfetuarPagamentos;
    TEdit *seValorInicialVenda, *seTotalDesconto, *seTotalAcrescimo, *edTotalVenda, *edTotalPago, *edTroco;
    TMemo* mLog;
    TMemo* mImpressao;
    TPanel *pMensagem, *pMensagemOperador, *pMensagemCliente;
    TLabel *lMensagemOperador, *lMensagemCliente;
    TPanel* pQRCode;
    TImage* imgQRCode;
    TComboBox* cbTestePayGo;
    // The payment grid: row 0 the titles.
    std::vector<std::vector<std::string>> sgPagamentos;

    // Fields of the sale under way.
    bool FCanceladoPeloOperador = false;
    double FTempoDeEspera = 0;
    int FTestePayGo = 0;
    std::string FIndicePagto;
    int FCrtQtParcelas = 0;
    Currency vAdicionarPagamento_Valor;
    std::string vTmpNroCartao;
    int vPagamentosQt = 0;

    // The amount edits' change handlers: the value typed, in cents.
    void seValorInicialVendaChange(Currency pValor);
    void seTotalDescontoChange(Currency pValor);
    void seTotalAcrescimoChange(Currency pValor);

protected:
    std::unique_ptr<TACBrTEFDResp> vResp;
    bool vResp_TemTEF = false;
    std::string vResp_MsgInf;

private:
    void AdicionarLinhaLog(const std::string& pLinha);
    void ConfigurarTEF();
    void AtivarTEF();
    void Ativar();
    void Desativar();
    void IrParaOperacaoTEF();
    void IrParaConfiguracao();
    void IniciarVenda();
    void AtualizarCaixaLivreNaInterface();
    void AtualizarVendaNaInterface();
    void AtualizarTotaisVendaNaInterface();
    void AtualizarPagamentosVendaNaInterface();
    void CancelarVenda();
    void FinalizarVenda();
    void ExcluirPagamento(int IndicePagto);
    int LerTestePayGo();
    ::TACBrTEFDResposta* AcharRespostaPendente(const TPagamento& pPagto);
    void GradeIniciar();
    // The dialogs of the managers, over the open closing screen with the shade or plainly.
    int MenuMostrar(const std::string& pTitulo, const std::vector<std::string>& pOpcoes, int pLargura, int pAltura,
                    bool pVoltar, bool pAtalho, bool pSobreTela, int& pItem);
    int CampoMostrar(const std::string& pTitulo, int pTipo, int pMinimo, int pMaximo, bool pOcultar,
                     const std::string& pInicial, int pLargura, bool pVoltar, std::string& pResposta);
    void ProcessarMensagens();

    TACBrTEFD* ACBrTEFD1;
    std::unique_ptr<TVenda> FVenda;
    TTipoBotaoOperacao FTipoBotaoOperacao = bopCancelarEsperaTEF;
    TExceptionEvent FExcecaoAnterior;
    bool FExcecaoInstalada = false;
    std::string FArqLogAtual;
};

extern TFBibliotecaACBrTEFD* FBibliotecaACBrTEFD;

} // namespace pagamentos
