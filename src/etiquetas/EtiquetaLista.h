// EtiquetaLista.h - the list of labels to print and its sources: product grades by code, code and grade or
// barcode, and the items of purchases, purchase orders, transfers and returns to the factory. Each row is one
// code and grade number (or one customer) with its number of labels. Typed and scanned values are bound.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace etiquetas {

// The list's fields: lkCodigo (CODIGO + NUMERO, set before every post), CODIGO, NUMERO, NumeroNome, CODBARRA,
// DESCRICAO, REFE, lkForn01_Nome, Grupo, lkGrup01_Titulo, COR, Marca, Colecao, MedidasEmbalagem, QUANT
// (integer), PRECO, PrecoPromocaional, PrecoAtacado (currency), lkTabList, Pedido, PartCod, PartNome, PartCep,
// PartCidade, PartUf, PartBairro, PartEnde, FotoProduto (blob, not filled).
void EtiquetaLista_CriarCampos(TVirtualTable& pLista);

// The grade's name: for the profile KWZ "100" "PP" ... "600" "UNICO", otherwise the number itself.
std::string NomeDaGrade(const std::string& pNumero);

// One grade of a product as the product query gives it.
struct TEtiquetaProduto {
    std::string Codigo, Numero, CodBarra, Descricao, Refe, Embal, Fornecedor, Grupo, GrupoTitulo, Cor, Marca,
        Colecao, TabList;
    Currency Venda, Promocao, MdMedio;
    TDateTime IniProm = 0, FimProm = 0;  // 0: not set
};

// The product query's rows for a typed or scanned text (the rules of the product code edit): a text longer
// than 8 characters is first a barcode of QTDA01, then an extra barcode of DEVI01; otherwise, or when that
// found nothing, a code shorter than 6 characters (padded to 5) with no grade, or a code and its last 3
// characters as the grade. pPorCodBarra tells a barcode hit. False with the failure shown when the query
// failed; an empty pLinhas is "not found".
bool EtiquetaProduto_Localizar(TIBCConnection& pBanco, const std::string& pTexto, std::vector<TEtiquetaProduto>& pLinhas,
                               bool& pPorCodBarra);

// The prices shown for a grade on a working date.
struct TEtiquetaPrecos {
    Currency Venda, Promocao, Atacado;
    bool PromocaoEmVigor = false;
    std::string RotuloPromocao;  // "Promoção de:\n\r" dd/mm/yy " a " dd/mm/yy, or empty
};
TEtiquetaPrecos EtiquetaProduto_Precos(const TEtiquetaProduto& pProduto, TDateTime pHoje);

// The non-empty barcodes of a grade: QTDA01's, then DEVI01's extra ones.
std::vector<std::string> EtiquetaProduto_CodigosDeBarra(TIBCConnection& pBanco, const std::string& pCodigo,
                                                        const std::string& pNumero);

// What the product tab adds as one row.
struct TEtiquetaLinhaProduto {
    TEtiquetaProduto Produto;
    std::string CodBarra;  // the chosen barcode, empty when none
    Currency Preco, PrecoPromocao, PrecoAtacado;
};
// The grade's labels into the list: the row of the same CODIGO and NUMERO grows by the quantity (a negative
// quantity lowers it; its prices and barcode stay), else a row is appended.
void EtiquetaProduto_Adicionar(TVirtualTable& pLista, const TEtiquetaLinhaProduto& pLinha, int pQuant);

// For the profile ZUV: whether the grade had an entry (MOVI01 TIPO '2' or '5', or 'A' with QTDADESOL > 0).
bool EtiquetaProduto_TemEntrada(TIBCConnection& pBanco, const std::string& pCodigo, const std::string& pNumero);

// The four documents whose items become labels.
enum class TEtiquetaDocumento { Compra, PedidoDeCompra, Transferencia, DevFabrica };

struct TEtiquetaDocumentoItem {
    std::string CodProd, Numero;
    std::string Quant;  // the quantity column as text, as the product tab reads it
};

// The messages of a document: no number, no document, no items.
struct TEtiquetaDocumentoMensagens {
    std::string SemNumero, SemDocumento, SemItens;
};
TEtiquetaDocumentoMensagens EtiquetaDocumento_Mensagens(TEtiquetaDocumento pDocumento);

// The document's items in the order returned. Empty pMensagem when it has items; otherwise the message to
// show (number empty, no such document, no items) and an empty list.
std::vector<TEtiquetaDocumentoItem> EtiquetaDocumento_Itens(TIBCConnection& pBanco, TEtiquetaDocumento pDocumento,
                                                            const std::string& pNumero, std::string& pMensagem);

} // namespace etiquetas
