// NFe.h - the NF-e and NFC-e of layout 4.00 as plain structures named as the layout names its groups and fields;
// its access key, its XML written from the structures and read back, the authorisation protocol and the
// document with its protocol (nfeProc), and the NFC-e QR code.
#pragma once
#include "plataforma/dfe/TiposNFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace dfe {

inline constexpr const char* cNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";
inline constexpr const char* cVersaoNFe = "4.00";

// A document that cannot be written or read in the layout; the text says which field and why.
class ENFe : public Exception {
public:
    using Exception::Exception;
};

struct TRefECF {
    std::string mod;  // "2B", "2C", "2D"
    int nECF = 0;
    int nCOO = 0;
};
// A paper note of model 1 or 1A (or 2) referenced by its issuer's data.
struct TRefNF {
    int cUF = 0;
    std::string AAMM;  // year and month of its emission, "YYMM"
    std::string CNPJ;
    int mod = 1;
    int serie = 0;
    int nNF = 0;
};
struct TNFref {
    std::string refNFe;  // the access key of a referenced NF-e or NFC-e
    TRefECF refECF;      // used when refNFe is empty and nECF is set
    TRefNF refNF;        // used when refNFe is empty and refNF.nNF is set
};

struct TIde {
    int cUF = 0;  // the IBGE code of the issuer's state; 0: taken from emit's UF
    int cNF = 0;  // the 8-digit random code of the key; 0: drawn when the key is made
    std::string natOp;
    TpcnModeloDF modelo = moNFe;  // mod
    int serie = 1;
    int nNF = 0;
    TDateTime dhEmi = 0;
    TDateTime dhSaiEnt = 0;  // 0: none
    TpcnTipoNFe tpNF = tnSaida;
    TpcnDestinoOperacao idDest = doInterna;
    int cMunFG = 0;
    TpcnTipoImpressao tpImp = tiRetrato;
    TpcnTipoEmissao tpEmis = teNormal;
    int cDV = 0;  // set when the key is made
    TpcnTipoAmbiente tpAmb = taHomologacao;
    TpcnFinalidadeNFe finNFe = fnNormal;
    TpcnConsumidorFinal indFinal = cfNao;
    TpcnPresencaComprador indPres = pcNao;
    TpcnIntermediador indIntermed = iiSemOperacao;  // iiSemOperacao: the tag is left out
    TpcnProcessoEmissao procEmi = peAplicativoContribuinte;
    std::string verProc;
    TDateTime dhCont = 0;  // contingency start (with xJust) when tpEmis is not normal
    std::string xJust;
    std::vector<TNFref> NFref;
};

struct TEndereco {
    std::string xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    std::string xMun, UF;
    std::string CEP;  // 8 digits; empty: left out (dest only)
    int cPais = 1058;
    std::string xPais = "BRASIL";
    std::string fone;
};

struct TEmit {
    std::string CNPJ, CPF;  // one of them
    std::string xNome, xFant;
    TEndereco enderEmit;
    std::string IE, IEST, IM, CNAE;
    TpcnCRT CRT = crtRegimeNormal;
};

struct TDest {
    std::string CNPJ, CPF, idEstrangeiro;  // none of them: the document has no dest (an NFC-e to an anonymous buyer)
    std::string xNome;
    TEndereco enderDest;
    bool ComEndereco = true;  // an NFC-e may leave enderDest out
    TpcnIndicadorIE indIEDest = inNaoContribuinte;
    std::string IE, ISUF, IM, email;
};

struct TAutXML {
    std::string CNPJ, CPF;
};

struct TAdi {
    int nAdicao = 0, nSeqAdic = 0;
    std::string cFabricante;
    Currency vDescDI;
};
struct TDI {
    std::string nDI;
    TDateTime dDI = 0;
    std::string xLocDesemb, UFDesemb;
    TDateTime dDesemb = 0;
    int tpViaTransp = 1;
    Currency vAFRMM;  // sent when tpViaTransp is 1 (maritime)
    int tpIntermedio = 1;
    std::string CNPJ, UFTerceiro;
    std::string cExportador;
    std::vector<TAdi> adi;
};
struct TRastro {
    std::string nLote;
    double qLote = 0;
    TDateTime dFab = 0, dVal = 0;
    std::string cAgreg;
};
struct TMed {
    std::string cProdANVISA;  // "ISENTO" with xMotivoIsencao
    std::string xMotivoIsencao;
    Currency vPMC;
};

struct TProd {
    std::string cProd, cEAN = "SEM GTIN", xProd, NCM, CEST, cBenef, EXTIPI, CFOP, uCom;
    double qCom = 0;
    double vUnCom = 0;
    Currency vProd;
    std::string cEANTrib = "SEM GTIN", uTrib;
    double qTrib = 0;
    double vUnTrib = 0;
    Currency vFrete, vSeg, vDesc, vOutro;
    bool indTot = true;
    std::vector<TDI> DI;
    std::string xPed;
    int nItemPed = 0;
    std::vector<TRastro> rastro;
    bool ComMed = false;
    TMed med;
};

// One group for both regimes: the issuer's CRT picks the CSOSN groups (simples nacional, MEI) or the CST ones.
struct TICMS {
    TpcnOrigemMercadoria orig = oeNacional;
    TCSTIcms CST = cst00;
    TCSOSNIcms CSOSN = csosn102;
    TpcnDeterminacaoBaseIcms modBC = dbiValorOperacao;
    double pRedBC = 0;
    Currency vBC;
    double pICMS = 0;
    Currency vICMS;
    Currency vBCFCP;
    double pFCP = 0;
    Currency vFCP;
    TpcnDeterminacaoBaseIcmsST modBCST = dbisMargemValorAgregado;
    double pMVAST = 0, pRedBCST = 0;
    Currency vBCST;
    double pICMSST = 0;
    Currency vICMSST;
    Currency vBCFCPST;
    double pFCPST = 0;
    Currency vFCPST;
    Currency vICMSDeson;
    int motDesICMS = 0;  // 0: no relief
    double pCredSN = 0;
    Currency vCredICMSSN;
    Currency vBCSTRet;
    double pST = 0;
    Currency vICMSSubstituto, vICMSSTRet;
    Currency vBCFCPSTRet;
    double pFCPSTRet = 0;
    Currency vFCPSTRet;
    double pRedBCEfet = 0;
    Currency vBCEfet;
    double pICMSEfet = 0;
    Currency vICMSEfet;
    Currency vICMSOp;
    double pDif = 0;
    Currency vICMSDif;
    // Monophase fuel codes (02, 15, 53, 61).
    double qBCMono = 0, adRemICMS = 0;
    Currency vICMSMono;
};

struct TICMSUFDest {
    Currency vBCUFDest, vBCFCPUFDest;
    double pFCPUFDest = 0, pICMSUFDest = 0, pICMSInter = 0, pICMSInterPart = 100;
    Currency vFCPUFDest, vICMSUFDest, vICMSUFRemet;
};

struct TIPI {
    std::string CNPJProd, cSelo;
    int qSelo = 0;
    std::string cEnq = "999";
    TpcnCstIpi CST = ipi99;
    Currency vBC;
    double qUnid = 0, vUnid = 0;  // by unit when qUnid is set
    double pIPI = 0;
    Currency vIPI;
};

struct TII {
    Currency vBC, vDespAdu, vII, vIOF;
};

struct TPIS {
    TCSTPis CST = pis99;
    Currency vBC;
    double pPIS = 0;
    double qBCProd = 0, vAliqProd = 0;  // by quantity when qBCProd is set
    Currency vPIS;
};

struct TCOFINS {
    TCSTCofins CST = cof99;
    Currency vBC;
    double pCOFINS = 0;
    double qBCProd = 0, vAliqProd = 0;
    Currency vCOFINS;
};

struct TISSQN {
    Currency vBC;
    double vAliq = 0;
    Currency vISSQN;
    int cMunFG = 0;
    std::string cListServ;
    int indISS = 1;
    std::string cServico;
    int indIncentivo = 2;
};

// IBS and CBS of an item (gIBSCBS of the layout's TTribNFe); left out of the XML without a CST.
struct TIBSCBS {
    std::string CST, cClassTrib;
    Currency vBC;
    double pIBSUF = 0;
    Currency vIBSUF;
    double pIBSMun = 0;
    Currency vIBSMun;
    Currency vIBS;
    double pCBS = 0;
    Currency vCBS;
};

struct TImposto {
    Currency vTotTrib;
    TICMS ICMS;
    bool ComICMSUFDest = false;
    TICMSUFDest ICMSUFDest;
    bool ComIPI = false;
    TIPI IPI;
    bool ComII = false;
    TII II;
    bool ComPISCOFINS = true;  // false: both left out (they are optional in the layout)
    TPIS PIS;
    TCOFINS COFINS;
    bool ComISSQN = false;  // a service item: ISSQN in place of ICMS, IPI and II
    TISSQN ISSQN;
    bool ComIBSCBS = false;
    TIBSCBS IBSCBS;
};

struct TImpostoDevol {
    double pDevol = 0;
    Currency vIPIDevol;
};

struct TDetItem {
    int nItem = 0;  // 0: the position in det
    TProd prod;
    TImposto imposto;
    bool ComImpostoDevol = false;
    TImpostoDevol impostoDevol;
    std::string infAdProd;
    bool ComVItem = false;
    Currency vItem;  // the item's share of the document's total with its IBS and CBS (NFe_Totalizar makes it)
};

struct TICMSTot {
    Currency vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST, vFCPST, vFCPSTRet;
    Currency qBCMono, vICMSMono;
    Currency vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro, vNF, vTotTrib;
};
struct TISSQNtot {
    Currency vServ, vBC, vISS, vPIS, vCOFINS;
    TDateTime dCompet = 0;
    Currency vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
    int cRegTrib = 0;
};
struct TRetTrib {
    Currency vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;
};
// Totals of IBS and CBS; the members the layout asks for and these have not (vDif, vDevTrib, vCredPres ...)
// are written 0. Written only when an item carries IBSCBS (NFe_Totalizar decides).
struct TIBSCBSTot {
    Currency vBCIBSCBS, vIBSUF, vIBSMun, vIBS, vCBS;
};
struct TTotal {
    TICMSTot ICMSTot;
    bool ComISSQNtot = false;
    TISSQNtot ISSQNtot;
    bool ComRetTrib = false;
    TRetTrib retTrib;
    bool ComIBSCBSTot = false;
    TIBSCBSTot IBSCBSTot;
    Currency vNFTot;  // with IBSCBSTot; 0: left out (its type has no 0)
};

struct TTransporta {
    std::string CNPJ, CPF, xNome, IE, xEnder, xMun, UF;
};
struct TVeicTransp {
    std::string placa, UF, RNTC;
};
struct TVol {
    double qVol = 0;
    std::string esp, marca, nVol;
    double pesoL = 0, pesoB = 0;
    std::vector<std::string> lacres;
};
struct TTransp {
    TpcnModalidadeFrete modFrete = mfSemFrete;
    TTransporta transporta;  // left out when every field is empty
    TVeicTransp veicTransp;  // left out without placa
    std::vector<TVol> vol;
};

struct TFat {
    std::string nFat;
    Currency vOrig, vDesc, vLiq;
};
struct TDup {
    std::string nDup;
    TDateTime dVenc = 0;
    Currency vDup;
};
struct TCobr {
    TFat fat;  // left out when nFat is empty and vOrig and vLiq are 0
    std::vector<TDup> dup;
};

struct TDetPag {
    TpcnIndicadorPagamento indPag = ipNenhum;  // ipNenhum: left out
    TpcnFormaPagamento tPag = fpDinheiro;
    std::string xPag;  // the description of fpOutro
    Currency vPag;
    TDateTime dPag = 0;
    // The card group (card payments, PIX and wallets); sent when tpIntegra is set or tBand given.
    bool ComCard = false;
    TpcnTipoIntegracaoPagamento tpIntegra = tiPagNaoIntegrado;
    std::string CNPJ;
    TpcnBandeiraCartao tBand = bcOutros;
    bool ComBandeira = false;
    std::string cAut;
};
struct TPag {
    std::vector<TDetPag> detPag;
    Currency vTroco;
};

struct TInfIntermed {
    std::string CNPJ, idCadIntTran;
};

struct TObsCont {
    std::string xCampo, xTexto;
};
struct TInfAdic {
    std::string infAdFisco, infCpl;
    std::vector<TObsCont> obsCont, obsFisco;
};

struct TExporta {
    std::string UFSaidaPais, xLocExporta, xLocDespacho;
};
struct TCompra {
    std::string xNEmp, xPed, xCont;
};

// The software house responsible for the issuing program; its CSRT (a secret) makes hashCSRT when given.
struct TInfRespTec {
    std::string CNPJ, xContato, email, fone;
    int idCSRT = 0;
    std::string CSRT;
};

struct TInfNFeSupl {
    std::string qrCode, urlChave;
};

// The tax authority's protocol of one document (protNFe / infProt).
struct TProtNFe {
    std::string tpAmb, verAplic, chNFe, dhRecbto, nProt, digVal;
    int cStat = 0;
    std::string xMotivo;
    std::string XML;  // the protNFe element as it came, for nfeProc
};

struct TNFe {
    TIde ide;
    TEmit Emit;  // emit of the layout: the name is a keyword macro of the widget toolkit
    TDest dest;
    std::vector<TAutXML> autXML;
    std::vector<TDetItem> det;
    TTotal total;
    TTransp transp;
    TCobr cobr;
    TPag pag;
    bool ComInfIntermed = false;
    TInfIntermed infIntermed;
    TInfAdic infAdic;
    bool ComExporta = false;
    TExporta exporta;
    TCompra compra;
    bool ComInfRespTec = false;
    TInfRespTec infRespTec;
    TInfNFeSupl infNFeSupl;
    std::string Id;          // "NFe" and the access key, set when the key is made or the XML is read
    std::string FusoHorario;  // offset of the dates ("-03:00"); empty: the computer's
    TProtNFe procNFe;        // the protocol, when the document came back with one
};

// The IBGE code of a state ("SP" 35) and back; 0 and "" for none.
int UF_Codigo(const std::string& uf);
std::string UF_Sigla(int codigo);

// The check digit (mod 11, weights 2 to 9 from the right; 0 or 1 remainders give 0) of the first 43 digits.
int Chave_Digito(const std::string& chave43);
// The 44 digits of an access key with its check digit right.
bool Chave_Valida(const std::string& pChave);
// The code of a key's eight digits: the one given when it is from 1 to 99999999, not the document's number and no
// run of one digit nor a sequence; otherwise one drawn at random that is none of those.
int Chave_CodigoNumerico(int pCodigo, int pNumero);
// The 44-digit key of the fields; cNF and cDV written into ide. A cNF of 0 is drawn at random (never the nNF,
// never a run of one digit).
std::string NFe_GerarChave(TNFe& nfe);
// The key of the document (the last 44 characters of Id), empty without one.
std::string NFe_Chave(const TNFe& nfe);

// The totals made from the items, each item's amounts first brought to the layout's cents in the item itself:
// ICMSTot, ISSQNtot (with a service item) and IBSCBSTot (only when an item carries IBSCBS) as the sums of the
// values the items write; vNF from those totals (products, services, ST and FCP-ST, freight, insurance, other
// expenses, II, IPI and returned IPI, less the discounts); vNFTot = vNF + IBS + CBS with IBSCBSTot, else none;
// each item's vItem, when any item tells one, as its own share of those parts (with its IBS and CBS), so that
// the items add up to vNFTot, or to vNF without it. A document issued in 2025 or 2026 adds no IBS or CBS to
// vItem nor to vNFTot (NFe_IBSCBSNoTotal). The members that are not sums (dCompet, cRegTrib ...) stay.
void NFe_Totalizar(TNFe& nfe);
// Whether a document issued on that day adds its IBS and CBS to vItem and vNFTot: the layout's rule, but for the
// years 2025 and 2026, when the two are not charged.
bool NFe_IBSCBSNoTotal(TDateTime pEmissao);
// The totals of the document that differ from what its items make of them, one a line naming the total and
// both figures; empty when every total agrees.
std::string NFe_TotaisConferir(const TNFe& nfe);

// The NFe element of the document (its infNFe and, when set, infNFeSupl), without a signature, UTF-8, no
// declaration. The totals are made first (NFe_Totalizar), the key when Id is empty. Raises ENFe for a field the
// layout cannot take.
std::string NFe_GerarXml(TNFe& nfe);
// Reads an NFe or an nfeProc (its protocol into procNFe). Raises ENFe for a text that is neither.
TNFe NFe_LerXml(const std::string& xml);
// A protNFe element of an answer or an nfeProc (any prefix); raises ENFe for a cStat that is not a number.
TProtNFe NFe_ProtocoloLer(const pugi::xml_node& protNFe);
// The signed NFe element of a text (an NFe or an nfeProc), as its bytes stand.
std::string NFe_ElementoNFe(const std::string& xml);

// The document with its protocol: nfeProc versao 4.00 around the signed NFe and the protNFe.
std::string NFe_ProcXml(const std::string& nfeAssinada, const std::string& protNFe);
// A date-time of the layout ("2026-12-17T10:00:00-03:00", or a date alone) as its wall clock, the zone dropped;
// 0 for an empty text. Raises ENFe for any other text.
TDateTime NFe_DataHoraDoTexto(const std::string& pTexto);

// The NFC-e QR code, version 2: on line (tpEmis 1) "url?p=key|2|tpAmb|idCSC|hash"; off line (tpEmis 9) with the
// emission day, vNF and digVal (hex of its text) before idCSC. hash: SHA-1 in upper hex of the parameters followed
// by the CSC. The CSC is a secret: it enters only the hash.
std::string NFCe_QrCode(const std::string& urlConsulta, const std::string& chave, TpcnTipoAmbiente tpAmb,
                        TpcnTipoEmissao tpEmis, TDateTime dhEmi, Currency vNF, const std::string& digVal,
                        const std::string& idCSC, const std::string& csc);

// The text of a date of the layout: "2026-12-17T09:20:00-03:00" with the offset, "2026-12-17" without.
std::string NFe_DataHora(TDateTime d, const std::string& fuso);
std::string NFe_Data(TDateTime d);
// The offset of the computer's zone at that moment ("-03:00").
std::string NFe_FusoLocal(TDateTime d);

} // namespace dfe
