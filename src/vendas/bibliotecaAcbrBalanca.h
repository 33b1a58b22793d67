// bibliotecaAcbrBalanca.h - the station's scale: the component set up from the station settings, one
// reading, the reason of a failed one, and whether a product is sold by weight.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dispositivos/Balanca.h"
#include <memory>
#include <string>

class TForm;

namespace vendas {

// The last weight read (0 before a reading) and the reason of the last failed reading; both cleared at the
// start of every activation and reading.
extern double vBalancaPeso;
extern std::string vBalancaMsgErro;

// The model of the setting BalancaModelo: 1 to 10 in the settings' order; any other value balNenhum.
TACBrBALModelo Balanca_Modelo(int pModelo);
// The text of a failed reading by its status code (the whole-number part of the reading).
std::string Balanca_MsgErro(double pUltimoPesoLido);

// Deactivates an active component, then sets model, port settings and monitoring from the station settings.
void Balanca_Configurar(TACBrBAL& pBalanca);
// Clears the unit state, configures and activates (opens the port); the component's EBalanca passes to the
// caller. True.
bool Balanca_Ativar(TForm* pForm, TACBrBAL& pBalanca);
// Clears the unit state and reads with the station's time-out; true for a weight above 0 (in vBalancaPeso),
// otherwise the reason in vBalancaMsgErro.
bool Balanca_LerPeso(TForm* pForm, TACBrBAL& pBalanca);
void Balanca_Desativar(TForm* pForm, TACBrBAL& pBalanca);

// Whether the product is sold by weight (VenderPorPeso "S"), read on a new query of the main connection made
// into pQuery; a code not found is not. False without the main data module.
bool Prod01_VenderPorPeso(std::unique_ptr<TIBCQuery>& pQuery, const std::string& pCodProd);

} // namespace vendas
