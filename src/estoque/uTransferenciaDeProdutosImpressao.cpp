// uTransferenciaDeProdutosImpressao.cpp
#include "estoque/uTransferenciaDeProdutosImpressao.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"

namespace estoque {

namespace {

// Lays out a transfer as text lines for a receipt printer. Montar clears the lines and sums, loads
// the rows into m_itens, then runs the printing steps, each appending to Linhas. The column widths
// set by DefinirColunas are shared by the title, item and total lines. ImprimirItem builds up the
// sums that ImprimirTotal prints, so the items must come first. The left join keeps an item whose
// product is not in PROD01.
constexpr const char* cSqlItens =
    "select m.PEDIDO, m.TIPO, m.CODPROD, m.NUMERO, p.DESCR, p.REFE, m.DESCONTO, m.QTDADE, m.PRECO,\r\n"
    "       m.PRECO * m.QTDADE as TOTAL\r\n"
    "from MOVI01 m\r\n"
    "  left join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
    "where (m.PEDIDO = :PEDIDO) and (m.TIPO = :TIPO)\r\n"
    "order by p.DESCR, m.CODPROD, m.NUMERO";

} // namespace

TTransferencia40col::TTransferencia40col(TIBCConnection& pBanco, int pColunas, bool pValores)
    : Valores(pValores), m_banco(pBanco)
{
    DefinirColunas(pColunas);
}

void TTransferencia40col::DefinirColunas(int pColunas)
{
    W = pColunas;
    wCodigo = 8;
    // The description gets what the other columns leave: code 8, blank 1, quantity 3, price 7,
    // blank 1 and total 8 make 28, so 48 columns give it 20. W must therefore be above 28.
    wDescricao = W - 28;
    // At width 0 the reference is cut to nothing, in the title as in the items.
    wReferencia = 0;
    wQtde = 3;
    wUnitario = 7;
    wTotal = 8;
    // Both fixed lines depend on W, so a new width must come through this method and not by
    // setting W alone.
    Separador = core::RepeteTexto("-", W);
    Rodape = core::CentralizaTexto("NAO E VALIDO COMO DOCUMENTO FISCAL", W);
}

void TTransferencia40col::AbrirItensDaTransferencia(const std::string& pPedido, const std::string& pTipo)
{
    // Cleared before the query, so when it does not open the print has no items instead of those
    // of the previous transfer.
    m_itens.clear();
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, cSqlItens, {{"PEDIDO", TValor(pPedido)}, {"TIPO", TValor(pTipo)}}, true))
        return;
    // The rows are copied to memory, and the printing steps no longer need the query. Product and
    // size are trimmed because they are joined into one code column.
    for (q.First(); !q.Eof(); q.Next())
        m_itens.push_back({Trim(q.FieldByName("CODPROD").AsString()), Trim(q.FieldByName("NUMERO").AsString()),
                           q.FieldByName("DESCR").AsString(), q.FieldByName("REFE").AsString(),
                           q.FieldByName("QTDADE").AsFloat(), q.FieldByName("PRECO").AsFloat()});
    q.Close();
}

void TTransferencia40col::ImprimirCabecalho(TForm* pForm, const std::string& pLoja,
                                            const TTransferencia40colDocumento& d, TDateTime pData, TDateTime pHora)
{
    std::string cabecalho;
    fiscal::ImpTexto_Cabecalho(pForm, pLoja, "Transferência", cabecalho, false, false, W, "");
    Linhas.push_back(cabecalho);
    // At W = 48 the texts get 33 columns; after a 10-character label they end at column 43.
    const int largura = W - 15;
    // Takes hh:mm from the text of the date and time, relying on a ten-character date and one
    // blank before it. substr throws when the text has fewer than 11 characters.
    Linhas.push_back("TRANSF..: " + d.Pedido + " Data:" + core::Data_Texto(pData) + " " +
                     core::Data_TextoComHora(pHora).substr(11, 5));
    Linhas.push_back("ORIGEM..: " + core::CompletaEspacosDireita(d.LojaOrigem + " " + d.NomeOrigem, largura));
    Linhas.push_back("DESTINO.: " + core::CompletaEspacosDireita(d.LojaDestino + " " + d.NomeDestino, largura));
    if (!Trim(d.Obs).empty())
        Linhas.push_back("OBS.....: " + core::CompletaEspacosDireita(d.Obs, largura));
    Linhas.push_back("NºControle: " + core::CompletaEspacosDireita(d.Pontual, largura));
}

// A quantity of 1000 fills four characters in a column of three and moves the price and total one
// place to the right.
std::string TTransferencia40col::MontarLinha(const std::string& pCodigo, const std::string& pDescricao,
                                             const std::string& pReferencia, const std::string& pQtde,
                                             const std::string& pUnitario, const std::string& pTotal) const
{
    // Left columns are padded and cut, right ones padded on the left and never cut.
    std::string l = core::CompletaEspacosDireita(pCodigo, wCodigo) + " " +
                    core::CompletaEspacosDireita(pDescricao, wDescricao) +
                    core::CompletaEspacosDireita(pReferencia, wReferencia) + core::CompletaEspacosEsquerda(pQtde, wQtde);
    // Without values the line ends at the quantity.
    if (Valores)
        l += core::CompletaEspacosEsquerda(pUnitario, wUnitario) + " " + core::CompletaEspacosEsquerda(pTotal, wTotal) +
             " ";
    return l;
}

void TTransferencia40col::ImprimirTituloItens()
{
    Linhas.push_back(Separador);
    // The titles go through the same layout as the items to stand over their columns. The bold is
    // applied to the finished line, so whatever it adds does not count in the widths.
    Linhas.push_back(
        fiscal::ImpTexto_Negrito(MontarLinha("CODIGO", "DESCRICAO", " REFERENCIA", "QT.", "UNIT.", "TOTAL")));
    Linhas.push_back(Separador);
}

void TTransferencia40col::ImprimirItem(const std::string& pCodigo, const std::string& pDescricao,
                                       const std::string& pReferencia, double pQtde, double pPreco)
{
    // The rounded line total is what gets summed: 3 at 1.2345 adds 3.7035 to the sum while the
    // line shows two decimals.
    const double total = core::Arredonda(pQtde * pPreco, 4);
    Linhas.push_back(MontarLinha(pCodigo, pDescricao, pReferencia, core::FormataFloatCasas(0, pQtde),
                                 core::FormataFloatCasas(2, pPreco), core::FormataFloatCasas(2, total)));
    // The sums grow even when the values are hidden.
    SomaQtde += pQtde;
    SomaTotal += total;
}

void TTransferencia40col::ImprimirItens()
{
    ImprimirTituloItens();
    for (const TItem& i : m_itens)
        ImprimirItem(i.CodProd + i.Numero, i.Descr, i.Refe, i.Qtdade, i.Preco);
}

void TTransferencia40col::ImprimirTotal()
{
    Linhas.push_back(Separador);
    // Without values only the separator closes the list, and the quantity sum is not printed
    // either.
    if (!Valores)
        return;
    // Rounding to 3 decimals drops the binary residue of adding doubles, as in 0.1 + 0.2, before
    // the conversion.
    const std::string qt = core::CurrParaTexto(Currency::DeDouble(core::Arredonda(SomaQtde, 3)));
    // At 48 columns this gives 1 blank, the 18-character caption, 6 for the quantity, 2 blanks and
    // 13 for the total.
    Linhas.push_back(core::Espacos(wCodigo + wDescricao + wReferencia - 27) + "TOTAL DA TRANSF : " +
                     core::CompletaEspacosEsquerda(qt, wQtde + 3) + core::Espacos(wUnitario - 5) +
                     core::CompletaEspacosEsquerda(core::FormataFloatCasas(2, SomaTotal), wTotal + 5));
}

void TTransferencia40col::ImprimirAssinaturas()
{
    Linhas.push_back("");
    // Each caption is blank-filled to 25 characters, the length of the rule above it, so both are
    // centred at the same column.
    for (const char* legenda :
         {" Motorista/Transportador ", "        Recebedor        ", "         Gerente         "}) {
        Linhas.push_back(core::CentralizaTexto(std::string(25, '_'), W));
        Linhas.push_back(core::CentralizaTexto(legenda, W));
        Linhas.push_back("");
    }
    Linhas.push_back(Rodape);
    Linhas.push_back(fiscal::ImpTexto_Rodape(W, false));
}

std::vector<std::string> TTransferencia40col::Montar(TForm* pForm, const std::string& pLoja,
                                                     const TTransferencia40colDocumento& pDoc, TDateTime pData,
                                                     TDateTime pHora)
{
    // The lines and sums are members, so a second call on the same object would otherwise add to
    // the first print.
    Linhas.clear();
    SomaQtde = SomaTotal = 0;
    AbrirItensDaTransferencia(pDoc.Pedido, pDoc.Tipo);
    ImprimirCabecalho(pForm, pLoja, pDoc, pData, pHora);
    ImprimirItens();
    ImprimirTotal();
    ImprimirAssinaturas();
    return Linhas;
}

bool Transferencia40col_TemImpressora()
{
    // Either setting is enough; a printer name made of blanks counts as none.
    return shell::vCfg_NFePrint_Drive != 0 || !Trim(shell::vCfg_NFCePrint_Windows).empty();
}

} // namespace estoque
