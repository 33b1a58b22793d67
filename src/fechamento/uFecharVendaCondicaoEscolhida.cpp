// uFecharVendaCondicaoEscolhida.cpp
#include "fechamento/uFecharVendaCondicaoEscolhida.h"

namespace fechamento {

// Copies the choice's condition into the screen's own variables through the references in g,
// shifting fInt's days 1 to 16 into Dias 0 to 15.
void Condicao_Guardar(const TCondicaoEscolha& pEscolha, const TCondicaoGuardada& g)
{
    const cadastros::TCond01& c = pEscolha.Cond;
    g.Cond = c;
    g.DescontoMaximo = pEscolha.DescontoMaximo;
    g.Percentual = pEscolha.Percentual;
    g.Pagto = c.fPagto;
    for (size_t i = 0; i < g.Dias.size(); ++i)
        g.Dias[i] = c.fInt[i + 1];
    g.CodigoAnterior = c.fCondicao;
}

} // namespace fechamento
