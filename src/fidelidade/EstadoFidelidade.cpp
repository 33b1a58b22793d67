// The loyalty subsystem's state: its forms and whether the messaging service is
// on.
#include "fidelidade/WebServ.CrmBonus.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmWhatsAppFreePhp_Teste.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "plataforma/sistema/EstadoRegistrado.h"

namespace fidelidade {

ESTADO_REGISTRAR("fidelidade: residentes", FrmCadCirculacaoClientes,
                 frmCadastroDeClientesFidelidade, FrmSelVendas_Pontuacao,
                 frmVendasFidelidade, FrmWhatsAppFreePhp_Teste);

ESTADO_REGISTRAR("fidelidade: valores", vWhatsAppAtivo, vWhatsAppMsgAvaliacao,
                 vWhatsAppGerentesFones, vMobileAvaliador_Ativar,
                 vMobileAvaliador_Local, vMobileAvaliador_Porta);

ESTADO_REGISTRAR("fidelidade: telas", vCrmBonusTelas, vWhatsAppAbrirTeste);

} // namespace fidelidade
