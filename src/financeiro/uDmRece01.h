// uDmRece01.h - receivables data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace financeiro {

// The modules of the installment complements (RECE01_CPL.MODULO).
enum TRece01Cpl_Modulo : int { rcRenegociar, rcConciliacaoOFX, rcTef, rcPix, rcLinkPagto };

// The module's name as stored: upper case without its prefix ("TEF", "CONCILIACAOOFX"); empty outside the list.
std::string Rece01Cpl_ModuloParaStr(TRece01Cpl_Modulo pModulo);
// The query of an order's complement values of one module and field (upper-cased), the newest first; an empty
// pParcela leaves the installment out. Values quoted by the core's SQL text routine.
std::string Rece01Cpl_SqlConsulta(const std::string& pPedido, const std::string& pParcela, TRece01Cpl_Modulo pModulo,
                                  const std::string& pCampo);

class TDmRece01 : public TDataModule {
public:
    explicit TDmRece01(TComponent* AOwner);
    ~TDmRece01() override;
};

extern TDmRece01* DmRece01;

} // namespace financeiro
