// bibliotecaTEF.h - one TEF operation (administrative function, card or cheque) by the provider the station and
// store use: the Cappta client, the TEF component's host, or the file-exchange manager; the result is a new
// TTefResp owned by the caller. Also the folders of the file exchange and the rules of its receipts.
#pragma once
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagamentos {

// The sale-closing screen's folders of a sale's responses (its own client's).
struct TTefPastasResposta {
    std::string Resp, RespBackup, RespMervan;
};

// The sale-closing screen as the TEF message window stands over it.
struct TTefFecharVendaTela {
    TForm* Tela = nullptr;
    // Its notebook shows the payments page (page 1); the top and left of its message panel there.
    bool PaginaPagamentos = false;
    int MensagemTop = 0, MensagemLeft = 0;
};

// What the router reaches of the screens and receipts above this library; each higher library sets its own at
// registration. Unset: no screen is open, and receipts have no header, footer or tags.
struct TTefGanchos {
    // The sale-closing screen exists; exists and is shown; its message panel (empty hides it).
    std::function<bool()> FecharVendaAberto;
    std::function<bool()> FecharVendaVisivel;
    std::function<void(const std::string& pTexto)> FecharVendaMensagem;
    // Its client's folders; false without the screen.
    std::function<bool(TTefPastasResposta& pPastas)> FecharVendaPastas;
    // The quick closing screen exists; its operator message.
    std::function<bool()> FecharVendaRapidoAberto;
    std::function<void(const std::string& pTexto)> FecharVendaRapidoMensagem;
    // The screen itself; false without it.
    std::function<bool(TTefFecharVendaTela& pTela)> FecharVendaTela;
    // The TEF message window (empty hides it).
    std::function<void(TForm* pForm, const std::string& pTexto)> MensagemTEF_Exibir;
    // Receipt routines: header, footer, centred, bold, the receipt printer's columns.
    std::function<void(TForm* pForm, const std::string& pLoja, const std::string& pTitulo, std::string& pTexto,
                       bool pSemLoja, bool pLinhaApos, int pLargura, const std::string& pSubTitulo)>
        ImpTexto_Cabecalho;
    std::function<std::string(int pLargura, bool pLinhaApos)> ImpTexto_Rodape;
    std::function<std::string(const std::string& pTexto, int pLargura)> ImpTexto_Centralizar;
    std::function<std::string(const std::string& pTexto)> ImpTexto_Negrito;
    std::function<int(TForm* pForm, int pPadrao)> NFCePrint_Colunas;
    // Printing of the administrative receipt: on the receipt printer (the store, attempts, the TEF cut, copies),
    // or as a management report of the fiscal printer; true when printed. Unset: nothing is printed (false).
    std::function<bool(TForm* pForm, const std::string& pLoja, const std::vector<std::string>& pLinhas,
                       int pTentativas, bool pCorteTef, int pCopias)>
        NFCePrint_Imprimir;
    std::function<bool(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias)>
        Ecf_RelatorioGerencialImprimir;
    // The fiscal printer's management report one command at a time (the printer's answer, 1 = success), the
    // answer of its last command, the check of that answer and the status with its message, and the texts of the
    // status bits. Unset: no printer answers (0, and the check fails).
    std::function<int()> Ecf_FecharRelatorio;
    std::function<int()> Ecf_AbrirRelatorioGerencial;
    std::function<int(const std::string& pLinha)> Ecf_LinhaRelatorioGerencial;
    std::function<int()> Ecf_Retorno;
    std::function<bool(TForm* pForm, bool pMostrar)> Ecf_RetornoConferirMsg;
    std::function<std::string()> Ecf_StatusTexto;
    // The TEF component's CliSiTef manager's direct pin-pad read (ObtemDadoPinPadDiretoEx: document kind, key,
    // identifier), set by the component's host; false when nothing came back.
    std::function<bool(int pTipoDocumento, const std::string& pChave, const std::string& pIdentificador,
                       std::string& pDado)>
        ObtemDadoPinPadDiretoEx;
};
TTefGanchos& TefGanchos();

// ---- Folders of the station's TEF kind (TIPO_TEF), Windows paths.

// "C:\Tef_Dial" (kind 0), "C:\CLIENT" (1), empty for other kinds.
std::string Tef_PastaTef();
// That folder followed by "\RESP"; empty for other kinds.
std::string Tef_PastaTefResp();
// "C:\Mervan\RespT", created (owner only) when missing.
std::string Tef_PastaCopiasResposta();
// The response file of the card (its copy when there is one) and one of its fields, as the client reads them.
std::string Tef_ArquivoResposta(const std::string& pCartao);
std::string Tef_LeCampo(const std::string& pCampo, const std::string& pCartao);

// ---- Rules of the responses, on plain lines.

// 1 credit in one payment, 2 credit in installments, 0 debit or anything else.
int Tef_TipoTransacaoParaCartao(const std::string& pTipoTransacao, int pParcelas);

// The card number in receipt lines: the last four digits, or with pInteiro the masked number; empty when none.
// pArquivos: the file-exchange manager's variant (its Auttar receipts name the digits on their own line).
std::string Tef_NumeroCartaoDasLinhas(const std::vector<std::string>& pLinhas, bool pInteiro, bool pArquivos);

// A receipt cut after its first line (not among the last three) naming "(SiTef)" or "CAPPTA CARTOES": the head
// A up to that line and the rest B; not cut: B is the whole receipt.
struct TTefCupomPartes {
    bool Separado = false;
    std::vector<std::string> A, B;
};
TTefCupomPartes Tef_CupomSeparar(const std::vector<std::string>& pLinhas);

// The compact receipt from the manager's compact lines (711-NNN): double quotes removed, the sale kind added
// when none of them names it; without compact lines part A of the receipt when it was cut; three lines or
// fewer give the receipt itself.
std::vector<std::string> Tef_CupomCompactadoMontar(const std::vector<std::string>& pLinhas711,
                                                   const std::string& pTipoTransacao, int pParcelas,
                                                   const TTefCupomPartes& pPartes);
// The compact receipt of the current response (its lines 711-001 .. 711-<710-000>).
std::vector<std::string> Tef_CupomCompactado(const std::string& pTipoTransacao, int pParcelas,
                                             const TTefCupomPartes& pPartes);

// The amount of a request by the client's folder kind: 0 whole cents ("1050"), 1 with a decimal comma
// ("10,50"), other kinds empty.
std::string Tef_ValorTexto(Currency pValor, int pTipoPasta);

// The receipt of a digital-wallet payment taken by the TEF component (document kind 112).
std::string Tef_CupomPix(TForm* pForm, Currency pValor, const std::string& pCupomHost);

// ---- Providers.

// The arguments of one operation, held for the length of the call.
struct TTefOperacaoDados {
    TForm* Form = nullptr;         // repainted while waiting; owner of the dialogs
    TTefDedicado* Tef = nullptr;   // the calling form's file-exchange client
    TFrmFuncoesTEF_Tela Operacao = tTefNda;
    Currency Valor;
    std::string TipoDocCartao;     // card kind of the payment document; the component only
    int TipoDocTpDoc = 0;          // TP_DOC of the payment document; the component only
    std::string TipoDocDescricao;
    std::string CondPagto;         // Cappta only
    std::string Parcela, Pedido;
    int IContCartao = 0;           // 1, 2 ... within the sale; 0 outside one
};

class TTefProvedor {
public:
    virtual ~TTefProvedor() = default;
    virtual std::unique_ptr<TTefResp> Executar(const TTefOperacaoDados& pDados) = 0;
    // The card number of card pCartao (0: the current response), as Tef_NumeroCartao.
    virtual std::string NumeroCartao(int /*pCartao*/, bool /*pInteiro*/) { return {}; }
};

class TTefProvedorCappta : public TTefProvedor {
public:
    std::unique_ptr<TTefResp> Executar(const TTefOperacaoDados& pDados) override;
};

// The TEF component's host; its calls are virtual so that a test answers for the host.
class TTefProvedorACBr : public TTefProvedor {
public:
    std::unique_ptr<TTefResp> Executar(const TTefOperacaoDados& pDados) override;
    std::string NumeroCartao(int pCartao, bool pInteiro) override;

protected:
    virtual bool ADM();
    virtual bool AdicionarPagamento(TFrmFuncoesTEF_Tela pTefOperacao, int pTipoDoc_TpDoc,
                                    const std::string& pTipoDoc_Cartao, Currency pValor, int pCrtQtParcelas);
    virtual bool getResp_TemTEF();
    // Null without the host.
    virtual const TACBrTEFDResp* getResp();
};

class TTefProvedorArquivos : public TTefProvedor {
public:
    std::unique_ptr<TTefResp> Executar(const TTefOperacaoDados& pDados) override;
    std::string NumeroCartao(int pCartao, bool pInteiro) override;
};

enum TTefProvedorTipo { tefCappta, tefACBr, tefArquivos };
// By the settings: Cappta for a store that uses it (unless pComCappta is off), else the component when the
// station has it on, else the file exchange.
TTefProvedorTipo Tef_ProvedorTipo(bool pComCappta);
std::unique_ptr<TTefProvedor> Tef_Provedor(TTefProvedorTipo pTipo);

// ---- The router.

// One operation of the sale closing (or the administrative function): a new response owned by the caller.
std::unique_ptr<TTefResp> Tef_Operacao(TForm* pForm, TTefDedicado* pTef, TFrmFuncoesTEF_Tela pOperacao,
                                       Currency pValor, const std::string& pTipoDocCartao, int pTipoDocTpDoc,
                                       const std::string& pTipoDocDescricao, const std::string& pCondPagto,
                                       const std::string& pParcela, const std::string& pPedido, int pIContCartao);
// The same without the Cappta client.
std::unique_ptr<TTefResp> ExecutarOperacaoTef(TForm* pForm, TTefDedicado* pTef, TFrmFuncoesTEF_Tela pOperacao,
                                              Currency pValor, const std::string& pTipoDocCartao, int pTipoDocTpDoc,
                                              const std::string& pTipoDocDescricao, const std::string& pParcela,
                                              const std::string& pPedido, int pIContCartao);

// 003-000 of the card's response as money; 0 when it is not a number. The "C:\Tef_Dial" kind gives it in cents,
// the "C:\CLIENT" kind as it is.
Currency Tef_ValorDaResposta(TTefDedicado& pTef, const std::string& pCartao);

// The last four digits of the card's number (pInteiro: the whole masked number); empty when none is found.
std::string Tef_NumeroCartao(int pCartao, bool pInteiro);

// A dated copy of a response: "C:\Mervan\Log\YYYY-MM\DD\" + sale and installment + "_" + HHMMSS + "_" + its
// name; owner only, card numbers masked.
void Tef_CopiarRespostaParaLog(const std::string& pArquivo, const std::string& pPedido, const std::string& pParcela);

// The message of an operation on the open closing screen (full, else quick), else in the TEF message window.
void Tef_MensagemMostrar(TForm* pForm, const std::string& pTexto);

// ---- Settling a transaction, the manager check and the administrative function.

// Confirms the response's transaction with the provider that made it (Cappta client, the component's host,
// else the file-exchange manager, resending until it acknowledges or the operator gives up). True when it was
// confirmed; false when the provider refused or the operator gave up (the request is then kept for a resend).
bool Tef_Confirmar(TForm* pForm, TTefResp& pResp, TTefDedicado* pTef);
// Undoes it the same way; the file exchange reports the undone transaction when acknowledged at once.
bool Tef_Cancelar(TForm* pForm, TTefResp& pResp, TTefDedicado* pTef);
// TEF work may go on: the counter file checked, then the Cappta client or the component taken as active, else
// the manager check with a new identification of the client.
bool Tef_GerenciadorAtivo(TForm* pForm, TTefDedicado* pTef, bool pMostrar);
// With the component, its own check; else the manager check with a new identification.
bool Tef_VerificarGerenciador(TForm* pForm, TTefDedicado* pTef, bool pMostrar);
// The administrative TEF function, with the printing of its receipt and the settling of its transaction.
void Tef_MenuAdministrativo(TForm* pForm);
// The file exchange's administrative transaction confirmed (or undone when its receipt failed to print) once
// the manager answers; other operations return false at once.
bool Tef_AdmFinalizarTransacao(TForm* pForm, TTefDedicado& pTef, TTefResp& pResp);

// Card kinds of a payment document: "CV" card in one payment, "CP" in installments, "D" debit.
std::string Tef_CartaoTipoCodigo(const std::string& pTipo);
std::string Tef_CartaoTipoDescricao(const std::string& pTipo);
// "CV", "CP", "D" and, with pVazio, an empty entry last.
void Tef_CartaoTipoLista(bool pVazio, TStrings& pLista);

// The component is on with the CliSiTef manager (the station's manager kind ACBrTefGP 4).
bool Tef_UsaCliSiTef();
// The CPF typed by the customer on the pin-pad; empty and true when CliSiTef is not used.
bool Tef_CpfDoPinPad(std::string& pCpf);

} // namespace pagamentos
