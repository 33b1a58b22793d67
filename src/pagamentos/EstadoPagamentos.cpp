// The payments subsystem's state: its forms and TEF host, the hooks the closing screens and the program set, and
// the card client of the station with its session (key, CNPJ, till, multi-card run).
#include "plataforma/sistema/EstadoRegistrado.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmConsultaCheque.h"
#include "pagamentos/uFrmFininvest.h"
#include "pagamentos/uFrmFuncoesTEF.h"
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "pagamentos/uFrmVendas_MercadoPago.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "pagamentos/ufrmMensagemTEF.h"

namespace pagamentos {

ESTADO_REGISTRAR("pagamentos: residentes", FBibliotecaACBrTEFD, frmConsultaCheque, frmFininvest, FrmFuncoesTEF,
    FrmFuncoesTEF_Msg, FrmVendas_MercadoPago, FrmVendas_PIX, FrmVendas_PixAuto, frmMensagemTEF);

ESTADO_REGISTRAR("pagamentos: ganchos", ACBrTEFDGanchos, TefGanchos, PixGanchos);

ESTADO_REGISTRAR("pagamentos: cartao", vCapptaChave, vCapptaCnpj, vCapptaPdv, vCapptaMultiCartoesIniciado,
    vCapptaQtMaxCartoes);

// The client is owned: one made during a test is let go at its end (one it replaced is gone already).
ESTADO_FRACO(vCapptaCliente)
ESTADO_REGISTRAR_GUARDA("pagamentos: cliente de cartao", "vCapptaCliente", []() -> std::function<void()> {
    if (!&vCapptaCliente || vCapptaCliente)
        return {};
    return [] { vCapptaCliente.reset(); };
});

} // namespace pagamentos
