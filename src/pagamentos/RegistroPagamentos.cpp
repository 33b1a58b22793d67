// RegistroPagamentos.cpp
#include "pagamentos/RegistroPagamentos.h"
#include "core/bibliotecaMensagens.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/uFrmFuncoesTEF.h"
#include "pagamentos/uFrmConsultaCheque.h"
#include "pagamentos/uFrmFininvest.h"
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/ufrmMensagemTEF.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uRegistro.h"

namespace pagamentos {

void Registrar()
{
    shell::TRegistro& r = shell::Registro();
    TefGanchos().MensagemTEF_Exibir = MensagemTEF_Exibir;
    TefGanchos().ObtemDadoPinPadDiretoEx = [](int pTipo, const std::string& pChave, const std::string& pId,
                                              std::string& pDado) {
        return FBibliotecaACBrTEFD && FBibliotecaACBrTEFD->Componente().ObtemDadoPinPadDiretoEx(pTipo, pChave, pId, pDado);
    };
    r.Residente("FrmFuncoesTEF_Msg", [] { Application->CreateForm(FrmFuncoesTEF_Msg); });
    r.Acao("Administrativa1", [](TForm* dono) { Tef_MenuAdministrativo(dono); });
    r.Acao("ConsultaCheque1", [](TForm* dono) { TfrmConsultaCheque::Abrir(dono); });
    r.Acao("Fininvest1", [](TForm* dono) { TfrmFininvest::Abrir(dono); });
    r.Acao("TEFD_Destruir", [](TForm*) { TFBibliotecaACBrTEFD::Destruir(); });

    r.PassoDeInicio({"TEFD", {}, "", {}, [](TForm* dono) {
                         TFBibliotecaACBrTEFD::Criar(dono);
                         return true;
                     }});
    r.PassoDeInicio({"NSU do TEF", "Carregando ...", "", {}, [](TForm*) {
                         Tef_NsuArquivoConferir();
                         return true;
                     }});
    // The API TEF of a file-exchange station: a failure to reach it is told and the program goes on.
    r.PassoDeInicio({"TEF por API", {}, "", [] { return shell::vCfg_TIPO_TEF == 0 && shell::Loja_TefApiCappta(); },
                     [](TForm* dono) {
                         try {
                             if (!Cappta_Iniciar())
                                 core::Msg_InformacaoForm(dono, "Não foi possível acessar a integração com o TEF!",
                                                          core::cCaixaPadrao);
                         } catch (...) {
                         }
                         return true;
                     }});
}

} // namespace pagamentos
