// uDevolucaoDeProdutosRecibos.cpp
#include "estoque/uDevolucaoDeProdutosRecibos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "vendas/uVendasRecibos.h"
#include <cmath>

namespace estoque {

namespace {

// Turns the return screen's list into printed paper along two paths that share one filter,
// DevolucaoRecibos_ItensDaLista. For the declaration, LerComprovante gathers the data,
// ComprovanteTroca_Linhas lays it out as text and ImprimeComprovanteTroca picks the printer. For
// the credit or analysis receipt, ReciboCredito first writes the credit rows in the caller's
// transaction, then builds the item list and prints, stopping at the first step that fails. Both
// paths walk the caller's list and leave it on its first row.
const std::string kCrLf = "\r\n";

std::string Esquerda(const std::string& s, int n) { return core::CompletaCaractere(s, "D", " ", n); }
std::string Direita(const std::string& s, int n) { return core::CompletaCaractere(s, "E", " ", n); }

// The absolute value makes the total positive whatever the sign of the quantity: 12.50 with -2
// gives 25.00. The quantity becomes Currency before the product, so it is already limited to that
// type's decimals.
Currency TotalDoItem(const TComprovanteTrocaItem& i) { return i.Preco * Currency::DeDouble(std::fabs(i.Qtdade)); }

// Code, description, unit, discount, quantity and total as one item of the layout.
std::string LinhaDoItem(bool pFiscal, int pColunas, const std::string& pCodigo, const std::string& pDescricao,
                        const std::string& pUnit, const std::string& pDsc, const std::string& pQtd,
                        const std::string& pTotal)
{
    // The fiscal item takes two lines split by "\n": 8 + 1 + 20 = 29 characters, then 1 + 5 + 1 +
    // 4 + 3 + 1 + 7 = 22. pColunas has no effect on it.
    if (pFiscal)
        return Esquerda(pCodigo, 8) + " " + Esquerda(pDescricao, 20) + "\n" + " " + Direita(pUnit, 5) + " " +
               Direita(pDsc, 4) + Direita(pQtd, 3) + " " + Direita(pTotal, 7);
    // The other columns take 8 + 6 + 8 = 22, so the line is nome + qtd + 22 wide: 47 with either
    // pair of widths. The profile moves one character from the name to the quantity.
    int nome = 21, qtd = 4;
    if (shell::Empresa_Perfil("WQY")) {
        nome = 20;
        qtd = 5;
    }
    // On narrower paper only the description shrinks, down to 15. At 44 columns it goes from 21 to
    // 18, since 18 + 4 + 22 = 44; the amounts keep their widths. The discount column is not
    // printed in this layout.
    while (nome + qtd + 22 > pColunas && nome > 15)
        --nome;
    return Esquerda(pCodigo, 8) + Esquerda(" " + pDescricao, nome) + Direita(" " + pUnit, 6) +
           Direita(" " + pQtd, qtd) + Direita(" " + pTotal, 8);
}

} // namespace

std::vector<TComprovanteTrocaItem> DevolucaoRecibos_ItensDaLista(TDataSet& pLista)
{
    std::vector<TComprovanteTrocaItem> r;
    // A closed list counts as having no items, so callers get an empty vector rather than an
    // error.
    if (!pLista.Active())
        return r;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        const double qtdade = pLista.FieldByName("Qtdade").AsFloat();
        // Only an exact zero is dropped. A negative quantity stays with its sign, and the totals
        // and printed lines take the absolute value themselves.
        if (qtdade == 0)
            continue;
        r.push_back({Trim(pLista.FieldByName("CodProd").AsString()), Trim(pLista.FieldByName("Numero").AsString()),
                     Trim(pLista.FieldByName("Descricao").AsString()), pLista.FieldByName("Preco").AsCurrency(),
                     qtdade});
    }
    pLista.First();
    return r;
}

bool DevolucaoRecibos_ListaMovi01(TDataSet& pLista, const std::string& pPedido, cadastros::TListaMovi01& pItens)
{
    int n = 0;
    for (const TComprovanteTrocaItem& i : DevolucaoRecibos_ItensDaLista(pLista)) {
        cadastros::TMovi01 m;
        m.Pedido(pPedido);
        // Counts only the rows kept by the filter, so list quantities 1, 0, 2 become items 1 and 2
        // with no gap.
        m.NroItem(++n);
        m.CodProd(i.CodProd);
        m.Numero(i.Numero);
        // The nested product gets its code and description from the screen's list; no product
        // record is read here.
        m.Prod01().CodProd(i.CodProd);
        m.Prod01().Descr(i.Descricao);
        m.Tipo("5");
        m.Preco(i.Preco.ToDouble());
        m.Qtdade(i.Qtdade);
        // Items are added to whatever pItens already holds, so callers pass an empty list. On a
        // refusal the earlier items remain in it.
        if (!pItens.Adicionar(m))
            return false;
    }
    return true;
}

// Adds the same item totals that the lines print; without items the result is zero.
Currency ComprovanteTroca_ValorTotal(const TComprovanteTroca& d)
{
    Currency total;
    for (const TComprovanteTrocaItem& i : d.Itens)
        total += TotalDoItem(i);
    return total;
}

// Fractions count: 1.5 and 1 give 2.5, which the declaration then formats without decimals.
double ComprovanteTroca_Volumes(const TComprovanteTroca& d)
{
    double volumes = 0;
    for (const TComprovanteTrocaItem& i : d.Itens)
        volumes += std::fabs(i.Qtdade);
    return volumes;
}

std::vector<std::string> ComprovanteTroca_Linhas(TForm* pForm, const TComprovanteTroca& d, int pColunas)
{
    // Any value other than "N", an empty one included, selects the fiscal layout.
    const bool fiscal = shell::vCfg_POSSUI_IF != "N";
    const TDevolucaoCliente& c = d.Cliente;
    const std::string tracejado = core::RepeteTexto("-", pColunas);
    const std::string traco26(26, '_');
    // The cut applies to "Eu " plus the name, before the comma is added, so 29 characters leave 26
    // for the name.
    const std::string eu = core::TextoCopia("Eu " + c.Nome, 1, 29) + ", ";
    // The customer's number as it is: a CNPJ shown as a CNPJ, still under the words the declaration always had.
    const std::string documento = !Trim(c.Cgc).empty() ? Trim(c.Cgc) : Trim(c.Cpf);
    // Built even when both numbers are blank; each layout tests documento before using it.
    const std::string portador = "portador do CPF " + core::FormataCnpjCpf(documento) + ", ";
    const std::string valor = core::FormataCurrCasas(2, ComprovanteTroca_ValorTotal(d), true);
    const double volumes = ComprovanteTroca_Volumes(d);
    const std::string textoVolumes = core::FormataFloatCasas(0, volumes, true);
    const std::string data = core::Data_Texto(d.Data);

    std::vector<std::string> l;
    if (fiscal) {
        l.push_back(eu);
        if (!documento.empty())
            l.push_back(portador);
        // The street decides the whole clause: without it, district, city, state and telephone are
        // left out as well.
        if (!Trim(c.Ende).empty())
            l.push_back("residente à " + c.Ende + " " + c.Bairro + " " + c.Cidade + " " + c.Uf + ", telefone " +
                        c.Tele + ", ");
        for (const char* t : {"declaro para os devidos  fins  estar", "devolvendo a(s) mercadoria(s) abaixo",
                              "descriminadas  de acordo com", "art. 668 de dec. 1090-R/2002.", " ",
                              "Assinatura:_______________", "         DADOS FISCAIS"})
            l.push_back(t);
        l.push_back(traco26);
        l.push_back("PV  : " + d.Pedido);
        l.push_back("Data: " + data);
        if (!Trim(d.Nf).empty())
            l.push_back("C.O.O.: " + d.Nf);
        l.push_back("Valor Total da Devolução: " + valor);
        l.push_back("Data Devolução: " + data + "\tHora Devolução: " + core::Data_TextoComHora(d.Hora).substr(11, 5));
        l.push_back("\tResponsável: ***\tVolume(s): " + textoVolumes);
    } else {
        std::string cabecalho;
        // The store heading comes back through cabecalho and is pushed as a single entry.
        fiscal::ImpTexto_Cabecalho(pForm, d.Loja, "DEVOLUÇÃO CLIENTE", cabecalho, false, true, pColunas, "DECLARAÇÃO");
        l.push_back(cabecalho);
        // The declaration is gathered into one paragraph so that it can be justified to pColunas
        // at the end, whatever optional parts it received.
        std::string p = eu;
        if (!documento.empty())
            p += portador;
        if (!Trim(c.Ende).empty()) {
            p += "residente à " + c.Ende;
            for (const std::string* parte : {&c.Bairro, &c.Cidade, &c.Uf})
                if (!Trim(*parte).empty())
                    p += " " + *parte;
            p += ", ";
            // Nested under the street test, so a customer without a street prints no telephone.
            if (!Trim(c.Tele).empty())
                p += " telefone " + c.Tele + ", ";
        }
        p += "declaro para os devidos fins estar devolvendo ";
        // The plural follows the sum of quantities, not the number of rows: one row of 2 is
        // plural, while a total of 1.5 stays singular.
        p += volumes >= 2 ? "as mercadorias abaixo descriminadas de" : "a mercadoria abaixo descriminada de";
        p += " acordo com art. 668 de dec. 1090-R/2002.";
        // One entry can hold several printed lines joined by kCrLf, so the vector's size is not
        // the number of lines on paper.
        l.push_back(core::QuebraTextoJustificado(p, pColunas) + kCrLf + " " + kCrLf +
                    "Assinatura:______________________" + kCrLf + tracejado);
        l.push_back((d.Pedido.empty() ? std::string() : "PV  : " + d.Pedido + "\t") +
                    (Trim(d.Nf).empty() ? std::string() : " NF: " + d.Nf));
        l.push_back("Valor total: " + valor + " Volume(s): " + textoVolumes);
    }

    const std::string separador = fiscal ? traco26 : tracejado;
    l.push_back(separador);
    // The headings go through the same function as the items, which keeps both on the same column
    // widths.
    l.push_back(LinhaDoItem(fiscal, pColunas, "Código", "Produto", "Unit", "Dsc", "Qtd", "Total"));
    for (const TComprovanteTrocaItem& i : d.Itens)
        l.push_back(LinhaDoItem(fiscal, pColunas, i.CodProd + i.Numero, LowerCase(i.Descricao),
                                core::FormataCurrCasas(2, i.Preco, false), "0,00",
                                core::FloatParaTexto(std::fabs(i.Qtdade)),
                                core::FormataCurrCasas(2, TotalDoItem(i), false)));
    l.push_back(separador);
    for (const char* t : {"________________________", "vendedor(a)", "__________________  _________________",
                          "       caixa\t            Gerente    "})
        l.push_back(core::CentralizaTexto(t, pColunas));
    l.push_back(fiscal::ImpTexto_Rodape(pColunas, true));
    return l;
}

bool ImprimeComprovanteTroca(TForm* pForm, const TComprovanteTroca& d)
{
    // True here means there was nothing to print, so callers do not treat it as a printer failure.
    if (shell::vCfg_TROCANODESCONTO && !shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom)
        return true;
    // The layout follows vCfg_POSSUI_IF inside ComprovanteTroca_Linhas, while the printer below
    // follows vCfg_NFCe and vCfg_SAT; a change to one choice does not change the other.
    const std::vector<std::string> linhas = ComprovanteTroca_Linhas(pForm, d, fiscal::NFCePrint_Colunas(pForm, 48));
    if (shell::vCfg_NFCe || shell::vCfg_SAT)
        return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, linhas, 3, false, 1);
    return fiscal::Ecf_RelatorioGerencialImprimir(pForm, linhas, 1);
}

bool TDevolucaoDeProdutosRecibos::GravarCredito(TIBCTransaction& pTransacao, const TDevolucaoDocumento& pCab)
{
    // Turns exceptions into false for the caller. Handlers are tried in order, so an EAbort ends
    // quietly, without an error text being recorded.
    try {
        return CreditoTroca_Gravar(m_banco, pTransacao, pCab);
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        // A message already recorded is kept; the exception's text only fills an empty one.
        if (core::Sql_UltimoErro.empty())
            core::Sql_UltimoErro = e.what();
        return false;
    }
}

bool TDevolucaoDeProdutosRecibos::CreditoConfere(const TDevolucaoDocumento& pCab, bool& pSabido)
{
    return CreditoTroca_Confere(m_banco, pCab, pSabido);
}

TReciboCreditoResultado TDevolucaoDeProdutosRecibos::ReciboCredito(TForm* pForm, TIBCTransaction& pTransacao,
                                                                    const TDevolucaoDocumento& pCab, bool pRespondida,
                                                                    const std::string& pClienteNome,
                                                                    const std::string& pObs, TDataSet& pLista)
{
    // Tested before anything is written, so a return with neither option leaves the database
    // untouched.
    if (!pCab.CriarCredito && !pCab.CriarEnvioParaAnalise)
        return TReciboCreditoResultado::SemOpcao;
    // An answered analysis keeps its rows as the answer left them.
    if (!pRespondida && !GravarCredito(pTransacao, pCab))
        return TReciboCreditoResultado::NaoGravado;
    cadastros::TListaMovi01 itens;
    // By now the credit rows may already be written; a failure here stops the printing but does
    // not undo them.
    if (!DevolucaoRecibos_ListaMovi01(pLista, pCab.Pedido, itens))
        return TReciboCreditoResultado::SemLista;
    // When both flags are on, the analysis receipt wins and no credit receipt is printed. Only the
    // analysis receipt receives the item list.
    const bool feito = pCab.CriarEnvioParaAnalise
                           ? vendas::ReciboEnvioAnalise_Imprimir(pForm, pCab.Pedido, pObs, pClienteNome, pCab.Bruto,
                                                                 itens)
                           : vendas::ReciboCreditoDevolucao_Imprimir(pForm, pCab.Pedido, pClienteNome, pCab.Bruto);
    return feito ? TReciboCreditoResultado::Impresso : TReciboCreditoResultado::Recusado;
}

bool TDevolucaoDeProdutosRecibos::LerComprovante(const std::string& pPedido, TDataSet& pLista, TDateTime pData,
                                                 TComprovanteTroca& d)
{
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select LOJA, NF, CODFORN from PEDI01 where (PEDIDO = :PEDIDO)",
                         {{"PEDIDO", TValor(pPedido)}}) ||
        q.Eof())
        return false;
    // Replaced only once the order is found, so on false the caller's structure is unchanged,
    // while on success nothing of an earlier declaration remains.
    d = TComprovanteTroca{};
    d.Pedido = pPedido;
    d.Loja = Trim(q.FieldByName("LOJA").AsString());
    d.Nf = Trim(q.FieldByName("NF").AsString());
    const std::string codForn = q.FieldByName("CODFORN").AsString();
    q.Close();
    TDevolucaoDeProdutosRegras(m_banco).Cliente(codForn, d.Cliente);
    // A closed list gives a declaration without items, and the answer is still true.
    d.Itens = DevolucaoRecibos_ItensDaLista(pLista);
    d.Data = pData;
    // The hour is fixed when the data is gathered, so lines built later from the same structure
    // show the same time.
    d.Hora = Now();
    return true;
}

} // namespace estoque
