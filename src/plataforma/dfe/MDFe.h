// MDFe.h - the electronic cargo manifest (model 58, layout 3.00, road modal): its model, its access key, its XML
// written and read back, its authorisation protocol and the processed manifest (mdfeProc).
#pragma once
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace dfe {

inline constexpr const char* cNamespaceMDFe = "http://www.portalfiscal.inf.br/mdfe";
inline constexpr const char* cVersaoMDFe = "3.00";

// The issuer's kind; the layout's tpEmit is the member's position plus 1 (own cargo is 2).
enum TTipoEmitenteMDFe { tePrestadorServico, teTranspCargaPropria, teTranspCTeGlobalizado };
// The modal; modal in the layout is the position plus 1 (road is 1).
enum TModalMDFe { moRodoviario, moAereo, moAquaviario, moFerroviario };

struct TIdeMDFe {
    int cUF = 0;
    TpcnTipoAmbiente tpAmb = taHomologacao;
    TTipoEmitenteMDFe tpEmit = teTranspCargaPropria;
    std::string mod = "58";
    int serie = 1;
    int nMDF = 0;
    int cMDF = 0;  // eight digits of the key
    TModalMDFe modal = moRodoviario;
    TDateTime dhEmi = 0;
    TpcnTipoEmissao tpEmis = teNormal;
    TpcnProcessoEmissao procEmi = peAplicativoContribuinte;
    std::string verProc;
    std::string UFIni, UFFim;
    struct TMunCarrega {
        int cMunCarrega = 0;
        std::string xMunCarrega;
    };
    std::vector<TMunCarrega> infMunCarrega;
    std::vector<std::string> infPercurso;  // UFPer in order
};

struct TEmitMDFe {
    std::string CNPJCPF, IE, xNome, xFant;
    struct TEndereco {
        std::string xLgr, nro, xCpl, xBairro;
        int cMun = 0;
        std::string xMun;
        int CEP = 0;
        std::string UF, fone, email;
    } enderEmit;
};

struct TCondutorMDFe {
    std::string xNome, CPF;
};

// The road modal: the traction vehicle and its drivers. tpRod and tpCar are the layout's codes (01-06, 00-05).
struct TRodoMDFe {
    std::string RNTRC, CIOT;
    struct TVeicTracao {
        std::string cInt, placa, RENAVAM;
        int tara = 0;
        int tpRod = 0;
        int tpCar = 0;
        std::string UF;
        std::vector<TCondutorMDFe> condutor;
    } veicTracao;
};

struct TInfNFeMDFe {
    std::string chNFe, SegCodBarra;
};

struct TMunDescarga {
    int cMunDescarga = 0;
    std::string xMunDescarga;
    std::vector<TInfNFeMDFe> infNFe;
};

struct TTotMDFe {
    int qCTe = 0, qNFe = 0;
    Currency vCarga;
    int cUnid = 1;  // 01 kg, 02 t
    double qCarga = 0;
};

struct TProtMDFe {
    std::string tpAmb, verAplic, chMDFe, dhRecbto, nProt, digVal;
    int cStat = 0;
    std::string xMotivo;
};

struct TMDFe {
    TIdeMDFe ide;
    TEmitMDFe Emit;
    TRodoMDFe rodo;
    std::vector<TMunDescarga> infMunDescarga;
    TTotMDFe tot;
    std::string infCpl;
    std::string qrCodMDFe;  // infMDFeSupl; empty: none
    // Read back from a loaded XML.
    std::string Id;         // "MDFe" and the key
    TProtMDFe procMDFe;
};

// The key of the manifest: state, year and month, CNPJ, model, series, number, emission type, code and check digit.
std::string MDFe_Chave(const TMDFe& m);
// The MDFe element, unsigned (no declaration; texts in the layout's characters). Raises ENFe for a field the layout
// cannot take (a code of 9 digits, no unloading municipality).
std::string MDFe_GerarXml(const TMDFe& m);
// The rodo element of the manifest's road modal, as infModal carries it (checked against its own schema).
std::string MDFe_RodoXml(const TMDFe& m);
// The manifest of an MDFe or mdfeProc text (the protocol too); raises ENFe for a text that is neither.
TMDFe MDFe_LerXml(const std::string& xml);
// The signed MDFe element of an MDFe or mdfeProc text, as its bytes stand; empty without one.
std::string MDFe_ElementoMDFe(const std::string& xml);
TProtMDFe MDFe_ProtocoloLer(const pugi::xml_node& protMDFe);
// The mdfeProc of a signed manifest and its protocol element.
std::string MDFe_ProcXml(const std::string& mdfeAssinado, const std::string& protMDFe);

} // namespace dfe
