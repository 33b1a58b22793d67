// uFrmVendas_PIX.h - the static PIX code of a sale (the BR Code payload made from the store's PIX key, the order,
// the installment and the amount) and the QR code receipts a customer scans, for these payloads and for the
// payloads of the PIX service. The form is never shown: it holds the receipt report of a system printer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Forms.h"
#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace pagamentos {

// A payload that would break the BR Code rules; the text is the user's message.
class EPixBrCode : public Exception {
public:
    using Exception::Exception;
};

// What the PIX receipts reach of the receipt printer above this library (the fiscal subsystem's); set at
// registration. Unset: no system printer, and the tagged lines go nowhere (false).
struct TPixGanchos {
    // The system printer that takes receipts; empty for a thermal printer.
    std::function<std::string()> NFCePrint_ImpressoraWindows;
    // Prints the tagged lines pCopias times on the receipt printer; true when printed.
    std::function<bool(TForm* pForm, const std::string& pLoja, const std::vector<std::string>& pLinhas, int pCopias)>
        NFCePrint_ImprimirLista;
};
TPixGanchos& PixGanchos();

// An amount as the PIX texts write it: two decimals, "." as separator, no thousands separator ("1234.50").
std::string Pix_Valor(Currency pValor);

// One field of the payload: its two-digit id, its length in bytes in two digits and its value, the accented
// letters of the value made plain first. A value longer than 99 bytes raises EPixBrCode.
std::string Pix_Campo(const std::string& pId, const std::string& pValor);

// The text in the printable ASCII the BR Code's name and city take: Latin letters without their marks (Ñ is N,
// Æ is AE), º and ª as o and a, curly quotes and long dashes as plain ones, any blank (tab, no-break space) as a
// space; anything else (emoji, symbols, bytes that begin no UTF-8 character) left out; one blank between words,
// none at the ends.
std::string Pix_TextoSimples(const std::string& pTexto);

// The store's PIX key as a payer's bank reads it, by its kind: a CPF or CNPJ (its check digits right) in digits
// only, a telephone as "+55", the area code and the number, an e-mail without blanks around it and in lower case,
// a random key (8-4-4-4-12 hexadecimal digits) as the bank gave it. Raises EPixBrCode, with the user's message,
// for an empty key and for one that fits no kind.
std::string Pix_Chave(const std::string& pChavePIX);

// The BR Code of a static PIX code: the key (Pix_Chave), "Recebimento de venda <order>/<installment>" made
// simple, the amount (cut to cents; no field when zero), the merchant name and city made simple
// (Pix_TextoSimples) and cut to 25 and 15 bytes, and the CRC-16 over the payload's bytes that closes it. A key
// that fits no kind, an amount below one cent (or below zero) and a name or city with nothing left raise
// EPixBrCode.
std::string Pix_Payload(const std::string& pChavePIX, const std::string& pPedido, const std::string& pParcela,
                        Currency pValor, const std::string& pNome, const std::string& pCidade);

// The payload drawn as a QR code: byte mode, quiet zone of one module, one pixel per module, black on white.
QImage Pix_QrCodeImagem(const std::string& pPayload);

// The receipt routines of the fiscal subsystem (the TEF hooks' ones): the line width (48 by default), the usual
// header with its title, centred and bold texts and the footer; plain texts while they are not set.
int Pix_Colunas(TForm* pForm);
std::string Pix_Cabecalho(TForm* pForm, const std::string& pLoja, const std::string& pTitulo, bool pLinhaApos,
                          int pLargura);
std::string Pix_Centralizar(const std::string& pTexto, int pLargura);
std::string Pix_Negrito(const std::string& pTexto);
std::string Pix_Rodape(int pLargura, bool pLinhaApos);

class TFrmVendas_PIX : public TForm {
public:
    explicit TFrmVendas_PIX(TComponent* AOwner);
    ~TFrmVendas_PIX() override;

    std::string vPedido, vParcela;
    Currency vValor;

    // The receipt of a system printer: 80 x 400 mm, header text, the QR code and the footer text.
    TQuickRep* RLReport1;
    TQRBand* RLBand1;
    TQRMemo* RLRichText1;
    TQRImage* RLImage1;
    TQRMemo* RLRichText2;

    // The payload of the form's order, installment and amount with the legal name and city of the store pLoja
    // and the key pChavePIX. Raises EPixBrCode when the key or the texts make a field too long.
    std::string QrCodePix(const std::string& pLoja, const std::string& pChavePIX);

    // The QR receipt of the order's installment for the station's store and its PIX key; with
    // pMsgConfirPrint the cashier is asked whether it came out ("Não" prints again). True at once when
    // pImprimir is off and when the store has no PIX key; false when the payload cannot be made (told).
    static bool ImprimirQrCode(TForm* pChamadoPeloForm, bool pImprimir, const std::string& pPedido,
                               const std::string& pParcela, Currency pValor, bool pMsgConfirPrint);
    // The same for a payload of the PIX service, with its authorisation text.
    static bool ImprimirQrCodeStr(TForm* pChamadoPeloForm, bool pImprimir, const std::string& pAutorizacaoID,
                                  const std::string& pQrCode, Currency pValor, bool pMsgConfirPrint);
    // The QR receipts of an order's installments of PIX with a program-made code, each with the question; one
    // receipt of their sum (first installment) unless the order's condition takes several payment forms. False
    // when one is not confirmed or the query does not open.
    static bool ImprimirQrCodeQ(TForm* pChamadoPeloForm, bool pImprimir, TIBCQuery& pQueryCons,
                                const std::string& pPedido);

    // Lays the receipt's picture and footer under the header (before the band prints).
    void RLBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);

private:
    // One print of the receipt and its question; pAutorizacao is the text after "Autorização:", pChave the key
    // line (empty: none).
    bool ImprimirUm(TForm* pChamadoPeloForm, const std::string& pAutorizacao, const std::string& pPayload,
                    const std::string& pChave, bool pMsgConfirPrint);
    void ImprimirWindows(const std::string& pImpressora, const std::vector<std::string>& pCabecalho,
                         const std::vector<std::string>& pRodape, const std::string& pPayload);
};

extern TFrmVendas_PIX* FrmVendas_PIX;

} // namespace pagamentos
