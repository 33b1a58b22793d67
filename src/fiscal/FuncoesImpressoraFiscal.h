// FuncoesImpressoraFiscal.h - the fiscal-printer routines the start-up asks of the station's printer. Until the
// printer layer drives a device, no coupon is open, no report needs closing and the printer reports no fault.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

// A fiscal coupon is open in the printer.
bool Ecf_CupomFiscalAberto(TForm* pForm);
// Closes an open report or linked receipt.
void Ecf_FecharRelatorio();
// The printer's status; 1 is OK. The status bits are then available to Ecf_StatusTexto.
int Ecf_StatusPapel();
// The text of the last command's return code; empty when there is nothing to report.
void Ecf_RetornoTexto(TForm* pForm, int pCodigo, std::string& pTexto);
// The texts of the status bits that are set; empty when none.
void Ecf_StatusTexto(std::string& pTexto);

// Before the cash-desk functions: the station may go on. A station without fiscal printer may; on one with a
// printer it must answer without a fault. pReservado: the main form passes false.
bool Ecf_Verificar(TForm* pForm, bool pMostrarMsg, bool pReservado);
// The Z reduction of the business day was already issued; with pMostrarMsg the box saying so. Never on a
// station without fiscal printer; the printer layer does not keep the reductions yet, so never on one with it.
bool Ecf_ReducaoZJaEmitida(TForm* pForm, bool pMostrarMsg);

} // namespace fiscal
