// uDialogosDaVenda.cpp - the searches and the quick registration a sale's screen opens for one answer.
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaForms.h"
#include "plataforma/sistema/SysUtils.h"
#include <functional>
#include <memory>

namespace cadastros {

bool PesquisaDeVendedoresAtivos_Escolher(TForm* pDono, shell::TVend01TipoVend pTipo, std::string& pCodigo,
                                         std::string& pNome)
{
    core::Form_CriarSeNil(frmPesquisaDeVendedoresAtivos, 3);
    if (!frmPesquisaDeVendedoresAtivos)
        return false;
    frmPesquisaDeVendedoresAtivos->setTipoVend(pTipo);
    frmPesquisaDeVendedoresAtivos->AbrirVend01("");
    if (core::MostraModal(pDono, frmPesquisaDeVendedoresAtivos, true) != mrOk || !frmPesquisaDeVendedoresAtivos ||
        frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores.IsEmpty())
        return false;
    TDataSet& v = frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores;
    pCodigo = Trim(v.FieldByName("Vendedor").AsString());
    pNome = Trim(v.FieldByName("NomeVend").AsString());
    return true;
}

bool PesquisaDeClientes_Escolher(TForm* pDono, const TPesquisaDeClientesOpcoes& pOpcoes,
                                 TPesquisaDeClientesEscolha& pEscolha)
{
    std::unique_ptr<TfrmPesquisaDeClientes> propria;
    if (pOpcoes.Propria)
        propria.reset(NovoForm<TfrmPesquisaDeClientes>(nullptr));
    else
        core::Form_CriarSeNil(frmPesquisaDeClientes, 3);
    // The kept dialog may be gone by the time the modal loop returns.
    const std::function<TfrmPesquisaDeClientes*()> dialogo = [&propria] {
        return propria ? propria.get() : frmPesquisaDeClientes;
    };
    if (!dialogo())
        return false;
    if (pOpcoes.OcultarSoAtivos)
        dialogo()->cbMostrarSoAtivos->Visible(false);
    if (pOpcoes.SoCartFidelidade)
        dialogo()->SetSoCartFidelidade(true);
    struct Chave {
        const std::function<TfrmPesquisaDeClientes*()>& dialogo;
        int anterior;
        ~Chave()
        {
            if (TfrmPesquisaDeClientes* d = dialogo())
                d->cbOpcoes->ItemIndex(anterior);
        }
    } chave{dialogo, dialogo()->cbOpcoes->ItemIndex()};
    dialogo()->cbOpcoes->ItemIndex(pcNome);
    TfrmPesquisaDeClientes* d = dialogo();
    const int r = pOpcoes.Como == core::TModalComo::Proprio
                      ? d->ShowModal()
                      : core::MostraModal(pDono, d, pOpcoes.Como == core::TModalComo::SobreChamadorSombra);
    d = dialogo();
    if (r != mrOk || !d || !d->QPesquisaCliente.Active() || d->QPesquisaCliente.IsEmpty())
        return false;
    TVirtualTable& c = d->QPesquisaCliente;
    pEscolha.Codigo = c.FieldByName("CODCLIE").AsString();
    pEscolha.Nome = c.FieldByName("NOME").AsString();
    pEscolha.Telefone = c.FieldByName("lkTele").AsString();
    pEscolha.Telefone2 = c.FieldByName("lkTele2").AsString();
    pEscolha.Telefone3 = c.FieldByName("lkTele3").AsString();
    return true;
}

bool PesquisaDeClientes_Escolher(TForm* pDono, std::string& pCodigo, std::string& pNome)
{
    TPesquisaDeClientesEscolha e;
    if (!PesquisaDeClientes_Escolher(pDono, TPesquisaDeClientesOpcoes{}, e))
        return false;
    pCodigo = e.Codigo;
    pNome = e.Nome;
    return true;
}

bool CadCliente_ResumidoConsultar(TForm* pDono, const std::string& pMensagem, const std::string& pCampo,
                                  const std::string& pArgumento, std::string& pCodigo, std::string& pNome,
                                  bool& pNovo)
{
    bool confirmado = false;
    try {
        CadCliente_ResumidoMostrar(pDono, pMensagem, pCampo, pArgumento, [] {},
                                   [&](const std::string& pCod, const std::string& pNom, bool pNov) {
                                       pCodigo = pCod;
                                       pNome = pNom;
                                       pNovo = pNov;
                                       confirmado = true;
                                   });
    } catch (const EAbort&) {
        return false;
    }
    return confirmado;
}

// ---- the full closing's seller searches and quick registration

void PesquisaDeVendedoresAtivos_Criar(std::unique_ptr<TfrmPesquisaDeVendedoresAtivos>& pPesquisa,
                                      shell::TVend01TipoVend pTipo)
{
    if (!pPesquisa)
        pPesquisa.reset(NovoForm<TfrmPesquisaDeVendedoresAtivos>(nullptr));
    pPesquisa->setTipoVend(pTipo);
}

bool PesquisaDeVendedoresAtivos_Mostrar(TForm* pDono, TfrmPesquisaDeVendedoresAtivos& pPesquisa, bool pSoOk,
                                        std::string& pCodigo, std::string& pNome, Currency& pComissao)
{
    pPesquisa.BtnPesquisarClick(pPesquisa.BtnPesquisar);
    const int r = core::MostraModal(pDono, &pPesquisa, true);
    TDataSet& d = pPesquisa.cdsPesquisaVendedores;
    if ((pSoOk ? r != mrOk : r == mrCancel) || d.IsEmpty())
        return false;
    pCodigo = d.FieldByName("Vendedor").AsString();
    pNome = d.FieldByName("NomeVend").AsString();
    pComissao = d.FieldByName("ComissaoVe").AsCurrency();
    return true;
}

bool CadCliente_ResumidoMostrar(
    TForm* pDono, const std::string& pMensagem, const std::string& pCampo, const std::string& pArgumento,
    const std::function<void()>& pAberto,
    const std::function<void(const std::string& pCodigo, const std::string& pNome, bool pNovo)>& pConfirmado)
{
    core::Form_CriarSeNil(FrmVenda_CadCliente_Resumido, 3);
    if (!FrmVenda_CadCliente_Resumido)
        return false;
    struct Liberar {
        ~Liberar()
        {
            if (FrmVenda_CadCliente_Resumido) {
                FrmVenda_CadCliente_Resumido->Release();
                FrmVenda_CadCliente_Resumido = nullptr;
            }
        }
    } liberar;
    pAberto();
    TFrmVenda_CadCliente_Resumido& d = *FrmVenda_CadCliente_Resumido;
    d.setMsgInf(pMensagem);
    d.setWebConsCpfHab(false);
    if (d.ConsultaCliente(pDono, pCampo, pArgumento, false))
        pConfirmado(d.getCodclie(), d.getNome(), d.getNovoCliente());
    return true;
}

} // namespace cadastros
