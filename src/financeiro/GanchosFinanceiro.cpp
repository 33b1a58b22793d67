/*
 * Defines the day-closing hook, empty until set, and connects the services' hook to
 * GravaArquivoCedenteWS.
 */
#include "financeiro/GanchosFinanceiro.h"
#include "financeiro/uDmACBrBoleto.h"
#include "shell/uDMMaster.h"

namespace financeiro {

std::function<void(TForm*)> FechaValores_EPharmaFechamentoDoDia;

void Ganchos_Ligar()
{
    shell::DMMaster_GravaArquivoCedenteWS = GravaArquivoCedenteWS;
}

} // namespace financeiro
