// uDmEcf.h - fiscal-printer sequences and coupon cancellation; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

class TDmEcf : public TDataModule {
public:
    explicit TDmEcf(TComponent* AOwner);
    ~TDmEcf() override;

    // Cancels the last fiscal coupon in the printer and, when it belongs to an order of the day, marks its fiscal
    // document row and the order cancelled, committing pTransacao with retention; false on failure (the
    // printer's texts shown with pMostrarErros, nothing written). A coupon of no order is only cancelled.
    bool DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                         TIBCTransaction& pTransacao);

    // The statements of an order's cancellation on pQuery's transaction, stopping at the first that fails; no
    // commit. The order's type takes its cancelled form ("B" -> "W", "1", "E", "Z" -> "Z", "5" -> "Y"; a grouped
    // "H" turns its member orders into "Z"), and its history copy is stamped with the user, the business date,
    // the time, the type before and pMotivo. Any other type: the error and a silent abort.
    bool DbPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                    const std::string& pMotivo);
    // The order's fiscal-printer document rows marked cancelled by the user, then DbPedi01_CancelarRegistros.
    bool DbAcEcfPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                         const std::string& pMotivo);
};

extern TDmEcf* DmEcf;

} // namespace fiscal
