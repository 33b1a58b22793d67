// CFe.h - the CF-e issued through a SAT unit (data layouts 0.07 and 0.08) as plain structures named as the layout
// names its groups and fields; the sale's XML as the commercial application sends it (its own tags only) or whole
// as the unit answers it, read back from either; the cancellation CF-e; the extract's lines and its roll page.
#pragma once
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <string>
#include <vector>

namespace dfe {

// A CF-e that cannot be read; the text says which field and why.
class ECFe : public Exception {
public:
    using Exception::Exception;
};

// Payment means (cMP) with their codes in the layout.
enum TpcnCodigoMP {
    mpDinheiro = 1,
    mpCheque = 2,
    mpCartaodeCredito = 3,
    mpCartaodeDebito = 4,
    mpCreditoLoja = 5,
    mpValeAlimentacao = 10,
    mpValeRefeicao = 11,
    mpValePresente = 12,
    mpValeCombustivel = 13,
    mpOutros = 99
};
// "01" ... "99"; the code of a text that is none of them is mpOutros.
std::string CFe_CodigoMPTexto(TpcnCodigoMP c);
TpcnCodigoMP CFe_CodigoMPDoTexto(const std::string& t);
// "Dinheiro", "Cartão de Crédito" ... as the extract prints them.
std::string CFe_CodigoMPDescricao(TpcnCodigoMP c);

enum TpcnRegTrib { RTSimplesNacional = 1, RTRegimeNormal = 3 };
// cRegTribISSQN: 0 none (the tag is left out), 1 to 6 the municipal regimes.
enum TpcnRegTribISSQN { RTISSNenhum = 0, RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais,
                        RTISSCooperativa, RTISSMEI, RTISSMEEPP };
enum TpcnindRatISSQN { irSim, irNao };
enum TpcnTipoAmbienteSat { taSatProducao = 1, taSatHomologacao = 2 };

struct TCFeIde {
    int cUF = 0;
    int cNF = 0;        // 6 digits, drawn by the unit
    int mod = 59;
    int nserieSAT = 0;
    int nCFe = 0;
    TDateTime dEmi = 0;  // date and time of emission (dEmi + hEmi)
    int cDV = 0;
    TpcnTipoAmbienteSat tpAmb = taSatProducao;
    std::string CNPJ;    // the software house
    std::string signAC;  // the commercial application's signature
    std::string assinaturaQRCODE;
    int numeroCaixa = 0;
};

struct TCFeEndereco {
    std::string xLgr, nro, xCpl, xBairro, xMun, CEP;
};

struct TCFeEmit {
    std::string CNPJ, xNome, xFant;
    TCFeEndereco enderEmit;
    std::string IE, IM;
    TpcnRegTrib cRegTrib = RTSimplesNacional;
    TpcnRegTribISSQN cRegTribISSQN = RTISSNenhum;
    TpcnindRatISSQN indRatISSQN = irNao;
};

struct TCFeDest {
    std::string CNPJCPF;  // 14 digits a CNPJ, 11 a CPF; empty: no recipient
    std::string xNome;
};

struct TCFeProd {
    std::string cProd, cEAN, xProd, NCM, CFOP, uCom;
    double qCom = 0;      // up to 4 decimals
    Currency vUnCom;      // up to 3 decimals
    std::string indRegra = "A";  // "A" rounding, "T" truncation
    Currency vDesc, vOutro;
    // Written by the unit.
    Currency vProd, vItem, vRatDesc, vRatAcr;
};

struct TCFeImposto {
    Currency vItem12741;
    int ICMS_Orig = 0;
    std::string ICMS_CST;    // normal regime: 00, 20, 90 (taxed), 40, 41, 50, 60
    std::string ICMS_CSOSN;  // Simples Nacional: 102, 300, 500, 900; wins over the CST when set
    double ICMS_pICMS = 0;
    Currency ICMS_vICMS;     // written by the unit
    std::string PIS_CST = "49";
    Currency PIS_vBC;
    double PIS_pPIS = 0;
    std::string COFINS_CST = "49";
    Currency COFINS_vBC;
    double COFINS_pCOFINS = 0;
};

struct TCFeDet {
    int nItem = 0;
    TCFeProd prod;
    TCFeImposto imposto;
    std::string infAdProd;
};

struct TCFeTotal {
    // Written by the unit.
    Currency vICMS, vProd, vDesc, vPIS, vCOFINS, vOutro, vCFe;
    // The commercial application's.
    Currency vDescSubtot, vAcresSubtot, vCFeLei12741;
};

struct TCFeMP {
    TpcnCodigoMP cMP = mpDinheiro;
    Currency vMP;
    std::string cAdmC;  // the accrediting company of a card payment; empty: left out
};

struct TCFePgto {
    std::vector<TCFeMP> MP;
    Currency vTroco;  // written by the unit
};

struct TCFe {
    double versaoDadosEnt = 0.07;
    std::string versaoSB;   // written by the unit
    std::string Id;         // "CFe" + the key; written by the unit
    TCFeIde ide;
    TCFeEmit Emit;
    TCFeDest Dest;
    std::vector<TCFeDet> Det;
    TCFeTotal Total;
    TCFePgto Pagto;
    std::string infCpl;
    std::string SignatureValue;  // the unit's signature; empty in the application's XML

    void Clear() { *this = TCFe(); }
};

// The cancellation CF-e of a sale.
struct TCFeCanc {
    std::string Id;       // "CFe" + its own key; written by the unit
    std::string chCanc;   // "CFe" + the key of the sale cancelled
    double versao = 0.07;
    TDateTime dEmi = 0;   // date and time of the cancelled sale
    TCFeIde ide;          // cUF ... of the cancellation, written by the unit
    TCFeEmit Emit;
    TCFeDest Dest;
    Currency vCFe;
    std::string infCpl;
    std::string SignatureValue;

    void Clear() { *this = TCFeCanc(); }
};

// The 44-digit key of the sale: the Id without "CFe"; empty before the unit has answered.
std::string CFe_Chave(const TCFe& cfe);

// The XML of the sale: with pApenasTagsAplicacao the commercial application's tags only (what the unit takes),
// otherwise the whole document with what the unit wrote. No declaration, no indentation unless asked.
std::string CFe_GerarXml(const TCFe& cfe, bool pApenasTagsAplicacao, bool pIdentar = false, int pTamanhoIdentacao = 3);
// Reads either form; raises ECFe for a text that is no CF-e.
void CFe_LerXml(const std::string& xml, TCFe& cfe);

std::string CFeCanc_GerarXml(const TCFeCanc& canc, bool pApenasTagsAplicacao);
void CFeCanc_LerXml(const std::string& xml, TCFeCanc& canc);
// The cancellation of the sale: its key, issuer, recipient, total and signature of the application.
TCFeCanc CFe_ParaCancelamento(const TCFe& cfe);

// The QR code's text of the extract: key|AAAAMMDDHHMMSS|total|recipient|assinaturaQRCODE.
std::string CFe_QRCode(const std::string& chave, TDateTime dEmi, Currency vCFe, const std::string& cnpjcpf,
                       const std::string& assinaturaQRCODE);

// What the extract prints besides the document.
struct TCFeExtratoOpcoes {
    std::string Sistema;   // the credit line at the foot; empty: none
    std::string Site;      // the software house's address; empty: none
    bool ImprimeQRCode = true;
    bool ImprimeEmUmaLinha = false;  // an item on one line instead of two
    std::string SegundaVia;          // a line after everything (a second copy); empty: none
    // The roll page: width and margins in millimetres, the logo beside the header, the QR code beside the items.
    double LarguraMm = 80, MargemSuperior = 2, MargemInferior = 2, MargemEsquerda = 2, MargemDireita = 2;
    std::string Logo;
    bool LogoLateral = false;
    bool QRCodeLateral = false;
};

// The extract of the sale (pCanc null) or of its cancellation as receipt lines in the receipts' markup ("<ce>",
// "<N>", "<c>", the key as "<code128c>", the QR code as "<qrcode>"), pColunas characters wide.
std::vector<std::string> CFe_ExtratoLinhas(const TCFe& cfe, const TCFeCanc* pCanc, const TCFeExtratoOpcoes& op,
                                           int pColunas);
// The same extract on one roll page.
TQRDocumento CFe_ExtratoDocumento(const TCFe& cfe, const TCFeCanc* pCanc, const TCFeExtratoOpcoes& op);

} // namespace dfe
