// uFecharVendaDeclaracoes.cpp
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fechamento/uConsignadoAcerto.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace fechamento {

namespace {

// Produces two customer declarations, one for goods taken on consignment and one for goods given
// back. For both, a function ending in DaVenda gathers the sale's values, one ending in Linhas
// turns them into text without printing, one ending in Imprimir sends the text to the printer, and
// one ending in Emitir decides whether and how these last two run. The station's settings choose
// between a fiscal-printer layout and a receipt layout, and the line width is passed in, so the
// text can be built for a given width. An entry of the line lists may hold several printed lines.
const std::string kCrLf = "\r\n";

// Any value but "N" counts as a fiscal printer, an empty setting included.
bool EstacaoFiscal() { return shell::vCfg_POSSUI_IF != "N"; }

// The letter names the side that is filled: filling at "D", the right, keeps the text at the left,
// and "E" does the opposite for numbers.
std::string Esquerda(const std::string& s, int n) { return core::CompletaCaractere(s, "D", " ", n); }
std::string Direita(const std::string& s, int n) { return core::CompletaCaractere(s, "E", " ", n); }

std::string Valor2(Currency c) { return c.Formatar(2, false); }
std::string Quantidade(Currency c) { return core::FloatParaTexto(c.ToDouble()); }

// One row of the item table: code, description, unit price, quantity and total.
std::string LinhaDaTabela(TDeclaracaoColunas pColunas, int pLargura, const std::string& pCodigo,
                          const std::string& pDescricao, const std::string& pPreco, const std::string& pQtdade,
                          const std::string& pTotal)
{
    if (pColunas == dcFechamento) {
        // The full row is 8 + 19 + 7 + 5 + 9 = 48 columns. With a width of 46 the loop below stops
        // at 17; a fiscal station keeps 19 whatever the width.
        int descricao = 19;
        // The description narrows on a receipt printer, never below 15: at 40 columns the row still takes 44.
        if (!EstacaoFiscal())
            while (8 + descricao + 7 + 5 + 9 > pLargura && descricao > 15)
                --descricao;
        // The separating space is part of the column, so a price has 6 of its 7 places: "123.45"
        // just fits.
        return Esquerda(pCodigo, 8) + Esquerda(" " + pDescricao, descricao) + Direita(" " + pPreco, 7) +
               Direita(" " + pQtdade, 5) + Direita(" " + pTotal, 9);
    }
    const int codigo = shell::vPar_GRADE_UNICA ? 5 : 8;
    // The 21 is 7 + 5 + 9, the three number columns. At 48 columns the description gets 19 with
    // the 8-place code and 22 with the 5-place one; the width must exceed the code plus 21 or
    // nothing is left for it.
    const int descricao = pLargura - codigo - 21;
    return Esquerda(pCodigo, codigo) + Esquerda(" " + pDescricao, descricao) + Direita(pPreco, 7) +
           Direita(pQtdade, 5) + Direita(pTotal, 9);
}

// "portador do CPF 123.456.789-09, " of the consignment and the fiscal-printer return declaration.
std::string PortadorCpf(const std::string& pCnpjCpf) { return "portador do CPF " + core::FormataCpf(pCnpjCpf) + ", "; }

} // namespace

TDeclaracaoCliente Declaracao_Cliente(const std::string& pNome, const TFecharVendaCliente& c)
{
    // Filled by position, so the order must follow the struct's fields; two swapped texts would
    // still compile.
    return {pNome, c.CnpjCpf(), c.Endereco, c.Bairro, c.Cidade, c.UF, c.Fone};
}

std::vector<TDeclaracaoItem> ConsignadoDeclaracao_ItensDoCupom(const std::vector<vendas::TCupomLinha>& pLinhas)
{
    std::vector<TDeclaracaoItem> r;
    for (const vendas::TCupomLinha& l : pLinhas)
        r.push_back({core::TextoCopia(l.Codigo, 1, 5) + core::TextoCopia(l.Codigo, 6, 3), l.Descricao,
                     core::ArredondaCurr(l.Preco, 2), l.Qtdade});
    return r;
}

std::vector<TDeclaracaoItem> ConsignadoDeclaracao_ItensDaTabela(TDataSet& pMovi01)
{
    std::vector<TDeclaracaoItem> r;
    // Walks the caller's own dataset and leaves it at the end, so a caller that needs its current
    // row must restore it.
    for (pMovi01.First(); !pMovi01.Eof(); pMovi01.Next())
        r.push_back({pMovi01.FieldByName("CodProd").AsString() + pMovi01.FieldByName("Numero").AsString(),
                     pMovi01.FieldByName("lkProd01_Descr").AsString(),
                     core::ArredondaCurr(pMovi01.FieldByName("Preco").AsCurrency(), 2),
                     Currency::DeDouble(pMovi01.FieldByName("Qtdade").AsFloat())});
    return r;
}

int Declaracao_Largura() { return fiscal::NFCePrint_Colunas(nullptr, 48); }

std::vector<std::string> ConsignadoDeclaracao_Linhas(const TConsignadoDeclaracao& d, int pLargura)
{
    using fiscal::ImpTexto_Negrito;
    std::vector<std::string> l;
    const std::string tracejado = core::RepeteTexto("-", pLargura);
    const std::string titulo = "VENDAS CONSIGNADAS";
    const std::string subtitulo = d.Reimpressao ? "DECLARAÇÃO ( Reimpressão )" : "DECLARAÇÃO";
    if (EstacaoFiscal()) {
        l.push_back(core::CentralizaTexto(titulo, pLargura));
        l.push_back(core::CentralizaTexto(subtitulo, pLargura));
        l.push_back("");
    } else {
        std::string cabecalho;
        fiscal::ImpTexto_Cabecalho(nullptr, shell::vCfg_LOJA, titulo, cabecalho, false, true, pLargura, subtitulo);
        l.push_back(cabecalho);
    }

    const TDeclaracaoCliente& c = d.Cliente;
    // Filling to one column less than the width puts the comma in the last column: at 48 columns,
    // 47 and the comma.
    l.push_back(Esquerda("Eu " + c.Nome, pLargura - 1) + ",");
    if (!c.CnpjCpf.empty())
        l.push_back(PortadorCpf(c.CnpjCpf));
    // The street decides for the whole sentence: without it the city and the telephone are left
    // out as well.
    if (!c.Endereco.empty())
        l.push_back("residente na " + c.Endereco + " " + c.Bairro + " " + c.Cidade + " " + c.UF + ", telefone " +
                    c.Telefone + ", ");
    l.push_back("declaro para os devidos fins estar  recebendo");
    l.push_back("a(s) mercadoria(s) abaixo descriminadas.");
    l.push_back("");

    // Fixes the layout and width once, so the heading, the items and the totals stay in the same
    // columns.
    const auto linha = [&](const std::string& codigo, const std::string& descricao, const std::string& preco,
                           const std::string& qtdade, const std::string& total) {
        return LinhaDaTabela(d.Colunas, pLargura, codigo, descricao, preco, qtdade, total);
    };
    l.push_back(tracejado);
    l.push_back(ImpTexto_Negrito(linha("Código", "Produto", "Unit", "Qtd", "Total")));
    l.push_back(tracejado);
    Currency qtdades, totais;
    for (const TDeclaracaoItem& i : d.Itens) {
        // Multiplies the already rounded price: 3 units at 10.33 give 30.99, and that product is
        // what the totals add up.
        const Currency total = i.Qtdade * i.Preco;
        l.push_back(linha(i.Codigo, i.Descricao, Valor2(i.Preco), Quantidade(i.Qtdade), Valor2(total)));
        qtdades += i.Qtdade;
        totais += total;
    }
    l.push_back(tracejado);
    l.push_back(ImpTexto_Negrito(linha("Total", "", "", Quantidade(qtdades), Valor2(totais))));
    // Any non-zero discount brings both rows, a negative one too. The net is printed as the caller
    // gave it and is not worked out from the totals above, so the caller must keep them in
    // agreement.
    if (d.Desconto != Currency()) {
        l.push_back(ImpTexto_Negrito(linha("Desconto", "", "", "", Valor2(d.Desconto))));
        l.push_back(ImpTexto_Negrito(linha("Vl.Líq.", "", "", "", Valor2(d.Liquido))));
    }
    l.push_back(tracejado);

    for (const char* rotulo : {"Ass. Cliente: ", "Ass. Caixa..: ", "Ass. Gerente: "})
        l.push_back(" " + kCrLf + core::CompletaCaractere(rotulo, "D", "_", pLargura));
    // Trim serves the test only: a text of blanks is skipped, any other is printed with its own
    // spacing.
    if (!Trim(shell::vPar_FrenteDeCaixa_ConsgnadoObs).empty()) {
        l.push_back(tracejado);
        l.push_back(shell::vPar_FrenteDeCaixa_ConsgnadoObs);
    }
    l.push_back(tracejado);
    if (!d.Pedido.empty())
        l.push_back("Pedido : " + d.Pedido);
    l.push_back("Vendedor: " + d.Vendedor);
    // The bar code needs a receipt station and a non-zero drive setting.
    if (!EstacaoFiscal() && shell::vCfg_NFePrint_Drive != 0)
        l.push_back(fiscal::ImpTexto_CodBarraDoPedido(d.Pedido, pLargura, false));
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    return l;
}

bool ConsignadoDeclaracao_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    // A setting of zero or less still prints one copy.
    const int copias = std::max(1, shell::vCfg_COPIAS_ORCAMENTO);
    if (EstacaoFiscal()) {
        fiscal::TFBibliotecaEcf& ecf = *fiscal::BibliotecaEcf();
        // Abort raises a silent exception, so a report that cannot be started leaves this function
        // without returning false; callers must let it pass through.
        if (!ecf.Ecf_RG_Ini())
            Abort();
        for (const std::string& linha : pLinhas)
            ecf.Ecf_RG_AddLinha(linha);
        const bool impresso = ecf.ECF_RG_Imprimir(pForm, shell::vCfg_LOJA, copias);
        // The report is started afresh only after a successful print; after a failure this
        // function leaves it as it is.
        if (impresso)
            ecf.Ecf_RG_Ini();
        return impresso;
    }
    std::string texto;
    // Breaks go between the lines and not after the last: three lines get two.
    for (size_t i = 0; i < pLinhas.size(); ++i)
        texto += (i ? kCrLf : std::string()) + pLinhas[i];
    return fiscal::NFCePrint_ImprimirTexto(pForm, shell::vCfg_LOJA, texto, copias);
}

TConsignadoDeclaracao ConsignadoDeclaracao_DaVenda(TDeclaracaoColunas pColunas, const std::string& pNome,
                                                   const TFecharVendaCliente& pCliente, Currency pDesconto,
                                                   Currency pLiquido, const std::string& pPedido,
                                                   const std::string& pVendedor, const vendas::TCupomFiscal* pCupom)
{
    TConsignadoDeclaracao d;
    d.Colunas = pColunas;
    d.Cliente = Declaracao_Cliente(pNome, pCliente);
    // Without a coupon the item list stays empty, and the declaration is still built, with a table
    // of no rows.
    if (pCupom)
        d.Itens = ConsignadoDeclaracao_ItensDoCupom(pCupom->Linhas());
    d.Desconto = pDesconto;
    d.Liquido = pLiquido;
    d.Pedido = pPedido;
    d.Vendedor = pVendedor;
    return d;
}

bool ConsignadoDeclaracao_Emitir(TForm* pForm, const TConsignadoDeclaracao& pDeclaracao, const std::string& pCodClie)
{
    // The setting replaces the paper with the NFe: only the order number and the customer code are
    // then used, and the declaration's text is not built.
    if (shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe)
        return ConsignadoAcerto_NFeEmitir(pForm, pDeclaracao.Pedido, pCodClie);
    return ConsignadoDeclaracao_Imprimir(
        pForm, ConsignadoDeclaracao_Linhas(pDeclaracao, Declaracao_Largura()));
}

bool ConsignadoDevolucao_ImprimirDaVenda(TForm* pForm, const std::string& pPedidoDelvolver, TForm* pConsignado)
{
    // True here means nothing hinders the closing, not that something was printed: an empty order
    // ends at once.
    if (pPedidoDelvolver.empty())
        return true;
    // The cast gives null both for a null form and for a form of another type, and either counts
    // as done. False can come only from ConsignadoConcluirImprimir.
    auto* consignado = dynamic_cast<TFrmVendasConsignadoDelvol*>(pConsignado);
    return !consignado || consignado->ConsignadoConcluirImprimir(pForm);
}

TTrocaDeclaracao TrocaDeclaracao_DaVenda(const std::string& pNome, const TFecharVendaCliente& pCliente,
                                         const std::string& pPedido, const std::string& pNumeroCupom, Currency pValor,
                                         const TFecharVendaTroca& pTroca)
{
    TTrocaDeclaracao d;
    d.Cliente = Declaracao_Cliente(pNome, pCliente);
    d.Pedido = pPedido;
    d.NumeroCupom = pNumeroCupom;
    d.Valor = pValor;
    // Keeps the address, not a copy: pTroca must outlive the declaration until its lines are
    // built, so a temporary must not be passed.
    d.Troca = &pTroca;
    // The date is the shell's and the time comes from Now(), so the two are not one reading of the
    // clock.
    d.Data = shell::vDataHoje;
    d.Hora = Now();
    return d;
}

bool TrocaDeclaracao_Devida(Currency pValor)
{
    // With exchanges given as a discount, the second parameter must be on for a declaration to be
    // due. The value must be above zero in either case, so 0.00 never prints one.
    return (!shell::vCfg_TROCANODESCONTO || shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom) && pValor > Currency();
}

std::vector<std::string> TrocaDeclaracao_Linhas(const TTrocaDeclaracao& d, int pLargura)
{
    // Stands in when no exchange was given, so the code below can use the reference without
    // testing for null. Being static, it is still alive after the conditional binds to it.
    static const TFecharVendaTroca semLista;
    const TFecharVendaTroca& troca = d.Troca ? *d.Troca : semLista;
    const TDeclaracaoCliente& c = d.Cliente;
    const std::string tracejado = core::RepeteTexto("-", pLargura);
    // The cut includes "Eu ", so 26 characters remain for the name, in both layouts.
    const std::string eu = core::TextoCopia("Eu " + c.Nome, 1, 29) + ", ";
    const std::string data = core::Data_Texto(d.Data);
    const std::string volumes = troca.vTroca_Qt_Volumes.Formatar(0, true);
    std::vector<std::string> l;
    std::string separador;
    if (EstacaoFiscal()) {
        l.push_back(core::CentralizaTexto("DEVOLUÇÃO CLIENTE", pLargura));
        l.push_back(core::CentralizaTexto("DECLARAÇÃO", pLargura));
        l.push_back(" ");
        l.push_back(eu);
        if (!c.CnpjCpf.empty())
            l.push_back(PortadorCpf(c.CnpjCpf));
        if (!c.Endereco.empty()) {
            l.push_back("residente à " + c.Endereco + " " + c.Bairro);
            l.push_back(c.Cidade + " " + c.UF + ", telefone " + c.Telefone + ", ");
        }
        // This layout breaks its sentences by hand and does not adapt them to pLargura, unlike the
        // receipt layout, which flows one paragraph to the width.
        for (const char* t : {"declaro para os devidos  fins  estar", "devolvendo a(s) mercadoria(s) abaixo",
                              "descriminadas  de acordo com", "art. 668 de dec. 1090-R/2002.", " ",
                              "Assinatura:_______________", "         DADOS FISCAIS"})
            l.push_back(t);
        l.push_back(std::string(26, '_'));
        l.push_back("PV  : " + d.Pedido);
        l.push_back("Data: " + data + "\tPDV: 001");
        if (!d.NumeroCupom.empty())
            l.push_back("C.O.O.: " + d.NumeroCupom);
        l.push_back("Valor Total da Devolução: " + d.Valor.Formatar(2, true));
        // Takes five characters from index 11, the hh:mm of a "dd/mm/yyyy hh:mm" text. Another
        // format would print the wrong piece, and a text shorter than 11 characters would make
        // substr throw std::out_of_range.
        l.push_back("Data Devolução: " + data + "\tHora Devolução: " + core::Data_TextoComHora(d.Hora).substr(11, 5));
        l.push_back("\tResponsável: ***\tVolume(s): " + volumes);
        separador = std::string(26, '_');
    } else {
        std::string cabecalho;
        fiscal::ImpTexto_Cabecalho(nullptr, shell::vCfg_LOJA, "DEVOLUÇÃO CLIENTE", cabecalho, false, true, pLargura,
                                   "DECLARAÇÃO");
        l.push_back(cabecalho);
        std::string p = eu;
        const std::string documento = core::LimpaCnpjCpf(c.CnpjCpf);
        // The length is tested on the cleaned number, as punctuation would upset the count.
        // Exactly 11 characters give "CPF"; any other length is labelled "CNPJ".
        if (!documento.empty())
            p += std::string("portador do ") + (core::TextoTamanho(documento) == 11 ? "CPF" : "CNPJ") + " " +
                 core::FormataCnpjCpf(documento) + ", ";
        if (!c.Endereco.empty()) {
            p += "residente à " + c.Endereco;
            // Empty parts are skipped together with their leading space, so a customer without a
            // district gets no double space before the city.
            for (const std::string* parte : {&c.Bairro, &c.Cidade, &c.UF})
                if (!parte->empty())
                    p += " " + *parte;
            p += ", ";
            if (!c.Telefone.empty())
                p += " telefone " + c.Telefone + ", ";
        }
        p += "declaro para os devidos fins estar devolvendo ";
        // DeBruto takes the scaled inner value, so 2 * Escala stands for 2 units. Volumes of 2 or
        // more take the plural; 1, and also 0, take the singular.
        p += troca.vTroca_Qt_Volumes >= Currency::DeBruto(2 * Currency::Escala) ? "as mercadorias abaixo descriminadas de"
                                                                 : "a mercadoria abaixo descriminada de";
        p += " acordo com art. 668 de dec. 1090-R/2002.";
        // The paragraph is wrapped before the signature part is joined on, so the justification
        // does not touch the breaks and rules that follow. All of it goes in as one entry.
        l.push_back(core::QuebraTextoJustificado(p, pLargura) + kCrLf + " " + kCrLf +
                    "Assinatura:______________________" + kCrLf + tracejado);
        l.push_back((d.Pedido.empty() ? std::string() : "PV  : " + d.Pedido + "\t") + "PDV: 001" +
                    (d.NumeroCupom.empty() ? std::string() : " C.O.O.: " + d.NumeroCupom));
        l.push_back("Valor total: " + d.Valor.Formatar(2, true) + " Volume(s): " + volumes);
        separador = tracejado;
    }
    l.push_back(separador);
    // The list goes in as one ready-made entry and is not wrapped to pLargura here.
    l.push_back(troca.vTroca_Lista);
    l.push_back(separador);
    for (const char* t : {"________________________", "vendedor(a)", "__________________  _________________",
                          "       caixa\t            Gerente    "})
        l.push_back(core::CentralizaTexto(t, pLargura));
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    return l;
}

bool TrocaDeclaracao_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    // The route follows the NFC-e and SAT switches, while TrocaDeclaracao_Linhas picks its layout
    // by EstacaoFiscal; changing one setting does not change the other.
    if (shell::vCfg_NFCe || shell::vCfg_SAT)
        return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, pLinhas, 3, false, 1);
    return fiscal::Ecf_RelatorioGerencialImprimir(pForm, pLinhas, 1);
}

bool TrocaDeclaracao_Emitir(TForm* pForm, const TTrocaDeclaracao& pDeclaracao)
{
    // A declaration that is not due counts as success, so false tells the caller that the printing
    // itself failed.
    if (!TrocaDeclaracao_Devida(pDeclaracao.Valor))
        return true;
    return TrocaDeclaracao_Imprimir(pForm, TrocaDeclaracao_Linhas(pDeclaracao, Declaracao_Largura()));
}

} // namespace fechamento
