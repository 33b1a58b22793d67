// uTransferenciaDeProdutosImpressao.h - the transfer's text print for the receipt printer: header with the
// stores and the control number, the items read from the document's rows, the total and three signature
// blocks, laid out for the printer's column count. It builds and prints the lines; it never shows a box.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace estoque {

// The loaded transfer as its header shows it.
struct TTransferencia40colDocumento {
    std::string Pedido;
    std::string Tipo = "3";  // the item type of the document's rows: "3", or "/" for a pre-transfer
    std::string LojaOrigem, NomeOrigem, LojaDestino, NomeDestino;
    std::string Obs;
    std::string Pontual;  // the control number as displayed
};

class TTransferencia40col {
public:
    // The width W of the lines, the values shown or not (the price and total columns and the total line).
    TTransferencia40col(TIBCConnection& pBanco, int pColunas, bool pValores);

    // The lines of the print; the header block is the station's standard receipt header of pLoja, taking pForm.
    std::vector<std::string> Montar(TForm* pForm, const std::string& pLoja, const TTransferencia40colDocumento& pDoc,
                                    TDateTime pData, TDateTime pHora);

    // The nested steps, in the order Montar runs them.
    void DefinirColunas(int pColunas);
    void AbrirItensDaTransferencia(const std::string& pPedido, const std::string& pTipo);
    void ImprimirCabecalho(TForm* pForm, const std::string& pLoja, const TTransferencia40colDocumento& pDoc,
                           TDateTime pData, TDateTime pHora);
    std::string MontarLinha(const std::string& pCodigo, const std::string& pDescricao, const std::string& pReferencia,
                            const std::string& pQtde, const std::string& pUnitario, const std::string& pTotal) const;
    void ImprimirTituloItens();
    void ImprimirItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pReferencia,
                      double pQtde, double pPreco);
    void ImprimirItens();
    void ImprimirTotal();
    void ImprimirAssinaturas();

    // The column widths and the fixed lines.
    int W = 48, wCodigo = 8, wDescricao = 20, wReferencia = 0, wQtde = 3, wUnitario = 7, wTotal = 8;
    std::string Separador, Rodape;
    bool Valores = true;
    // The sums of the items printed.
    double SomaQtde = 0, SomaTotal = 0;
    std::vector<std::string> Linhas;

private:
    struct TItem {
        std::string CodProd, Numero, Descr, Refe;
        double Qtdade = 0, Preco = 0;
    };
    TIBCConnection& m_banco;
    std::vector<TItem> m_itens;
};

// Whether the station has a receipt printer for the print: a thermal printer kind, or a system receipt printer named.
bool Transferencia40col_TemImpressora();

} // namespace estoque
