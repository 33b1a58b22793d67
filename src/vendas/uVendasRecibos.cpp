// uVendasRecibos.cpp
#include "vendas/uVendasRecibos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"

namespace vendas {

namespace {

// The final consumer: customer names are stored in upper case.
bool ConsumidorFinal(TForm* pForm, const std::string& pClienteNome)
{
    // The name is compared over its first ten letters, so "CONSUMIDOR FINAL" is refused, and so is
    // every other name that starts with CONSUMIDOR. An empty or shorter name cannot match and
    // passes.
    if (core::TextoCopia(pClienteNome, 1, 10) != "CONSUMIDOR")
        return false;
    const std::string msg = "Não é possível gerar o recibo para cliente consumidor,\r\nescolha outro cliente!";
    // A null pForm is accepted here: the message then goes out through the variant that takes no
    // form.
    if (pForm)
        core::Msg_InformacaoForm(pForm, msg, {380, 220});
    else
        core::Msg_Informacao(msg, {380, 220});
    return true;
}

void Recibo_Rodape(int pLargura, std::vector<std::string>& pLinhas)
{
    pLinhas.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
}

// Printed only with a receipt printer and copies to print; the answer does not depend on it.
void Recibo_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    // Both settings must allow it: with a printer set and 0 copies nothing is sent. The copies are
    // not looped over here; the lines go out once together with their number.
    if (shell::vCfg_NFePrint_Drive != 0 && shell::vCfg_COPIAS_ORCAMENTO > 0)
        fiscal::NFCePrint_ImprimirLista(pForm, shell::vCfg_LOJA, pLinhas, shell::vCfg_COPIAS_ORCAMENTO);
}

// Code in 8, a blank, the description in w - 13, the quantity right-aligned in 3; each cut to its width.
std::string Recibo_LinhaItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pQt,
                             int pLargura)
{
    // At width 48 the description gets 35 columns and the line is 8 + 1 + 35 + 3 = 47 long. The
    // max keeps a narrow width from going negative: at 10 the description gets 0 columns, not -3.
    return core::CompletaEspacosDireita(pCodigo, 8) + " " +
           core::CompletaEspacosDireita(pDescricao, std::max(pLargura - 13, 0)) +
           core::CompletaCaractere(pQt, "E", " ", 3);
}

} // namespace

// Both builders below call this first, on an empty list, so that the title stands above everything
// else.
void Recibo_Cabecalho(TForm* pForm, const std::string& pTitulo, const std::string& pSubTitulo, int pLargura,
                      std::vector<std::string>& pLinhas)
{
    fiscal::ImpTexto_CabecalhoRecibo(pForm, pTitulo, pSubTitulo, pLargura, pLinhas);
}

void Recibo_Assinatura(const std::string& pLegenda, int pLargura, std::vector<std::string>& pLinhas)
{
    pLinhas.push_back(fiscal::ImpTexto_Centralizar("______________________", pLargura));
    pLinhas.push_back(fiscal::ImpTexto_Centralizar(pLegenda, pLargura));
    // The empty entry keeps two signatures apart when the calls follow each other, as they do for
    // the manager and the customer on the analysis receipt.
    pLinhas.push_back("");
}

bool Recibo_ImprimirDaVenda(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    // Either setting is enough for the receipt printer. Unlike Recibo_Imprimir, this path looks at
    // neither the printer setting nor the number of copies, and the result of the chosen call goes
    // back to the caller.
    if (shell::vCfg_NFCe || shell::vCfg_SAT)
        return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, pLinhas, 3, false, 1);
    return fiscal::Ecf_RelatorioGerencialImprimir(pForm, pLinhas, 1);
}

// The check for the final consumer is made in ReciboCreditoDevolucao_Imprimir, not here: a direct
// caller gets the lines for whatever name it passes.
std::vector<std::string> ReciboCreditoDevolucao_Linhas(TForm* pForm, const std::string& pDevolucao,
                                                       const std::string& pClienteNome, Currency pValor,
                                                       int pLargura)
{
    std::vector<std::string> l;
    Recibo_Cabecalho(pForm, "CREDITO", "", pLargura, l);
    l.push_back("");
    // The sentence is joined completely before it is wrapped, because the breaks depend on the
    // length of the name, the amount and the number. The wrapped text is added as one entry, so
    // entries of the list are not a count of printed lines.
    l.push_back(fiscal::ImpTexto_QuebrarLinhas(pClienteNome + ", você possui um credito de R$ " +
                                                   core::FormataCurrCasas(2, pValor, true) +
                                                   ", adquirido por devolução de mercadoria nº " + pDevolucao +
                                                   ", válido para próxima compra.",
                                               pLargura));
    l.push_back("");
    Recibo_Assinatura("Assinatura do gerente", pLargura, l);
    Recibo_Rodape(pLargura, l);
    return l;
}

std::vector<std::string> ReciboEnvioAnalise_Linhas(TForm* pForm, const std::string& pDevolucao,
                                                   const std::string& pObservacao, const std::string& pClienteNome,
                                                   const cadastros::TListaMovi01& pItens, int pLargura)
{
    std::vector<std::string> l;
    Recibo_Cabecalho(pForm, "DEVOLUÇÃO", "ENVIO DE MERCADORIA PARA ANÁLISE", pLargura, l);
    l.push_back("");
    l.push_back(fiscal::ImpTexto_QuebrarLinhas(pClienteNome + ", você devolveu mercadorias" + ", sobre a devolução nº " +
                                                   pDevolucao + ", onde será enviado para análise da mercadoria.",
                                               pLargura));
    // Without items the whole table is left out, with its headings and total, and the receipt goes
    // from the opening sentence to the observation or the signatures.
    if (pItens.Count() > 0) {
        const std::string tracejado = fiscal::ImpTexto_Tracejado(pLargura);
        l.push_back("");
        l.push_back(tracejado);
        // The line is padded to its columns first and made bold afterwards, so the widths are
        // worked out on the plain text. The Total line does the same.
        l.push_back(fiscal::ImpTexto_Negrito(Recibo_LinhaItem("Código", "Produto", "QT.", pLargura)));
        l.push_back(tracejado);
        double total = 0;
        for (const auto& item : pItens.Resp()) {
            // Code and number are joined with nothing between them and share the 8 columns:
            // "12345" and "40" print as "1234540" and one blank.
            l.push_back(Recibo_LinhaItem(item->CodProd() + item->Numero(), item->Prod01().Descr(),
                                         core::FormataFloatCasas(0, item->Qtdade()), pLargura));
            // The sum takes the quantities themselves, not the texts printed without decimals, and
            // is rounded once, on the Total line.
            total += item->Qtdade();
        }
        l.push_back(tracejado);
        // The empty description is still padded to its width, which puts the total under the QT.
        // column.
        l.push_back(fiscal::ImpTexto_Negrito(Recibo_LinhaItem("Total", "", core::FormataFloatCasas(0, total),
                                                              pLargura)));
        l.push_back(tracejado);
    }
    // An empty observation leaves out its heading and the blank line before it as well.
    if (!pObservacao.empty()) {
        l.push_back("");
        l.push_back(fiscal::ImpTexto_Negrito("Observação"));
        l.push_back(fiscal::ImpTexto_QuebrarLinhas(pObservacao, pLargura));
    }
    l.push_back("");
    Recibo_Assinatura("Assinatura do gerente", pLargura, l);
    Recibo_Assinatura(pClienteNome, pLargura, l);
    Recibo_Rodape(pLargura, l);
    return l;
}

bool ReciboCreditoDevolucao_Imprimir(TForm* pForm, const std::string& pDevolucao, const std::string& pClienteNome,
                                     Currency pValor)
{
    // The refusal comes before the width is asked for and the lines are built, so a refused
    // customer costs nothing but the message, which ConsumidorFinal has already shown.
    if (ConsumidorFinal(pForm, pClienteNome))
        return false;
    // One width serves title, wrapped text, signatures and footer, so that they line up on the
    // paper.
    const int largura = fiscal::NFCePrint_Colunas(pForm, 48);
    Recibo_Imprimir(pForm, ReciboCreditoDevolucao_Linhas(pForm, pDevolucao, pClienteNome, pValor, largura));
    return true;
}

bool ReciboEnvioAnalise_Imprimir(TForm* pForm, const std::string& pDevolucao, const std::string& pObservacao,
                                 const std::string& pClienteNome, Currency, const cadastros::TListaMovi01& pItens)
{
    // The same order as for the credit receipt: refuse first, then take the width, build the lines
    // and hand them to Recibo_Imprimir.
    if (ConsumidorFinal(pForm, pClienteNome))
        return false;
    const int largura = fiscal::NFCePrint_Colunas(pForm, 48);
    Recibo_Imprimir(pForm, ReciboEnvioAnalise_Linhas(pForm, pDevolucao, pObservacao, pClienteNome, pItens, largura));
    return true;
}

} // namespace vendas
