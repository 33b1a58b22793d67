// uDialogosDaVenda.h - the searches and the quick registration a sale's screen opens for one answer: each is made
// when missing, shown over the screen and read back; the screen's own fields are the caller's.
#pragma once
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmMasterCadGerais.h"
#include "plataforma/sistema/Currency.h"
#include <functional>
#include <memory>
#include <string>

namespace cadastros {

// The active sellers' search of the kind over pDono: true with the chosen one's code and name, trimmed.
bool PesquisaDeVendedoresAtivos_Escolher(TForm* pDono, shell::TVend01TipoVend pTipo, std::string& pCodigo,
                                         std::string& pNome);

// How a screen opens the customers' search; the default is the kept dialog over pDono's shade, without its
// active-only box.
struct TPesquisaDeClientesOpcoes {
    core::TModalComo Como = core::TModalComo::SobreChamadorSombra;
    bool OcultarSoAtivos = true;    // false: the box as the dialog has it
    bool SoCartFidelidade = false;  // only loyalty card holders
    bool Propria = false;           // a dialog of its own, gone on return, instead of the kept one
};

// The chosen customer: code and name as stored, the phones as the list shows them.
struct TPesquisaDeClientesEscolha {
    std::string Codigo, Nome, Telefone, Telefone2, Telefone3;
};

// The customers' search over pDono by name, its key as it was again on every way out: true with the chosen
// customer.
bool PesquisaDeClientes_Escolher(TForm* pDono, const TPesquisaDeClientesOpcoes& pOpcoes,
                                 TPesquisaDeClientesEscolha& pEscolha);
// The same with the default options: the chosen customer's code and name.
bool PesquisaDeClientes_Escolher(TForm* pDono, std::string& pCodigo, std::string& pNome);

// The quick registration over pDono of the customer pArgumento of the field pCampo, pMensagem on top and no CPF
// lookup on the web; released on every way out. True when confirmed, with the customer's code and name and
// whether it was registered now (pNovo: its first purchase).
bool CadCliente_ResumidoConsultar(TForm* pDono, const std::string& pMensagem, const std::string& pCampo,
                                  const std::string& pArgumento, std::string& pCodigo, std::string& pNome,
                                  bool& pNovo);

// ---- the full closing's seller searches and quick registration

class TfrmPesquisaDeVendedoresAtivos;

// The screen's own seller search pPesquisa, made when missing and set to the kind.
void PesquisaDeVendedoresAtivos_Criar(std::unique_ptr<TfrmPesquisaDeVendedoresAtivos>& pPesquisa,
                                      shell::TVend01TipoVend pTipo);
// The screen's own seller search run with what was typed in it at the last search and shown over pDono; true with
// the chosen row's code, name and commission (pSoOk: only OK takes a row, else all but Cancel).
bool PesquisaDeVendedoresAtivos_Mostrar(TForm* pDono, TfrmPesquisaDeVendedoresAtivos& pPesquisa, bool pSoOk,
                                        std::string& pCodigo, std::string& pNome, Currency& pComissao);

// The quick registration over pDono of the customer pArgumento of the field pCampo, pMensagem on top and no CPF
// lookup on the web; pAberto once it is made, pConfirmado (code, name, registered now) while it is still up. False
// when it could not be made; released on every way out (an abort goes on to the caller).
bool CadCliente_ResumidoMostrar(
    TForm* pDono, const std::string& pMensagem, const std::string& pCampo, const std::string& pArgumento,
    const std::function<void()>& pAberto,
    const std::function<void(const std::string& pCodigo, const std::string& pNome, bool pNovo)>& pConfirmado);

} // namespace cadastros
