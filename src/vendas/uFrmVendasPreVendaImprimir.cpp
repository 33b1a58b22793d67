// uFrmVendasPreVendaImprimir.cpp
#include "vendas/uFrmVendasPreVendaImprimir.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace vendas {

namespace {

// Lays out the goods-check ticket as marked-up text lines and sends them to the receipt printer or
// the fiscal printer. The caller takes the paper widths first, passes them with the sale's data to
// the line builder, and hands the finished lines to the sending step. One station test is shared
// by the three: it helps choose the widths and the printer, and it decides whether the order's bar
// code is added. Nothing is kept between calls; the station's settings are read again each time.
bool EstacaoDeRecibo()
{
    return shell::vCfg_NFCe || shell::vCfg_SAT;
}

std::string Esquerda(const std::string& pTexto, int pLargura)
{
    return core::CompletaEspacosDireita(pTexto, pLargura);
}

std::string Direita(const std::string& pTexto, int pLargura)
{
    return core::CompletaEspacosEsquerda(pTexto, pLargura);
}

// The column titles go through the same padding as the items, so they stay above their values.
// Code and description are filled on the right, the three number columns on the left.
std::string Linha(const TPreVendaImprimirColunas& c, const std::string& pCodigo, const std::string& pDescricao,
                  const std::string& pQtdade, const std::string& pPreco, const std::string& pTotal)
{
    return Esquerda(pCodigo, c.Codigo) + Esquerda(pDescricao, c.Descricao) + Direita(pQtdade, c.Qtdade) +
           Direita(pPreco, c.Preco) + Direita(pTotal, c.Total);
}

// A total line: the label over code and description, the amount under the price and total columns.
std::string LinhaDeTotal(const TPreVendaImprimirColunas& c, const std::string& pRotulo, const std::string& pQtdade,
                         Currency pValor)
{
    // A sum gets the price and total columns together (7 + 8 = 15 characters with a single grade),
    // since it can be longer than one item's total.
    return fiscal::ImpTexto_Negrito(Esquerda(pRotulo, c.Codigo + c.Descricao) + Direita(pQtdade, c.Qtdade) +
                                    Direita(core::FormataCurrCasas(2, pValor, true), c.Preco + c.Total));
}

// Bruto counts ten-thousandths: 1,2340 is 12340, 12340 / 10 = 1234, and its last digit 4 asks for
// three decimals. 1,2000 gives 1200, last digit 0, so two are printed.
std::string Preco(Currency pPreco)
{
    // A third decimal is shown only when the price has one.
    const bool terceira = (pPreco.Bruto() / 10) % 10 != 0;
    return core::FormataCurrCasas(terceira ? 3 : 2, pPreco);
}

} // namespace

TPreVendaImprimirLarguras PreVendaImprimir_Larguras(TForm* pForm)
{
    if (!EstacaoDeRecibo() && !shell::Empresa_Perfil("ZQK"))
        return {};
    return {fiscal::NFCePrint_Colunas(pForm, 48), fiscal::NFCePrint_ColunasExpandido(pForm, 48),
            fiscal::NFCePrint_ColunasCondensado(pForm, 48)};
}

TPreVendaImprimirColunas PreVendaImprimir_Colunas(int pLargura, bool pGradeUnica, int pMaiorQtdade)
{
    TPreVendaImprimirColunas c;
    // One blank is part of the column: 6 holds a code of 5 characters, 9 one of 8.
    // PreVendaImprimir_Linhas cuts the code to match.
    c.Codigo = pGradeUnica ? 6 : 9;
    c.Descricao = pGradeUnica ? 20 : 17;
    // The extra character keeps the longest quantity apart from the description; 3 is the least
    // that holds the title "Qt.".
    c.Qtdade = std::max(3, pMaiorQtdade + 1);
    c.Preco = 7;
    c.Total = pGradeUnica ? 8 : 9;
    const int outras = c.Codigo + c.Qtdade + c.Preco + c.Total;
    // The description grows or shrinks until the five add up to the width.
    while (outras + c.Descricao < pLargura)
        ++c.Descricao;
    // With width 40, a single grade and quantities of 2 characters, the others take 6 + 3 + 7 + 8
    // = 24 and the description shrinks from 20 to 16. It stops at 0 when the others alone fill the
    // width.
    while (outras + c.Descricao > pLargura && c.Descricao > 0)
        --c.Descricao;
    return c;
}

std::string PreVendaImprimir_Qtdade(const TPreVendaImprimirItem& pItem)
{
    if (SameText(Trim(pItem.Un), "KG"))
        return core::FormataCurrCasas(3, pItem.Qtdade);
    return core::CurrParaTexto(pItem.Qtdade);
}

std::string PreVendaImprimir_Telefones(const std::vector<std::string>& pTelefones)
{
    std::string r;
    for (const std::string& t : pTelefones) {
        if (Trim(t).empty())
            continue;
        // The slash waits for text already in the result, so a skipped blank phone leaves no stray
        // separator.
        if (!r.empty())
            r += "/";
        r += core::FormataTelefone(t, false);
    }
    return core::SubstituiTexto(r, " ", "");
}

std::vector<std::string> PreVendaImprimir_Linhas(TForm* pForm, const TPreVendaImprimirFicha& pFicha,
                                                 const TPreVendaImprimirLarguras& pLarguras)
{
    const int w = pLarguras.Normal;
    const std::string separador = fiscal::ImpTexto_Tracejado(w);
    std::string titulo = "Ficha de conferência";
    // The full title has 20 characters; when the expanded width is smaller, the form of 17 without
    // "de" is used.
    if (core::TextoTamanho(titulo) > pLarguras.Expandido)
        titulo = "Ficha conferência";
    const std::string telefones = PreVendaImprimir_Telefones(pFicha.Telefones);

    std::vector<std::string> l;
    if (shell::vCfg_NFePrint_Drive != 0) {
        std::string cabecalho;
        fiscal::ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, titulo, cabecalho, false, false, w, "");
        l.push_back(cabecalho);
    } else
        l.push_back(fiscal::ImpTexto_Centralizar(titulo, w));
    l.push_back("");
    const auto centrada = [&](const std::string& t) { l.push_back(fiscal::ImpTexto_Centralizar(t, w)); };
    if (!pFicha.Pedido.empty())
        centrada("Pedido : " + pFicha.Pedido);
    if (!pFicha.Comanda.empty())
        centrada("Comanda: " + pFicha.Comanda);
    if (!pFicha.Cliente.empty())
        centrada("Cliente: " + pFicha.Cliente);
    if (!telefones.empty())
        centrada("Telefone(s): " + telefones);
    // The day is the sale's business date but the time is the clock's: substr(11) drops the date
    // and the blank before the hour.
    centrada("Data: " + core::Data_Texto(pFicha.Data) + " " + core::Data_TextoComHora(Now()).substr(11));
    l.push_back("");

    int maiorQtdade = 0;
    // The longest quantity must be known before the title row is built, because it fixes the
    // widths of all rows. Without items it stays 0 and the column takes its minimum.
    for (const TPreVendaImprimirItem& i : pFicha.Itens)
        maiorQtdade = std::max(maiorQtdade, core::TextoTamanho(PreVendaImprimir_Qtdade(i)));
    const TPreVendaImprimirColunas c = PreVendaImprimir_Colunas(w, shell::vPar_GRADE_UNICA, maiorQtdade);
    const int codigo = c.Codigo == 6 ? 5 : 8;

    l.push_back(separador);
    l.push_back(Linha(c, "Código", "Produto", "Qt.", "Preço", "Total"));
    l.push_back(separador);
    const bool negrito = !fiscal::NFCePrint_ImpressoraWindows().empty();
    Currency qtdade, total;
    for (const TPreVendaImprimirItem& i : pFicha.Itens) {
        const std::string linha = Linha(c, core::TextoCopia(i.Codigo, 1, codigo), i.Descricao,
                                        PreVendaImprimir_Qtdade(i), Preco(i.Preco), core::FormataCurrCasas(2, i.Total));
        l.push_back(negrito ? fiscal::ImpTexto_Negrito(linha) : linha);
        // Units are not told apart here: 1,5 KG and 2 pieces add up to 3,5 on the total line.
        qtdade += i.Qtdade;
        total += i.Total;
    }

    l.push_back(separador);
    l.push_back(LinhaDeTotal(c, "Total", core::CurrParaTexto(qtdade), total));
    const Currency liquido = total - pFicha.Desconto;
    if (pFicha.Desconto != Currency()) {
        l.push_back(LinhaDeTotal(c, "Desconto", "", pFicha.Desconto));
        l.push_back(LinhaDeTotal(c, "Vr Líquido", "", liquido));
    }
    // A paid amount of 0 is read as paid exactly, so neither of the next two lines is printed.
    // With a total of 100, a discount of 10 and 100 paid, the net is 90, "Valor Recebido" shows
    // 100 and "Troco" 10.
    const Currency pago = pFicha.Pago == Currency() ? liquido : pFicha.Pago;
    if (pago != liquido)
        l.push_back(LinhaDeTotal(c, "Valor Recebido", "", pago));
    if (pago - liquido != Currency())
        l.push_back(LinhaDeTotal(c, "Troco", "", pago - liquido));

    // The profile ZQK alone prints on the receipt printer without this bar code.
    if (EstacaoDeRecibo() && !pFicha.Pedido.empty()) {
        l.push_back(separador);
        l.push_back(fiscal::ImpTexto_CodBarraDoPedido(pFicha.Pedido, w, false));
    }
    l.push_back(fiscal::ImpTexto_Rodape(w, true));
    return l;
}

bool PreVendaImprimir_Enviar(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    if (!EstacaoDeRecibo() && !shell::Empresa_Perfil("ZQK") && !shell::Empresa_Marca("QOJ YIQ"))
        return fiscal::Ecf_RelatorioGerencialImprimir(pForm, pLinhas, 1);
    do {
        // A failed print leaves before the question is asked; answering no sends the whole ticket
        // again, with no limit on the rounds.
        if (!fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, pLinhas, 3, false, 1))
            return false;
    } while (!core::Msg_ConfirmacaoImpresso(pForm, "Foi impresso comprovante?", core::cCaixaMedia));
    return true;
}

} // namespace vendas
