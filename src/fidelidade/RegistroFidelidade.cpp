// RegistroFidelidade.cpp
#include "fidelidade/RegistroFidelidade.h"
#include "core/bibliotecaForms.h"
#include "core/uBibliotecaImagens.h"
#include "fidelidade/WebServ.CrmBonus.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmWhatsAppFreePhp_Teste.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/windows/Registro.h"
#include <memory>
#include "shell/uRegistro.h"

namespace fidelidade {

// The CRM bonus exchange's screens: the masked PIN box, and the campaign screen over the screen that asked
// (the active one), which gets its focus back when it closes.
TCrmBonusTelas vCrmBonusTelas{
    [](std::string &pPin) {
      std::unique_ptr<TCaixaDeEntrada> caixa(
          NovoForm<TCaixaDeEntrada>(nullptr, "PIN", "Entre com o PIN:", ""));
      caixa->edtValor->PasswordChar('*');
      if (caixa->ShowModal() != mrOk)
        return false;
      pPin = caixa->edtValor->Text();
      return true;
    },
    [](const TWsCrmBonusResp_CampanhaDisponivel &pResp, int &pCampanhaId) {
      std::unique_ptr<TFrmVendas_CrmBonus> tela(
          new TFrmVendas_CrmBonus(nullptr));
      if (!tela->AbrirCampanhaDisponivel(Screen ? Screen->ActiveForm() : nullptr,
                                         pResp))
        return false;
      pCampanhaId = tela->CampanhaEscolhida();
      return true;
    }};

std::function<void()> vWhatsAppAbrirTeste = &TFrmWhatsAppFreePhp_Teste::AbrirDoPainel;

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
                     WhatsApp_Iniciar(dono, core::BibliotecaImagens
                                                ? core::BibliotecaImagens->ImageDinamico(
                                                      core::TDovrNameImagem::WhatsApp)
                                                : nullptr);
                     return true;
                   }});
  r.Verificacao("WhatsApp_Ativo", [](TForm *) { return vWhatsAppAtivo; });
  r.Acao("WhatsApp_Finalizar", [](TForm *) { WhatsApp_Finalizar(); });

  // The fiscal subsystem's notices of a cancelled sale.
  fiscal::vFiscalGanchos.WhatsAppAtivo = [] { return vWhatsAppAtivo; };
  fiscal::vFiscalGanchos.WhatsAppCabecalho = &WhatsApp_Cabecalho;
  fiscal::vFiscalGanchos.WhatsAppGerentesFones = [] {
    return vWhatsAppGerentesFones;
  };
  fiscal::vFiscalGanchos.WhatsAppEnviarMensagem =
      [](TForm *, const std::string &pTelefone, const std::string &pTexto) {
        return WhatsApp_EnviarMensagem(pTelefone, pTexto);
      };
}

} // namespace fidelidade
