// uFrmAutoEscolaMarcarAula_AgendaProvisoria.cpp - the lower half's entry points until the agenda lands.
#include "encomendas/uFrmAutoEscolaMarcarAula.h"

namespace encomendas {

void TFrmAutoEscolaMarcarAula::AgendaCriar() {}
bool TFrmAutoEscolaMarcarAula::CarregarInstrutores() { return true; }
void TFrmAutoEscolaMarcarAula::FiltrarInstrutores() {}
void TFrmAutoEscolaMarcarAula::AutoEscolaImprimirAluno() {}
void TFrmAutoEscolaMarcarAula::AutoEscolaImprimirHorarioDia() {}

} // namespace encomendas
