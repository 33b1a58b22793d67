// RegistroFidelidade.cpp
#include "fidelidade/RegistroFidelidade.h"
#include "core/bibliotecaForms.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/windows/Registro.h"
#include "shell/uRegistro.h"

namespace fidelidade {

void Registrar() {
  using core::TModalComo;
  shell::TRegistro &r = shell::Registro();
  r.Acao("MenuFidelidade", [](TForm *dono) {
    core::Form_MostrarModalELiberar(frmVendasFidelidade, dono,
                                    TModalComo::SobreChamador);
  });
  r.Acao("CadastrodeCartoFidelidade1", [](TForm *dono) {
    core::Form_MostrarModalELiberar(frmCadastroDeClientesFidelidade, dono,
                                    TModalComo::Proprio);
  });
  r.Acao("Menu_RelatorioDePontuacaoDeCliente", [](TForm *dono) {
    core::Form_MostrarModalELiberar(FrmSelVendas_Pontuacao, dono,
                                    TModalComo::SobreChamador);
  });
  r.Acao("MenuCadastroDeCirculaoDeClientes", [](TForm *dono) {
    core::Form_MostrarModalELiberar(FrmCadCirculacaoClientes, dono,
                                    TModalComo::Proprio);
  });

  r.PassoDeInicio({"WhatsApp", {}, "", {}, [](TForm *dono) {
                     vWhatsAppAtivo =
                         Registro_EstacaoTexto("WhatsApp_Ativo", "0") == "1";
                     vWhatsAppGerentesFones = WhatsApp_GerentesSeparar(
                         Registro_EstacaoTexto("WhatsApp_Gerentes", ""));
                     MobileAvaliador_ConfigCarregar();
                     WhatsApp_Iniciar(dono);
                     return true;
                   }});
  r.Verificacao("WhatsApp_Ativo", [](TForm *) { return vWhatsAppAtivo; });
  r.Acao("WhatsApp_Finalizar", [](TForm *dono) { WhatsApp_Finalizar(dono); });

  // The fiscal subsystem's notices of a cancelled sale.
  fiscal::vFiscalGanchos.WhatsAppAtivo = [] { return vWhatsAppAtivo; };
  fiscal::vFiscalGanchos.WhatsAppCabecalho = &WhatsApp_Cabecalho;
  fiscal::vFiscalGanchos.WhatsAppGerentesFones = [] {
    return vWhatsAppGerentesFones;
  };
  fiscal::vFiscalGanchos.WhatsAppEnviarMensagem = &WhatsApp_EnviarMensagem;
}

} // namespace fidelidade
