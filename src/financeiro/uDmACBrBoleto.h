// uDmACBrBoleto.h - boleto and bank-file data module; one instance, made by the program block at start and kept to
// the end. It loads one store bank account into the boleto component, turns an order's open trade-bill and boleto
// instalments into titles with their own numbers, prints them or writes them to a PDF, registers them at the
// bank's web service and keeps the bank's answers.
#pragma once
#include "plataforma/boleto/ComponenteBoleto.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "core/bibliotecaPerguntas.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

namespace financeiro {

// The bank table: code "001" ... "756" to the collection type (cobNenhum for any other code) and its name.
boleto::TTipoCobranca Banco_TipoCobrancaPorCodigo(const std::string& pCodigo);
std::string Banco_NomePorTipo(boleto::TTipoCobranca pTipo);
// The bank's name, empty for an unknown code.
void Banco_NomePorCodigo(const std::string& pCodigo, std::string& pNome);
// The place-of-payment text printed on the bank's boletos (pSite: the bank web-site setting for Banco do Brasil).
std::string Banco_LocalPagamento(boleto::TTipoCobranca pTipo, const std::string& pSite);
// OAuth scope and API version of the bank's online registration.
std::string Banco_Escopo(boleto::TTipoCobranca pTipo);
std::string Banco_VersaoApi(boleto::TTipoCobranca pTipo);

// Keeps spaces, ",", "-", ".", digits, ASCII letters, "ª" and "º"; drops every other character.
std::string Boleto_LimpaEndereco(const std::string& pTexto);

// A new own number of the account for the instalment: the account's counter advanced by one update (the value
// that update produced, so two stations never get the same one) and the instalment's Retorno30, Data30 and
// ContaBancP written in the same transaction. pNumero gets the number zero-padded to pTamanho digits; false
// (nothing written, reported) when either statement failed.
bool Boleto_NovoNossoNumero(TIBCConnection& pBanco, int pIdConta, const std::string& pPedido,
                            const std::string& pParcela, TDateTime pData, int pTamanho, std::string& pNumero);

// The own number of an instalment's title from its stored text (pCandidato: the bank's stored number, else
// RECE01.Retorno30) under the bank's rules for pTipo and its maximum length; a blank one draws a new number
// (Boleto_NovoNossoNumero; 8 digits for Bancoob). False only when a new number could not be drawn.
bool Boleto_NossoNumero(TIBCConnection& pBanco, boleto::TTipoCobranca pTipo, int pTamanhoMaximo, int pIdConta,
                        const std::string& pPedido, const std::string& pParcela, TDateTime pData,
                        const std::string& pCandidato, std::string& pNossoNumero);

// One Rece01_Boleto row, update-or-insert matching NossoNumero, inside the caller's transaction.
bool GravaRece01Boleto(TIBCQuery& pQry, const std::string& pPedido, const std::string& pParcela,
                       const std::string& pPix, const std::string& pLinhaDigitavel, const std::string& pCodigoBarras,
                       const std::string& pSeuNumero, const std::string& pNossoNumero, int pIdConta);

// The rejections of the web answers as the HTML body the message form shows; pQtd the rows (1 for an answer's
// bare "message"). Bank texts are escaped.
std::string Boleto_HtmlRejeicoes(const std::vector<boleto::TRetornoWeb>& pRetornos, int& pQtd,
                                 const std::function<void(const std::string&)>& pMostrarBruto);

class TDmACBrBoleto : public TDataModule {
public:
    explicit TDmACBrBoleto(TComponent* AOwner);
    ~TDmACBrBoleto() override;

    boleto::TACBrBoleto ACBrBoleto;

    // The batch's state (one batch at a time).
    bool vBoletoPorAPI = false;
    bool vBoletoBancoTemAPI = false;
    bool vBoletoPix = false;
    int vBoletoContaId = 0;
    std::string vBoletoEspecieDoc, vBoletoCarteira, vBoletoCodGCli, vBoletoMensagem1;
    boleto::TAceite vBoletoAceite = boleto::atNao;
    std::vector<std::string> vBoletoPedidos, vBoletoTitulos;
    std::string vBoletoArquivoPdf;
    // Installation settings: the bank web site of Banco do Brasil's text and the boleto footer.
    std::string vBoletoSiteBanco, vBoletoRodape;
    // The address of the banks' boleto service and the PEM file of the authorities trusted for it (empty: the
    // system's).
    std::string vBoletoEnderecoApi, vBoletoCertificadosCA;

    // What goes wrong is told through pPerguntas, the questions of the screen that runs the batch.
    bool Boleto_Configurar(core::TPerguntas& pPerguntas, int pIdConta);
    bool Boleto_ConfigurarConta(core::TPerguntas& pPerguntas, int pIdConta);
    bool Boleto_AdicionarPedido(core::TPerguntas& pPerguntas, const std::string& pPedido);
    bool Boleto_Imprimir(core::TPerguntas& pPerguntas, bool pPdf);
    bool Boleto_Enviar(core::TPerguntas& pPerguntas, int pOperacao);
    bool Boleto_GravarRetornoWeb();
    // The bank logo file of the configured bank, redrawn when older than 7 days.
    void Banco_ArquivoLogo();

private:
    std::string m_banco;  // the configured account's bank code
    int m_tamanhoNossoNum = 0;
};

extern TDmACBrBoleto* DmACBrBoleto;

// The order's open boleto instalments (unpaid, of a trade-bill or registered-boleto document): their numbers in
// the database's order and the count of each kind.
struct TBoletoPedidoResumo {
    std::vector<std::string> Parcelas;
    int QtDpl = 0;  // TP_DOC 6
    int QtBol = 0;  // TP_DOC 15
};
// On the main connection; false when the read failed (reported by the SQL routine).
bool Boleto_PedidoResumo(const std::string& pPedido, TBoletoPedidoResumo& pResumo);

// What the boleto road needs of the screens, given by the subsystem's wiring; the screen that runs the road is
// the modal one on top, else the active window.
struct TBoletoTela {
    // The manager's consent to the text.
    std::function<bool(const std::string& pTexto)> GerenteAutorizar;
    // The store-account picker for an account lookup on the store, cash accounts hidden; true with the chosen Id.
    std::function<bool(const std::string& pLoja, int& pIdConta)> ContaEscolher;
    // The running screen's height, 0 without one: the list of the bank's rejections stays 300 shorter.
    std::function<int()> Altura;
    // Runs the print with the running screen's input off, put back as it was however the print ends.
    std::function<void(const std::function<void()>& pImprimir)> SemEntrada;
    // Writes the bank's logo picture to the file; false when there is none.
    std::function<bool(const std::string& pBanco, const std::string& pArquivo)> LogoGravar;
};
extern TBoletoTela vBoletoTela;

// The local part of a reversal, whole or absent: own numbers cleared, bank answers deleted, the order's open
// instalments taken out of their remittances and a remittance left empty deleted.
bool Boleto_EstornarLocal(TIBCConnection& pBanco, const std::string& pPedido,
                          const std::vector<std::string>& pParcelas);

// The order's open instalments taken out of their remittances, a remittance left without items deleted; joins
// the transaction of pQry and never ends it. False when a statement failed.
bool Boleto_RemessaRemoverPedido(TIBCQuery& pQry, const std::string& pPedido, const std::vector<std::string>& pParcelas);

// "O boleto já foi impresso": Reimprimir answers true with pOnline off (the stored numbers printed again, never
// registered twice); Estornar writes the boletos off at the bank when the account registers online, then reverses
// them here once the manager allows it, and answers false like Cancelar.
bool Boleto_PedidoReimprimirOuEstornar(core::TPerguntas& pPerguntas, const std::string& pPedido, int pIdConta,
                                       const std::vector<std::string>& pParcelas, bool& pOnline);

// The account of an order given none: the one its open instalments are already bound to (then the reprint or
// reversal question), else the store's only active bank account or the one picked among several. False when the
// flow stops there.
bool Boleto_PedidoContaDefinir(core::TPerguntas& pPerguntas, const std::string& pPedido,
                               const std::vector<std::string>& pParcelas, int& pIdConta, bool& pOnline);

// The order's boletos on the store account pIdConta (-1: the routine decides), registered online when pOnline
// and the account asks for it, printed (pImprimir) and written to a PDF (pPdf; its name stays in
// DmACBrBoleto->vBoletoArquivoPdf). True when nothing more is to be done (issued, or no open boleto
// instalment); false when the flow stopped (cancelled, refused, reversed or failed).
bool Boleto_GerarPedido(core::TPerguntas& pPerguntas, const std::string& pPedido, int pIdConta, bool pImprimir,
                        bool pPdf, bool pOnline);

// Saves a store account's bank web-service certificate (pTipo 0) or private key (1) from its blob to the
// file CedenteWs_NomeArquivo names, readable by the owner only; an earlier file of that name goes first.
// pArquivo gets the name only when the whole blob was written (empty for a null blob or a failed write).
void GravaArquivoCedenteWS(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo);

} // namespace financeiro
