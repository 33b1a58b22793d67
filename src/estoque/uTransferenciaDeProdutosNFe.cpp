// uTransferenciaDeProdutosNFe.cpp
#include "estoque/uTransferenciaDeProdutosNFe.h"
#include "nfe/uEmissaoDeNotas.h"
#include "nfe/uMovi01Calc.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"

namespace estoque {

namespace {

// Checks the items of a transfer and issues its NF-e. TransfNFe_ItensDaLista copies the screen's
// rows into plain records, and TransfNFe_ProblemasDosItens turns those into one message, where a
// field of blanks counts as not filled in. TransfNFe_Emitir runs none of these checks, nor the
// station and final value tests, so its caller must make them first.
bool Vazio(const std::string& s)
{
    return Trim(s).empty();
}

} // namespace

std::vector<TTransfNFeItem> TransfNFe_ItensDaLista(TDataSet& pLista)
{
    std::vector<TTransfNFeItem> itens;
    // A closed list gives no items, which the problem check then reports as no problem.
    if (!pLista.Active())
        return itens;
    // This moves the cursor of the list itself, not of a copy.
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        TTransfNFeItem i;
        i.CodProd = pLista.FieldByName("CODPROD").AsString();
        i.Ncm = pLista.FieldByName("LKPROD01_NCM").AsString();
        i.NcmCest = pLista.FieldByName("LKPROD01_NCMCEST").AsString();
        i.Cst = pLista.FieldByName("CST").AsString();
        i.Cfop = pLista.FieldByName("CFOP").AsString();
        // Only a NULL rate is missing; a rate of 0 counts as filled in.
        i.AliqIcmsNula = pLista.FieldByName("ALIQ_ICMS").IsNull();
        itens.push_back(std::move(i));
    }
    pLista.First();
    return itens;
}

std::string TransfNFe_ProblemasDosItens(const std::vector<TTransfNFeItem>& pItens)
{
    std::string blocos;
    bool semCest = false;
    for (const TTransfNFeItem& i : pItens) {
        std::vector<std::string> linhas;
        if (Vazio(i.Ncm))
            linhas.push_back("  * \"NCM\" não está preenchido");
        if (Vazio(i.Cst))
            linhas.push_back("  * \"Situação Tributária\" não está preenchido");
        // The CEST is not simply tested for blank: the shared check receives the item's CST with
        // it.
        if (!nfe::Movi01Calc_CestConferir(nullptr, i.Cst, i.NcmCest, false)) {
            linhas.push_back("  * \"CEST\" não está preenchido");
            semCest = true;
        }
        if (Vazio(i.Cfop))
            linhas.push_back("  * \"CFOP\" não está preenchido");
        if (i.AliqIcmsNula)
            linhas.push_back("  * \"ICMS\" não está preenchido");
        if (linhas.empty())
            continue;
        // A blank line goes between products, not before the first.
        if (!blocos.empty())
            blocos += "\r\n\r\n";
        blocos += "O produto " + i.CodProd + " está com problema(s):";
        for (const std::string& l : linhas)
            blocos += "\r\n" + l;
    }
    if (blocos.empty())
        return "";
    std::string texto = blocos + "\r\n\r\n";
    // The hint appears once, however many products lack the CEST.
    if (semCest)
        texto += " # Para cadastrar o CEST vá para o menu: \"Produtos > Cadastro de NCM\"\r\n";
    return texto + "Verifique!";
}

bool TransfNFe_LojaDaEstacao(const std::string& pLojaOrigem)
{
    // Only the parameter is trimmed; the station's store is compared as configured.
    return Trim(pLojaOrigem) == shell::vCfg_LOJA;
}

bool TransfNFe_PedeValorFinal(Currency pTotal)
{
    return shell::vPar_Venda_NFeComDescontoSimulado && pTotal > Currency();
}

bool TransfNFe_Emitir(core::TPerguntas& pPerguntas, TForm* pForm, const std::string& pPedido,
                      const std::string& pLojaOrigem, const std::string& pLojaDestino)
{
    using nfe::TfrmPedidosDeVenda_NFe_Integracao;
    // The destination is checked only after the origin passes, and both come before the number is
    // drawn, so a refused store uses up no number.
    if (!TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_LojaConferir(pLojaOrigem, true) ||
        !TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_LojaConferir(pLojaDestino, true))
        return false;
    nfe::TEmissaoDeNotas notas;
    // The number must be in notas before EmissaoDeNotas_Gravar receives it.
    notas.NovoNumero(pPedido, false);
    if (!nfe::EmissaoDeNotas_Gravar(pPerguntas, notas, pPedido, false))
        return false;
    // Reached only once the note row was written. A false from here does not undo that row.
    return TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_Gerar(pForm, pLojaOrigem, pPedido, true, false, "", true);
}

} // namespace estoque
