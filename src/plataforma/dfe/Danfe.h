// Danfe.h - the printed forms of a document: the DANFE of an NF-e on an A4 page (portrait, items running onto
// further pages) or in the label layout, and the DANFCe of an NFC-e on a receipt roll, as report pages (the key as
// a Code 128-C barcode, the NFC-e's QR code) or as receipt lines in the receipts' markup.
#pragma once
#include "plataforma/dfe/NFe.h"
#include "plataforma/relatorios/QRPagina.h"
#include <string>
#include <vector>

namespace dfe {

struct TDanfeOpcoes {
    std::string Logo;        // picture file of the issuer, left of its name; empty: none
    std::string MarcaDagua;  // picture file drawn behind the page (a preview); empty: none
    bool Etiqueta = false;   // the NF-e in the label layout (100 x 150 mm)
    // The DANFCe's roll: width and margins in millimetres; the QR code beside the text instead of below it.
    double RoloLarguraMm = 80;
    double MargemSuperiorMm = 0.8, MargemInferiorMm = 0.8, MargemDireitaMm = 4, MargemEsquerdaMm = 0.5;
    bool QRCodeLateral = false;
    std::string Sistema;     // the credit line under the DANFCe; empty: none
    std::string Troco;       // the DANFCe's change as printed ("5,00"); empty: none
    int CasasDecimais_qCom = 2;
    int CasasDecimais_vUnCom = 2;
};

// "3526 1212 3456 ..." : the key in groups of four.
std::string Danfe_ChaveFormatada(const std::string& chave);
// "000.000.057": the number in 9 digits by groups of three.
std::string Danfe_Numero(int nNF);

// The DANFE (NF-e) or the DANFCe (NFC-e) of the document as report pages.
TQRDocumento Danfe_Documento(const TNFe& nfe, const TDanfeOpcoes& op);
// The DANFCe as receipt lines ("<N>" bold, "<ce>" centred, "<c>" condensed, the QR code between "<qrcode>" and
// "</qrcode>"), pColunas characters wide.
std::vector<std::string> Danfce_Linhas(const TNFe& nfe, const TDanfeOpcoes& op, int pColunas);

// The correction letter (CC-e) of the document on an A4 page, from its stored event XML (procEventoNFe, or the
// evento alone): issuer, recipient, key, sequence, dates, protocol and the correction. Raises ENFe when the text
// holds no correction-letter event.
TQRDocumento Danfe_CartaCorrecaoDocumento(const TNFe& nfe, const std::string& xmlEvento);

} // namespace dfe
