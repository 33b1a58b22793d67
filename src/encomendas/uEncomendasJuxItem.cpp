// uEncomendasJuxItem.cpp
#include "encomendas/uEncomendasJuxItem.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"

namespace encomendas {

// The shorter codes carry a trailing blank, so each entry is three characters long.
bool EncomendaItem_DescricaoComRefe()
{
    return shell::Empresa_PerfilEntre({"KZQ", "WJQ", "ZK ", "8Q ", "WGX"});
}

std::string EncomendaItem_Ambiente(bool pBrinde, const std::string& pAmbiente)
{
    if (!pBrinde)
        return pAmbiente;
    // Trim only decides whether the ambient counts as blank; the text is joined as it came, so "
    // Sala" gives "BRINDE |  Sala".
    return Trim(pAmbiente).empty() ? std::string("BRINDE") : "BRINDE | " + pAmbiente;
}

vendas::TCupomLinha EncomendaItem_Linha(const vendas::TCupomEntrada& e, const TEncomendaItemLinhaRegras& r)
{
    vendas::TCupomLinha l =
        vendas::CupomEntrada_Linha(e, r.UnTexto, r.DescricaoComRefe, EncomendaItem_Ambiente(r.Brinde, r.Ambiente));
    // Marked by the product's promotion price itself, whatever the item is sold at; a reservation shows none.
    l.Pro = !r.Reserva && e.Promocao > Currency() ? "X" : "";
    // Set after the line is built, so whatever CupomEntrada_Linha put in these two fields does not
    // survive.
    l.ConvQt = 0;
    l.VlBonusPorProd01 = Currency();
    return l;
}

std::string EncomendaItem_Painel(const std::string& pDescricao, Currency pQtdade, Currency pPreco, Currency pVenda,
                                 Currency pPromocao)
{
    std::string t = core::TextoCopia(pDescricao, 1, 35) + "  " + core::FormataMoeda(pPreco);
    // For example quantity 2, price 8.00, promotion 8.00 and sale 10.00 adds the normal price of
    // 10.00; quantity -1 shows the price alone.
    if (pQtdade > Currency() && pPreco == pPromocao)
        t += "   Preço normal :" + core::FormataMoeda(pVenda);
    return t;
}

vendas::TMovi01Item EncomendaItem_Espelho(const vendas::TCupomEntrada& e, const std::string& pDescricao)
{
    vendas::TMovi01Item m;
    m.CodProd = e.Codigo.substr(0, 5);
    // The item code is split by position: "00123001" gives product "00123" and grade "001". The
    // size test comes first because substr throws when its start lies beyond the end, as with a
    // four-character code.
    m.Numero = e.Codigo.size() > 5 ? e.Codigo.substr(5, 3) : std::string();
    m.Descr = pDescricao;
    m.Refe = e.Refe;
    m.PromoId = e.PromoId;
    m.Preco = e.Preco;
    m.Custo = e.Custo;
    m.Venda = e.Venda;
    m.DescProdMax = Currency::DeDouble(e.DescProdMax);
    m.Promocao = e.Promocao;
    m.Qtdade = e.Qtdade;
    m.CodArtigo = e.CodArtigo;
    return m;
}

} // namespace encomendas
