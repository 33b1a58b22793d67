// uFecharVendaAutorizacao.cpp
#include "fechamento/uFecharVendaAutorizacao.h"
#include "core/bibliotecaForms.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"

namespace fechamento {

TFecharVendaAutorizador FecharVenda_Autorizador(TForm* pTela, const std::function<void(bool)>& pEsperando)
{
    using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    // The authorising user is read from the prompt once it granted.
    const auto perguntar = [pEsperando](const std::function<bool()>& pPedir, std::string& pUsuario) {
        if (pEsperando)
            pEsperando(true);
        const bool ok = pPedir();
        if (pEsperando)
            pEsperando(false);
        if (ok && shell::frmCadastroDeSenhaDeNivelPersonalizado)
            pUsuario = shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario;
        return ok;
    };
    TFecharVendaAutorizador a;
    a.VerificaAcesso = [pTela, perguntar](const std::string& pDireito, const std::string& pTexto,
                                          std::string& pUsuario) {
        return perguntar(
            [&] { return TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(pTela, pDireito, pTexto, true); },
            pUsuario);
    };
    a.VerificaGerente = [pTela, perguntar](const std::string& pTexto, std::string& pUsuario) {
        return perguntar([&] { return TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaGerente(pTela, pTexto); },
                         pUsuario);
    };
    a.LimiteDoUsuario = [](const std::string& pUsuario, Currency pBase) {
        if (!shell::DMMaster)
            return Currency();
        const int codigo = pUsuario.empty() ? shell::vCodUsr : StrToIntDef(pUsuario, 0);
        return shell::Usuario_DescVendaValor(shell::DMMaster->Consulta, codigo, pBase);
    };
    a.SenhaNivel2 = [pTela, pEsperando] {
        if (pEsperando)
            pEsperando(true);
        const bool ok = core::Form_MostrarModalELiberar<shell::TfrmSenhaNivel2>(
                            shell::frmSenhaNivel2, pTela, core::TModalComo::SobreChamador) != mrCancel;
        if (pEsperando)
            pEsperando(false);
        return ok;
    };
    return a;
}

} // namespace fechamento
