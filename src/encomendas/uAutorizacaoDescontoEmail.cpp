// uAutorizacaoDescontoEmail.cpp
#include "encomendas/uAutorizacaoDescontoEmail.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaEMail.h"
#include "core/bibliotecaNumeros.h"
#include "fiscal/uCat52VivaNota.h"

namespace encomendas {

namespace {

// Builds the subject and the HTML page of a discount request as plain strings and hands both to
// the fiscal mailer. The page grows from top to bottom in a single string: the order's data, a row
// for each product, then a footer fed by the sum those rows added up. LinhaCabecalho replaces tags
// itself, while LinhaProduto and LinhaRodape insert their cells as they come, so text for those
// two has to pass through TagsEmail first.
std::string TagsEmail(const std::string& pTexto)
{
    std::string r;
    core::Email_SubstituiTags(pTexto, r);
    return r;
}

std::string ValorEmail(Currency pValor)
{
    return core::FormataCurrCasas(2, pValor, true);
}

// Takes plain text for label and value; text already converted would go through the replacement
// twice.
std::string LinhaCabecalho(const std::string& pRotulo, const std::string& pValor)
{
    return "  <tr>\r\n    <td>" + TagsEmail(pRotulo) + "</td>" + "\r\n" + "    <td>" + TagsEmail(pValor) + "</td>" + "\r\n" +
           "  </tr>" + "\r\n";
}

// A row of the product table: five cells, the second one not right-aligned.
std::string LinhaProduto(bool pTitulo, bool pForaDoPreco, const std::vector<std::string>& pCelulas)
{
    // The title flag picks cell tag and background, while pForaDoPreco changes only the font
    // colour.
    const std::string tag = pTitulo ? "th" : "td";
    const std::string fundo = pTitulo ? "Azure" : "white";
    const std::string fonte = pForaDoPreco ? "#FF0000" : "#000000";
    std::string r = "  <tr bgcolor=\"" + fundo + "\">" + "\r\n";
    for (size_t i = 0; i < pCelulas.size(); ++i)
        r += "    <" + tag + (i == 1 ? "" : " align=right") + ">" + "<font color=\"" + fonte + "\">" + pCelulas[i] +
             "</font>" + "</" + tag + ">" + "\r\n";
    return r + "  </tr>" + "\r\n";
}

// Closes a table row it does not open: the caller writes the "<tr>" first. The label spans four
// columns and the value takes the fifth, matching the five cells of LinhaProduto.
std::string LinhaRodape(const std::string& pEstilo, const std::string& pRotulo, const std::string& pValor)
{
    return "    <td style=\"" + pEstilo + "\" colspan=" + "4" + ">" + pRotulo + "</td>" + "\r\n" + "    <td style=\"" +
           pEstilo + "\" align=right>" + pValor + "</td>" + "\r\n" + "  </tr>" + "\r\n";
}

} // namespace

std::vector<vendas::TCupomLinha> AutorizacaoDesconto_Itens(const vendas::TCupomFiscal& pCupom)
{
    std::vector<vendas::TCupomLinha> r;
    for (int i = 0; i < pCupom.Count(); ++i)
        r.push_back(pCupom.Linha(i));
    return r;
}

std::string AutorizacaoDesconto_Assunto(const std::string& pPedido)
{
    return TagsEmail("Autorização de desconto #" + pPedido);
}

std::string AutorizacaoDesconto_Pagina(const TAutorizacaoDescontoPedido& p)
{
    std::string h = "<html>\r\n  <header>\r\n\r\n    <meta http-equiv=\"content-type\" content=\"text/html; "
                    "charset=ISO-8859-1\">\r\n  </header>\r\n\r\n\r\n  <body>\r\n  <h2>Pedido " +
                    p.Pedido + "</h2>" + "\r\n";

    h += "<table>\r\n  <tbody>\r\n";
    h += LinhaCabecalho("Vendedor(a):", p.Vendedor);
    h += LinhaCabecalho("Data do Pedido:", core::Data_Texto(p.Data));
    h += LinhaCabecalho("Nome do Cliente:", p.Cliente);
    h += "  </tbody>";
    h += "\r\n";
    h += "</table>";
    h += "\r\n";

    h += "<table style=\"width:100%\" border=1px cellspacing=\"0\">\r\n  <thead>\r\n";
    h += LinhaProduto(true, false, {"Qtd.", "Produto", "Lucro", "Custo", "Valor"});
    h += "  </thead>";
    h += "\r\n";
    h += "  <tbody>";
    h += "\r\n";
    Currency soma;
    for (const vendas::TCupomLinha& l : p.Itens) {
        const double q = l.Qtdade.ToDouble();
        // Cost and value are rounded to two places per line before anything else uses them, so the
        // footer's sum agrees with the values printed above it.
        const Currency custo = core::MultiplicaCurr(l.Custo, q, 2);
        const Currency valor = core::MultiplicaCurr(l.Preco, q, 2);
        // The margin is a share of the selling value, not of the cost: 2 units at 50.00 costing
        // 30.00 give 100.00 and 60.00, hence 40.00 %. A line without a positive value shows zero,
        // which avoids dividing by it.
        const Currency margem = valor > Currency()
                                    ? core::ProporcaoCurr(Currency(100), core::DiferencaCurr(valor, custo), valor, 2)
                                    : Currency();
        // Compares rounded line totals, not unit prices: 10 units at 4.90 against a normal 5.00
        // give 49.00 and 50.00, so the row turns red. A price above the normal one is marked too.
        const bool foraDoPreco = valor != core::MultiplicaCurr(l.Venda, q, 2);
        h += LinhaProduto(false, foraDoPreco,
                          {core::CurrParaTexto(l.Qtdade), TagsEmail(l.Descricao), ValorEmail(margem) + " %", ValorEmail(custo),
                           ValorEmail(valor)});
        soma += valor;
    }
    h += "  </tbody>";
    h += "\r\n";
    h += "  <tfoot>";
    h += "\r\n";
    h += "  <tr>\r\n" + LinhaRodape("border-bottom:0px", "Total do(s) produto(s)", ValorEmail(soma));
    // Without a discount the footer is the first row alone. With one, 100.00 less 10.00 adds the
    // rows 10.00 and 90.00, and the border styles drop the lines between the three.
    if (p.Desconto != Currency()) {
        h += std::string("  <tr>") + "\r\n" + LinhaRodape("border-top:0px;border-bottom:0px", "Desconto", ValorEmail(p.Desconto));
        h += std::string("  <tr>") + "\r\n" + LinhaRodape("border-top:0px", "Total liquido", ValorEmail(soma - p.Desconto));
    }
    h += "  </tfoot>";
    h += "\r\n";
    h += "</table>";
    h += "\r\n";

    h += "  </body> ";
    h += "\r\n";
    h += "  <footer>";
    h += "\r\n";
    h += "  </footer>";
    h += "\r\n";
    h += "</html>";
    h += "\r\n";
    return h;
}

// Page and subject depend on pPedido alone; the query is there for the mailer, whose result is
// returned unchanged.
bool AutorizacaoDescontoEnviar(TForm* pForm, TIBCQuery& pQuery, const std::string& pEmails,
                               const TAutorizacaoDescontoPedido& pPedido)
{
    return fiscal::ArquivoFiscal_EnviarEmail(pForm, pQuery, pEmails, "", true, AutorizacaoDesconto_Pagina(pPedido),
                                             AutorizacaoDesconto_Assunto(pPedido.Pedido));
}

} // namespace encomendas
