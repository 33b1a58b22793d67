// MenuFiscalEstoque.h - the product-table file "TabProd.txt" (P1, P2, P9) and the stock file "Estoque.txt" (E1, E2,
// E9) of the fiscal menu, and the PAF-ECF stock date stamped at the day's first fiscal movement. The records are
// plain functions of their values; the files read the database and ask the checks for values changed outside the
// program, whose true answer puts "?" into a field.
#pragma once
#include "fiscal/uFrmBuscaProdutoCodprodNumero.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace fiscal {

// The store's identification of the header and trailer records.
struct TPafEcfLoja {
    std::string Cnpj, Inscr, RazaoSocial;
};
// CNPJ: ".", "/", "-" and blanks removed, first 14 characters, filled on the left with "0".
std::string PafEcf_CampoCnpj(const std::string& pCnpj);
// State registration: ".", "/", "\", "-" and blanks removed, first 14 characters, filled on the right with blanks.
std::string PafEcf_CampoInscr(const std::string& pInscr);
// A text cut to one less than the width and filled on the right with blanks, or with "?" when marked.
std::string PafEcf_CampoMarcado(const std::string& pValor, int pLargura, bool pMarcado);
// The product code of P2 and E2: the code to 5 and the variant to 3, both filled on the left with "0", the whole
// to 14.
std::string PafEcf_CampoProduto(const std::string& pCodProd, const std::string& pNumero);

// One product variant of P2.
struct TTabProdLinha {
    std::string CodProd, Numero, Descr, UnAbrev;
    Currency ProdIcm, Venda;
};
// Which of its fields were changed outside the program.
struct TTabProdMarcas {
    bool Descr = false, Un = false, SitTrib = false, ProdIcm = false, Venda = false;
};
// One product variant of E2, its stock at the stock date.
struct TEstoqueLinha {
    std::string CodProd, Numero, Descr, UnAbrev;
    Currency Estoque;
};
struct TEstoqueMarcas {
    bool Descr = false, Un = false;
};
// The printer row of E1.
struct TEstoqueEcf {
    std::string NumFabricacao, TipoEcf, Marca, Modelo;
};

std::string TabProd_RegistroP1(const TPafEcfLoja& pLoja, bool pMarcaRazao);
std::string TabProd_RegistroP2(const TPafEcfLoja& pLoja, const TTabProdLinha& pLinha, const TTabProdMarcas& pMarcas);
std::string TabProd_RegistroP9(const TPafEcfLoja& pLoja, int pQuantidade);
std::string Estoque_RegistroE1(const TPafEcfLoja& pLoja, bool pMarcaRazao, const TEstoqueEcf& pEcf, bool pMarcaModelo,
                               TDateTime pDataEstoque);
std::string Estoque_RegistroE2(const TPafEcfLoja& pLoja, const TEstoqueLinha& pLinha, const TEstoqueMarcas& pMarcas);
std::string Estoque_RegistroE9(const TPafEcfLoja& pLoja, int pQuantidade);

// The checks the files ask, per record and field (the names of the audit rows: "CodProd", "Descr", "Un",
// "Sit_Trib", "ProdIcm", "IcmI", "Venda"). Unset checks answer false.
struct TEstoqueVerificacoes {
    std::function<bool()> IncluidoOuApagado;  // a product or stock row inserted or deleted outside the program
    std::function<bool(const std::string& pCodProd, const std::string& pCampo)> Prod01;
    std::function<bool(const std::string& pCodProd, const std::string& pNumero)> Qtda01Estoque;
    std::function<bool()> DataEstoque;  // the stock date of any stock row
    // The printer row (unset: Estoque_EcfLer of the station's printer); false stops the file.
    std::function<bool(TEstoqueEcf& pEcf)> Ecf;
    // The stock date of the file (unset: Estoque_DataLer); false stops the file.
    std::function<bool(TDateTime& pData)> DataDoEstoque;
};

// The latest stock date of the stock rows; false when the query failed (shown) or no row has one.
bool Estoque_DataLer(TIBCConnection& pBanco, TDateTime& pData);
// The printer row of the code; false when it is missing or the query failed (shown).
bool Estoque_EcfLer(TIBCConnection& pBanco, int pCodigo, TEstoqueEcf& pEcf);

// The station's store row; false when it is missing or the query failed (shown).
bool PafEcf_LojaLer(TIBCConnection& pBanco, TPafEcfLoja& pLoja);

// The text of "TabProd.txt" without its final line break; false when a query failed (shown).
bool TabProd_Texto(TIBCConnection& pBanco, const TEstoqueVerificacoes& pVerificar, std::string& pTexto);

// The stock query: every product variant with the station's store's stock at pDataEstoque (the current stock plus
// the store's movements from that day on: types "1", "3", "6" added back, "2", "4", "5", "A" taken back), only the
// chosen variants when pProdutos is not empty; ordered by description, code and variant. pSql takes its text.
bool Estoque_Consultar(TIBCQuery& pQuery, TDateTime pDataEstoque, const TProdutosVariantes& pProdutos,
                       std::string* pSql = nullptr);
// The text of "Estoque.txt" without its final line break. The model is marked when the installed model or serial
// differs from the printer row's or the stock date was changed outside the program.
bool Estoque_Texto(TIBCConnection& pBanco, const TEstoqueVerificacoes& pVerificar, const TEstoqueEcf& pEcf,
                   TDateTime pDataEstoque, const TProdutosVariantes& pProdutos, std::string& pTexto,
                   std::string* pSql = nullptr);

// The PAF-ECF stock date: on a homologated station, at the day's first fiscal movement (one PEDI01 row of the
// business date of type "1", "Z", "+", "-" or "="), every stock row's DTA_ESTOQUE becomes the moment (the
// printer's with the simplified sales screen, else the computer's) and COD_USR the user. False only when the
// printer's clock could not be read (shown, owned by pChamadoPeloForm).
bool PafEcf_AtualizaEstoque(TForm* pChamadoPeloForm);

} // namespace fiscal
