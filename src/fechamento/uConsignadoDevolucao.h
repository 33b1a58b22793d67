// uConsignadoDevolucao.h - the return page's rules over the loaded items of a consignment: the completion and
// check of each posted row with the running sums, the quantity factor, the reading of a returned item's code
// (profile rules, the consignment's own barcodes, then the database) and the list of the items kept.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include <string>

namespace cadastros {
class TDmMasterProd01Qtda01;
}

namespace fechamento {

inline constexpr const char* kConsignadoMsgDevolverMais = "Não é possível devolver mais que o registrado!";
inline constexpr const char* kConsignadoMsgDevolverNegativo = "Não é possível devolver quantidades negativas!";
inline constexpr const char* kConsignadoMsgQuantidadeInvalida = "A quantidade informada não é válida !";
inline constexpr const char* kConsignadoMsgCodBarraVarios = "Existe mais de um produto com esse código de barras";
inline constexpr const char* kConsignadoMsgCodBarraNaoEncontrado = "Código de Barras não foi encontrado";
inline constexpr const char* kConsignadoMsgProdutoFora = "Esse produto não se encontra nessa consignação!";
inline constexpr const char* kConsignadoMsgDevolverMaisItens =
    "Não é possível devolver mais itens que o registrado na consignação, verifique!";

// A row the rules refuse; what() is the message for the cashier.
class EConsignadoRecusa : public Exception {
public:
    using Exception::Exception;
};

// The sums of the loaded rows: consigned, returned and kept.
struct TConsignadoSomas {
    double Qtdade = 0, QtdadeDevolvido = 0, QtdadeSol = 0;
    Currency Total, TotalDevolvido, TotalSol;
};

// Completes the row of the items being posted (appended on loading or edited): lkCodigo, the quantities kept, the
// amounts, the mark and, on loading, the quantities of an earlier settlement (pDevolvido: the consignment is
// settled); the sums follow the row. A returned quantity above the consigned one or below zero raises
// EConsignadoRecusa and changes nothing.
void ConsignadoLinha_Completar(TDataSet& pMovi01, bool pDevolvido, TConsignadoSomas& pSomas);

// The quantity factor typed before "*"; false with the message when refused.
bool ConsignadoFator_Ler(const std::string& pTexto, bool pFracionado, double& pFator, std::string& pMensagem);

// The code read turned into product code and grade as the consignment's rows know them: the profiles' short
// codes, barcodes among the consignment's own (pCodBarras: CodProd, Numero, CodBarra) and then in the database
// (pQuery), and the single-grade padding. False with the message when the code cannot be used.
bool ConsignadoCodigo_Ajustar(std::string& pCodigo, cadastros::TDmMasterProd01Qtda01& pProd, TDataSet& pCodBarras,
                              TIBCQuery& pQuery, std::string& pMensagem);

// Returns pFator more units of the row of the code (the first row of the code found) and posts it; false with
// the message when the code is not in the consignment or the row would take more than was consigned.
bool ConsignadoCodigo_Devolver(TDataSet& pMovi01, const std::string& pCodigo, double pFator, std::string& pMensagem);

// Every row whose kept quantity is not 0, copied into the sale's list (emptied first); the rows' cursor comes
// back where it was.
void ConsignadoVender_Montar(TDataSet& pMovi01, TDataSet& pVender);

// The consignment is stored as settled (read back after a commit whose answer was lost).
bool ConsignadoDevolvido(TIBCConnection& pConexao, const std::string& pPedido);

// Everything consigned comes back (the sums of quantities, with four decimals).
bool ConsignadoTudoDevolvido(const TConsignadoSomas& pSomas);

} // namespace fechamento
