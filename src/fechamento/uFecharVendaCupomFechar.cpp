// uFecharVendaCupomFechar.cpp
#include "fechamento/uFecharVendaCupomFechar.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "farmacia/uDmTrnCentre.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "vendas/GanchosVendas.h"

namespace fechamento {

// Ends a coupon that is already open: first a subtotal carrying the net discount or increase, then
// one FecharVendaCupom_Pagar call per payment, the last of which also closes it. The station
// helpers fill just the settings' part of the discount and footer structs; the caller must add the
// sale's values before DescontoDoCupomCalcular or RodapeMontar reads them. Payments are judged by
// the printer's texts, not by return codes, so the texts are read after a command and before the
// next one. A false result means the cashier declined to go on.
bool CupomItensRegistrados = false;
// Starts as "I", so a payment built before this is changed does not close the coupon;
// FecharVendaCupomTela_Pagamento takes any other value as the last payment.
std::string EtapaPagamentoCupom = "I";

namespace {

// The printer's texts of the last command: the result's, a line break, the status bits'.
std::string TextosDaImpressora()
{
    std::string texto = fiscal::Ecf_RetornoTexto(nullptr, false);
    // The break follows a result text only, so an empty return means both sources are silent,
    // which FecharVendaCupom_Pagar takes as a pass.
    if (!texto.empty())
        texto += "\r\n";
    return texto + fiscal::Ecf_StatusTexto(false, false, false);
}

bool TentarNovamente(core::TPerguntas& pPerguntas, const std::string& pTexto)
{
    return pPerguntas.Confirmacao(pTexto + fiscal::vEcf_MsgNaoResponde, core::cCaixaMedia);
}

// The printer's texts of a command, with the line break that precedes the question; empty when it passed.
std::string TextoDoComando()
{
    std::string texto = TextosDaImpressora();
    if (!texto.empty())
        texto += "\r\n";
    return texto;
}

} // namespace

Currency DescontoDoCupomCalcular(const TFecharVendaCupomDesconto& p)
{
    const Currency d = p.Desconto + p.TefSomaDesconto + p.ConvenioSomaDesc;
    Currency valor = d;
    // A negative exchange turns the discount negative too, so that their sizes add up: 10.00 with
    // an exchange of -4.00 gives -14.00, returned as 14.00. An increase of -3.00 with the same
    // exchange gives 3.00 - 4.00 = -1.00, returned as 1.00.
    if (p.TrocaNoDesconto)
        valor = p.TrocaNoCupom < Currency() ? -d + p.TrocaNoCupom : d + p.TrocaNoCupom;
    if (p.TrnCentreConsultada && p.ConvenioSomaDesc != Currency())
        valor -= p.ConvenioSomaDesc;
    valor = core::ArredondaCurr(valor, 2);
    // The sign is dropped because the direction travels separately, from DescontoOuAcrescimo; both
    // must be given the same struct.
    return valor < Currency() ? -valor : valor;
}

std::string DescontoOuAcrescimo(const TFecharVendaCupomDesconto& p)
{
    const Currency d = p.Desconto + p.ConvenioSomaDesc;
    const Currency t = p.TrocaNoDesconto ? p.TrocaNoCupom : Currency();
    // Equality counts as a discount, so a sale with neither goes out as "D" with 0.00. Against an
    // exchange of -4.00, an increase of -3.00 is still "D" and one of -5.00 is "A".
    return d >= t ? "D" : "A";
}

bool FecharVendaCupom_Subtotalizar(core::TPerguntas& pPerguntas, const TFecharVendaCupomDesconto& pDesconto, bool pItensRegistrados)
{
    const Currency valor = DescontoDoCupomCalcular(pDesconto);
    const std::string tipo = DescontoOuAcrescimo(pDesconto);
    while (fiscal::Ecf_StatusPapel() != 1)
        if (!TentarNovamente(pPerguntas, ""))
            return false;
    if (fiscal::Ecf_SubtotalizarCupom(tipo, valor) == 1)
        return true;
    std::string texto = fiscal::Ecf_RetornoTexto(nullptr, false);
    if (!texto.empty())
        texto += "\r\n";
    if (!pItensRegistrados)
        return true;
    texto += fiscal::Ecf_StatusTexto(false, false, false);
    // A refusal that leaves no text at all passes without a question.
    if (texto.empty())
        return true;
    return TentarNovamente(pPerguntas, texto + "\r\n");
}

void RodapeLinhaAcrescentar(const std::string& pTexto, const std::string& pLinha, std::string& pResultado)
{
    // The right side is built in full before the assignment, so pTexto and pResultado may be the
    // same string, as RodapeMontar passes them.
    pResultado = pTexto.empty() ? pLinha : pTexto + fiscal::Ecf_QuebraDeLinha() + pLinha;
}

TFecharVendaCupomDesconto FecharVendaCupom_DescontoDaEstacao()
{
    TFecharVendaCupomDesconto d;
    d.TrocaNoDesconto = shell::vCfg_TROCANODESCONTO;
    d.TrnCentreConsultada = farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false);
    return d;
}

TFecharVendaCupomRodape FecharVendaCupom_RodapeDaEstacao()
{
    TFecharVendaCupomRodape r;
    r.EcfAtivo = fiscal::vEcf_Ativo;
    r.Md5 = fiscal::Md5_TodosExe;
    r.PafEcfHomologado = vendas::Ganchos_PafEcfHomologado();
    const int loja = shell::Loja_Indice(shell::vCfg_LOJA);
    // Index 0 and indexes past the end leave ObsEcf empty, and the footer then falls back to
    // MsgIf.
    if (loja > 0 && size_t(loja) < shell::vLoja01_ObsEcf.size())
        r.ObsEcf = shell::vLoja01_ObsEcf[size_t(loja)];
    r.MsgIf = shell::vCfg_MSG_IF;
    r.SoftwareHouse = fiscal::SoftwareHouse_RazaoSocial();
    r.Telefone = fiscal::SoftwareHouse_Telefone();
    r.Colunas = fiscal::NFCePrint_Colunas(nullptr, 48);
    return r;
}

std::string RodapeMontar(const TFecharVendaCupomRodape& p)
{
    std::string r;
    const auto linha = [&r](const std::string& pLinha) { RodapeLinhaAcrescentar(r, pLinha, r); };
    if (!p.EcfAtivo)
        linha("MD5:" + p.Md5 + " ");
    if (p.PafEcfHomologado) {
        linha("PV" + p.Pedido);
        linha("Vendedor: " + p.Vendedor);
    } else {
        // The cut counts the label: "Vendedor: " takes 10 of the 32 characters, leaving 22 for the
        // name.
        linha("PV" + p.Pedido + "    " + core::TextoCopia("Vendedor: " + p.Vendedor, 1, 32));
    }
    // Added even when empty, which leaves a blank line in the footer.
    linha(p.OlhoNoImposto);
    if (!p.ObsEcf.empty())
        linha(p.ObsEcf);
    else if (!p.MsgIf.empty())
        linha(p.MsgIf);
    if (!p.PafEcfHomologado)
        linha(core::CentralizaTexto(p.SoftwareHouse + "   " + "Fone: " + p.Telefone, p.Colunas));
    return r;
}

bool FecharVendaCupom_Pagar(core::TPerguntas& pPerguntas, const TFecharVendaCupomPagamento& p)
{
    for (;;) {
        const int codigo = fiscal::Ecf_StatusPapel();
        const std::string texto = TextosDaImpressora();
        // Both conditions are needed: code 1 with a pending text still asks, and so does another
        // code without any text. Yes reads the printer afresh.
        if (codigo == 1 && texto.empty())
            break;
        if (!TentarNovamente(pPerguntas, texto))
            return false;
    }
    std::string texto;
    fiscal::Ecf_EfetuarPagamento(p.Forma, p.Valor);
    texto = TextoDoComando();
    if (p.Ultimo) {
        // An empty texto is the gate for this step and the next, so a text left by the payment
        // keeps both "TROCA" and the closing from being sent.
        if (texto.empty() && !p.TrocaNoDesconto && p.TrocaValor > Currency()) {
            fiscal::Ecf_EfetuarPagamento("TROCA", p.TrocaValor);
            texto = TextoDoComando();
        }
        if (texto.empty()) {
            fiscal::Ecf_FecharCupom(p.Rodape);
            texto = TextoDoComando();
        }
    }
    return texto.empty() || TentarNovamente(pPerguntas, texto);
}

} // namespace fechamento
