// uDmEcf.h - fiscal-printer sequences and coupon cancellation; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

// The reason dialog of a cancellation offers its Cancel button; the sales screen turns it off while it hands a sale
// to the closing screens.
extern bool vMotivoCancelamento_PermitirCancelar;

// The cancellation under way: (no COO, order) while the order is being cancelled, (COO, order) while that coupon
// is being cancelled on the printer; empty when nothing is pending. Kept in memory until the PAF-ECF registration
// file keeps it.
extern std::string vCancelarPedi01Coo, vCancelarPedi01Pedido;
extern int vCancelarPedi01Cod_Usr;
void Cancelamento_PendenciaGravar(const std::string& pCoo, const std::string& pPedido, int pUsuario);

class TDmEcf : public TDataModule {
public:
    explicit TDmEcf(TComponent* AOwner);
    ~TDmEcf() override;

    // Cancels the last fiscal coupon in the printer and, when it belongs to an order of the day, marks its fiscal
    // document row and the order cancelled, committing pTransacao with retention; false on failure (the
    // printer's texts shown with pMostrarErros, nothing written). A coupon of no order is only cancelled.
    bool DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                         TIBCTransaction& pTransacao);

    // Cancels a whole sale: its fiscal-printer coupon when it is still the printer's last one (the database alone
    // otherwise), the order and its rows in their cancelled forms, committing pTransacao with retention. An empty
    // reason is "CANCELADO PELO TEF". False, with the message shown, for an order that is not given or not found,
    // a printer that refused, or a statement that failed (rolled back).
    bool DbPedi01_CancelarVendaTotal(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErro, int pUsuario,
                                     const std::string& pObsp3, const std::string& pMotivo,
                                     const std::string& pPedido, TIBCTransaction& pTransacao);
    // Finishes a cancellation left pending ("A venda "<order>" será cancelada!"); true when nothing was pending
    // or it was finished.
    bool DbEcfPedi01_CancelarPendencia(TForm* pForm, TIBCQuery& pQuery, TIBCTransaction& pTransacao);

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
