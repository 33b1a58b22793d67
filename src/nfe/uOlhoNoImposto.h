// uOlhoNoImposto.h - the approximate-tax calculation of the sale items, without a screen: the rates per UF and NCM
// (PROD01_NCMTAXA, cached for the month in the off-line folder as "VrtProd01NcmTaxa.Off") and the
// "Trib aprox: R$ ..." text of one or more orders. The resident host holds the one instance of the run; the document
// roads reach it through vOlhoNoImposto. User-interface thread only: the members hold the last item computed.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include <string>
#include <unordered_map>

namespace nfe {

inline constexpr const char* cArquivoNcmTaxa = "VrtProd01NcmTaxa.Off";

class TOlhoNoImposto {
public:
    TOlhoNoImposto();
    virtual ~TOlhoNoImposto();

    // Rates per UF and NCM: Uf, Ncm, NacionalFederal, ImportadosFederal, Estadual, Municipal, Fonte, Chave.
    TClientDataSet CdsNcmTributos;
    // Items of the current calculation: Pedido, Cst, Ncm, PrecoTotal.
    TClientDataSet CdsTributos;
    TIBCQuery QryNcmTaxa;

    std::string vFonte, vChave;
    Currency vNacionalFederal, vImportadosFederal, vEstadual, vMunicipal;
    Currency vVlNacionalFederal, vVlImportadosFederal, vVlEstadual, vVlMunicipal;

    // From the month's cache file, else from the database (then written to the cache file); true when rows are
    // held. A failed read: false.
    bool OlhoImposto_NcmTaxaCarregar();
    // Fills CdsNcmTributos from the database through the query; a failed read raises.
    bool OlhoImposto_NcmTaxaLer(TIBCQuery& pQuery);
    // Loads the rates when needed and empties CdsTributos; false when there are no rates.
    bool OlhoImposto_Iniciar();
    // The rates, source and key of the UF and NCM; false when they are not in the table.
    bool OlhoImposto_NcmLocalizar(const std::string& pUf, const std::string& pCst, const std::string& pNcm);
    // The four amounts of an item total (rate x total / 100, four decimals); 0 and false without rates.
    bool OlhoImposto_ItemCalcular(const std::string& pUf, const std::string& pCst, const std::string& pNcm,
                                  Currency pPrecoTotal);
    // Adds the total to the order's row of that CST and NCM.
    bool OlhoImposto_ItemAcumular(const std::string& pPedido, const std::string& pCst, const std::string& pNcm,
                                  Currency pPrecoTotal);
    // The text of the order's accumulated rows, empty when any row lacks a rate or there is no tax; true when
    // a text came out.
    bool OlhoImposto_Texto(const std::string& pPedido, const std::string& pUf, bool pQuebraLinha, std::string& pTexto);
    // The text of the sale items of one order.
    bool OlhoImposto_PedidoTexto(const std::string& pPedido, const std::string& pUf, bool pQuebraLinha,
                                 std::string& pTexto);
    // One text for the sale items of every order of the dataset's Pedido column.
    bool OlhoImposto_PedidosTexto(TDataSet& pPedidos, const std::string& pUf, bool pQuebraLinha,
                                  std::string& pTexto);

    // The month's cache file (a real path); makes the off-line folders.
    std::string OlhoImposto_ArquivoCache();

private:
    TIBCConnection* Conexao();
    void IndiceMontar();
    // Accumulates the items the statement reads under pPedido and builds its text; empty without items.
    bool ItensTexto(const std::string& pSql, const core::TSqlParametros& pParametros, const std::string& pPedido,
                    const std::string& pUf, bool pQuebraLinha, std::string& pTexto);
    std::unordered_map<std::string, int> m_indice;  // "UF|NCM" -> row of CdsNcmTributos
};

// The calculation of the run: the resident host's, set while it lives; null without one (no text then).
extern TOlhoNoImposto* vOlhoNoImposto;

} // namespace nfe
