// uCancelamentoComprovante.cpp
#include "fiscal/uCancelamentoComprovante.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace fiscal {

namespace {

// Turns a cancelled order's item rows into a printable receipt and sends it to the printer the
// station is set up for. The layout is chosen first; the building step then adds each line through
// one helper that feeds both the text and the line list, and only at the end do printer controls
// and copies go into the text alone. Printing tries the fiscal printer, the ESC/POS driver and the
// text printer, in that order. The station settings are read again at each step, so they must not
// change between building and printing: they decide whether the text already holds its copies.
constexpr const char* cCancQuebra = "\r\n";
constexpr const char* cCancTitulo = "C A N C E L A M E N T O";

bool CancComEscPos() { return shell::vCfg_NFePrint_Drive != 0; }

// The letter names the side that gets the blanks, not the side the text ends up on: "D" fills on
// the right and is used for labels and names, "E" fills on the left and is used for figures.
std::string CancDireita(const std::string& pTexto, int pLargura) { return core::CompletaEspacos(pTexto, "D", pLargura); }
std::string CancEsquerda(const std::string& pTexto, int pLargura) { return core::CompletaEspacos(pTexto, "E", pLargura); }
std::string CancValor(Currency pValor) { return core::FormataCurrCasas(2, pValor); }

// A total line whose value ends at the line's right edge, under the total column.
std::string CancLinhaTotal(const TCancelamentoLeiaute& l, const std::string& pRotulo, Currency pValor)
{
    // The blanks, the 21 characters of the label and the total column must add up to the line.
    // With the 60 layout the description is 25 wide, so 8 + 25 + 0 + 5 + 10 - 19 gives 29 blanks,
    // and 29 + 21 + 10 = 60.
    const int brancos = l.Codigo + l.Descricao() + l.Referencia + l.Quantidade + l.Unitario - 19;
    return core::Espacos(brancos) + CancDireita(pRotulo, 21) + CancEsquerda(CancValor(pValor), l.Total);
}

} // namespace

TCancelamentoLeiaute Cancelamento_ComprovanteLeiaute(TForm* pForm)
{
    using shell::Empresa_PerfilEntre;
    // The driver is tested before the profile because the same profile has other column widths on
    // each kind of printer: "QOV" uses 3, 7 and 8 with ESC/POS, but 5, 10 and 10 without.
    if (CancComEscPos()) {
        if (Empresa_PerfilEntre({"QOV", "QOX"}))
            return {88, 8, 18, 3, 7, 8};
        if (Empresa_PerfilEntre({"ZIV"}))
            return {48, 8, 0, 3, 7, 8};
        // Other profiles follow the width reported for the printer. Below 48 columns the code
        // column shrinks from 8 to 5, which leaves three more characters to the description.
        const int linha = NFCePrint_Colunas(pForm, 48);
        return {linha, linha >= 48 ? 8 : 5, 0, 3, 7, 8};
    }
    if (Empresa_PerfilEntre({"KVQ", "KQW", "KWX", "KQX", "WZK"}))
        return {42, 5, 0, 3, 7, 8};
    if (Empresa_PerfilEntre({"ZIV"}))
        return {48, 8, 0, 3, 7, 8};
    if (Empresa_PerfilEntre({"QOV", "QOX"}))
        return {88, 8, 18, 5, 10, 10};
    return {60, 8, 0, 5, 10, 10};
}

std::string Cancelamento_ComprovanteColunas(const TCancelamentoLeiaute& pLeiaute, const std::string& pCodigo,
                                            const std::string& pDescricao, const std::string& pReferencia,
                                            const std::string& pQuantidade, const std::string& pUnitario,
                                            const std::string& pTotal)
{
    int quantidade = pLeiaute.Quantidade;
    int descricao = pLeiaute.Descricao();
    // Widening the quantity and narrowing the description by the same amount keeps the price and
    // total columns in place. In the 42 layout a quantity of 5 characters takes 2 from the
    // description, 17 down to 15.
    if (const int tamanho = core::TextoTamanho(pQuantidade); tamanho > quantidade) {
        descricao -= tamanho - quantidade;
        quantidade = tamanho;
    }
    std::string r = CancDireita(pCodigo, pLeiaute.Codigo) + " " + CancDireita(pDescricao, descricao);
    // The blank before the reference is counted inside the column's own width, unlike the blanks
    // after the code and before the total, which are the 2 that Descricao() subtracts.
    if (pLeiaute.Referencia > 0)
        r += CancDireita(" " + pReferencia, pLeiaute.Referencia);
    return r + CancEsquerda(pQuantidade, quantidade) + CancEsquerda(pUnitario, pLeiaute.Unitario) + " " +
           CancEsquerda(pTotal, pLeiaute.Total);
}

void Cancelamento_ComprovanteLinha(TCancelamentoComprovante& pComprovante, const std::string& pLinha)
{
    // While the text is blank a new line replaces it, so leading blank lines are missing from the
    // text but stay in the list. A line may itself contain line breaks and still counts as one
    // entry of the list.
    pComprovante.Texto = (Trim(pComprovante.Texto).empty() ? std::string() : pComprovante.Texto + cCancQuebra) + pLinha;
    pComprovante.Linhas.push_back(pLinha);
}

bool Cancelamento_ComprovanteMontar(TForm* pForm, TIBCQuery& pQuery, const TCancelamentoPedido& pPedido,
                                    const TMotivoCancelamento& pMotivo, TCancelamentoComprovante& pComprovante)
{
    pComprovante = {};
    struct TItem {
        std::string Tipo, PedidoOrigem, CodProd, Descr, Refe, Numero;
        Currency Qtdade, Preco;
    };
    // The rows are copied out and the query closed before any line is built, so the caller's query
    // is free again whatever the layout and header routines do.
    std::vector<TItem> itens;
    if (!core::Sql_Abrir(pQuery,
                         "select m.TIPO, m.PEDIDOORIGEM, m.CODPROD, p.DESCR, p.REFE, m.NUMERO, m.QTDADE, m.PRECO "
                         "from MOVI01 m inner join PROD01 p on p.CODPROD = m.CODPROD "
                         "where m.PEDIDO = :PEDIDO and m.TIPO in ('B', '1', '5')",
                         {{"PEDIDO", pPedido.Pedido}}, true))
        return false;
    for (; !pQuery.Eof(); pQuery.Next()) {
        const auto texto = [&](const char* c) { return pQuery.FieldByName(c).AsString(); };
        itens.push_back({texto("TIPO"), texto("PEDIDOORIGEM"), texto("CODPROD"), texto("DESCR"), texto("REFE"),
                         texto("NUMERO"), pQuery.FieldByName("QTDADE").AsCurrency(),
                         pQuery.FieldByName("PRECO").AsCurrency()});
    }
    pQuery.Close();

    using shell::Empresa_PerfilEntre;
    const TCancelamentoLeiaute l = Cancelamento_ComprovanteLeiaute(pForm);
    const std::string separador(size_t(std::max(l.Linha, 0)), '-');
    const auto linha = [&](const std::string& s) { Cancelamento_ComprovanteLinha(pComprovante, s); };
    // The labels take 10 characters, so a field of the line less 15 leaves 5 free at the right
    // edge.
    const int campo = l.Linha - 15;

    if (CancComEscPos()) {
        std::string cabecalho;
        ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, cCancTitulo, cabecalho, false, true, l.Linha, "");
        linha(cabecalho);
    } else {
        std::string titulo = core::CentralizaTexto(cCancTitulo, l.Linha);
        // Both the blanks from centring and those between the letters become dashes, so the title
        // reads as one ruled line.
        std::replace(titulo.begin(), titulo.end(), ' ', '-');
        std::string loja;
        core::ImpTexto_CabecalhoLoja(shell::vCfg_LOJA, loja);
        linha(titulo);
        linha(loja);
        linha(titulo);
        linha(separador);
    }
    // The day is the session's date, while the time comes from the clock. The substr relies on a
    // text with a ten-character date and a blank before the time, and takes the hh:mm that
    // follows.
    linha("PEDIDO  : " + pPedido.Pedido + " Data:" + core::Data_Texto(shell::vDataHoje) + " " +
          core::Data_TextoComHora(Relogio::Atual().Agora()).substr(11, 5));
    linha("CLIENTE : " + CancDireita(pPedido.CodForn + " - " + pPedido.Nome, campo));
    linha("OPERADOR: " + std::to_string(shell::vCodUsr));
    linha("MOTIVO  : " + CancDireita(core::TextoCopia(pMotivo.Motivo, 1, 38), campo));
    // The reason prints in two pieces, characters 1 to 38 and 39 to 60; anything longer is left
    // off, and a blank second piece adds no line.
    if (const std::string resto = core::TextoCopia(pMotivo.Motivo, 39, 22); !Trim(resto).empty())
        linha(core::Espacos(10) + CancDireita(resto, campo));

    linha(separador);
    linha(Cancelamento_ComprovanteColunas(l, "CODIGO", "DESCRICAO", "REFERENCIA", "QT.", "UNIT.", "TOTAL"));
    linha(separador);
    Currency total;
    for (const TItem& i : itens) {
        // A returned item (of the sale, or of a pre-sale: origin "T5") takes the total down.
        const bool devolvido = i.PedidoOrigem == "T5" || i.Tipo == "5";
        // Only the quantity changes sign, the printed unit price stays positive. Three sold and
        // one returned at 10.00 give 30.00 and -10.00, a total of 20.00.
        const Currency quantidade = devolvido ? -i.Qtdade : i.Qtdade;
        const Currency valor = quantidade * i.Preco;
        total += valor;
        linha(Cancelamento_ComprovanteColunas(l, i.CodProd + i.Numero, i.Descr, i.Refe,
                                              " " + core::CurrParaTexto(quantidade), CancValor(i.Preco),
                                              CancValor(valor)));
    }
    linha(separador);
    linha(CancLinhaTotal(l, "TOTAL..............: ", total));
    if (pPedido.Desconto != Currency()) {
        linha(CancLinhaTotal(l, "DESCONTO...........: ", pPedido.Desconto));
        // The net value comes from the order header's gross, not from the sum of the items printed
        // above it.
        linha(CancLinhaTotal(l, "TOTAL LÍQUIDO......: ", pPedido.Bruto - pPedido.Desconto));
    }
    if (!Trim(pMotivo.Solicitante).empty())
        linha(std::string(cCancQuebra) + "Solicitante: " + pMotivo.Solicitante + cCancQuebra + "Tel.: " +
              pMotivo.Telefone + "   RG: " + pMotivo.Rg);
    for (const char* assinatura : {"Vendedor", "Caixa", "Gerente"}) {
        linha("");
        linha(core::CentralizaTexto(std::string(25, '_'), l.Linha));
        linha(core::CentralizaTexto(assinatura, l.Linha));
    }
    linha(core::CentralizaTexto("NAO E VALIDO COMO DOCUMENTO FISCAL", l.Linha) + cCancQuebra);
    linha(separador);
    linha("Versão " + shell::vModoPrograma + shell::vVersao);

    // ESC/POS text leaves here as a single copy without controls, because the number of copies is
    // handed to the print routine instead.
    if (CancComEscPos())
        return true;
    // The printer's own controls go into the text only: the fiscal printer's report takes the plain lines.
    std::string& texto = pComprovante.Texto;
    if (!Empresa_PerfilEntre({"QOV", "QOX"})) {
        const int vazias = Empresa_PerfilEntre({"KQX"}) ? 5 : 3;
        for (int k = 0; k < vazias; ++k)
            texto += cCancQuebra;
        texto += std::string(cCancQuebra) + cCancQuebra + "\x1bm";
    }
    // The pair goes around the text after the closing feed was added and before the copies are
    // joined, so every copy starts and ends with its own controls.
    if (!Empresa_PerfilEntre({"WZK", "-JX", "QOV", "KWX", "KQX", "KVQ", "KQW", "QOX"}))
        texto = "\x0f" + texto + "\x12";
    // Two copies give text, line break, text. With zero the text ends up empty, and the blank
    // check before printing stops there.
    std::string copias;
    for (int k = 0; k < shell::vCfg_COPIAS_ORCAMENTO; ++k)
        copias += (k > 0 ? cCancQuebra : "") + texto;
    texto = copias;
    return true;
}

namespace {

void CancImprimir(TForm* pForm, const TCancelamentoComprovante& pComprovante)
{
    const int copias = shell::vCfg_COPIAS_ORCAMENTO;
    // A fiscal printer wins over an ESC/POS driver when the station has both. It takes the line
    // list, so the controls and repeated copies in the text never reach it.
    if (shell::vCfg_POSSUI_IF == "S") {
        if (copias > 0)
            Ecf_RelatorioGerencialImprimir(pForm, pComprovante.Linhas, copias);
        return;
    }
    if (CancComEscPos()) {
        if (copias > 0)
            NFCePrint_ImprimirTexto(pForm, shell::vCfg_LOJA, pComprovante.Texto, copias);
        return;
    }
    // The text already holds its copies.
    const bool direto = shell::Empresa_PerfilEntre({"KVQ", "KQW", "ZIV", "KWX", "KQX", "WZK"});
    core::ImpTexto_Imprimir(pComprovante.Texto, !direto, 1);
}

} // namespace

void Cancelamento_ComprovanteImprimir(TForm* pForm, const TCancelamentoComprovante& pComprovante)
{
    if (Trim(pComprovante.Texto).empty())
        return;
    // The cancellation is committed by now: a printer that fails is told, and the sale stays cancelled.
    try {
        // EAbort has its own empty handler ahead of the general one, so a silent abort ends the
        // printing without a box.
        CancImprimir(pForm, pComprovante);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        core::Msg_ErroForm(pForm, e.what(), core::cCaixaPadrao);
    }
}

} // namespace fiscal
