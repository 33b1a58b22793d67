// uFecharVendaClienteTela.cpp
#include "fechamento/uFecharVendaClienteTela.h"
#include "fechamento/uFecharVendaCamposTela.h"

namespace fechamento {

// Carries a customer from the typed code or the search into the closing's fields and state. Both
// ways in meet in edCodClieExit, which asks the screen's entry point for the lookup;
// ClienteResolver shows a refusal or an acceptance and passes an accepted customer to
// Cliente_Carregar. Controls, state, entry points and questions are held by reference and must
// outlive the object.
TFecharVendaClienteTela::TFecharVendaClienteTela(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado,
                                                 TFecharVendaEntradasDaTela& pTela, TFecharVendaValoresTela pValores,
                                                 TFecharVendaClienteGanchos pGanchos, core::TPerguntas& pPerguntas,
                                                 bool pAbrindo)
    : c(pControles), s(pEstado), t(pTela), v(std::move(pValores)), g(std::move(pGanchos)), m_perguntas(pPerguntas),
      m_abrindo(pAbrindo)
{
}

bool TFecharVendaClienteTela::ClienteResolver(bool pDaTelaDeVendas)
{
    // The whole form waits while the customer is looked up (and registered); the keyboard is given back to the
    // field that had it, or to the customer field when the customer was refused.
    TFecharVendaClienteEspera espera(c, g.Habilitar, g.Foco());
    const std::optional<TFecharVendaClienteResposta> resp = FecharVenda_ClienteProcurar(c, s);
    // No answer is not a refusal: nothing is shown or cleared here, and the keyboard target stays
    // the one taken at the start.
    if (!resp)
        return false;
    TWinControl* const focoRecusado = !m_abrindo && !pDaTelaDeVendas ? c.edCodClie : espera.Foco;
    if (resp->Resultado != TFecharVendaClienteResposta::Aceito) {
        v.Cliente_Limpar(FecharVenda_ClienteRecusadoMostrar(c, s, *resp));
        if (resp->Aviso && !m_abrindo) {
            g.Frente();
            m_perguntas.Informacao(resp->Aviso.Texto, resp->Aviso.Caixa);
        }
        if (!m_abrindo && Cliente_CadastroResumidoAbrir(*resp, c.edCodClie->Text()))
            g.Cadastrar(resp->MensagemCadastro);
        espera.Foco = focoRecusado;
        return false;
    }
    FecharVenda_ClienteAceitoMostrar(c, s, *resp);
    if (!Cliente_Carregar(resp->Cliente))
        return false;
    // Checked after the customer was taken, so a failed address does not undo the taking; the
    // false makes edCodClieExit skip campaigns, credits and the CRM bonus.
    if (resp->ConferirEndereco && !m_abrindo && !g.EnderecoConferir(resp->Cliente)) {
        espera.Foco = focoRecusado;
        return false;
    }
    return true;
}

bool TFecharVendaClienteTela::Cliente_Carregar(const TFecharVendaCliente& pCliente)
{
    s.vCrediarioPodeVender = false;
    // Clearing must come before the new customer is put in, or it would wipe what was just taken.
    v.Cliente_Limpar(false);
    FecharVenda_ClienteTomarMostrar(c, s, pCliente);
    return true;
}

void TFecharVendaClienteTela::edCodClieExit(TObject* pSender, bool pDaTelaDeVendas)
{
    // The lookup disables the screen, so an exit raised meanwhile ends here instead of starting a
    // second lookup inside the first.
    if (!g.Habilitada() || !c.Btn_CadastroCliente->Enabled())
        return;
    const TClienteCodigoSaida saida = Cliente_CodigoSaida(c.edCodClie->Text(), s.vEdtCodClieOld, c.edCliente->Text());
    if (saida.Vazio)
        v.Cliente_Limpar(false);
    if (saida.Novo) {
        c.cbPrimeiraCompra->Checked(false);
        v.VlConcedido_Limpar(true);
        v.CreditoTroca_Limpar(true);
    }
    // Tabbing through an unchanged code whose name is shown stops here too, so the CRM bonus is
    // not called again.
    if (!saida.Procurar || !t.ClienteResolver(pSender))
        return;
    // With Clie01_ConfInf the customer registration would open here to confirm the data: that screen comes with
    // the second half of the closing.
    if (!pDaTelaDeVendas && Cliente_CampanhaOferecer(c.edCodClie->Text(), c.edCliente->Text())) {
        s.vCliePromoCampanhaId = -1;
        s.vCliePromoCampanhaDesc = {};
        int id = -1;
        Currency desconto;
        g.CampanhaEscolher(id, desconto);
        // Zero is a valid id, but a campaign without a discount is not applied: id 7 with 0,00 is
        // passed over.
        if (id >= 0 && desconto > Currency())
            FecharVenda_CampanhaAplicar(c, s, t, id, desconto);
        v.VlConcedido_Carregar();
        v.CreditoTroca_Carregar();
    }
    g.CrmBonusAutoChamar();
}

void TFecharVendaClienteTela::btnPesquisarClick()
{
    if (!c.btnPesquisar->Enabled())
        return;
    // Lives until the method returns, so it also covers the lookup run by edCodClieExit, not just
    // the search.
    TBotaoOcupado ocupado(c.btnPesquisar);
    std::string codigo, nome;
    const bool escolheu = g.Pesquisar(codigo, nome);
    if (escolheu) {
        FecharVenda_ClienteEscolhidoMostrar(c, s, codigo, nome);
        edCodClieExit(c.btnPesquisar, false);
    }
    if (!escolheu || !c.edCodClie->Focused())
        g.Focar(c.edCodClie, true);
}

} // namespace fechamento
