// uFecharVendaAutorizacao.cpp
#include "fechamento/uFecharVendaAutorizacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"

namespace fechamento {

// Builds the set of callbacks through which a closing screen asks for a discount authorisation.
// One set of prompts is shared by the whole program, and each callback looks it up when it is
// called, so a prompt set after the authoriser was built still takes effect. Prompts run between
// the two waiting notices; the limit lookup goes to the database without them.
TFecharVendaAutorizacaoTelas& FecharVenda_AutorizacaoTelas()
{
    static TFecharVendaAutorizacaoTelas telas;
    return telas;
}

TFecharVendaAutorizador FecharVenda_Autorizador(TWinControl* pSobre, const std::function<void(bool)>& pEsperando)
{
    // The waiting callback is copied here and again into each prompt, so they outlive this call;
    // pSobre stays a bare pointer and must still exist when they run.
    const auto esperando = [pEsperando](const std::function<bool()>& pPedir) {
        if (pEsperando)
            pEsperando(true);
        const bool ok = pPedir && pPedir();
        if (pEsperando)
            pEsperando(false);
        return ok;
    };
    TFecharVendaAutorizador a;
    a.VerificaAcesso = [pSobre, esperando](const std::string& pDireito, const std::string& pTexto, std::string& pUsuario) {
        const auto& telas = FecharVenda_AutorizacaoTelas();
        return esperando(
            [&] { return telas.VerificaAcesso && telas.VerificaAcesso(pSobre, pDireito, pTexto, pUsuario); });
    };
    a.VerificaGerente = [pSobre, esperando](const std::string& pTexto, std::string& pUsuario) {
        const auto& telas = FecharVenda_AutorizacaoTelas();
        return esperando([&] { return telas.VerificaGerente && telas.VerificaGerente(pSobre, pTexto, pUsuario); });
    };
    a.LimiteDoUsuario = [](const std::string& pUsuario, Currency pBase) {
        if (!shell::DMMaster)
            return Currency();
        // An empty user falls back to the session's vCodUsr; text that is not a number becomes
        // code 0 instead of raising an error.
        const int codigo = pUsuario.empty() ? shell::vCodUsr : StrToIntDef(pUsuario, 0);
        return shell::Usuario_DescVendaValor(shell::DMMaster->Consulta, codigo, pBase);
    };
    a.SenhaNivel2 = [pSobre, esperando] {
        const auto& telas = FecharVenda_AutorizacaoTelas();
        return esperando([&] { return telas.SenhaNivel2 && telas.SenhaNivel2(pSobre); });
    };
    return a;
}

} // namespace fechamento
