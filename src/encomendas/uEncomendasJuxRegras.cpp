// uEncomendasJuxRegras.cpp
#include "encomendas/uEncomendasJuxRegras.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"

namespace encomendas {

// Decides, from values handed in, what the orders screen shows and does: its title, the inputs of
// the closing, the effect of the closing's result, the column width, the field colours and the Esc
// key. The functions keep no state between calls and do not call one another. For an unknown kind
// this one leaves pNome as it was.
bool EncomendasJux_TelaNome(const std::string& pTipoTela, std::string& pNome)
{
    if (pTipoTela == shell::TipoTela_Encomenda)
        pNome = "Pré-venda";
    else if (pTipoTela == shell::TipoTela_LocacaoReserva)
        pNome = "Locação";
    else
        return false;
    return true;
}

TFecharEncomendasJuxEntrada EncomendasJux_FechamentoEntrada(const TEncomendasJuxOrigem& o, bool pBalanca,
                                                             bool pRestaurante)
{
    const bool comanda = pBalanca || pRestaurante;
    TFecharEncomendasJuxEntrada e;
    e.pForm_TipoTela = o.pForm_TipoTela;
    e.vFrmWebPedirAutorizacao = o.vFrmWebPedirAutorizacao;
    e.vCodUsuario_Desconto = o.vCodUsr_DescNoItem;
    e.vUnificarPedido = o.vUnificarPedido;
    // "-" stands in for an empty order number only on a scale station or in a restaurant;
    // elsewhere the empty number is passed on.
    e.vPedido = comanda && o.vAbertoPedido.empty() ? "-" : o.vAbertoPedido;
    e.vNumNota = comanda ? o.vComanda : "";
    // The restaurant flag wins when both are set: the seller then comes from the screen, while
    // customer and condition are still the fixed ones.
    if (pBalanca && !pRestaurante) {
        e.vVendedor = "0001";
        e.vVend01Nome.clear();
    } else {
        e.vVendedor = o.Vendedor;
        e.vVend01Nome = o.VendedorNome;
    }
    e.vCodForn = comanda ? "000001" : o.CodClie;
    e.vClie01Nome = comanda ? "" : o.ClienteNome;
    e.vObsp1 = comanda ? "" : o.vAbertoObsp1;
    e.vCondicao = comanda ? "01" : o.vAbertoCondicao;
    e.vPedi01_Tpg = comanda ? "" : o.vAbertoTpg;
    e.vBrutoBcDesc = o.TotalDoCupomSoNormal;
    e.vBruto = o.TotalDoCupom;
    e.vDesconto = o.vAbertoDesconto;
    e.vFrete = o.vAbertoFrete;
    e.vDta_Proc = o.vAbertoDta_Proc;
    e.vDta_Producao = o.vAbertoDta_Producao;
    e.vEntr_QtDiaria = o.vAbertoEntrQtDiaria;
    e.vEntr_Km = o.vAbertoEntrKm;
    e.vEntr_Taxa_Entrega = o.vAbertoEntrTaxaEntrega;
    e.vEntr_Endereco = o.vAbertoEntrEndereco;
    e.vEntr_Contato = o.vAbertoEntrContato;
    e.vEntr_Fone = o.vAbertoEntrFone;
    e.vCliePromoId = o.vAbertoCliePromoId;
    return e;
}

TEncomendasJuxFechamentoFim EncomendasJux_FechamentoFim(int pModalResult, bool pBalanca, bool pRestaurante,
                                                        bool pVeioDeOutraTela)
{
    TEncomendasJuxFechamentoFim f;
    // f still has its defaults here, so the screen is neither reset nor closed.
    if (pModalResult == mrCancel || pModalResult == mrAbort)
        return f;
    // A closing that confirms itself still reports a save that failed with another result: the order stays.
    if ((pBalanca || pRestaurante) && pModalResult != mrOk)
        return f;
    f.Reiniciar = true;
    if (pBalanca || pRestaurante)
        f.PainelProduto = "<<<<< Pré-venda concluída >>>>>";
    f.FecharComOk = pVeioDeOutraTela;
    return f;
}

// With widths 200, 100 and 50, the first being the description, and a list of 375, the gap of 25
// is closed by two steps of 10 and five of 1, giving 225. An index outside pLarguras throws from
// at().
int EncomendasJux_LarguraDescricao(const std::vector<int>& pLarguras, int pDescricao, int pLista)
{
    int soma = 0;
    for (int l : pLarguras)
        soma += l;
    int descricao = pLarguras.at(size_t(pDescricao));
    while (soma != pLista) {
        const int falta = pLista - soma;
        // Only narrowing has a floor. A description of 155 with 30 too many drops to 145 and
        // stops, and the columns stay wider than the list.
        if (falta < 0 && descricao <= 150)
            break;
        // A step of 10 is taken only for a gap above 10, so it cannot jump past the target and
        // make the loop swing around it.
        const int passo = (falta > 10 || falta < -10) ? 10 : 1;
        const int d = falta > 0 ? passo : -passo;
        descricao += d;
        soma += d;
    }
    return descricao;
}

bool EncomendasJux_TrocaPermitida(bool pTelaSimplificada, bool pDevolucaoDeCliente)
{
    return !pTelaSimplificada && !pDevolucaoDeCliente;
}

void EncomendasJux_ModoCores(TEncomendasJuxModo pModo, TColor pCorNormal, TColor pFonteNormal, TColor& pCor,
                             TColor& pFonte)
{
    switch (pModo) {
    case TEncomendasJuxModo::Troca:
        // TColor keeps red in the lowest byte, hence the reversed order against the web notation.
        pCor = 0x00FFFF;  // #FFFF00
        pFonte = clRed;
        break;
    case TEncomendasJuxModo::Brinde:
        pCor = 0x00FF80;  // #80FF00
        pFonte = clBlack;
        break;
    default:
        pCor = pCorNormal;
        pFonte = pFonteNormal;
    }
}

bool EncomendasJux_EscDescarta(bool pEscPdv, int pItens, const std::function<bool()>& pConfirmar)
{
    if (!pEscPdv)
        return false;
    // An empty list never reaches the question; with items, an unset pConfirmar counts as a no.
    return pItens == 0 || (pConfirmar && pConfirmar());
}

} // namespace encomendas
