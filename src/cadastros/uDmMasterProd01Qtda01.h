// uDmMasterProd01Qtda01.h - product and stock lookups; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace cadastros {

// Status of a price table: stored "A", "I" and "E".
enum TStatusAIE { TStAtivo, TStInativo, TStExcluido };
using TDynamicStatusAIE = std::vector<TStatusAIE>;

class TDmMasterProd01Qtda01 : public TDataModule {
public:
    explicit TDmMasterProd01Qtda01(TComponent* AOwner);
    ~TDmMasterProd01Qtda01() override;

    // Fixed lists, kept for the whole run. A row without id and with empty texts offers an empty choice.
    TClientDataSet CdsProd01_UN;                 // UN (1), DESCR (20), DESCR_ABREV (8); by DESCR
    TClientDataSet cdsProd01_UnFarm;             // Id, Descr (20), UnRef (1: the sale unit); by Descr
    TClientDataSet cdsProd01_Receituario;        // Id, Tipo (2), Descricao (80)
    TClientDataSet cdsProd01_UsoMedicamento;     // Id, Descricao (80)
    TClientDataSet cdsProd01_Conselho;           // Sigla (5), Nome (80), Ordem; by Ordem
    TClientDataSet cdsProd01_ClasseTerapeutica;  // Id, Nome (60); by Id
    TClientDataSet cdsProd01_UsoProlongado;      // Id (1), Nome (60)
    // Id, Nome (80), Ativo (1), CodUsr: always empty, callers copy its fields for their own price-table list.
    TClientDataSet cdsProd01_TabPreco;

    TDataSource dsProd01_UN{nullptr}, dsProd01_UnFarm{nullptr}, dsProd01_Receituario{nullptr},
        dsProd01_UsoMedicamento{nullptr}, dsProd01_Conselho{nullptr}, dsProd01_ClasseTerapeutica{nullptr},
        dsProd01_UsoProlongado{nullptr}, dsProd01_TabPreco{nullptr};

    // Fields of the unit list's current row.
    TField& CdsProd01_UNUN() { return CdsProd01_UN.FieldByName("UN"); }
    TField& CdsProd01_UNDESCR() { return CdsProd01_UN.FieldByName("DESCR"); }
    TField& CdsProd01_UNDESCR_ABREV() { return CdsProd01_UN.FieldByName("DESCR_ABREV"); }

    // Each empties its list and appends the fixed rows; the main form's start-up calls them once.
    void AbrirCdsProd01_Un();
    void AbrirCdsProd01_UnFarm();
    void AbrirCdsProd01_Receituario();
    void AbrirCdsProd01_UsoMedicamento();
    void AbrircdsProd01_Conselho();
    void AbrircdsProd01_ClasseTerapeutica();
    void AbrircdsProd01_UsoProlongado();

    // Locate a unit by code, description or short name (prefix, any case), filling the list first when it is
    // closed or empty. True with the list on the row found; false leaves the cursor where it was.
    bool LocalizaCdsPROD01_UnPorUN(const std::string& pUn);
    bool LocalizaCdsProd01Un_DescrToUn(const std::string& pUnDescr);
    bool LocalizaCdsProd01Un_DescrAbrevToUn(const std::string& pUnDescrAbrev);

    // The price tables (pIdTab -1: all) of the given statuses (none given: any status), by name, copied into
    // pCdsDest, which is emptied first. False when the query failed (already reported).
    bool AbrirProd01_TabPrecoId(TClientDataSet& pCdsDest, int pIdTab, const TDynamicStatusAIE& pStatus);
    bool AbrirProd01_TabPreco(TClientDataSet& pCdsDest, const TDynamicStatusAIE& pStatus);

    // The description sent to a fiscal printer: one of blanks and digits only gets "S" as its last character.
    std::string EcfProd01Descri(const std::string& pProd01Descri);

    // True when the order has an item (of a counted kind) whose product has no NCM; with pMostrarErro the
    // products are listed in an error box.
    bool ExisteProd01SemNcmPorPedido(TIBCQuery& pIBCQuery, const std::string& pPedido, bool pMostrarErro);

    // ---- barcode lookups

    // The candidate forms of a read code, in the order they are tried; an empty code gives none.
    static void EanConvertParaConsA(const std::string& pCodBarra, core::TDynamicStringArray& pRetornoCodBarra);
    // The forms as SQL literals joined by ", " (empty for no forms), for callers that build a filter text.
    static std::string EanConvertParaConsArrayToSql(const core::TDynamicStringArray& pListCodBarra);
    static void EanConvertParaConsToSql(const std::string& pCodBarra, std::string& pRetornoCodBarra,
                                        int& pRetornoCodBarraQt);
    // Finds the code in the CODBARRA field of the caller's list (fields CODBARRA, CodProd, Numero); on success
    // the cursor stays on the row and vCodProd/vNumero hold it.
    bool CdsCodBarraLocate(TDataSet& pCdsLista, const std::string& pCodigo);
    // Leaves pQuery open on the grade rows of the barcode (QTDA01 first, then DEVI01); true with rows.
    bool ConsultaCodigoBarras(TIBCQuery& pQuery, const std::string& pCodigo, bool pBarras);

    // Product code and grade of the last lookup.
    std::string vCodProd;
    std::string vNumero;

    // ---- the lookup of the stock-movement screens, through the consultation tables

    // One row per product and grade found and one per product with an empty grade, the stock that of the store
    // of the last lookup: lkQtReceita, CODPROD, NUMERO, DESCR, REFE, lkProd01Cor_Nome, lkProd01Colecao_Nome, Ncm,
    // Cest, SIT_TRIB, PRODICM, ICMI, PRODIPI, PRODPIS, PRODOUTRO, CRED_ICM, PERCUSTO, Lucro, Custo, Medio, Venda,
    // Promocao, IniProm, FimProm, ATIVO, ESTOQUE, lkQtda01_Total, lkQtda01_CodBarra, Dteca, ControlarLote,
    // Icm_Recucao, cProdANVISA.
    TClientDataSet CdsConsultaProd01;
    // The barcodes resolved by the last lookup: CODPROD, NUMERO, CODBARRA.
    TClientDataSet CdsConsultaProd01CodBarra;
    // The product columns with the stock of store 1, on the main connection: the transfer screen adds its own
    // conditions.
    TIBCQuery QryConsultaProd01;

    // A typed or read code into one product and grade with the stock of store pLoja ("1" … "60"): pQuery holds
    // the rows read, vCodProd and vNumero the product and grade (a product code of several grades leaves the grade
    // empty), CdsConsultaProd01 their data. With pConsSomenteAtivo / pConsSomenteForaDeLinha only products of
    // status "A" / "F" are accepted (either with both). False, the reason told to the user, when none was found,
    // accepted or the store is not a store; pTipoMov is not consulted.
    bool ConsultaProd01CodBarra(TIBCQuery& pQuery, const std::string& pCodBarra, const std::string& pTipoMov,
                                const std::string& pLoja, bool pConsSomenteAtivo, bool pConsSomenteForaDeLinha);
    // ESTOQUE of that product and grade in CdsConsultaProd01; 0 without its row.
    double ConsultaProd01LocalizaEstoque(const std::string& pCodProd, const std::string& pNumero);
};

// The code as the lookup reads it: padded with "0" to at least 5; "001" after a bare product code of a company
// named "QEZO…" and after one of up to 5 with one grade per product; a 13-digit scale label beginning with "2"
// becomes the product of its characters 2 to 5 with grade "001" (not in the profile "YQZ"). pBarras tells
// whether it stays a barcode (neither 5 nor 8 characters).
std::string ConsultaProd01_Codigo(const std::string& pCodBarra, bool& pBarras);

extern TDmMasterProd01Qtda01* DmMasterProd01Qtda01;

// Text of a product status (PROD01.DTECE): "Ativo", "Inativo", "Fora de linha", "Apagado"; "?" for any other.
std::string Prod01_StatusToStr(const std::string& pStatus);

// "Trunc(<expression>, <decimals of stock quantities>)", the wrapper of every stock column read.
std::string Qtda01EstoqueQtCasas_Arredondar(const std::string& pFieldEstoque);

// A select of the current stock of each store of pCdsLoja (field CODLOJA) for every QTDA01 row: CodProd, Numero,
// CodBarra, Loja and EstoqueAtual, each store reading its own column. A code that is not a store number from
// 1 to 60 is left out; without any store the select gives no rows. pIdentacao blanks before each line.
std::string Qtda01_SqlEstoquePorLoja(TDataSet& pCdsLoja, int pIdentacao, bool pMultiLinha);

// The main menu opens the newer barcode-label screen; false for the company profiles (and company names) that
// keep the older one.
bool Etiqueta_UsaTelaNova();

// The code unchanged when it reads as a 32-bit integer; otherwise trimmed and without its leading zeros.
std::string Ean_RemoveZerosEsquerda(const std::string& pCodigo);

// The shortening search of the profile "ZK ": the code, then each shorter prefix down to 10 characters.
core::TDynamicStringArray Ean_FormasEncurtadas(const std::string& pCodigo);

// The bound in-list of a set of codes: " = (cast(:C0 as varchar(n)))" for one, " in (cast(:C0 ...), cast(:C1
// ...) ...)" for more, named by pPrefixo and as wide as the longest code; the values go into pParametros.
std::string Ean_ListaParametros(const core::TDynamicStringArray& pLista, const std::string& pPrefixo,
                                core::TSqlParametros& pParametros);

} // namespace cadastros
