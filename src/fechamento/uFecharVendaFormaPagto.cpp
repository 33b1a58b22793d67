// uFecharVendaFormaPagto.cpp - the stored order's payment document changed from the closing's box.
#include "fechamento/uFecharVendaFormaPagto.h"
#include "fechamento/uFecharVendaCamposRegras.h"

namespace fechamento {

// Decides whether an order's payment document may change, has TipoDoc_Trocar write it, and turns
// the outcome into an action and a text for the screen. The checks run from the cheapest to the
// database write, and the first that stops the change returns at once.
const char* const cFormaPagtoSemAutorizacao = "Você não tem autorização pra mudar a forma de pagto!";
const char* const cFormaPagtoNaoEncontrada = "Não foi possível localizar esse documento!";

TFormaPagtoMudanca FormaPagto_Mudar(const std::string& pAtual, const std::string& pEscolhido, bool pSenhaDispensada,
                                    const std::function<bool()>& pAutorizar, TIBCConnection* pBanco,
                                    const std::string& pPedido)
{
    TFormaPagtoMudanca m;
    if (pAtual.empty() || pEscolhido == pAtual)
        return m;
    // The short circuit keeps pAutorizar from being called when the password is waived; it also
    // comes after the test for a real change, so an unchanged choice asks nobody.
    if (!pSenhaDispensada && !pAutorizar()) {
        m.Acao = TFormaPagtoMudanca::SemAutorizacao;
        m.Texto = cFormaPagtoSemAutorizacao;
        return m;
    }
    if (!pBanco) {
        m.Acao = TFormaPagtoMudanca::Indisponivel;
        return m;
    }
    const TFecharVendaTipoDocTroca t = TipoDoc_Trocar(*pBanco, pPedido, pEscolhido);
    if (t.Resultado == TFecharVendaTipoDocTroca::Gravado) {
        m.Acao = TFormaPagtoMudanca::Gravada;
    } else if (t.Resultado == TFecharVendaTipoDocTroca::NaoEncontrado) {
        m.Acao = TFormaPagtoMudanca::NaoEncontrada;
        m.Texto = cFormaPagtoNaoEncontrada;
    } else {
        // Takes in any result other than the two tested above.
        m.Acao = TFormaPagtoMudanca::Falhou;
        m.Texto = t.Erro;
    }
    return m;
}

} // namespace fechamento
