// uAlteradoPeloBanco.h - the checks for values changed in the database outside the program: audit rows whose user
// code is empty. The fiscal menu and the legal-file builders ask them per record and field; a true answer puts
// "?" into the file's fill. A check never writes.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <memory>
#include <string>

namespace fiscal {

// "LOJA" and the station's store code read as an integer ("01" gives "LOJA1"), from the fixed list LOJA1..LOJA60;
// empty for a store code outside it.
std::string AlteradoPeloBanco_ColunaEstoque();

class TAlteradoPeloBanco {
public:
    // pBanco: the connection the audit rows are read on; nullptr takes the main data module's at each check.
    explicit TAlteradoPeloBanco(TIBCConnection* pBanco = nullptr);
    virtual ~TAlteradoPeloBanco();
    TAlteradoPeloBanco(const TAlteradoPeloBanco&) = delete;
    TAlteradoPeloBanco& operator=(const TAlteradoPeloBanco&) = delete;

    // The query every check counts with. A check whose query fails has shown the translated error and raises the
    // silent abort, so that the file being built is not finished.
    TIBCQuery& QryAlteradoPeloBanco();

    bool Prod01ExisteIncluidoPeloBanco();
    bool Prod01ExisteApagadoPeloBanco();
    bool Qtda01ExisteIncluidoPeloBanco();
    bool Qtda01ExisteApagadoPeloBanco();
    // Any of the four above: the mark of the company name.
    bool ExisteIncluidoOuApagadoPeloBanco();

    bool Prod01AlteradoPeloBanco(const std::string& pCodProd, const std::string& pNomeCampo);
    bool Prod01AlteradoPeloBanco_CodProd(const std::string& pCodProd);
    bool Prod01AlteradoPeloBanco_Descr(const std::string& pCodProd);
    bool Prod01AlteradoPeloBanco_Un(const std::string& pCodProd);
    bool Prod01AlteradoPeloBanco_Sit_Trib(const std::string& pCodProd);
    bool Prod01AlteradoPeloBanco_ProdIcm(const std::string& pCodProd);
    bool Prod01AlteradoPeloBanco_IcmI(const std::string& pCodProd);
    bool Prod01AlteradoPeloBanco_Venda(const std::string& pCodProd);

    // An empty product or variant number takes every row.
    bool Qtda01AlteradoPeloBanco(const std::string& pCodProd, const std::string& pNumero,
                                 const std::string& pNomeCampo);
    bool Qtda01AlteradoPeloBanco_Dta_Estoque(const std::string& pCodProd, const std::string& pNumero);
    bool Qtda01AlteradoPeloBanco_Estoque(const std::string& pCodProd, const std::string& pNumero);

    // pTipo takes no part in the search.
    bool Movi01AlteradoPeloBanco(const std::string& pPedido, const std::string& pCodProd,
                                 const std::string& pNomeCampo, const std::string& pTipo, const std::string& pLoja,
                                 const std::string& pNumero);
    bool Movi01AlteradoPeloBanco_Tipo(const std::string& pPedido, const std::string& pCodProd,
                                      const std::string& pTipo, const std::string& pLoja, const std::string& pNumero);
    bool Movi01AlteradoPeloBanco_Qtdade(const std::string& pPedido, const std::string& pCodProd,
                                        const std::string& pTipo, const std::string& pLoja,
                                        const std::string& pNumero);
    bool Movi01AlteradoPeloBanco_Preco(const std::string& pPedido, const std::string& pCodProd,
                                       const std::string& pTipo, const std::string& pLoja, const std::string& pNumero);

    // The serial number of the station's printer (vEcf_Codigo).
    bool Ac_A_ImpressoraPeloBanco(const std::string& pNomeCampo);

    bool Ac_ecf_diaAlteradoPeloBanco(const std::string& pNomeCampo, TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_Crz(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_Coo(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_Cro(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_Datamov(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_Datared_z(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_Horared_z(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_VendaBrutaDiaria(TDateTime pDataMov);
    bool Ac_ecf_diaAlteradoPeloBanco_GT_Fin(TDateTime pDataMov);

    bool Ac_ecf_dia_detalheAlteradoPeloBanco(const std::string& pTotalizadorParcial, const std::string& pNomeCampo,
                                             TDateTime pDataMov);
    bool Ac_ecf_dia_detalheAlteradoPeloBanco_TotalizadorParcial(const std::string& pTotalizadorParcial,
                                                                TDateTime pDataMov);

    bool Ac_ecf_pedi01AlteradoPeloBanco(const std::string& pPedido, const std::string& pNomeCampo);
    bool Ac_ecf_pedi01AlteradoPeloBanco_CCF(const std::string& pPedido);
    bool Ac_ecf_pedi01AlteradoPeloBanco_COO(const std::string& pPedido);
    bool Ac_ecf_pedi01AlteradoPeloBanco_GNF(const std::string& pPedido);
    bool Ac_ecf_pedi01AlteradoPeloBanco_ValorTotal(const std::string& pPedido);
    bool Ac_ecf_pedi01AlteradoPeloBanco_Cancelado(const std::string& pPedido);
    bool Ac_ecf_pedi01AlteradoPeloBanco_Denominacao(const std::string& pPedido);
    bool Ac_ecf_pedi01AlteradoPeloBanco_Data(const std::string& pPedido);

    bool Ac_ecf_rece01AlteradoPeloBanco(const std::string& pPedido, const std::string& pParcela,
                                        const std::string& pNomeCampo);
    bool Ac_ecf_rece01AlteradoPeloBanco_COO(const std::string& pPedido, const std::string& pParcela);
    bool Ac_ecf_rece01AlteradoPeloBanco_GNF(const std::string& pPedido, const std::string& pParcela);
    bool Ac_ecf_rece01AlteradoPeloBanco_GRG(const std::string& pPedido, const std::string& pParcela);
    bool Ac_ecf_rece01AlteradoPeloBanco_CDC(const std::string& pPedido, const std::string& pParcela);
    bool Ac_ecf_rece01AlteradoPeloBanco_Denominacao(const std::string& pPedido, const std::string& pParcela);
    bool Ac_ecf_rece01AlteradoPeloBanco_DataHora_Emissao(const std::string& pPedido, const std::string& pParcela);

    // True when the printer row open in the fiscal data module does not belong to the station's store or, for
    // "CNPJ", carries another CNPJ than the store's.
    bool Ac_ecfAlteradoPeloBanco(const std::string& pNomeCampo);
    bool Ac_ecfAlteradoPeloBanco_Cnpj();

    // The printer row open in the fiscal data module, identified (Ecf_Identificar, no messages) when closed.
    bool QryAc_Ecf_Aberta();

    // The stock date of the stock files: a date changed outside the program first. pDivergente tells which.
    bool DataEstoqueComDivergencia(TDateTime& pDataEstoque, bool& pDivergente);

protected:
    // count(*) of the statement, values bound; true when above 0.
    bool Contar(const std::string& pSql, const core::TSqlParametros& pParametros);
    TIBCConnection& Banco();

private:
    TIBCConnection* m_banco;
    TIBCConnection* m_consultaDe = nullptr;
    std::unique_ptr<TIBCQuery> m_qry;
};

} // namespace fiscal
