// uDmMasterProd01Qtda01.h - product and stock lookups; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace cadastros {

class TDmMasterProd01Qtda01 : public TDataModule {
public:
    explicit TDmMasterProd01Qtda01(TComponent* AOwner);
    ~TDmMasterProd01Qtda01() override;

    // In-memory lists the start-up fills once; the lists themselves come with the product screens.
    void AbrirCdsProd01_Un();
    void AbrirCdsProd01_UnFarm();
    void AbrirCdsProd01_Receituario();
    void AbrirCdsProd01_UsoMedicamento();
    void AbrircdsProd01_Conselho();
    void AbrircdsProd01_ClasseTerapeutica();
    void AbrircdsProd01_UsoProlongado();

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
};

extern TDmMasterProd01Qtda01* DmMasterProd01Qtda01;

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
