// uDialogosDaVenda.cpp - the searches and the quick registration a sale's screen opens for one answer.
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaForms.h"
#include "plataforma/sistema/SysUtils.h"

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

bool PesquisaDeClientes_Escolher(TForm* pDono, std::string& pCodigo, std::string& pNome)
{
    core::Form_CriarSeNil(frmPesquisaDeClientes, 3);
    if (!frmPesquisaDeClientes)
        return false;
    frmPesquisaDeClientes->cbMostrarSoAtivos->Visible(false);
    struct Opcao {
        int anterior;
        ~Opcao()
        {
            if (frmPesquisaDeClientes)
                frmPesquisaDeClientes->cbOpcoes->ItemIndex(anterior);
        }
    } opcao{frmPesquisaDeClientes->cbOpcoes->ItemIndex()};
    frmPesquisaDeClientes->cbOpcoes->ItemIndex(1);
    if (core::MostraModal(pDono, frmPesquisaDeClientes, true) != mrOk || !frmPesquisaDeClientes ||
        !frmPesquisaDeClientes->QPesquisaCliente.Active() || frmPesquisaDeClientes->QPesquisaCliente.IsEmpty())
        return false;
    TVirtualTable& c = frmPesquisaDeClientes->QPesquisaCliente;
    pCodigo = c.FieldByName("CODCLIE").AsString();
    pNome = c.FieldByName("NOME").AsString();
    return true;
}

bool CadCliente_ResumidoConsultar(TForm* pDono, const std::string& pMensagem, const std::string& pCampo,
                                  const std::string& pArgumento, std::string& pCodigo, std::string& pNome,
                                  bool& pNovo)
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
    TFrmVenda_CadCliente_Resumido& d = *FrmVenda_CadCliente_Resumido;
    d.setMsgInf(pMensagem);
    d.setWebConsCpfHab(false);
    try {
        if (!d.ConsultaCliente(pDono, pCampo, pArgumento, false))
            return false;
    } catch (const EAbort&) {
        return false;
    }
    pCodigo = d.getCodclie();
    pNome = d.getNome();
    pNovo = d.getNovoCliente();
    return true;
}

} // namespace cadastros
